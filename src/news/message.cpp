// The message record in memory and its delivery into the open game's message list and inboxes.
#include "news/message.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "world/news_subscription.h"
#include "world/personal.h"
#include "world/world_state.h"

namespace {

void fillSlot(int32_t* ids, int count, int32_t value)
{
    for (int i = 0; i < count; ++i) {
        if (ids[i] == -1) {
            ids[i] = value;
            return;
        }
    }
}

QDate worldToday()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

// The store of the text engine's "(nl)" marks and escaped line breaks as the inbox shows them.
QString cleanText(QString text, bool title)
{
    text.replace(QStringLiteral("(nl)"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\\n"), QStringLiteral(" "));
    text.replace(QStringLiteral("\n "), QStringLiteral("\n"));
    if (title)
        text.replace(QStringLiteral("\n\n"), QStringLiteral("\n"));
    return text;
}

bool subscribedIn(const QList<NewsSubscription*>& list, const int32_t* ids, int count, int32_t category)
{
    if (category < 0 || category >= NewsSubscription::kCategoryCount)
        return false;
    for (int i = 0; i < count; ++i) {
        if (ids[i] == -1)
            continue;
        for (const NewsSubscription* s : list)
            if (s && s->subscribedId == ids[i] && s->categoryFlags[category])
                return true;
    }
    return false;
}

bool reaches(const Message& m, const CPersonal& manager)
{
    switch (m.delivery) {
    case DeliverToAll:
        return true;
    case DeliverToRecipient:
        return m.recipientId == manager.GetId();
    case DeliverToSubscribers:
        return subscribedIn(manager.leagueSubscriptions, m.leagueIds, Message::kLeagueSlots, m.category) ||
               subscribedIn(manager.teamSubscriptions, m.teamIds, Message::kTeamSlots, m.category) ||
               subscribedIn(manager.tournamentSubscriptions, m.tournamentIds, Message::kTournamentSlots,
                            m.category);
    default:
        return false;
    }
}

// The database frees and recognises stored messages through these hooks.
const bool g_hooksInstalled = [] {
    g_MessageRecordHooks.create = [] { return new Message; };
    g_MessageRecordHooks.destroy = [](Message* message) { delete message; };
    g_MessageRecordHooks.isDeleted = [](const Message& message) { return message.hidden; };
    g_MessageRecordHooks.markDeleted = [](Message& message, int32_t id) {
        message.hidden = true;
        message.id = id;
    };
    return true;
}();

}  // namespace

Message::Message()
{
    for (int32_t& v : playerIds)
        v = -1;
    for (int32_t& v : teamIds)
        v = -1;
    for (int32_t& v : leagueIds)
        v = -1;
    for (int32_t& v : tournamentIds)
        v = -1;
}

void Message::SetTitle(const QString& text)
{
    textDirty = true;
    title = text;
}

void Message::SetBody(const QString& text)
{
    textDirty = true;
    body = text;
}

void Message::AppendBody(const QString& text)
{
    if (text.isEmpty())
        return;
    textDirty = true;
    body += text;
}

void Message::AddPlayer(int32_t playerId) { fillSlot(playerIds, kPlayerSlots, playerId); }
void Message::AddTeam(int32_t teamId) { fillSlot(teamIds, kTeamSlots, teamId); }
void Message::AddLeague(int32_t leagueId) { fillSlot(leagueIds, kLeagueSlots, leagueId); }
void Message::AddTournament(int32_t tournamentId) { fillSlot(tournamentIds, kTournamentSlots, tournamentId); }

void Message::StampNews(int32_t newsCategory, int32_t newsDelivery, uint8_t level)
{
    date = worldToday();
    category = newsCategory;
    delivery = newsDelivery;
    newsLevel = level;
}

void Message::StampPersonal(const CPersonal* manager)
{
    date = worldToday();
    category = CategoryGeneralNews;
    delivery = DeliverToRecipient;
    recipientId = manager ? manager->GetId() : -1;
    newsLevel = 99;
}

void DeliverMessage(Message* message, bool important)
{
    (void)g_hooksInstalled;
    if (!message)
        return;
    if (!g_DATABASE) {
        delete message;
        return;
    }
    message->SetTitle(cleanText(message->GetTitle(), true));
    message->SetBody(cleanText(message->GetBody(), false));
    g_DATABASE->AddMessage(message);
    message->id = int32_t(g_DATABASE->m_lMessages.indexOf(message)) + 1;
    for (const CPersonal* manager : qAsConst(g_PersonalList)) {
        if (!manager || !manager->humanManager || !reaches(*message, *manager))
            continue;
        auto* link = new MessageLink;
        link->messageId = message->id;
        link->personId = manager->GetId();
        link->popUp = important;
        g_DATABASE->AddMessageLink(link);
    }
}
