// Inbox row icons and the fact box texts, read from the open game's inbox links and the world.
#include "app/news/news_label_texts.h"

#include "database/database.h"
#include "news/message.h"
#include "world/leagues/league.h"
#include "world/person.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

namespace {

// The championship divisions of national teams: "WC", "DIV 1A", "DIV 1B", "DIV 2A", "DIV 2B", "DIV 3".
constexpr int kChampionshipDivisions = 6;

}  // namespace

NewsIcon newsItemIcon(const Message& message, int32_t managerIndex)
{
    const MessageLink* link = g_DATABASE ? g_DATABASE->FindMessageLink(message.id, managerIndex) : nullptr;
    if (!link)
        return NewsIcon::None;
    if (link->popUp && !link->done)
        return NewsIcon::Important;
    return link->read ? NewsIcon::Read : NewsIcon::Unread;
}

QString newsIconPath(NewsIcon icon)
{
    switch (icon) {
    case NewsIcon::Important:
        return QStringLiteral("/skins/default/icons/icon_news_important.png");
    case NewsIcon::Read:
        return QStringLiteral("/skins/default/icons/icon_news_read.png");
    case NewsIcon::Unread:
        return QStringLiteral("/skins/default/icons/icon_news_unread.png");
    case NewsIcon::None:
        break;
    }
    return QString();
}

QString newsTeamText(const CPerson& person)
{
    const CTeam* team = CTeam::get(person.GetTeamId());
    if (team)
        return team->GetFullName();
    // A farewell's retiree has left the game; he is no free agent.
    return person.retired ? QCoreApplication::translate("NewsLabels", "Retired")
                          : QCoreApplication::translate("NewsLabels", "Free Agent");
}

TeamNewsFacts teamNewsFacts(const CTeam& team)
{
    TeamNewsFacts facts;
    const CLeague* league = CLeague::get(team.GetLeagueId());
    if (team.teamType != TEAM_TYPE_NATIONAL && league) {
        facts.showsLeague = true;
        facts.league = league->GetName();
        facts.record = team.GetRecordPointsText();
        return facts;
    }
    const bool ranked = team.nationalTeamCategory >= 0 && team.nationalTeamCategory < kChampionshipDivisions;
    facts.worldRank = ranked ? QString::number(team.GetWorldRanking()) : QStringLiteral(" - ");
    return facts;
}

QString leagueChampionText(const CLeague& league)
{
    const CTeam* champion = league.GetChampionTeam();
    return champion ? champion->GetFullName() : QString();
}
