// The players of an imported world settled one by one: whom each belongs to, the contract he needs, the league
// rights he has lost by age, his draft history, his birth nation and city, his reputation and his loan club.
#include "newgame/quickstart/world_completion.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/trace_log.h"
#include "newgame/quickstart/master_import.h"
#include "world/city.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/region.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

namespace master {

namespace {

// Our master data's region of the United States and Canada: where a player without club, nation or city is
// taken to be born.
const char* const kFreeAgentBirthRegion = "North America";

bool listsParent(const CTeam& club, int32_t teamId)
{
    for (int32_t parent : club.parentTeams)
        if (parent == teamId)
            return true;
    return false;
}

bool takesRule(const CLeague* league, LeagueRule rule)
{
    return league && leagueTakesRule(rule, league->GetAbbreviation());
}

// A player who plays for a club that is neither his organisation nor one of its affiliates belongs to that
// club from now on, without the salaries of his old organisation; a major-junior club keeps him on loan.
void settleOrganisation(CPlayer& player, CTeam& organisation)
{
    CTeam* club = CTeam::get(player.teamId);
    if (!organisation.active || (club && !club->active))
        return;
    if (!club) {
        player.teamId = organisation.id;
        club = &organisation;
    }
    if (club == &organisation || listsParent(*club, organisation.id))
        return;
    if (takesRule(CLeague::get(club->leagueId), LeagueRule::MajorJunior))
        return;
    player.FranchiseId = club->id;
    if (Contract* contract = player.GetContract(false, false)) {
        contract->TeamId = club->id;
        for (int slot = 0; slot < Contract::kSlotCount; ++slot) {
            contract->SetSalary(slot, 0, -1);
            contract->SetSalary(slot, 1, -1);
        }
        contract->FixedCapHit = -1;
    }
}

// A player whose running contract pays nothing gets one from his organisation as long as the old one had left.
void giveNeededContract(CPlayer& player)
{
    uint16_t years = 0;
    if (const Contract* contract = player.GetContract(false, false)) {
        if (contract->GetYearsLeft() >= 1) {
            years = contract->GetYearsLeft();
            if (contract->GetAverageSalary(false) > 0)
                return;
        }
    }
    const CTeam* organisation = CTeam::get(player.FranchiseId);
    if (!organisation || !organisation->active)
        return;
    const CLeague* league = CLeague::get(organisation->leagueId);
    // An active club always has a league here (the selection deactivates the others); without one there are
    // no rules to make a contract by.
    if (!league)
        return;
    if (!league->m_bPlayable) {
        player.CreateNewContract(false, years, false, false, false);
        return;
    }
    const CTeam* club = CTeam::get(player.teamId);
    const CLeague* clubLeague = club ? CLeague::get(club->leagueId) : nullptr;
    if (!clubLeague)
        return;
    if (takesRule(clubLeague, LeagueRule::JuniorNoTeamTerms))
        player.CreateNewContract(false, years, false, false, false);
    else if (takesRule(league, LeagueRule::NoEntryLevelContracts))
        player.CreateNewContract(true, years, true, false, false);
    else
        player.CreateNewContract(true, years, false, true, false);
}

// Rights nobody holds in a league whose draft he is too old for are released.
void releaseRightsPastDraftAge(CPlayer& player)
{
    if (!player.birthDate.isValid())
        return;
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || !league->m_bActive || player.GetLeagueRightsTeam(league->m_iId) != RIGHTS_NOBODY)
            continue;
        const Draft* draft = Draft::get(league->GetDraftIndex());
        if (!draft || !draft->m_Date.isValid())
            continue;
        int age = draft->m_Date.year() - player.birthDate.year();
        const int month = player.birthDate.month();
        const int day = player.birthDate.day();
        if (draft->m_nCutoffMonth < month || (draft->m_nCutoffMonth == month && draft->m_nCutoffDay < day))
            --age;
        int32_t limit = -1;
        if (draft->IsPlayerEligible(player, true))
            limit = draft->m_iMaximumAgeOne;
        else if (draft->m_bSecondNationRegion && draft->IsPlayerEligible(player, false))
            limit = draft->m_iMaximumAgeTwo;
        if (limit >= 0 && age > limit)
            player.SetLeagueRightsTeam(league->m_iId, RIGHTS_RELEASED);
    }
}

