// The table of every screen: its id and class, and what its opener does beyond the common opening road (the action
// when the screen is already on view, the strip tab it marks, how it fills the top bar, how the history rebuilds it,
// the strip of its family). Each screen family registers its screens' rows with its entries
// (app/shell/screen_entries.h, written with app/navigation/screen_row.h): the table lists no screen itself.
#pragma once

#include "foundation/screen_id.h"

#include <cstdint>
#include <string>
#include <vector>

struct ScreenRequest;

// What a request for the screen already on view does.
enum class SameScreenAction : uint8_t
{
    Refresh,  // store the arguments the opener stores, then the screen's updateScreen
    Keep,     // the screen on view is left as it is (its top bar is filled again)
    Main,     // the main-screen refresh, which refreshes the screen on view
    Nothing,  // return at once, the top bar is not touched either
    Custom,   // the opener's own same-screen steps
};

// Which strip tab the opener marks.
enum class TabKind : uint8_t
{
    None,
    Fixed,        // the row's tab number
    ScreenValue,  // read back from the screen once the arguments are stored (a page, a roster kind)
};

enum class TabRoads : uint8_t
{
    BuiltAndSame,  // on the construction roads and the same-screen road, not without a current screen
    BuiltOnly,     // only when the screen is built
    Every,         // also when no screen is on view
};

// What the opener passes to the top bar's UpdateUpperAreaInfo.
enum class TopBarKind : uint8_t
{
    Team,        // the team of g_CurrentTeam
    League,      // g_CurrentLeagueId
    Tournament,  // g_CurrentTournamentIndex
    Player,      // g_SelectedPlayerId
    Staff,       // g_SelectedStaffId
    Manager,     // the human manager's index
    Settings,    // the game menu 0
    Own,         // the screen fills the top bar itself through its own signal
    None,        // the top bar is not filled
    Special,     // the opener decides (home, news, standings, schedule, next season)
};

// When the screen's updateScreen runs on the construction roads.
enum class BuildRefresh : uint8_t
{
    None,
    BeforeShow,
    AfterShow,
    AfterTopBar,
};

// How the screen is opened.
enum class OpenRoad : uint8_t
{
    Common,   // the common opening road of BaseScreen
    Special,  // the common road with steps of its own in the opener
    Own,      // a protocol of its own (match day, start, simulation, credits, achievements)
};

// Further top bar calls, made after the fill.
enum TopBarCall : uint8_t
{
    kCallActionMenu = 1,           // updateActionMenu(id)
    kCallPictureMenu = 2,          // updatePictureMenu(id)
    kCallTacticTemplateMenu = 4,   // updateTacticTemplateMenu(id)
    kTemplateMenuRule = 8,         // the tactic template menu is enabled only for the manager's teams
    kCallsAlsoBeforeFill = 16,     // the calls are made before the fill as well
};

// How the Back and Next commands rebuild the screen from its history slot.
enum class HistoryRoad : uint8_t
{
    None,       // the history cannot rebuild it (the match day, the start menu, the simulation)
    WithStrip,  // rebuilt with the strip of its family
    AsIs,       // rebuilt under the strip as it is
};

// The request a history slot's screen is rebuilt from (given whether the slot shows a retired player).
using HistoryMaker = ScreenRequest (*)(bool retiredPlayer);

// What the top bar does beyond building the strip, for a request that asks for the strip of its family.
enum class StripStep : uint8_t
{
    None,
    ReloadTeamMenu,   // the team menu is built again once the screen is open (the roster)
    StandingsTabs,    // the standings' division, conference and league tabs coloured, the page made the view's
    FirstAwardGroup,  // the strip's awards tab opens the first award group
    FeedYear,         // the strip follows the top bar's year, starting at the request's
    StripYear,        // the strip shows the request's year
    NewsFamily,       // the inbox of a club or a league has the strip of its family, the manager's own none
    SalaryView,       // the salary view as the league's cap allows it
    RetiredPlayer,    // the player's strip as a retired player's when the request says so
    SeasonBoxscore,   // no strip; the top bar asks for the season's box score, never the All-Star game's
};

// The strip a screen's request builds when it asks for its family's strip: none (type -1) closes the strip on view.
struct StripRow
{
    static constexpr int kMaxRoutes = 8;
    int8_t type = -1;
    // The screens the strip's tabs open under it, and those that have the top bar build their strip again.
    uint8_t keepCount = 0;
    uint8_t rebuildCount = 0;
    ScreenId keep[kMaxRoutes] = {};
    ScreenId rebuild[kMaxRoutes] = {};
    StripStep step = StripStep::None;
};

struct ScreenTableRow
{
    ScreenId id = ScreenId::None;
    const char* screen = "";  // the screen's class
    OpenRoad road = OpenRoad::Common;
    SameScreenAction same = SameScreenAction::Refresh;
    TabKind tab = TabKind::None;
    int8_t tabNumber = -1;
    TabRoads tabRoads = TabRoads::BuiltAndSame;
    TopBarKind topBar = TopBarKind::None;
    bool topBarYear = false;        // the top bar also gets the row's year
    BuildRefresh refresh = BuildRefresh::None;
    bool raiseDialog = false;       // the open dialog is raised above the new screen
    bool sameAfterTopBar = false;   // the same-screen action runs after the top bar calls
    bool yearRule = false;          // rebuilt from the history with year -1, the restored screen's year is used
    bool stateless = false;         // built the same way on the fresh and the history road
    // The page shows the selected league (or its tournament) or the selected club, though its top bar shows
    // another thing or nothing: its history slot keeps that subject, as a league's or club's page does.
    bool leaguePage = false;
    bool clubPage = false;
    // A national team's page of one tournament (its season): in the national-teams view its slot also keeps the
    // tournament, which the team alone does not name.
    bool tournamentPage = false;
    uint8_t calls = 0;              // TopBarCall flags
    HistoryRoad historyRoad = HistoryRoad::None;
    HistoryMaker history = nullptr;  // null: the plain request of the id
    StripRow strip;
};

// The row of a screen id, null for an id that no family registered (an unused number, negative, unknown).
const ScreenTableRow* screenTableRow(ScreenId id);
// Registers the row of a screen (its family's entries do, app/shell/screen_entries.h). A second row for the same
// screen, or a row of no screen, is a programming fault: it changes nothing, is noted for
// screenTableRegistrationFaults and answers false.
bool addScreenTableRow(const ScreenTableRow& row);
// Every registered row, in id order.
std::vector<const ScreenTableRow*> screenTableRows();
// The registrations that were refused, one line each naming the screen ("TradeOfferScreen (19) registered twice");
// empty when every family registered each of its screens once. The screen-entries test fails on any.
std::vector<std::string> screenTableRegistrationFaults();

// The tab a row marks, given the value the screen holds for rows whose tab is a screen value; -1 for none.
int screenTableTab(const ScreenTableRow& row, int screenValue);

// Well-known ids the framework itself uses.
