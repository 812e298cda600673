// How a player weighs contract offers: the value of an offer in his eyes, its distance from acceptance, the
// comparison of two offers, and closing his open offers once he has signed.
#include "app/trace_log.h"
#include "foundation/globals.h"
#include "world/players/player_contract_support.h"
#include "world/players/player_template.h"

#include <algorithm>
#include <cmath>

namespace {

// The length factor and the length mood of an offer whose term differs from the wished one by diff years
// (offered minus wished): young players dislike longer terms, older ones welcome them.
struct LengthRow
{
    // Applied to the offer value up to and including age 25; from 26 on GetOfferValue reads the
    // older column instead.
    double youngFactor;
    double olderFactor;
    // Positive when the term is longer than he wished, negative when it is shorter, 0 when it
    // fits. The older column has no positive entry, because a longer term does not bother those
    // players.
    int32_t youngMood;
    int32_t olderMood;
};

LengthRow lengthRow(int diff)
{
    if (diff >= 5)
        return {0.3, 1.35, 3, 0};
    switch (diff) {
    case 4:
        return {0.5, 1.3, 3, 0};
    case 3:
        return {0.6, 1.25, 3, 0};
    case 2:
        return {0.7, 1.2, 2, 0};
    case 1:
        return {0.85, 1.1, 2, 0};
    case 0:
        return {1.0, 1.0, 0, 0};
    case -1:
        return {0.85, 0.85, -2, -2};
    case -2:
        return {0.75, 0.65, -2, -2};
    case -3:
        return {0.65, 0.5, -3, -3};
    default:
        return {0.5, 0.25, -3, -3};
    }
}

// The score bands: the first factor the demand exceeds (as a multiple of the offer value) gives the score.
struct ScoreBand
{
    double factor;
    uint16_t score;
};

// Must stay sorted from the largest factor down, since ScoreOffer returns at the first match. A
// demand of 1,000,000 against a value of 800,000 is exactly 1.25 times: it does not exceed that
// band and scores 14 through 1.225.
const ScoreBand kScoreBands[] = {
    {1.8, 28},   {1.7, 27},   {1.65, 26},  {1.6, 25},   {1.55, 24},  {1.5, 23},   {1.45, 22},
    {1.4, 21},   {1.375, 20}, {1.35, 19},  {1.325, 18}, {1.3, 17},   {1.275, 16}, {1.25, 15},
    {1.225, 14}, {1.2, 13},   {1.175, 12}, {1.15, 11},  {1.125, 10}, {1.1, 9},    {1.075, 8},
    {1.05, 7},   {1.025, 6},  {1.01, 5},   {1.008, 4},  {1.006, 3},  {1.004, 2},  {1.002, 1},
};

double leagueLevelOf(const Contract& offer)
{
    // A club without a league counts as level 1.0, which keeps it out of the tests for leagues
    // below 1.0.
    const CLeague* league = contracts::leagueOfTeam(DATABASE::GetTeam(offer.TeamId));
    return league ? league->m_dLevel : 1.0;
}

int32_t firstSlotSalary(const Contract& contract)
{
    return std::max<int32_t>(0, contract.GetSalary(contract.CurrentSeason, 0));
}

}  // namespace

