// GameMenu: building the panel from its entry table and acting on its entries.
#include "ui/navigation/menus/game_menu.h"

#include "app/navigation/dialog_request.h"
#include "foundation/program_data_notices.h"
#include "app/navigation/game_menu_entries.h"
#include "app/navigation/screen_request.h"
#include "app/navigation/upper_area_texts.h"
#include "database/database.h"
#include "sim/continue_driver.h"
#include "ui/widgets/request_entries.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QToolButton>

GameMenu::GameMenu(QWidget* upperArea)
    : DropDownMenu(upperArea)
{
    createDialog();
}

void GameMenu::createDialog()
{
    for (const GameMenuEntry& entry : gameMenuEntries(gameMenuFreshWorld())) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(entry.objectName));
        button->setText(tr(entry.text));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(54, 44));
        button->setGeometry(entry.x, 30, 90, 70);
        button->setCursor(Qt::PointingHandCursor);
        button->setVisible(entry.visible);
        // An entry that does not apply, or whose screen is not built yet, stays in its place disabled.
        button->setEnabled(entry.enabled);
        if (entry.toolTip)
            button->setToolTip(tr(entry.toolTip));
        // The entry asks for its dialog or screen; the save entry saves here.
        if (entry.screen.screen != ScreenId::None) {
            bindScreenRequest(button, entry.screen);
            const ScreenRequest request = entry.screen;
            connect(button, &QToolButton::clicked, this, [request] { openScreen(request); });
        } else if (entry.dialog.kind != DialogRequest::None) {
            const DialogRequest request = entry.dialog;
            bindDialogRequest(button, request);
            connect(button, &QToolButton::clicked, this, [this, request] { askDialog(request); });
        } else if (entry.action == GameMenuAction::Save) {
            connect(button, &QToolButton::clicked, this, &GameMenu::SaveGame);
        }
        addPictureButton(button);
        m_entries.append(button);
    }
    applyPanelStyle();
    // Without a picture from the skin the text takes the whole button rather than sitting cut under an empty one.
    for (QToolButton* button : qAsConst(m_entries)) {
        button->ensurePolished();
        if (button->icon().isNull())
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
}

void GameMenu::AdjustTextColor(CTeam* team)
{
    DropDownMenu::AdjustTextColor(team);
    if (!team)
        return;
    // The frame renames the entries for their pictures; their texts take the entry colour.
    const MenuTextStyles styles = menuTextStyles(menuTextDark(team->GetSecondaryColor()));
    for (QToolButton* entry : qAsConst(m_entries))
        entry->setStyleSheet(styles.entry);
}

void GameMenu::SaveGame()
{
    // A run of the continue driver has the world half way through a day: no save then.
    if (!g_DATABASE || continueRunActive())
        return;
    emit OpenProgressBar(15);
    const QMetaObject::Connection steps =
        connect(g_DATABASE, &DATABASE::UpdateProgressBar, this, &GameMenu::UpdateProgressBar);
    const bool saved = g_DATABASE->SaveGame();
    disconnect(steps);
    emit CloseProgressBar();
    if (!saved) {
        const QString reason = g_DATABASE->LastError();
        showMessageDialog(tr("Error!"), reason.isEmpty() ? tr("The game could not be saved.") : reason, tr("OK"));
        return;
    }
    // The user asked for the save: he hears that it is done, as he hears when it fails, and what of his own files
    // beside the game (his achievements) could not be written with it.
    QStringList told{tr("The game \"%1\" has been saved.").arg(g_DATABASE->m_sGameName)};
    told << takeProgramDataNotices();
    showMessageDialog(tr("Game Saved"), told.join(QLatin1Char(' ')), tr("OK"));
}

void GameMenu::SaveAs() { askDialog(DialogRequest::saveAs()); }
void GameMenu::CreateTeamFile() { askDialog(DialogRequest::createTeamFile()); }
void GameMenu::SelectGm() { askDialog(DialogRequest::selectGm(false)); }
void GameMenu::ManageOnlineLeague() { askDialog(DialogRequest::createTeamFile()); }
void GameMenu::SaveQuickstart() { askDialog(DialogRequest::saveQuickstart()); }
void GameMenu::openGameSettingsSlot() { openScreen(ScreenRequest::gameSettings(0).withStrip()); }
void GameMenu::openStartScreenSlot() { askDialog(DialogRequest::startScreenFromGame()); }
void GameMenu::AddRemoveGms() { askDialog(DialogRequest::addRemoveGms()); }
void GameMenu::ExitGame() { askDialog(DialogRequest::closeGame()); }
