// The user's commands on the inbox.
#include "commands/news_commands.h"

#include "world/teams/team.h"

namespace commands {

CommandResult answerUnreadMail(CTeam& club)
{
    club.unreadMessageFlag = false;
    return CommandResult::done();
}

}  // namespace commands
