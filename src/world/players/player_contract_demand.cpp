// What a player asks of an offer (salary, length, roles, clauses, two-way acceptance), how he lowers his
// demand during talks, and the short "bridge" deal a young restricted player may ask for.
#include "world/players/player.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "foundation/number_text.h"
#include "world/players/player_contract_support.h"
#include "world/stat_lines.h"

#include <algorithm>
#include <cmath>

namespace {

// A Role of this value states no wish, so SetContractDemand leaves DemandedRole as it was.
constexpr uint16_t kNoRole = 14;
// The one-year rule: a star in a league below the top level only signs for a season.
bool wantsOneYear(const CLeague& league, const CPlayer& player)
{
    return league.m_dLevel < 1.0 && player.Ability > 8.5;
}

// A fresh draw 0..100 (the [0, 1] draw times 100, cut).
int drawPercent()
{
    // A test such as drawPercent() < 15 passes for 0 to 14, about 15 times in 100.
    return int(g_Random.randScaled(100.0));
}

// A draw in [0, 1).
double drawUnit()
{
    return double(g_Random.randInt()) / 4294967296.0;
}

void traceMissing(const char* text)
{
    if (g_trace_mode)
        writeTraceLine(QString::fromLatin1(text));
}

// Entry-level length by age: 3 seasons at 21 or younger, 2 at 22 or 23, else 1.
int entryLevelYears(int age)
{
    return age <= 21 ? 3 : (age <= 23 ? 2 : 1);
}

// Standard length from the table by age and potential band, for a league without a default length.
int standardYearsFromTable(int age, int band, int r)
{
    // [age row][band: 0 above good, 1 above average, 2 otherwise][r: below 15, 15-69, 70+]
    static const int table[4][3][3] = {
        {{4, 2, 3}, {5, 3, 4}, {6, 4, 5}},
        {{7, 6, 5}, {6, 5, 4}, {5, 4, 3}},
        {{5, 4, 3}, {4, 3, 2}, {3, 2, 1}},
        {{2, 1, 1}, {2, 1, 1}, {2, 1, 1}},
    };
    const int row = age < 26 ? 0 : (age <= 30 ? 1 : (age <= 33 ? 2 : 3));
    // The middle column takes most of the draws. A player of 24 in band 1 with r = 40 reads row 0,
    // column 1 of that band and asks for 3 years. In the last row the band makes no difference.
    const int column = r < 15 ? 0 : (r < 70 ? 1 : 2);
    return table[row][band][column];
}

// Standard length around a league's default length y.
int standardYearsFromDefault(int age, int band, int r, int y)
{
    // The draw shifts the default by a year or two. At 28 in band 0 with a default of 5, draws of
    // 10, 40 and 80 give 7, 6 and 5 years.
    if (age < 26) {
        if (band == 0)
            return r < 15 ? y + 1 : (r < 70 ? y - 1 : y);
        if (band == 1)
            return r < 15 ? y + 2 : (r < 70 ? y : y + 1);
        return r < 15 ? y + 2 : y + 1;
    }
    if (age <= 30) {
        if (band <= 1)
            return r < 15 ? y + 2 : (r < 70 ? y + 1 : y);
        return r < 15 ? y + 1 : (r < 70 ? y - 1 : y);
    }
    if (age <= 33) {
        if (band == 0)
            return r < 15 ? y + 2 : (r < 70 ? y + 1 : y);
        if (band == 1)
            return r < 15 ? y + 1 : (r <= 70 ? y : y - 1);
        // With a short default this can reach zero or less; the caller raises the result to at
        // least 1.
        return (r >= 16 && r < 70) ? y - 1 : y - 2;
    }
    return r <= 15 ? y : y - 1;
}

// Regular-season games he played in leagues at least as strong as the league.
int gamesInStrongLeagues(const CPlayer& player, const CLeague& league)
{
    int games = 0;
    const auto count = [&](int32_t competition, int32_t leagueId, int played) {
        // Only lines with competition -1 count, and the comparison uses the level the line's
        // league has now. Lines of a league that is not found are skipped.
        const CLeague* lineLeague = competition == -1 ? CLeague::get(leagueId) : nullptr;
        if (lineLeague && lineLeague->m_dLevel >= league.m_dLevel)
            games += played;
    };
    if (player.Position == POSITION_GOALIE) {
        for (const GoalieSeasonLine* line : player.GoalieSeasonLines)
            if (line)
                count(line->competitionId, line->leagueId, line->gamesPlayed);
    } else {
        for (const SkaterSeasonLine* line : player.SkaterSeasonLines)
            if (line)
                count(line->competitionId, line->leagueId, line->gamesPlayed);
    }
    return games;
}

}  // namespace

