// DATABASE: delivery into the managers' inboxes, the league and team news lists and the inbox folders.
#include "database/database.h"

#include "ai/trade_offer.h"
#include "foundation/globals.h"
#include "news/inbox_answers.h"
#include "news/message.h"
#include "world/personal.h"
#include "world/staff_day_places.h"
#include "world/players/archived_player_moves.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QHash>
#include <QtCore/QRegularExpression>

namespace {

// Whether a message of the category belongs in the news folder; 2021 only where the league list asks it.
bool inFolder(int32_t category, int32_t folderCode, bool leagueList)
{
    switch (folderCode) {
    case 2012: return category == CategoryTransactions;
    case 2013: return category == CategoryGeneralNews;
    case 2014: return category == CategoryContracts;
    case 2016: return category == CategoryGamePerformance;
    case 2017: return category == CategoryAccomplishment;
    case 2018: return category == CategoryAwards;
    case 2019: return category == CategoryMinorAwards;
    case 2020: return category == CategoryInjuryNews;
    case 2021: return !leagueList || category == CategoryTransactions || category == CategoryContracts;
    default: return true;
    }
}

template <int N>
bool inSlots(const int32_t (&ids)[N], int32_t id)
{
    for (int32_t slot : ids)
        if (slot == id)
            return true;
    return false;
}

template <int N>
bool anySubscribed(const CPersonal& manager, const int32_t (&ids)[N], int which, int32_t category)
{
    for (int32_t id : ids) {
        const int32_t asked[3] = {which == 0 ? id : -1, which == 1 ? id : -1, which == 2 ? id : -1};
        if (id >= 0 && manager.IsSubscribed(asked[0], asked[1], asked[2], category))
            return true;
    }
    return false;
}

bool reachesBySubscription(const Message& m, const CPersonal& manager)
{
    return anySubscribed(manager, m.leagueIds, 0, m.category) || anySubscribed(manager, m.teamIds, 1, m.category) ||
           anySubscribed(manager, m.tournamentIds, 2, m.category);
}

// A letter to a manager may stop the simulation of his club: a trade offer to a human-run club under his trade
// break, any other letter under his message break. Only a letter that asks for his answer does: news, reports and
// notes he may read whenever he likes would otherwise stop every few days of a run.
void raiseStopFlag(const Message& m, const CPersonal& manager, bool needsAnswer)
{
    if (!needsAnswer || !m.breakPending || (g_WorldState && g_WorldState->new_game))
        return;
    CTeam* club = CTeam::get(manager.GetTeamId());
    if (!club)
        return;
    const TradeOffer* offer = m.action >= 0 ? TradeOffer::get(m.action) : nullptr;
    const CTeam* partner = offer ? CTeam::get(offer->partnerTeamId) : nullptr;
    const bool tradeOffer = partner && partner->humanTeam;
    if (tradeOffer) {
        if (manager.breakOnTradeProposal)
            club->tradeOfferFlag = true;
    } else if (manager.breakOnPersonalMessage) {
        club->unreadMessageFlag = true;
    }
}

}  // namespace

// The inbox answers look up the open game's messages, links and trade offers through the database's own lookups.
void installInboxServices()
{
    g_InboxServices.findMessage = [](int32_t messageId, InboxMessageInfo& out) {
        const Message* m = g_DATABASE ? g_DATABASE->GetMessage(messageId) : nullptr;
        if (!m || m->hidden)
            return false;
        out.id = m->id;
        out.firstPlayerId = m->playerIds[0];
        out.senderId = m->senderId;
        out.answerKind = m->action;
        out.textId = m->textId;
        out.date = m->date;
        return true;
    };
    g_InboxServices.findMessageLink = [](int32_t messageId, int32_t personId, InboxLinkInfo& out) {
        const MessageLink* link = g_DATABASE ? g_DATABASE->FindMessageLink(messageId, personId) : nullptr;
        if (!link)
            return false;
        out.answerRequested = link->popUp;
        out.answered = link->done;
        return true;
    };
    g_InboxServices.findTradeOffer = [](int32_t index, TradeOfferInfo& out) {
        const TradeOffer* offer = TradeOffer::get(index);
        if (!offer)
            return false;
        out.proposingTeamId = offer->proposerTeamId;
        out.partnerTeamId = offer->partnerTeamId;
        out.status = offer->status;
        out.trade = offer->isTrade;
        out.date = offer->date;
        return true;
    };
}

