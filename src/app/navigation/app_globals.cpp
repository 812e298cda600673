// Definitions of the program-wide state of the window.
#include "app/navigation/app_globals.h"

#include "app/navigation/screen_history.h"

#include <QtCore/QList>
#include <QtCore/QVector>

// Holds the window's shared state as plain globals, each defined here with its start value.
// Screens, menus and widgets pass the selection to one another through these variables.
// resetWindowState writes the start values a second time, so a changed default or a new variable
// has to be entered in both places. forgetClosedWorldSelection clears only what refers to a world
// being left and keeps the team, league and player selected.
bool g_bCloseConfirmed = false;

uint16_t g_WindowWidth = 1024;
uint16_t g_WindowHeight = 576;
uint16_t g_UpperAreaHeight = 235;
int32_t g_ContentX = 0;
int32_t g_ContentY = 0;
int32_t g_ContentWidth = 0;
int32_t g_ContentHeight = 0;
int32_t g_BackgroundTeamId = -1;
int32_t g_BackgroundLeagueId = -1;

int32_t g_CurrentTeam = -1;
// The field is unsigned 16-bit, so "none" is 0xFFFF; comparing it with -1 is never true, because
// it promotes to 65535.
uint16_t g_CurrentLeagueId = 0xFFFF;
uint16_t g_SelectedNationIndex = 0xFFFF;
int32_t g_CurrentTournamentIndex = -1;
int32_t g_CurrentGameIndex = -1;
int32_t g_SelectedPlayerId = -1;
int32_t g_SelectedStaffId = -1;
int32_t g_SelectedDraftId = -1;
int32_t g_CurrentTradeOfferId = -1;
QPoint g_PopupAnchor;

int32_t g_SortColumn = 0;
uint8_t g_SortAscending = 1;
uint16_t g_IdColumn = 0;
uint16_t g_DragIdColumn = 0;
int32_t g_SortColumnNow = 0;
QPoint g_LastMousePos;

// Screen framework.
QVector<ScreenHistoryEntry> g_ScreenHistory;
int32_t g_HistoryCursor = 0;
int32_t g_HistoryCount = 0;
bool g_bHistoryBack = false;
bool g_bHistorySkipPush = false;
QList<CPlayer*> g_BrowseList;
int32_t g_BrowseIndex = -1;
bool g_bInputHasFocus = false;

int32_t g_TopBarInfoKind = -1;
bool g_BackDisabledOnce = true;
bool g_SimulationRunning = false;

// Sub-menu strip.
bool g_NationalTeamsView = false;

// The start screen.
bool g_bStartScreenFirstUpdate = true;

void forgetClosedWorldSelection()
{
    // The list holds plain pointers it does not own, so it must be emptied before anything reads
    // it after their world is gone.
    g_BrowseList.clear();
    g_BrowseIndex = -1;
    g_CurrentTradeOfferId = -1;
    g_SelectedDraftId = -1;
    g_CurrentGameIndex = -1;
    g_CurrentTournamentIndex = -1;
}

void resetWindowState()
{
    g_bCloseConfirmed = false;

    g_WindowWidth = 1024;
    g_WindowHeight = 576;
    g_UpperAreaHeight = 235;
    g_ContentX = 0;
    g_ContentY = 0;
    g_ContentWidth = 0;
    g_ContentHeight = 0;
    g_BackgroundTeamId = -1;
    g_BackgroundLeagueId = -1;

    g_CurrentTeam = -1;
    g_CurrentLeagueId = 0xFFFF;
    g_SelectedNationIndex = 0xFFFF;
    g_CurrentTournamentIndex = -1;
    g_CurrentGameIndex = -1;
    g_SelectedPlayerId = -1;
    g_SelectedStaffId = -1;
    g_SelectedDraftId = -1;
    g_CurrentTradeOfferId = -1;
    g_PopupAnchor = QPoint();

    g_SortColumn = 0;
    g_SortAscending = 1;
    g_IdColumn = 0;
    g_DragIdColumn = 0;
    g_SortColumnNow = 0;
    g_LastMousePos = QPoint();

    // The history is cleared through its own module instead of being assigned here field by field.
    clearScreenHistory();
    g_BrowseList.clear();
    g_BrowseIndex = -1;
    g_bInputHasFocus = false;

    g_TopBarInfoKind = -1;
    g_BackDisabledOnce = true;
    g_SimulationRunning = false;
    g_NationalTeamsView = false;
    g_bStartScreenFirstUpdate = true;
}
