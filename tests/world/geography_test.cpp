// Tests of the continent, state and city records: place texts, distances and the random city and region of a state.
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/mini_world.h"
#include "world/city.h"
#include "world/continent.h"
#include "world/nation.h"
#include "world/region.h"
#include "world/state.h"
#include "world/weighted_draw.h"

#include <QtCore/QMap>
#include <gtest/gtest.h>

namespace {

using rkv_test::MiniWorld;

void seed(uint32_t s)
{
    g_Random.seed(s);
    g_Random.reload();
}

City placedAt(double latitude, double longitude)
{
    City c;
    c.latitude = latitude;
    c.longitude = longitude;
    return c;
}

TEST(CityDistance, FollowsTheFlatEarthFormula)
{
    struct Case { double lat1, lon1, lat2, lon2; int32_t miles; } cases[] = {
        {45.5, -73.6, 43.7, -79.4, 307},
        {43.7, -79.4, 45.5, -73.6, 315},  // the first city's latitude scales the east-west part
        {0.0, 0.0, 43.7, -79.4, 1099},    // the first has no position
        {45.5, -73.6, 0.0, 0.0, 1099},    // the second has no position
        {10.0, 170.0, 10.0, -170.0, 1357},  // across the date line: 2 pi minus the difference
        {10.0, -170.0, 10.0, 170.0, 1357},
        {0.0, 20.0, 0.0, 20.0, 0},        // a position on the equator is still a position
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lat1 << "," << c.lon1 << " to " << c.lat2 << "," << c.lon2);
        EXPECT_EQ(distanceMiles(placedAt(c.lat1, c.lon1), placedAt(c.lat2, c.lon2)), c.miles);
    }
}

TEST(CityTexts, NameTheStateAndNationOrLeaveThemEmpty)
{
    MiniWorld world;
    EXPECT_EQ(world.montreal->GetNameWithState(), QStringLiteral("Montr\u00e9al, QC"));
    EXPECT_EQ(world.montreal->GetFullName(), QStringLiteral("Montr\u00e9al, QC, CAN"));
    EXPECT_EQ(world.stockholm->GetNationIndex(), 2);

    City lost;
    lost.name = QStringLiteral("Nowhere");
    for (int32_t stateIndex : {-1, 4, 9999}) {
        lost.stateIndex = stateIndex;
        EXPECT_EQ(lost.GetNationIndex(), -1);
        EXPECT_EQ(lost.GetNameWithState(), QStringLiteral("Nowhere, "));
        EXPECT_EQ(lost.GetFullName(), QStringLiteral("Nowhere, , "));
    }
    // A state whose nation index is out of range shows its own abbreviation only.
    world.ontario->nationIndex = 17;
    EXPECT_EQ(world.toronto->GetFullName(), QStringLiteral("Toronto, ON, "));
    EXPECT_EQ(world.toronto->GetNationIndex(), 17);
}

TEST(StateIndex, IsThePositionOfTheFirstStateWithTheSameId)
{
    MiniWorld world;
    EXPECT_EQ(world.newYork->GetIndex(), 2);
    State stranger;
    stranger.id = 999;
    EXPECT_EQ(stranger.GetIndex(), -1);
    State copyOfOntario;
    copyOfOntario.id = world.ontario->id;
    EXPECT_EQ(copyOfOntario.GetIndex(), 1);
}

TEST(StateRandomCity, DrawsByPopulationWithOneDrawEach)
{
    MiniWorld world;
    seed(11);
    QMap<int32_t, int> picks;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i)
        ++picks[world.quebec->PickRandomCity(false)];
    ASSERT_EQ(picks.keys(), (QList<int32_t>{0, 1}));  // only Montréal and Quebec City
    const double montrealShare = double(picks[0]) / draws;
    EXPECT_NEAR(montrealShare, 1780000.0 / (1780000.0 + 540000.0), 0.03);

    // Each pick uses exactly one draw of the program-wide generator.
    seed(5);
    world.ontario->PickRandomCity(false);
    const uint32_t afterPick = g_Random.randInt();
    seed(5);
    g_Random.randInt();
    EXPECT_EQ(g_Random.randInt(), afterPick);
}

TEST(StateRandomCity, LargeCitiesOnlyInPopulousStates)
{
    MiniWorld world;
    world.newYork->population = 120000000;
    world.buffalo->population = 399999;
    world.newYorkCity->population = 400000;
    seed(3);
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(world.newYork->PickRandomCity(true), 4);
    // Without the flag the small city has its share.
    bool smallPicked = false;
    for (int i = 0; i < 300 && !smallPicked; ++i)
        smallPicked = world.newYork->PickRandomCity(false) == 3;
    EXPECT_TRUE(smallPicked);

    // Between 50 and 100 million the minimum is 100,000.
    world.newYork->population = 60000000;
    world.buffalo->population = 99999;
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(world.newYork->PickRandomCity(true), 4);
}

TEST(StateRandomCity, NothingToChooseGivesMinusOne)
{
    MiniWorld world;
    seed(8);
    world.buffalo->population = 9;
    world.newYorkCity->population = 5;  // weights 0: total weight 0
    EXPECT_EQ(world.newYork->PickRandomCity(false), -1);

    State empty;
    empty.id = 4242;  // not in the list: its cities are those of index -1, and none is valid
    City orphan;
    orphan.stateIndex = -1;
    orphan.population = 1000000;
    g_CityList.append(&orphan);
    EXPECT_EQ(empty.PickRandomCity(false), -1);
    g_CityList.removeLast();
}

TEST(StateRandomRegion, ChoosesAmongRegionsMadeOfStates)
{
    MiniWorld world;
    seed(2);
    EXPECT_EQ(world.quebec->PickRandomRegion(), world.quebecRegion);
    // Ontario lies in "North America" through its nation, but that region is not made of states.
    EXPECT_EQ(world.ontario->PickRandomRegion(), nullptr);

    Region second;
    second.id = 77;
    second.byStates = true;
    second.states = {world.quebec};
    g_RegionList.append(&second);
    QMap<Region*, int> picks;
    for (int i = 0; i < 400; ++i)
        ++picks[world.quebec->PickRandomRegion()];
    g_RegionList.removeLast();
    EXPECT_EQ(picks.size(), 2);
    EXPECT_GT(picks[&second], 120);
    EXPECT_GT(picks[world.quebecRegion], 120);
}

TEST(WeightedDraw, ADrawOfExactlyOneFallsToTheLastUnitOfWeight)
{
    EXPECT_EQ(limitDrawToTotal(10u, 10u), 9u);
    EXPECT_EQ(limitDrawToTotal(9u, 10u), 9u);
    EXPECT_EQ(limitDrawToTotal(0u, 0u), 0u);
    EXPECT_EQ(limitDrawToTotal(7.0, 7.0), 6.0);
}

TEST(ContinentRecord, StartsEmpty)
{
    Continent c;
    EXPECT_EQ(c.id, 0);
    EXPECT_TRUE(c.GetName().isEmpty());
    EXPECT_EQ(c.fourthValue, 0);
    City city;
    EXPECT_EQ(city.id, -1);
    EXPECT_EQ(city.stateIndex, -1);
    State state;
    EXPECT_EQ(state.id, -1);
    EXPECT_EQ(state.nationIndex, -1);
}

}  // namespace
