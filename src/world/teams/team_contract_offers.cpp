// CTeam's computer contract offers: a new offer priced, shaped and checked against the club's room, the raise
// of an open offer after the player asked for more, the offer to a free agent who fills a need (or a transfer
// target instead), and the needs and targets lists.
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "foundation/random_generator.h"
#include "world/players/contract.h"
#include "world/players/player_contract_support.h"
#include "world/teams/team_money.h"
#include "world/teams/team_offer_support.h"

#include <QtCore/QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace {

// Room figure for leagues without a salary cap. The money check that follows still lowers it, so
// it never stands for unlimited spending.
constexpr int32_t kNoCapRoom = 99999999;
// Added to a need row's count while an offer for it is open. A count of 2 becomes 100, which
// needRowOpen treats as closed, and the old count can still be recovered by subtraction.
constexpr int32_t kPendingNeed = 98;
constexpr int32_t kTargetDays = 4;

void trace(const QString& text)
{
    if (g_trace_mode)
        writeTraceLine(text);
}

// The clamp comes before the cast because converting a double outside the int32_t range is
// undefined in C++. Oversized amounts stop at the limits instead.
int32_t truncated(double value)
{
    return int32_t(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

// Major salary of the contract's current season, never below 0. offeredMoneySum is raised and
// lowered through this one function, so what an offer adds can later be taken out exactly.
int32_t firstSeasonSalary(const Contract& offer)
{
    return std::max<int32_t>(0, offer.GetSalary(offer.CurrentSeason, 0));
}

// The secondary roles the valuation and the clauses weigh (the team-role codes of the players' roles).
enum SecondaryRole : uint16_t {
    kRoleNone = 0,
    kRoleFranchisePlayer = 1,
    kRoleStarPlayer = 2,
    kRoleLeader = 3,
    kRoleBlueChipProspect = 4,
    kRolePoliceman = 7,
    kRoleDepth = 8,
};

// Multiplier on the value of a player already on the club's own roster. Leaders, policemen and
// players without a secondary role take the default 1.1, which is more than a depth player gets.
double ownPlayerRoleFactor(uint16_t role)
{
    switch (role) {
    case kRoleFranchisePlayer: return 1.2;
    case kRoleStarPlayer:
    case kRoleBlueChipProspect: return 1.15;
    case kRoleDepth: return 1.0;
    default: return 1.1;
    }
}

// The random amount a club's own valuation carries, larger for larger salaries.
double valuationNoise(double value)
{
    // The bands are tested from the bottom up, with the upper bound included. A value of 600000
    // scales its draw by 50000, while 600001 scales it by 100000.
    if (value <= 200000)
        return std::trunc(10000 * offers::unitDraw());
    if (value <= 600000)
        return g_Random.randScaled(50000);
    if (value <= 1500000)
        return g_Random.randScaled(100000);
    if (value <= 4500000)
        return g_Random.randScaled(750000);
    return g_Random.randScaled(1000000);
}

// A clause the player asks for, granted by the draw against the offer's secondary role.
bool grantsClauseBySecondaryRole(uint16_t role)
{
    // The draw is taken before the role is looked at, so one random number is used up even for
    // roles that always refuse.
    const double draw = offers::unitDraw();
    switch (role) {
    case kRoleFranchisePlayer: return draw < 0.8;
    case kRoleLeader: return draw < 0.7;
    case kRoleNone:
    case kRolePoliceman: return draw < 0.35;
    default: return false;
    }
}

// Accepts null rules and reports them as uncapped, so callers may pass a failed lookup straight
// in.
bool isCapped(const LeagueRules* rules)
{
    return rules && rules->SalaryCap > 0;
}

// The length of a new offer (ages are exact).
int newOfferLength(const CPlayer& player, const Contract& offer, const CLeague& league, const LeagueRules& rules,
                   uint16_t role, int32_t salary, int32_t asked)
{
    const int age = player.GetAge();
    const int32_t minimumLevel = contracts::salaryLevel(league, 1);
    const int d = contracts::defaultContractLength(league);
    int length = 0;
    // The first row whose age bound reaches the player's age decides, so the rows must be sorted
    // by rising age. With rows 21 for 3 years and 24 for 2 years, a player of 22 passes the first
    // and gets 2. Without a match the length stays 3.
    if (rules.EntryLevelContracts && offer.Type == CONTRACT_TYPE_ENTRY_LEVEL) {
        length = 3;
        for (uint16_t row = 0; row < rules.EntryLevelRows; ++row) {
            if (rules.GetEntryLevelValue(row, 0) >= age) {
                length = rules.GetEntryLevelValue(row, 1);
                break;
            }
        }
    } else if (d > 0) {
        // With a league default length, the role moves it by one year at most, except that other
        // roles past 30 drop to a single year. With a default of 3, a leader of 28 gets 4 and one
        // of 35 gets 2.
        length = d;
        if (role == kRoleFranchisePlayer || role == kRoleLeader) {
            if (age > 34)
                length = d - 1;
            else if (age < 30)
                length = d + 1;
        } else if (role == kRoleNone || role == kRolePoliceman) {
            if (age > 34)
                length = d - 1;
            else if (age >= 29 && age <= 31)
                length = d + 1;
        } else if (d > 1 && age > 30) {
            length = 1;
        }
        // Replaces whatever the role branch chose, so a cheap player over 23 gets one year less
        // than the default. The 64-bit product keeps the doubling from overflowing.
        if (age > 23 && salary < 2 * int64_t(minimumLevel))
            length = d - 1;
        // A default of 1 reduced by a year would give 0, and a contract needs at least one season.
        length = std::max(length, 1);
    } else {
        // Without a league default, the player's own demand is the starting point and the role and
        // age mostly trim it. Only young franchise players and leaders who ask for little get a
        // year more than they demanded.
        const int a = offer.DemandedYears;
        length = a;
        if (role == kRoleFranchisePlayer) {
            if (age > 34 && a > 2)
                length = 2;
            else if (age > 32 && a > 3)
                length = 3;
            else if (age < 30 && a < 2)
                length = a + 1;
        } else if (role == kRoleLeader) {
            // For a leader asking for 5 years, an age of 35 gives 2, 33 gives 3, and 31 leaves the
            // 5. A leader of 25 who asks for 2 gets 3.
            if (age > 34 && a > 2)
                length = 2;
            else if (age > 31 && a > 3)
                length = 3;
            else if (age < 30 && a < 3)
                length = a + 1;
        } else if (role == kRoleNone || role == kRolePoliceman) {
            if (age > 34 && a > 2)
                length = 2;
            else if (age > 31 && a > 3)
                length = 3;
            else if (age > 28 && a > 4)
                length = 4;
        } else if (age > 30 && a > 1) {
            length = 1;
        }
        // Sets exactly 2 years for a cheap player over 23, which can lengthen a demand of 1 as
        // well as shorten a longer one.
        if (age > 23 && salary < 2 * int64_t(minimumLevel))
            length = 2;
    }
    // In leagues of a level below 1.0, strong players are tied down only briefly: one year above
    // 8.5 ability, at most two above 8.0. This runs after the role rules so that it overrides
    // them.
    if (league.m_dLevel < 1.0) {
        if (player.Ability > 8.5)
            length = 1;
        else if (player.Ability > 8.0)
            length = std::min(length, 2);
    }
    // Tests the asked salary, not the offered one. More than 3 years is kept only when the player
    // asks for at least the second salary level.
    if (d <= 0 && length > 3 && asked < contracts::salaryLevel(league, 2))
        length = 3;
    return length;
}

}  // namespace

namespace offers {

// The divisor is the largest unsigned 32-bit value, so a draw of exactly that value gives 1.0.
// Callers that turn the result into whole numbers need an upper clamp.
double unitDraw()
{
    return double(g_Random.randInt()) / 4294967295.0;
}

int percentDraw()
{
    // A unit draw of 1.0 would give 100. The clamp keeps the result between 0 and 99.
    return std::min(99, int(100.0 * unitDraw()));
}

bool grantsMinorOption(const CPlayer& player, const CLeague& league, const LeagueRules& rules, const CTeam& team)
{
    // Foreigners are left out unless OptionFlag4 is set. The age limit itself still qualifies.
    return rules.MinorOption && player.GetAge() <= rules.MinorOptionMaxAge &&
           (rules.OptionFlag4 || !league.IsPlayerForeigner(&player, &team));
}

// Returns -1 for no termination league, both when the player wants none and when he names the
// league this club already plays in.
int32_t terminationLeagueFor(const CPlayer& player, const CTeam& team)
{
    const int32_t wanted = player.WantedTerminationLeague;
    return wanted < 0 || wanted == team.GetLeagueId() ? -1 : wanted;
}

// Uses its own codes 0 to 2, which are not the SecondaryRole values: here 0 is the most generous
// case, while kRoleNone, also 0, gets only 0.35 in the other function. The raise of an open offer
// passes TeamStanding here.
bool grantsClauseByTeamRole(uint16_t teamRole)
{
    const double draw = unitDraw();
    switch (teamRole) {
    case 0: return draw < 0.8;
    case 1: return draw < 0.7;
    case 2: return draw < 0.35;
    default: return false;
    }
}

// Writes the same pay into each season from CurrentSeason on, majors in column 0 and minors in
// column 1. The length is not checked here, so the caller must keep it within the contract's
// season slots.
void fillSeasons(Contract& contract, int length, int32_t major, int32_t minor)
{
    for (int i = 0; i < length; ++i) {
        contract.SetSalary(contract.CurrentSeason + i, 0, major);
        contract.SetSalary(contract.CurrentSeason + i, 1, minor);
    }
}

// Moves pay from late seasons to early ones while the total stays the same. It must run after
// fillSeasons, because the middle season of an odd length and the minor pay of a two-way contract
// keep the values written there.
void applySalaryStructure(Contract& contract, int length, int32_t salary, int64_t room, bool oneWay,
                          const LeagueRules& rules)
{
    if (length <= 2 || contract.Type == CONTRACT_TYPE_ENTRY_LEVEL)
        return;
    // The draw stands first in the condition, so it uses a random number even in a league without
    // a cap. About half of the eligible contracts stay level.
    if (!(unitDraw() > 0.5) || rules.SalaryCap <= 0)
        return;
    const int q = int(5 + g_Random.randScaled(15));
    int64_t d = roundMoney(int32_t(int64_t(salary) * q / 100), true);
    // Limits the shift so that the dearest season, salary plus d, still fits the room. If the
    // salary alone exceeds the room, d turns negative and the later clamp makes it 0.
    if (room < salary + d)
        d = room - salary;
    // Keeps the cheapest season at the league minimum. With a minimum of 700000, a salary of
    // 750000 and d at 100000, d falls to 50000.
    if (rules.MinimumSalary > 0 && rules.MinimumSalary > salary - d)
        d = salary - rules.MinimumSalary;
    // A room or minimum that leaves nothing to move keeps the seasons level.
    d = std::max<int64_t>(d, 0);
    const int first = contract.CurrentSeason;
    // Pairs the first season with the last, the second with the last but one, and so on. Over 5
    // years at 1000000 with d at 100000, season 1 pays 1100000 and season 5 pays 900000, while
    // season 3 is never touched.
    for (int i = 0; i < length / 2; ++i) {
        const int32_t early = int32_t(salary + d);
        const int32_t late = int32_t(salary - d);
        contract.SetSalary(first + i, 0, early);
        contract.SetSalary(first + length - 1 - i, 0, late);
        // A one-way contract pays the same in the minors, so column 1 has to follow each change in
        // column 0.
        if (oneWay) {
            contract.SetSalary(first + i, 1, early);
            contract.SetSalary(first + length - 1 - i, 1, late);
        }
        // Shrinks the shift for the next inner pair, so the pay steps down towards the middle.
        // With d at 100000 and shrink at 30, d becomes 70000 before rounding.
        if (unitDraw() > 0.5 && d > 50000) {
            const int shrink = int(25 + g_Random.randScaled(25));
            d -= roundMoney(int32_t(d / 100 * shrink), true);
            d = std::max<int64_t>(d, 0);
        }
    }
}

}  // namespace offers

// Raises the club's open offer if there is one, otherwise builds a new one. A salaryLimit of 0 or
// more replaces the club's own valuation and also serves as the room. A limit of -1 adds the role
// raise and the cap by extension money. True means an offer was handled, and a new one may still
// come out declined.
bool CTeam::MakeContractOffer(int32_t playerId, int32_t salaryLimit)
{
    CPlayer* player = CPlayer::get(playerId);
    if (!player) {
        trace(QStringLiteral("MakeContractOffer - Player -> NULL "));
        return false;
    }
    CLeague* league = contracts::leagueOfTeam(this);
    const LeagueRules* rules = contracts::rulesOfLeague(league);
    if (!league || !rules) {
        trace(QStringLiteral("MakeContractOffer - League -> NULL "));
        return false;
    }
    const bool capped = isCapped(rules);

    // The raise of the club's open offer.
    const int openIndex = GetContractOffer(playerId);
    if (openIndex >= 0) {
        Contract& offer = player->Contracts[openIndex];
        // Read before anything is rewritten, because offeredMoneySum already contains this amount.
        // Both the rejection and the final update need the old figure.
        const int32_t oldFirst = firstSeasonSalary(offer);
        // Closes the offer and releases the money reserved for it. Each path that gives up after
        // this point must go through here to keep offeredMoneySum balanced.
        const auto reject = [&]() {
            offer.Status = CONTRACT_STATUS_DECLINED;
            offeredMoneySum -= oldFirst;
            return false;
        };
        if (offer.ChosenOffer)
            return false;
        // EntryLevelValue holds the ceiling stored when the offer was made. Once the demand
        // reaches it, the club has nothing left to add and withdraws.
        if (offer.EntryLevelValue <= offer.Demand)
            return reject();
        offer.DaysUntilAnswer = player->Overall > league->GetGoodRatingLevel(uint16_t(player->Position), false) ? 3 : 2;
        // Gives a raise of 10 to 14 percent over the demand; the min catches a draw of 1.0, which
        // would give 15. At a demand of 1000000 and p at 12 the salary is 1120000, or the ceiling
        // if that is lower.
        const int p = std::min(14, int(10 + 5 * offers::unitDraw()));
        double salary = std::min<double>(double(offer.Demand) + double(offer.Demand) * p / 100.0, offer.EntryLevelValue);
        // The old first-season salary is added back because offeredMoneySum includes this very
        // offer, which would otherwise compete with its own raise.
        const int64_t room = int64_t(0.97 * GetSalaryCapSpare(true)) + oldFirst - offeredMoneySum;
        const bool twoWay = player->AcceptsTwoWay;
        int32_t minor = truncated(salary);
        if (twoWay) {
            const int q = int(10 + g_Random.randScaled(5));
            minor = truncated(q * salary / 100.0);
        }
        // A clause already granted is not drawn again. A refusal is paid for with 15 percent more
        // salary, and refusing both clauses compounds to 1.3225 times.
        if (offer.WantsNoTradeClause && !offer.NoTradeClause) {
            if (offers::grantsClauseByTeamRole(offer.TeamStanding))
                offer.NoTradeClause = true;
            else
                salary *= 1.15;
        }
        if (offer.WantsNoMovementClause && !offer.NoMovementClause) {
            if (offers::grantsClauseByTeamRole(offer.TeamStanding))
                offer.NoMovementClause = true;
            else
                salary *= 1.15;
        }
        const int32_t rounded = roundMoney(truncated(salary), true);
        if (!twoWay)
            minor = rounded;
        const int length = offer.GetYearsLeft();
        // A one-year offer goes through without regard to the room. Longer ones need room strictly
        // above the new salary.
        if (!(room > rounded || length == 1))
            return reject();
        offers::fillSeasons(offer, length, rounded, minor);
        offers::applySalaryStructure(offer, length, rounded, room, !twoWay, *rules);
        offer.LastResponse = true;
        offer.ResponseFlag = true;
        if (twoWay)
            offer.TwoWay = true;
        // Adds only the difference. The first season is read again because the salary structure
        // may have lifted it above the rounded salary.
        offeredMoneySum += firstSeasonSalary(offer) - oldFirst;
        return true;
    }

    // A new offer.
    const bool hasOrganisation = player->FranchiseId >= 0;
    const bool restricted = hasOrganisation && !player->UnrestrictedAtEnd;
    const bool ownPlayer = player->FranchiseId == id;
    double value = 0;
    if (salaryLimit >= 0) {
        value = salaryLimit;
    } else {
        value = player->CalculateSalaryValue(league, this, true, false, false);
        // Only a player of this organisation who is also on this team is weighed by role and
        // roster need. A weak position (0) adds 10 percent, a strong one (2) takes 10 percent off,
        // and an unknown best position counts as neutral.
        if (ownPlayer && player->teamId == id) {
            value *= ownPlayerRoleFactor(player->SecondRole);
            UpdatePositionStrengths();  // his position's strength on the roster as it is today
            const int best = player->GetBestPosition();
            const uint16_t strength = best >= 0 && best < 6 ? positionStrengths[best] : 1;
            if (strength == 0)
                value *= 1.1;
            else if (strength == 2)
                value *= 0.9;
        }
        value = std::trunc(value + valuationNoise(value));
    }
    const uint16_t primaryRole = ChoosePrimaryRole(player);
    const uint16_t secondaryRole = ChooseSecondaryRole(player);
    if (salaryLimit == -1) {
        // Percent added by secondary role. A franchise player valued at 2000000 goes to 2140000,
        // while roles not named here get nothing.
        const int raise = secondaryRole == kRoleNone               ? 3
                          : secondaryRole == kRoleFranchisePlayer ? 7
                          : (secondaryRole == kRoleLeader || secondaryRole == kRolePoliceman) ? 6
                                                                                               : 0;
        value += value / 100 * raise;
    }
    const int32_t terminationLeague = offers::terminationLeagueFor(*player, *this);
    int minimumLength = 1;
    // A restricted player must be offered at least his qualifying amount and length, so a lower
    // valuation ends the attempt before any contract is created.
    if (restricted) {
        minimumLength = std::max(1, offers::qualifyingOfferLength(*rules));
        if (value < player->GetQualifyingOffer(league))
            return false;
    }
    const int32_t maxSalary = capped ? rules->GetMaxSingleSalary() : 0;
    if (salaryLimit == -1)
        value = std::min<double>(value, GetAvailableMoneyExtensions());

    // SetNewContractOfferIni gives no result here, so success is judged by the contract list
    // having grown. The new contract is then the last entry.
    const int before = player->Contracts.size();
    player->SetNewContractOfferIni(id);
    if (player->Contracts.size() <= before)
        return false;
    const int index = player->Contracts.size() - 1;
    if (player->Contracts.at(index).Status == CONTRACT_STATUS_DECLINED)
        return false;

    bool noTrade = false;
    bool noMovement = false;
    if (player->Contracts.at(index).WantsNoTradeClause) {
        noTrade = grantsClauseBySecondaryRole(secondaryRole);
        if (!noTrade)
            value *= 1.15;
    }
    if (player->Contracts.at(index).WantsNoMovementClause) {
        noMovement = grantsClauseBySecondaryRole(secondaryRole);
        if (!noMovement)
            value *= 1.15;
    }
    // Values above 80 percent of the single-salary limit are drawn anew near that mark instead of
    // being cut at the limit. With a limit of 10000000, a value of 9000000 becomes 8000000 plus a
    // draw scaled by 750000.
    if (maxSalary > 0 && value > 0.8 * maxSalary) {
        value = std::trunc(0.8 * maxSalary) + std::trunc(g_Random.randScaled(0.075 * maxSalary));
        value = std::min<double>(value, maxSalary);
    }
    // Taken after the clause surcharges and the single-salary limit, this is the most the club
    // would pay. The opening bid usually starts lower, nearer to the demand.
    int32_t ceiling = truncated(value);

    const int32_t asked = std::max(player->Contracts.at(index).Demand, rules->MinimumSalary);
    // The contract just added is removed entirely, unlike the later failures, which leave it in
    // the list as declined.
    if (value < asked) {
        player->RemoveLastContract();
        return false;
    }
    int n = 0;
    // The further the club's value lies above the demand, the more it may add to its first bid. At
    // a value of 1600000 against 1000000 asked, n is 5, and a p of 3 makes the bid 1030000.
    if (value > 2.0 * asked)
        n = 7;
    else if (value > 1.5 * asked)
        n = 5;
    else if (value > 1.25 * asked)
        n = 3;
    else if (value > 1.1 * asked)
        n = 2;
    const int p = n > 0 ? int(g_Random.randScaled(n)) : 0;
    int64_t salary = int64_t(asked) + int64_t(p) * (asked / 100);

    // Points into the player's contract list, so no contract may be added or removed while it is
    // in use.
    Contract* offer = &player->Contracts[index];
    int length = newOfferLength(*player, *offer, *league, *rules, secondaryRole, int32_t(salary), asked);
    // The order decides which limit wins: the club's maximum first, then the qualifying minimum
    // over it, and last the number of season slots, which nothing may exceed.
    length = std::min<int>(length, GetMaxContractLength(player, false, false));
    length = std::max(length, minimumLength);
    length = std::min(length, Contract::kSlotCount - int(offer->CurrentSeason));
    const bool minorOption = offers::grantsMinorOption(*player, *league, *rules, *this);
    const int days = player->Overall > league->m_nAbilityLevels[RATING_GOOD] ? 3 : 2;
    salary = std::min<int64_t>(salary, ceiling);

    int64_t room = 0;
    if (salaryLimit >= 0) {
        room = salaryLimit;
    } else {
        // Outside the offseason, a player who belongs to an organisation is measured against next
        // season's cap space. Others, and everyone in the offseason, are measured against the
        // present cap.
        const bool extensionRoom = hasOrganisation && league->m_nSeasonPhase != SEASON_OFFSEASON;
        if (!capped) {
            room = kNoCapRoom;
        } else if (extensionRoom) {
            room = int64_t(GetSalaryCapSpareNext(false)) - int64_t(0.07 * rules->SalaryCap);
        } else {
            // Offers still open count as spent. A reserve of six minimum salaries is held back,
            // but no more than 7 percent of the cap: with a cap of 80000000 and a minimum of
            // 750000 that is 4500000.
            room = int64_t(GetSalaryCap(true, true)) - CurrentCapPenalty() - GetPayroll(true, true, false) -
                   offeredMoneySum -
                   std::min<int64_t>(6 * int64_t(rules->MinimumSalary), int64_t(0.07 * rules->SalaryCap));
        }
        // Cash limits the room as well, and in an uncapped league it is the limit that counts. The
        // shares of 0.8 and 0.9 keep part of the money free.
        room = std::min<int64_t>(room, extensionRoom ? int64_t(0.8 * GetAvailableMoneyExtensions())
                                                     : int64_t(0.9 * GetAvailableMoneyFas(true)));
    }

    const bool twoWay = player->AcceptsTwoWay;
    const bool entryLevel = offer->Type == CONTRACT_TYPE_ENTRY_LEVEL;
    int32_t minor = 0;
    if (twoWay) {
        minor = int32_t(int(10 + g_Random.randScaled(3)) * (salary / 100));
        if (entryLevel)
            minor = rules->EntryLevelMinorSalary(minor);
        length = std::min(length, 3);
    }
    const int32_t major = roundMoney(int32_t(salary), true);
    // One-way pay is equal in both columns. For two-way contracts, a percentage fixed by the
    // league replaces the minor salary drawn above.
    if (!twoWay)
        minor = major;
    else if (const int percentage = offers::minorSalaryPercentage(*rules); percentage > 0)
        minor = major / 100 * percentage;

    // Nothing has been added to offeredMoneySum yet, so declining here needs no refund. One-year
    // offers skip this test, as in the raise.
    if (room < major && length != 1) {
        offer->Status = CONTRACT_STATUS_DECLINED;
        return false;
    }
    if (player->IsRestrictedByOtherTeam(this) && !CanPayOfferSheetCompensation(player, major)) {
        offer->Status = CONTRACT_STATUS_DECLINED;
        return false;
    }
    offers::fillSeasons(*offer, length, major, minor);
    offers::applySalaryStructure(*offer, length, major, room, !twoWay, *rules);

    // For a below-average player without an organisation, the first bid becomes the ceiling, so a
    // later demand at or above it ends the talks.
    if (!hasOrganisation && player->Overall < league->GetAverageRatingLevel(uint16_t(player->Position), false))
        ceiling = major;
    ceiling = int32_t(std::min<int64_t>(ceiling, room));
    offer->DaysUntilAnswer = days;
    offer->MajorRole = primaryRole;
    offer->SupplementaryRole = secondaryRole;
    offer->TerminationLeague = terminationLeague;
    offer->NoTradeClause = noTrade;
    offer->NoMovementClause = noMovement;
    // Read back when the player asks for more: the raise stays possible only while this is above
    // his demand.
    offer->EntryLevelValue = ceiling;
    offer->TwoWayOffered = minorOption;
    offer->LastResponse = true;
    offer->ResponseFlag = true;
    offer->OwnOrganisation = false;
    offer->NewProposal = false;
    if (twoWay)
        offer->TwoWay = true;

    if (ownPlayer) {
        offer->OwnOrganisation = true;
        // Gives 2 to 4 rounds of talks; the min covers a draw that reaches its upper end.
        offer->RoundsLeft = uint16_t(std::min(4, int(2 + g_Random.randScaled(3))));
        offer->Type = CONTRACT_TYPE_STANDARD;
        offeredMoneySum += firstSeasonSalary(*offer);
        return true;
    }
    offer->RoundsLeft = 99;
    offer->Type = player->IsEntryLevelEligible(this) ? CONTRACT_TYPE_ENTRY_LEVEL : CONTRACT_TYPE_STANDARD;
    // Returns true although the offer is declined, and reserves no money for it.
    // KiOfferFreeAgentForNeed relies on this and looks for the rejected contract at the end of the
    // list.
    if (offer->GetCapHit(player, true, false, false, false, true) < offer->Demand) {
        offer->Status = CONTRACT_STATUS_DECLINED;
        return true;
    }
    offeredMoneySum += firstSeasonSalary(*offer);
    return true;
}

// An estimate without random noise that changes nothing. Being const, it reads positionStrengths
// as last computed and cannot refresh them.
int32_t CTeam::GetOfferValue(int32_t playerId) const
{
    const CPlayer* player = CPlayer::get(playerId);
    const CLeague* league = contracts::leagueOfTeam(this);
    if (!player || !league) {
        trace(QStringLiteral("GetOfferValue - Player -> NULL "));
        return 0;
    }
    double value = player->CalculateSalaryValue(league, this, true, false, false) * 1.05;
    const int best = player->GetBestPosition();
    const uint16_t strength = best >= 0 && best < 6 ? positionStrengths[best] : 1;
    if (strength == 0)
        value *= 1.05;
    else if (strength == 2)
        value *= 0.95;
    const LeagueRules* rules = contracts::rulesOfLeague(league);
    // Clubs with a small budget relative to the cap bid less. With a cap of 80000000 and a budget
    // of 62000000, the second step applies: 2000000 at a weak position becomes 2205000 and then
    // 1984500.
    if (isCapped(rules)) {
        const double cap = rules->SalaryCap;
        if (playerBudget < 0.75 * cap)
            value *= 0.8;
        else if (playerBudget < 0.8 * cap)
            value *= 0.9;
        else if (playerBudget < 0.9 * cap)
            value *= 0.95;
    }
    return truncated(std::round(value));
}

// Works on the caller's limit in place and can only lower it. Without a cap or a player it stays
// as it was.
void CTeam::LimitOfferByTopSalaries(double& limit, const CPlayer* player) const
{
    const LeagueRules* rules = contracts::rulesOfTeam(this);
    if (!isCapped(rules) || !player)
        return;
    struct Hit
    {
        const CPlayer* player;
        double capHit;
    };
    QVarLengthArray<Hit, 64> hits;
    for (const CPlayer* member : franchiseRoster)
        if (member)
            hits.append({member, currentCapHit(*member, true)});
    // Largest hits first, so that crowded can stop after the first few matches. The stable sort
    // keeps roster order among equal hits.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.capHit > b.capHit; });

    const double cap = rules->SalaryCap;
    const double ceiling = 0.65 * cap;
    // The top `count` cap hits of the players the test admits: above `share` of the cap without him among them.
    const auto crowded = [&](int count, double share, auto admits) {
        double sum = 0;
        bool among = false;
        int taken = 0;
        for (const Hit& hit : hits) {
            if (taken == count)
                break;
            if (!admits(*hit.player))
                continue;
            sum += hit.capHit;
            among = among || hit.player == player;
            ++taken;
        }
        // A player who is himself among the top hits is not held back by them. With fewer admitted
        // players than count, the sum covers those there are.
        return sum > share * cap && !among;
    };
    if (crowded(5, 0.4, [](const CPlayer&) { return true; }))
        limit = std::min(limit, ceiling);
    // The position test sets the same ceiling as the test over the whole roster, so failing both
    // lowers the limit no further than failing one.
    if (player->IsForward() && crowded(3, 0.3, [](const CPlayer& p) { return p.IsForward(); }))
        limit = std::min(limit, ceiling);
    else if (player->IsDefenceman() && crowded(2, 0.2, [](const CPlayer& p) { return p.IsDefenceman(); }))
        limit = std::min(limit, ceiling);
    else if (player->Position == POSITION_GOALIE &&
             crowded(1, 0.1, [](const CPlayer& p) { return p.Position == POSITION_GOALIE; }))
        limit = std::min(limit, ceiling);
}

// Returns true once MakeContractOffer succeeds, and false when the player merely became a transfer
// target. The reference arguments are running totals for the caller: money and cap space shrink in
// both cases, foreigner slots only after an offer.
bool CTeam::KiOfferFreeAgentForNeed(CPlayer* player, int needIndex, int32_t& foreignerSlots, int32_t& money,
                                    int32_t& capSpace, int32_t& askedSalary, int32_t playersWanted)
{
    CLeague* league = contracts::leagueOfTeam(this);
    const LeagueRules* rules = contracts::rulesOfLeague(league);
    if (!player || !league || !rules) {
        trace(QStringLiteral("KiOfferFreeAgentForNeed - Player -> NULL "));
        return false;
    }
    if (rules->MinProspects >= 5 && HasParentTeam() && !IsProspect(player))
        return false;
    // A limit of 99 or more means the league does not restrict foreigners.
    const bool foreignerLimit = rules->MaxForeignPlayers < 99;
    const bool foreigner = league->IsPlayerForeigner(player, this);
    // Cap space below 0 leaves no more room than none at all.
    if ((foreignerLimit && foreigner && foreignerSlots <= 0) || capSpace <= 0 ||
        !IsEligiblePlayer(player, true, false) || GetIsContractOfferClosed(player->id))
        return false;

    const bool capped = isCapped(rules);
    const int32_t moneyOrCap = std::min(money, capSpace);
    double budget = moneyOrCap;
    double worth = 1.07 * player->CalculateSalaryValue(league, this, true, false, false);
    if (foreignerLimit && !foreigner)
        worth *= 1.1;
    budget = std::min(budget, std::trunc(worth));
    budget -= GetTransferFee(player->id);
    const int32_t meanLevel =
        int32_t((int64_t(contracts::salaryLevel(*league, 1)) + contracts::salaryLevel(*league, 2)) / 2);
    // When the money cannot give each wanted player the mean level, the budget is reset to that
    // level. With 5 wanted, a mean of 900000 and 4000000 in hand, 4500000 would be needed, so the
    // budget becomes 900000.
    if (money < int64_t(playersWanted) * meanLevel)
        budget = meanLevel;

    const int32_t askedInLeague = player->AskingSalaries.value(league->GetId(), 0);
    // A positive asking price for this league comes first; otherwise the club's own estimate
    // stands in.
    const int32_t asked = roundMoney(askedInLeague > 0 ? askedInLeague : GetOfferValue(player->id), true);
    askedSalary = asked;

    // A club short of the price adds a tenth of its surplus, but never goes past the price. With a
    // budget of 900000, a price of 1000000 and 3000000 available, it reaches 1100000 and is cut to
    // 1000000.
    if (budget < asked) {
        if (moneyOrCap > asked)
            budget += (double(moneyOrCap) - asked) / 10.0;
        budget = std::min<double>(budget, asked);
    }
    budget = std::min(budget, 1.2 * league->m_iSalaryAnchors[kHighSalaryAnchor]);
    // The floor is applied after the entry-level maximum and wins over it. The budget share and
    // the top-salary limit come later and may still go below the floor.
    if (player->IsEntryLevelEligible(this)) {
        if (rules->EntryLevelMax > 0)
            budget = std::min<double>(budget, rules->EntryLevelMax);
        budget = std::max<double>(budget, contracts::salaryLevel(*league, 1));
    }
    budget = std::min(budget, 0.15 * playerBudget);
    LimitOfferByTopSalaries(budget, player);

    if (budget >= asked && asked >= 0) {
        // The budget goes in as a limit of 0 or more, so MakeContractOffer skips its own valuation
        // and also uses it as the room.
        if (!MakeContractOffer(player->id, truncated(budget)))
            return false;
        // Closes the row to further searches while the offer is open. An index outside the table,
        // such as -1, means no need is tied to this offer.
        if (needIndex >= 0 && needIndex < freeAgentNeedRows)
            SetFreeAgentNeed(uint16_t(needIndex), 1, GetFreeAgentNeed(uint16_t(needIndex), 1) + kPendingNeed);
        if (foreigner)
            --foreignerSlots;
        --wantedPlayerCounter;
        // The open offer, or the new one that came out rejected (the last of his contracts).
        int offerIndex = GetContractOffer(player->id);
        if (offerIndex < 0 && !player->Contracts.isEmpty() && player->Contracts.last().TeamId == id)
            offerIndex = player->Contracts.size() - 1;
        const int32_t first = offerIndex >= 0 ? firstSeasonSalary(player->Contracts.at(offerIndex)) : 0;
        money -= first;
        if (capped)
            capSpace -= first;
        return true;
    }
    // Too little for an offer, but above 70 percent of the price for a good player of some
    // organisation without an open offer: he is noted as a transfer target and the amount is set
    // aside from the totals.
    if (budget > 0.7 * asked && player->GetPerceivedAbility(this, nullptr) > 6.5 && !player->HasContractOffer() &&
        player->FranchiseId >= 0) {
        const int32_t amount = truncated(budget);
        AddTransferTarget(player->id, amount);
        money -= amount;
        if (capped)
            capSpace -= amount;
    }
    return false;
}

namespace {

// A need row that takes a player at a count of at least minCount: open, not pending.
bool needRowOpen(const CTeam& team, int row, int16_t minCount)
{
    const int32_t count = team.GetFreeAgentNeed(uint16_t(row), 1);
    return count < kPendingNeed && count >= minCount;
}

}  // namespace

bool CTeam::HasOpenFreeAgentNeed(int16_t minCount) const
{
    for (int row = 0; row < freeAgentNeedRows; ++row)
        if (needRowOpen(*this, row, minCount))
            return true;
    return false;
}

// Returns the first open row that fits, not the closest fit, or -1. A row for position -1 takes
// anyone but a goalie, and the two defence sides stand in for each other.
int CTeam::FindFreeAgentNeed(int16_t position, int16_t minCount) const
{
    for (int row = 0; row < freeAgentNeedRows; ++row) {
        if (!needRowOpen(*this, row, minCount))
            continue;
        const int32_t needPosition = GetFreeAgentNeed(uint16_t(row), 0);
        if (needPosition == position || (needPosition == -1 && position != POSITION_GOALIE))
            return row;
        const bool defence = position == POSITION_LEFT_DEFENCE || position == POSITION_RIGHT_DEFENCE;
        if (defence && (needPosition == POSITION_LEFT_DEFENCE || needPosition == POSITION_RIGHT_DEFENCE))
            return row;
    }
    return -1;
}

void CTeam::SetFreeAgentNeed(uint16_t row, uint16_t column, int32_t value)
{
    const int index = int(row) * 2 + column;
    // The column is checked by itself because row 0, column 2 would give index 2, which is a valid
    // place but belongs to row 1.
    if (column > 1 || index >= freeAgentNeeds.size()) {
        trace(QStringLiteral("SetFreeAgentNeed - index out of range "));
        return;
    }
    freeAgentNeeds[index] = value;
}

void CTeam::AddTransferTarget(int32_t playerId, int32_t amount)
{
    // Targets lie in one flat list, three values each: player, amount, days. The order and the
    // count must match what RemoveTransferTarget expects.
    transferTargets << playerId << amount << kTargetDays;
    ++transferTargetCount;
}

void CTeam::RemoveTransferTarget(int32_t playerId)
{
    // Steps by whole triples so that an amount or a day count is never mistaken for a player id.
    // Only the first match is removed, and the return right after the erase means the shifted list
    // is not walked on.
    for (int i = 0; i + 2 < transferTargets.size(); i += 3) {
        if (transferTargets.at(i) != playerId)
            continue;
        transferTargets.erase(transferTargets.begin() + i, transferTargets.begin() + i + 3);
        if (transferTargetCount > 0)
            --transferTargetCount;
        return;
    }
}

bool CTeam::HasOpenForeignerOffer() const
{
    const CLeague* league = contracts::leagueOfTeam(this);
    if (!league)
        return false;
    // Offers are stored with the players, so all of them are searched. Only contracts still in
    // offer status count, which leaves out declined ones.
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree() || player->retired)
            continue;
        for (const Contract& contract : player->LiveContracts())
            if (contract.Status == CONTRACT_STATUS_OFFER && contract.TeamId == id &&
                league->IsPlayerForeigner(player, this))
                return true;
    }
    return false;
}
