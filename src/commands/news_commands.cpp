// The user's commands on the inbox.
#include "commands/news_commands.h"

#include "world/personal.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace commands {

CommandResult answerUnreadMail(CTeam& club)
{
    club.unreadMessageFlag = false;
    return CommandResult::done();
}

CommandResult lowerUnreadCount(CPersonal& manager, int count)
{
    if (count <= 0)
        return CommandResult::refused(QCoreApplication::translate("NewsCommands", "No message was read."));
    manager.unreadMessages = uint16_t(std::max(0, int(manager.unreadMessages) - count));
    return CommandResult::done();
}

CommandResult turnDownContractExtension(int32_t clubId)
{
    const CTeam* club = CTeam::get(clubId);
    if (!club)
        return CommandResult::refused(QCoreApplication::translate("NewsCommands", "The club no longer exists."));
    CPersonal* owner = CPersonal::get(club->GetOwner());
    if (owner && owner->confidence > 25)
        owner->confidence -= 25;
    return CommandResult::done();
}

}  // namespace commands
