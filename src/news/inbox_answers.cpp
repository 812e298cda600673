// Inbox answer links and the handling of the manager's answers.
#include "news/inbox_answers.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <initializer_list>
#include <utility>

// Look-ups into the inbox and the trade offers; each is tested before it is called, and without
// the message look-ups no answers are offered. inboxAnswers works out what the manager may answer
// now, and the same list serves both the links under a letter and the check in planInboxAnswer
// when one is clicked. The plan describes the reply, the marks and the change; for trade offers
// and offer sheets the settle functions then fit it to how the change turned out.
InboxServices g_InboxServices;

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

// The rule that opens every reply an answer adds to its letter.
const QString kReplyLine = QStringLiteral("<br>_________________________________________________");
const QString kAnswerLinkStyle = QStringLiteral(" style=\"color: #3EC6EF;text-decoration:none\">");

// Hands out three strings in turn: 0, 1, 2 and then 0 again. A reference returned by one of the
// link functions below thus keeps its text through two more calls of that function and is
// overwritten by the third, so a caller who needs it longer has to copy it.
QString& nextRingString(QString (&ring)[3], int& next)
{
    QString& text = ring[next];
    next = (next + 1) % 3;
    return text;
}

CPersonal* currentManager()
{
    if (g_CurrentManagerIndex < 0 || g_CurrentManagerIndex >= g_PersonalList.size())
        return nullptr;
    return g_PersonalList.at(g_CurrentManagerIndex);
}

bool findMessage(int32_t messageId, InboxMessageInfo& out)
{
    return messageId >= 1 && g_InboxServices.findMessage && g_InboxServices.findMessage(messageId, out);
}

bool findLink(int32_t messageId, int32_t personId, InboxLinkInfo& out)
{
    return g_InboxServices.findMessageLink && g_InboxServices.findMessageLink(messageId, personId, out);
}

// For letter 12 and the answer SubmitVote the address is pmanswer#12/22. The label arrives in
// English and is translated only here, so InboxAnswer carries the raw text.
void appendAnswerLink(QString& text, int32_t messageId, int32_t code, const char* label)
{
    text += QStringLiteral("<a href=pmanswer#") + QStringLiteral("%1/%2").arg(messageId).arg(code) + kAnswerLinkStyle
        + tr(label) + QStringLiteral("</a>") + QStringLiteral("<br><br>");
}

// On 10 March only a letter dated 9 March passes; one dated today or two days ago does not.
// Without a world state nothing passes.
bool datedYesterday(const QDate& date)
{
    return g_WorldState && date == g_WorldState->current_date.addDays(-1);
}

// Compares years only: with current_year at 2005, any day of 2006 passes and 31 December 2005 does
// not.
bool datedNextYear(const QDate& date)
{
    return g_WorldState && date.year() == g_WorldState->current_year + 1;
}

}  // namespace

const QString& GetStorylineAnswerLinks(int32_t messageId, const QList<StorylineAnswer>& answers)
{
    static QString ring[3];
    static int next = 0;
    QString& text = nextRingString(ring, next);
    text.clear();
    const CPersonal* manager = currentManager();
    InboxMessageInfo message;
    InboxLinkInfo link;
    if (!manager || !findMessage(messageId, message) || !findLink(messageId, manager->id, link))
        return text;
    if (!link.answerRequested || link.answered)
        return text;
    for (const StorylineAnswer& answer : answers)
        text += QStringLiteral("<a href=storyline#") + QStringLiteral("%1/%2").arg(messageId).arg(answer.id)
            + kAnswerLinkStyle + answer.text + QStringLiteral("</a>") + QStringLiteral("<br><br>");
    return text;
}

