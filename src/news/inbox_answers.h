// Inbox answer links: the answer links under an inbox message and what each of the manager's answers writes.
#pragma once

#include "news/inbox_answer_kinds.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>
#include <functional>
#include <optional>

// The message fields the answer links and the answers' plans read.
struct InboxMessageInfo
{
    int32_t id = 0;  // 1-based
    int32_t firstPlayerId = -1;
    int32_t senderId = -1;
    int32_t answerKind = -1;  // the letter's action: 0 or more a trade offer index, else an InboxAnswerKind
    int32_t textId = 0;
    QDate date;
};

// An inbox link of (message, person).
struct InboxLinkInfo
{
    bool answerRequested = false;
    bool answered = false;
};

// The trade offer fields the trade links read.
struct TradeOfferInfo
{
    int32_t proposingTeamId = -1;
    int32_t partnerTeamId = -1;
    int32_t status = 0;  // 1 awaiting a human answer, 2 done or cancelled, 3 rejected, 5 accepted by the computer
    bool trade = true;   // false: a transfer
    QDate date;          // the day the offer was made
};

// Where the answer links reach the message store and the trade offers of the open game (the database fills it on
// each load; a test gives a small store of its own). An empty hook reads as a missing record. The answers' record
// changes are the commands' (commands/news_commands.h), not the store's.
struct InboxServices
{
    std::function<bool(int32_t messageId, InboxMessageInfo& out)> findMessage;
    std::function<bool(int32_t messageId, int32_t personId, InboxLinkInfo& out)> findMessageLink;
    std::function<bool(int32_t index, TradeOfferInfo& out)> findTradeOffer;
};
extern InboxServices g_InboxServices;

// One answer of a storyline question.
struct StorylineAnswer
{
    int32_t id = 0;
    QString text;
};

// The link texts come from a ring of three per builder: a caller may hold three results of one builder.
const QString& GetStorylineAnswerLinks(int32_t messageId, const QList<StorylineAnswer>& answers);
const QString& GetInboxAnswerLinks(int32_t messageId);

// One answer that a message offers the human manager now: its answer code and its label (untranslated).
struct InboxAnswer
{
    InboxAnswerCode code = InboxAnswerCode::CriticizePublicly;
    const char* label = "";
};
// The answers the message offers now, in the order its links show them; empty for a message without a link of
// the manager, an answered one (an OfferDeclined letter then offers "Negotiate Offer"), or a trade offer that is
// closed, that no longer names the message's offer, or that does not await the manager's side. The links and the
// action menu are both made from it.
QVector<InboxAnswer> inboxAnswers(int32_t messageId);
// What an answer hands on to the screen that follows it (the window makes it its selection): the club of
// "Negotiate Offer", the staff member or player of an offer, the trade offer of "Discuss Trade".
struct InboxAnswerSubject {
    std::optional<int32_t> teamId;
    std::optional<int32_t> staffId;
    std::optional<int32_t> playerId;
    std::optional<int32_t> tradeOfferId;
};

// The record an answer changes beyond its letter, which the answer's command carries out.
enum class InboxAnswerChange {
    None,
    CriticizePlayer,    // the letter's player by the manager's club, publicly or internally (the answer's code)
    CarryOutOffer,      // the letter's trade offer, by the checked trade road
    RejectOffer,        // the letter's trade offer turned down
    AnswerOfferSheet,   // the offer sheet of the letter's sender, answered by the manager's club
    TurnDownExtension,  // the sender club's new contract for the manager: its owner's confidence drops
};

// What answering a letter writes, decided here and carried out by commands::answerInboxMessage in this order: the
// record change, then the manager's link marked answered, then the reply line appended under the letter.
struct InboxAnswerPlan {
    bool offered = false;  // the letter offers the answer now; a plan not offered writes nothing
    int32_t messageId = 0;
    int32_t managerId = -1;
    InboxAnswerCode code = InboxAnswerCode::CriticizePublicly;
    InboxAnswerChange change = InboxAnswerChange::None;
    int32_t tradeOfferId = -1;  // CarryOutOffer, RejectOffer
    int32_t playerId = -1;      // CriticizePlayer, AnswerOfferSheet
    int32_t clubId = -1;        // the manager's (CriticizePlayer, AnswerOfferSheet), the sender (TurnDownExtension)
    bool markAnswered = false;
    bool appendReply = false;
    QString reply;
    InboxAnswerSubject subject;
};
// The plan of the manager's answer. Only an answer that the message offers at this moment is offered: an old link
// of a message already answered, or of an offer closed or refused meanwhile, plans nothing, so a trade is carried
// out once; nor does a retired manager answer.
InboxAnswerPlan planInboxAnswer(int32_t messageId, InboxAnswerCode code);

// "Complete Trade" / "Finalize Offer" after the trade road answered (its refusal's words, empty when the trade went
// through): the reply says which, and a refusal that leaves the offer waiting (his club would go over the cap)
// keeps the letter open, for when he has made room.
void settleCarriedOutOffer(InboxAnswerPlan& plan, const QString& refusal);

// An offer sheet's answer after its command answered (its refusal's words, empty when it went through): a refused
// answer (the player or his sheet gone since the letter) says why in place of the line the answer promised; the
// letter closes either way, as nothing is left to answer.
void settleOfferSheetAnswer(InboxAnswerPlan& plan, const QString& refusal);

// How a player takes his manager's criticism, by a draw in [0, 1) made after the public criticism's news: at or
// below one half badly (a lasting mood event), else he works on his shape (his absences shortened first, then,
// criticized publicly, a milder mood event).
struct CriticismReaction
{
    int32_t shortenedDays = 0;    // none when 0
    int32_t happinessEvent = -1;  // none when below 0
    int32_t happinessDays = 0;
    QString reply;                // the line the letter's reply adds
};
CriticismReaction criticismReaction(bool publicly, double draw);
