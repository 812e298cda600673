// The one reset of the program-wide state that tests set by hand: every value back to the program's start.
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "database/database.h"
#include "foundation/program_switches.h"
#include "foundation/trace_log.h"
#include "support/program_state.h"
#include "world/personal.h"

#include <QtCore/QList>
#include <QtCore/QVector>
#include <gtest/gtest.h>

// Moves the program-wide variables away from their start values, calls
// rkv_test::resetProgramState() once and compares each one with a literal start value. The
// assignments come first and use values unlike the start, so a variable the reset skips keeps its
// odd value and is reported. Integers, flags and list sizes go through one table, while the two
// points are compared on their own because they are not integers.
TEST(ProgramStateReset, PutsTheWindowsStateTheSwitchesAndTheManagerBackToTheirStart)
{
    g_CurrentTeam = 4;
    g_CurrentLeagueId = 2;
    g_SelectedNationIndex = 7;
    g_CurrentTournamentIndex = 3;
    g_CurrentGameIndex = 12;
    g_SelectedPlayerId = 99;
    g_SelectedStaffId = 5;
    g_SelectedDraftId = 1;
    g_CurrentTradeOfferId = 8;
    g_PopupAnchor = QPoint(10, 20);
    g_WindowWidth = 1920;
    g_WindowHeight = 1080;
    // Zero is the changed value here, since this height starts at 235.
    g_UpperAreaHeight = 0;
    g_ContentX = g_ContentY = g_ContentWidth = g_ContentHeight = 50;
    // The start is -1, so the usual "none" value would prove nothing; -2 shows whether the reset
    // wrote here.
    g_BackgroundTeamId = g_BackgroundLeagueId = -2;
    g_SortColumn = 6;
    g_SortAscending = 0;
    g_IdColumn = g_DragIdColumn = 3;
    g_SortColumnNow = 2;
    g_LastMousePos = QPoint(1, 1);
    // Fills the history with its empty slots, so the later check for size 0 has something to undo.
    // It stands before the cursor and count are set, because a history reset could overwrite the
    // 4s.
    resetScreenHistory();
    g_HistoryCursor = g_HistoryCount = 4;
    g_bHistoryBack = g_bHistorySkipPush = true;
    // One null entry is enough, as the check looks at the list's size and no player is needed.
    g_BrowseList = QList<CPlayer*>{nullptr};
    g_BrowseIndex = 0;
    g_bInputHasFocus = true;
    g_TopBarInfoKind = 2;
    // For flags that start as true, false is the value that reveals a missed reset.
    g_BackDisabledOnce = false;
    g_SimulationRunning = g_NationalTeamsView = true;
    g_bStartScreenFirstUpdate = false;
    g_bCloseConfirmed = true;
    g_bDebug = g_bPrintPlayers = g_bPrintPersonnel = g_bDebugFacegen = g_bDeveloperTools = true;
    g_bFacegenEnabled = false;
    g_bFacegenOffBySwitch = g_bTextTrace = g_bInstallDefaultData = true;
    g_trace_mode = true;
    g_CurrentManagerIndex = 6;

    rkv_test::resetProgramState();

    // The table copies the variables when it is built, so it has to stand after the reset.
    const struct {
        const char* what;
        int64_t value;
        // Written as literals, so a changed start value shows up here. League and nation start at
        // 65535 and not -1, and in 64 bits the two stay different.
        int64_t start;
    } values[] = {
        {"club", g_CurrentTeam, -1},
        {"league", g_CurrentLeagueId, 0xFFFF},
        {"nation", g_SelectedNationIndex, 0xFFFF},
        {"tournament", g_CurrentTournamentIndex, -1},
        {"game", g_CurrentGameIndex, -1},
        {"player", g_SelectedPlayerId, -1},
        {"staff", g_SelectedStaffId, -1},
        {"draft", g_SelectedDraftId, -1},
        {"trade offer", g_CurrentTradeOfferId, -1},
        {"width", g_WindowWidth, 1024},
        {"height", g_WindowHeight, 576},
        {"upper area", g_UpperAreaHeight, 235},
        {"content x", g_ContentX, 0},
        {"content y", g_ContentY, 0},
        {"content width", g_ContentWidth, 0},
        {"content height", g_ContentHeight, 0},
        {"club background", g_BackgroundTeamId, -1},
        {"league background", g_BackgroundLeagueId, -1},
        {"sort column", g_SortColumn, 0},
        {"sort order", g_SortAscending, 1},
        {"id column", g_IdColumn, 0},
        {"drag id column", g_DragIdColumn, 0},
        {"compared column", g_SortColumnNow, 0},
        {"history slots", g_ScreenHistory.size(), 0},
        {"history cursor", g_HistoryCursor, 0},
        {"history count", g_HistoryCount, 0},
        {"history back", g_bHistoryBack, false},
        {"history skips a push", g_bHistorySkipPush, false},
        {"browse list", g_BrowseList.size(), 0},
        {"browse index", g_BrowseIndex, -1},
        {"input focus", g_bInputHasFocus, false},
        {"top bar kind", g_TopBarInfoKind, -1},
        {"back disabled once", g_BackDisabledOnce, true},
        {"simulation running", g_SimulationRunning, false},
        {"national teams view", g_NationalTeamsView, false},
        {"start screen's first update", g_bStartScreenFirstUpdate, true},
        {"close confirmed", g_bCloseConfirmed, false},
        {"debug", g_bDebug, false},
        {"print players", g_bPrintPlayers, false},
        {"print personnel", g_bPrintPersonnel, false},
        {"debug faces", g_bDebugFacegen, false},
        {"developer tools", g_bDeveloperTools, false},
        {"faces", g_bFacegenEnabled, true},
        {"faces off by switch", g_bFacegenOffBySwitch, false},
        {"text trace", g_bTextTrace, false},
        {"default data install", g_bInstallDefaultData, false},
        {"trace", g_trace_mode, false},
        {"manager", g_CurrentManagerIndex, 0},
    };
    // EXPECT lets the loop go on, so one run names each variable that was missed.
    for (const auto& v : values)
        EXPECT_EQ(v.value, v.start) << v.what;
    // A default QPoint is (0, 0).
    EXPECT_EQ(g_PopupAnchor, QPoint());
    EXPECT_EQ(g_LastMousePos, QPoint());
}
