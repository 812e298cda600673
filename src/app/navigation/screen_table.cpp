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
    // Takes the four fields that every row has to decide; the setters below change the rest, and
    // what they leave alone keeps the defaults of ScreenTableRow. Being constexpr, the builder
    // lets kRows be filled as constant data, ready before the start-up code that registers rows
    // runs and looks ids up in it.
    constexpr Row(ScreenId id, const char* screen, S same, T top)
    {
        r.id = id;
        r.screen = screen;
        r.same = same;
        r.topBar = top;
    }
    // Each setter returns the row itself, so calls chain in any order on one temporary. The chain
    // has to end in .r within the same expression: that copies the finished row out, while a kept
    // reference would dangle. The number is stored in 8 signed bits, so tab numbers must stay at
    // 127 or below.
    constexpr Row& tab(int n, TabRoads roads = TabRoads::BuiltAndSame)
    {
        r.tab = TabKind::Fixed;
        r.tabNumber = int8_t(n);
        r.tabRoads = roads;
        return *this;
    }
    // Leaves tabNumber at -1, as the number comes from the screen itself at opening time. It
    // shares r.tab with tab(), so a row uses one or the other; if both were chained, the later
    // call would decide the kind.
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
    // Replaces the whole flag set instead of adding to it: several flags go into one call, joined
    // with |. Tactics passes 1 | 4 | 8 = 13 and TacticDepthCharts 1 | 4 | 16 = 21. All five flags
    // together make 31, which fits the byte.
    constexpr Row& calls(int c)
    {
        r.calls = uint8_t(c);
        return *this;
    }
    // Concerns the top bar only and is separate from yearRule(), which concerns the history.
    // LeagueHistorySeasonDraft needs both; LeagueHistorySeason has the year rule alone, since with
    // T::Own the screen fills its top bar itself.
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
    // Needed where the top bar kind does not name the league: each row that sets it here is T::Own
    // or T::Special. Without the flag, nothing in such a row would say that its history slot has
    // to keep the league.
    constexpr Row& leaguePage()
    {
        r.leaguePage = true;
        return *this;
    }
    constexpr Row& clubPage()
    {
        r.clubPage = true;
        return *this;
    }
    // Adds to clubPage() and does not replace it: TeamHistorySeason sets both, as its slot needs
    // the team and, in the national-teams view, the tournament too.
    constexpr Row& tournamentPage()
    {
        r.tournamentPage = true;
        return *this;
    }
    // Changes the road and nothing else, so the row's other fields still describe the screen.
    // ManagerNews, for one, is special and also has a fixed tab, a refresh and a raised dialog.
    constexpr Row& special()
    {
        r.road = OpenRoad::Special;
        return *this;
    }
    // Used by Draft, whose construction refresh is also set to come after the top bar, so both of
    // its roads have the top bar filled first.
    constexpr Row& sameAfterTopBar()
    {
        r.sameAfterTopBar = true;
        return *this;
    }
    ScreenTableRow r;
};

// Screens opened by a protocol of their own: only the id and class matter here.
constexpr Row own(ScreenId id, const char* screen)
{
    // The constructor asks for a same-screen action and a top bar kind, so these rows get the two
    // values that stand for doing nothing. Their tab kind stays None, for which screenTableTab
    // answers -1.
    Row row(id, screen, S::Nothing, T::None);
    row.r.road = OpenRoad::Own;
    return row;
}

constexpr int kAm = kCallActionMenu;
constexpr int kPm = kCallPictureMenu;
constexpr int kTm = kCallTacticTemplateMenu;

