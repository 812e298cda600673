// CPlayer ratings from the attributes: composites and their projections, ability, overall, position groups, dampers.
#include "world/players/player_ratings.h"

#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/players/player_template.h"
#include "world/teams/team.h"

#include <QtCore/QList>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

using namespace player_ratings;

namespace {

constexpr int kSevenGroupFull = 140;  // seven attributes at 20
constexpr int kGoalieGroupFull = 220;  // eleven attributes at 20
// Close to the weights an even template would give: 50 / 7 is about 7.14 and 50 / 11 about 4.55.
// Groups weighted with and without a template thus share a scale of roughly 0 to 1000.
constexpr double kEqualSevenWeight = 7.1;
constexpr double kEqualGoalieWeight = 4.5;

// The array length is deduced, so one function serves groups of any size; each slot holds a
// pointer to the attribute's member.
template <std::size_t N>
int plainSum(const CPlayer& player, const AttributeSlot (&group)[N])
{
    int sum = 0;
    for (const AttributeSlot& slot : group)
        sum += player.*(slot.field);
    return sum;
}

// Ratings are unsigned 16-bit; an editor value far past 20 must not wrap them round.
uint16_t saturated16(int64_t value)
{
    return value <= 0 ? 0 : value >= 65535 ? 65535 : uint16_t(value);
}

// Truncates a non-negative double to 16 bits; NaN and negatives give 0.
uint16_t truncated16(double value)
{
    // Written as a negated comparison because comparisons with NaN are false, which sends NaN to 0
    // as well.
    if (!(value > 0.0))
        return 0;
    return value >= 65535.0 ? 65535 : uint16_t(value);
}

// rounded(sum / full x 1000); halves cannot occur for the full scores 140 and 220.
uint16_t roundedComposite(int sum, int full)
{
    if (sum == 0)
        return 0;
    // Rounds in integers by adding half the divisor: 95 of 140 is (190000 + 140) / 280, giving
    // 679.
    return saturated16((int64_t(sum) * 2000 + full) / (2 * full));
}

// truncated(sum / full x 1000), the form the projections use.
uint16_t truncatedComposite(int sum, int full)
{
    if (sum <= 0)
        return 0;
    // The same 95 of 140 gives 678 here, so a projection without any growth can lie one point
    // below the current composite.
    return saturated16(int64_t(sum) * 1000 / full);
}

// min(20, rounded(a x num / den)) for den > 0, never below 0: a projection that runs negative (an old
// player far below a high potential) leaves the attribute empty rather than wrapping the composite.
int scaledAttribute(int a, int64_t num, int64_t den)
{
    if (a <= 0 || num <= 0)
        return 0;
    if (num >= 21 * den)  // k of 21 or more puts every attribute of 1 or more at the cap
        return 20;
    // Adding den before dividing by twice den rounds halves up: 15 times 1100 / 1000 is 16.5 and
    // becomes 17.
    const int64_t v = (2 * int64_t(a) * num + den) / (2 * den);
    return v > 20 ? 20 : int(v);
}

// The cap works on each attribute separately, and what one loses at 20 is not passed to the
// others. A group with high attributes can therefore end below its target.
template <std::size_t N>
int scaledSum(const CPlayer& player, const AttributeSlot (&group)[N], int64_t num, int64_t den)
{
    int sum = 0;
    for (const AttributeSlot& slot : group)
        sum += scaledAttribute(player.*(slot.field), num, den);
    return sum;
}

// Offence and defence at potential: target = truncated(potential x (0.94 + max(24 - age, minYears) / 100)),
// each attribute scaled by max(target, Q) / Q.
template <std::size_t N>
uint16_t projectedSkill(const CPlayer& player, const AttributeSlot (&group)[N], int32_t potential, int minYears,
                        uint16_t current)
{
    // The current composite is the divisor of the scaling, so an empty group has to leave here.
    if (current == 0)
        return current;
    // Offence passes a minimum of 6 and defence 8, so the target never drops below 100 or 102
    // percent of the potential. At 16 the eight years left give 102 percent: 700 becomes 714.
    const int64_t years = std::max(24 - int(player.GetAge()), minYears);
    const int64_t target = int64_t(potential) * (94 + years) / 100;
    // Never below the current composite, so an overshot potential does not pull the skills down.
    const int64_t t = std::max<int64_t>(target, current);
    return truncatedComposite(scaledSum(player, group, t, current), kSevenGroupFull);
}

// k = (Q + years / span x (T - Q)) / Q with T = max(P, Q + 7 x years), as the fraction num / den.
void growthFraction(uint16_t current, int64_t potential, int64_t years, int64_t span, int64_t& num, int64_t& den)
{
    // For Q 500, P 620, 6 years and span 12, T is 620 and the fraction 6720 / 6000, or 1.12. With
    // years at -5 the same player gets 5400 / 6000 and shrinks. The caller must rule out a current
    // value of 0, which would make den 0.
    const int64_t t = std::max<int64_t>(potential, current + 7 * years);
    num = span * current + years * (t - current);
    den = span * current;
}

bool isGoalie(const CPlayer& player)
{
    return player.Position == POSITION_GOALIE;
}

const PlayerTemplate* templateOf(const CPlayer& player)
{
    return g_PlayerTemplateList.value(player.TemplateIndex, nullptr);
}

// A group weighted by the template's values (50 x t / sum of the group's t), or by equal weights without a
// template. A template whose values for the group are all 0 cannot weight it and counts as none.
template <std::size_t N>
double weightedGroup(const CPlayer& player, const AttributeSlot (&group)[N], const PlayerTemplate* tmpl,
                     double equalWeight)
{
    double value = 0.0;
    int templateSum = 0;
    // The sum has to be complete before a weight can be formed. With a sum of 70, an attribute
    // whose template value is 14 weighs 10, so a 15 in it adds 150.
    if (tmpl) {
        for (const AttributeSlot& slot : group)
            templateSum += tmpl->GetValue(slot.templateValue);
    }
    if (templateSum > 0) {
        for (const AttributeSlot& slot : group)
            value += (player.*(slot.field)) * (50.0 * tmpl->GetValue(slot.templateValue) / templateSum);
    } else {
        for (const AttributeSlot& slot : group)
            value += (player.*(slot.field)) * equalWeight;
    }
    return value;
}

// A weighted group carried to potential: its value per equal-weight point times the potential.
double atPotential(double weighted, double equalWeight, int plain, int32_t potential)
{
    // The divisor is what the group would be worth at equal weights, so the ratio tells how well
    // his strengths match the template. A weighted 600 with a plain sum of 80 is 600 / 568, which
    // carries a potential of 700 to about 739.
    return plain == 0 ? 0.0 : weighted / (equalWeight * plain) * potential;
}

// The walk over one position group of GetBestPositionInGroup: the position found and its rating.
void positionInGroup(const CPlayer& player, int mode, bool forwards, int& position, int& rating)
{
    // Mode 2 looks for the strongest position below a full 20, mode 3 for the weakest forward
    // position. Other modes, and mode 3 for the defence, leave position and rating at 0.
    const int first = forwards ? POSITION_LEFT_WING : POSITION_LEFT_DEFENCE;
    const int last = forwards ? POSITION_RIGHT_WING : POSITION_RIGHT_DEFENCE;
    position = 0;
    rating = 0;
    if (mode == 2) {
        for (int p = first; p <= last; ++p) {
            const int r = player.GetPositionRating(uint16_t(p), 0);
            // Full ratings are skipped on purpose, and the strict comparison lets the first
            // position win a tie.
            if (r != 20 && r > rating) {
                position = p;
                rating = r;
            }
        }
    } else if (mode == 3 && forwards) {
        // If no forward position is rated below 20, both results stay at 20 rather than 0.
        position = 20;
        rating = 20;
        for (int p = first; p <= last; ++p) {
            const int r = player.GetPositionRating(uint16_t(p), 0);
            if (r != 20 && r < rating) {
                position = p;
                rating = r;
            }
        }
    }
}

}  // namespace

