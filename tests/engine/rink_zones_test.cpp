// Tests of the rink zones, the players by zone, the pass zone draw and the puck recovery pickers.
#include "engine/on_ice_sort.h"
#include "engine/sim.h"
#include "foundation/random_generator.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"
#include "world/orders/player_ranking_orders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Seeds the generator and refills its state, so the next draws are the seed's first ones.
void reseedRinkZones(uint32_t seed)
{
    g_Random.seed(seed);
    g_Random.reload();
}

// The value the next draw will return after seeding, so a test can predict a picker's choice.
double nextDraw(uint32_t seed)
{
    reseedRinkZones(seed);
    return g_Random.rand();
}

int indexFor(double u, int n)
{
    const int index = int(double(n) * u);
    return index >= n ? n - 1 : index;
}

TEST(RinkZones, GridGeometry)
{
    struct Row {
        int a, b, distance;
        bool adjacent;
    };
    const Row rows[] = {{1, 24, 7, false}, {2, 4, 1, true},  {7, 7, 0, false}, {0, 5, -1, false},
                        {3, 4, 2, false},  {3, 5, 1, true},  {25, 24, -1, false}, {20, 24, 1, true},
                        {1, 3, 2, false},  {22, 19, 1, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.a << " " << row.b);
        EXPECT_EQ(CSim::zoneDistance(row.a, row.b), row.distance);
        EXPECT_EQ(CSim::isAdjacent(row.a, row.b), row.adjacent);
        EXPECT_EQ(CSim::isAdjacent(row.b, row.a), row.adjacent);
    }
    auto neighbours = [](int zone) {
        int count = 0;
        for (int other = -1; other <= 26; ++other)
            count += CSim::isAdjacent(zone, other) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(neighbours(5), 8);
    EXPECT_EQ(neighbours(1), 3);
    EXPECT_EQ(neighbours(22), 3);
    EXPECT_EQ(neighbours(11), 8);
    EXPECT_EQ(neighbours(0), 0);
}

TEST(RinkZones, MirrorKeepsOffGridValues)
{
    CSim sim;
    const int cases[][2] = {{1, 24}, {11, 14}, {24, 1}, {0, 0}, {25, 25}, {-3, -3}};
    for (const auto& c : cases) {
        sim.currentZone = c[0];
        sim.mirrorZone();
        EXPECT_EQ(sim.currentZone, c[1]) << c[0];
    }
}

TEST(RinkZones, LaneChangeConditions)
{
    CSim sim;
    struct Row {
        int from, to;
        bool centre, left, right;
    };
    const Row rows[] = {{4, 8, true, false, false},   {6, 8, true, false, false},  {5, 7, false, true, false},
                        {6, 4, false, true, false},   {5, 9, false, false, true},  {4, 9, false, false, true},
                        {4, 7, false, false, false},  {5, 8, false, false, false}, {6, 24, false, false, false},
                        {0, 8, false, false, false}};
    for (const Row& row : rows) {
        sim.previousZone = row.from;
        sim.currentZone = row.to;
        EXPECT_EQ(sim.laneChangedToCentre(), row.centre) << row.from << "->" << row.to;
        EXPECT_EQ(sim.laneChangedToLeft(), row.left) << row.from << "->" << row.to;
        EXPECT_EQ(sim.laneChangedToRight(), row.right) << row.from << "->" << row.to;
    }
}

class ZoneSlotsTest : public ::testing::Test
{
protected:
    void place(int side, int slot, CPlayer* player, int zone)
    {
        sim.playersOnIce[side][slot] = player;
        sim.playerZones[side][slot] = uint16_t(zone);
    }
    CSim sim;
    CPlayer p[8];
};

TEST_F(ZoneSlotsTest, SlotsPlayersAndNeighbourhoods)
{
    place(SIDE_HOME, 0, &p[0], 24);
    place(SIDE_HOME, 1, &p[1], 20);
    place(SIDE_HOME, 2, &p[2], 17);
    place(SIDE_HOME, 3, nullptr, 20);  // an empty slot still carries a zone
    place(SIDE_HOME, 4, &p[3], 16);
    place(SIDE_AWAY, 1, &p[4], 5);

    EXPECT_EQ(sim.slotOfPlayer(&p[3]), 4);
    EXPECT_EQ(sim.slotOfPlayer(&p[4]), 1);
    EXPECT_EQ(sim.slotOfPlayer(&p[7]), -1);
    EXPECT_EQ(sim.slotOfPlayer(nullptr), -1);
    EXPECT_EQ(sim.firstSlotInZone(SIDE_HOME, 20), 1);
    SlotList inTwenty;
    sim.slotsInZone(SIDE_HOME, 20, inTwenty);
    ASSERT_EQ(inTwenty.size(), 2);
    EXPECT_EQ(inTwenty[1], 3);
    const SlotList zones = sim.zonesOfSkaters(SIDE_HOME);
    ASSERT_EQ(zones.size(), 4);
    EXPECT_EQ(zones[3], 16);

    OnIceList inZone;
    OnIceList around;
    sim.playersInAndAround(SIDE_HOME, 20, inZone, around);
    ASSERT_EQ(inZone.size(), 1);
    EXPECT_EQ(inZone[0], &p[1]);
    // Around zone 20, by zone number: 16, 17, 24.
    ASSERT_EQ(around.size(), 3);
    EXPECT_EQ(around[0], &p[3]);
    EXPECT_EQ(around[1], &p[2]);
    EXPECT_EQ(around[2], &p[0]);

    // Nearest to zone 23: zones 24 and 20 are both one away; the earlier slot wins.
    EXPECT_EQ(sim.nearestPlayer(SIDE_HOME, 23), &p[0]);
    EXPECT_EQ(sim.nearestPlayer(SIDE_HOME, 19), &p[1]);
    EXPECT_EQ(sim.nearestPlayer(SIDE_AWAY, 24), &p[4]);
    CSim empty;
    EXPECT_EQ(empty.nearestPlayer(SIDE_HOME, 11), nullptr);
    // Off the grid nobody is near.
    EXPECT_EQ(sim.nearestPlayer(SIDE_AWAY, 0), nullptr);
}

TEST_F(ZoneSlotsTest, AroundIsEveryAdjacentZoneOnTheGridEdges)
{
    // A skater in each zone in turn is around a zone exactly when the two are adjacent: at the rink's ends and
    // sides too (zones 3 and 4 lie in different rows), and nobody is around a zone off the grid.
    for (int zone = 0; zone <= CSim::kZoneCount + 1; ++zone) {
        for (int where = 1; where <= CSim::kZoneCount; ++where) {
            place(SIDE_AWAY, 2, &p[5], where);
            OnIceList inZone;
            OnIceList around;
            sim.playersInAndAround(SIDE_AWAY, zone, inZone, around);
            EXPECT_EQ(around.size(), CSim::isAdjacent(zone, where) ? 1 : 0) << zone << ' ' << where;
            EXPECT_EQ(inZone.size(), zone == where ? 1 : 0) << zone << ' ' << where;
        }
    }
}

TEST_F(ZoneSlotsTest, PassZoneDrawFollowsTheWeights)
{
    place(SIDE_HOME, 1, &p[1], 22);
    place(SIDE_AWAY, 1, &p[2], 5);
    const std::vector<int> deep = {22, 22, 19, 20, 23};
    const std::vector<int> ownHalf = {5, 5, 1, 2, 3, 4, 6, 7, 8, 8, 8, 8, 9, 9};
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const double u = nextDraw(seed);
        reseedRinkZones(seed);
        EXPECT_EQ(sim.nextPassZone(&p[1], SIDE_HOME, 15), deep[indexFor(u, 5)]);
        reseedRinkZones(seed);
        EXPECT_EQ(sim.nextPassZone(&p[2], SIDE_AWAY, 5), ownHalf[indexFor(u, 14)]);
    }
    // A receiver who is not on the ice has no zone.
    EXPECT_EQ(sim.nextPassZone(&p[6], SIDE_HOME, 5), 0);
}

