// GameMenu: building the panel from its entry table and acting on its entries.
#include "ui/navigation/menus/game_menu.h"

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
    // The slot of each action; the exit entry goes straight to the CloseGame signal.
    static const struct
    {
        GameMenuAction action;
        const char* member;
    } kTargets[] = {
        {GameMenuAction::Save, SLOT(SaveGame())},
        {GameMenuAction::SaveAs, SLOT(SaveAs())},
        {GameMenuAction::SaveQuickstart, SLOT(SaveQuickstart())},
        {GameMenuAction::GameSettings, SLOT(openGameSettingsSlot())},
        {GameMenuAction::StartScreen, SLOT(openStartScreenSlot())},
        {GameMenuAction::ManageOnline, SLOT(ManageOnlineLeague())},
        {GameMenuAction::Exit, SIGNAL(CloseGame())},
    };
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
        bindRequest(button, RequestSender::TopBar, entry.request);
        for (const auto& target : kTargets)
            if (target.action == entry.action)
                connect(button, SIGNAL(clicked()), this, target.member);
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
        emit openMessageDialog(tr("Error!"), reason.isEmpty() ? tr("The game could not be saved.") : reason, tr("OK"),
                               QString(), QString());
    }
}

void GameMenu::SaveAs()
{
    emit openSaveAsDialog();
}

void GameMenu::CreateTeamFile()
{
    emit openCreateTeamFileDialog();
}

void GameMenu::SelectGm()
{
    emit openSelectGmDialog(false);
}

void GameMenu::ManageOnlineLeague()
{
    emit openCreateTeamFileDialog();
}

void GameMenu::SaveQuickstart()
{
    emit openSaveQuickstartDialog();
}

void GameMenu::openGameSettingsSlot()
{
    openScreen(ScreenRequest::gameSettings(0).withStrip());
}

void GameMenu::openStartScreenSlot()
{
    emit openStartScreenFromGame();
}

void GameMenu::AddRemoveGms()
{
    emit openAddRemoveGmsDialog();
}
