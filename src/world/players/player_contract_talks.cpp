// Contract talks: what an offer is worth to the player, how far it stands from his demand, which of two offers
// he prefers, his answer to a proposal of the user's club, and the small questions about his open offers.
#include "world/players/contract_talks.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/players/player.h"
#include "world/players/player_contract_support.h"
#include "world/players/player_template.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Happiness event of talks that were broken off.
constexpr uint16_t kNegotiationsAborted = 16;
constexpr int32_t kPermanentDays = 9999;

// Supplementary roles as the offer screen lists them.
enum : uint16_t {
    kFranchisePlayer = 1,
    kStarPlayer = 2,
    kBlueChipProspect = 4,
    kFringeProspect = 6,
    kPoliceman = 7,
    kDepth = 8,
};

void traceMissing(const char* text)
{
    if (g_trace_mode)
        writeTraceLine(QString::fromLatin1(text));
}

// The rules' minor-league salary below which a two-way offer may fall short (0 or less: none).
int32_t twoWayMinorThreshold(const LeagueRules* rules)
{
    return rules ? rules->ContractAmount3 : 0;
}

// A star does not go to a league below the top level.
bool refusesWeakerLeague(const CLeague* league, const CPlayer& player)
{
    return league && league->m_dLevel < 1.0 && player.Ability > 8.5;
}

// The value factor and length mood of an offer whose length differs from the asked one by diff years. Young
// players dislike terms longer than they ask for; older players welcome them.
struct TermEffect
{
    double factor;
    int32_t mood;
};

TermEffect termEffect(int diff, bool young)
{
    struct Row
    {
        int diff;
        double young;
        double older;
        int32_t youngMood;
        int32_t olderMood;
    };
    // The difference is offered years minus asked years, so positive rows are terms that are too
    // long. Three years against two asked gives 1: a young player values the offer at 0.85, an
    // older one at 1.1.
    static const Row rows[] = {
        {5, 0.3, 1.35, 3, 0},    {4, 0.5, 1.3, 3, 0},     {3, 0.6, 1.25, 3, 0},    {2, 0.7, 1.2, 2, 0},
        {1, 0.85, 1.1, 2, 0},    {0, 1.0, 1.0, 0, 0},     {-1, 0.85, 0.85, -2, -2}, {-2, 0.75, 0.65, -2, -2},
        {-3, 0.65, 0.5, -3, -3}, {-4, 0.5, 0.25, -3, -3},
    };
    // Differences beyond the table take its end rows: 7 years too long counts as 5, 6 years too
    // short as -4. Each clamped value has a row, so the return after the loop is only a fallback.
    const int clamped = std::max(-4, std::min(5, diff));
    for (const Row& row : rows)
        if (row.diff == clamped)
            return young ? TermEffect{row.young, row.youngMood} : TermEffect{row.older, row.olderMood};
    return {1.0, 0};
}

// The demand bands of the score: the first factor of the value that the demand exceeds gives the score.
uint16_t scoreFromBands(double demand, double value)
{
    struct Band
    {
        double factor;
        uint16_t score;
    };
    // The rows must stay sorted from the largest factor down, because the first match wins. A
    // demand of 1,000,000 against a value of 900,000 is above 1.1 times the value (990,000) but
    // not 1.125 times (1,012,500), so the score is 9.
    static const Band bands[] = {
        {1.8, 28},   {1.7, 27},   {1.65, 26},  {1.6, 25},   {1.55, 24},  {1.5, 23},   {1.45, 22},
        {1.4, 21},   {1.375, 20}, {1.35, 19},  {1.325, 18}, {1.3, 17},   {1.275, 16}, {1.25, 15},
        {1.225, 14}, {1.2, 13},   {1.175, 12}, {1.15, 11},  {1.125, 10}, {1.1, 9},    {1.075, 8},
        {1.05, 7},   {1.025, 6},  {1.01, 5},   {1.008, 4},  {1.006, 3},  {1.004, 2},  {1.002, 1},
    };
    for (const Band& band : bands)
        if (demand > value * band.factor)
            return band.score;
    return 0;
}