// Fills one contract's demands by one of three routes: copying a chosen offer, keeping the length
// of a pending proposal, or working out fresh terms. TeamId and Type must be set beforehand. A bad
// index or a missing team or league leaves everything unchanged.
void CPlayer::SetContractDemand(int index, bool ownScaleOnly, bool entryTerms)
{
    if (index < 0 || index >= Contracts.size())
        return;
    // The pointer is good only while the contract list is not resized, so nothing below may append
    // a contract.
    Contract* c = &Contracts[index];
    CTeam* team = CTeam::get(c->TeamId);
    CLeague* league = contracts::leagueOfTeam(team);
    if (!team || !league)
        return;
    const LeagueRules* rules = contracts::rulesOfLeague(league);
    const int age = GetAge();
    const auto maxLength = [&]() { return int(team->GetMaxContractLength(this, false, false)); };
    // The club's own draft pick asks on entry terms whoever opens the talks: a young player's first contract with
    // the club that drafted him, not the price of an established free agent.
    entryTerms = entryTerms || DraftRightsHolder(*league) == team->id;

    if (Role != kNoRole)
        c->DemandedRole = Role;

    // A chosen offer he would sign sets the terms; else a pending proposal of his keeps its length.
    int chosen = -1;
    int pending = -1;
    // The scan covers the contract at index too. The first pending proposal is remembered, but the
    // loop goes on because a chosen offer found later takes precedence.
    for (int i = 0; i < Contracts.size(); ++i) {
        const Contract& other = Contracts.at(i);
        if (other.Status != CONTRACT_STATUS_OFFER)
            continue;
        if (other.ChosenOffer && other.WillSign) {
            chosen = i;
            break;
        }
        if (pending < 0 && other.NewProposal && other.Demand > 0 && other.DemandedYears > 0)
            pending = i;
    }

    if (chosen >= 0) {
        const Contract& o = Contracts.at(chosen);
        const CLeague* offerLeague = contracts::leagueOfTeam(CTeam::get(o.TeamId));
        // He has agreed to an offer from a stronger league, so he breaks off here instead of
        // naming a price.
        if (PrefersStrongerLeague && offerLeague && offerLeague->m_dLevel > league->m_dLevel) {
            c->Status = CONTRACT_STATUS_DECLINED;
            return;
        }
        // To switch he wants a tenth more than the chosen offer's cap hit: 2,000,000 becomes
        // 2,200,000, or less where the league's largest single salary is lower.
        double v = o.GetCapHit(this, true, false, false, false, true) * 1.1;
        if (rules && rules->HasSalaryCap())
            v = std::min(v, double(LeagueRules::MaxSingleSalaryOf(rules)));
        const int32_t copied = int32_t(v);
        const int leagueId = league->GetId();
        if (leagueId >= 0 && leagueId < AskingSalaries.size()) {
            // The stored price for this league only rises here. If 2,500,000 is on record, a new
            // figure of 2,200,000 leaves it alone and he asks for 2,500,000.
            if (AskingSalaries[leagueId] < copied)
                AskingSalaries[leagueId] = copied;
            c->Demand = AskingSalaries.at(leagueId);
        } else {
            c->Demand = copied;
        }
        int years = std::min<int>(o.GetYearsLeft(), maxLength());
        if (wantsOneYear(*league, *this))
            years = 1;
        // Entry-level length follows his age, so it replaces the years taken from the chosen
        // offer.
        if (c->Type == CONTRACT_TYPE_ENTRY_LEVEL && rules) {
            years = std::min(entryLevelYears(age), maxLength());
            if (wantsOneYear(*league, *this))
                years = 1;
            c->EntryLevelValue = std::min(c->EntryLevelValue, rules->EntryLevelMax);
        }
        // Clamped before the cast because a negative number would wrap to a huge unsigned length.
        c->DemandedYears = uint16_t(std::max(0, years));
        c->DemandedRole = o.MajorRole;
        c->DemandedSupplementaryRole = o.SupplementaryRole;
        c->WantsNoTradeClause = o.NoTradeClause;
        c->WantsNoMovementClause = o.NoMovementClause;
        // The no-movement wish replaces the no-trade wish, so the two are not asked together.
        if (c->WantsNoMovementClause)
            c->WantsNoTradeClause = false;
        if (!team->IsHumanControlled())
            c->WantsNoTradeClause = c->WantsNoMovementClause = false;
        // AcceptsTwoWay belongs to the player, not to this contract, so the change also affects
        // how his other offers are judged.
        AcceptsTwoWay = o.IsTwoWay();
        return;
    }

    const int leagueId = league->GetId();
    const bool seasonOver = league->m_nSeasonPhase == 2;
    const bool hasAskingEntry = leagueId >= 0 && leagueId < AskingSalaries.size();

    // Only salary and length are set on this route; roles, clauses and two-way acceptance keep
    // their values.
    if (pending >= 0) {
        c->Demand = seasonOver && hasAskingEntry && !entryTerms ? AskingSalaries.at(leagueId)
                                                               : GetAskingSalary(league, team, ownScaleOnly, entryTerms);
        int years = std::min<int>(Contracts.at(pending).DemandedYears, maxLength());
        if (wantsOneYear(*league, *this))
            years = 1;
        c->DemandedYears = uint16_t(std::max(0, years));
        return;
    }

    // In this phase the stored price stands in place of a new calculation, except on entry terms,
    // which are worked out afresh.
    if (seasonOver && hasAskingEntry && !entryTerms) {
        const int32_t asked = AskingSalaries.at(leagueId);
        c->Demand = asked;
        if (c->Type == CONTRACT_TYPE_ENTRY_LEVEL && rules && rules->EntryLevelMax > 0)
            c->Demand = std::min(c->Demand, rules->EntryLevelMax);
        // A stored price of -99 marks a refusal to play in this league, not an amount.
        if (asked == -99)
            c->Status = CONTRACT_STATUS_DECLINED;
    } else if (Overall > league->m_nAbilityLevels[RATING_MAX] && league->m_dLevel < 1.0 && !ownScaleOnly &&
               league->m_iLeagueType == LEAGUE_SENIOR) {
        // He is rated above the top level of a senior league below the highest tier, so he will
        // not talk. Callers that pass ownScaleOnly do not reach this refusal.
        c->Status = CONTRACT_STATUS_DECLINED;
    } else {
        c->Demand = GetAskingSalary(league, team, ownScaleOnly, entryTerms);
    }
    // He declines talks with this club: the offer stays as it is.
    if (c->Status == CONTRACT_STATUS_DECLINED)
        return;

    // The length depends on this type, while the salary limit and clauses depend on c->Type, and
    // the two can differ. For any type other than standard or entry level, DemandedYears is left
    // alone.
    const uint16_t nextType = GetContractNextTyp(leagueId);
    const int potential = PotentialOverall;
    // The comparisons are strict: a potential equal to the good level falls in band 1.
    const int band = potential > league->m_nAbilityLevels[RATING_GOOD]      ? 0
                     : potential > league->m_nAbilityLevels[RATING_AVERAGE] ? 1
                                                                            : 2;
    const int32_t level1 = contracts::salaryLevel(*league, 1);
    if (nextType == CONTRACT_TYPE_STANDARD) {
        const int base = contracts::defaultContractLength(*league);
        const int r = drawPercent();
        int y = 0;
        if (base == 0) {
            y = standardYearsFromTable(age, band, r);
            // Cheap players over 23 get short deals. With level 1 at 500,000 and level 3 at
            // 2,000,000, a player of 28 who drew 6 years asks for 2 at a demand of 900,000 and for
            // 3 at 1,500,000.
            if (age > 23 && c->Demand < 2 * level1 && y > 2)
                y = 2;
            const int32_t level2 = contracts::salaryLevel(*league, 2);
            const int32_t level3 = contracts::salaryLevel(*league, 3);
            if (level3 > 2 * level1 && age > 23) {
                if (c->Demand < level3)
                    y = std::min(y, 3);
            } else if (c->Demand < level2) {
                y = std::min(y, 3);
            }
        } else {
            // With a default length a low demand costs one year instead of imposing a fixed limit,
            // and the result is brought up to 1 before the club's maximum is applied.
            y = standardYearsFromDefault(age, band, r, base);
            if (age > 23 && c->Demand < 2 * level1 && y > 1)
                --y;
            y = std::max(y, 1);
        }
        y = std::min(y, maxLength());
        if (wantsOneYear(*league, *this))
            y = 1;
        c->DemandedYears = uint16_t(std::max(0, y));
    } else if (nextType == CONTRACT_TYPE_ENTRY_LEVEL) {
        if (team->GetFarmTeam(1) >= 0 || team->GetFarmTeam(2) >= 0)
            AcceptsTwoWay = true;
        if (rules) {
            int years = std::min(entryLevelYears(age), maxLength());
            if (wantsOneYear(*league, *this))
                years = 1;
            c->DemandedYears = uint16_t(std::max(0, years));
            c->EntryLevelValue = std::min(c->EntryLevelValue, rules->EntryLevelMax);
        }
    }

    WantedTerminationLeague = -1;

    // Clause wishes are asked only of a human-run club.
    if (team->IsHumanControlled()) {
        // Clamped because a negative position would wrap to a large index in the unsigned cast.
        const uint16_t position = uint16_t(std::max(0, GetBestPosition()));
        const int maxLevel = league->GetMaxRatingLevel(position);
        const int goodLevel = league->GetGoodRatingLevel(position, true);
        const int averageLevel = league->GetAverageRatingLevel(position, true);
        // From age 26 a player of good or top potential asks for a no-movement clause in about 99
        // of 100 cases, so the no-trade draws below mostly concern those who did not qualify for
        // it.
        if (age > 25 && c->Type != CONTRACT_TYPE_ENTRY_LEVEL && (potential >= maxLevel || potential >= goodLevel) &&
            drawPercent() < 99)
            c->WantsNoMovementClause = true;
        // The chance of a no-trade wish falls with potential: about 90 in 100 at the top level, 75
        // at good and 10 at average.
        if (!c->WantsNoMovementClause && age > 25 && rules && rules->Trading) {
            if (potential >= maxLevel) {
                if (drawPercent() < 90)
                    c->WantsNoTradeClause = true;
            } else if (potential >= goodLevel) {
                if (drawPercent() < 75)
                    c->WantsNoTradeClause = true;
            } else if (potential >= averageLevel) {
                if (drawPercent() < 10)
                    c->WantsNoTradeClause = true;
            }
        }
    } else {
        c->WantsNoTradeClause = c->WantsNoMovementClause = false;
    }

    // Two-way acceptance: an established player refuses, a young or unproven one accepts.
    const double ability = GetPerceivedAbility(nullptr, league);
    // Before 25, part of the gap to his potential counts as ability already. At 20 the share is 5
    // * 0.075 = 0.375, so ability 5 and potential 8 give 6.125, still under the 6.5 limit, and he
    // accepts two-way terms.
    double expected = ability;
    if (age < 25)
        expected += (25 - age) * 0.075 * (GetPerceivedPotential(nullptr, league) - ability);
    if (expected >= 6.5 && c->Type != CONTRACT_TYPE_ENTRY_LEVEL) {
        // Between the two limits experience decides. With 82 games per team the mark is 73.8, so
        // 73 games in strong enough leagues still mean acceptance and 74 mean refusal.
        if (ability > 7.0)
            AcceptsTwoWay = false;
        else if (rules)
            AcceptsTwoWay = gamesInStrongLeagues(*this, *league) < 0.9 * rules->GetGamesPerTeam();
    } else {
        AcceptsTwoWay = true;
    }
    // Comes last so that it overrides a refusal worked out above.
    if (!IsOneWayEligible(league))
        AcceptsTwoWay = true;

    // True about 95 times in 100. It is used when a later call finds a chosen offer from a
    // stronger league.
    PrefersStrongerLeague = int(drawUnit() * 100.0) >= 5;

    // Has to follow the salary and length steps, since the candidate test reads Demand and the
    // bridge terms replace both. The roll is made only for candidates.
    if (nextType == CONTRACT_TYPE_STANDARD && IsBridgeContractCandidate(*c) && RollBridgeContract(*c))
        ApplyBridgeContract(*c);

    // A missing role, or one for which GetRoleFit returns anything but 0, gives way to the club's
    // own choice, which then also becomes the offered MajorRole.
    if (c->DemandedRole <= 0 || GetRoleFit(uint16_t(c->DemandedRole)) != 0)
        c->DemandedRole = team->ChoosePrimaryRole(this);
    if (c->SupplementaryRole == 0)
        c->DemandedSupplementaryRole = team->ChooseSecondaryRole(this);
    c->MajorRole = uint16_t(c->DemandedRole);
}

