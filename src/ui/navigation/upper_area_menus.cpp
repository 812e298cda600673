// UpperArea: the five opening slots of the drop-down menus, the tab colours and each menu's connections.
#include "ui/navigation/upper_area.h"

#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "ui/navigation/menus/game_menu.h"
#include "ui/navigation/menus/manager_menu.h"
#include "ui/navigation/menus/national_teams_menu.h"
#include "ui/navigation/menus/sim_menu.h"
#include "ui/navigation/menus/team_league_menu.h"
#include "world/teams/team.h"
#include "app/navigation/sub_menu_buttons.h"

#include <QtCore/QByteArray>

namespace {

// One connection of a menu: its signal to the top bar's slot, or relayed as the top bar's signal of the same
// signature (`target` null).
struct MenuWire
{
    const char* signal;
    const char* target;
};

const MenuWire kGameMenuWires[] = {
    {"openGameSettingsScreen(bool,int)", "openGameSettingsScreenSlot(bool,int)"},
    {"openStartScreenFromGame()", "openStartScreenFromGameSlot()"},
    {"openSaveAsDialog()", "openSaveAsDialogSlot()"},
    {"openSelectGmDialog(bool)", "openSelectGmDialogSlot(bool)"},
    {"openSaveQuickstartDialog()", "openSaveQuickstartDialogSlot()"},
    {"openCreateTeamFileDialog()", "openCreateTeamFileDialogSlot()"},
    {"openAddRemoveGmsDialog()", "openAddRemoveGmsDialogSlot()"},
    {"CloseGame()", nullptr},
    {"OpenProgressBar(int)", nullptr},
    {"CloseProgressBar()", nullptr},
    {"UpdateProgressBar(int,QString)", nullptr},
    {"openMessageDialog(QString,QString,QString,QString,QString)", nullptr},
};

const MenuWire kManagerMenuWires[] = {
    {"openManagerOptionsScreen(bool)", "openManagerOptionsScreenSlot(bool)"},
    {"openBoardConfidenceScreen(bool)", "openBoardConfidenceScreenSlot(bool)"},
    {"openJobOffersScreen(bool)", "openJobOffersScreenSlot(bool)"},
    {"openHofScreen(bool,int)", "openHofScreenSlot(bool,int)"},
    {"openGmLeaderboardsScreen(bool)", "openGmLeaderboardsScreenSlot(bool)"},
    {"openWorldScreen(bool)", "openWorldScreenSlot(bool)"},
    {"openWorldRankingScreen(bool)", "openWorldRankingScreenSlot(bool)"},
    {"openQuestionDialog(int)", nullptr},
    {"openAddRemoveGmsDialog()", "openAddRemoveGmsDialogSlot()"},
    {"openCreateTeamFileDialog()", nullptr},
    {"openEndOfCareerDialog()", nullptr},
    {"openSelectGmDialog(bool)", "openSelectGmDialogSlot(bool)"},
    {"OpenProgressBar(int)", nullptr},
    {"CloseProgressBar()", nullptr},
    {"UpdateProgressBar(int,QString)", nullptr},
    {"openMessageDialog(QString,QString,QString,QString,QString)", nullptr},
};

const MenuWire kNationalTeamsMenuWires[] = {
    {"openRosterScreen(bool,int,int)", "openRosterScreenSlot(bool,int,int)"},
    {"openLineupScreen(bool,USHORT)", "openLinupScreenSlot(bool,USHORT)"},
    {"openTacticsScreen(bool)", "openTacticsScreenSlot(bool)"},
    {"openTeamScheduleScreen(bool)", "openTeamScheduleScreenSlot(bool)"},
    {"updateUpperArea(int,int,CTeam*,int,int,int,bool,bool,int,int)",
     "UpdateUpperAreaInfo(int,int,CTeam*,int,int,int,bool,bool,int,int)"},
    {"updateMainScreen(bool,bool)", nullptr},
    {"openLeagueScheduleScreen(bool,bool)", "openLeagueScheduleScreenSlot(bool,bool)"},
    {"openLeagueHistoryCareerScreen(bool)", "openLeagueHistoryCareerScreenSlot(bool)"},
    {"openLeagueStatsScreen(bool)", "openLeagueStatsScreenSlot(bool)"},
    {"openTeamHistoryCareerScreen(bool)", "openTeamHistoryCareerScreenSlot(bool)"},
    {"openStandingsScreen(bool,int)", "openStandingsScreenSlot(bool,int)"},
    {"openHofScreen(bool,int)", "openHofScreenSlot(bool,int)"},
    {"openGmLeaderboardsScreen(bool)", "openGmLeaderboardsScreenSlot(bool)"},
    {"openWorldScreen(bool)", "openWorldScreenSlot(bool)"},
    {"openWorldRankingScreen(bool)", "openWorldRankingScreenSlot(bool)"},
};

const MenuWire kSimMenuWires[] = {
    {"progressWorld(int)", nullptr},
    {"openGameScreen()", nullptr},
    {"openGamePreviewScreen()", nullptr},
    {"openGameLineupScreen(bool)", nullptr},
    {"openSimToDateDialog()", nullptr},
    {"openMessageDialog(QString,QString,QString,QString,QString)", nullptr},
};

const MenuWire kTeamLeagueMenuWires[] = {
    {"openLeagueHome(bool)", "openLeagueHomeScreenSlot(bool)"},
    {"openTeamHome(bool)", "openTeamHomeScreenSlot(bool)"},
    {"updateMainScreen(bool,bool)", nullptr},
    {"updateUpperArea(int,int,CTeam*,int,int,int,bool,bool,int,int)",
     "UpdateUpperAreaInfo(int,int,CTeam*,int,int,int,bool,bool,int,int)"},
    {"openRosterScreen(bool,int,int)", "openRosterScreenSlot(bool,int,int)"},
    {"openLineupScreen(bool,USHORT)", "openLinupScreenSlot(bool,USHORT)"},
    {"openTacticsScreen(bool)", "openTacticsScreenSlot(bool)"},
    {"openDepthChartsScreen(bool)", "openDepthChartsScreenSlot(bool)"},
    {"openStandingsScreen(bool,int)", "openStandingsScreenSlot(bool,int)"},
    {"openLeagueScheduleScreen(bool,bool)", "openLeagueScheduleScreenSlot(bool,bool)"},
    {"openLeagueStatsScreen(bool,int)", "openLeagueStatsScreenSlot(bool,int)"},
    {"openCentralScoutingScreen(bool,int)", "openCentralScoutingScreenSlot(bool,int)"},
    {"openTeamScheduleScreen(bool)", "openTeamScheduleScreenSlot(bool)"},
    {"openTransferCenterScreen(bool,bool)", "openTransferCenterScreenSlot(bool,bool)"},
    {"openTradeOfferScreen(bool)", "openTradeOfferScreenSlot(bool)"},
    {"openSalaryObligationsScreen(bool,bool)", "openSalaryObligationsScreenSlot(bool,bool)"},
    {"openFinanceScreen(bool)", "openFinanceScreenSlot(bool)"},
    {"openScoutingScreen(bool)", "openScoutingScreenSlot(bool)"},
    {"openTeamStaffScreen(bool)", "openTeamStaffScreenSlot(bool)"},
    {"openUnsignedDrafteesScreen(bool)", "openUnsignedDrafteesScreenSlot(bool)"},
    {"openPossibleFreeAgentsScreen(bool)", "openPossibleFreeAgentsScreenSlot(bool)"},
    {"openLeagueRosterScreen(bool,int)", "openLeagueRosterScreenSlot(bool,int)"},
    {"openTeamTransactionsScreen(bool)", "openTeamTransactionsScreenSlot(bool)"},
    {"openLeagueEventsScreen(bool)", "openLeagueEventsScreenSlot(bool)"},
    {"openLeagueInfoScreen(bool)", "openLeagueInfoScreenSlot(bool)"},
    {"openMilestoneWatchScreen(bool,int)", "openMilestoneWatchScreenSlot(bool,int)"},
    {"openDraftLogScreen(bool)", "openDraftLogScreenSlot(bool)"},
    {"openTeamEditScreen(bool)", "openTeamEditScreenSlot(bool)"},
    {"openLeagueEditScreen(bool,int)", "openLeagueEditScreenSlot(bool,int)"},
    {"openLeagueSettingsScreen(bool)", "openLeagueSettingsScreenSlot(bool)"},
    {"openComplexMenu(int)", nullptr},
    {"updateSubButtons(int)", nullptr},
    {"openDraftScreen(bool)", "openDraftScreenSlot(bool)"},
    {"openProtectPlayersScreen(bool)", "openProtectPlayersScreenSlot(bool)"},
    {"openRemovePlayersScreen(bool)", "openRemovePlayersScreenSlot(bool)"},
    {"openNextSeasonScreen(bool)", "openNextSeasonScreenSlot(bool)"},
    {"openTeamDataScreen(bool)", "openTeamDataScreenSlot(bool)"},
    {"openLeagueDataScreen(bool)", "openLeagueDataScreenSlot(bool)"},
    {"openTeamHistoryCareerScreen(bool)", "openTeamHistoryCareerScreenSlot(bool)"},
    {"openLeagueHistoryCareerScreen(bool)", "openLeagueHistoryCareerScreenSlot(bool)"},
    {"openLeagueHistoryAwardsScreen(bool)", "openLeagueHistoryAwardsScreenSlot(bool)"},
};

template <size_t N>
void wireMenu(QObject* menu, QObject* bar, const MenuWire (&wires)[N])
{
    for (const MenuWire& wire : wires) {
        const QByteArray signal = QByteArray("2") + wire.signal;
        const QByteArray target = wire.target ? QByteArray("1") + wire.target : QByteArray("2") + wire.signal;
        QObject::connect(menu, signal.constData(), bar, target.constData());
    }
}

}  // namespace