// Starts from the average salary and multiplies in one factor per like or dislike. It also
// rewrites the offer's moods, complaints and TwoWayAcceptable on each call, and ScoreOffer reads
// those afterwards, so it is more than a query.
double CPlayer::GetOfferValue(int offerIndex)
{
    if (offerIndex < 0 || offerIndex >= Contracts.size())
        return 0.0;
    Contract& offer = Contracts[offerIndex];
    CTeam* club = DATABASE::GetTeam(offer.TeamId);
    const CLeague* league = contracts::leagueOfTeam(club);

    double value = offer.GetAverageSalary(false);
    if (offer.IsFrontLoaded())
        value *= 1.05;

    // The minor-league pay of a two-way offer; the leagues keep no two-way salary threshold, so the pay alone
    // decides.
    offer.TwoWayAcceptable = true;
    if (offer.IsTwoWay()) {
        const double minor = offer.GetAverageSalary(true);
        // Twelve times the average minor-league pay must reach the demand: a demand of 600,000
        // needs at least 50,000.
        if (12.0 * minor < double(offer.Demand))
            offer.TwoWayAcceptable = false;
    }

    offer.RoleComplaint = 0;
    offer.SupplementaryRoleComplaint = 0;
    if (Position != POSITION_GOALIE) {
        // An offer that names no major role is treated like the worst fit and loses 40 percent.
        // Goalies skip the whole test.
        const uint16_t fit = offer.MajorRole == 0 ? 2 : GetRoleFit(offer.MajorRole);
        if (fit == 1) {
            value *= 0.8;
            offer.RoleComplaint = 1;
        } else if (fit >= 2) {
            value *= 0.6;
            offer.RoleComplaint = 1;
        }
    }

    switch (offer.SupplementaryRole) {
    case 1:
        // The two checks are independent, so both can apply: 0.9 times 1.05 leaves 0.945 of the
        // value.
        if (club && club->CountBetterPlayers(this, true) > 1) {
            value *= 0.9;
            offer.SupplementaryRoleComplaint = 1;
        }
        if (club && club->CountBetterLeaders(this) == 0)
            value *= 1.05;
        break;
    case 7: {
        const PlayerTemplate* playerTemplate = DATABASE::GetPlayerTemplate(TemplateIndex);
        if (playerTemplate && playerTemplate->GetName().contains(QLatin1String("Tec"))) {
            value *= 0.8;
            offer.SupplementaryRoleComplaint = 1;
        }
        break;
    }
    case 8:
        value *= 0.9;
        offer.SupplementaryRoleComplaint = 1;
        break;
    case 2:
    case 4:
        value *= 1.02;
        break;
    case 6:
        value *= 0.95;
        offer.SupplementaryRoleComplaint = 1;
        break;
    default:
        break;
    }

    // Judged after the role factors but before the league, term and clause factors. With a demand
    // of 1,000,000 and a value of 700,000, the 1.5 limit is 1,050,000 and the 1.35 limit 945,000,
    // so the mood is -2.
    const double demand = offer.Demand;
    if (demand < value)
        offer.SalaryMood = 1;
    else if (demand == value)
        offer.SalaryMood = 0;
    else if (demand > 1.5 * value)
        offer.SalaryMood = -3;
    else if (demand > 1.35 * value)
        offer.SalaryMood = -2;
    else
        offer.SalaryMood = -1;

    if (league && league->m_dLevel < 1.0 && Ability > 8.5) {
        // A star will not go to a weaker league.
        value = 0.0;
        offer.LengthMood = 3;
    } else {
        const LengthRow row = lengthRow(int(offer.GetYearsLeft()) - int(offer.DemandedYears));
        const bool young = GetAge() <= 25;
        value *= young ? row.youngFactor : row.olderFactor;
        offer.LengthMood = young ? row.youngMood : row.olderMood;
    }
    // Contentment with the money is shown only if the term suits him as well.
    if (offer.SalaryMood == 1 && offer.LengthMood != 0)
        offer.SalaryMood = 0;

    // Only one clause penalty applies: a missing no-movement clause returns first, so 1,000,000
    // becomes 750,000 even when the no-trade clause is missing too.
    if (offer.WantsNoMovementClause && !offer.NoMovementClause)
        return 0.75 * value;
    if (offer.WantsNoTradeClause && !offer.NoTradeClause)
        return 0.85 * value;
    return value;
}