// Uneven salaries: a step of more than 35 percent between two paid seasons in a row, or the smallest paid
// salary below half the largest.
bool hasUnevenSalaries(const Contract& c)
{
    int64_t smallest = 0;
    int64_t largest = 0;
    for (int slot = 0; slot < c.SlotCount; ++slot) {
        const int64_t salary = c.GetSalary(slot, 0);
        const int64_t next = c.GetSalary(slot + 1, 0);
        // The step is measured against the earlier season, in 64-bit integers: from 1,000,000 a
        // rise to 1,350,000 still passes, one unit more does not. Unpaid seasons on either side
        // are left out.
        if (slot + 1 < c.SlotCount && salary > 0 && next > 0 && std::llabs(next - salary) * 100 > salary * 35)
            return true;
        if (salary > 0 && (smallest == 0 || salary < smallest))
            smallest = salary;
        largest = std::max(largest, salary);
    }
    // This catches a slow climb that the step test lets through: 1,000,000, 1,300,000, 1,700,000,
    // 2,100,000 has no step above 35 percent, yet twice the smallest is below the largest. A
    // contract with no paid season is not uneven.
    return smallest > 0 && smallest * 2 < largest;
}

double leagueLevelOf(const Contract& c)
{
    const CLeague* league = contracts::leagueOfTeam(CTeam::get(c.TeamId));
    return league ? league->m_dLevel : 0.0;
}

}  // namespace

