// UpperArea: the PICTURE button's menu on the player and staff profiles and its face editing.
#include "ui/navigation/upper_area.h"

#include "app/navigation/dialog_request.h"
#include "app/navigation/picture_menu.h"
#include "foundation/program_switches.h"
#include "foundation/settings.h"
#include "foundation/globals.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "ui/widgets/menu_placement.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QAction>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <algorithm>

namespace {

// Default for pictureFileChooser. The call blocks until the user answers and returns a null string
// on cancel, which the importers catch with isEmpty().
QString chooseWithDialog(QWidget* parent, const QString& title, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

using SubmenuSlot = void (UpperArea::*)(QAction*);
using CommandSlot = void (UpperArea::*)();

SubmenuSlot submenuSlot(FaceValue value)
{
    switch (value) {
    case FaceValue::BeardStyle: return &UpperArea::setBeardStyle;
    case FaceValue::HairColour: return &UpperArea::setHairColor;
    case FaceValue::BeardColour: return &UpperArea::setBeardColor;
    case FaceValue::FacialType: return &UpperArea::setFacialType;
    case FaceValue::EyeColour: return &UpperArea::setEyeColor;
    }
    // Reached just for a value outside the cases above. updatePictureMenu then leaves the submenu
    // unconnected, so a new FaceValue needs a case here to have any effect.
    return nullptr;
}

// Pairs each menu command with the member that carries it out. The null at the end has the same
// meaning as in submenuSlot: the entry is shown, but choosing it does nothing.
CommandSlot commandSlot(PictureCommand command)
{
    switch (command) {
    case PictureCommand::RegenerateSame: return &UpperArea::RegenerateSamePicture;
    case PictureCommand::NewFictional: return &UpperArea::NewFictionalPicture;
    case PictureCommand::ImportPhotofit: return &UpperArea::ImportPhotoFitFile;
    case PictureCommand::ImportPhoto: return &UpperArea::ImportPhotoFile;
    case PictureCommand::AutoReload: return &UpperArea::AutoReloadPicture;
    case PictureCommand::IncreaseAge: return &UpperArea::IncreaseAge;
    case PictureCommand::IncreaseWeight: return &UpperArea::IncreaseWeight;
    case PictureCommand::ShowInfo: return &UpperArea::ShowInfo;
    }
    return nullptr;
}

void showPersonPicture(QLabel* label, const QImage& image)
{
    // Cleared first, so that a person without a picture gets an empty label and not the face of
    // the one shown before.
    label->clear();
    if (!image.isNull())
        label->setPixmap(QPixmap::fromImage(image));
    label->show();
}

// The remembered import folder; an empty one starts at the custom-data folder.
QString& importFolder(bool photofit)
{
    // Static because a reference to it is returned. The importers also write through that
    // reference, so without settings both kinds of import share this one folder while the program
    // runs.
    static QString none;
    if (!g_CSettings)
        return none;
    // A reference into the settings, not a copy: the importers' assignment to folder changes the
    // remembered value directly.
    QString& folder = photofit ? g_CSettings->photofit_folder : g_CSettings->photo_folder;
    if (folder.isEmpty())
        folder = baseFolder(DUDA_CUST_DATA);
    return folder;
}

}  // namespace

// Both importers ask for their file through this pointer, so replacing it supplies a path without
// opening a dialog. A replacement must return an empty string for "nothing chosen".
UpperArea::PictureFileChooser UpperArea::pictureFileChooser = chooseWithDialog;

void UpperArea::openPictureMenu()
{
    // The point is in the button's own coordinates, 27 pixels below its top. With the offset at 0
    // and the button's corner at (400, 60) on the screen, the menu opens at (400, 87).
    const QPoint at = m_pictureButton->mapToGlobal(QPoint(m_pictureMenuOffset, 27));
    execMenuInWindow(m_pictureMenu, at);
}

// A null player is allowed and empties the label, by way of a null QImage.
void UpperArea::update_person_picture(CPlayer* player)
{
    showPersonPicture(m_personPicture, player ? player->GetPortrait() : QImage());
}

void UpperArea::update_person_picture(CPersonal* personnel)
{
    showPersonPicture(m_personPicture, personnel ? personnel->GetPhotoPixmap() : QImage());
}

void UpperArea::updatePictureMenu(ScreenId screen_id, int)
{
    // The picture slots find their person through this id, and FinishTodaySlot reads it to tell
    // whether the inbox is on view. It is therefore set before the early return for a screen
    // without entries.
    m_menuScreenId = screen_id;
    m_pictureMenu->clear();
    m_pictureButton->show();
    const PictureMenuPlan plan = planPictureMenu(screen_id, g_bDeveloperTools);
    if (plan.entries.isEmpty())
        return;
    for (const PictureMenuEntry& e : plan.entries) {
        if (!e.submenu) {
            QAction* action = m_pictureMenu->addAction(e.text);
            action->setEnabled(e.enabled);
            if (const CommandSlot slot = commandSlot(e.command))
                connect(action, &QAction::triggered, this, slot);
            continue;
        }
        QMenu* sub = m_pictureMenu->addMenu(e.text);
        sub->setEnabled(e.enabled);
        // The value stored with each choice is what setPictureFaceValue later reads back from the
        // action.
        for (const PictureMenuChoice& c : e.choices)
            sub->addAction(c.text)->setData(c.value);
        // QMenu::triggered fires for whichever choice is picked, so one connection serves the
        // whole submenu.
        if (const SubmenuSlot slot = submenuSlot(e.value))
            connect(sub, &QMenu::triggered, this, slot);
    }
    // 220 wide, or more where the skin's font needs it for the longest entry; it opens under the button's left edge.
    m_pictureMenu->setMinimumWidth(0);
    // The last build's setFixedWidth set both bounds, so both are released before measuring. A
    // size hint of 180 then gives 220, and one of 260 gives 260.
    m_pictureMenu->setMaximumWidth(QWIDGETSIZE_MAX);
    m_pictureMenu->setFixedWidth(std::max(220, m_pictureMenu->sizeHint().width()));
    m_pictureMenuOffset = 0;
}

// Shows the edited person's picture anew and follows the marks of his new choices.
void UpperArea::refreshPictureMenuPerson()
{
    // Looked up afresh from the stored screen id. With neither player nor staff, the label stays
    // as it is and just the menu is rebuilt.
    const PictureSubject s = pictureMenuSubject(m_menuScreenId);
    if (s.player)
        update_person_picture(s.player);
    else if (s.staff)
        update_person_picture(s.staff);
    updatePictureMenu(m_menuScreenId);
}

void UpperArea::setPictureFaceValue(int value, QAction* action)
{
    if (!action)
        return;
    // The leading :: reaches the free function; without it the name would resolve to this member.
    // The menu is rebuilt just when the change is reported as made.
    if (::setPictureFaceValue(pictureMenuSubject(m_menuScreenId), FaceValue(value), action->data().toInt()))
        refreshPictureMenuPerson();
}

void UpperArea::setBeardStyle(QAction* action) { setPictureFaceValue(int(FaceValue::BeardStyle), action); }
void UpperArea::setBeardColor(QAction* action) { setPictureFaceValue(int(FaceValue::BeardColour), action); }
void UpperArea::setHairColor(QAction* action) { setPictureFaceValue(int(FaceValue::HairColour), action); }
void UpperArea::setEyeColor(QAction* action) { setPictureFaceValue(int(FaceValue::EyeColour), action); }
void UpperArea::setFacialType(QAction* action) { setPictureFaceValue(int(FaceValue::FacialType), action); }

void UpperArea::NewFictionalPicture()
{
    if (newFictionalPicture(pictureMenuSubject(m_menuScreenId)))
        refreshPictureMenuPerson();
}

void UpperArea::RegenerateSamePicture()
{
    if (regenerateSamePicture(pictureMenuSubject(m_menuScreenId)))
        refreshPictureMenuPerson();
}

void UpperArea::AutoReloadPicture()
{
    if (autoReloadPicture(pictureMenuSubject(m_menuScreenId)))
        refreshPictureMenuPerson();
}

void UpperArea::ImportPhotoFile()
{
    // Taken before the dialog opens, so the chosen file goes to the person who was the subject at
    // that moment.
    const PictureSubject s = pictureMenuSubject(m_menuScreenId);
    if (!s.person)
        return;
    QString& folder = importFolder(false);
    const QString file = pictureFileChooser(this, tr("Open Photo File"), folder,
                                            tr("Images (*.png *.jpg *.jpeg *.tiff)") + QStringLiteral(";;") +
                                                tr("All Files (*.*)"));
    const QFileInfo info(file);
    if (file.isEmpty() || !info.exists())
        return;
    // Remembered before the import, so a refused file still moves the starting folder, while a
    // cancelled dialog does not. Choosing /pics/team/a.png leaves /pics/team.
    folder = info.absolutePath();
    // A refused file leaves the person as he was; his picture is shown again all the same, and the user told why.
    const CommandResult imported = importPictureFile(s, info.absoluteFilePath());
    refreshPictureMenuPerson();
    if (!imported)
        showMessageDialog(tr("Attention!"), imported.reason, tr("OK"));
}

void UpperArea::ImportPhotoFitFile()
{
    const PictureSubject s = pictureMenuSubject(m_menuScreenId);
    if (!s.person)
        return;
    QString& folder = importFolder(true);
    const QString file = pictureFileChooser(this, tr("Open PhotoFit File"), folder,
                                            tr("Photofit Files (*.fg)") + QStringLiteral(";;") + tr("All Files (*.*)"));
    const QFileInfo info(file);
    // Without the face system the import ends here, before the folder is remembered.
    if (file.isEmpty() || !info.exists() || !pictureFaceSystemExists())
        return;
    folder = info.absolutePath();
    const CommandResult imported = importPhotofitPictureFile(s, info.absoluteFilePath());
    refreshPictureMenuPerson();
    if (!imported)
        showMessageDialog(tr("Attention!"), imported.reason, tr("OK"));
}

void UpperArea::ShowInfo()
{
    const PictureSubject s = pictureMenuSubject(m_menuScreenId);
    if (!s.person)
        return;
    showLongMessageDialog(tr("Picture Info"), pictureInfoText(s), tr("OK"));
}

void UpperArea::IncreaseAge()
{
    if (!increasePictureAge(pictureMenuSubject(m_menuScreenId)))
        return;
    refreshPictureMenuPerson();
    // Age and weight also appear outside the picture, so the main screen is told to refresh too,
    // after the picture; the face slots leave this out.
    emit updateMainScreen(false, false);
}

void UpperArea::IncreaseWeight()
{
    if (!increasePictureWeight(pictureMenuSubject(m_menuScreenId)))
        return;
    refreshPictureMenuPerson();
    emit updateMainScreen(false, false);
}
