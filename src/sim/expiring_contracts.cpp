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

namespace {

bool playableLeagueOf(const CTeam& club)
{
    const CLeague* league = club.leagueId >= 0 ? g_LeagueList.value(club.leagueId, nullptr) : nullptr;
    return league && league->m_bPlayable;
}

// His contract with the club runs out after this season, nothing follows it yet, and the club may extend it.
bool dueForExtension(const CTeam& club, const CPlayer& player, bool playable)
{
    if (player.IsSlotFree() || player.retired || player.FranchiseId != club.id)
        return false;
    const Contract* current = player.GetContract(false, false);
    if (!current || current->GetYearsLeft() != 1 || current->TeamId != club.id || player.GetContract(true, false))
        return false;
    // Junior contracts are extended only in the leagues the user plays.
    if (current->Type == CONTRACT_TYPE_JUNIOR && !playable)
        return false;
    return club.GetMaxContractLength(&player, true, true) != 0;
}

}  // namespace

void CTeam::UpdateExpiringContracts()
{
    RKV_TIME_ROUTINE("CTeam::UpdateExpiringContracts");
    const bool playable = playableLeagueOf(*this);
    QList<CPlayer*> due;
    // Only the organisation's own players can be due, in list order: the kept places of its players, not every
    // player of the world.
    for (const int32_t place : playerPlacesOfOrganisation(id)) {
        CPlayer* player = place >= 0 && place < g_PlayerList.size() ? g_PlayerList.at(place) : nullptr;
        if (!player || !dueForExtension(*this, *player, playable))
            continue;
        player->sortValue = player->GetPerceivedAbility(nullptr, nullptr);
        due.append(player);
    }
    std::stable_sort(due.begin(), due.end(), LessBySortValueDesc);
    expiringContracts.clear();
    for (const CPlayer* player : qAsConst(due))
        expiringContracts.append(player->id);
}

void CTeam::TakeOnExpiringContract(CPlayer* player)
{
    if (!player || expiringContracts.contains(player->id) || !dueForExtension(*this, *player, playableLeagueOf(*this)))
        return;
    // Before the first listed player he would rank ahead of; after the others, as the rebuild would place him.
    player->sortValue = player->GetPerceivedAbility(nullptr, nullptr);
    int at = expiringContracts.size();
    for (int i = 0; i < expiringContracts.size(); ++i) {
        CPlayer* listed = CPlayer::get(expiringContracts.at(i));
        if (!listed)
            continue;
        listed->sortValue = listed->GetPerceivedAbility(nullptr, nullptr);
        if (LessBySortValueDesc(player, listed)) {
            at = i;
            break;
        }
    }
    expiringContracts.insert(at, player->id);
}
