// CTeam's contract limits: contract and protected-list counts and room, the foreigner limit, and the computer's
// trims of excess contracts, over-age rights, the protected list and the payroll.
#include "foundation/date_parts.h"
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "world/club_members.h"
#include "world/orders/player_ranking_orders.h"
#include "world/players/contract.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/teams/team_money.h"
#include "world/person_services.h"

#include <algorithm>
#include <cmath>

namespace {

const CLeague* leagueOf(const CTeam& team)
{
    // A club with a negative league id, or one the list does not hold, gets null here, so callers
    // have to test the result or pass it on to rulesOf.
    return team.leagueId >= 0 ? g_LeagueList.value(team.leagueId, nullptr) : nullptr;
}

const LeagueRules* rulesOf(const CLeague* league)
{
    // Null passes straight through, so one test of the rules also covers the league: whoever gets
    // rules back may use the league without a second check.
    return league ? g_RulesList.value(league->GetRulesIndex(), nullptr) : nullptr;
}

bool isInactive(const CPlayer& player)
{
    return player.retired || player.IsSlotFree();
}

bool noLimit(int limit)
{
    // For the contract maximum, 0 means unlimited just as 99 and above do, so a plain comparison
    // with the count would be wrong for 0.
    return limit == 0 || limit >= 99;
}

// A member who plays for the club itself or for one of its farm teams.
bool withTeamOrFarm(const CPlayer& player, const CTeam& team)
{
    if (player.teamId == team.id)
        return true;
    // A player loaned or sent elsewhere has a teamId other than the club's; he still counts when
    // that team names this club as its parent.
    const CTeam* playsFor = player.teamId >= 0 ? g_TeamList.value(player.teamId, nullptr) : nullptr;
    return playsFor && playsFor->IsParentTeam(team.id);
}

bool onLeagueWaivers(const CLeague* league, int32_t playerId)
{
    if (!league)
        return false;
    // The list is read in steps of two: player ids stand at the even indexes, and the entry after
    // each one is not an id to compare.
    for (int i = 0; i < league->m_vWaivers.size(); i += 2)
        if (league->m_vWaivers.at(i) == playerId)
            return true;
    return false;
}

bool countsForProtectedList(const CTeam& team, const CPlayer& player)
{
    // Either tie is enough, and a player who belongs to the club and whose rights it also holds
    // still counts once.
    return !isInactive(player) &&
           (player.FranchiseId == team.id || player.GetLeagueRightsTeam(team.leagueId) == team.id);
}

// The players who may count against the club's protected list, each once in list order: its organisation's and
// those whose rights it holds in some league (a caller still checks each with countsForProtectedList).
QVector<int32_t> protectedListPlaces(const CTeam& team)
{
    return unitedPlaces(playerPlacesOfOrganisation(team.id), playerPlacesWithRightsOf(team.id));
}

int ageByYear(const CPlayer& player, int yearOffset)
{
    // The birthday plays no part: someone born in December 2000 is 20 throughout 2020, and 21 with
    // a yearOffset of 1. CPlayer::GetAge is used where the exact age matters.
    return worldCurrentYear() + yearOffset - date_parts::yearOf(player.birthDate);
}

}  // namespace

bool CTeam::KiCheckPlayerMaxAge(const CPlayer* player) const
{
    if (!player) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("KiCheckPlayerMaxAge - Player -> NULL "));
        // A missing player passes the check, as does any player when the club has no rules to
        // measure him by.
        return true;
    }
    const LeagueRules* rules = rulesOf(leagueOf(*this));
    if (!rules)
        return true;
    // Where overage players are allowed, the limit here drops by one year: with a MaximumAge of 20
    // and any OveragePlayers, a player who turns 20 this year already fails.
    const int maximum = rules->MaximumAge - (rules->OveragePlayers > 0 ? 1 : 0);
    return ageByYear(*player, 0) <= maximum;
}