// One round of talks: he may move a year towards the offered length, lowers his salary demand and
// then decides whether he would sign. The score steers how far the salary drops.
void CPlayer::ReduceContractDemand(int32_t score, int index)
{
    if (index < 0 || index >= Contracts.size()) {
        traceMissing("ReduceContractDemand - Contract -> NULL ");
        return;
    }
    Contract& c = Contracts[index];
    CTeam* team = CTeam::get(c.TeamId);
    const CLeague* league = contracts::leagueOfTeam(team);
    if (!team || !league) {
        traceMissing("ReduceContractDemand - Team -> NULL ");
        return;
    }
    // Bridge terms are fixed, so neither the demand nor WillSign changes here.
    if (c.BridgeContract)
        return;
    const LeagueRules* rules = contracts::rulesOfLeague(league);

    if (GetContractNextTyp(league->GetId()) != CONTRACT_TYPE_ENTRY_LEVEL) {
        const int yearsLeft = c.GetYearsLeft();
        // Positive when he wants more years than offered. Asking 5 against 3 gives 2, and he drops
        // to 4 about 15 times in 100. If the offer is two or more years longer than he wants, he
        // does not move.
        const int d = int(c.DemandedYears) - yearsLeft;
        if (d >= 2) {
            if (drawPercent() < 15)
                --c.DemandedYears;
        } else if (d == 1) {
            if (drawPercent() < 25)
                --c.DemandedYears;
        } else if (d == -1) {
            if (drawPercent() < 25)
                ++c.DemandedYears;
        }
        if (c.DemandedYears == yearsLeft)
            c.LengthMood = 0;
        // d is the gap from before the step above, so the one-year rule applies even if that step
        // has just closed it.
        if (d != 0 && wantsOneYear(*league, *this))
            c.DemandedYears = 1;

        // A higher q means a smaller cut. Score 5 with a draw of 40 gives 65, a 5 percent cut, so
        // 1,000,000 becomes about 950,000. A score of 8 or more puts q above 105 and leaves only 1
        // percent.
        int q = int(g_Random.randScaled(100.0) + 1.0);
        if (score >= 8)
            q += 105;
        else if (score == 6)
            q += 50;
        else if (score == 5)
            q += 25;
        else if (score == 3 || score == 4 || score == 7)
            q += contentment > 75 ? 10 : (contentment > 50 ? 12 : 15);
        else if (score < 3)
            q += contentment > 75 ? 3 : (contentment > 50 ? 5 : 7);
        const double f = q < 25 ? 0.075 : (q < 50 ? 0.065 : (q < 75 ? 0.05 : (q < 105 ? 0.03 : 0.01)));
        int32_t lowered = roundMoney(int32_t(double(c.Demand) - f * double(c.Demand)), true);
        // His own club must tender at least the qualifying offer to keep a restricted player, so
        // he does not go below it.
        if (c.OwnOrganisation && !UnrestrictedAtEnd)
            lowered = std::max(lowered, GetQualifyingOffer(league));
        const double capHit = c.GetCapHit(this, true, false, false, false, true);
        // Once the length is settled and no complaint stands in the way, he does not undercut the
        // offer: a demand lowered to 950,000 against a cap hit of 960,000 becomes 960,000, and the
        // salary is settled.
        if (lowered <= capHit && c.LengthMood == 0 &&
            (c.SalaryMood == 0 || (c.RoleComplaint == 0 && c.SupplementaryRoleComplaint == 0))) {
            lowered = int32_t(capHit);
            c.SalaryMood = 0;
        }
        // A result of zero or less is dropped and the old demand stands; otherwise the league
        // minimum is the floor.
        if (lowered > 0) {
            const int32_t minimum = rules ? rules->MinimumSalary : 0;
            c.Demand = minimum > 0 ? std::max(lowered, minimum) : lowered;
        }
    }

    // A clause he did not ask for counts as granted.
    const bool clausesGranted =
        (!c.WantsNoTradeClause || c.NoTradeClause) && (!c.WantsNoMovementClause || c.NoMovementClause);
    // This only ever turns WillSign on; an earlier agreement is not taken back here. A score of 30
    // blocks signing even when all terms fit.
    if (c.SalaryMood >= 0 && c.LengthMood == 0 && score != 30 && clausesGranted &&
        (!c.IsTwoWay() || (AcceptsTwoWay && c.TwoWayAcceptable)))
        c.WillSign = true;
}