namespace player_ratings {

// Weighs goalie skill 0.8 and mind 0.2, then interpolates within the band reached. A goalie rating
// of 800 with mental 700 gives h 7800, so 100 / 350 + 8, about 8.29.
double goalieAbility(int goalie, int mental)
{
    // Kept in whole tenths so that the band limits are compared exactly.
    const int64_t h = 8 * int64_t(goalie) + 2 * int64_t(mental);  // tenths
    if (h >= 8200)
        return (h - 8200) / 1000.0 + 10.0;
    if (h >= 8050)
        return (h - 8050) / 150.0 + 9.0;
    if (h >= 7700)
        return (h - 7700) / 350.0 + 8.0;
    if (h >= 7300)
        return (h - 7300) / 400.0 + 7.0;
    if (h >= 6800)
        return (h - 6800) / 500.0 + 6.0;
    if (h >= 6200)
        return (h - 6200) / 500.0 + 5.0;
    if (h >= 5500)
        return (h - 5500) / 700.0 + 4.0;
    if (h >= 4700)
        return (h - 4700) / 800.0 + 3.0;
    if (h >= 3800)
        return (h - 3800) / 900.0 + 2.0;
    // A sum of 0 falls through to 0.0, whereas the skater scale starts at 1.0 for 0.
    if (h > 0)
        return h / 3800.0 + 1.0;
    return 0.0;
}

// Two mixes are used: the offence-led x decides ratings from 7 up, and whoever misses its limit is
// rated below 7 by the defence-led y. A forward with offence 750, defence 600, physical 650 and
// mental 600 has x 69250 and gets about 7.27.
double skaterAbility(bool defenceman, int offence, int defence, int physical, int mental)
{
    const int64_t o = offence, d = defence, p = physical, m = mental;
    // Hundredths.
    const int64_t x = defenceman ? 45 * o + 30 * d + 20 * p + 5 * m : 55 * o + 20 * d + 20 * p + 5 * m;
    if (x >= 67500) {
        // An x of 72000 is thus an 8.0 for a defenceman but about 7.69 for a forward.
        const int64_t shift = defenceman ? 2000 : 0;  // the defence scale sits 20 points lower
        if (x >= 79000 - shift)
            return (x - (79000 - shift)) / 10000.0 + 10.0;
        if (x >= 77500 - shift)
            return (x - (77500 - shift)) / 1500.0 + 9.0;
        if (x >= 74000 - shift)
            return (x - (74000 - shift)) / 3500.0 + 8.0;
        return (x - (67500 - shift)) / 6500.0 + 7.0;
    }
    const int64_t y = defenceman ? 50 * d + 20 * o + 20 * p + 10 * m : 40 * d + 30 * o + 20 * p + 10 * m;
    if (defenceman) {
        // Capped at 6.99, since 7 and above is reserved for players who pass the x limit. The
        // forward scale below does the same.
        if (y >= 60500)
            return std::min((y - 60500) / 10000.0 + 6.0, 6.99);
        if (y >= 55500)
            return (y - 55500) / 5000.0 + 5.0;
        if (y >= 50000)
            return (y - 48000) / 7500.0 + 4.0;
        if (y >= 40500)
            return (y - 40500) / 7500.0 + 3.0;
        if (y >= 30500)
            return (y - 30500) / 10000.0 + 2.0;
        if (y >= 0)
            return y / 30500.0 + 1.0;
        return 0.0;
    }
    if (y >= 62500)
        return std::min((y - 62500) / 10000.0 + 6.0, 6.99);
    if (y >= 57500)
        return (y - 57500) / 5000.0 + 5.0;
    // Offence 600, defence 500, physical 600 and mental 500 give a forward y 55000, so 5000 / 7500
    // + 4, about 4.67.
    if (y >= 50000)
        return (y - 50000) / 7500.0 + 4.0;
    if (y >= 42500)
        return (y - 42500) / 7500.0 + 3.0;
    if (y >= 32500)
        return (y - 32500) / 10000.0 + 2.0;
    if (y >= 0)
        return y / 32500.0 + 1.0;
    return 0.0;
}

double withEnforcerBonus(double rating, int aggression, int fighting)
{
    // Counts only for aggression of 19 or more and fighting above 14. Fighting 18 with aggression
    // 20 adds 4 x 0.15 x 2 = 1.2, lifting 5.5 to 6.7. The bonus is at most 2 and never carries a
    // rating past 7.
    if (aggression > 18 && rating < 7.0) {
        const double b = (fighting - 14) * 0.15 * (aggression - 18);
        if (b > 0.0 && b < 2.0)
            rating += b;
        else if (b >= 2.0)
            rating += 2.0;
        rating = std::min(rating, 7.0);
    }
    return rating;
}

double leagueQualityAverage(bool goalie, uint16_t mental, uint16_t physical, uint16_t offence, uint16_t defence,
                            uint16_t goalieQuality)
{
    if (goalie)
        return 0.8 * goalieQuality + 0.2 * mental;
    // The weights add up to 1, so the result stays on the scale of the inputs.
    return 0.35 * defence + 0.375 * offence + 0.2 * physical + 0.075 * mental;
}

double perceivedLeagueBonus(bool goalie, const CLeague* league)
{
    if (!league)
        return 0.0;
    const uint16_t* q = league->m_nLevelGaps;
    // A league average of 50 adds 0.8 to what a club perceives.
    return 0.4 *
           leagueQualityAverage(goalie, q[RATING_MENTAL], q[RATING_PHYSICAL], q[RATING_OFFENSE], q[RATING_DEFENSE],
                                q[RATING_GOALIE]) /
           25.0;
}

}  // namespace player_ratings