// Answers whether one more foreigner would fit, not whether the present roster is legal. Without
// rules the answer is no.
bool CTeam::CheckForeignerLimit() const
{
    const CLeague* league = leagueOf(*this);
    const LeagueRules* rules = rulesOf(league);
    if (!rules)
        return false;
    const Nation* teamNation = GetNation();
    const uint16_t limit = rules->GetForeignPlayerLimitForNations(league->GetNationId(), teamNation ? teamNation->id : -1);
    if (limit >= 99)
        return true;
    int count = 0;
    // Only players on the club's own team with RosterStatus 0 count, so the test is on teamId and
    // not on FranchiseId: members playing for a farm team stay out.
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->retired && player->teamId == id && player->RosterStatus == 0 &&
            league->IsPlayerForeigner(player, this))
            ++count;
    // The comparison is strict because a place must still be open: with a limit of 4, three
    // foreigners give true and four give false.
    return count < limit;
}

// Counts the organisation's active players without those on tryout contracts. With all false, it
// also drops members who play neither for the club nor for a farm team.
uint16_t CTeam::CountContracts(bool all) const
{
    uint16_t count = 0;
    for (const int32_t place : playerPlacesOfOrganisation(id)) {
        const CPlayer* player = g_PlayerList.at(place);
        if (!player || player->FranchiseId != id || isInactive(*player) || player->HasTryoutContract())
            continue;
        if (!all && !withTeamOrFarm(*player, *this)) {
            if (g_trace_mode)
                writeTraceLine(QStringLiteral("CountContracts - plays elsewhere: ") + player->GetFullName());
            continue;
        }
        ++count;
    }
    return count;
}

// The result can be negative: 52 contracts against a maximum of 50 give -2. Unlimited contracts
// are reported as 99, and missing rules as 0.
int CTeam::GetFreeContractSlots(bool all) const
{
    const LeagueRules* rules = rulesOf(leagueOf(*this));
    if (!rules)
        return 0;
    if (noLimit(rules->ContractMaximum))
        return 99;
    return int(rules->ContractMaximum) - int(CountContracts(all));
}

bool CTeam::HasContractRoom(int n, bool all) const
{
    const CLeague* league = leagueOf(*this);
    const LeagueRules* rules = rulesOf(league);
    if (!rules)
        return false;
    if (noLimit(rules->ContractMaximum))
        return true;
    int count = 0;
    for (const int32_t place : organisationPlayerPlaces(id)) {
        const CPlayer* player = g_PlayerList.at(place);
        if (!player || player->FranchiseId != id || isInactive(*player) || player->HasTryoutContract())
            continue;
        if (!all && !withTeamOrFarm(*player, *this))
            continue;
        // Unlike CountContracts, this leaves out a player who is on the league's waivers with a
        // WaiverClaimTeam of -2, so the two can differ for the same club.
        if (player->WaiverClaimTeam == -2 && onLeagueWaivers(league, player->id))
            continue;
        ++count;
    }
    // With nobody counted the answer is yes whatever n is; the maximum is not consulted.
    if (count == 0)
        return true;
    // With a maximum of 50 and 48 counted, n of 2 fits and n of 3 does not.
    return int(rules->ContractMaximum) - count >= n;
}

bool CTeam::HasProtectedListRoom(int n) const
{
    const LeagueRules* rules = rulesOf(leagueOf(*this));
    if (!rules)
        return false;
    if (rules->PlayerProtectedList >= 99)
        return true;
    // Players on tryout contracts are counted here, whereas CountProtectedList leaves them out, so
    // this count can be the higher one.
    int count = 0;
    for (const int32_t place : protectedListPlaces(*this)) {
        const CPlayer* player = g_PlayerList.value(place);
        if (player && countsForProtectedList(*this, *player))
            ++count;
    }
    return int(rules->PlayerProtectedList) - count >= n;
}

uint16_t CTeam::CountProtectedList() const
{
    uint16_t count = 0;
    for (const int32_t place : protectedListPlaces(*this))
        if (CountsAgainstProtectedList(g_PlayerList.value(place)))
            ++count;
    return count;
}

bool CTeam::CountsAgainstProtectedList(const CPlayer* player) const
{
    // Null is accepted and counts as no, which lets callers pass a list lookup straight in.
    return player && countsForProtectedList(*this, *player) && !player->HasTryoutContract();
}

