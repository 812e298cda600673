// CTeam's moves at the turn of the season and the month: loaned players come home, tryouts end, better
// organisation players are promoted within the cap, and an over-full roster sends its weakest surplus down.
#include "foundation/globals.h"
#include "foundation/routine_clock.h"
#include "news/player_news.h"
#include "world/club_members.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/teams/team_roster_support.h"

#include <QtCore/QObject>
#include <algorithm>

using roster::clubAt;
using roster::leagueOf;
using roster::rulesOf;

namespace {

// Equal keys by last name, first name and id, so the walk never depends on the list's order.
bool lowerFirst(const CPlayer* a, const CPlayer* b)
{
    if (a->sortValue != b->sortValue)
        return a->sortValue < b->sortValue;
    if (a->GetLastName() != b->GetLastName())
        return a->GetLastName() < b->GetLastName();
    if (a->GetFirstName() != b->GetFirstName())
        return a->GetFirstName() < b->GetFirstName();
    return a->id < b->id;
}

bool playable(const CLeague* league)
{
    return league && league->m_bPlayable;
}

}  // namespace

void CTeam::ReturnLoanedPlayers()
{
    CLeague* league = leagueOf(this);
    const bool computerPlaces = IsAiControlled(TASK_ROSTER_MOVES) && playable(league);
    bool untrained = false;
    // The organisation's players in list order, from the lists by organisation rather than every player of the
    // world: a return changes no player's organisation.
    for (const int32_t place : playerPlacesOfOrganisation(id)) {
        CPlayer* player = place >= 0 && place < g_PlayerList.size() ? g_PlayerList.at(place) : nullptr;
        if (!player || player->IsSlotFree() || player->retired || player->FranchiseId != id || !player->IsLoaned())
            continue;
        CTeam* loanClub = clubAt(player->teamId);
        const CLeague* loanLeague = leagueOf(loanClub);
        const QString text = loanLeague && loanLeague->m_iLeagueType != LEAGUE_SENIOR ? QObject::tr("Called up")
                                                                                       : QObject::tr("Returned from Loan");
        if (loanClub) {
            loanClub->RemoveFromLines(player->id);
            loanClub->RemoveCaptain(player->id);
            loanClub->RemoveFromRosterLists(player);
            loanClub->franchiseRoster.removeAll(player);
        }
        if (playable(league)) {
            if (!franchiseRoster.contains(player))
                AddToFranchiseRoster(player);
            player->AddTransaction(10, player->id, loanClub ? loanClub->id : -1, id, text, 0);
        }
        if (computerPlaces) {
            setPlayerClub(*player, -1);
        } else {
            setPlayerClub(*player, id);
            AssignJerseyNumber(player);
        }
        player->Dressed = false;
        player->RemoveLevelHappinessModifier();
        player->RosterStatus = 0;
        if (loanClub && loanClub->IsHumanControlled()) {
            loanClub->calledUpPlayer = player->id;
            PostCallUpNews(player, loanClub);
        }
        if (league)
            league->GenerateScoutReports(player);
        if (player->GetTrainingFocus() < 0)
            untrained = true;
        // A player still to be placed keeps his entries for the placement; a placed one starts afresh.
        if (player->teamId >= 0)
            player->StatusEntries.clear();
    }
    if (untrained)
        KiAssignTraining(true);
    if (computerPlaces)
        KiPlaceReturningPlayers(true);
}

void CTeam::EndTryouts()
{
    // The roster shrinks during the walk, so the walk goes over a copy.
    const QList<CPlayer*> roster = franchiseRoster;
    for (CPlayer* player : roster)
        if (player && !player->retired && player->teamId == id && player->GetTryoutContract())
            RemoveTryoutPlayer(player);
}