namespace {

// His age for the bridge rule: the season year (the next one for his own club's offer after June) less his
// birth year.
int bridgeAge(const CPlayer& player, const Contract& c)
{
    const QDate now = contracts::today();
    int year = contracts::seasonYear();
    // From July his own club's offer is measured against the coming season: born in 2000 with
    // season year 2024, he counts as 25 instead of 24.
    if (c.OwnOrganisation && now.isValid() && now.month() > 6)
        ++year;
    return year - player.birthDate.year();
}

}  // namespace

bool CPlayer::IsBridgeContractCandidate(const Contract& c) const
{
    const CTeam* team = CTeam::get(c.TeamId);
    const CLeague* league = contracts::leagueOfTeam(team);
    const LeagueRules* rules = contracts::rulesOfLeague(league);
    if (!rules || !rules->RestrictedFas)
        return false;
    const int ufaAge = rules->RestrictedAge;
    // Bridge deals exist only where the unrestricted age is 26, 27 or 28.
    if (ufaAge < 26 || ufaAge > 28)
        return false;
    // The offering club must hold his rights, and he must still be restricted, under that age and
    // asking for more than three times salary level 1.
    return GetLeagueRightsTeam(league->GetId()) == team->id && !UnrestrictedAtEnd &&
           c.Type != CONTRACT_TYPE_ENTRY_LEVEL && bridgeAge(*this, c) < ufaAge &&
           c.Demand > 3 * contracts::salaryLevel(*league, 1);
}