template <class Menu>
Menu* UpperArea::openMenu(USHORT index)
{
    m_openMenuIndex = index;
    if (m_openMenu) {
        // Closing schedules the deletion (delete-on-close); the old panel disappears at once.
        m_openMenu->close();
        m_openMenu = nullptr;
    }
    computeTabStyles(currentSubMenuTeam());
    applyTabStyles();
    auto* menu = new Menu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    m_openMenu = menu;
    menu->setObjectName(QStringLiteral("UpperAreaMenu"));
    menu->show();
    return menu;
}

void UpperArea::OpenGameMenu()
{
    wireMenu(openMenu<GameMenu>(0), this, kGameMenuWires);
}

void UpperArea::OpenLeagueMenu()
{
    TeamLeagueMenu* menu = openMenu<TeamLeagueMenu>(1);
    wireMenu(menu, this, kTeamLeagueMenuWires);
    connect(this, &UpperArea::ReloadTeamLeaueMenu, menu, &TeamLeagueMenu::updateDialog);
    connect(this, &UpperArea::changeTeamLeagueMenu, menu, &TeamLeagueMenu::updateTeam);
    emit changeTeamLeagueMenu();
}

void UpperArea::OpenManagerMenu()
{
    ManagerMenu* menu = openMenu<ManagerMenu>(2);
    wireMenu(menu, this, kManagerMenuWires);
    connect(this, &UpperArea::updateManagerMenu, menu, &ManagerMenu::updateDialog);
}

void UpperArea::OpenSimMenu()
{
    SimMenu* menu = openMenu<SimMenu>(3);
    wireMenu(menu, this, kSimMenuWires);
    connect(this, &UpperArea::disableSimMenu, menu, &SimMenu::disableSimMenu);
    connect(this, &UpperArea::enableSimMenu, menu, &SimMenu::enableSimMenu);
    connect(this, &UpperArea::ReloadSimMenu, menu, qOverload<>(&SimMenu::updateDialog));
}

void UpperArea::OpenNatTeamsMenu()
{
    NationalTeamsMenu* menu = openMenu<NationalTeamsMenu>(4);
    wireMenu(menu, this, kNationalTeamsMenuWires);
    connect(this, &UpperArea::changeNationalTeamMenu, menu, &NationalTeamsMenu::updateTeam);
    emit changeNationalTeamMenu();
}
