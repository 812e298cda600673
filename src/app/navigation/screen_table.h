// The table of every screen: its id and class, and what its opener does beyond the common opening
// road (the action when the screen is already on view, the strip tab it marks, how it fills the top bar).
#pragma once

#include "foundation/screen_id.h"

#include <cstdint>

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
};

// The row of a screen id, null for an id that names no screen (unused ids, negative, too large).
const ScreenTableRow* screenTableRow(ScreenId id);
// Adds the row of a screen that the table's own rows do not list: a screen whose family's entry brings its row
// along (app/shell/screen_entries.h). A row for a screen that has one already changes nothing.
void addScreenTableRow(const ScreenTableRow& row);
// Whether the screen's row is one an entry added.
bool screenTableRowAdded(ScreenId id);
// Every row, in id order; `count` gets their number.
const ScreenTableRow* screenTableRows(int& count);

// The tab a row marks, given the value the screen holds for rows whose tab is a screen value; -1 for none.
int screenTableTab(const ScreenTableRow& row, int screenValue);

// Well-known ids the framework itself uses.