// Returns 0 for an offer he accepts and 1 to 28 for how far the demand lies above its value.
// Outside that scale, 29 is a refusal, 30 an uneven salary structure and 99 an invalid index.
uint16_t CPlayer::ScoreOffer(int offerIndex)
{
    if (offerIndex < 0 || offerIndex >= Contracts.size())
        return 99;
    // Has to run before the checks below, because it sets TwoWayAcceptable and the moods for this
    // offer.
    const double value = GetOfferValue(offerIndex);
    Contract& offer = Contracts[offerIndex];
    if ((offer.IsTwoWay() || offer.TwoWayOffered) && !AcceptsTwoWay)
        return 29;
    if (!offer.TwoWayAcceptable)
        return 29;

    // Zero means that no paid slot has been seen yet; unpaid slots never count as the smallest
    // salary.
    int32_t smallest = 0;
    int32_t largest = 0;
    for (int slot = 0; slot < Contract::kSlotCount; ++slot) {
        const int32_t salary = offer.GetSalary(slot, 0);
        if (slot + 1 < Contract::kSlotCount) {
            const int32_t next = offer.GetSalary(slot + 1, 0);
            // The step is measured against the earlier year, so direction matters: 1,000,000 to
            // 1,400,000 is a 40 percent rise and fails, while the same drop is under 29 percent
            // and passes.
            if (salary > 0 && next > 0 && std::abs(double(next) - double(salary)) > 0.35 * salary)
                return 30;
        }
        if (salary > 0 && (smallest == 0 || salary < smallest))
            smallest = salary;
        largest = std::max(largest, salary);
    }
    // Catches steps that pass one by one but add up: 1.0, 1.3, 1.6 and 2.1 million stay within 35
    // percent each, yet 1.0 is less than half of 2.1.
    if (smallest > 0 && smallest < largest / 2.0)
        return 30;

    const double demand = offer.Demand;
    // A value of 0, as for a star in a weaker league, ends here with any positive demand.
    if (2.0 * value < demand)
        return 29;
    for (const ScoreBand& band : kScoreBands)
        if (demand > value * band.factor)
            return band.score;
    // Reached when the demand is at most 1.002 times the value. He accepts, so leftover
    // displeasure about money and term is cleared; role complaints stay.
    if (offer.SalaryMood < 0)
        offer.SalaryMood = 0;
    offer.LengthMood = 0;
    return 0;
}

// True only if the candidate is strictly better, so a tie keeps the current best. The levelled
// Demand and DemandedYears are written into both contracts and remain there after the call.
bool CPlayer::IsBetterOffer(int candidate, int best)
{
    if (candidate < 0 || best < 0 || candidate >= Contracts.size() || best >= Contracts.size())
        return false;
    Contract& a = Contracts[candidate];
    Contract& b = Contracts[best];
    // Both are judged against the same demand: the larger of the two.
    if (a.Demand > b.Demand)
        b.Demand = a.Demand;
    else
        a.Demand = b.Demand;
    // Only the offer that receives the other's wished term is tested for the star case and then
    // set to one year; the other keeps its own.
    if (a.DemandedYears > b.DemandedYears) {
        b.DemandedYears = a.DemandedYears;
        if (leagueLevelOf(b) < 1.0 && Ability > 8.5)
            b.DemandedYears = 1;
    } else {
        a.DemandedYears = b.DemandedYears;
        if (leagueLevelOf(a) < 1.0 && Ability > 8.5)
            a.DemandedYears = 1;
    }
    // Must follow the levelling: the wished years change the value through the length factor,
    // while the demand changes only the moods and the two-way flag.
    const double valueA = GetOfferValue(candidate);
    const double valueB = GetOfferValue(best);
    // For such a player the league level decides before the money; the values count only between
    // equal levels.
    if (PrefersStrongerLeague) {
        const double levelA = leagueLevelOf(Contracts.at(candidate));
        const double levelB = leagueLevelOf(Contracts.at(best));
        if (levelB < levelA)
            return true;
        if (levelB > levelA)
            return false;
    }
    return valueA > valueB;
}

void CPlayer::CloseOpenOffers()
{
    for (Contract& contract : Contracts) {
        if (contract.Status != CONTRACT_STATUS_OFFER)
            continue;
        contract.Status = CONTRACT_STATUS_DECLINED;
        CTeam* club = DATABASE::GetTeam(contract.TeamId);
        // Gives back the first-year salary held in the club's offered sum. For a club whose
        // transactions the computer runs, only an offer marked WillSign is subtracted.
        if (club && (!club->IsAiControlled(TASK_TRANSACTIONS) || contract.WillSign))
            club->offeredMoneySum -= firstSlotSalary(contract);
    }
}

bool CPlayer::HasContractOffer() const
{
    for (const Contract& contract : Contracts)
        if (contract.Status == CONTRACT_STATUS_OFFER)
            return true;
    return false;
}