// The value starts as the average salary and is multiplied by a factor for each thing he likes or
// dislikes. This is no pure query: the two-way verdict, the complaints and the moods are written
// into the contract, and ScoreOffer relies on them. A bad index or a missing club or league gives
// 0 before anything is written.
double CPlayer::GetOfferValue(int index)
{
    if (index < 0 || index >= Contracts.size()) {
        traceMissing("GetOfferValue - Contract -> NULL ");
        return 0.0;
    }
    Contract& c = Contracts[index];
    CTeam* team = CTeam::get(c.TeamId);
    const CLeague* league = contracts::leagueOfTeam(team);
    if (!team || !league) {
        traceMissing("GetOfferValue - Team -> NULL ");
        return 0.0;
    }
    const LeagueRules* rules = contracts::rulesOfLeague(league);

    double v = c.GetAverageSalary(false);
    if (c.IsFrontLoaded())
        v *= 1.05;

    // The verdict stays in the contract between calls, so it is reset before each new judgement.
    c.TwoWayAcceptable = true;
    if (c.IsTwoWayUnder(rules)) {
        const int32_t minor = c.GetAverageSalary(true);
        const int32_t threshold = twoWayMinorThreshold(rules);
        // Twelve times the minor salary must reach the demand, or the minor salary must reach the
        // rules' threshold. With a demand of 1,200,000, a minor salary of 90,000 (1,080,000 over
        // twelve) fails under a threshold of 100,000 but passes under one of 80,000.
        if (12.0 * minor < double(c.Demand) && (threshold <= 0 || minor < threshold))
            c.TwoWayAcceptable = false;
    }

    c.RoleComplaint = 0;
    c.SupplementaryRoleComplaint = 0;
    if (Position != POSITION_GOALIE) {
        const uint16_t fit = GetRoleFit(c.MajorRole);
        if (fit == 2 || c.MajorRole == 0) {
            v *= 0.6;
            c.RoleComplaint = 1;
        } else if (fit == 1) {
            v *= 0.8;
            c.RoleComplaint = 1;
        }
    }

    switch (c.SupplementaryRole) {
    case kFranchisePlayer:
        // One better player is tolerated; from two on the role is not believed. The leadership
        // bonus is tested separately, so both can apply: 0.9 times 1.05 gives 0.945.
        if (team->CountBetterPlayers(this, true) > 1) {
            v *= 0.9;
            c.SupplementaryRoleComplaint = 1;
        }
        if (team->CountBetterLeaders(this) == 0)
            v *= 1.05;
        break;
    case kPoliceman: {
        // A player without a template, or with an index outside the list, gets null here and takes
        // no deduction.
        const PlayerTemplate* tmpl = TemplateIndex >= 0 ? g_PlayerTemplateList.value(TemplateIndex, nullptr) : nullptr;
        if (tmpl && tmpl->GetName().contains(QLatin1String("Tec"))) {
            v *= 0.8;
            c.SupplementaryRoleComplaint = 1;
        }
        break;
    }
    case kDepth:
        v *= 0.9;
        c.SupplementaryRoleComplaint = 1;
        break;
    case kStarPlayer:
    case kBlueChipProspect:
        v *= 1.02;
        break;
    case kFringeProspect:
        v *= 0.95;
        c.SupplementaryRoleComplaint = 1;
        break;
    default:
        break;
    }

    // The salary mood is set before the length and clause factors, so it reflects pay, two-way
    // terms aside, and roles only. A demand of 1,400,000 against a value of 1,000,000 is above
    // 1.35 times it and gives -2.
    const double demand = c.Demand;
    if (demand < v)
        c.SalaryMood = 1;
    else if (demand == v)
        c.SalaryMood = 0;
    else if (demand > 1.5 * v)
        c.SalaryMood = -3;
    else if (demand > 1.35 * v)
        c.SalaryMood = -2;
    else
        c.SalaryMood = -1;

    // With a value of 0, any positive demand ends in ScoreOffer's flat refusal of 29, whatever the
    // salary.
    if (refusesWeakerLeague(league, *this)) {
        v = 0.0;
        c.LengthMood = 3;
    } else {
        const TermEffect effect = termEffect(int(c.GetYearsLeft()) - int(c.DemandedYears), GetAge() <= 25);
        v *= effect.factor;
        c.LengthMood = effect.mood;
    }

    if (c.SalaryMood == 1 && c.LengthMood != 0)
        c.SalaryMood = 0;

    // The missing no-movement clause is tested first and returns, so a player who lacks both
    // clauses costs the offer only the 0.75 factor, not the product of the two.
    if (c.WantsNoMovementClause && !c.NoMovementClause)
        return 0.75 * v;
    if (c.WantsNoTradeClause && !c.NoTradeClause)
        return 0.85 * v;
    return v;
}

// A score of 0 means he accepts, and higher means further from his demand: 1 to 28 come from the
// bands, 29 and 30 are refusals of the terms themselves, 99 is a bad index. GetOfferValue has to
// run first because it sets TwoWayAcceptable.
uint16_t CPlayer::ScoreOffer(int index)
{
    if (index < 0 || index >= Contracts.size())
        return 99;
    const double v = GetOfferValue(index);
    Contract& c = Contracts[index];

    if ((c.IsTwoWay() || c.TwoWayOffered) && !AcceptsTwoWay)
        return 29;
    if (!c.TwoWayAcceptable)
        return 29;
    if (hasUnevenSalaries(c))
        return 30;
    const double demand = c.Demand;
    if (2.0 * v < demand)
        return 29;
    const uint16_t score = scoreFromBands(demand, v);
    // A demand up to 0.2 percent above the value still scores 0 although GetOfferValue gave it a
    // mood of -1, so the mood is lifted to match the acceptance.
    if (score == 0) {
        c.SalaryMood = std::max(c.SalaryMood, 0);
        c.LengthMood = 0;
    }
    return score;
}