// Builds the answers in the order they are shown; the list is empty without a manager, a letter or
// his link to it. Calling it has an effect of its own: for an open trade offer letter it clears
// the unreadMessageFlag of the manager's club, even if the offer then turns out to be gone, and
// also when planInboxAnswer is the caller.
QVector<InboxAnswer> inboxAnswers(int32_t messageId)
{
    using K = InboxAnswerKind;
    using A = InboxAnswerCode;
    QVector<InboxAnswer> out;
    const CPersonal* manager = currentManager();
    InboxMessageInfo message;
    InboxLinkInfo link;
    if (!manager || !findMessage(messageId, message) || !findLink(messageId, manager->id, link))
        return out;
    auto add = [&out](InboxAnswerCode code, const char* label) { out.append(InboxAnswer{code, label}); };

    const K kind = inboxAnswerKind(message.answerKind);
    if (!link.answerRequested || link.answered) {
        // A declined offer keeps its link although no answer is pending, so the manager can go
        // back to the player later.
        if (kind == K::OfferDeclined)
            add(A::NegotiateAgain, "Negotiate Offer");
        return out;
    }

    // Tested before the action, so a letter with this text gets its three answers whatever its
    // action says.
    if (message.textId == 522) {
        add(A::CriticizePublicly, "Criticize him publicly");
        add(A::CriticizeInternally, "Criticize him internally");
        add(A::IgnoreIncident, "Ignore the incident");
        return out;
    }

    if (!isTradeOfferAction(message.answerKind)) {
        // Some decisions stand only on the day after the letter, or in the season it names.
        const bool yesterday = datedYesterday(message.date);
        const bool nextYear = datedNextYear(message.date);
        // There is no default: a negative action that names no kind, such as -2, matches no case
        // and gives an empty list. A kind added to the enum needs a case here, or its letters
        // offer nothing to click.
        switch (kind) {
        case K::OfferSheetReceived:
            add(A::MatchOfferSheet, "Match Offer");
            add(A::DontMatchOfferSheet, "Don't Match Offer");
            break;
        case K::JobOffer:
            if (yesterday) {
                add(A::NegotiateJobOffer, "Negotiate Offer");
                add(A::RejectJobOffer, "Reject Offer");
            }
            break;
        case K::ScoutingDone: add(A::AssignScoutingJob, "Assign new scouting job"); break;
        case K::CompensationDue:
            add(A::PayCompensation, "Pay Compensation");
            add(A::WithdrawOfferSheet, "Withdraw Offer");
            break;
        case K::StaffExtensionRequest:
            if (nextYear) {
                add(A::NegotiateStaffContract, "Negotiate");
                add(A::RejectStaffContract, "Reject");
            }
            break;
        case K::ManagerExtensionOffer:
            if (nextYear) {
                add(A::NegotiateExtension, "Negotiate Offer");
                add(A::RejectExtension, "Reject Offer");
            }
            break;
        case K::NationalTeamOffer:
            if (yesterday) {
                add(A::AcceptNationalTeam, "Accept Offer");
                add(A::RejectNationalTeam, "Reject Offer");
            }
            break;
        case K::HofNomination:
            if (yesterday)
                add(A::NominatePlayer, "Nominate Player");
            break;
        case K::HofVote:
            if (yesterday)
                add(A::SubmitVote, "Submit Vote");
            break;
        case K::AssignNumbers: add(A::AssignNumbers, "Assign Numbers"); break;
        case K::NumberRequests: add(A::ReviewNumberChanges, "Review Changes"); break;
        case K::None:
        case K::OfferDeclined: break;
        }
        return out;
    }

    // A trade offer.
    const int32_t managerTeamId = manager->teamId;
    if (CTeam* team = teamAt(g_TeamList, managerTeamId))
        team->unreadMessageFlag = false;
    TradeOfferInfo offer;
    if (!g_InboxServices.findTradeOffer || !g_InboxServices.findTradeOffer(message.answerKind, offer)
        || offer.status == 2)
        return out;
    // An offer made after the message was written is another offer in the message's slot.
    if (offer.date.isValid() && message.date.isValid() && offer.date > message.date)
        return out;
    const auto addCarryOut = [&] {
        if (offer.trade)
            add(A::CompleteTrade, "Complete Trade");
        else
            add(A::FinalizeOffer, "Finalize Offer");
    };
    // An offer made to the manager's club. A trade at status 1 gives Complete, Reject and Discuss;
    // at status 0 Complete is left out; a transfer gets no Discuss. If his club is neither side of
    // the offer, both branches are passed over and the list stays empty.
    if (offer.partnerTeamId == managerTeamId) {
        // A received offer that was refused is settled: an old link must not carry it out after all.
        if (offer.status == 3)
            return out;
        if (offer.status != 0)
            addCarryOut();
        add(A::RejectTrade, "Reject Trade");
        if (offer.trade)
            add(A::DiscussTrade, "Discuss Trade");
    } else if (offer.proposingTeamId == managerTeamId) {
        // For his own offer, only status 5 lets him carry it out or reject it; at the other
        // statuses that get this far he can just discuss it again.
        if (offer.status == 5) {
            addCarryOut();
            add(A::RejectTrade, "Reject Trade");
        }
        add(A::DiscussTrade, "Discuss Trade Again");
    }
    return out;
}

