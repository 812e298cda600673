// The user's commands on a club's roster.
#include "commands/roster_commands.h"

#include "world/players/player.h"
#include "world/teams/roster_moves.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

namespace commands {

CommandResult noteUserMove(CPlayer& player)
{
    player.LineupChanged = true;
    return CommandResult::done();
}

CommandResult dressPlayer(CPlayer& player, bool injuryCheck)
{
    const int code = rostermoves::DressingRefusal(player, injuryCheck);
    if (code != rostermoves::kAllowed)
        return CommandResult::refused(QCoreApplication::translate("RosterCommands", "He cannot be dressed."), code);
    player.Dressed = true;
    return noteUserMove(player);
}

CommandResult scratchPlayer(CPlayer& player)
{
    player.Scratch();
    return CommandResult::done();
}

CommandResult removeFromLines(CTeam& club, CPlayer& player)
{
    (void)noteUserMove(player);  // never refused
    club.RemoveFromLines(player.id);
    return CommandResult::done();
}

CommandResult makeRosterMove(int code, int teamId, int playerId, int managerIndex, RosterMoveOutcome* outcome)
{
    const RosterMoveOutcome done = carryOutRosterMove(code, teamId, playerId, managerIndex);
    if (outcome)
        *outcome = done;
    if (!done.changed)
        return CommandResult::refused(
            QCoreApplication::translate("RosterCommands", "The roster move changes nothing."), code);
    return CommandResult::done();
}

CommandResult replaceInLines(CTeam& club, const CPlayer& player, const CPlayer& candidate)
{
    if (player.id == candidate.id)
        return CommandResult::refused(QCoreApplication::translate("RosterCommands", "He cannot replace himself."));
    club.ReplaceInLines(player.id, candidate.id);
    return CommandResult::done();
}

}  // namespace commands
