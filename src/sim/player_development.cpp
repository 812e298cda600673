// developPlayers: the monthly and training-camp development of a list of players, group by group.
#include "sim/player_development.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "foundation/trace_log.h"
#include "world/leagues/league.h"
#include "world/world_state.h"
#include "world/players/player.h"
#include "world/players/player_ratings.h"
#include "world/players/player_template.h"
#include "world/teams/team.h"

#include <QtCore/QVector>
#include <algorithm>
#include <cmath>

using player_ratings::AttributeSlot;

namespace {

// Players grow by banking points. For each attribute group still short of its peak age,
// developPlayers multiplies a growth rate by factors for training, mood, age and surroundings, and
// adds the result to the player's DevelopmentPoints. Once a bank reaches the group's threshold,
// the threshold is paid and a weighted lottery picks the attribute that improves. The weights pull
// the player towards the shape of his template, so a player without one is skipped. Banks stay
// with the player between calls, so slow growth still adds up.
constexpr uint16_t kHistoricalGame = 2;

// The groups in the order of the rate, training-factor and point arrays of the player.
enum Group { GROUP_MENTAL = 0, GROUP_PHYSICAL = 1, GROUP_OFFENCE = 2, GROUP_DEFENCE = 3, GROUP_GOALIE = 4 };

// The concern kinds of a player still settling in at a new club, from the lightest to the heaviest.
constexpr uint16_t kSlightAdjustment = 32;
constexpr uint16_t kSomeAdjustment = 33;
constexpr uint16_t kHeavyAdjustment = 34;

// One group as a player runs it: its attributes in code order from the first code, the player's and the
// template's rating of the group, and the potential that the historical extra draw measures against.
struct GroupRun {
    // Also the index into the player's GrowthRates, TrainingFactors and DevelopmentPoints, so the
    // enum values must keep matching those arrays.
    Group group;
    const AttributeSlot* attributes;
    int slotCount;
    // The lottery holds firstCode plus the slot's position, and that sum is what ImproveAttribute
    // receives; the attribute table must therefore stay in code order.
    int firstCode;
    int composite;
    int templateRating;
    double threshold;
};

// The heaviest kind is tested first and the factors do not multiply: a player with both kinds 33
// and 34 gets 0.6.
double settlingInFactor(const CPlayer& player)
{
    if (player.HasHappinessModifier(kHeavyAdjustment))
        return 0.6;
    if (player.HasHappinessModifier(kSomeAdjustment))
        return 0.75;
    if (player.HasHappinessModifier(kSlightAdjustment))
        return 0.9;
    return 1.0;
}

void applyCap(const CPlayer& player, Group group, double& speed)
{
    switch (group) {
    case GROUP_MENTAL:
        player.DampMentalGrowth(speed);
        break;
    case GROUP_PHYSICAL:
        player.DampPhysicalGrowth(speed);
        break;
    case GROUP_OFFENCE: {
        // The offence group's cap is its own: half above the potential, a quarter past 1.05 times it.
        const int off = player.GetOffensiveRating(false);
        if (off > player.OffensivePotential) {
            speed *= 0.5;
            // With a potential of 60, a rating of 62 halves the speed, while 64 is past 63 and
            // leaves a quarter. A rating of exactly 60 is not slowed.
            if (off > 1.05 * player.OffensivePotential)
                speed *= 0.5;
        }
        break;
    }
    case GROUP_DEFENCE:
        player.DampDefensiveGrowth(speed);
        break;
    case GROUP_GOALIE:
        player.DampGoalieGrowth(speed);
        break;
    }
}

int potentialOf(const CPlayer& player, Group group)
{
    switch (group) {
    case GROUP_OFFENCE:
        return player.OffensivePotential;
    case GROUP_DEFENCE:
        return player.DefensivePotential;
    case GROUP_GOALIE:
        return player.GoaliePotential;
    // Mental and physical have no potential here; the caller rules both out before it asks.
    default:
        return 0;
    }
}

uint16_t peakMonthsOf(const CPlayer& player, Group group)
{
    if (group == GROUP_MENTAL)
        return player.MentalPeakAgeMonths;
    if (group == GROUP_PHYSICAL)
        return player.PhysicalPeakAgeMonths;
    return player.PeakAgeMonths;
}

// The lottery of one spending: every attribute of the group as often as its weight, at least once.
void buildLottery(const CPlayer& player, const PlayerTemplate& tmpl, const GroupRun& run, QVector<int>& lottery)
{
    lottery.clear();
    for (int i = 0; i < run.slotCount; ++i) {
        const int code = run.firstCode + i;
        int weight = 1;
        if (run.templateRating != 0) {
            // The weight is twice the gap between the attribute and the template's value scaled to
            // the player's level. With a template value of 80, a template rating of 70 and a
            // composite of 35 the target is 40: an attribute at 37 gets weight 6, one at 45 gets
            // -10, raised to 1. The clamp keeps the conversion to int in range.
            const double t = tmpl.GetValue(run.attributes[i].templateValue);
            const double v = player.*(run.attributes[i].field);
            const double w = 2.0 * (t * run.composite / run.templateRating - v);
            weight = std::max(1, int(std::trunc(std::clamp(w, -1.0e6, 1.0e6))));
        }
        for (int n = 0; n < weight; ++n)
            lottery.append(code);
    }
}

// The skater's groups in their order, or the goalie's.
int groupsOf(const CPlayer& player, const PlayerTemplate& tmpl, GroupRun* runs)
{
    using namespace player_ratings;
    using player_development::kGoalieGroupThreshold;
    using player_development::kSevenGroupThreshold;
    // The same codes mean different attributes for goalies and skaters: 0 to 6 are a goalie's
    // mental but a skater's physical attributes. The caller's array must have room for four runs.
    if (player.Position == POSITION_GOALIE) {
        runs[0] = {GROUP_MENTAL, kGoalieMental, 7, 0, player.GetMentalRating(false), tmpl.GetMentalRating(),
                   kSevenGroupThreshold};
        runs[1] = {GROUP_GOALIE, kGoalie, 11, 7, player.GetGoalieRating(false), tmpl.GetGoalieRating(),
                   kGoalieGroupThreshold};
        return 2;
    }
    runs[0] = {GROUP_MENTAL, kSkaterMental, 7, 7, player.GetMentalRating(false), tmpl.GetMentalRating(),
               kSevenGroupThreshold};
    runs[1] = {GROUP_PHYSICAL, kPhysical, 7, 0, player.GetPhysicalRating(false), tmpl.GetGroupTwoRating(),
               kSevenGroupThreshold};
    runs[2] = {GROUP_OFFENCE, kOffensive, 7, 14, player.GetOffensiveRating(false), tmpl.GetGroupThreeRating(),
               kSevenGroupThreshold};
    runs[3] = {GROUP_DEFENCE, kDefensive, 7, 21, player.GetDefensiveRating(false), tmpl.GetGroupFourRating(),
               kSevenGroupThreshold};
    return 4;
}

// The cap keeps a value above 65535 from wrapping round in the 16-bit field.
void raiseCareerHigh(uint16_t& high, int value)
{
    if (value > high)
        high = uint16_t(std::min(value, 65535));
}

void raiseCareerHigh(int32_t& high, int value)
{
    high = std::max(high, value);
}

}  // namespace

