// The user's commands on a club's roster for the next game: dressing and scratching a player, taking him off the
// lines or replacing him there, and marking a change as the manager's own.
#pragma once

#include "commands/command_result.h"

class CPlayer;
class CTeam;

namespace commands {

// Marks the player's line-up as changed by the manager (the computer leaves it alone).
CommandResult noteUserMove(CPlayer& player);
// Dresses him for the next game; refused with the roster move's code (injured, foreigner limit, ...) when the
// rules do not let him dress.
CommandResult dressPlayer(CPlayer& player);
CommandResult scratchPlayer(CPlayer& player);
// Takes him off the club's lines (a move of the manager's own).
CommandResult removeFromLines(CTeam& club, CPlayer& player);
// Puts the candidate on the lines in the player's places.
CommandResult replaceInLines(CTeam& club, const CPlayer& player, const CPlayer& candidate);

}  // namespace commands
