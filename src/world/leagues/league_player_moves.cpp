// CLeague::MovePlayer: the one move of the computer's roster work in leagues not simulated game by game, with
// the contract, rights and transaction the new club's league asks for.
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/club_members.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QObject>

#include <algorithm>

namespace {

constexpr uint8_t kMoveTransaction = 11;
constexpr int32_t kMoveCounter = 120;
constexpr int32_t kMoveLock = 999;

CLeague* leagueOfTeam(const CTeam* team)
{
    return team ? CLeague::get(team->leagueId) : nullptr;
}

const LeagueRules* rulesOfLeague(const CLeague* league)
{
    return league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
}

bool hasSeasons(const Contract& contract)
{
    for (int slot = 0; slot < contract.SlotCount; ++slot)
        if (contract.GetSalary(slot, 0) >= 0)
            return true;
    return false;
}

void setEverySeason(Contract& contract, int32_t salary)
{
    for (int slot = 0; slot < contract.SlotCount; ++slot)
        if (contract.GetSalary(slot, 0) >= 0 || slot == 0) {
            contract.SetSalary(slot, 0, salary);
            contract.SetSalary(slot, 1, salary);
        }
}

// The contract the new league asks for.
void adaptContract(CPlayer& player, Contract& contract, const CTeam& club, const CLeague& league)
{
    const CTeam* former = CTeam::get(contract.TeamId);
    const CLeague* formerLeague = leagueOfTeam(former);
    const bool formerJunior = formerLeague && formerLeague->m_iLeagueType != LEAGUE_SENIOR;
    const bool namesClub = contract.TeamId == club.id;
    contract.TeamId = club.id;
    if (league.m_iLeagueType == LEAGUE_SENIOR && league.m_bPlayable) {
        if (formerJunior || namesClub || !hasSeasons(contract)) {
            contract.Type = CONTRACT_TYPE_STANDARD;
            for (int slot = 0; slot < Contract::kSlotCount; ++slot) {
                const int32_t salary = slot == 0 ? league.m_iSalaryAnchors[0] : -1;
                contract.SetSalary(slot, 0, salary);
                contract.SetSalary(slot, 1, salary);
            }
        }
    } else if (league.m_iLeagueType == LEAGUE_SENIOR) {
        contract.Type = CONTRACT_TYPE_STANDARD;
        setEverySeason(contract, roundMoney(player.CalculateSalaryValue(&league, &club, false, false, false), true));
    } else {
        contract.Type = CONTRACT_TYPE_JUNIOR;
        setEverySeason(contract, league.m_iLeagueType == LEAGUE_MAJOR_JUNIOR ? 3000 : 1000);
    }
    // A league without a top salary set caps nothing.
    const int32_t top = league.m_iSalaryAnchors[3];
    if (top > 0)
        for (int slot = 0; slot < contract.SlotCount; ++slot)
            for (int kind = 0; kind < 2; ++kind)
                if (contract.GetSalary(slot, kind) > top)
                    contract.SetSalary(slot, kind, top);
    contract.CurrentSeason = 0;
}

// A computer club over its protected-list size gives up the rights of the weakest player it neither employs
// nor owns; when it owns them all, it releases its weakest player on the reserve list.
void trimProtectedList(CTeam& club, const CLeague& league, const LeagueRules& rules)
{
    QList<CPlayer*> held;
    // The club checks first: the contract walk is needed only for the club's own.
    for (CPlayer* p : qAsConst(g_PlayerList))
        if (p && !p->retired && !p->IsSlotFree() &&
            (p->FranchiseId == club.id || p->GetLeagueRightsTeam(league.m_iId) == club.id) &&
            !p->HasTryoutContract())
            held.append(p);
    if (held.size() <= int(rules.PlayerProtectedList))
        return;
    std::stable_sort(held.begin(), held.end(), [](const CPlayer* a, const CPlayer* b) { return a->Overall < b->Overall; });
    for (CPlayer* p : qAsConst(held))
        if (p->teamId != club.id && p->FranchiseId != club.id) {
            p->SetLeagueRightsTeam(league.m_iId, RIGHTS_RELEASED);
            return;
        }
    for (CPlayer* p : qAsConst(held))
        if (p->RosterStatus == 3 && p->FranchiseId == club.id) {
            club.ReleasePlayer(p, false);
            return;
        }
}

}  // namespace

bool CLeague::MovePlayer(CPlayer* player, CTeam* club, bool loan)
{
    CLeague* league = leagueOfTeam(club);
    const LeagueRules* rules = rulesOfLeague(league);
    if (!player || !club || !league) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("MovePlayer - %1 -> NULL ").arg(player ? "Team" : "Player"));
        return false;
    }
    // The franchise roster follows the organisation in every league, so that no roster keeps a player who left; so
    // does the list of expiring contracts of the club he leaves.
    if (CTeam* organisation = loan ? nullptr : CTeam::get(player->FranchiseId)) {
        organisation->franchiseRoster.removeAll(player);
        if (organisation != club)
            organisation->expiringContracts.removeAll(player->id);
    }
    const int32_t fromTeam = player->teamId;
    if (CTeam* previous = CTeam::get(fromTeam)) {
        previous->RemoveFromRosterLists(player);
        previous->RemoveFromLines(player->id);
        previous->RemoveCaptain(player->id);
    }
    // Plain writes, not the list-keeping setters: these moves come in long runs with no list read between them,
    // and taking the lists again once after the run costs less than moving a place in them for each.
    player->teamId = club->id;
    if (!loan)
        player->FranchiseId = club->id;

    // A player who comes without a contract gets one with the club, on the terms its league sets below. Only his
    // contracts change meanwhile: the lists by contract club take his place with the club instead of being taken
    // again from every player.
    Contract* contract = nullptr;
    {
        const ContractClubsKept kept(*player);
        if (!loan && !player->GetContract(false, false))
            player->AddContract();
        contract = loan ? nullptr : player->GetContract(false, false);
        if (contract)
            adaptContract(*player, *contract, *club, *league);
    }
    if (contract && rules && rules->UsesPlayerRights())
        player->SetLeagueRightsTeam(league->m_iId, club->id);

    if (!loan && !club->franchiseRoster.contains(player))
        club->AddToFranchiseRoster(player);
    if (league->m_bPlayable) {
        club->AssignJerseyNumber(player);
        if (!loan) {
            if (contract)
                player->UpdateUnrestrictedStatus(*contract);
            league->GenerateScoutReports(player);
        }
        club->KiAssignPlayerTraining(player);
        if (!loan && rules && rules->PlayerProtectedList > 0 && club->IsAiControlled(TASK_ROSTER_MOVES))
            trimProtectedList(*club, *league, *rules);
    }
    player->MoveReluctance = kMoveCounter;
    player->PendingCount = kMoveLock;
    player->AddTransaction(kMoveTransaction, player->id, fromTeam, club->id, QObject::tr("Move"), 0);
    return true;
}
