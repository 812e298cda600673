// Tests of the ice-time targets: minutes of lines and pairs, shares of special-teams units, the club version.
#include "engine/ice_time_targets.h"
#include "foundation/globals.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

// Fills slot 0 of the given group of each unit with a player of the given strength; a negative strength
// leaves the unit empty.
void fillUnits(IceTimeInputs& in, int kind, int slotInUnit, const std::vector<double>& strengths)
{
    // Counts the skipped units too, so a negative strength leaves a gap and later strengths keep
    // their own unit.
    int unit = 0;
    for (double s : strengths) {
        // Zero is a real strength: the unit counts as filled and merely has no strength to show
        // for it.
        if (s >= 0) {
            // Units lie one after another in the slot arrays: with three forwards to a line, the
            // second line (unit 1) and slotInUnit 0 give slot 3.
            const int slot = unit * iceTimeUnitSize(kind) + slotInUnit;
            in.filled[kind][slot] = true;
            in.strength[kind][slot] = s;
        }
        ++unit;
    }
}

// Copies a run of targets to ints, so that one comparison checks and prints the whole group. There
// is no range check: first + count must not pass TARGET_COUNT.
std::vector<int> targetsAt(const uint16_t* targets, int first, int count)
{
    return std::vector<int>(targets + first, targets + first + count);
}

// One row of the minutes table. The strengths go to units in order, and units beyond the end of
// the list stay empty; expected always holds four values, since the test reads four targets.
struct MinutesCase
{
    const char* name;
    int kind;
    std::vector<double> strengths;
    std::vector<int> expected;
};

class MinutesTest : public ::testing::TestWithParam<MinutesCase>
{
};