// Keeps the order of inboxAnswers. Its ring is separate from the one in GetStorylineAnswerLinks,
// so the two functions do not overwrite each other's text.
const QString& GetInboxAnswerLinks(int32_t messageId)
{
    static QString ring[3];
    static int next = 0;
    QString& text = nextRingString(ring, next);
    text.clear();
    for (const InboxAnswer& answer : inboxAnswers(messageId))
        appendAnswerLink(text, messageId, answerNumber(answer.code), answer.label);
    return text;
}

namespace {

// The answers that do no more than close the letter with their reply line (none for a line left out).
struct PlainAnswer
{
    InboxAnswerCode code;
    const char* reply;
};
const PlainAnswer kPlainAnswers[] = {
    {InboxAnswerCode::IgnoreIncident, QT_TRANSLATE_NOOP("QObject", "<br><br>You have ignored the incident.")},
    {InboxAnswerCode::RejectJobOffer, QT_TRANSLATE_NOOP("QObject", "<br><br>You have rejected the offer.")},
    {InboxAnswerCode::RejectStaffContract, QT_TRANSLATE_NOOP("QObject", "<br><br>Offer rejected.")},
    {InboxAnswerCode::RejectNationalTeam, QT_TRANSLATE_NOOP("QObject", "<br><br>Offer rejected.")},
    {InboxAnswerCode::AcceptNationalTeam, QT_TRANSLATE_NOOP("QObject", "<br><br>You have accepted the offer.")},
    // The follow-up dialog or screen does the work; the letter is answered.
    {InboxAnswerCode::AssignScoutingJob, nullptr},
    {InboxAnswerCode::NominatePlayer, nullptr},
    {InboxAnswerCode::SubmitVote, nullptr},
    {InboxAnswerCode::AssignNumbers, nullptr},
    {InboxAnswerCode::ReviewNumberChanges, nullptr},
};

// Null means the code needs more than a mark and a reply; its work is then in the switch of
// planInboxAnswer. A code belongs in one of the two places, since one found in both would add two
// replies.
const PlainAnswer* plainAnswer(InboxAnswerCode code)
{
    for (const PlainAnswer& row : kPlainAnswers)
        if (row.code == code)
            return &row;
    return nullptr;
}

// The mood event of a criticism lasts for good.
constexpr int32_t kCriticismMoodDays = 9999;

}  // namespace

