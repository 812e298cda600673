// The historical world's free players: a few of every position per playing league, so a club short of players
// through injuries can sign one (the history itself places every player on a club).
#include "database/historical_world.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/leagues/league.h"
#include "world/players/player.h"

namespace historical_world {

void addFreePlayers()
{
    // Two goalies, four defencemen and six forwards a league, of depth quality: enough for the injuries of a
    // season's clubs without taking a regular's place.
    static const int kPositions[] = {POSITION_GOALIE, POSITION_GOALIE, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || !league->m_bActive || !league->m_bPlayable)
            continue;
        for (int position : kPositions) {
            auto* player = new CPlayer;
            player->id = g_PlayerList.size();
            g_PlayerList.append(player);
            const int age = 22 + int(8.0 * g_Random.rand());
            player->GenerateFictionalPlayer(league, nullptr, position, uint16_t(1 + int(2.0 * g_Random.rand())),
                                            QString(), QString(), age);
            assignNationAndBirthplace(*player);
            player->teamId = -1;
            player->FranchiseId = -1;
        }
    }
}

}  // namespace historical_world
