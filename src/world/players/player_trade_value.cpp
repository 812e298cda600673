// What a player is worth in a trade on the 0-10 ability scale, and whether he is a prospect his club never moves.
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <algorithm>
#include <cmath>

namespace {

// Gives null for a missing team as well as an unknown league, so callers need only one test.
const CLeague* leagueOfTeam(const CTeam* team)
{
    return team ? g_LeagueList.value(team->leagueId, nullptr) : nullptr;
}

// The salary step of an average salary on the league's four levels.
double salaryFigure(double salary, const CLeague& league)
{
    const double l1 = league.m_iSalaryAnchors[0];
    const double l2 = league.m_iSalaryAnchors[1];
    const double l3 = league.m_iSalaryAnchors[2];
    const double l4 = league.m_iSalaryAnchors[3];
    // Splits the top band: with l3 at 3 and l4 at 5 this is 4, and the 7.5 step starts at 3.5. The
    // tests run downwards, so the first match decides.
    const double upperMid = (l3 + l4) / 2.0;
    if (salary >= l4)
        return 9.0;
    if (salary >= upperMid)
        return 8.0;
    if (salary >= (l3 + upperMid) / 2.0)
        return 7.5;
    if (salary >= l3)
        return 7.0;
    if (salary >= l2)
        return 6.0;
    if (salary >= l1)
        return 5.0;
    return 4.0;
}

}  // namespace

// Starts from the ability as the viewer perceives it, then adds and subtracts for contract, age,
// injury, manager and potential. The age factor comes last and scales that whole sum; the result
// is not clamped.
double CPlayer::GetTradeValue(const CTeam* team, const CTeam* viewer) const
{
    const CLeague* league = leagueOfTeam(team);
    const LeagueRules* rules = league ? g_RulesList.value(league->m_nRulesIndex, nullptr) : nullptr;
    const double ability = GetPerceivedAbility(viewer, nullptr);
    double value = ability;
    const Contract* contract = GetContract(false, false);
    if (contract && league) {
        const double salary = contract->GetAverageSalary(false) * (Position == 0 ? 1.3 : 1.0);
        const double figure = salaryFigure(salary, *league);
        const double years = contract->GetYearsLeft();
        // Ability 8 against figure 6 with 4 years left adds 4 * 2 * 0.05 = 0.4; the bonus stops at
        // 1.
        if (ability > figure)
            value += std::min(1.0, years * (ability - figure) * 0.05);
        else if (ability < figure)
            value -= years / 12.0 + 1.25 * ability / figure;
    }
    // Counted by calendar year, unlike GetAge below; without a world state it comes out as 0.
    const int seasonYear = g_WorldState ? g_WorldState->current_year : birthDate.year();
    const int seasonAge = seasonYear - birthDate.year();
    if (rules && rules->MaximumAge > 0) {
        if (seasonAge == rules->MaximumAge)
            value -= rules->OveragePlayers == 0 ? 0.75 : 1.0;
        else if (seasonAge == rules->MaximumAge - 1)
            value -= 1.0;
    }
    if (contract && contract->GetYearsLeft() == 1 && UnrestrictedAtEnd)
        value -= 0.25;
    // 29 to 84 days out cost 0.25, longer ones 0.75, shorter ones nothing.
    if (InjuryId >= 0) {
        if (InjuryDaysLeft > 84)
            value -= 0.75;
        else if (InjuryDaysLeft > 28)
            value -= 0.25;
    }
    const CTeam* organisation = g_TeamList.value(FranchiseId, nullptr);
    const int32_t manager = organisation ? organisation->GetGeneralManager() : -1;
    if (const CPersonal* person = g_PersonalList.value(manager, nullptr))
        value += person->negotiating / 50;
    const int age = GetAge();
    if (team != organisation)
        value -= age >= 20 ? 0.2 : 0.1;
    const double potential = GetPerceivedPotential(viewer, nullptr);
    // At 22, ability 6 with potential 8 adds 0.8 * 2 = 1.6; from 26 on potential adds nothing.
    if (potential > ability) {
        if (age <= 20)
            value += 0.9 * (potential - ability);
        else if (age <= 23)
            value += 0.8 * (potential - ability);
        else if (age <= 25)
            value += 0.6 * (potential - ability);
    }
    // Age 33 leaves 100 - 2 * 4 = 92 percent.
    if (age >= 30)
        value *= (100.0 - 2.0 * (age - 29)) / 100.0;
    return value;
}

// Reads the stored potential, not a viewer's perception, so the answer does not depend on who
// asks. Both limits are strict: exactly 9.25 passes only with SecondRole 1.
bool CPlayer::IsUntouchableProspect() const
{
    if (GetAge() >= 26)
        return false;
    return PotentialRating > 9.25 || (PotentialRating > 8.75 && SecondRole == 1);
}
