// The staff contract terms a staff member names a club, the checks before them and the expiry year.
#include "app/staff/staff_contract_terms.h"

#include "foundation/number_text.h"
#include "foundation/random_generator.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QCoreApplication>

namespace {

// The context is part of the lookup key: under another name the translations of these texts would
// not be found and the English would show.
QString tr(const char* text)
{
    return QCoreApplication::translate("SignStaffDialog", text);
}

}  // namespace

int32_t StaffMoneyForContract(const CTeam& team, const CPersonal* member)
{
    // Widening the first operand makes the whole sum 64-bit, and the clamp below keeps the result
    // from wrapping. With a budget of 5,000,000, compensation of 500,000 and a payroll of
    // 4,200,000, a newcomer can get 300,000; a member of this club earning 400,000 can get
    // 700,000. The result is negative when the club is overspent.
    int64_t money = int64_t(team.staffBudget) - team.staffCompensation - team.GetStaffPayroll();
    if (member && member->teamId == team.id)
        money += member->salary;
    return int32_t(qBound<int64_t>(INT32_MIN, money, INT32_MAX));
}

bool IsStaffNotInterested(const CPersonal& member, const CLeague& league)
{
    // At level 0.5 a reputation of 51 refuses and 50 does not; from level 1.0 up nobody refuses.
    return member.reputation > league.m_dLevel * 100.0 && league.m_dLevel < 1.0;
}

void StaffContractSalaries(int32_t demand, int32_t out[3])
{
    // The demand itself is passed on unrounded; only the two reduced salaries go through
    // roundMoney, after the cast has dropped their fraction.
    out[0] = demand;
    out[1] = roundMoney(int32_t(demand * 0.95), true);
    out[2] = roundMoney(int32_t(demand * 0.9), true);
}

QStringList StaffContractOptionTexts(const int32_t salaries[3], const int32_t seasons[3])
{
    QStringList texts;
    for (int i = 0; i < 3; ++i) {
        // Only the first contract can last one season, as StaffContractTermsFor gives the later
        // ones at least two.
        if (i == 0 && seasons[0] <= 1)
            texts << tr("%1 for 1 season").arg(moneyToString(salaries[0]));
        else
            texts << tr("%1 for %2 seasons").arg(moneyToString(salaries[i])).arg(seasons[i]);
    }
    return texts;
}

StaffContractTerms StaffContractTermsFor(const CPersonal& member, const CTeam& team)
{
    StaffContractTerms terms;
    const CLeague* league = CLeague::get(team.GetLeagueId());
    if (!league)
        return terms;
    // The demand is drawn before the checks, so a refusal carries it too, and lack of interest is
    // reported ahead of lack of money. Moving a draw changes what the shared generator gives to
    // later callers.
    terms.demand = member.GetSalaryDemand(league);
    const QString name = member.GetFullName();
    if (IsStaffNotInterested(member, *league)) {
        terms.state = StaffTermsState::NotInterested;
        terms.heading = tr("Signing not Possible!");
        terms.message = tr("%1 is not interested.").arg(name);
        return terms;
    }
    if (terms.demand > StaffMoneyForContract(team, &member)) {
        terms.state = StaffTermsState::CannotAfford;
        terms.heading = tr("Signing not Possible!");
        terms.message = tr("You can't afford to sign %1. His demand is too high.").arg(name);
        return terms;
    }
    terms.state = StaffTermsState::Offered;
    terms.heading = tr("%1 demands one of the following contracts:").arg(name);
    StaffContractSalaries(terms.demand, terms.salaries);
    int32_t bonus = 0;
    // A higher reputation makes the extra season likelier, a higher league level less likely. At
    // level 1.0 a draw of 0.5 gives 50, so a reputation of 50 earns the season and 49 does not.
    if (g_Random.rand() * league->m_dLevel * 100.0 <= member.reputation)
        ++bonus;
    const CTournament* playoffs = league->GetPlayoffTournament();
    if (playoffs && playoffs->GetChampion(false) == team.id)
        ++bonus;
    // The bonus lengthens all three contracts alike: 0 gives 1, 2 and 3 seasons, 2 gives 3, 4 and
    // 5. The longest goes with the lowest salary.
    for (int i = 0; i < 3; ++i)
        terms.seasons[i] = i + 1 + bonus;
    terms.optionTexts = StaffContractOptionTexts(terms.salaries, terms.seasons);
    return terms;
}

int StaffContractEndMonth(const CLeague* league)
{
    if (!league || !league->m_FreeAgencyDate.isValid())
        return 6;
    // Stepping back one day, not one month, turns 1 July into June but leaves 15 July in July.
    return league->m_FreeAgencyDate.addDays(-1).month();
}

int StaffContractExpiryYear(const CPersonal& member, const CLeague* league, const QDate& today)
{
    if (member.teamId < 0 || member.contractYears == 0)
        return -1;
    const int years = member.contractYears;
    // With June as the end month and two years left, October 2025 gives 2027 and so does March
    // 2026. In June itself the contract year still counts as running, as the comparison is strict.
    return StaffContractEndMonth(league) < today.month() ? today.year() + years : today.year() + years - 1;
}
