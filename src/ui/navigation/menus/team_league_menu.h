// TeamLeagueMenu: the TEAM + LEAGUE CONTROLS panel of the top bar: the club and league selectors with their arrows
// and the entries to every club and league screen.
#pragma once

#include "ui/navigation/menus/drop_down_menu.h"

class CTeam;
typedef unsigned short USHORT;

class TeamLeagueMenu : public DropDownMenu
{
    Q_OBJECT

public:
    explicit TeamLeagueMenu(QWidget* upperArea);

signals:
    void openLeagueHome(bool hist);
    void openTeamHome(bool hist);
    void updateMainScreen(bool retired, bool keep_retired_from_screen);
    void updateUpperArea(int nation, int league, CTeam* t, int player, int personal, int gameMenu, bool retired,
                         bool hnn, int year, int tournament);
    void openRosterScreen(bool hist, int roster, int shortlist);
    void openLineupScreen(bool hist, USHORT type);
    void openTacticsScreen(bool hist);
    void openDepthChartsScreen(bool hist);
    void openStandingsScreen(bool hist, int id);
    void openLeagueScheduleScreen(bool hist, bool nat_tournament);
    void openLeagueStatsScreen(bool hist, int id);
    void openCentralScoutingScreen(bool hist, int id);
    void openTeamScheduleScreen(bool hist);
    void openTransferCenterScreen(bool hist, bool start_sim);
    void openTradeOfferScreen(bool hist);
    void openSalaryObligationsScreen(bool hist, bool id);
    void openFinanceScreen(bool hist);
    void openScoutingScreen(bool hist);
    void openTeamStaffScreen(bool hist);
    void openUnsignedDrafteesScreen(bool hist);
    void openPossibleFreeAgentsScreen(bool hist);
    void openLeagueRosterScreen(bool hist, int roster);
    void openTeamTransactionsScreen(bool hist);
    void openLeagueEventsScreen(bool hist);
    void openLeagueInfoScreen(bool hist);
    void openMilestoneWatchScreen(bool hist, int id);
    void openDraftLogScreen(bool hist);
    void openTeamEditScreen(bool hist);
    void openLeagueEditScreen(bool hist, int id);
    void openLeagueSettingsScreen(bool hist);
    void openComplexMenu(int menu);
    void updateSubButtons(int id);
    void openDraftScreen(bool hist);
    void openProtectPlayersScreen(bool hist);
    void openRemovePlayersScreen(bool hist);
    void openNextSeasonScreen(bool hist);
    void openTeamDataScreen(bool hist);
    void openLeagueDataScreen(bool hist);
    void openTeamHistoryCareerScreen(bool hist);
    void openLeagueHistoryCareerScreen(bool hist);

public slots:
    void createDialog();
    void updateDialog();
    void updateTeam();
};
