// The user's commands on his club's draft list: a player added, taken off, moved to another rank.
#pragma once

#include "commands/command_result.h"

class CPlayer;
class CTeam;

namespace commands {

CommandResult addToDraftList(CTeam& club, CPlayer& player);
CommandResult removeFromDraftList(CTeam& club, CPlayer& player);
// Moves him to that rank of the list.
CommandResult setDraftListRank(CTeam& club, CPlayer& player, int rank);

}  // namespace commands
