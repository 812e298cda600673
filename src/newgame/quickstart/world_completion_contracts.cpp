// The coaches' philosophies, the leagues' season awards, the players' contracts of the contract year so far and
// the league settings every built world starts with.
#include "newgame/quickstart/world_completion.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "newgame/quickstart/master_import.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <algorithm>

namespace master {

namespace {

QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

const CTeam* activeTeam(int32_t index)
{
    const CTeam* team = index >= 0 ? CTeam::get(index) : nullptr;
    return team && team->active ? team : nullptr;
}

const LeagueRules* rulesOf(const CLeague* league)
{
    return league ? LeagueRules::get(league->GetRulesIndex()) : nullptr;
}

// The minor option on the current contract of a young player of the league whose rules keep it; a foreigner
// only while the rules let foreigners have it too.
void markMinorOption(CPlayer& player, Contract* contract, const CTeam& organisation, const CLeague& league,
                     const LeagueRules& rules, const QString& optionLeague)
{
    if (!contract || optionLeague.isEmpty() || league.GetAbbreviation() != optionLeague)
        return;
    if (!rules.MinorOption || !rules.OptionFlag4 || player.GetAge() > rules.MinorOptionMaxAge)
        return;
    if (rules.OptionFlag7 || !league.IsPlayerForeigner(&player, &organisation))
        contract->TwoWayOffered = true;
}

// The major-league salary of every season left raised to the league's minimum.
void raiseToMinimumSalary(Contract& contract, int32_t minimum)
{
    for (int slot = contract.CurrentSeason; slot < Contract::kSlotCount; ++slot) {
        const int32_t salary = contract.GetSalary(slot, 0);
        if (salary >= 0 && salary < minimum)
            contract.SetSalary(slot, 0, minimum);
    }
}

}  // namespace

void giveCoachesPhilosophies()
{
    for (CPersonal* staff : qAsConst(g_PersonalList))
        if (staff && (staff->job == JOB_GM_HEAD_COACH || staff->job == JOB_HEAD_COACH))
            staff->AddMissingStandardPhilosophies();
}

void giveLeaguesSeasonAwards()
{
    for (CLeague* league : qAsConst(g_LeagueList))
        if (league)
            league->m_lAwards.append(createSeasonLeagueAwards());
}

void adjustPlayerContracts(bool historical)
{
    if (historical)
        return;
    const QDate date = today();
    const QString optionLeague = leagueOfRule(LeagueRule::MinorOptionContracts);
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player)
            continue;
        const CTeam* organisation = activeTeam(player->FranchiseId);
        if (!organisation)
            continue;
        const CLeague* league = CLeague::get(organisation->leagueId);
        const LeagueRules* rules = rulesOf(league);
        Contract* contract = player->GetContract(false, false);
        // The contract was signed in an earlier contract year than the one the world starts in.
        if (contract && contract->CreatedDate.isValid())
            contract->CreatedDate = contract->CreatedDate.addYears(-1);
        if (league && rules)
            markMinorOption(*player, contract, *organisation, *league, *rules, optionLeague);
        // Playing for an affiliate pays at least the organisation league's minimum.
        if (int32_t(player->teamId) != organisation->id && contract && rules && rules->MinimumSalary > 0 &&
            player->GetCurrentSalary(false, true) < rules->MinimumSalary)
            raiseToMinimumSalary(*contract, rules->MinimumSalary);
        const int32_t days = contractDaysSoFar(league, date);
        for (int32_t d = 0; d < days; ++d)
            player->PayDailySalary();
    }
}

void settleLeagueSettings()
{
    for (CLeague* league : qAsConst(g_LeagueList))
        if (league && league->m_bActive)
            league->CalculateRatingLevels();
    for (LeagueRules* rules : qAsConst(g_RulesList)) {
        if (!rules)
            continue;
        rules->SuddenDeath = true;
        rules->SuddenDeathPO = true;
    }
}

}  // namespace master
