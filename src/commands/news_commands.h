// The user's commands on the inbox: the club's reminder of unread mail answered by opening it, and the record
// changes of the manager's answers to his letters.
#pragma once

#include "commands/command_result.h"

#include <cstdint>

class CPersonal;
class CTeam;

namespace commands {

// The manager has opened his mail: the day advance no longer stops for the club's unread messages.
CommandResult answerUnreadMail(CTeam& club);
// Lowers the manager's count of unread messages by `count` read ones (never below zero); refused for no message.
CommandResult lowerUnreadCount(CPersonal& manager, int count);
// The manager turns down his club's new contract: the club owner's confidence in him drops by 25, an owner at 25 or
// less keeps his; refused for no club.
CommandResult turnDownContractExtension(int32_t clubId);

}  // namespace commands
