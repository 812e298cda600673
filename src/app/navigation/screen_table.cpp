// The one table of screens, in id order.
#include "app/navigation/screen_table.h"

#include <vector>

namespace {

using S = SameScreenAction;
using T = TopBarKind;
using B = BuildRefresh;

// Builds one row: the common fields first, the rest by name.
struct Row
{
    constexpr Row(ScreenId id, const char* screen, const char* slot, S same, T top)
    {
        r.id = id;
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
constexpr Row own(ScreenId id, const char* screen, const char* slot)
{
    Row row(id, screen, slot, S::Nothing, T::None);
    row.r.road = OpenRoad::Own;
    return row;
}

constexpr int kAm = kCallActionMenu;
constexpr int kPm = kCallPictureMenu;
constexpr int kTm = kCallTacticTemplateMenu;

const ScreenTableRow kRows[] = {
    Row(ScreenId::Roster, "RosterScreen", "openRosterScreen(bool,int,int)", S::Custom, T::Team).valueTab().refresh(B::BeforeShow).raise().calls(kAm).r,
    Row(ScreenId::Home, "HomeScreen", "openHomeScreen(bool)", S::Signal, T::Special).special().r,
    Row(ScreenId::Tactics, "TacticsScreen", "openTacticScreen(bool)", S::Signal, T::Team).tab(0, TabRoads::Every).calls(kAm | kTm | kTemplateMenuRule).r,
    Row(ScreenId::TacticDepthCharts, "TacticDepthChartsScreen", "openTacticDepthChartsScreen(bool)", S::Signal, T::Team).tab(1, TabRoads::Every).calls(kAm | kTm | kCallsAlsoBeforeFill).r,
    Row(ScreenId::TacticTemplates, "TacticTemplatesScreen", "openTacticTemplatesScreen(bool)", S::Signal, T::Team).tab(2, TabRoads::Every).calls(kAm | kTm | kTemplateMenuRule).r,
    own(ScreenId::GameTactics, "GameTacticsScreen", "openGameTacticScreen()").r,
    Row(ScreenId::Finance, "FinanceScreen", "openFinanceScreen(bool)", S::Refresh, T::Team).r,
    Row(ScreenId::Lineup, "LineupScreen", "openLineupScreen(bool,USHORT)", S::Refresh, T::Team).valueTab().raise().calls(kAm).r,
    own(ScreenId::GameLineup, "GameLineupScreen", "openGameLineupScreen(bool)").r,
    Row(ScreenId::Standings, "StandingsScreen", "openStandingsScreen(bool,int)", S::Refresh, T::Special).valueTab().refresh(B::BeforeShow).r,
    Row(ScreenId::Schedule, "ScheduleScreen", "openScheduleScreen(bool,bool)", S::Signal, T::Special).refresh(B::BeforeShow).r,
    Row(ScreenId::ManagerNews, "ManagerNewsScreen", "openManagerNewsScreen(bool,int,qint32,qint32)", S::Custom, T::Special).special().tab(1, TabRoads::BuiltOnly).refresh(B::BeforeShow).raise().r,
    Row(ScreenId::PlayerInfo, "PlayerInfoScreen", "openPlayerInfoScreen(bool,bool,int)", S::Refresh, T::Player).special().valueTab().calls(kAm | kPm).r,
    Row(ScreenId::PlayerEdit, "PlayerEditScreen", "openPlayerEditScreen(bool,bool,int)", S::Refresh, T::Player).tab(8).r,
    Row(ScreenId::PersonalEdit, "PersonalEditScreen", "openPersonalEditScreen(bool)", S::Refresh, T::Staff).tab(1).r,
    Row(ScreenId::LeagueEdit, "LeagueEditScreen", "openLeagueEditScreen(bool,int)", S::Refresh, T::League).valueTab().r,
    Row(ScreenId::TeamEdit, "TeamEditScreen", "openTeamEditScreen(bool)", S::Refresh, T::Team).r,
    Row(ScreenId::TradeOffer, "TradeOfferScreen", "openTradeOfferScreen(bool)", S::Nothing, T::Team).calls(kAm).r,
    Row(ScreenId::Search, "SearchScreen", "openSearchScreen(bool,USHORT)", S::Custom, T::None).special().valueTab().r,
    own(ScreenId::GameReport, "GameReportScreen", "openGameReportScreen()").r,
    own(ScreenId::GamePreview, "GamePreviewScreen", "openGamePreviewScreen()").r,
    Row(ScreenId::TeamStaff, "TeamStaffScreen", "openTeamStaffScreen(bool)", S::Refresh, T::Team).tab(0).r,
    Row(ScreenId::StaffFreeAgents, "StaffFreeAgentsScreen", "openStaffFreeAgentsScreen(bool)", S::Refresh, T::Team).tab(1).r,
    Row(ScreenId::Scouting, "ScoutingScreen", "openScoutingScreen(bool)", S::Refresh, T::Team).tab(0).calls(kAm).r,
    Row(ScreenId::LeagueInfo, "LeagueInfoScreen", "openLeagueInfoScreen(bool)", S::Refresh, T::League).r,
    Row(ScreenId::Draft, "DraftScreen", "openDraftScreen(bool)", S::Signal, T::League).refresh(B::AfterTopBar).raise().calls(kAm).sameAfterTopBar().r,
    Row(ScreenId::StaffInfo, "StaffInfoScreen", "openStaffInfoScreen(bool)", S::Refresh, T::Staff).tab(0).calls(kAm | kPm).r,
    Row(ScreenId::NextSeason, "NextSeasonScreen", "openNextSeasonScreen(bool)", S::Signal, T::Special).special().stateless().r,
    Row(ScreenId::ManagerOptions, "ManagerOptionsScreen", "openManagerOptionsScreen(bool)", S::Refresh, T::Manager).r,
    Row(ScreenId::ContractOffer, "ContractOfferScreen", "openContractOfferScreen(bool)", S::Nothing, T::Player).refresh(B::AfterTopBar).calls(kAm).r,
    Row(ScreenId::LeagueRoster, "LeagueRosterScreen", "openLeagueRosterScreen(bool,int)", S::Refresh, T::League).valueTab().r,
    Row(ScreenId::ProtectPlayers, "ProtectPlayersScreen", "openProtectPlayersScreen(bool)", S::Refresh, T::League).raise().calls(kAm).r,
    Row(ScreenId::RemovePlayers, "RemovePlayersScreen", "openRemovePlayersScreen(bool)", S::Refresh, T::League).raise().r,
    Row(ScreenId::LeagueHome, "LeagueHomeScreen", "openLeagueHomeScreen(bool)", S::Signal, T::League).tab(0, TabRoads::BuiltOnly).r,
    Row(ScreenId::TeamHome, "TeamHomeScreen", "openTeamHomeScreen(bool)", S::Main, T::Team).tab(0, TabRoads::BuiltOnly).r,
    Row(ScreenId::SalaryObligations, "SalaryObligationsScreen", "openSalaryObligationsScreen(bool,bool)", S::Refresh, T::Team).valueTab().r,
    Row(ScreenId::TeamSchedule, "TeamScheduleScreen", "openTeamScheduleScreen(bool)", S::Signal, T::Team).r,
    Row(ScreenId::PossibleFreeAgents, "PossibleFreeAgentsScreen", "openPossibleFreeAgentsScreen(bool)", S::Refresh, T::Team).r,
    Row(ScreenId::LeagueEvents, "LeagueEventsScreen", "openLeagueEventsScreen(bool)", S::Refresh, T::League).r,
    Row(ScreenId::LeagueStats, "LeagueStatsScreen", "openLeagueStatsScreen(bool,int)", S::Refresh, T::Own).valueTab().refresh(B::BeforeShow).r,
    Row(ScreenId::UnsignedDraftees, "UnsignedDrafteesScreen", "openUnsignedDrafteesScreen(bool)", S::Refresh, T::Team).r,
    Row(ScreenId::ActiveScouting, "ActiveScoutingScreen", "openActiveScoutingScreen(bool)", S::Refresh, T::Team).tab(1).r,
    Row(ScreenId::DraftLog, "DraftLogScreen", "openDraftLogScreen(bool)", S::Refresh, T::League).r,
    Row(ScreenId::Boxscore, "BoxscoreScreen", "openBoxscoreScreen(bool,bool)", S::Signal, T::League).r,
    own(ScreenId::Sim, "SimScreen", "openSimScreen()").r,
    Row(ScreenId::LeagueSettings, "LeagueSettingsScreen", "openLeagueSettingsScreen(bool)", S::Refresh, T::League).r,
    Row(ScreenId::World, "WorldScreen", "openWorldScreen(bool)", S::Refresh, T::Team).r,
    Row(ScreenId::WorldRanking, "WorldRankingScreen", "openWorldRankingScreen(bool)", S::Refresh, T::Team).stateless().r,
    Row(ScreenId::TransferCenter, "TransferCenterScreen", "openTransferCenterScreen(bool,bool)", S::Refresh, T::Team).special().tab(0).r,
    Row(ScreenId::TransferSummary, "TransferSummaryScreen", "openTransferSummaryScreen(bool)", S::Refresh, T::Team).tab(1).r,
    Row(ScreenId::JobOffers, "JobOffersScreen", "openJobOffersScreen(bool)", S::Refresh, T::Manager).stateless().r,
    Row(ScreenId::ApplyForJob, "ApplyForJobScreen", "openApplyForJobScreen(bool)", S::Refresh, T::None).refresh(B::BeforeShow).r,
    Row(ScreenId::TeamTransactions, "TeamTransactionsScreen", "openTeamTransactionsScreen(bool)", S::Refresh, T::Team).refresh(B::AfterShow).r,
    Row(ScreenId::Settings, "SettingsScreen", "openGameSettingsScreen(bool,int)", S::Refresh, T::Settings).valueTab().r,
    own(ScreenId::Game, "GameScreen", "openGameScreen()").r,
    Row(ScreenId::MilestoneWatch, "MilestoneWatchScreen", "openMilestoneWatchScreen(bool,int)", S::Refresh, T::League).valueTab().refresh(B::BeforeShow).r,
    Row(ScreenId::Hof, "HofScreen", "openHofScreen(bool,int)", S::Refresh, T::Team).valueTab().r,
    own(ScreenId::GameStats, "GameStatsScreen", "openGameStatsScreen()").r,
    own(ScreenId::Credits, "CreditsScreen", "openCreditsScreen()").r,
    Row(ScreenId::BoardConfidence, "BoardConfidenceScreen", "openBoardConfidenceScreen(bool)", S::Refresh, T::Manager).r,
    Row(ScreenId::TeamHistoryCareer, "TeamHistoryCareerScreen", "openTeamHistoryCareerScreen(bool)", S::Refresh, T::Team).tab(0).refresh(B::BeforeShow).r,
    Row(ScreenId::TeamHistorySeason, "TeamHistorySeasonScreen", "openTeamHistorySeasonScreen(bool,int)", S::Refresh, T::Own).tab(0).refresh(B::BeforeShow).yearRule().r,
    Row(ScreenId::TeamHistoryLeaderboards, "TeamHistoryLeaderboardsScreen", "openTeamHistoryLeaderboardsScreen(bool)", S::Refresh, T::Team).tab(3).refresh(B::BeforeShow).r,
    Row(ScreenId::TeamHistoryLeaderboardsCareer, "TeamHistoryLeaderboardsCareerScreen", "openTeamHistoryLeaderboardsCareerScreen(bool,int)", S::Refresh, T::Team).tab(3).refresh(B::BeforeShow).r,
    Row(ScreenId::TeamHistoryLeaderboardsSeason, "TeamHistoryLeaderboardsSeasonScreen", "openTeamHistoryLeaderboardsSeasonScreen(bool,int)", S::Refresh, T::Team).tab(3).refresh(B::BeforeShow).r,
    Row(ScreenId::TeamHistoryPlayerindex, "TeamHistoryPlayerindexScreen", "openTeamHistoryPlayerindexScreen(bool)", S::Refresh, T::Team).tab(1).r,
    Row(ScreenId::TeamHistoryStaffindex, "TeamHistoryStaffindexScreen", "openTeamHistoryStaffindexScreen(bool)", S::Refresh, T::Team).tab(2).r,
    Row(ScreenId::LeagueHistoryCareer, "LeagueHistoryCareerScreen", "openLeagueHistoryCareerScreen(bool)", S::Refresh, T::Own).tab(0).refresh(B::BeforeShow).r,
    Row(ScreenId::LeagueHistoryAllstar, "LeagueHistoryAllstarScreen", "openLeagueHistoryAllstarScreen(bool)", S::Refresh, T::League).tab(5).r,
    Row(ScreenId::LeagueHistoryLeaderboards, "LeagueHistoryLeaderboardsScreen", "openLeagueHistoryLeaderboardsScreen(bool)", S::Refresh, T::Own).tab(4).refresh(B::BeforeShow).r,
    Row(ScreenId::LeagueHistoryGameRecords, "LeagueHistoryGameRecordsScreen", "openLeagueHistoryGameRecordsScreen(bool)", S::Refresh, T::Own).tab(6).refresh(B::BeforeShow).r,
    Row(ScreenId::LeagueHistoryGameRecordsRookie, "LeagueHistoryGameRecordsRookieScreen", "openLeagueHistoryGameRecordsRookieScreen(bool)", S::Refresh, T::Own).tab(7).refresh(B::BeforeShow).r,
    Row(ScreenId::LeagueHistoryLeaderboardsCareer, "LeagueHistoryLeaderboardsCareerScreen", "openLeagueHistoryLeaderboardsCareerScreen(bool,int)", S::Refresh, T::Own).tab(4).refresh(B::BeforeShow).r,
    Row(ScreenId::LeagueHistoryLeaderboardsSeason, "LeagueHistoryLeaderboardsSeasonScreen", "openLeagueHistoryLeaderboardsSeasonScreen(bool,int)", S::Refresh, T::Own).tab(4).refresh(B::BeforeShow).r,
    Row(ScreenId::LeagueHistoryPlayerindex, "LeagueHistoryPlayerindexScreen", "openLeagueHistoryPlayerindexScreen(bool)", S::Refresh, T::Own).tab(1).refresh(B::BeforeShow).r,
    Row(ScreenId::LeagueHistoryStaffindex, "LeagueHistoryStaffindexScreen", "openLeagueHistoryStaffindexScreen(bool)", S::Refresh, T::League).tab(2).r,
    Row(ScreenId::LeagueHistoryAwards, "LeagueHistoryAwardsScreen", "openLeagueHistoryAwardsScreen(bool,qint32)", S::Refresh, T::League).tab(3).r,
    Row(ScreenId::LeagueHistorySeason, "LeagueHistorySeasonScreen", "openLeagueHistorySeasonScreen(bool,int)", S::Refresh, T::Own).tab(0).refresh(B::BeforeShow).yearRule().r,
    Row(ScreenId::LeagueHistorySeasonDraft, "LeagueHistorySeasonDraftScreen", "openLeagueHistorySeasonDraftScreen(bool,int,int)", S::Refresh, T::League).tab(2).year().yearRule().r,
    Row(ScreenId::LeagueHistorySeasonStandings, "LeagueHistorySeasonStandingsScreen", "openLeagueHistorySeasonStandingsScreen(bool,int)", S::Refresh, T::League).tab(1).year().yearRule().r,
    Row(ScreenId::LeagueHistorySeasonPlayoffs, "LeagueHistorySeasonPlayoffsScreen", "openLeagueHistorySeasonPlayoffsScreen(bool,int,int)", S::Refresh, T::Own).valueTab().refresh(B::BeforeShow).yearRule().r,
    Row(ScreenId::TeamHistorySeasonDraft, "TeamHistorySeasonDraftScreen", "openTeamHistorySeasonDraftScreen(bool,int)", S::Refresh, T::Team).tab(1).year().yearRule().r,
    Row(ScreenId::TeamHistoryGameRecords, "TeamHistoryGameRecordsScreen", "openTeamHistoryGameRecordsScreen(bool,bool,bool)", S::Refresh, T::Team).valueTab().refresh(B::BeforeShow).r,
    Row(ScreenId::GmLeaderboards, "GmLeaderboardsScreen", "openGmLeaderboardsScreen(bool)", S::Refresh, T::League).r,
    own(ScreenId::Start, "StartScreen", "openStartScreen(bool)").r,
    own(ScreenId::GameFinal, "GameFinalScreen", "openGameFinalScreen()").r,
    own(ScreenId::Achievements, "AchievementsScreen", "openAchievementsScreen()").r,
    Row(ScreenId::CentralScouting, "CentralScoutingScreen", "openCentralScoutingScreen(bool,int)", S::Refresh, T::League).valueTab().refresh(B::BeforeShow).r,
    Row(ScreenId::DepthCharts, "DepthChartsScreen", "openDepthChartsScreen(bool)", S::Refresh, T::Team).r,
    Row(ScreenId::TeamHistoryAlumni, "TeamHistoryAlumniScreen", "openTeamHistoryAlumniScreen(bool)", S::Refresh, T::Team).tab(4).r,
    Row(ScreenId::TeamData, "TeamDataScreen", "openTeamDataScreen(bool)", S::Main, T::Team).tab(2, TabRoads::BuiltOnly).r,
    Row(ScreenId::LeagueData, "LeagueDataScreen", "openLeagueDataScreen(bool)", S::Main, T::League).tab(2, TabRoads::BuiltOnly).r,
    Row(ScreenId::TeamHistoryJerseyNumbers, "TeamHistoryJerseyNumbersScreen", "openTeamHistoryJerseyNumbersScreen(bool)", S::Refresh, T::Team).tab(5).r,
};

constexpr int kRowCount = int(sizeof(kRows) / sizeof(kRows[0]));

// The rows the screens' entries add, made on first use (the entries register while the program starts).
std::vector<ScreenTableRow>& addedRows()
{
    static std::vector<ScreenTableRow> rows;
    return rows;
}

const ScreenTableRow* addedRow(ScreenId screen)
{
    for (const ScreenTableRow& row : addedRows()) {
        if (row.id == screen)
            return &row;
    }
    return nullptr;
}

}  // namespace

const ScreenTableRow* screenTableRow(ScreenId screen)
{
    const int id = screenNumber(screen);
    if (id < 0 || id > screenNumber(ScreenId::Last))
        return nullptr;
    // The rows are in id order with a few ids unused: a short search from the id's own position down.
    for (int i = id < kRowCount ? id : kRowCount - 1; i >= 0; --i) {
        if (kRows[i].id == screen)
            return &kRows[i];
        if (screenNumber(kRows[i].id) < id)
            break;
    }
    return addedRow(screen);
}

bool screenTableRowAdded(ScreenId id)
{
    return addedRow(id) != nullptr;
}

void addScreenTableRow(const ScreenTableRow& row)
{
    if (row.id != ScreenId::None && !screenTableRow(row.id))
        addedRows().push_back(row);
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