void CTeam::KiReleaseExcessContracts()
{
    const LeagueRules* rules = rulesOf(leagueOf(*this));
    if (!rules || noLimit(rules->ContractMaximum))
        return;
    QList<CPlayer*> contracted;
    GetContractedPlayers(contracted);
    // Retired and tryout players must go before the size is compared, or they would push the club
    // over the maximum and cost others their contracts.
    contracted.erase(std::remove_if(contracted.begin(), contracted.end(),
                                    [](const CPlayer* p) { return !p || p->retired || p->HasTryoutContract(); }),
                     contracted.end());
    if (contracted.size() <= rules->ContractMaximum)
        return;
    // sortValue is a scratch field on the player that the other trims here overwrite too, so it
    // has to be filled right before each sort.
    for (CPlayer* player : contracted)
        player->sortValue = player->GetPerceivedPotential(nullptr, nullptr);
    std::sort(contracted.begin(), contracted.end(), LessBySortValueAsc);
    // The check above guarantees a positive number: 53 contracts against 50 release the three
    // players with the lowest perceived potential.
    const int excess = contracted.size() - rules->ContractMaximum;
    for (int i = 0; i < excess; ++i)
        ReleasePlayer(contracted.at(i), false);
}

void CTeam::RemoveRightsMaxAge(bool byExactAge, bool nextYear)
{
    if (leagueId < 0 || !leagueOf(*this)) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("RemoveRightsMaxAge: m_iLeagueId -> -1"));
        return;
    }
    const LeagueRules* rules = rulesOf(leagueOf(*this));
    if (!rules || rules->MaximumAge >= 99)
        return;
    // The players whose rights in the league the club holds, in list order, from the list by rights holder and
    // league rather than every player of the world, each as the list held him before the releases began (they may
    // change the list's players).
    QList<CPlayer*> players;
    for (const int32_t place : playerPlacesWithRightsOf(id, leagueId))
        if (place >= 0 && place < g_PlayerList.size())
            players.append(g_PlayerList.at(place));
    for (CPlayer* player : players) {
        // The rights are tested again at each turn, since an earlier release in this loop may have
        // changed them.
        if (!player || isInactive(*player) || player->GetLeagueRightsTeam(leagueId) != id)
            continue;
        // nextYear matters only for the age by calendar year; with byExactAge it is ignored.
        const int age = byExactAge ? int(player->GetAge()) : ageByYear(*player, nextYear ? 1 : 0);
        if (age <= rules->MaximumAge)
            continue;
        // A player who belongs to the club or plays for it needs a full release; for anyone else
        // only the rights in this league are given up.
        if (player->FranchiseId == id || player->teamId == id)
            ReleasePlayer(player, true);
        else
            player->SetLeagueRightsTeam(leagueId, RIGHTS_RELEASED);
    }
}

void CTeam::KiClearPlayerProtectedList()
{
    const CLeague* league = leagueOf(*this);
    if (!league) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("KiClearPlayerProtectedList: m_iLeagueId -> -1"));
        return;
    }
    const LeagueRules* rules = rulesOf(league);
    if (!rules || rules->PlayerProtectedList == 0)
        return;
    // The players whose rights in the league the club holds, in list order, from the list by rights holder: not a
    // walk of every player of the world.
    QList<CPlayer*> list;
    for (const int32_t place : playerPlacesWithRightsOf(id, leagueId))
        if (CPlayer* player = place >= 0 && place < g_PlayerList.size() ? g_PlayerList.at(place) : nullptr;
            player && !isInactive(*player) && player->GetLeagueRightsTeam(leagueId) == id)
            list.append(player);
    for (CPlayer* player : list)
        player->sortValue = player->PotentialOverall;
    std::sort(list.begin(), list.end(), LessBySortValueAsc);
    const int size = rules->PlayerProtectedList;
    int excess = list.size() - size;
    // Outsiders go first, lowest potential first, as they cost only their rights. The index stays
    // put after a removal because the next player moves into the same place.
    for (int i = 0; i < list.size() && excess > 0;) {
        CPlayer* player = list.at(i);
        if (player->FranchiseId != id) {
            player->SetLeagueRightsTeam(leagueId, RIGHTS_RELEASED);
            list.removeAt(i);
            --excess;
        } else {
            ++i;
        }
    }
    // Only members remain if the list is still too long. With a size of 50, 53 players and two
    // outsiders among them, both outsiders lose their rights and then the weakest member is
    // released.
    while (list.size() > size) {
        ReleasePlayer(list.first(), true);
        list.removeFirst();
    }
    // The list counts the organisation's players as well as those whose rights it holds: while it is still too
    // long, the players of the organisation without rights go the same way, the lowest potential first, so that a
    // club whose roster the computer runs never stays over the limit (the day's roster check would stop on it
    // every day).
    int count = CountProtectedList();
    if (count <= size)
        return;
    QList<CPlayer*> members;
    for (const int32_t place : protectedListPlaces(*this)) {
        CPlayer* player = g_PlayerList.value(place);
        // Players whose rights the club holds were dealt with above, so only the others are
        // gathered.
        if (CountsAgainstProtectedList(player) && player->GetLeagueRightsTeam(leagueId) != id)
            members.append(player);
    }
    for (CPlayer* player : members)
        player->sortValue = player->PotentialOverall;
    std::sort(members.begin(), members.end(), LessBySortValueAsc);
    for (CPlayer* player : members) {
        if (count <= size)
            break;
        ReleasePlayer(player, true);
        // The count falls only if the release really took him off the list; otherwise the loop
        // goes on to the next player.
        if (!CountsAgainstProtectedList(player))
            --count;
    }
}