uint16_t CPlayer::GetOffensiveRating(bool projected) const
{
    const uint16_t current = roundedComposite(plainSum(*this, kOffensive), kSevenGroupFull);
    return projected ? projectedSkill(*this, kOffensive, OffensivePotential, 6, current) : current;
}

uint16_t CPlayer::GetDefensiveRating(bool projected) const
{
    const uint16_t current = roundedComposite(plainSum(*this, kDefensive), kSevenGroupFull);
    return projected ? projectedSkill(*this, kDefensive, DefensivePotential, 8, current) : current;
}

uint16_t CPlayer::GetPhysicalRating(bool projected) const
{
    const uint16_t current = roundedComposite(plainSum(*this, kPhysical), kSevenGroupFull);
    if (!projected || current == 0)
        return current;
    int64_t num = 0;
    int64_t den = 1;
    // The full distance to the potential is applied at 13, twelve years before 25, and shrinks
    // from there. Past 25 the years turn negative, so a player still below his potential is
    // projected to lose, unlike the skills, which never fall.
    growthFraction(current, std::max(OffensivePotential, DefensivePotential), 25 - int(GetAge()), 12, num, den);
    return truncatedComposite(scaledSum(*this, kPhysical, num, den), kSevenGroupFull);
}

uint16_t CPlayer::GetMentalRating(bool projected) const
{
    const bool goalie = isGoalie(*this);
    const uint16_t current =
        roundedComposite(goalie ? plainSum(*this, kGoalieMental) : plainSum(*this, kSkaterMental), kSevenGroupFull);
    if (!projected || current == 0)
        return current;
    int64_t num = 0;
    int64_t den = 1;
    const int32_t potential = goalie ? GoaliePotential : std::max(OffensivePotential, DefensivePotential);
    // The mind also starts from the full distance at 13, but its neutral age is 30 instead of 25.
    growthFraction(current, potential, 30 - int(GetAge()), 17, num, den);
    // Aggression and Temperament are temperament, not growth: they enter as they are.
    int sum = std::min<int>(Aggression, 20);
    // Each branch must bring the number of attributes to seven, the count that kSevenGroupFull
    // stands for: one unscaled and six scaled for a goalie, two and five for a skater.
    if (goalie) {
        for (uint16_t a : {Determination, Teamplayer, Leadership, Professionalism, GoalieStamina, MentalToughness})
            sum += scaledAttribute(a, num, den);
    } else {
        sum += std::min<int>(Temperament, 20);
        for (uint16_t a : {Determination, Teamplayer, Leadership, Professionalism, Bravery})
            sum += scaledAttribute(a, num, den);
    }
    return truncatedComposite(sum, kSevenGroupFull);
}