TEST(PuckRecovery, RecoveringPlayerPoolWeights)
{
    CPlayer a, b, c;
    a.GameAttributes[GAME_OFFENSIVE_READ] = 4;
    b.GameAttributes[GAME_OFFENSIVE_READ] = 4;
    OnIceList zone;
    zone.append(&a);
    OnIceList near;
    near.append(&b);
    // Pool A, A, A, A, B, B.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const double u = nextDraw(seed);
        reseedRinkZones(seed);
        EXPECT_EQ(CSim::chooseRecoveringPlayer(zone, near, true), indexFor(u, 6) < 4 ? &a : &b);
    }

    // Defensive reading counts for the side that wins the puck; a zone player of weight 0 is never in the pool,
    // a neighbour of weight 1 is in it once.
    a.GameAttributes[GAME_DEFENSIVE_READ] = 0;
    c.GameAttributes[GAME_DEFENSIVE_READ] = 1;
    OnIceList near2;
    near2.append(&c);
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        reseedRinkZones(seed);
        EXPECT_EQ(CSim::chooseRecoveringPlayer(zone, near2, false), &c);
    }
    // Both lists empty: nobody.
    EXPECT_EQ(CSim::chooseRecoveringPlayer(OnIceList(), OnIceList(), false), nullptr);
}