void DATABASE::PointMessagesAtArchivedPlayers(const QVector<ArchivedPlayerMove>& moves)
{
    if (moves.isEmpty())
        return;
    QHash<int32_t, const ArchivedPlayerMove*> byActiveId;
    for (const ArchivedPlayerMove& move : moves)
        byActiveId.insert(move.activeId, &move);
    // The active and career links of a player: "player#<id>" and "player_career#<id>", the id ending the number.
    static const QRegularExpression activeLink(QStringLiteral("href=player(_career)?#(\\d+)(?!\\d)"));
    for (Message* message : qAsConst(m_lMessages)) {
        if (!message)
            continue;
        // Only the messages that name one of them in a player slot, and only those written before his move: a
        // message about the new player in the same place came after it.
        QHash<int32_t, int32_t> moved;  // active id -> retired id
        for (int32_t& slot : message->playerIds) {
            const ArchivedPlayerMove* move = byActiveId.value(slot, nullptr);
            if (!move || (move->date.isValid() && message->date.isValid() && message->date > move->date))
                continue;
            moved.insert(slot, move->retiredId);
            slot = -(move->retiredId + 2);  // a retired player's slot value
        }
        if (moved.isEmpty())
            continue;
        const QString body = message->GetBody();
        QString relinked;
        int from = 0;
        QRegularExpressionMatchIterator links = activeLink.globalMatch(body);
        while (links.hasNext()) {
            const QRegularExpressionMatch link = links.next();
            const auto retired = moved.constFind(link.captured(2).toInt());
            if (retired == moved.constEnd())
                continue;
            relinked += body.midRef(from, link.capturedStart() - from);
            relinked += QStringLiteral("href=player") + link.captured(1) + QStringLiteral("_retired#") +
                        QString::number(*retired);
            from = link.capturedEnd();
        }
        if (from > 0) {
            relinked += body.midRef(from);
            message->SetBody(relinked);
        }
    }
}

void DATABASE::DeliverMessage(Message* message, uint8_t needsAnswer)
{
    if (!message)
        return;
    message->CleanTexts();
    AddMessage(message);
    // A new message most often lands at the end of the list: looked for from there.
    message->id = int32_t(m_lMessages.lastIndexOf(message)) + 1;
    // The human managers are read from their kept places, in list order, not by a walk over every staff member.
    const QVector<int> places = staff_day_places::humanManagerPlaces();
    for (const int place : places) {
        CPersonal* manager = g_PersonalList.value(place, nullptr);
        if (!manager || !manager->humanManager)
            continue;
        bool linked = false;
        switch (message->delivery) {
        case DeliverToRecipient:
            linked = message->recipientId == manager->GetId();
            if (linked)
                raiseStopFlag(*message, *manager, needsAnswer != 0);
            break;
        case DeliverToAll: linked = true; break;
        case DeliverToSubscribers: linked = reachesBySubscription(*message, *manager); break;
        default: break;
        }
        if (!linked)
            continue;
        auto* link = new MessageLink;
        link->messageId = message->id;
        link->personId = manager->GetId();
        link->popUp = needsAnswer != 0;
        AddMessageLink(link);
        if (manager->unreadMessages < UINT16_MAX)
            ++manager->unreadMessages;
    }
}

void DATABASE::GetLeagueNews(QList<Message*>& out, int32_t leagueId, int32_t folderCode) const
{
    out.clear();
    if (leagueId < 0)
        return;  // -1 marks a free slot, not a league
    for (int i = m_lMessages.size() - 1; i >= 0; --i) {
        Message* m = m_lMessages.at(i);
        if (m && !m->hidden && m->delivery == DeliverToSubscribers && inSlots(m->leagueIds, leagueId) &&
            inFolder(m->category, folderCode, true))
            out.append(m);
    }
}

void DATABASE::GetTeamNews(QList<Message*>& out, int32_t teamId, int32_t folderCode) const
{
    out.clear();
    if (teamId < 0)
        return;
    for (int i = m_lMessages.size() - 1; i >= 0; --i) {
        Message* m = m_lMessages.at(i);
        if (m && !m->hidden && m->delivery == DeliverToSubscribers && inSlots(m->teamIds, teamId) &&
            inFolder(m->category, folderCode, false))
            out.append(m);
    }
}

void DATABASE::GetInboxMessages(QList<Message*>& out, int32_t folderCode) const
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    if (!manager)
        return;
    out.clear();
    const int32_t personId = manager->GetId();
    for (int i = m_lMessageLinks.size() - 1; i >= 0; --i) {
        const MessageLink* link = m_lMessageLinks.at(i);
        if (!link || link->deleted || link->personId != personId)
            continue;
        Message* m = GetMessage(link->messageId);
        if (!m)
            continue;
        // The unread folder looks at the link; the others at the message's category (2021 names none here).
        if (folderCode == 2011 ? !link->read : inFolder(m->category, folderCode, false))
            out.append(m);
    }
}
