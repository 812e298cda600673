// Definitions of the program's switches.
#include "foundation/program_switches.h"

// Sets the switches' starting values: all are off except g_bFacegenEnabled, which holds until
// something clears it.
bool g_bDebug = false;
bool g_bPrintPlayers = false;
bool g_bPrintPersonnel = false;
bool g_bDebugFacegen = false;
bool g_bDeveloperTools = false;
bool g_bFacegenEnabled = true;
bool g_bFacegenOffBySwitch = false;
bool g_bTextTrace = false;

bool g_bInstallDefaultData = false;
