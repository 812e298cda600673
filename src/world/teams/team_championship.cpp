// The champion club's players on winning a title: their Big Games, their happiness and the title transaction.
#include "world/teams/team.h"

#include "foundation/random_generator.h"
#include "world/leagues/league.h"
#include "world/players/player.h"

namespace {

constexpr uint16_t kChampionshipConcern = 28;
constexpr uint8_t kTitleTransaction = 16;

}  // namespace

void CTeam::ApplyChampionshipEffects(int32_t tournamentId)
{
    const CLeague* league = CLeague::get(leagueId);
    for (CPlayer* player : qAsConst(franchiseRoster)) {
        if (!player || player->GetTeamId() != id)
            continue;
        if (player->BigGames < 20 && league && league->m_dLevel > 0.65) {
            const int32_t k = int32_t(g_Random.rand() * 20 + 1);
            if (k > 16)
                ++player->BigGames;
        }
        player->AddHappinessModifier(kChampionshipConcern, 9999);
        player->AddTransaction(kTitleTransaction, player->GetId(), id, -1, QString(), tournamentId);
    }
}
