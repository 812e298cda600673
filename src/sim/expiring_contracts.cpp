// A club's list of expiring contracts: its players whose contract with it runs out after this season and who
// have no next contract yet, the best first, for the day advance's extensions and the contract screens.
#include "foundation/globals.h"
#include "foundation/routine_clock.h"
#include "world/club_members.h"
#include "world/leagues/league.h"
#include "world/orders/player_ranking_orders.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <algorithm>

void CTeam::UpdateExpiringContracts()
{
    RKV_TIME_ROUTINE("CTeam::UpdateExpiringContracts");
    const CLeague* league = leagueId >= 0 ? g_LeagueList.value(leagueId, nullptr) : nullptr;
    const bool playable = league && league->m_bPlayable;
    QList<CPlayer*> due;
    // Only the organisation's own players can be due, in list order: the kept places of its players, not every
    // player of the world.
    for (const int32_t place : playerPlacesOfOrganisation(id)) {
        CPlayer* player = place >= 0 && place < g_PlayerList.size() ? g_PlayerList.at(place) : nullptr;
        if (!player || player->IsSlotFree() || player->retired || player->FranchiseId != id)
            continue;
        const Contract* current = player->GetContract(false, false);
        if (!current || current->GetYearsLeft() != 1 || current->TeamId != id || player->GetContract(true, false))
            continue;
        // Junior contracts are extended only in the leagues the user plays.
        if (current->Type == CONTRACT_TYPE_JUNIOR && !playable)
            continue;
        if (GetMaxContractLength(player, true, true) == 0)
            continue;
        player->sortValue = player->GetPerceivedAbility(nullptr, nullptr);
        due.append(player);
    }
    std::stable_sort(due.begin(), due.end(), LessBySortValueDesc);
    expiringContracts.clear();
    for (const CPlayer* player : qAsConst(due))
        expiringContracts.append(player->id);
}