CriticismReaction criticismReaction(bool publicly, double draw)
{
    CriticismReaction reaction;
    reaction.happinessDays = kCriticismMoodDays;
    if (draw <= 0.5) {
        reaction.happinessEvent = publicly ? 30 : 29;
        reaction.reply = publicly
            ? tr("<br><br>He thinks you are exaggerating and he is really dissapointed by your criticism.")
            : tr("<br><br>He thinks your are exaggerating and he is a little disappointed by your criticism.");
    } else if (publicly) {
        reaction.shortenedDays = 30;
        reaction.happinessEvent = 29;
        reaction.reply = tr("<br><br>He promises to work real hard to get in shape but he is a little dissapointed "
                            "that you have criticized him publicly.");
    } else {
        reaction.shortenedDays = 20;
        reaction.reply = tr("<br><br>He accepts your criticism and promises to work hard to get in shape.");
    }
    return reaction;
}

// Finishes the plan once the offer has been tried; an empty refusal means it went through. It adds
// to plan.reply, so the rule line must already be there, and it looks the offer up by
// plan.tradeOfferId, which planInboxAnswer sets first.
void settleCarriedOutOffer(InboxAnswerPlan& plan, const QString& refusal)
{
    plan.appendReply = true;
    TradeOfferInfo after;
    // After a refusal the letter stays open only while the offer can still be found at a status
    // other than 2 or 3. Refused at status 1, it remains unanswered but still shows the reason; at
    // status 3 it is closed.
    plan.markAnswered = refusal.isEmpty() || !g_InboxServices.findTradeOffer ||
                        !g_InboxServices.findTradeOffer(plan.tradeOfferId, after) || after.status == 2 ||
                        after.status == 3;
    // The reason goes into HTML as plain text, so it is escaped; otherwise an angle bracket in it
    // would be taken for markup.
    if (!refusal.isEmpty())
        plan.reply += QStringLiteral("<br><br>") + refusal.toHtmlEscaped();
    else
        plan.reply += plan.code == InboxAnswerCode::CompleteTrade ? tr("<br><br>You have accepted this trade.")
                                                                  : tr("<br><br>You have accepted this transfer.");
}

// Replaces the reply instead of adding to it, because planInboxAnswer has already written that the
// sheet was matched, withdrawn and so on. The marks stay as planned, so a refused answer still
// closes the letter, with the reason in place of the success line.
void settleOfferSheetAnswer(InboxAnswerPlan& plan, const QString& refusal)
{
    if (!refusal.isEmpty())
        plan.reply = kReplyLine + QStringLiteral("<br><br>") + refusal.toHtmlEscaped();
}