// The comparison changes both contracts: the raised demand and years stay in them and count in
// later scoring. Equal values return false, so neither offer then beats the other.
bool CPlayer::IsBetterOffer(int a, int b)
{
    if (a < 0 || a >= Contracts.size() || b < 0 || b >= Contracts.size()) {
        traceMissing("IsBetterOffer - Contract -> NULL ");
        return false;
    }
    Contract& ca = Contracts[a];
    Contract& cb = Contracts[b];
    // Both are measured against the same, larger demand.
    if (ca.Demand > cb.Demand)
        cb.Demand = ca.Demand;
    else
        ca.Demand = cb.Demand;
    if (ca.DemandedYears > cb.DemandedYears) {
        cb.DemandedYears = ca.DemandedYears;
        if (refusesWeakerLeague(contracts::leagueOfTeam(CTeam::get(cb.TeamId)), *this))
            cb.DemandedYears = 1;
    } else {
        ca.DemandedYears = cb.DemandedYears;
        if (refusesWeakerLeague(contracts::leagueOfTeam(CTeam::get(ca.TeamId)), *this))
            ca.DemandedYears = 1;
    }
    const double va = GetOfferValue(a);
    const double vb = GetOfferValue(b);
    // For such a player the league level decides before money; the values count only between
    // leagues of the same level.
    if (PrefersStrongerLeague) {
        const double levelA = leagueLevelOf(Contracts.at(a));
        const double levelB = leagueLevelOf(Contracts.at(b));
        if (levelB < levelA)
            return true;
        if (levelB > levelA)
            return false;
    }
    return va > vb;
}

void CPlayer::CloseOpenOffers()
{
    for (Contract& c : LiveContracts()) {
        if (c.Status != CONTRACT_STATUS_OFFER)
            continue;
        c.Status = CONTRACT_STATUS_DECLINED;
        // An unpaid slot holds -1; without the clamp, subtracting it would raise the club's sum by
        // 1.
        if (CTeam* team = CTeam::get(c.TeamId))
            team->offeredMoneySum -= std::max<int32_t>(0, c.GetSalary(0, 0));
    }
}

// One declined contract with the club ends its chances; a withdrawn one does not. The parameter
// hides the member of the same name, so the asked club is compared, not his own.
bool CPlayer::CanNegotiateWith(int32_t teamId) const
{
    for (const Contract& c : Contracts)
        if (c.TeamId == teamId && c.Status == CONTRACT_STATUS_DECLINED)
            return false;
    return true;
}

// Any open offer counts, whether or not he stands by it.
bool CPlayer::HasContractOffer() const
{
    for (const Contract& c : LiveContracts())
        if (c.Status == CONTRACT_STATUS_OFFER)
            return true;
    return false;
}

namespace {

// Patience spent without the talks ending: the offer is refused once none is left.
void spendPatienceOrRefuse(Contract& c, uint16_t score)
{
    c.ReduceRoundsLeft(score);
    if (c.RoundsLeft == 0)
        c.Status = CONTRACT_STATUS_DECLINED;
}

// A restricted player who will not extend waits for offer sheets.
void awaitOfferSheets(CPlayer& player, Contract& c)
{
    // The contract stays an open offer. OfferSheet makes the extension walk of
    // ProcessContractOffers skip it and sends later new proposals on it through the free agent
    // branch of AskForResponse.
    player.AwaitingAnswer = true;
    c.OfferSheet = true;
    c.WillSign = true;
    c.RoundsLeft = 0;
}

void abortExtension(CPlayer& player, Contract& c)
{
    // The declined status also makes CanNegotiateWith false for this club from now on.
    c.Status = CONTRACT_STATUS_DECLINED;
    player.AddHappinessModifier(kNegotiationsAborted, kPermanentDays);
}

}  // namespace

