// The user's commands on staff members: a scout sent to watch a player, and the manager's own options (the
// injury filters, do-not-disturb, the commissioner's mode, coaching the games, whether he may be dismissed).
#pragma once

#include "commands/command_result.h"

class CPersonal;
class CPlayer;
class CTeam;

namespace commands {

// The refusals' codes of the scouts' commands: the club knows all about the player; no such scout.
constexpr int kHeavilyScouted = 1;
constexpr int kNoScout = 2;

// Sends the scout to watch the player (and his teammates after him), as the player menu does. Refused when the
// club's report on the player is already complete.
CommandResult sendScoutToPlayer(CPersonal* scout, const CPlayer& player, const CTeam* club);
// Puts the player first on the scout's list of players to see, as the profile does; a scout without a job gets
// the open assignment first. Refused as above.
// Both check the club's report before the scout.
CommandResult putFirstOnScoutsList(CPersonal* scout, const CPlayer& player, const CTeam* club);

CommandResult setInjuryFilter(CPersonal& manager, int filter);
CommandResult setDayToDayFilter(CPersonal& manager, int filter);
CommandResult setDoNotDisturb(CPersonal& manager, bool on);
CommandResult setCommissionerMode(CPersonal& manager, bool on);
CommandResult setCoachesGames(CPersonal& manager, bool on);
CommandResult setMayBeDismissed(CPersonal& manager, bool may);
// How the farm club uses its players: CTeam::kUseBestProspects to CTeam::kUseBestPlayers.
CommandResult setFarmPlayerUsage(CTeam& farm, int usage);

}  // namespace commands
