// The one table of screens, in id order.
#include "app/navigation/screen_table.h"

namespace {

using S = SameScreenAction;
using T = TopBarKind;
using B = BuildRefresh;

// Builds one row: the common fields first, the rest by name.
struct Row
{
    constexpr Row(int id, const char* screen, const char* slot, S same, T top)
    {
        r.id = int16_t(id);
        r.screen = screen;
        r.slot = slot;
        r.same = same;
        r.topBar = top;
    }
    constexpr Row& tab(int n, TabRoads roads = TabRoads::BuiltAndSame)
    {
        r.tab = TabKind::Fixed;
        r.tabNumber = int8_t(n);
        r.tabRoads = roads;
        return *this;
    }
    constexpr Row& valueTab()
    {
        r.tab = TabKind::ScreenValue;
        return *this;
    }
    constexpr Row& refresh(B when)
    {
        r.refresh = when;
        return *this;
    }
    constexpr Row& raise()
    {
        r.raiseDialog = true;
        return *this;
    }
    constexpr Row& calls(int c)
    {
        r.calls = uint8_t(c);
        return *this;
    }
    constexpr Row& year()
    {
        r.topBarYear = true;
        return *this;
    }
    constexpr Row& yearRule()
    {
        r.yearRule = true;
        return *this;
    }
    constexpr Row& stateless()
    {
        r.stateless = true;
        return *this;
    }
    constexpr Row& special()
    {
        r.road = OpenRoad::Special;
        return *this;
    }
    constexpr Row& sameAfterTopBar()
    {
        r.sameAfterTopBar = true;
        return *this;
    }
    ScreenTableRow r;
};

// Screens opened by a protocol of their own: only the id, class and slot matter here.
constexpr Row own(int id, const char* screen, const char* slot)
{
    Row row(id, screen, slot, S::Nothing, T::None);
    row.r.road = OpenRoad::Own;
    return row;
}

constexpr int kAm = kCallActionMenu;
constexpr int kPm = kCallPictureMenu;
constexpr int kTm = kCallTacticTemplateMenu;

const ScreenTableRow kRows[] = {
    Row(0, "RosterScreen", "openRosterScreen(bool,int,int)", S::Custom, T::Team).valueTab().refresh(B::BeforeShow).raise().calls(kAm).r,
    Row(1, "HomeScreen", "openHomeScreen(bool)", S::Signal, T::Special).special().r,
    Row(2, "TacticsScreen", "openTacticScreen(bool)", S::Signal, T::Team).tab(0, TabRoads::Every).calls(kAm | kTm | kTemplateMenuRule).r,
    Row(3, "TacticDepthChartsScreen", "openTacticDepthChartsScreen(bool)", S::Signal, T::Team).tab(1, TabRoads::Every).calls(kAm | kTm | kCallsAlsoBeforeFill).r,
    Row(4, "TacticTemplatesScreen", "openTacticTemplatesScreen(bool)", S::Signal, T::Team).tab(2, TabRoads::Every).calls(kAm | kTm | kTemplateMenuRule).r,
    own(5, "GameTacticsScreen", "openGameTacticScreen()").r,
    Row(6, "FinanceScreen", "openFinanceScreen(bool)", S::Refresh, T::Team).r,
    Row(7, "LineupScreen", "openLineupScreen(bool,USHORT)", S::Refresh, T::Team).valueTab().raise().calls(kAm).r,
    own(8, "GameLineupScreen", "openGameLineupScreen(bool)").r,
    Row(9, "StandingsScreen", "openStandingsScreen(bool,int)", S::Refresh, T::Special).valueTab().refresh(B::BeforeShow).r,
    Row(10, "ScheduleScreen", "openScheduleScreen(bool,bool)", S::Signal, T::Special).refresh(B::BeforeShow).r,
    Row(12, "ManagerNewsScreen", "openManagerNewsScreen(bool,int,qint32,qint32)", S::Custom, T::Special).special().tab(1, TabRoads::BuiltOnly).refresh(B::BeforeShow).raise().r,
    Row(13, "PlayerInfoScreen", "openPlayerInfoScreen(bool,bool,int)", S::Refresh, T::Player).special().valueTab().calls(kAm | kPm).r,
    Row(15, "PlayerEditScreen", "openPlayerEditScreen(bool,bool,int)", S::Refresh, T::Player).tab(8).r,
    Row(16, "PersonalEditScreen", "openPersonalEditScreen(bool)", S::Refresh, T::Staff).tab(1).r,
    Row(17, "LeagueEditScreen", "openLeagueEditScreen(bool,int)", S::Refresh, T::League).valueTab().r,
    Row(18, "TeamEditScreen", "openTeamEditScreen(bool)", S::Refresh, T::Team).r,
    Row(19, "TradeOfferScreen", "openTradeOfferScreen(bool)", S::Nothing, T::Team).calls(kAm).r,
    Row(20, "SearchScreen", "openSearchScreen(bool,USHORT)", S::Custom, T::None).special().valueTab().r,
    own(21, "GameReportScreen", "openGameReportScreen()").r,
    own(22, "GamePreviewScreen", "openGamePreviewScreen()").r,
    Row(23, "TeamStaffScreen", "openTeamStaffScreen(bool)", S::Refresh, T::Team).tab(0).r,
    Row(24, "StaffFreeAgentsScreen", "openStaffFreeAgentsScreen(bool)", S::Refresh, T::Team).tab(1).r,
    Row(26, "ScoutingScreen", "openScoutingScreen(bool)", S::Refresh, T::Team).tab(0).calls(kAm).r,
    Row(27, "LeagueInfoScreen", "openLeagueInfoScreen(bool)", S::Refresh, T::League).r,
    Row(28, "DraftScreen", "openDraftScreen(bool)", S::Signal, T::League).refresh(B::AfterTopBar).raise().calls(kAm).sameAfterTopBar().r,
    Row(29, "StaffInfoScreen", "openStaffInfoScreen(bool)", S::Refresh, T::Staff).tab(0).calls(kAm | kPm).r,
    Row(30, "NextSeasonScreen", "openNextSeasonScreen(bool)", S::Signal, T::Special).special().stateless().r,
    Row(31, "ManagerOptionsScreen", "openManagerOptionsScreen(bool)", S::Refresh, T::Manager).r,
    Row(32, "ContractOfferScreen", "openContractOfferScreen(bool)", S::Nothing, T::Player).refresh(B::AfterTopBar).calls(kAm).r,
    Row(36, "LeagueRosterScreen", "openLeagueRosterScreen(bool,int)", S::Refresh, T::League).valueTab().r,
    Row(37, "ProtectPlayersScreen", "openProtectPlayersScreen(bool)", S::Refresh, T::League).raise().calls(kAm).r,
    Row(38, "RemovePlayersScreen", "openRemovePlayersScreen(bool)", S::Refresh, T::League).raise().r,
    Row(39, "LeagueHomeScreen", "openLeagueHomeScreen(bool)", S::Signal, T::League).tab(0, TabRoads::BuiltOnly).r,
    Row(40, "TeamHomeScreen", "openTeamHomeScreen(bool)", S::Main, T::Team).tab(0, TabRoads::BuiltOnly).r,
    Row(41, "SalaryObligationsScreen", "openSalaryObligationsScreen(bool,bool)", S::Refresh, T::Team).valueTab().r,
    Row(42, "TeamScheduleScreen", "openTeamScheduleScreen(bool)", S::Signal, T::Team).r,
    Row(43, "PossibleFreeAgentsScreen", "openPossibleFreeAgentsScreen(bool)", S::Refresh, T::Team).r,
    Row(44, "LeagueEventsScreen", "openLeagueEventsScreen(bool)", S::Refresh, T::League).r,
    Row(45, "LeagueStatsScreen", "openLeagueStatsScreen(bool,int)", S::Refresh, T::Own).valueTab().refresh(B::BeforeShow).r,
    Row(46, "UnsignedDrafteesScreen", "openUnsignedDrafteesScreen(bool)", S::Refresh, T::Team).r,
    Row(47, "ActiveScoutingScreen", "openActiveScoutingScreen(bool)", S::Refresh, T::Team).tab(1).r,
    Row(48, "DraftLogScreen", "openDraftLogScreen(bool)", S::Refresh, T::League).r,
    Row(49, "BoxscoreScreen", "openBoxscoreScreen(bool,bool)", S::Signal, T::League).r,
    own(50, "SimScreen", "openSimScreen()").r,
    Row(51, "LeagueSettingsScreen", "openLeagueSettingsScreen(bool)", S::Refresh, T::League).r,
    Row(52, "WorldScreen", "openWorldScreen(bool)", S::Refresh, T::Team).r,
    Row(53, "WorldRankingScreen", "openWorldRankingScreen(bool)", S::Refresh, T::Team).stateless().r,
    Row(54, "TransferCenterScreen", "openTransferCenterScreen(bool,bool)", S::Refresh, T::Team).special().tab(0).r,
    Row(55, "TransferSummaryScreen", "openTransferSummaryScreen(bool)", S::Refresh, T::Team).tab(1).r,
    Row(56, "JobOffersScreen", "openJobOffersScreen(bool)", S::Refresh, T::Manager).stateless().r,
    Row(57, "ApplyForJobScreen", "openApplyForJobScreen(bool)", S::Refresh, T::None).refresh(B::BeforeShow).r,
    Row(58, "TeamTransactionsScreen", "openTeamTransactionsScreen(bool)", S::Refresh, T::Team).refresh(B::AfterShow).r,
    Row(59, "SettingsScreen", "openGameSettingsScreen(bool,int)", S::Refresh, T::Settings).valueTab().r,
    own(60, "GameScreen", "openGameScreen()").r,
    Row(61, "MilestoneWatchScreen", "openMilestoneWatchScreen(bool,int)", S::Refresh, T::League).valueTab().refresh(B::BeforeShow).r,
    Row(62, "HofScreen", "openHofScreen(bool,int)", S::Refresh, T::Team).valueTab().r,
    own(63, "GameStatsScreen", "openGameStatsScreen()").r,
    own(64, "CreditsScreen", "openCreditsScreen()").r,
    Row(65, "BoardConfidenceScreen", "openBoardConfidenceScreen(bool)", S::Refresh, T::Manager).r,
    Row(66, "TeamHistoryCareerScreen", "openTeamHistoryCareerScreen(bool)", S::Refresh, T::Team).tab(0).refresh(B::BeforeShow).r,
    Row(67, "TeamHistorySeasonScreen", "openTeamHistorySeasonScreen(bool,int)", S::Refresh, T::Own).tab(0).refresh(B::BeforeShow).yearRule().r,
    Row(68, "TeamHistoryLeaderboardsScreen", "openTeamHistoryLeaderboardsScreen(bool)", S::Refresh, T::Team).tab(3).refresh(B::BeforeShow).r,
    Row(69, "TeamHistoryLeaderboardsCareerScreen", "openTeamHistoryLeaderboardsCareerScreen(bool,int)", S::Refresh, T::Team).tab(3).refresh(B::BeforeShow).r,
    Row(70, "TeamHistoryLeaderboardsSeasonScreen", "openTeamHistoryLeaderboardsSeasonScreen(bool,int)", S::Refresh, T::Team).tab(3).refresh(B::BeforeShow).r,
    Row(71, "TeamHistoryPlayerindexScreen", "openTeamHistoryPlayerindexScreen(bool)", S::Refresh, T::Team).tab(1).r,
    Row(72, "TeamHistoryStaffindexScreen", "openTeamHistoryStaffindexScreen(bool)", S::Refresh, T::Team).tab(2).r,
    Row(73, "LeagueHistoryCareerScreen", "openLeagueHistoryCareerScreen(bool)", S::Refresh, T::Own).tab(0).refresh(B::BeforeShow).r,
    Row(74, "LeagueHistoryAllstarScreen", "openLeagueHistoryAllstarScreen(bool)", S::Refresh, T::League).tab(5).r,
    Row(75, "LeagueHistoryLeaderboardsScreen", "openLeagueHistoryLeaderboardsScreen(bool)", S::Refresh, T::Own).tab(4).refresh(B::BeforeShow).r,
    Row(76, "LeagueHistoryGameRecordsScreen", "openLeagueHistoryGameRecordsScreen(bool)", S::Refresh, T::Own).tab(6).refresh(B::BeforeShow).r,
    Row(77, "LeagueHistoryGameRecordsRookieScreen", "openLeagueHistoryGameRecordsRookieScreen(bool)", S::Refresh, T::Own).tab(7).refresh(B::BeforeShow).r,
    Row(78, "LeagueHistoryLeaderboardsCareerScreen", "openLeagueHistoryLeaderboardsCareerScreen(bool,int)", S::Refresh, T::Own).tab(4).refresh(B::BeforeShow).r,
    Row(79, "LeagueHistoryLeaderboardsSeasonScreen", "openLeagueHistoryLeaderboardsSeasonScreen(bool,int)", S::Refresh, T::Own).tab(4).refresh(B::BeforeShow).r,
    Row(80, "LeagueHistoryPlayerindexScreen", "openLeagueHistoryPlayerindexScreen(bool)", S::Refresh, T::Own).tab(1).refresh(B::BeforeShow).r,
    Row(81, "LeagueHistoryStaffindexScreen", "openLeagueHistoryStaffindexScreen(bool)", S::Refresh, T::League).tab(2).r,
    Row(82, "LeagueHistoryAwardsScreen", "openLeagueHistoryAwardsScreen(bool,qint32)", S::Refresh, T::League).tab(3).r,
    Row(83, "LeagueHistorySeasonScreen", "openLeagueHistorySeasonScreen(bool,int)", S::Refresh, T::Own).tab(0).refresh(B::BeforeShow).yearRule().r,
    Row(84, "LeagueHistorySeasonDraftScreen", "openLeagueHistorySeasonDraftScreen(bool,int,int)", S::Refresh, T::League).tab(2).year().yearRule().r,
    Row(85, "LeagueHistorySeasonStandingsScreen", "openLeagueHistorySeasonStandingsScreen(bool,int)", S::Refresh, T::League).tab(1).year().yearRule().r,
    Row(86, "LeagueHistorySeasonPlayoffsScreen", "openLeagueHistorySeasonPlayoffsScreen(bool,int,int)", S::Refresh, T::Own).valueTab().refresh(B::BeforeShow).yearRule().r,
    Row(87, "TeamHistorySeasonDraftScreen", "openTeamHistorySeasonDraftScreen(bool,int)", S::Refresh, T::Team).tab(1).year().yearRule().r,
    Row(88, "TeamHistoryGameRecordsScreen", "openTeamHistoryGameRecordsScreen(bool,bool,bool)", S::Refresh, T::Team).valueTab().refresh(B::BeforeShow).r,
    Row(89, "GmLeaderboardsScreen", "openGmLeaderboardsScreen(bool)", S::Refresh, T::League).r,
    own(90, "StartScreen", "openStartScreen(bool)").r,
    own(91, "GameFinalScreen", "openGameFinalScreen()").r,
    own(92, "AchievementsScreen", "openAchievementsScreen()").r,
    Row(93, "CentralScoutingScreen", "openCentralScoutingScreen(bool,int)", S::Refresh, T::League).valueTab().refresh(B::BeforeShow).r,
    Row(94, "DepthChartsScreen", "openDepthChartsScreen(bool)", S::Refresh, T::Team).r,
    Row(95, "TeamHistoryAlumniScreen", "openTeamHistoryAlumniScreen(bool)", S::Refresh, T::Team).tab(4).r,
    Row(96, "TeamDataScreen", "openTeamDataScreen(bool)", S::Main, T::Team).tab(2, TabRoads::BuiltOnly).r,
    Row(97, "LeagueDataScreen", "openLeagueDataScreen(bool)", S::Main, T::League).tab(2, TabRoads::BuiltOnly).r,
    Row(98, "TeamHistoryJerseyNumbersScreen", "openTeamHistoryJerseyNumbersScreen(bool)", S::Refresh, T::Team).tab(5).r,
};

constexpr int kRowCount = int(sizeof(kRows) / sizeof(kRows[0]));

}  // namespace

const ScreenTableRow* screenTableRow(int id)
{
    if (id < 0 || id > kHighestScreenId)
        return nullptr;
    // The rows are in id order with a few ids unused: a short search from the id's own position down.
    for (int i = id < kRowCount ? id : kRowCount - 1; i >= 0; --i) {
        if (kRows[i].id == id)
            return &kRows[i];
        if (kRows[i].id < id)
            break;
    }
    return nullptr;
}

const ScreenTableRow* screenTableRows(int& count)
{
    count = kRowCount;
    return kRows;
}

int screenTableTab(const ScreenTableRow& row, int screenValue)
{
    switch (row.tab) {
    case TabKind::None:
        return -1;
    case TabKind::Fixed:
        return row.tabNumber;
    case TabKind::ScreenValue:
        return screenValue;
    }
    return -1;
}