bool CPlayer::RollBridgeContract(const Contract& c) const
{
    const LeagueRules* rules = contracts::rulesOfTeam(CTeam::get(c.TeamId));
    const int ufaAge = rules ? rules->RestrictedAge : 0;
    int growth = 0;
    if (Position == POSITION_GOALIE)
        growth = GoaliePotential - int(GetGoalieRating(false));
    else
        growth = (OffensivePotential - int(GetOffensiveRating(false))) +
                 (DefensivePotential - int(GetDefensiveRating(false)));
    // Integer division counts growth in full steps of 300. With free agency at 27, age 22,
    // Loyalty, Aging and Greed at 10 and growth 299, the score is (15 + 0 + 10) * 2 + 5 - 10 - 6 =
    // 39, or 39 chances in 120. Growth of 300 raises it to 79.
    const int score =
        ((ufaAge - bridgeAge(*this, c)) * 3 + (growth / 300) * 20 + int(Loyalty)) * 2 + int(Aging) / 2 - int(Greed) - 6;
    const int t = int(drawUnit() * 120.0 + 1.0);
    return t <= score;
}

void CPlayer::ApplyBridgeContract(Contract& c)
{
    CTeam* team = CTeam::get(c.TeamId);
    const LeagueRules* rules = contracts::rulesOfTeam(team);
    const int ufaAge = rules ? rules->RestrictedAge : 0;
    const int t = int(drawUnit() * 100.0 + 1.0);
    const int a = bridgeAge(*this, c);
    // With free agency at 27 he asks for 3 years up to age 22, 2 years from 23 to 25 and 1 year at
    // 26.
    int y = a <= ufaAge - 5 ? 3 : (a <= ufaAge - 2 ? 2 : 1);
    // Less loyal players more often want a year less: at Loyalty 10 a draw above 70 does it, 30
    // times in 100.
    if (t > 2 * int(Loyalty) + 50)
        --y;
    y = std::max(y, 1);
    if (team)
        y = std::min<int>(y, team->GetMaxContractLength(this, false, c.OwnOrganisation));
    // The shorter the deal, the smaller the discount: 1 year costs about 90 percent of the demand,
    // 2 years 80 and 3 years 70.
    int32_t salary = int32_t(((4.0 - y) / 10.0 + 0.6) * double(c.Demand));
    if (rules && rules->MinimumSalary > 0)
        salary = std::max(salary, rules->MinimumSalary);
    const Contract* reference = c.OwnOrganisation ? GetContract(false, false) : GetLastEndedContract();
    // He takes no bridge that pays less than his reference contract averaged. Nothing has been
    // written yet, so the ordinary demand stays whole.
    if (reference && reference->GetAverageSalary(false) > salary)
        return;
    c.DemandedYears = uint16_t(std::max(0, y));
    c.Demand = salary;
    // Makes ReduceContractDemand leave these terms alone in later rounds.
    c.BridgeContract = true;
}
