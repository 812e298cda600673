// Record versions of the world files being read, kept for the record readers that test them.
#pragma once

#include <cstdint>

// The record version of "personal.dat" (also used for the staff records of "central_scouting.dat").
// Starts at the newest version, so a staff record read outside a file load reads the current layout.
extern int32_t g_iPersonalFileVersion;