bool AskForResponse(CPlayer* player, Contract* proposal)
{
    if (!proposal) {
        traceMissing("AskForResponse - Contract -> NULL ");
        return false;
    }
    if (!player) {
        traceMissing("AskForResponse - Player -> NULL ");
        return false;
    }
    // The proposal must be one of his own contracts: the demand is lowered through its place in his list.
    int index = -1;
    // Addresses are compared, not contents, so a copy of one of his contracts is turned away.
    for (int i = 0; i < player->Contracts.size() && index < 0; ++i)
        if (player->Contracts.constData() + i == proposal)
            index = i;
    if (index < 0) {
        traceMissing("AskForResponse - Contract -> NULL ");
        return false;
    }
    Contract& c = player->Contracts[index];
    // Talks that ended stay ended.
    if (c.Status == CONTRACT_STATUS_WITHDRAWN || c.Status == CONTRACT_STATUS_DECLINED)
        return false;

    const bool open = c.Status == CONTRACT_STATUS_OFFER;
    // The sheet test comes first so that an offer sheet is handled as free agent talks even when
    // he has an organisation.
    const bool freeAgentTalks = open && c.NewProposal && (player->FranchiseId < 0 || c.OfferSheet);
    const bool extensionTalks =
        !freeAgentTalks && open && c.NewProposal && player->FranchiseId >= 0 && c.TeamId == player->FranchiseId;
    if (!freeAgentTalks && !extensionTalks) {
        const CTeam* team = CTeam::get(c.TeamId);
        if (!team || !team->CanSignPlayer(player, true))
            return false;
    }

    const uint16_t s = player->ScoreOffer(index);
    // This must be worked out before SetScore replaces the previous score. After a 9, another 9 is
    // no progress unless the average salary rose above the last answered one; a negative earlier
    // score never counts as a standstill.
    const bool noProgress = c.Score >= 0 && int32_t(s) >= c.Score && s != 0 &&
                            c.GetAverageSalary(false) <= c.LastAnsweredAverage;
    // Asking again without a new proposal therefore falls through to the last branch, where the
    // club must be able to sign him.
    c.NewProposal = false;
    c.SetScore(s);

    if (freeAgentTalks) {
        if (noProgress) {
            spendPatienceOrRefuse(c, s);
            return false;
        }
        if (s == 0) {
            c.DaysUntilAnswer = 2 + int(g_Random.randScaled(3.0));
            return true;
        }
        player->ReduceContractDemand(s, index);
        // He would sign these terms: the proposal is accepted but stays a proposal until the club submits it.
        const bool accepted = c.WillSign;
        // Left set, the flag would make the day's look treat this open proposal as a standing
        // offer.
        c.WillSign = false;
        if (c.RoundsLeft > 0)
            c.ReduceRoundsLeft(s);
        else if (!accepted)
            c.Status = CONTRACT_STATUS_DECLINED;
        return accepted;
    }

    if (extensionTalks) {
        if (noProgress) {
            c.ReduceRoundsLeft(s);
            if (c.RoundsLeft > 0)
                return false;
            if (player->UnrestrictedAtEnd) {
                abortExtension(*player, c);
                c.RoundsLeft = 0;
            } else {
                awaitOfferSheets(*player, c);
            }
            return false;
        }
        if (s == 0)
            return !c.WillSign;
        player->ReduceContractDemand(s, index);
        if (c.RoundsLeft > 0) {
            if (c.ReduceRoundsLeft(s) == 0)
                abortExtension(*player, c);
        } else if (player->UnrestrictedAtEnd) {
            abortExtension(*player, c);
        } else {
            awaitOfferSheets(*player, c);
        }
        return false;
    }

    if (noProgress) {
        spendPatienceOrRefuse(c, s);
        return false;
    }
    if (s == 0) {
        c.WillSign = true;
        // For a draw from 0 to below 4294967296 the wait is 2, 3 or 4 days: a draw of half the
        // range gives 2 plus the whole part of 1.5, so 3.
        c.DaysUntilAnswer = 2 + int(3.0 * (double(g_Random.randInt()) / 4294967296.0));
        return true;
    }
    player->ReduceContractDemand(s, index);
    // An answer that uses up the last patience still leaves the offer open; it is declined only if
    // none was left beforehand. Without progress, spendPatienceOrRefuse declines as soon as none
    // remains.
    if (c.RoundsLeft > 0)
        c.ReduceRoundsLeft(s);
    else
        c.Status = CONTRACT_STATUS_DECLINED;
    return false;
}
