// The user's commands on the lines screens: a player placed in a slot or a slot emptied (the club's stored lines
// or a running game's), the lines cleared or built by the assistant or the organisation, the injury warning
// answered, the goalies' rotation locked.
#pragma once

#include "commands/command_result.h"

#include <cstdint>

class CSim;
class CTeam;
class GameSettings;

namespace commands {

// The refusals' codes of a placement: a skater on a goalie slot ("Not possible to assign a skater."), no slot.
constexpr int kSkaterInGoal = 1;
constexpr int kNoSlot = 2;

// Places the player in slot n of the family (LineUnitFamily) of the club's stored lines.
CommandResult placeInLineSlot(CTeam& club, int family, int slot, int32_t playerId);
// Empties that slot; refused for a slot outside the club's list.
CommandResult clearLineSlot(CTeam& club, int family, int slot);
// The same on one side of the running game (`pregame`: the game has not begun).
CommandResult placeInGameSlot(CSim& sim, int family, bool home, int slot, int32_t playerId, bool pregame);
CommandResult clearGameSlot(CSim& sim, int family, bool home, int slot);
// Empties the club's lines.
CommandResult clearLineup(CTeam& club);
// The assistant coach builds the club's lines; refused with his message (code: the AssistantLineup) when he
// cannot, and for an All-Star team, which he is not asked about (nothing changed).
CommandResult letAssistantBuildLineup(CTeam& club);
// The organisation places its returning players and prepares the club's lines.
CommandResult letOrganisationBuildLineup(CTeam& club);

// Opening the lines answers the continue driver's warning of an injured player in them.
CommandResult answerInjuryWarning(CTeam& club);
// Locks or frees the club's goalie rotation settings.
CommandResult setGoalieRotationLock(CTeam& club, bool locked);
// Whether the goalie start settings are used: a setting of the whole game.
CommandResult setUseGoalieStartSettings(GameSettings& settings, bool use);

}  // namespace commands
