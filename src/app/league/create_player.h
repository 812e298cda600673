// The commissioner's player creation without widgets: a fictional player of the chosen name (or a random one),
// position, quality, age and nation, with his rights entries in the leagues that hold drafts.
#pragma once

#include "commands/player_commands.h"

class CPlayer;

// The nation the dialog preselects: the last named "The United States", else the first of the list.
int defaultCreatePlayerNation();

// Appends the player to the active players (a free agent without a club) and makes him the selected player.
CPlayer* createCommissionerPlayer(const CreatePlayerChoice& choice);
