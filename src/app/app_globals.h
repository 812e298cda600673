// Screen state the shell shares with the game logic: window width, the current team, staff and player, the selected game.
#pragma once

#include <cstdint>

extern uint16_t g_WindowWidth;     // 1024 until the start-up sets it
extern int32_t g_CurrentTeam;      // -1 none
extern int32_t g_CurrentStaffId;   // -1 none
extern int32_t g_CurrentPlayerId;  // -1 none
extern int32_t g_SelectedGameIndex;  // the game the schedule screens have selected in a league; -1 none
