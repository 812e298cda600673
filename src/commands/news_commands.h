// The user's commands on the inbox: the club's reminder of unread mail answered by opening it.
#pragma once

#include "commands/command_result.h"

class CTeam;

namespace commands {

// The manager has opened his mail: the day advance no longer stops for the club's unread messages.
CommandResult answerUnreadMail(CTeam& club);

}  // namespace commands
