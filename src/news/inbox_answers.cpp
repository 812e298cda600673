// Inbox answer links and the handling of the manager's answers.
#include "news/inbox_answers.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <initializer_list>
#include <utility>

InboxServices g_InboxServices;

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

const QString kAnswerLinkStyle = QStringLiteral(" style=\"color: #3EC6EF;text-decoration:none\">");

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

void appendAnswerLink(QString& text, int32_t messageId, int32_t code, const char* label)
{
    text += QStringLiteral("<a href=pmanswer#") + QStringLiteral("%1/%2").arg(messageId).arg(code) + kAnswerLinkStyle
        + tr(label) + QStringLiteral("</a>") + QStringLiteral("<br><br>");
}

bool datedYesterday(const QDate& date)
{
    return g_WorldState && date == g_WorldState->current_date.addDays(-1);
}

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

QVector<InboxAnswer> inboxAnswers(int32_t messageId)
{
    QVector<InboxAnswer> out;
    const CPersonal* manager = currentManager();
    InboxMessageInfo message;
    InboxLinkInfo link;
    if (!manager || !findMessage(messageId, message) || !findLink(messageId, manager->id, link))
        return out;
    auto add = [&out](int32_t code, const char* label) { out.append(InboxAnswer{code, label}); };

    if (!link.answerRequested || link.answered) {
        if (message.answerKind == -6)
            add(17, "Negotiate Offer");
        return out;
    }

    if (message.textId == 522) {
        add(0, "Criticize him publicly");
        add(1, "Criticize him internally");
        add(2, "Ignore the incident");
        return out;
    }

    if (message.answerKind < 0) {
        switch (message.answerKind) {
        case -4:
            add(7, "Match Offer");
            add(8, "Don't Match Offer");
            break;
        case -5:
            if (datedYesterday(message.date)) {
                add(11, "Negotiate Offer");
                add(12, "Reject Offer");
            }
            break;
        case -7: add(18, "Assign new scouting job"); break;
        case -8:
            add(9, "Pay Compensation");
            add(10, "Withdraw Offer");
            break;
        case -9:
            if (datedNextYear(message.date)) {
                add(15, "Negotiate");
                add(16, "Reject");
            }
            break;
        case -10:
            if (datedNextYear(message.date)) {
                add(13, "Negotiate Offer");
                add(14, "Reject Offer");
            }
            break;
        case -11:
            if (datedYesterday(message.date)) {
                add(19, "Accept Offer");
                add(20, "Reject Offer");
            }
            break;
        case -12:
            if (datedYesterday(message.date))
                add(21, "Nominate Player");
            break;
        case -13:
            if (datedYesterday(message.date))
                add(22, "Submit Vote");
            break;
        case -14: add(23, "Assign Numbers"); break;
        case -15: add(24, "Review Changes"); break;
        default: break;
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
    if (offer.partnerTeamId == managerTeamId) {
        // A received offer that was refused is settled: an old link must not carry it out after all.
        if (offer.status == 3)
            return out;
        if (offer.status != 0)
            add(offer.trade ? 3 : 4, offer.trade ? "Complete Trade" : "Finalize Offer");
        add(5, "Reject Trade");
        if (offer.trade)
            add(6, "Discuss Trade");
    } else if (offer.proposingTeamId == managerTeamId) {
        if (offer.status == 5) {
            add(offer.trade ? 3 : 4, offer.trade ? "Complete Trade" : "Finalize Offer");
            add(5, "Reject Trade");
        }
        add(6, "Discuss Trade Again");
    }
    return out;
}

const QString& GetInboxAnswerLinks(int32_t messageId)
{
    static QString ring[3];
    static int next = 0;
    QString& text = nextRingString(ring, next);
    text.clear();
    for (const InboxAnswer& answer : inboxAnswers(messageId))
        appendAnswerLink(text, messageId, answer.code, answer.label);
    return text;
}

InboxAnswerSubject ProcessInboxAnswer(int32_t messageId, int32_t answerCode)
{
    InboxAnswerSubject subject;
    CPersonal* manager = currentManager();
    if (!manager || manager->retired)
        return subject;
    // Only an answer the message offers now: a second click on an old link, or a link of an offer that was
    // closed, refused or replaced in its slot since, must not act again.
    bool offered = false;
    for (const InboxAnswer& answer : inboxAnswers(messageId))
        offered = offered || answer.code == answerCode;
    if (!offered)
        return subject;
    InboxMessageInfo message;
    const bool haveMessage = findMessage(messageId, message);
    InboxLinkInfo link;
    const bool haveLink = haveMessage && findLink(messageId, manager->id, link);
    TradeOfferInfo offer;
    const bool haveOffer = haveMessage && message.answerKind >= 0 && g_InboxServices.findTradeOffer
        && g_InboxServices.findTradeOffer(message.answerKind, offer);
    CTeam* managerTeam = teamAt(g_TeamList, manager->teamId);
    CPlayer* player = haveMessage && message.firstPlayerId >= 0 && message.firstPlayerId < g_PlayerList.size()
        ? g_PlayerList.at(message.firstPlayerId)
        : nullptr;

    QString reply = QStringLiteral("<br>_________________________________________________");
    bool answer = false;
    bool append = false;
    auto happiness = [&](int32_t event) {
        if (g_InboxServices.addHappinessModifier)
            g_InboxServices.addHappinessModifier(player, event, 9999);
    };
    auto shorten = [&](int32_t days) {
        if (g_InboxServices.shortenStatusEntries)
            g_InboxServices.shortenStatusEntries(player, days);
    };

    switch (answerCode) {
    case 0:
        answer = append = true;
        reply += tr("<br><br>You have criticized him publicly.");
        if (player && managerTeam) {
            if (g_InboxServices.postPublicCriticismNews)
                g_InboxServices.postPublicCriticismNews(player, managerTeam);
            if (g_Random.rand() <= 0.5) {
                happiness(30);
                reply += tr("<br><br>He thinks you are exaggerating and he is really dissapointed by your criticism.");
            } else {
                shorten(30);
                happiness(29);
                reply += tr("<br><br>He promises to work real hard to get in shape but he is a little dissapointed "
                            "that you have criticized him publicly.");
            }
        }
        break;
    case 1:
        answer = append = true;
        reply += tr("<br><br>You have criticized him internally.");
        if (player && managerTeam) {
            if (g_Random.rand() <= 0.5) {
                happiness(29);
                reply += tr("<br><br>He thinks your are exaggerating and he is a little disappointed by your "
                            "criticism.");
            } else {
                shorten(20);
                reply += tr("<br><br>He accepts your criticism and promises to work hard to get in shape.");
            }
        }
        break;
    case 2:
        answer = append = true;
        reply += tr("<br><br>You have ignored the incident.");
        break;
    case 3:
    case 4:
    {
        QString refusal;
        if (haveOffer && g_InboxServices.executeTradeOffer)
            refusal = g_InboxServices.executeTradeOffer(message.answerKind);
        append = true;
        // A refusal that leaves the offer waiting (his club would go over the cap) keeps the letter's answers, for
        // when he has made room.
        TradeOfferInfo after;
        answer = refusal.isEmpty() || !g_InboxServices.findTradeOffer ||
                 !g_InboxServices.findTradeOffer(message.answerKind, after) || after.status == 2 || after.status == 3;
        if (!refusal.isEmpty())
            reply += QStringLiteral("<br><br>") + refusal.toHtmlEscaped();
        else
            reply += answerCode == 3 ? tr("<br><br>You have accepted this trade.")
                                     : tr("<br><br>You have accepted this transfer.");
    }
        break;
    case 5:
        if (haveOffer && g_InboxServices.setTradeOfferStatus)
            g_InboxServices.setTradeOfferStatus(message.answerKind, 3);
        answer = append = true;
        reply += tr("<br><br>You have rejected this trade.");
        break;
    case 6:
        // "Discuss Trade": the trade screen opens on this offer; the message waits for the decision made there.
        if (haveOffer)
            subject.tradeOfferId = message.answerKind;
        break;
    case 7:
    case 8:
    case 9:
    case 10: {
        static const char* const replies[4] = {"<br><br>Offersheet matched.", "<br><br>Offersheet not matched.",
                                               "<br><br>Offersheet payed.", "<br><br>Offersheet withdrawn."};
        if (haveMessage && g_InboxServices.offerSheetAnswer)
            g_InboxServices.offerSheetAnswer(answerCode, message, managerTeam);
        answer = append = true;
        reply += tr(replies[answerCode - 7]);
        break;
    }
    case 11:
    case 13:
        if (haveMessage)
            subject.teamId = message.senderId;
        break;
    case 12:
        answer = append = true;
        reply += tr("<br><br>You have rejected the offer.");
        break;
    case 14:
        if (haveMessage) {
            if (const CTeam* sender = teamAt(g_TeamList, message.senderId)) {
                const int32_t ownerIndex = sender->GetOwner();
                if (ownerIndex >= 0 && ownerIndex < g_PersonalList.size()) {
                    CPersonal* owner = g_PersonalList.at(ownerIndex);
                    if (owner && owner->confidence > 25)
                        owner->confidence -= 25;
                }
            }
        }
        answer = append = true;
        reply += tr("<br><br>Offer rejected.");
        break;
    case 15:
        if (haveMessage)
            subject.staffId = message.senderId;
        break;
    case 17:
        if (haveMessage)
            subject.playerId = message.senderId;
        break;
    case 16:
    case 20:
        answer = append = true;
        reply += tr("<br><br>Offer rejected.");
        break;
    case 19:
        answer = append = true;
        reply += tr("<br><br>You have accepted the offer.");
        break;
    case 18:
    case 21:
    case 22:
    case 23:
    case 24:
        answer = true;
        break;
    default:
        break;
    }

    if (answer && haveLink && g_InboxServices.setAnswered)
        g_InboxServices.setAnswered(messageId, manager->id);
    if (append && haveMessage && g_InboxServices.appendToBody)
        g_InboxServices.appendToBody(messageId, reply);
    return subject;
}
