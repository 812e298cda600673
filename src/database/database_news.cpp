// DATABASE: the league and team news lists of the news screens and the folders of the manager's inbox.
#include "database/database.h"

#include "news/message.h"
#include "world/personal.h"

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

}  // namespace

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
    const CPersonal* manager = GetPersonal(g_CurrentManagerIndex);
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