// The position of a row matters: ids must rise strictly from top to bottom, because screenTableRow
// starts at the id's own index and only walks down. A new row goes in at its id's place, not at
// the end. A row placed too late can lie above the starting index, and one placed too early can
// end the walk for its neighbours before they are reached.
const ScreenTableRow kRows[] = {
    Row(ScreenId::Roster, "RosterScreen", S::Custom, T::Team).valueTab().refresh(B::BeforeShow).raise().calls(kAm).r,
    Row(ScreenId::Home, "HomeScreen", S::Keep, T::Special).special().r,
    Row(ScreenId::Tactics, "TacticsScreen", S::Keep, T::Team).tab(0, TabRoads::Every).calls(kAm | kTm | kTemplateMenuRule).r,
    Row(ScreenId::TacticDepthCharts, "TacticDepthChartsScreen", S::Keep, T::Team).tab(1, TabRoads::Every).calls(kAm | kTm | kCallsAlsoBeforeFill).r,
    Row(ScreenId::TacticTemplates, "TacticTemplatesScreen", S::Keep, T::Team).tab(2, TabRoads::Every).calls(kAm | kTm | kTemplateMenuRule).r,
    own(ScreenId::GameTactics, "GameTacticsScreen").r,
    Row(ScreenId::Finance, "FinanceScreen", S::Refresh, T::Team).r,
    Row(ScreenId::Lineup, "LineupScreen", S::Refresh, T::Team).valueTab().raise().calls(kAm).r,
    own(ScreenId::GameLineup, "GameLineupScreen").r,
    Row(ScreenId::Standings, "StandingsScreen", S::Refresh, T::Special).leaguePage().valueTab().refresh(B::BeforeShow).r,
    Row(ScreenId::Schedule, "ScheduleScreen", S::Keep, T::Special).leaguePage().refresh(B::BeforeShow).r,
    Row(ScreenId::ManagerNews, "ManagerNewsScreen", S::Custom, T::Special).special().tab(1, TabRoads::BuiltOnly).refresh(B::BeforeShow).raise().r,
    Row(ScreenId::PlayerInfo, "PlayerInfoScreen", S::Refresh, T::Player).special().valueTab().calls(kAm | kPm).r,
    Row(ScreenId::PlayerEdit, "PlayerEditScreen", S::Refresh, T::Player).tab(8).r,
    Row(ScreenId::PersonalEdit, "PersonalEditScreen", S::Refresh, T::Staff).tab(1).r,
    Row(ScreenId::LeagueEdit, "LeagueEditScreen", S::Refresh, T::League).valueTab().r,
    Row(ScreenId::TeamEdit, "TeamEditScreen", S::Refresh, T::Team).r,
    Row(ScreenId::TradeOffer, "TradeOfferScreen", S::Nothing, T::Team).calls(kAm).r,
    Row(ScreenId::Search, "SearchScreen", S::Custom, T::Special).special().valueTab().r,
    own(ScreenId::GameReport, "GameReportScreen").r,
    own(ScreenId::GamePreview, "GamePreviewScreen").r,
    Row(ScreenId::TeamStaff, "TeamStaffScreen", S::Refresh, T::Team).tab(0).r,
    Row(ScreenId::StaffFreeAgents, "StaffFreeAgentsScreen", S::Refresh, T::Team).tab(1).r,
    Row(ScreenId::Scouting, "ScoutingScreen", S::Refresh, T::Team).tab(0).calls(kAm).r,
    Row(ScreenId::LeagueInfo, "LeagueInfoScreen", S::Refresh, T::League).r,
    Row(ScreenId::Draft, "DraftScreen", S::Keep, T::League).refresh(B::AfterTopBar).raise().calls(kAm).sameAfterTopBar().r,
    Row(ScreenId::StaffInfo, "StaffInfoScreen", S::Refresh, T::Staff).tab(0).calls(kAm | kPm).r,
    Row(ScreenId::NextSeason, "NextSeasonScreen", S::Keep, T::Special).special().stateless().r,
    Row(ScreenId::ManagerOptions, "ManagerOptionsScreen", S::Refresh, T::Manager).r,
    Row(ScreenId::ContractOffer, "ContractOfferScreen", S::Nothing, T::Player).refresh(B::AfterTopBar).calls(kAm).r,
    Row(ScreenId::LeagueRoster, "LeagueRosterScreen", S::Refresh, T::League).valueTab().r,
    Row(ScreenId::ProtectPlayers, "ProtectPlayersScreen", S::Refresh, T::League).raise().calls(kAm).r,
    Row(ScreenId::RemovePlayers, "RemovePlayersScreen", S::Refresh, T::League).raise().r,
    Row(ScreenId::LeagueHome, "LeagueHomeScreen", S::Keep, T::League).tab(0, TabRoads::BuiltOnly).r,
    Row(ScreenId::TeamHome, "TeamHomeScreen", S::Main, T::Team).tab(0, TabRoads::BuiltOnly).r,
    Row(ScreenId::SalaryObligations, "SalaryObligationsScreen", S::Refresh, T::Team).valueTab().r,
    Row(ScreenId::TeamSchedule, "TeamScheduleScreen", S::Keep, T::Team).r,
    Row(ScreenId::PossibleFreeAgents, "PossibleFreeAgentsScreen", S::Refresh, T::Team).r,
    Row(ScreenId::LeagueEvents, "LeagueEventsScreen", S::Refresh, T::League).r,
    Row(ScreenId::LeagueStats, "LeagueStatsScreen", S::Refresh, T::Own).leaguePage().valueTab().refresh(B::BeforeShow).r,
    Row(ScreenId::UnsignedDraftees, "UnsignedDrafteesScreen", S::Refresh, T::Team).r,
    Row(ScreenId::ActiveScouting, "ActiveScoutingScreen", S::Refresh, T::Team).tab(1).r,
    Row(ScreenId::DraftLog, "DraftLogScreen", S::Refresh, T::League).r,
    Row(ScreenId::Boxscore, "BoxscoreScreen", S::Keep, T::League).r,
    own(ScreenId::Sim, "SimScreen").r,
    Row(ScreenId::LeagueSettings, "LeagueSettingsScreen", S::Refresh, T::League).r,
    Row(ScreenId::World, "WorldScreen", S::Refresh, T::Team).r,
    Row(ScreenId::WorldRanking, "WorldRankingScreen", S::Refresh, T::Team).stateless().r,
    Row(ScreenId::TransferCenter, "TransferCenterScreen", S::Refresh, T::Team).special().tab(0).r,
    Row(ScreenId::TransferSummary, "TransferSummaryScreen", S::Refresh, T::Team).tab(1).r,
    Row(ScreenId::JobOffers, "JobOffersScreen", S::Refresh, T::Manager).stateless().r,
    Row(ScreenId::ApplyForJob, "ApplyForJobScreen", S::Refresh, T::None).refresh(B::BeforeShow).r,
    Row(ScreenId::TeamTransactions, "TeamTransactionsScreen", S::Refresh, T::Team).refresh(B::AfterShow).r,
    Row(ScreenId::Settings, "SettingsScreen", S::Refresh, T::Settings).valueTab().r,
    own(ScreenId::Game, "GameScreen").r,
    Row(ScreenId::MilestoneWatch, "MilestoneWatchScreen", S::Refresh, T::League).valueTab().refresh(B::BeforeShow).r,
    Row(ScreenId::Hof, "HofScreen", S::Refresh, T::Special).valueTab().r,
    own(ScreenId::GameStats, "GameStatsScreen").r,
    own(ScreenId::Credits, "CreditsScreen").r,
    Row(ScreenId::BoardConfidence, "BoardConfidenceScreen", S::Refresh, T::Manager).r,
    Row(ScreenId::TeamHistoryCareer, "TeamHistoryCareerScreen", S::Refresh, T::Team).tab(0).refresh(B::BeforeShow).r,
    Row(ScreenId::TeamHistorySeason, "TeamHistorySeasonScreen", S::Refresh, T::Own).clubPage().tournamentPage().tab(0).refresh(B::BeforeShow).yearRule().r,
    Row(ScreenId::TeamHistoryLeaderboards, "TeamHistoryLeaderboardsScreen", S::Refresh, T::Team).tab(3).refresh(B::BeforeShow).r,
    Row(ScreenId::TeamHistoryLeaderboardsCareer, "TeamHistoryLeaderboardsCareerScreen", S::Refresh, T::Team).tab(3).refresh(B::BeforeShow).r,
    Row(ScreenId::TeamHistoryLeaderboardsSeason, "TeamHistoryLeaderboardsSeasonScreen", S::Refresh, T::Team).tab(3).refresh(B::BeforeShow).r,
    Row(ScreenId::TeamHistoryPlayerindex, "TeamHistoryPlayerindexScreen", S::Refresh, T::Team).tab(1).r,
    Row(ScreenId::TeamHistoryStaffindex, "TeamHistoryStaffindexScreen", S::Refresh, T::Team).tab(2).r,
    Row(ScreenId::LeagueHistoryCareer, "LeagueHistoryCareerScreen", S::Refresh, T::Own).leaguePage().tab(0).refresh(B::BeforeShow).r,
    Row(ScreenId::LeagueHistoryAllstar, "LeagueHistoryAllstarScreen", S::Refresh, T::League).tab(5).r,
    Row(ScreenId::LeagueHistoryLeaderboards, "LeagueHistoryLeaderboardsScreen", S::Refresh, T::Own).leaguePage().tab(4).refresh(B::BeforeShow).r,
    Row(ScreenId::LeagueHistoryGameRecords, "LeagueHistoryGameRecordsScreen", S::Refresh, T::Own).leaguePage().tab(6).refresh(B::BeforeShow).r,
    Row(ScreenId::LeagueHistoryGameRecordsRookie, "LeagueHistoryGameRecordsRookieScreen", S::Refresh, T::Own).leaguePage().tab(7).refresh(B::BeforeShow).r,
    Row(ScreenId::LeagueHistoryLeaderboardsCareer, "LeagueHistoryLeaderboardsCareerScreen", S::Refresh, T::Own).leaguePage().tab(4).refresh(B::BeforeShow).r,
    Row(ScreenId::LeagueHistoryLeaderboardsSeason, "LeagueHistoryLeaderboardsSeasonScreen", S::Refresh, T::Own).leaguePage().tab(4).refresh(B::BeforeShow).r,
    Row(ScreenId::LeagueHistoryPlayerindex, "LeagueHistoryPlayerindexScreen", S::Refresh, T::Own).leaguePage().tab(1).refresh(B::BeforeShow).r,
    Row(ScreenId::LeagueHistoryStaffindex, "LeagueHistoryStaffindexScreen", S::Refresh, T::League).tab(2).r,
    Row(ScreenId::LeagueHistoryAwards, "LeagueHistoryAwardsScreen", S::Refresh, T::League).tab(3).r,
    Row(ScreenId::LeagueHistorySeason, "LeagueHistorySeasonScreen", S::Refresh, T::Own).leaguePage().tab(0).refresh(B::BeforeShow).yearRule().r,
    Row(ScreenId::LeagueHistorySeasonDraft, "LeagueHistorySeasonDraftScreen", S::Refresh, T::League).tab(2).year().yearRule().r,
    Row(ScreenId::LeagueHistorySeasonStandings, "LeagueHistorySeasonStandingsScreen", S::Refresh, T::League).tab(1).year().yearRule().r,
    Row(ScreenId::LeagueHistorySeasonPlayoffs, "LeagueHistorySeasonPlayoffsScreen", S::Refresh, T::Own).leaguePage().valueTab().refresh(B::BeforeShow).yearRule().r,
    Row(ScreenId::TeamHistorySeasonDraft, "TeamHistorySeasonDraftScreen", S::Refresh, T::Team).tab(1).year().yearRule().r,
    Row(ScreenId::TeamHistoryGameRecords, "TeamHistoryGameRecordsScreen", S::Refresh, T::Team).valueTab().refresh(B::BeforeShow).r,
    Row(ScreenId::GmLeaderboards, "GmLeaderboardsScreen", S::Refresh, T::League).r,
    own(ScreenId::Start, "StartScreen").r,
    own(ScreenId::GameFinal, "GameFinalScreen").r,
    own(ScreenId::Achievements, "AchievementsScreen").r,
    Row(ScreenId::CentralScouting, "CentralScoutingScreen", S::Refresh, T::League).valueTab().refresh(B::BeforeShow).r,
    Row(ScreenId::DepthCharts, "DepthChartsScreen", S::Refresh, T::Team).r,
    Row(ScreenId::TeamHistoryAlumni, "TeamHistoryAlumniScreen", S::Refresh, T::Team).tab(4).r,
    Row(ScreenId::TeamData, "TeamDataScreen", S::Main, T::Team).tab(2, TabRoads::BuiltOnly).r,
    Row(ScreenId::LeagueData, "LeagueDataScreen", S::Main, T::League).tab(2, TabRoads::BuiltOnly).r,
    Row(ScreenId::TeamHistoryJerseyNumbers, "TeamHistoryJerseyNumbersScreen", S::Refresh, T::Team).tab(5).r,
};