TEST_P(MinutesTest, ReachSixtyFromBaseAndStrengthBonus)
{
    const MinutesCase& c = GetParam();
    IceTimeInputs in;
    fillUnits(in, c.kind, 0, c.strengths);
    uint16_t targets[TARGET_COUNT] = {};
    computeIceTimeTargets(in, nullptr, nullptr, false, "trace", targets);
    // Anything but forward lines is read as defence pairs, so a row of another kind would check
    // the wrong targets.
    const int first = c.kind == ICE_FORWARD_LINES ? TARGET_FORWARD_LINES : TARGET_DEFENCE_PAIRS;
    EXPECT_EQ(targetsAt(targets, first, 4), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MinutesTest,
    ::testing::Values(MinutesCase{"FourEqualLines", ICE_FORWARD_LINES, {1, 1, 1, 1}, {20, 18, 14, 8}},
                      MinutesCase{"ThreeEqualLines", ICE_FORWARD_LINES, {1, 1, 1}, {23, 20, 17, 0}},
                      MinutesCase{"TwoEqualLines", ICE_FORWARD_LINES, {1, 1}, {34, 26, 0, 0}},
                      MinutesCase{"OneLine", ICE_FORWARD_LINES, {1}, {60, 0, 0, 0}},
                      MinutesCase{"FourEqualPairs", ICE_DEFENCE_PAIRS, {1, 1, 1, 1}, {20, 17, 15, 8}},
                      MinutesCase{"ThreeEqualPairs", ICE_DEFENCE_PAIRS, {1, 1, 1}, {23, 20, 17, 0}},
                      MinutesCase{"UnevenLines", ICE_FORWARD_LINES, {2, 1, 0.5, 0.5}, {23, 18, 12, 7}},
                      MinutesCase{"BonusCappedAtSix", ICE_FORWARD_LINES, {3, 1, 0, 0}, {24, 19, 11, 6}},
                      MinutesCase{"ThirdLineEmpty", ICE_FORWARD_LINES, {1, 1, -1, 1}, {25, 21, 14, 0}},
                      MinutesCase{"NoForwards", ICE_FORWARD_LINES, {}, {0, 0, 0, 0}},
                      MinutesCase{"OnlyLineTwoWithoutStrength", ICE_FORWARD_LINES, {-1, 0}, {60, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<MinutesCase>& info) { return std::string(info.param.name); });

TEST(IceTimeTargets, LeagueAdjustmentsCountTwice)
{
    IceTimeInputs in;
    fillUnits(in, ICE_FORWARD_LINES, 0, {1, 1, 1, 1});
    fillUnits(in, ICE_DEFENCE_PAIRS, 0, {1, 1, 1, 1});
    const int32_t forward[4] = {2, 0, 0, -2};
    const int32_t defence[4] = {0, 0, 0, 0};
    uint16_t targets[TARGET_COUNT] = {};
    computeIceTimeTargets(in, forward, defence, false, "trace", targets);
    // 16+2, 14, 10, 5-2 get bonuses 3 and the adjustment again: 23, 17, 13, 4 = 57, one pass raises to 60.
    EXPECT_EQ(targetsAt(targets, TARGET_FORWARD_LINES, 4), (std::vector<int>{24, 18, 14, 4}));
}

TEST(IceTimeTargets, NegativeAdjustmentsStopTheRaising)
{
    IceTimeInputs in;
    fillUnits(in, ICE_FORWARD_LINES, 0, {1});
    // Counted twice, this takes 140 minutes off the only line, so raising can't be left to run
    // until the total is 60.
    const int32_t forward[4] = {-70, 0, 0, 0};
    const int32_t defence[4] = {0, 0, 0, 0};
    uint16_t targets[TARGET_COUNT] = {};
    computeIceTimeTargets(in, forward, defence, false, "trace", targets);  // must end
    EXPECT_EQ(targetsAt(targets, TARGET_FORWARD_LINES, 4), (std::vector<int>{0, 0, 0, 0}));
}

TEST(IceTimeTargets, TwoUnitShares)
{
    IceTimeInputs in;
    fillUnits(in, ICE_PP_5_ON_4, 0, {1, 1});  // forwards
    fillUnits(in, ICE_PP_5_ON_4, 3, {1, 1});  // defence
    fillUnits(in, ICE_PP_5_ON_3, 0, {3, 1});
    fillUnits(in, ICE_4_ON_4, 2, {-1, 1});  // only unit 2's defence
    uint16_t targets[TARGET_COUNT] = {};
    computeIceTimeTargets(in, nullptr, nullptr, false, "trace", targets);
    // Here the order is by group, unlike 4-on-4 below: both units' forwards share 100 as 72 and
    // 28, then both units' defence as 62 and 38.
    EXPECT_EQ(targetsAt(targets, TARGET_PP_5_ON_4, 4), (std::vector<int>{72, 28, 62, 38}));
    EXPECT_EQ(targetsAt(targets, TARGET_PP_5_ON_3, 2), (std::vector<int>{81, 19}));
    // Unit-first order: unit 1 forwards, unit 1 defence, unit 2 forwards, unit 2 defence.
    EXPECT_EQ(targetsAt(targets, TARGET_4_ON_4, 4), (std::vector<int>{0, 100, 0, 0}));
    EXPECT_EQ(targetsAt(targets, TARGET_PK_3_ON_5, 4), (std::vector<int>{0, 0, 0, 0}));
}

TEST(IceTimeTargets, PenaltyKillFourOnFiveClubAndGame)
{
    IceTimeInputs three;
    fillUnits(three, ICE_PK_4_ON_5, 0, {1, 1, 1});
    fillUnits(three, ICE_PK_4_ON_5, 2, {1, 1, 1});
    uint16_t club[TARGET_COUNT] = {};
    uint16_t game[TARGET_COUNT] = {};
    computeIceTimeTargets(three, nullptr, nullptr, false, "trace", club);
    computeIceTimeTargets(three, nullptr, nullptr, true, "trace", game);
    // Only the last flag differs between the two calls. The game version gives the third defence
    // pair nothing and splits its 100 between the first two, while the forwards' shares stay the
    // same.
    EXPECT_EQ(targetsAt(club, TARGET_PK_4_ON_5, 6), (std::vector<int>{51, 31, 18, 58, 33, 9}));
    EXPECT_EQ(targetsAt(game, TARGET_PK_4_ON_5, 6), (std::vector<int>{51, 31, 18, 62, 38, 0}));

    IceTimeInputs two;
    fillUnits(two, ICE_PK_4_ON_5, 0, {1, 1, -1});
    uint16_t targets[TARGET_COUNT] = {};
    computeIceTimeTargets(two, nullptr, nullptr, false, "trace", targets);
    EXPECT_EQ(targetsAt(targets, TARGET_PK_4_ON_5, 3), (std::vector<int>{72, 28, 0}));
}

TEST(IceTimeTargets, ClubVersionCountsMissingPlayersAsFilled)
{
    CTeam club;
    club.id = 0;
    club.leagueId = -1;
    club.lines.lists[TeamLineSet::Forwards][3] = 4711;  // line 2, no such player
    // Index 6 lies in the second unit of five, among its forwards, so the forwards' whole share
    // goes to the first target.
    club.lines.lists[TeamLineSet::PowerPlay5on4][6] = 4712;
    club.iceTimeTargets();
    // One filled line, whatever its number: line 1 gets the minutes.
    EXPECT_EQ(club.GetIceTimeTarget(TARGET_FORWARD_LINES), 60);
    EXPECT_EQ(club.GetIceTimeTarget(TARGET_FORWARD_LINES + 1), 0);
    EXPECT_EQ(club.GetIceTimeTarget(TARGET_DEFENCE_PAIRS), 0);
    EXPECT_EQ(club.GetIceTimeTarget(TARGET_PP_5_ON_4), 100);
    EXPECT_EQ(club.GetIceTimeTarget(TARGET_PP_5_ON_4 + 1), 0);
    EXPECT_EQ(club.tacticSettings[4], 90);  // the settings before the targets stay
}

}  // namespace
