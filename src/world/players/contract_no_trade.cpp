// The clubs a player with a no-trade or no-movement clause may not be traded to.
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/leagues/league.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

namespace {

// The draw a club must beat to join the list: a big market and loyal fans make a club less wanted.
double noTradeThreshold(const CTeam& club)
{
    double threshold = 0.35;
    if (club.market >= 5)
        threshold = 0.7;
    else if (club.market == 4)
        threshold = 0.6;
    else if (club.market >= 2)
        threshold = 0.5;
    if (club.fans >= 5)
        threshold += 0.2;
    else if (club.fans == 4)
        threshold += 0.1;
    else if (club.fans <= 1)
        threshold -= 0.15;
    return threshold;
}

}  // namespace

void Contract::BuildNoTradeList(const CPlayer& player)
{
    NoTradeTeams.clear();
    const CTeam* own = CTeam::get(TeamId);
    if (!own || own->GetLeagueId() < 0)
        return;
    for (const CTeam* club : qAsConst(g_TeamList)) {
        if (!club || club == own || !club->active || club->GetLeagueId() != own->GetLeagueId())
            continue;
        const int32_t clubId = club->GetId();
        if (clubId == player.GetDislikedTeam()) {
            NoTradeTeams.append(clubId);
            continue;
        }
        if (clubId == player.GetFavouriteTeam() || clubId == player.GetFavouriteTeam2())
            continue;
        if (g_Random.rand() > noTradeThreshold(*club))
            NoTradeTeams.append(clubId);
    }
}
