// The user's commands on the inbox: the club's reminder of unread mail answered by opening it.
#pragma once

#include "commands/command_result.h"

class CPersonal;
class CTeam;

namespace commands {

// The manager has opened his mail: the day advance no longer stops for the club's unread messages.
CommandResult answerUnreadMail(CTeam& club);
// Lowers the manager's count of unread messages by `count` read ones (never below zero); refused for no message.
CommandResult lowerUnreadCount(CPersonal& manager, int count);

}  // namespace commands
