// CreatePlayerDialog: the basic-info rows and, on OK, the player made by the core and opened in his profile.
#include "ui/dialogs/create_player_dialog.h"

#include "app/league/create_player.h"
#include "app/navigation/screen_request.h"
#include "foundation/globals.h"
#include "ui/drop_shadow.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/text_inputs.h"
#include "world/nation.h"
#include "world/players/player.h"

#include <QtCore/QSortFilterProxyModel>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QGraphicsDropShadowEffect>

// Collects the basic data of a new player and hands it to the core. The constructor fills the
// panel with named input widgets and sensible starting values; okReactionSlot finds them again by
// name, copies them into a CreatePlayerChoice and passes that to createCommissionerPlayer. The new
// player's profile is then requested, and the dialog closes. Since no widget is kept as a member,
// the object names are the link between the two methods and have to match exactly.
CreatePlayerDialog::CreatePlayerDialog(QWidget* parent, QString title, QString displayText, QString ok_button,
                                       QString cancel_button, QString help_button)
    : BaseDialog(parent, 630, 350, title, displayText, ok_button, cancel_button, help_button)
{
    m_panel->setGraphicsEffect(makeDropShadow());
    auto caption = [this](const QString& text, const QRect& rect) {
        auto* label = new BoxRowLabel(m_panel);
        label->setText(text);
        label->setGeometry(rect);
    };
    auto* header = new HeaderLabelDialog(m_panel);
    header->setText(tr("BASIC INFO"));
    header->setGeometry(35, 75, 120, 23);
    caption(tr("First Name"), {35, 98, 120, 23});
    auto* first = new LineEditYellow(m_panel);
    first->setObjectName(QStringLiteral("firstName"));
    first->setGeometry(155, 98, 170, 23);
    first->setText(QStringLiteral("Joe"));
    caption(tr("Last Name"), {345, 98, 80, 23});
    auto* last = new LineEditYellow(m_panel);
    last->setObjectName(QStringLiteral("lastName"));
    last->setGeometry(425, 98, 170, 23);
    last->setText(QStringLiteral("Average"));
    caption(tr("Use Random Name"), {35, 121, 120, 23});
    auto* random = new CheckBoxYellow(m_panel);
    random->setObjectName(QStringLiteral("randomName"));
    random->setGeometry(155, 121, 20, 23);
    caption(tr("Main Position"), {35, 144, 120, 23});
    auto* position = new ComboBoxYellow(m_panel);
    // okReactionSlot looks for this exact spelling; changed here alone, the chosen position would
    // be silently ignored.
    position->setObjectName(QStringLiteral("positonCombo"));
    position->setGeometry(155, 144, 170, 23);
    // The row number is what the core receives as position, so the order matters: Goalie is 0,
    // Center 4, Right Wing 5.
    for (const char* text : {"Goalie", "Left Defender", "Right Defender", "Left Wing", "Center", "Right Wing"})
        position->addItem(tr(text));
    position->setCurrentIndex(0);
    caption(tr("Quality"), {345, 144, 80, 23});
    auto* quality = new SpinBoxYellow(m_panel);
    quality->setObjectName(QStringLiteral("qualityBox"));
    quality->setGeometry(425, 144, 50, 22);
    quality->setRange(1, 5);
    quality->setValue(3);
    caption(tr("Age"), {35, 168, 120, 23});
    auto* age = new SpinBoxYellow(m_panel);
    age->setObjectName(QStringLiteral("ageBox"));
    age->setGeometry(155, 168, 170, 22);
    // The range comes before the value, since a spin box clamps a value to the range in force when
    // it is set.
    age->setRange(14, 40);
    age->setValue(20);
    caption(tr("Nationality"), {35, 192, 120, 23});
    auto* nations = new ComboBoxYellow(m_panel);
    nations->setObjectName(QStringLiteral("natCombo"));
    nations->setGeometry(155, 192, 170, 23);
    // The list index is stored as item data because rows stop matching it: empty entries are
    // skipped and the list is sorted afterwards. If entry 3 were null, entry 4 would be added as
    // row 3 but still carry 4.
    for (int i = 0; i < g_NationList.size(); ++i)
        if (const Nation* nation = g_NationList.at(i))
            nations->addItem(QIcon(nation->GetFlag()), nation->GetName(), i);
    auto* proxy = new QSortFilterProxyModel(nations);
    proxy->setSourceModel(nations->model());
    // A combo box deletes its old model in setModel when it is that model's parent. Handing the
    // model to the proxy first keeps it alive, and both go with the combo box, which owns the
    // proxy.
    nations->model()->setParent(proxy);
    nations->setModel(proxy);
    // model() is now the proxy, so this sorts the view by nation name and leaves the source rows
    // in place.
    nations->model()->sort(0);
    nations->view()->setMinimumHeight(298);
    // Searched after sorting, so the row found is the final one. findData gives -1 for a nation
    // not in the list, and the first row is taken then.
    nations->setCurrentIndex(std::max(0, nations->findData(defaultCreatePlayerNation())));
}

// A widget that is not found leaves the default of CreatePlayerChoice in place for that field.
void CreatePlayerDialog::okReactionSlot()
{
    CreatePlayerChoice choice;
    if (auto* w = m_panel->findChild<LineEditYellow*>(QStringLiteral("firstName")))
        choice.firstName = w->text();
    if (auto* w = m_panel->findChild<LineEditYellow*>(QStringLiteral("lastName")))
        choice.lastName = w->text();
    if (auto* w = m_panel->findChild<CheckBoxYellow*>(QStringLiteral("randomName")))
        choice.randomName = w->isChecked();
    if (auto* w = m_panel->findChild<ComboBoxYellow*>(QStringLiteral("positonCombo")))
        choice.position = std::max(0, w->currentIndex());
    if (auto* w = m_panel->findChild<SpinBoxYellow*>(QStringLiteral("qualityBox")))
        choice.quality = w->value();
    if (auto* w = m_panel->findChild<SpinBoxYellow*>(QStringLiteral("ageBox")))
        choice.age = w->value();
    // Passes on the stored g_NationList index, not the sorted row; without a selection there is no
    // data to read and the default stays.
    if (auto* w = m_panel->findChild<ComboBoxYellow*>(QStringLiteral("natCombo")); w && w->currentIndex() >= 0)
        choice.nationIndex = w->currentData().toInt();
    const CPlayer* created = createCommissionerPlayer(choice);
    // When no player came back the profile is still requested, with -1 as the id.
    openScreen(ScreenRequest::playerInfo(created ? created->id : -1, false, 0).withStrip());
    emit closeDialog();
}
