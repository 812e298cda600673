// The organisation of a club: franchise roster, roster position lists, parent and farm teams, and the team's nation.
#include "world/teams/team.h"

#include "foundation/trace_log.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "world/club_members.h"
#include "world/city.h"
#include "world/nation.h"
#include "world/players/player.h"
#include "world/state.h"
#include "world/world_state.h"

namespace {

// A member of the organisation: in play, held by the club, and not just on a tryout.
bool isOrganisationPlayer(const CPlayer* player, int32_t teamId)
{
    return player && !player->retired && !player->IsSlotFree() && player->FranchiseId == teamId &&
           !player->HasTryoutContract();
}

}  // namespace

void CTeam::AddToFranchiseRoster(CPlayer* player)
{
    if (!player)
        return;
    if (franchiseRoster.contains(player) && g_trace_mode) {
        const QDate today = g_WorldState ? g_WorldState->current_date : QDate();
        writeTraceLine(QString(), QStringLiteral("AddToFranchiseRoster player already existing -> %1 (%2)")
                                      .arg(player->GetFullName(), dateText(today, false)));
    }
    franchiseRoster.append(player);
}

void CTeam::RemoveFromRosterLists(CPlayer* player)
{
    rosterGoalies.removeOne(player);
    rosterDefencemen.removeOne(player);
    rosterForwards.removeOne(player);
}

uint16_t CTeam::CountOrganisationPlayers() const
{
    uint16_t count = 0;
    for (const int32_t place : playerPlacesOfOrganisation(id))
        if (isOrganisationPlayer(g_PlayerList.at(place), id))
            ++count;
    return count;
}

bool CTeam::HoldsContractedPlayers(int n) const
{
    // The list by organisation holds every contracted player: a shorter one answers without reading a record, and
    // the walk stops at the n-th. The daily signing turns ask it of every computer club.
    if (n <= 0)
        return true;
    const ClubPlaces places = playerPlacesOfOrganisation(id);
    if (places.size() < n)
        return false;
    int count = 0;
    for (const int32_t place : places)
        if (isOrganisationPlayer(g_PlayerList.at(place), id) && ++count >= n)
            return true;
    return false;
}

void CTeam::GetContractedPlayers(QList<CPlayer*>& list) const
{
    for (const int32_t place : playerPlacesOfOrganisation(id))
        if (CPlayer* player = g_PlayerList.at(place); isOrganisationPlayer(player, id))
            list.append(player);
}

QList<CTeam*> CTeam::GetParentTeams() const
{
    QList<CTeam*> parents;
    for (int32_t parent : parentTeams)
        if (CTeam* team = teamAt(g_TeamList, parent))
            parents.append(team);
    return parents;
}

bool CTeam::IsParentTeam(int32_t teamId) const
{
    if (teamId < 0)
        return false;
    for (int32_t parent : parentTeams)
        if (parent == teamId)
            return true;
    return false;
}

bool CTeam::HasParentTeam() const
{
    for (int32_t parent : parentTeams)
        if (parent != -1)
            return true;
    return false;
}

int32_t CTeam::GetFarmTeam(int n) const
{
    uint16_t found = 0;
    for (int index = 0; index < g_TeamList.size(); ++index) {
        const CTeam* team = g_TeamList.at(index);
        if (!team || id < 0)
            continue;
        // The first two parent slots count only for an active team in a league; the others always.
        const bool firstSlotsCount = team->active && team->leagueId >= 0;
        bool isFarm = false;
        for (int slot = 0; slot < kParentSlots && !isFarm; ++slot)
            isFarm = team->parentTeams[slot] == id && (slot >= 2 || firstSlotsCount);
        if (isFarm && ++found == n)
            return index;
    }
    return -1;
}

Nation* CTeam::GetNation() const
{
    return NationOfCity(cityId);
}
