// The lines' settings the commands store: the ice-time groups, their rebalancing and stores, the face-off priorities'
// and the line matching's orders.
#include "commands/line_settings.h"

#include "app/lines/lineup_rules.h"
#include "engine/ice_time_targets.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "support/sim_game_world.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <numeric>
#include <set>

namespace {

// Takes the members by value because rebalanceIceTimeBlock() changes them in place; the rows of
// the case table stay as written for the failure messages.
QVector<int> rebalanced(QVector<int> members, int changed, int value, int sum)
{
    rebalanceIceTimeBlock(members, changed, value, sum);
    return members;
}

int sumOf(const QVector<int>& members)
{
    return std::accumulate(members.begin(), members.end(), 0);
}

}  // namespace

// The targets have two orders: the box number used for editing and the position in the team's
// store. Walking all positions there and back, and collecting the boxes in a set, shows that no
// two positions share a box. Numbers outside the range give -1 in both directions.
TEST(IceTimeGroups, BoxesAndStoredPositionsMapOneToOne)
{
    std::set<int> boxes;
    for (int position = 0; position < TARGET_COUNT; ++position) {
        const int box = iceTimeBoxOfStoredPosition(position);
        ASSERT_GE(box, 0);
        EXPECT_EQ(iceTimeStoredPosition(box), position);
        boxes.insert(box);
    }
    EXPECT_EQ(boxes.size(), size_t(TARGET_COUNT));
    EXPECT_EQ(iceTimeStoredPosition(-1), -1);
    EXPECT_EQ(iceTimeStoredPosition(42), -1);
    EXPECT_EQ(iceTimeBoxOfStoredPosition(42), -1);
    // The stored order keeps a kind's forwards before its defence (power play 5 on 4: forwards 34, 36) or runs
    // unit by unit (4 on 4: forwards 8, defence 10, then 9, 11).
    EXPECT_EQ(iceTimeBoxOfStoredPosition(TARGET_PP_5_ON_4), 34);
    EXPECT_EQ(iceTimeBoxOfStoredPosition(TARGET_PP_5_ON_4 + 1), 36);
    EXPECT_EQ(iceTimeBoxOfStoredPosition(TARGET_PP_5_ON_4 + 2), 35);
    EXPECT_EQ(iceTimeBoxOfStoredPosition(TARGET_4_ON_4 + 1), 10);
    // The three units' forwards (boxes 16, 18, 20) take the first three stored positions of this
    // kind, so offset 3 is the first defence pair, box 17.
    EXPECT_EQ(iceTimeBoxOfStoredPosition(TARGET_PK_4_ON_5 + 3), 17);
}

// Boxes 0 to 7 hold minutes, so their group sum and maximum follow the game length, 45 here. The
// boxes from 8 on hold percentages, and their groups add up to 100 however long the game is.
TEST(IceTimeGroups, EveryBoxBelongsToOneGroupWithItsSum)
{
    int members = 0;
    for (int box = 0; box < 42; ++box) {
        const QVector<int> group = iceTimeGroupOf(box);
        ASSERT_TRUE(group.contains(box)) << box;
        members += 1;
        EXPECT_EQ(iceTimeGroupSum(box, 45), box < 8 ? 45 : 100) << box;
        EXPECT_EQ(iceTimeBoxMaximum(box, 45), box < 8 ? 45 : 100) << box;
    }
    EXPECT_EQ(members, 42);
    // Members lie two apart because forwards and defence of the same unit have neighbouring box
    // numbers: 16, 18, 20 are forwards and the odd boxes between them defence.
    EXPECT_EQ(iceTimeGroupOf(16), (QVector<int>{16, 18, 20}));
    EXPECT_EQ(iceTimeGroupOf(35), (QVector<int>{35, 37}));
    EXPECT_TRUE(iceTimeGroupOf(42).isEmpty());
}