uint16_t CPlayer::GetGoalieRating(bool projected) const
{
    // The projection comes from the potential alone, 700 giving 714; unlike the other groups it
    // ignores the present attributes.
    if (projected)
        return saturated16(int64_t(GoaliePotential) * 102 / 100);
    return roundedComposite(plainSum(*this, kGoalie), kGoalieGroupFull);
}

// Runs the same calculation for both ratings; the flag selects projected inputs and whether
// PotentialRating or Ability is written, leaving the other untouched.
void CPlayer::UpdateAbilityRating(bool potential)
{
    // Offence, defence and goalie skill stop growing at Aging + 15; mind and body are projected regardless.
    const bool skillsProjected = potential && int(GetAge()) < int(Aging) + 15;
    const int mental = GetMentalRating(potential);
    double rating;
    if (isGoalie(*this)) {
        rating = goalieAbility(GetGoalieRating(skillsProjected), mental);
    } else {
        // An unset position is rated as a defenceman.
        rating = skaterAbility(Position < POSITION_LEFT_WING, GetOffensiveRating(skillsProjected),
                               GetDefensiveRating(skillsProjected), GetPhysicalRating(potential), mental);
    }
    // Goalies go through this step as well.
    rating = withEnforcerBonus(rating, Aggression, Fighting);
    if (potential)
        PotentialRating = rating;
    else
        Ability = rating;
}

