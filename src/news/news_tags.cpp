// Tags that the news generators put on their messages.
#include "news/news_tags.h"

#include "database/database.h"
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
    message.AddPlayer(player->GetId());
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

void tagRetiredPlayer(Message& message, const CPlayer* player)
{
    if (!player)
        return;
    const int retiredIndex = g_RetiredPlayerList.indexOf(const_cast<CPlayer*>(player));
    if (retiredIndex >= 0)
        message.AddPlayer(-2 - retiredIndex);
    else if (DATABASE::GetPlayer(player->GetId()) == player)
        message.AddPlayer(player->GetId());
}
