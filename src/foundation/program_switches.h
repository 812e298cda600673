// The program's switches from the command line and the start-up, which the base, the services and the window read.
#pragma once

// Switches of the command line (the trace mode itself lives with the trace log).
extern bool g_bDebug;             // "debugmode"
extern bool g_bPrintPlayers;      // "printplayers"
extern bool g_bPrintPersonnel;    // "printpersonnel"
extern bool g_bDebugFacegen;      // "debugfacegen"
extern bool g_bDeveloperTools;    // "enable_developer_tools" / "enabledevelopertools"
extern bool g_bFacegenEnabled;    // on unless "nofacegen"/"disablefacegen" or no usable OpenGL
extern bool g_bFacegenOffBySwitch;  // the command line switched faces off (the start-up then skips the setting)
extern bool g_bTextTrace;         // copy of the trace mode taken when the main window starts

// Start-up state.
extern bool g_bInstallDefaultData;  // the start-up copies the default data into the user-data folder
