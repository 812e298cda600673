// Definitions of the shell's shared screen state.
#include "app/app_globals.h"

uint16_t g_WindowWidth = 1024;
int32_t g_CurrentTeam = -1;
int32_t g_CurrentStaffId = -1;
int32_t g_CurrentPlayerId = -1;
int32_t g_SelectedGameIndex = -1;
