// Inbox answer links: the answer links under an inbox message and the handling of the manager's answers.
#pragma once

#include "news/inbox_answer_kinds.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>
#include <functional>
#include <optional>

class CPlayer;
class CTeam;

// The message fields the answer links and the answer processor read.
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

// Where the answer code reaches the message store, trade offers and news of the open game. An empty hook reads as
// a missing record (lookups) or does nothing (actions).
struct InboxServices
{
    std::function<bool(int32_t messageId, InboxMessageInfo& out)> findMessage;
    std::function<bool(int32_t messageId, int32_t personId, InboxLinkInfo& out)> findMessageLink;
    std::function<void(int32_t messageId, int32_t personId)> setAnswered;
    std::function<void(int32_t messageId, const QString& text)> appendToBody;  // Message::AppendToBody
    std::function<bool(int32_t index, TradeOfferInfo& out)> findTradeOffer;
    std::function<void(int32_t index, int32_t status)> setTradeOfferStatus;
    // Carries out the offer by the checked road; the refusal's words, empty when the trade went through.
    std::function<QString(int32_t index)> executeTradeOffer;
    std::function<void(CPlayer* player, CTeam* team)> postPublicCriticismNews;
    std::function<void(CPlayer* player, int32_t event, int32_t days)> addHappinessModifier;
    std::function<void(CPlayer* player, int32_t days)> shortenStatusEntries;
    // The offer-sheet answers (match, don't match, pay compensation, withdraw) for the message.
    std::function<void(InboxAnswerCode code, const InboxMessageInfo& message, CTeam* managerTeam)> offerSheetAnswer;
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
// Carries out the manager's answer, marks the message answered and appends the reply line to its body. Only an
// answer that the message offers at this moment acts: an old link of a message already answered, or of an offer
// closed or refused meanwhile, does nothing, so a trade is carried out once.
// Returns what the answer hands on to the screen that follows it (the window makes it its selection): the club
// of "Negotiate Offer", the staff member or player of an offer, the trade offer of "Discuss Trade"; and the
// record change the answer leaves to the command layer above (app/news/inbox_answer_selection.h makes it).
struct InboxAnswerSubject {
    std::optional<int32_t> teamId;
    std::optional<int32_t> staffId;
    std::optional<int32_t> playerId;
    std::optional<int32_t> tradeOfferId;
    // The club whose new contract the manager turned down: its owner's confidence in him drops
    // (commands::turnDownContractExtension).
    std::optional<int32_t> turnedDownClubId;
};
InboxAnswerSubject ProcessInboxAnswer(int32_t messageId, InboxAnswerCode answer);
// The answer by the number its link carries; a number of no answer does nothing.
InboxAnswerSubject ProcessInboxAnswer(int32_t messageId, int32_t answer);