TEST(PuckRecovery, LastPasserSkipsTheCarrierAndReordersTheList)
{
    CSim sim;
    CPlayer carrier, mate, other;
    carrier.GameAttributes[GAME_TEAMPLAYER] = 20;
    mate.GameAttributes[GAME_TEAMPLAYER] = 1;
    other.GameAttributes[GAME_TEAMPLAYER] = 15;
    sim.puckCarrier = &carrier;

    sim.stepOnIce[SIDE_HOME].append(&carrier);
    sim.stepOnIce[SIDE_HOME].append(&mate);
    reseedRinkZones(5);
    EXPECT_EQ(sim.chooseLastPasser(SIDE_HOME), &mate);
    EXPECT_EQ(carrier.pickKey, 0);
    EXPECT_GE(mate.pickKey, 2);
    EXPECT_EQ(sim.stepOnIce[SIDE_HOME][0], &mate);

    // One draw per skater other than the carrier: the next draw is the second of the sequence.
    sim.stepOnIce[SIDE_HOME].append(&other);
    reseedRinkZones(9);
    const double first = g_Random.rand();
    const double second = g_Random.rand();
    const double third = g_Random.rand();
    reseedRinkZones(9);
    sim.chooseLastPasser(SIDE_HOME);
    EXPECT_EQ(g_Random.rand(), third);
    // Keys follow the list order at the time of the call (mate, carrier, other).
    EXPECT_EQ(mate.pickKey, int(10.0 * first + 1 + 1));
    EXPECT_EQ(other.pickKey, int(10.0 * second + 15 + 1));
    EXPECT_EQ(sim.stepOnIce[SIDE_HOME][0], &other);  // 16 or more beats at most 12
    EXPECT_EQ(sim.stepOnIce[SIDE_HOME][2], &carrier);

    CSim alone;
    alone.puckCarrier = &carrier;
    alone.stepOnIce[SIDE_AWAY].append(&carrier);
    EXPECT_EQ(alone.chooseLastPasser(SIDE_AWAY), &carrier);
    EXPECT_EQ(alone.chooseLastPasser(SIDE_HOME), nullptr);
}

}  // namespace

// The pickers' in-place sort puts a list in the order std::sort gives with LessBySortKeysDesc: ties on both keys
// keep their places, and nobody goes last.
TEST(OnIceSortTest, GivesTheSharedOrderForShortLists)
{
    struct Keys {
        int32_t key, tie;
    };
    const std::vector<std::vector<Keys>> cases = {
        {},
        {{3, 0}},
        {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}},
        {{5, 0}, {5, 0}, {5, 0}, {2, 0}, {5, 0}, {2, 0}},
        {{4, 1}, {4, 2}, {4, 1}, {7, 0}, {4, 2}, {0, 0}},
        {{-3, 0}, {0, 0}, {-3, 5}, {9, -1}, {9, -1}, {1, 1}},
        {{2, 0}, {1, 0}, {2, 0}, {1, 0}, {2, 0}, {1, 0}, {2, 0}, {1, 0}, {2, 0}, {1, 0}, {2, 0}, {1, 0}, {3, 0},
         {3, 0}, {0, 0}, {3, 0}},
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        std::vector<CPlayer> players(cases[c].size());
        OnIceList list, expected;
        for (std::size_t i = 0; i < players.size(); ++i) {
            players[i].pickKey = cases[c][i].key;
            players[i].pickTieKey = cases[c][i].tie;
            list.append(&players[i]);
        }
        if (c == 3)
            list.insert(2, nullptr);  // nobody among the players
        expected = list;
        std::sort(expected.begin(), expected.end(), LessBySortKeysDesc);
        engine::sortBySortKeysDesc(list);
        ASSERT_EQ(list.size(), expected.size()) << c;
        for (int i = 0; i < list.size(); ++i)
            EXPECT_EQ(list[i], expected[i]) << "case " << c << ", place " << i;
    }
}