constexpr int kRowCount = int(sizeof(kRows) / sizeof(kRows[0]));

// The rows the screens' entries add, made on first use (the entries register while the program starts).
std::vector<ScreenTableRow>& addedRows()
{
    // A local static is built by the first call, so a registration from another source file's
    // start-up code finds a working vector whatever the order in which the files are initialised.
    // Adding a row can move the others in memory, so a pointer to an added row holds only until
    // the next registration.
    static std::vector<ScreenTableRow> rows;
    return rows;
}

const ScreenTableRow* addedRow(ScreenId screen)
{
    // Added rows lie in the order of registration, not of id, so the whole list is searched.
    for (const ScreenTableRow& row : addedRows()) {
        if (row.id == screen)
            return &row;
    }
    return nullptr;
}

}  // namespace

const ScreenTableRow* screenTableRow(ScreenId screen)
{
    // Ids below 0 or above Last answer null before either table is read, which also keeps the
    // starting index of the search from being negative.
    const int id = screenNumber(screen);
    if (id < 0 || id > screenNumber(ScreenId::Last))
        return nullptr;
    // The rows are in id order with a few ids unused: a short search from the id's own position down.
    for (int i = id < kRowCount ? id : kRowCount - 1; i >= 0; --i) {
        // With unique rising ids from 0, a row never sits at an index above its id, so walking
        // down is enough. A row with id 19 at index 17, after two unused ids, is found on the
        // third look: 19, 18, 17. An id beyond the last index starts at the last row.
        if (kRows[i].id == screen)
            return &kRows[i];
        // Every row further down has a still smaller id, so the fixed table does not hold this one
        // and only the added rows are left to ask.
        if (screenNumber(kRows[i].id) < id)
            break;
    }
    return addedRow(screen);
}