void CTeam::KiPromotePlayers()
{
    RKV_TIME_ROUTINE("CTeam::KiPromotePlayers");
    CLeague* league = leagueOf(this);
    const LeagueRules* rules = rulesOf(league);
    if (!league || !rules)
        return;
    // The weakest overall of each best position among the players of the club. The lists by club and by
    // organisation hold the players of the two walks below in list order, as the walks over every player did.
    QList<CPlayer*> own;
    for (const int32_t place : playerPlacesOfClub(id))
        if (CPlayer* player = g_PlayerList.at(place);
            player && !player->IsSlotFree() && !player->retired && player->teamId == id && player->RosterStatus == 0) {
            player->sortValue = player->Overall;
            own << player;
        }
    std::sort(own.begin(), own.end(), lowerFirst);
    int weakest[6] = {-1, -1, -1, -1, -1, -1};
    int known = 0;
    for (const CPlayer* player : qAsConst(own)) {
        const int best = player->GetBestPosition();
        if (best >= 0 && best < 6 && weakest[best] < 0) {
            weakest[best] = player->Overall;
            if (++known == 6)
                break;
        }
    }
    int64_t capRoom = int64_t(rules->HasSalaryCap() ? rules->SalaryCap : 999999999) - CurrentCapPenalty() -
                      GetPayroll(false, true, false);
    int64_t changes = 0;
    int walked = 0;
    for (const int32_t place : playerPlacesOfOrganisation(id)) {
        if (walked >= 99)
            break;
        CPlayer* player = g_PlayerList.at(place);
        if (!player || player->IsSlotFree() || player->retired || player->FranchiseId != id || player->IsLoaned())
            continue;
        if (player->teamId == id && player->RosterStatus != 3)
            continue;
        const int best = player->GetBestPosition();
        if (best < 0 || best >= 6 || weakest[best] < 0 || player->Overall <= weakest[best] ||
            player->Overall < league->GetAverageRatingLevel(uint16_t(best), false) ||
            !IsEligiblePlayer(player, true, false))
            continue;
        ++walked;
        if (player->IsWaiverEligible(true, false))
            continue;
        // What coming up adds to the cap payroll: his whole cap hit less what he counts where he plays now (a
        // farm player counts only the part above the buried relief, often nothing).
        const int32_t change = -player->GetCapHitChangeOnAssignment(false);
        if (changes + change >= capRoom)
            continue;
        changes += change;
        CTeam* former = clubAt(player->teamId);
        if (former && former != this) {
            former->RemoveFromLines(player->id);
            former->RemoveCaptain(player->id);
            former->RemoveFromRosterLists(player);
            if (former->IsHumanControlled()) {
                former->calledUpPlayer = player->id;
                PostCallUpNews(player, former);
            }
        }
        player->AddTransaction(10, player->id, player->teamId, id, QObject::tr("Player Promoted"), 0);
        setPlayerClub(*player, id);
        player->Dressed = false;
        player->RemoveLevelHappinessModifier();
        AssignJerseyNumber(player);
        player->RosterStatus = 0;
        player->StatusEntries.clear();
    }
}

void CTeam::KiSendDownSurplus()
{
    CLeague* league = leagueOf(this);
    const LeagueRules* rules = rulesOf(league);
    if (!league || !rules)
        return;
    KiDressPlayers(nullptr);
    UpdateActiveRoster(false);
    QList<CPlayer*> available;
    for (CPlayer* player : rosterGoalies + rosterDefencemen + rosterForwards)
        if (player && player->IsGameAvailable())
            available << player;
    int surplus = available.size() -
                  (int(league->m_nRosterGoalies) + league->m_nRosterDefencemen + league->m_nRosterForwards + 3);
    const QList<CTeam*> farms = GetFarmTeams(false);
    if (surplus <= 0 || farms.isEmpty())
        return;
    int slack = rules->MinProspects > 0 ? int(rules->MinProspects) - prospectCount : -99;
    for (CPlayer* player : qAsConst(available))
        player->sortValue = player->GetPerceivedAbility(this, league);
    std::sort(available.begin(), available.end(), lowerFirst);
    for (CPlayer* player : qAsConst(available)) {
        if (surplus <= 0)
            break;
        const bool prospect = IsProspect(player);
        if (player->Dressed || roster::isTryout(player) ||
            player->IsProtectedFromSendDown(player->GetContract(false, false), this) ||
            (prospect && slack >= 0) || !player->CanBeAssignedToAffiliate() || player->FranchiseId != id)
            continue;
        for (CTeam* farm : farms) {
            if (!farm || !farm->IsEligiblePlayer(player, true, false) || player->IsWaiverEligible(true, false))
                continue;
            const bool parentOfFarm = farm->IsParentTeam(player->FranchiseId);
            if (!parentOfFarm)
                player->RemoveFromFranchiseRoster();
            roster::takeOffRoster(*this, player);
            if (player->DecidesToRetire()) {
                player->Retire();
            } else {
                setPlayerClub(*player, farm->id);
                farm->AssignJerseyNumber(player);
                player->RosterStatus = 0;
                player->AddTransaction(11, player->id, id, farm->id, QObject::tr("Sent Down"), 0);
                if (!parentOfFarm && playable(leagueOf(farm)))
                    farm->AddToFranchiseRoster(player);
                farm->rosterChanged = true;
            }
            if (prospect)
                ++slack;
            --surplus;
            break;
        }
    }
}
