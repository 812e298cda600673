// CTeam: disbanding a team: its players and staff leave, and it drops out of play.
#include "world/teams/team.h"

#include "foundation/globals.h"
#include "world/players/contract.h"
#include "world/personal.h"
#include "world/players/player.h"

void CTeam::DisbandTeam()
{
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->retired || player->IsSlotFree())
            continue;
        if (player->FranchiseId == id) {
            // Owned: a free agent whose contract with the club has ended.
            if (Contract* contract = player->GetContract(false, false))
                contract->Status = CONTRACT_STATUS_ENDED;
            player->RemoveFromFranchiseRoster();
            // A club he was lent to keeps no trace of him in its roster, lines or captaincy.
            if (player->teamId != id)
                if (CTeam* current = teamAt(g_TeamList, player->teamId)) {
                    current->RemoveFromRosterLists(player);
                    current->RemoveFromLines(player->id);
                    current->RemoveCaptain(player->id);
                    current->rosterChanged = true;
                }
            player->FranchiseId = -1;
            player->teamId = -1;
            player->Dressed = false;
            if (leagueId >= 0)
                player->SetLeagueRightsTeam(leagueId, RIGHTS_RELEASED);
        } else if (player->teamId == id) {
            // Loaned in: back to the organisation that owns him, or to no club.
            CTeam* organisation = teamAt(g_TeamList, player->FranchiseId);
            player->teamId = organisation ? organisation->id : -1;
            player->Dressed = false;
            if (organisation) {
                organisation->AssignJerseyNumber(player);
                if (!organisation->franchiseRoster.contains(player))
                    organisation->AddToFranchiseRoster(player);
                organisation->rosterChanged = true;
            }
        }
    }
    for (CPersonal* staff : qAsConst(g_PersonalList)) {
        if (staff && staff->teamId == id) {
            staff->teamId = -1;
            staff->salary = 0;
        }
    }
    active = false;
    leagueId = -1;
    conferenceIndex = -1;
    divisionIndex = -1;
}