bool screenTableRowAdded(ScreenId id)
{
    // Tells the two sources apart: false for a screen that has its row in kRows, as well as for an
    // unknown one.
    return addedRow(id) != nullptr;
}

void addScreenTableRow(const ScreenTableRow& row)
{
    // The lookup covers both tables, so an added row can neither override a fixed one nor appear
    // twice: the first row for an id stays. A row of ScreenId::None is dropped as well.
    if (row.id != ScreenId::None && !screenTableRow(row.id))
        addedRows().push_back(row);
}

const ScreenTableRow* screenTableRows(int& count)
{
    // The array has no end marker, so the caller needs the count to walk it. Both cover the fixed
    // rows only; added ones are reached by id through screenTableRow.
    count = kRowCount;
    return kRows;
}

int screenTableTab(const ScreenTableRow& row, int screenValue)
{
    // PlayerEdit answers 8 whatever screenValue is, Roster answers 3 when the screen holds 3, and
    // Finance answers -1. The row's tabRoads is not looked at here, so whether the tab is marked
    // on a given road is for the caller to decide.
    switch (row.tab) {
    case TabKind::None:
        return -1;
    case TabKind::Fixed:
        return row.tabNumber;
    case TabKind::ScreenValue:
        // Passed on without a range check, so a screen that holds -1 marks no tab.
        return screenValue;
    }
    // Reached only by a value outside the three kinds. The switch has no default, which lets a
    // compiler warn when a new TabKind is not handled.
    return -1;
}