// The changed member gets its value, limited to 0 and the sum. The difference is then settled from
// the next member onwards, wrapping from the last to the first, and each member gives what it has
// before the one after it is touched.
TEST(IceTimeRebalancing, TheMembersAfterTheChangedOneGiveTheDifference)
{
    struct Case {
        QVector<int> before;
        int changed;
        int value;
        int sum;
        QVector<int> after;
    };
    // Raising {40, 35, 25} at member 0 to 80 needs 40: member 1 gives its 35 and member 2 the
    // other 5, leaving 20. A lowered member passes everything to the next one, so 20 to 10 turns
    // 15 into 25. Where the old total misses the sum, that gap is settled too: {22, 18, 13, 7} is
    // 60 for a 45-minute game, so keeping 22 still takes 15 from the second line.
    const Case cases[] = {
        // Forward lines at 60 minutes.
        {{20, 15, 15, 10}, 0, 30, 60, {30, 5, 15, 10}},
        {{20, 15, 15, 10}, 0, 50, 60, {50, 0, 0, 10}},
        {{20, 15, 15, 10}, 0, 60, 60, {60, 0, 0, 0}},
        {{20, 15, 15, 10}, 0, 10, 60, {10, 25, 15, 10}},
        {{20, 15, 15, 10}, 3, 25, 60, {5, 15, 15, 25}},   // line 1 follows line 4
        {{20, 15, 15, 10}, 2, 40, 60, {5, 15, 40, 0}},
        {{20, 15, 15, 10}, 1, 15, 60, {20, 15, 15, 10}},  // the sum stands: nothing else moves
        // Penalty kill 4 on 5 (three units).
        {{40, 35, 25}, 0, 50, 100, {50, 25, 25}},
        {{40, 35, 25}, 0, 80, 100, {80, 0, 20}},
        {{40, 35, 25}, 2, 45, 100, {20, 35, 45}},
        {{40, 35, 25}, 2, 90, 100, {0, 10, 90}},
        // Two units.
        {{60, 40}, 1, 30, 100, {70, 30}},
        // A league of 15-minute periods: a line asked for more than the game's 45 minutes gets 45.
        {{22, 18, 13, 7}, 0, 60, 45, {45, 0, 0, 0}},
        {{22, 18, 13, 7}, 0, 22, 45, {22, 3, 13, 7}},
        {{15, 15, 15, 0}, 3, 30, 45, {0, 0, 15, 30}},
        // A negative value counts as 0.
        {{60, 40}, 0, -5, 100, {0, 100}},
    };
    for (const Case& c : cases) {
        const QVector<int> after = rebalanced(c.before, c.changed, c.value, c.sum);
        EXPECT_EQ(after, c.after) << "member " << c.changed << " to " << c.value;
        EXPECT_EQ(sumOf(after), c.sum);
        for (int m : after)
            EXPECT_GE(m, 0);
    }
}

// Tries each box with values from -3 to 102, so both limits are crossed, at three game lengths.
// The starting targets often do not add up, and one change has to bring the group to its sum: box
// 16 set to 4 beside two boxes of 50 makes 104, which must end as 100.
TEST(IceTimeRebalancing, EveryGroupKeepsItsSumForEveryValueAndGameLength)
{
    for (const int gameLength : {30, 45, 60}) {
        for (int box = 0; box < 42; ++box)
            for (int value = -3; value <= 103; value += 7) {
                uint16_t targets[42];
                for (int i = 0; i < 42; ++i)
                    targets[i] = uint16_t(i < 8 ? 15 : 50);  // lines 60 in all, shares off their sums
                ASSERT_TRUE(setIceTimeTargetByBox(targets, box, value, gameLength));
                const QVector<int> group = iceTimeGroupOf(box);
                int sum = 0;
                for (int member : group)
                    sum += targets[member];
                EXPECT_EQ(sum, iceTimeGroupSum(box, gameLength)) << box << " " << value << " " << gameLength;
                // The edited box keeps exactly the value asked for, within the limits: at 45
                // minutes, 102 for box 0 is stored as 45, and -3 as 0. Only the other members
                // absorb the difference.
                EXPECT_EQ(int(targets[box]), std::clamp(value, 0, iceTimeGroupSum(box, gameLength)));
                // All groups share one array, so a change in one must leave the boxes of the
                // others at their starting values.
                for (int other = 0; other < 42; ++other) {
                    if (!group.contains(other)) {
                        EXPECT_EQ(int(targets[other]), other < 8 ? 15 : 50);
                    }
                }
            }
    }
    uint16_t targets[42] = {};
    EXPECT_FALSE(setIceTimeTargetByBox(targets, 42, 10, 60));
    EXPECT_FALSE(setIceTimeTargetByBox(targets, -1, 10, 60));
}

