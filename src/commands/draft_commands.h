// The user's commands on his club's draft list (a player added, taken off, moved to another rank, the list
// cleared), the expansion draft's protected list and a drafted player's terms.
#pragma once

#include "commands/command_result.h"

class CPlayer;
class CTeam;

namespace commands {

CommandResult addToDraftList(CTeam& club, CPlayer& player);
CommandResult removeFromDraftList(CTeam& club, CPlayer& player);
// Moves him to that rank of the list.
CommandResult setDraftListRank(CTeam& club, CPlayer& player, int rank);
CommandResult clearDraftList(CTeam& club);
// Protects the player from the expansion draft (appended when he is not protected yet); a confirmed protection
// uses up the club's extra protection.
CommandResult protectPlayer(CTeam& club, CPlayer& player, bool confirmed);
// A player picked in the initial draft signs the draft's terms: the salary and minor-league salary for `seasons`
// seasons of his contract (none after), and his asked length is answered. Refused without a contract.
CommandResult setDraftPickTerms(CPlayer& player, int seasons, int32_t salary, int32_t minorSalary);

}  // namespace commands
