// The user's commands on a club's lines screen: the injury warning answered, the goalies' rotation locked.
#pragma once

#include "commands/command_result.h"

class CTeam;
class GameSettings;

namespace commands {

// Opening the lines answers the continue driver's warning of an injured player in them.
CommandResult answerInjuryWarning(CTeam& club);
// Locks or frees the club's goalie rotation settings.
CommandResult setGoalieRotationLock(CTeam& club, bool locked);
// Whether the goalie start settings are used: a setting of the whole game.
CommandResult setUseGoalieStartSettings(GameSettings& settings, bool use);

}  // namespace commands