bool clubGone(int32_t teamId)
{
    const CTeam* team = CTeam::get(teamId);
    return team && (team->leagueId == -1 || !team->active);
}

// A draft-history row keeps no club that is gone: the club he played for is cleared, a row of a drafting club
// that is gone is removed.
void dropGoneClubsFromDraftHistory(CPlayer& player)
{
    constexpr int kDraftingTeam = 4;
    constexpr int kPlayedFor = 6;
    int row = 0;
    while (row < player.GetDraftHistoryCount()) {
        if (clubGone(player.GetDraftHistoryValue(row, kPlayedFor)))
            player.SetDraftRecordValue(row, kPlayedFor, -1);
        if (clubGone(player.GetDraftHistoryValue(row, kDraftingTeam)))
            player.RemoveDraftHistoryRow(row);  // the next row takes its place
        else
            ++row;
    }
}

// A player on loan (playing for a club that is neither his organisation nor its affiliate) has that club on
// his contract as the club he returns to. Our league records carry no loan code of their own: the code is 0.
void recordLoanClub(CPlayer& player)
{
    const int32_t organisation = player.FranchiseId;
    const int32_t teamId = player.teamId;
    if (organisation < 0 || teamId < 0 || organisation == teamId)
        return;
    const CTeam* club = CTeam::get(teamId);
    if (!club || !club->active || listsParent(*club, organisation))
        return;
    Contract* contract = player.GetContract(false, false);
    if (contract && CLeague::get(club->leagueId)) {
        contract->JuniorTeamId = club->id;
        contract->JuniorReturnAge = 0;
    }
}

}  // namespace

const Region* freeAgentBirthRegion()
{
    for (const Region* region : qAsConst(g_RegionList))
        if (region && region->name == QLatin1String(kFreeAgentBirthRegion))
            return region;
    return nullptr;
}

void settleBirthNationAndCity(CPerson& person, const Region* freeAgentRegion)
{
    if (const Nation* nation = Nation::get(person.nation)) {
        if (person.birthCity == -1)
            person.birthCity = nation->PickRandomCity(false);
        return;
    }
    if (const City* city = City::get(person.birthCity)) {
        const int32_t nation = city->GetNationIndex();
        if (Nation::get(nation))
            person.nation = uint16_t(nation);
        return;
    }
    if (int32_t(person.teamId) >= 0) {
        const CTeam* club = CTeam::get(person.teamId);
        const CLeague* league = club && club->active ? CLeague::get(club->leagueId) : nullptr;
        if (!league)
            return;
        if (Nation::get(league->GetNationIndex())) {
            person.nation = league->GetNationIndex();
        } else if (const Region* region = Region::get(league->GetRegionIndex())) {
            const int32_t drawn = region->PickRandomNation(false);
            if (Nation::get(drawn))
                person.nation = uint16_t(drawn);
        }
        if (const Nation* nation = Nation::get(person.nation))
            person.birthCity = nation->PickRandomCity(false);
        return;
    }
    if (!freeAgentRegion)
        return;
    person.birthCity = freeAgentRegion->PickRandomCity(false);
    if (const City* city = City::get(person.birthCity)) {
        const int32_t nation = city->GetNationIndex();
        if (Nation::get(nation))
            person.nation = uint16_t(nation);
    }
}

void settlePlayerContractsAndOrigins(ProgressSink& progress)
{
    progress.open(g_PlayerList.size());
    if (g_trace_mode)
        writeTraceLine(QString(), QStringLiteral("Player Contracts"));
    const QString text = QCoreApplication::translate("QuickStartBuild", "Create Contracts");
    const Region* freeAgentRegion = freeAgentBirthRegion();
    for (int j = 0; j < g_PlayerList.size(); ++j) {
        progress.update(j, text);
        CPlayer* player = g_PlayerList.at(j);
        if (!player)
            continue;
        CTeam* organisation = int32_t(player->FranchiseId) >= 0 ? CTeam::get(player->FranchiseId) : nullptr;
        if (organisation) {
            settleOrganisation(*player, *organisation);
            giveNeededContract(*player);
        }
        releaseRightsPastDraftAge(*player);
        dropGoneClubsFromDraftHistory(*player);
        settleBirthNationAndCity(*player, freeAgentRegion);
        player->InitReputation();
        recordLoanClub(*player);
    }
    progress.close();
}

}  // namespace master
