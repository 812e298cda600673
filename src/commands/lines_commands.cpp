// The user's commands on a club's lines screen.
#include "commands/lines_commands.h"

#include "world/game_settings.h"
#include "world/teams/team.h"

namespace commands {

CommandResult answerInjuryWarning(CTeam& club)
{
    club.injuredPlayerToReport = -1;
    return CommandResult::done();
}

CommandResult setGoalieRotationLock(CTeam& club, bool locked)
{
    club.goalieRotationLock = locked;
    return CommandResult::done();
}

CommandResult setUseGoalieStartSettings(GameSettings& settings, bool use)
{
    settings.goalie_start = use;
    return CommandResult::done();
}

}  // namespace commands
