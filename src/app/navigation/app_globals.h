// Program-wide state of the window: its and the content's geometry, the selection that screens share, the tables'
// sort state and the back/next history. Only the screens' rules and the widgets read it; the core takes what it needs
// of the selection as parameters.
#pragma once

#include <QtCore/QPoint>
#include <QtCore/qcontainerfwd.h>
#include <cstdint>

// The command-line switches and the start-up's default-data install are in the base (foundation/program_switches.h).

// Shutdown state.
extern bool g_bCloseConfirmed;      // the user confirmed quitting; the next close of the window goes through

// Main window and the rectangle a screen lays itself out in.
extern uint16_t g_WindowWidth;   // 1024 until the start-up sets it
extern uint16_t g_WindowHeight;  // 576 until the start-up sets it
extern uint16_t g_UpperAreaHeight;  // 235; 0 while the live game screen is up
extern int32_t g_ContentX;
extern int32_t g_ContentY;
extern int32_t g_ContentWidth;
extern int32_t g_ContentHeight;
extern int32_t g_BackgroundTeamId;    // -1 not a club's background, -2 the club has none
extern int32_t g_BackgroundLeagueId;  // the same for leagues

// What the next screen, menu or popup acts on: widgets set these and then ask for the screen.
extern int32_t g_CurrentTeam;              // -1 none
extern uint16_t g_CurrentLeagueId;         // 0xFFFF none
extern uint16_t g_SelectedNationIndex;     // 0xFFFF none
extern int32_t g_CurrentTournamentIndex;   // -1 a league game
extern int32_t g_CurrentGameIndex;         // the game the game screens act on; -1 none
extern int32_t g_SelectedPlayerId;         // -1 none
extern int32_t g_SelectedStaffId;          // -1 none
extern int32_t g_SelectedDraftId;          // -1 none
extern int32_t g_CurrentTradeOfferId;      // -1 none
extern QPoint g_PopupAnchor;               // where the player popup card opens

// Tables: the last sort of any player, staff or team table (screens keep it in their history entries and restore
// the header's indicator from it), the columns whose text holds a row's object id, and the last mouse position
// over a table in its parent's coordinates (popups open there).
extern int32_t g_SortColumn;
extern uint8_t g_SortAscending;            // 1 ascending
extern uint16_t g_IdColumn;
extern uint16_t g_DragIdColumn;
extern int32_t g_SortColumnNow;            // the column of the last item comparison
extern QPoint g_LastMousePos;

// Screen framework: the back/next history of screens (app/navigation/screen_history.h), the list player pages step
// through (app/navigation/browse_list.h), and whether one of the program's text or number inputs has the keyboard focus.
struct ScreenHistoryEntry;
class CPlayer;
extern QVector<ScreenHistoryEntry> g_ScreenHistory;  // no slots in the start menu, ten once a game is open
extern int32_t g_HistoryCursor;    // the slot on view while navigating, else one past the last stored slot
extern int32_t g_HistoryCount;     // slots in use
extern bool g_bHistoryBack;        // set by the back command, cleared by every push
extern bool g_bHistorySkipPush;    // set by the forward command; the next push then stores nothing
extern QList<CPlayer*> g_BrowseList;  // not owned: the players of the world lists
extern int32_t g_BrowseIndex;         // position of the player on view in g_BrowseList, -1 when not in it
extern bool g_bInputHasFocus;

// Top bar: what it last described and the states its Back button follows.
extern int32_t g_TopBarInfoKind;   // 0 nation, 1 league, 2 team, 3 player, 4 staff; -1 nothing yet
extern bool g_BackDisabledOnce;    // the first refresh of the run leaves Back disabled and clears this
extern bool g_SimulationRunning;   // days are being simulated: refreshes leave Back as it is

// Sub-menu strip: the history and statistics strips show a national-team tournament (the national teams menu sets
// it, the team and league menu clears it); they then leave out the tabs that only clubs have.
extern bool g_NationalTeamsView;

// The start screen.
extern bool g_bStartScreenFirstUpdate;  // true until the first start screen's first update has shown its notes

// Every value above back to the one the program starts with: no selection, the start-up's geometry, no history
// (the start menu's), an empty browse list. For a window that goes away and for tests.
void resetWindowState();
// What the window holds of a world that is gone, let go as another game comes on view: the browse list's players,
// the trade offer, the draft, the game and the tournament selected. The selection the new game's road set (its club,
// league and player) stays.
void forgetClosedWorldSelection();
