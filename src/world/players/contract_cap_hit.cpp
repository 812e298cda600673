// Contract::GetCapHit: what a contract counts against the salary cap of the club that holds it.
#include "world/players/contract.h"

#include "foundation/trace_log.h"
#include "world/players/player_contract_support.h"

#include <cmath>

namespace {

constexpr int kCapHitSlots = 13;  // the last slot of the table never counts towards the cap hit

// What a salary still counts while it is buried with an affiliate: the part above the minimum salary and the
// buried relief; false when the rules give no relief or the salary does not reach past it.
bool buriedRelief(const LeagueRules* contractRules, int32_t salary, double& counted)
{
    if (!contractRules || contractRules->BuriedCapRelief <= 0)
        return false;
    const int64_t threshold = int64_t(contractRules->MinimumSalary) + contractRules->BuriedCapRelief;
    if (threshold <= 0 || threshold >= salary)
        return false;
    counted = double(salary - threshold);
    return true;
}

}  // namespace

double Contract::GetCapHit(const CPlayer* player, bool fromSalaries, bool prorate, bool perDay, bool keepMinor,
                           bool claimTeam) const
{
    const CTeam* contractTeam = CTeam::get(TeamId);
    if (!contractTeam) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("Get Cap Hit - No Team "));
        return 0.0;
    }
    const CLeague* contractLeague = contracts::leagueOfTeam(contractTeam);
    const LeagueRules* contractRules = contracts::rulesOfLeague(contractLeague);
    if (!contractLeague) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("Get Cap Hit - No League "));
        return 0.0;
    }
    if (!player)
        return 0.0;

    // The club he is counted with: the club claiming him off waivers when asked, else the club he plays for.
    const CTeam* team = nullptr;
    if (claimTeam && player->RosterStatus == 2)
        team = CTeam::get(player->WaiverClaimTeam);
    if (!team)
        team = CTeam::get(player->teamId);
    const LeagueRules* teamRules = contracts::rulesOfTeam(team);
    const bool onReserve = player->RosterStatus == 3;
    const bool buried = team && team->IsParentTeam(contractTeam->GetId());
    const bool withContractTeam = team == contractTeam;
    const bool organisationContract = player->FranchiseId == contractTeam->GetId();
    const double teamMinimum = teamRules ? double(teamRules->MinimumSalary) : 0.0;

    double value = 0.0;
    if (fromSalaries && FixedCapHit > 0) {
        if (!team || withContractTeam || !organisationContract)
            value = onReserve ? 0.0 : double(FixedCapHit);
        else if (buried)
            buriedRelief(contractRules, FixedCapHit, value);
        else
            value = keepMinor ? double(FixedCapHit) : teamMinimum;
    } else {
        if (GetYearsLeft() == 0)
            return 0.0;
        double sum = 0.0;
        int counted = 0;
        // GetSalary(slot, 0) read in place: a club's payroll asks this of every contract it counts.
        const int32_t* salaries = Salaries.constData();
        const int stored = Salaries.size();
        for (int slot = 0; slot < kCapHitSlots; ++slot) {
            if (!fromSalaries) {
                if (onReserve)
                    return 0.0;
                if (teamRules) {
                    sum += teamMinimum;
                    ++counted;
                }
                continue;
            }
            const int32_t salary = 2 * slot < stored ? salaries[2 * slot] : -1;
            if (salary < 0)
                continue;
            if (!team || (!withContractTeam && !organisationContract)) {
                sum += salary;
            } else if (buried) {
                double relief = 0.0;
                if (!buriedRelief(contractRules, salary, relief))
                    continue;
                sum += relief;
            } else if (!withContractTeam) {
                // With another club of his organisation's contract the minimum salary of that club's league
                // counts, unless the full salary is kept.
                if (!keepMinor)
                    return teamMinimum;
                sum += salary;
            } else {
                if (onReserve)
                    return 0.0;
                sum += salary;
            }
            ++counted;
        }
        value = counted > 0 ? std::floor(sum / counted + 0.5) : 0.0;
    }

    if (value > 0.0 && prorate && contractLeague->m_bPlayable) {
        const QDate end = contractLeague->GetRegularSeasonEnd();
        const int64_t seasonDays = contractLeague->GetRegularSeasonStart().daysTo(end);
        const int64_t daysLeft = std::min<int64_t>(contracts::today().daysTo(end), seasonDays);
        if (seasonDays < 1 || daysLeft < 1)
            return 0.0;
        const double daily = value / double(seasonDays);
        return perDay ? daily : daily * double(daysLeft);
    }
    return value;
}

namespace {

// The contract team's league; null (the contract counts nothing) without team or league.
const CLeague* contractTeamLeague(const Contract& contract)
{
    const CTeam* team = CTeam::get(contract.TeamId);
    return team ? contracts::leagueOfTeam(team) : nullptr;
}

// The mean, as GetCapHit rounds it, of what the seasons' salaries count: `counts` gives a salary's part, false
// when the season is left out of the mean.
template <typename Counts>
double meanOverSeasons(const Contract& contract, Counts counts)
{
    double sum = 0.0;
    int counted = 0;
    for (int slot = 0; slot < kCapHitSlots; ++slot) {
        const int32_t salary = contract.GetSalary(slot, 0);
        double part = 0.0;
        if (salary < 0 || !counts(salary, part))
            continue;
        sum += part;
        ++counted;
    }
    return counted > 0 ? std::floor(sum / counted + 0.5) : 0.0;
}

}  // namespace

double Contract::GetCapHitWithClub() const
{
    if (!contractTeamLeague(*this))
        return 0.0;
    if (FixedCapHit > 0)
        return double(FixedCapHit);
    if (GetYearsLeft() == 0)
        return 0.0;
    return meanOverSeasons(*this, [](int32_t salary, double& part) {
        part = double(salary);
        return true;
    });
}

double Contract::GetBuriedCapHit() const
{
    const CLeague* league = contractTeamLeague(*this);
    if (!league)
        return 0.0;
    const LeagueRules* rules = contracts::rulesOfLeague(league);
    if (FixedCapHit > 0) {
        double value = 0.0;
        buriedRelief(rules, FixedCapHit, value);
        return value;
    }
    if (GetYearsLeft() == 0)
        return 0.0;
    return meanOverSeasons(*this, [rules](int32_t salary, double& part) { return buriedRelief(rules, salary, part); });
}
