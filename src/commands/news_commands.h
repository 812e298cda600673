// The user's commands on the inbox: the club's reminder of unread mail answered by opening it, and the manager's
// answers to his letters with the record changes each makes.
#pragma once

#include "commands/command_result.h"
#include "news/inbox_answers.h"

#include <QtCore/QString>
#include <cstdint>

class CPersonal;
class CPlayer;
class CTeam;

namespace commands {

// The manager has opened his mail: the day advance no longer stops for the club's unread messages.
CommandResult answerUnreadMail(CTeam& club);
// Lowers the manager's count of unread messages by `count` read ones (never below zero); refused for no message.
CommandResult lowerUnreadCount(CPersonal& manager, int count);

// The manager's answer to his letter, carried out as its plan says (planInboxAnswer): the record it changes, then
// the letter closed and its reply line appended. What the answer hands on to the next screen goes to `subject`.
// Refused, nothing written, for an answer the letter does not offer now (an old link, a retired manager).
CommandResult answerInboxMessage(int32_t messageId, InboxAnswerCode code, InboxAnswerSubject* subject = nullptr);

// The letter's inbox link of the person is marked answered: its answer links are gone. Refused for no such link.
CommandResult markLetterAnswered(int32_t messageId, int32_t personId);
// The reply line goes under the letter's body. Refused for no such letter.
CommandResult appendLetterReply(int32_t messageId, const QString& reply);
// "Reject Trade" under the offer's letter: the offer is refused. Refused for no such offer.
CommandResult rejectTradeOffer(int32_t offerId);
// The manager's answer to an offer-sheet letter about the player (AnswerOfferSheetLetter); refused, nothing
// changed, when the player, the club or an accepted offer sheet to answer is missing.
CommandResult answerOfferSheet(InboxAnswerCode code, int32_t playerId, CTeam* club);
// The manager criticizes his player out of shape, publicly (with the club's news of it) or internally; the player
// takes it as the draw made afterwards says (criticismReaction), whose reply line is added to `reply`.
CommandResult criticizePlayer(CPlayer& player, CTeam& club, bool publicly, QString* reply = nullptr);
// The manager turns down his club's new contract: the club owner's confidence in him drops by 25, an owner at 25 or
// less keeps his; refused for no club.
CommandResult turnDownContractExtension(int32_t clubId);

}  // namespace commands

// The manager's answer by the number its link carries, carried out (commands::answerInboxMessage); what it hands on
// to the screen that follows. A number of no answer, or an answer the letter does not offer now, does nothing.
InboxAnswerSubject ProcessInboxAnswer(int32_t messageId, int32_t answer);
