// Tags that the news generators put on their messages.
#include "news/news_tags.h"

#include "foundation/globals.h"
#include "news/message.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"

bool isLeagueNewsworthy(const CPlayer& player, const CLeague* league)
{
    return league && player.GetPerceivedAbility(nullptr, league) >= 6.0;
}

void tagPlayerWithClubs(Message& message, const CPlayer* player, const CTeam* team)
{
    if (!player)
        return;
    tagPlayer(message, player);
    if (team)
        message.AddTeam(team->GetId());
    const int32_t organisation = player->GetFranchiseId();
    if (organisation >= 0 && (!team || organisation != team->GetId()))
        message.AddTeam(organisation);
}

void tagLeagueIfNewsworthy(Message& message, const CPlayer* player, const CLeague* league)
{
    if (player && isLeagueNewsworthy(*player, league))
        message.AddLeague(league->GetId());
}

void tagPlayer(Message& message, const CPlayer* player)
{
    if (!player)
        return;
    // Only a retired player can be in the retired list; the search is skipped for the others, and an archived
    // record's id is his place there.
    const int32_t id = player->id;
    const int retiredIndex = !player->retired ? -1
                             : id >= 0 && id < g_RetiredPlayerList.size() && g_RetiredPlayerList.at(id) == player
                                 ? int(id)
                                 : g_RetiredPlayerList.indexOf(const_cast<CPlayer*>(player));
    message.AddPlayer(retiredIndex >= 0 ? -2 - retiredIndex : player->GetId());
}
