// The user's commands on a club's or a running game's tactics.
#include "commands/tactics_commands.h"

#include "commands/line_settings.h"
#include "commands/line_slots.h"
#include "commands/tactic_slots.h"
#include "world/teams/team.h"
#include "world/teams/team_lineup_mending.h"

#include <QtCore/QCoreApplication>

namespace commands {

namespace {

// Puts the user's tactic changes behind a check and a result: each command validates its input,
// hands the change to a helper and reports done or a refusal with a translated reason. Commands on
// a running game also stop once that game is recorded. Changing a tactic and clearing its roles
// are separate commands.
QString tr(const char* text)
{
    return QCoreApplication::translate("TacticsCommands", text);
}

// Tested here because the slot setters ignore a wrong type silently, and the user would be told it
// worked.
bool tacticType(int type)
{
    return type >= 0 && type <= 3;
}

CommandResult gameOver()
{
    return CommandResult::refused(tr("The game is over."));
}

}  // namespace

CommandResult setTeamTactic(CTeam& club, int type, CTactic* tactic)
{
    if (!tacticType(type))
        return CommandResult::refused(tr("There is no such kind of tactic."));
    setTeamTacticOfType(club, type, tactic);
    return CommandResult::done();
}

CommandResult setGameTactic(CSim& sim, bool home, int type, const CTactic* tactic)
{
    if (!tacticType(type))
        return CommandResult::refused(tr("There is no such kind of tactic."));
    // Comes before the write, so a recorded game keeps its tactics.
    if (gameRecorded(sim))
        return gameOver();
    setGameTacticOfType(sim, home, type, tactic);
    return CommandResult::done();
}

CommandResult clearTeamTacticRoles(CTeam& club, int type)
{
    if (!tacticType(type))
        return CommandResult::refused(tr("There is no such kind of tactic."));
    clearTeamRolesOfType(club, type);
    // Must follow the clearing, which leaves the places open. The new tactic should already be
    // set, since the roles are filled under the current one.
    fillOpenRoles(club);
    return CommandResult::done();
}

CommandResult clearGameTacticRoles(CSim& sim, bool home, int type)
{
    if (!tacticType(type))
        return CommandResult::refused(tr("There is no such kind of tactic."));
    if (gameRecorded(sim))
        return gameOver();
    // Unlike the club's command, this one leaves the cleared roles empty.
    clearGameRolesOfType(sim, home, type);
    return CommandResult::done();
}

CommandResult clearSpotRole(CTeam& club, int line, int spot, bool offensive)
{
    // The helper does the checking, and its false becomes the refusal.
    if (!clearTeamRole(club, line, spot, offensive))
        return CommandResult::refused(tr("There is no such spot on the lines."));
    return CommandResult::done();
}

CommandResult setGlobalTactic(CTeam& club, const QString& combo, int position)
{
    if (!storeGlobalTactic(club, combo, position))
        return CommandResult::refused(tr("There is no such setting."));
    return CommandResult::done();
}

CommandResult setGoalieStart(CTeam& club, int weight, int value)
{
    if (!storeGoalieStart(club, weight, value))
        return CommandResult::refused(tr("There is no such goalie start setting."));
    return CommandResult::done();
}

}  // namespace commands