namespace player_development {

double skaterAgeFactor(int age)
{
    // Indexed by age minus 14, so the peak of 1.45 belongs to age 18.
    static const double kFactors[7] = {1.1, 1.15, 1.2, 1.3, 1.45, 1.3, 1.15};
    return age >= 14 && age <= 20 ? kFactors[age - 14] : 1.0;
}

double goalieAgeFactor(int age)
{
    static const double kFactors[7] = {1.0, 1.0, 1.0, 1.25, 1.4, 1.3, 1.15};
    return age >= 14 && age <= 20 ? kFactors[age - 14] : 1.0;
}

}  // namespace player_development

void developPlayers(QList<CPlayer*> players, CTeam* club)
{
    // Without a club there is no league either, so playable stays false and only the historical
    // bonus below can apply.
    const CLeague* league = club ? g_LeagueList.value(club->GetLeagueId(), nullptr) : nullptr;
    const bool playable = league && league->m_bPlayable;
    const bool historical = g_WorldState && g_WorldState->game_mode == kHistoricalGame;
    QVector<int> lottery;
    for (CPlayer* player : qAsConst(players)) {
        if (!player || player->IsSlotFree())
            continue;
        // A player without a usable template cannot aim his growth anywhere; the rest of the list still
        // develops.
        const PlayerTemplate* tmpl = g_PlayerTemplateList.value(player->TemplateIndex, nullptr);
        if (!tmpl) {
            if (g_trace_mode)
                writeTraceLine(QStringLiteral("Development: %1 has no template").arg(player->GetFullName()));
            continue;
        }
        const bool goalie = player->Position == POSITION_GOALIE;
        const int age = player->GetAge();
        // One of the two ratings is enough, and the answer then holds for all of a skater's
        // groups, the mental one included. With a potential of 80 it takes a rating above 76.
        const bool nearPotential = player->GetOffensiveRating(false) > 0.95 * player->OffensivePotential ||
                                   player->GetDefensiveRating(false) > 0.95 * player->DefensivePotential;
        const bool withoutTeam = player->GetTeamId() < 0 || !g_TeamList.value(player->GetTeamId(), nullptr);
        const bool reserve = player->RosterStatus == 3;
        // A happiness of 45 is neutral; 95 gives 1.05, and zero or less gives 0.955.
        const double happiness = (std::max(0, player->GetHappiness()) - 45) / 1000.0 + 1.0;
        // A reserve or a player without a team takes a flat 0.95 and no ice-time loss. For others
        // a level mismatch of 2 gives 0.9, and an ice-time shortfall of 2 gives 0.8.
        const double competition = withoutTeam || reserve ? 0.95 : 1.0 - player->GetLevelMismatch() / 20.0;
        const double iceTime = withoutTeam || reserve ? 1.0 : 1.0 - player->GetIceTimeShortfall() / 10.0;
        const double settling = settlingInFactor(*player);

        GroupRun runs[4];
        // The composites are taken once, before any group spends, so a gain in one group does not
        // shift the targets of the next.
        const int groupCount = groupsOf(*player, *tmpl, runs);
        for (int g = 0; g < groupCount; ++g) {
            const GroupRun& run = runs[g];
            // Age counts in whole years: with a peak of 290 months a player still grows at 24
            // (288) and stops at 25 (300).
            if (age * 12 >= peakMonthsOf(*player, run.group))
                continue;
            double speed = player->GrowthRates[run.group];
            if (playable) {
                speed *= player->TrainingFactors[run.group] * happiness;
                if (run.group != GROUP_PHYSICAL)
                    speed *= competition * iceTime;
            } else if (league && age >= 16 && age <= 22) {
                speed *= 1.2;
            } else if (!club && historical) {
                speed *= 1.78;
            }
            if (!(goalie && run.group == GROUP_MENTAL))
                speed *= goalie ? player_development::goalieAgeFactor(age) : player_development::skaterAgeFactor(age);
            player->ApplyPrimeAgeGrowthFactor(speed);
            applyCap(*player, run.group, speed);
            speed *= settling;

            double& points = player->DevelopmentPoints[run.group];
            points += speed;
            // At most one threshold is spent per group and call; what is left over stays banked.
            if (points < run.threshold)
                continue;
            // A skater near his potential must pass a roll or lose the whole bank, not just the
            // threshold. If rand() gives 0.5 the roll is 51: a coachability of 10 (50) loses, 11
            // (55) goes on.
            if (!goalie && nearPotential && 1.0 + 100.0 * g_Random.rand() > 5.0 * player->Coachability) {
                points = 0.0;
                continue;
            }
            points -= run.threshold;
            buildLottery(*player, *tmpl, run, lottery);
            int draws = 1;
            if (historical && run.group != GROUP_MENTAL && run.group != GROUP_PHYSICAL) {
                const int span = int(int16_t(player->HistPrimeYear)) - int(int16_t(player->HistDebutYear));
                // A second draw needs a gap to the potential of more than 64 per year between
                // debut and prime: a span of 1 year and a gap of 65 qualify, a gap of 64 does not.
                if (span * 64 < potentialOf(*player, run.group) - run.composite)
                    draws = 2;
            }
            for (int d = 0; d < draws; ++d) {
                // Each attribute has at least one ticket, so the lottery is not empty, and min
                // keeps the index valid should rand() return 1. Both draws use the same tickets
                // and may hit the same attribute.
                const int pick = std::min(int(std::floor(lottery.size() * g_Random.rand())), lottery.size() - 1);
                player->ImproveAttribute(lottery.at(pick));
            }
        }
        // The ratings are read afresh here to include the improvements just made.
        raiseCareerHigh(player->HistDefence, player->GetDefensiveRating(false));
        raiseCareerHigh(player->HistOffence, player->GetOffensiveRating(false));
        raiseCareerHigh(player->HistGoalie, player->GetGoalieRating(false));
        raiseCareerHigh(player->HistMental, player->GetMentalRating(false));
        raiseCareerHigh(player->HistPhysical, player->GetPhysicalRating(false));
    }
}