// Turns a click into a plan and leaves the change itself to whoever receives it. With no manager,
// a retired one or an answer not on offer, the plan comes back early with just the letter and the
// code filled in, so offered has to be read before the rest.
InboxAnswerPlan planInboxAnswer(int32_t messageId, InboxAnswerCode code)
{
    using A = InboxAnswerCode;
    using C = InboxAnswerChange;
    InboxAnswerPlan plan;
    plan.messageId = messageId;
    plan.code = code;
    CPersonal* manager = currentManager();
    if (!manager || manager->retired)
        return plan;
    // Only an answer the message offers now: a second click on an old link, or a link of an offer that was
    // closed, refused or replaced in its slot since, must not act again.
    const QVector<InboxAnswer> offered = inboxAnswers(messageId);
    if (std::none_of(offered.begin(), offered.end(), [code](const InboxAnswer& a) { return a.code == code; }))
        return plan;
    plan.offered = true;
    plan.managerId = manager->id;
    InboxMessageInfo message;
    const bool haveMessage = findMessage(messageId, message);
    TradeOfferInfo offer;
    // The action doubles as the offer's slot number, so it is tested as one before the look-up;
    // -12, for instance, is a decision kind and does not reach findTradeOffer.
    const bool haveOffer = haveMessage && isTradeOfferAction(message.answerKind) && g_InboxServices.findTradeOffer
        && g_InboxServices.findTradeOffer(message.answerKind, offer);
    CTeam* managerTeam = teamAt(g_TeamList, manager->teamId);
    const CPlayer* player = haveMessage && message.firstPlayerId >= 0 && message.firstPlayerId < g_PlayerList.size()
        ? g_PlayerList.at(message.firstPlayerId)
        : nullptr;

    plan.reply = kReplyLine;
    if (const PlainAnswer* plain = plainAnswer(code)) {
        plan.markAnswered = true;
        plan.appendReply = plain->reply != nullptr;
        if (plain->reply)
            plan.reply += tr(plain->reply);
    }
    switch (code) {
    case A::CriticizePublicly:
    case A::CriticizeInternally:
        // The public or internal criticism of a player out of shape (the letter of text 522); the player's
        // reaction adds its line once the command has drawn it.
        plan.markAnswered = plan.appendReply = true;
        plan.reply += code == A::CriticizePublicly ? tr("<br><br>You have criticized him publicly.")
                                                   : tr("<br><br>You have criticized him internally.");
        // Only the effect on the player needs him and a club. If either is missing, the letter is
        // still answered and gets its reply.
        if (player && managerTeam) {
            plan.change = C::CriticizePlayer;
            plan.playerId = message.firstPlayerId;
            plan.clubId = manager->teamId;
        }
        break;
    case A::CompleteTrade:
    case A::FinalizeOffer:
        plan.tradeOfferId = message.answerKind;
        // With an offer at hand no mark is set yet, because it can still be refused;
        // settleCarriedOutOffer decides that from the result.
        if (haveOffer)
            plan.change = C::CarryOutOffer;  // settled by the trade road's answer
        else
            settleCarriedOutOffer(plan, QString());
        break;
    case A::RejectTrade:
        if (haveOffer) {
            plan.change = C::RejectOffer;
            plan.tradeOfferId = message.answerKind;
        }
        plan.markAnswered = plan.appendReply = true;
        plan.reply += tr("<br><br>You have rejected this trade.");
        break;
    case A::DiscussTrade:
        // "Discuss Trade": the trade screen opens on this offer; the message waits for the decision made there.
        if (haveOffer)
            plan.subject.tradeOfferId = message.answerKind;
        break;
    case A::MatchOfferSheet:
    case A::DontMatchOfferSheet:
    case A::PayCompensation:
    case A::WithdrawOfferSheet: {
        // In the order of the enum: MatchOfferSheet is 7 and WithdrawOfferSheet 10, so the
        // subtraction below gives 0 to 3. The four codes must stay consecutive and in this order.
        static const char* const replies[4] = {"<br><br>Offersheet matched.", "<br><br>Offersheet not matched.",
                                               "<br><br>Offersheet payed.", "<br><br>Offersheet withdrawn."};
        if (haveMessage) {
            plan.change = C::AnswerOfferSheet;
            plan.playerId = message.senderId;
            plan.clubId = manager->teamId;  // none may be his: the answer then finds nothing to answer
        }
        plan.markAnswered = plan.appendReply = true;
        plan.reply += tr(replies[answerNumber(code) - answerNumber(A::MatchOfferSheet)]);
        break;
    }
    // Sets only the club the negotiation is about. No mark is set, so the letter still counts as
    // unanswered after the click.
    case A::NegotiateJobOffer:
    case A::NegotiateExtension:
        if (haveMessage)
            plan.subject.teamId = message.senderId;
        break;
    case A::RejectExtension:
        if (haveMessage) {
            plan.change = C::TurnDownExtension;
            plan.clubId = message.senderId;
        }
        plan.markAnswered = plan.appendReply = true;
        plan.reply += tr("<br><br>Offer rejected.");
        break;
    case A::NegotiateStaffContract:
        if (haveMessage)
            plan.subject.staffId = message.senderId;
        break;
    case A::NegotiateAgain:
        if (haveMessage)
            plan.subject.playerId = message.senderId;
        break;
    default: break;  // the plain answers, done above
    }
    // The letter's own marks need the letter and the manager's link, which an offered answer always has.
    plan.markAnswered = plan.markAnswered && haveMessage;
    plan.appendReply = plan.appendReply && haveMessage;
    return plan;
}
