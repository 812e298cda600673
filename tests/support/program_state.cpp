// One reset of the program-wide state that tests set by hand.
#include "support/program_state.h"

#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "engine/sim.h"
#include "foundation/program_switches.h"
#include "foundation/trace_log.h"
#include "world/personal.h"

namespace rkv_test {

void resetProgramState()
{
    resetWindowState();
    g_bDebug = g_bPrintPlayers = g_bPrintPersonnel = g_bDebugFacegen = g_bDeveloperTools = false;
    g_bFacegenEnabled = true;
    g_bFacegenOffBySwitch = false;
    g_bTextTrace = false;
    g_bInstallDefaultData = false;
    g_trace_mode = false;
    g_SimScreenShown = false;
    g_CurrentManagerIndex = 0;
}

}  // namespace rkv_test