// Overall is always renewed, PotentialOverall only on request. Unlike the ability ratings it
// weighs attributes by the player's template, so it depends on his type.
void CPlayer::CalculateOverallRating(bool withPotential)
{
    const PlayerTemplate* tmpl = templateOf(*this);
    if (isGoalie(*this)) {
        const double goalie = weightedGroup(*this, kGoalie, tmpl, kEqualGoalieWeight);
        const double mental = weightedGroup(*this, kGoalieMental, tmpl, kEqualSevenWeight);
        if (withPotential) {
            // Only the goalie skill is carried to potential; the mental part enters both results
            // at its present value.
            const double atPot =
                atPotential(goalie, kEqualGoalieWeight, plainSum(*this, kGoalie), GoaliePotential);
            PotentialOverall = truncated16((atPot * 1.25 + 0.75 * mental) * 0.5);
        }
        // The weights 1.25 and 0.75 are halved to add up to 1: goalie 800 and mental 600 give 725.
        Overall = truncated16((0.75 * mental + 1.25 * goalie) * 0.5);
        return;
    }
    const double offence = weightedGroup(*this, kOffensive, tmpl, kEqualSevenWeight);
    const double defence = weightedGroup(*this, kDefensive, tmpl, kEqualSevenWeight);
    const double physical = weightedGroup(*this, kPhysical, tmpl, kEqualSevenWeight);
    const double mental = weightedGroup(*this, kSkaterMental, tmpl, kEqualSevenWeight);
    // Follows the best position and not the assigned one, so moving him to another position does
    // not by itself change the weights.
    const bool defenceFirst = GetBestPosition() < POSITION_LEFT_WING;
    // The weights add up to 4, hence the quarter. Physical 600, mental 600, offence 500 and
    // defence 700 give 630 with defence first and 570 for a forward.
    auto overall = [&](double off, double def) {
        return defenceFirst ? (0.7 * physical + 0.7 * mental + 0.7 * off + 1.9 * def) * 0.25
                             : (0.7 * physical + 0.7 * mental + 1.9 * off + 0.7 * def) * 0.25;
    };
    if (withPotential) {
        const double off =
            atPotential(offence, kEqualSevenWeight, plainSum(*this, kOffensive), OffensivePotential);
        const double def =
            atPotential(defence, kEqualSevenWeight, plainSum(*this, kDefensive), DefensivePotential);
        PotentialOverall = truncated16(overall(off, def));
    }
    Overall = truncated16(overall(offence, defence));
}

int CPlayer::GetGoalieSkillTotal() const
{
    return plainSum(*this, kGoalie);
}

int CPlayer::GetHockeySense() const
{
    // Integer division drops the half, so 15 and 16 average to 15.
    if (GetBestPosition() < POSITION_LEFT_WING)
        return (Positioning + DefensiveRead) / 2;
    return (GettingOpen + OffensiveRead) / 2;
}

int CPlayer::GetShootingRating() const
{
    if (GetBestPosition() < POSITION_LEFT_WING)
        return (ShootingAccuracy + ShootingRange) / 2;
    // Forwards lean on their range, on the same 1-20 scale as the attributes shown beside it.
    return (ShootingAccuracy + 2 * ShootingRange) / 3;
}

// Shares its walk with GetBestPositionRatingInGroup; the two results belong together only when
// mode and forwards are the same in both calls.
int CPlayer::GetBestPositionInGroup(int mode, bool forwards) const
{
    int position = 0;
    int rating = 0;
    positionInGroup(*this, mode, forwards, position, rating);
    return position;
}

int CPlayer::GetBestPositionRatingInGroup(int mode, bool forwards) const
{
    int position = 0;
    int rating = 0;
    positionInGroup(*this, mode, forwards, position, rating);
    return rating;
}