void CTeam::FitPayrollUnderCap()
{
    const CLeague* league = leagueOf(*this);
    const LeagueRules* rules = rulesOf(league);
    if (!rules)
        return;
    QList<CPlayer*> members;
    double payroll = 0.0;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->retired || player->FranchiseId != id || player->IsLoaned())
            continue;
        members.append(player);
        payroll += currentCapHit(*player, true);
    }
    for (CPlayer* player : members)
        player->sortValue = player->Overall;
    std::sort(members.begin(), members.end(), LessBySortValueDesc);

    const double average = league->m_iSalaryAnchors[kAverageSalaryAnchor];
    // The aim is a payroll two average salaries below the cap. With a payroll of 80 million, an
    // average of 2 and a cap of 82, the excess is 2 million and the target 2.1.
    const double excess = payroll + 2.0 * average - double(rules->SalaryCap);
    if (excess > 0 && rules->SalaryCap > 0) {
        double target = excess * 1.05;
        bool changed = true;
        // Each pass cuts salaries by a tenth, best players first, and passes repeat until the
        // target is met. A pass that changes nothing ends the loop, which would otherwise never
        // finish once everyone is near the minimum.
        while (target >= 1.0 && changed) {
            changed = false;
            for (CPlayer* player : members) {
                Contract* contract = player->GetContract(false, false);
                if (!contract)
                    continue;
                const double capHit = contract->GetCapHit(player, true, false, false, false, true);
                const int32_t newSalary = int32_t(capHit * 0.9);
                // A cut that would land on the minimum salary or below it is skipped, so no salary
                // is lowered that far.
                if (newSalary <= rules->MinimumSalary)
                    continue;
                target -= capHit - newSalary;
                const int years = contract->GetYearsLeft();
                // Only the current and remaining seasons are rewritten, each with the same flat
                // amount; seasons already played keep their figures.
                for (int slot = contract->CurrentSeason; slot < contract->CurrentSeason + years; ++slot) {
                    contract->SetSalary(slot, 0, newSalary);
                    contract->SetSalary(slot, 1, newSalary);
                }
                contract->FixedCapHit = newSalary;
                changed = true;
                // Cutting on once the target is met would take more from the players than the cap needs.
                if (target < 1.0)
                    break;
            }
        }
    }
    // This runs for every league with a cap, even when the payroll already fitted: signed next
    // contracts of all members are ended.
    if (rules->SalaryCap > 0 && !members.isEmpty()) {
        bool ended = false;
        for (CPlayer* player : members) {
            if (Contract* next = player->GetContract(true, false)) {
                next->Status = CONTRACT_STATUS_ENDED;
                ended = true;
            }
        }
        if (ended)
            UpdateExpiringContracts();
    }
}