// Follows the targets through both stores: the team's own, and the copy that a running game keeps
// for each side. Editing the game's copy must not reach the team or the opponent.
TEST(IceTimeStores, TheTeamsTargetsAndTheGamesCopyOfOneSide)
{
    CTeam fresh;
    uint16_t targets[42];
    teamIceTimeByBox(fresh, targets);
    // A new team's targets: lines 22, 18, 13, 7; power play 5 on 4 forwards 75, 25 (boxes 34, 36), defence 60, 40.
    EXPECT_EQ(targets[0], 22);
    EXPECT_EQ(targets[3], 7);
    EXPECT_EQ(targets[34], 75);
    EXPECT_EQ(targets[36], 25);
    EXPECT_EQ(targets[35], 60);
    EXPECT_EQ(targets[17], 70);
    // Box 17 drops from 70 to 50, and the 20 given up goes to the next defence unit, 25 to 45; the
    // third keeps its 5, so the group is at 100 again.
    ASSERT_TRUE(setIceTimeTargetByBox(targets, 17, 50, 60));
    storeTeamIceTimeByBox(fresh, targets);
    EXPECT_EQ(fresh.GetIceTimeTarget(TARGET_PK_4_ON_5 + 3), 50);
    EXPECT_EQ(fresh.GetIceTimeTarget(TARGET_PK_4_ON_5 + 4), 45);  // the next defence unit took the 20 given up
    EXPECT_EQ(fresh.GetIceTimeTarget(TARGET_PK_4_ON_5 + 5), 5);
    EXPECT_EQ(fresh.GetIceTimeTarget(0), 22);

    rkv_test::SimGameWorld games;
    games.prepare(0, 1, 73);
    CSim& sim = games.sim;
    // The game starts from the teams' own targets.
    uint16_t homeTargets[42];
    uint16_t stored[42];
    gameIceTimeByBox(sim, true, homeTargets);
    teamIceTimeByBox(*sim.homeTeam, stored);
    EXPECT_TRUE(std::equal(std::begin(homeTargets), std::end(homeTargets), std::begin(stored)));
    uint16_t awayTargets[42];
    gameIceTimeByBox(sim, false, awayTargets);
    uint16_t changed[42];
    // The edit is made on a copy because awayTargets is needed unchanged at the end, as the state
    // the team's own targets must still show.
    std::copy(std::begin(awayTargets), std::end(awayTargets), std::begin(changed));
    ASSERT_TRUE(setIceTimeTargetByBox(changed, 0, 30, 60));
    storeGameIceTimeByBox(sim, false, changed);
    uint16_t reread[42];
    gameIceTimeByBox(sim, false, reread);
    EXPECT_TRUE(std::equal(std::begin(reread), std::end(reread), std::begin(changed)));
    // The other side's copy and the team's own targets stay as they were.
    gameIceTimeByBox(sim, true, reread);
    EXPECT_TRUE(std::equal(std::begin(reread), std::end(reread), std::begin(homeTargets)));
    teamIceTimeByBox(*sim.awayTeam, reread);
    EXPECT_TRUE(std::equal(std::begin(reread), std::end(reread), std::begin(awayTargets)));
}

// The second argument is the place, the third the zero-based choice, so choice 2 means value 3.
// The place takes that value, and the place that held it takes the old one: {1, 2, 3, 4} becomes
// {3, 2, 1, 4}. The swap is what keeps a value from appearing twice. The calls build on each
// other's result.
TEST(GlobalTactics, ChoosingAPriorityKeepsTheGroupAPermutation)
{
    uint16_t group[4] = {1, 2, 3, 4};
    ASSERT_TRUE(choosePriority(group, 0, 2));
    EXPECT_EQ((QVector<int>{group[0], group[1], group[2], group[3]}), (QVector<int>{3, 2, 1, 4}));
    ASSERT_TRUE(choosePriority(group, 1, 1));  // the value it has: nothing moves
    EXPECT_EQ((QVector<int>{group[0], group[1], group[2], group[3]}), (QVector<int>{3, 2, 1, 4}));
    ASSERT_TRUE(choosePriority(group, 3, 0));
    EXPECT_EQ((QVector<int>{group[0], group[1], group[2], group[3]}), (QVector<int>{3, 2, 4, 1}));
    // A place or a choice of 4 is past the end; both are refused before anything is written, as
    // the unchanged group below shows.
    EXPECT_FALSE(choosePriority(group, 4, 0));
    EXPECT_FALSE(choosePriority(group, 0, 4));
    EXPECT_EQ((QVector<int>{group[0], group[1], group[2], group[3]}), (QVector<int>{3, 2, 4, 1}));
}