// Counts the team as if he were gone and reports whether any group then falls below the league's
// numbers, whichever group he plays in. Without a team, a league or both waiver rules the answer
// is false.
bool CPlayer::IsNeededForRosterMinimum() const
{
    const CTeam* team = teamAt(g_TeamList, teamId);
    const CLeague* league = team ? g_LeagueList.value(team->leagueId, nullptr) : nullptr;
    const LeagueRules* rules = league ? g_RulesList.value(league->GetRulesIndex(), nullptr) : nullptr;
    if (!rules || !rules->UsesWaivers || !rules->UnconditionalWaivers)
        return false;
    // The team's roster without him, by group.
    int goalies = 0;
    int defencemen = 0;
    int forwards = 0;
    for (const CPlayer* other : qAsConst(g_PlayerList)) {
        // Only players on the same team with RosterStatus 0 count; free slots and retired players
        // still in the list are passed over.
        if (!other || other == this || other->teamId != teamId || other->IsSlotFree() || other->retired ||
            other->RosterStatus != 0)
            continue;
        const int32_t best = other->GetBestPosition();
        if (best == POSITION_GOALIE)
            ++goalies;
        else if (best == POSITION_LEFT_DEFENCE || best == POSITION_RIGHT_DEFENCE)
            ++defencemen;
        else if (best >= POSITION_LEFT_WING)
            ++forwards;
    }
    return goalies < league->m_nRosterGoalies || defencemen < league->m_nRosterDefencemen ||
           forwards < league->m_nRosterForwards;
}

// Scales the caller's growth in place. With a potential of 600, a rating of 610 halves it and 640,
// above the 630 limit, quarters it.
void CPlayer::DampDefensiveGrowth(double& growth) const
{
    const int q = GetDefensiveRating(false);
    if (q > DefensivePotential) {
        growth *= 0.5;
        if (q > 1.05 * DefensivePotential)
            growth *= 0.5;
    }
}

void CPlayer::DampGoalieGrowth(double& growth) const
{
    const int q = GetGoalieRating(false);
    if (q > GoaliePotential) {
        growth *= 0.5;
        if (q > 1.05 * GoaliePotential)
            growth *= 0.5;
    }
}

namespace {

// Past 1.05 and 1.1 times the potential a body or mind grows at a half and a quarter of the rate.
void dampAbovePotential(double& growth, int q, int32_t potential)
{
    // The higher limit has to be tested first, or the half would catch both cases. With a
    // potential of 600, 640 gives a half and 670 a quarter; up to 5 percent over the potential
    // nothing is damped.
    if (q >= 1.1 * potential)
        growth *= 0.25;
    else if (q >= 1.05 * potential)
        growth *= 0.5;
}

// Body and mind have no potential of their own, so they borrow the goalie potential or the better
// of the two skater potentials.
int32_t physicalMentalPotential(const CPlayer& player)
{
    return isGoalie(player) ? player.GoaliePotential
                            : std::max(player.OffensivePotential, player.DefensivePotential);
}

}  // namespace

void CPlayer::DampPhysicalGrowth(double& growth) const
{
    dampAbovePotential(growth, GetPhysicalRating(false), physicalMentalPotential(*this));
}

void CPlayer::DampMentalGrowth(double& growth) const
{
    const int mental = GetMentalRating(false);
    dampAbovePotential(growth, mental, physicalMentalPotential(*this));
    // A skater whose mind already leads his other three composites nearly stops growing there.
    // This comes on top of the damping above: a quarter becomes 0.0125.
    if (!isGoalie(*this) && mental > GetPhysicalRating(false) && mental > GetOffensiveRating(false) &&
        mental > GetDefensiveRating(false))
        growth *= 0.05;
}

void CPlayer::ApplyPrimeAgeGrowthFactor(double& growth) const
{
    // Counted in months but from the age in whole years, so it moves in steps of twelve. With a
    // prime of 324 months, age 28 is 12 past it and gets 1.05 twice, 1.1025; age 31 is 48 past and
    // gets 0.9025.
    const int fromPrime = int(GetAge()) * 12 - int(PrimeAgeMonths);
    if (std::abs(fromPrime) <= 24) {
        growth *= 1.05;
        if (std::abs(fromPrime) <= 12)
            growth *= 1.05;
    } else if (fromPrime >= 36) {
        growth *= 0.95;
        if (fromPrime >= 48)
            growth *= 0.95;
    }
}

double CPlayer::GetLevelMismatch() const
{
    const CTeam* team = teamAt(g_TeamList, teamId);
    const CLeague* league = team ? g_LeagueList.value(team->leagueId, nullptr) : nullptr;
    // Without a league there is nothing to compare with, so a fixed mismatch is returned.
    if (!league)
        return 5.0;
    // Distance in either direction counts the same: adjusted abilities of 5.5 and 8.5 both give
    // 1.5.
    return std::fabs(7.0 - GetLeagueAdjustedAbility(league));
}
