// The user's commands on his club's draft list.
#include "commands/draft_commands.h"

#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

namespace commands {

CommandResult addToDraftList(CTeam& club, CPlayer& player)
{
    club.draftList.append(&player);
    return CommandResult::done();
}

CommandResult removeFromDraftList(CTeam& club, CPlayer& player)
{
    if (!club.draftList.removeOne(&player))
        return CommandResult::refused(QCoreApplication::translate("DraftCommands", "He is not on the draft list."));
    return CommandResult::done();
}

CommandResult setDraftListRank(CTeam& club, CPlayer& player, int rank)
{
    club.SetDraftListRank(&player, rank);
    return CommandResult::done();
}

}  // namespace commands
