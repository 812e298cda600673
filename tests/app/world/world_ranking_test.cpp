// The world ranking over the fixture world's five nations: numbered places, shared ranks for equal totals in the
// change column,
// results of a later year left out, the headings of the reference nation and the nations without a row.
#include "app/world/world_nations.h"
#include "app/world/world_ranking.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/city.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using rkv_test::FixtureWorld;

class WorldRankingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (Nation* nation : world.nations) {
            auto team = std::make_unique<CTeam>();
            team->teamType = TEAM_TYPE_NATIONAL;
            team->nationId = uint16_t(nation->index);
            team->nationalTeamCategory = 0;
            g_NationalTeamList.append(team.get());
            teams.push_back(std::move(team));
        }
    }
    void TearDown() override { g_NationalTeamList.clear(); }
    static void result(Nation* nation, uint16_t year, uint16_t points, bool olympic = false)
    {
        NationResult r;
        r.year = year;
        r.points = points;
        r.flag = olympic;
        nation->results.append(r);
    }
    const WorldRankingRow* row(const WorldRanking& ranking, const Nation* nation) const
    {
        for (const WorldRankingRow& r : ranking.rows)
            if (r.nationIndex == nation->index)
                return &r;
        return nullptr;
    }

    FixtureWorld world{2};
    std::vector<std::unique_ptr<CTeam>> teams;
};

TEST_F(WorldRankingTest, EqualTotalsTakeConsecutivePlacesAndShareTheirRankInTheChange)
{
    // 2019: Sweden 1st, Finland 2nd, Canada 3rd, Japan 4th, the United States 5th.
    result(world.sweden, 2019, 400);
    result(world.finland, 2019, 300);
    result(world.canada, 2019, 200);
    result(world.japan, 2019, 100);
    // 2020: Canada and Japan level at the top, Sweden and Finland level below.
    result(world.canada, 2020, 900);
    result(world.japan, 2020, 975);  // + 0.75 x 100 = 1,050
    result(world.sweden, 2020, 100);
    result(world.finland, 2020, 175);
    const WorldRanking ranking = worldRanking(2020);
    ASSERT_EQ(ranking.rows.size(), 5);
    const WorldRankingRow* japan = row(ranking, world.japan);
    const WorldRankingRow* canada = row(ranking, world.canada);
    ASSERT_NE(japan, nullptr);
    ASSERT_NE(canada, nullptr);
    EXPECT_EQ(japan->total, 1050);
    EXPECT_EQ(canada->total, 1050);
    // Level on points: consecutive places in the list, one rank for the change.
    EXPECT_EQ(japan->place + canada->place, 1 + 2);
    EXPECT_EQ(worldRankingPlace(*world.japan, 2020), 1);
    EXPECT_EQ(worldRankingPlace(*world.canada, 2020), 1);
    EXPECT_EQ(japan->change, QStringLiteral("+3"));
    EXPECT_EQ(canada->change, QStringLiteral("+2"));
    const WorldRankingRow* sweden = row(ranking, world.sweden);
    const WorldRankingRow* finland = row(ranking, world.finland);
    EXPECT_EQ(sweden->total, 400);
    EXPECT_EQ(finland->total, 400);
    EXPECT_EQ(sweden->place + finland->place, 3 + 4);
    EXPECT_EQ(worldRankingPlace(*world.sweden, 2020), 3);
    EXPECT_EQ(worldRankingPlace(*world.finland, 2020), 3);
    EXPECT_EQ(sweden->change, QStringLiteral("-2"));
    EXPECT_EQ(finland->change, QStringLiteral("-1"));
    const WorldRankingRow* usa = row(ranking, world.usa);
    EXPECT_EQ(usa->place, 5);
    EXPECT_TRUE(usa->change.isEmpty());
    EXPECT_EQ(ranking.rows.first().total, 1050);
    EXPECT_EQ(ranking.rows.last().nationIndex, world.usa->index);
}

TEST_F(WorldRankingTest, AWorldWithoutResultsNumbersItsNationsInListOrder)
{
    // A new world has played no championship yet: every total is nought and every rank is shared.
    const WorldRanking ranking = worldRanking(2020);
    ASSERT_EQ(ranking.rows.size(), 5);
    for (int i = 0; i < ranking.rows.size(); ++i) {
        EXPECT_EQ(ranking.rows.at(i).place, i + 1);
        EXPECT_EQ(ranking.rows.at(i).total, 0);
        EXPECT_TRUE(ranking.rows.at(i).change.isEmpty());
    }
    EXPECT_LT(ranking.rows.first().nationIndex, ranking.rows.last().nationIndex);
}

TEST_F(WorldRankingTest, HeadingsFollowCanadaAndLaterResultsStayOut)
{
    result(world.canada, 2018, 10);
    result(world.canada, 2019, 20);
    result(world.canada, 2020, 30, true);
    result(world.canada, 2020, 40);
    result(world.canada, 2021, 50);  // after the current year
    WorldRanking ranking = worldRanking(2020);
    EXPECT_EQ(ranking.resultHeadings,
              QStringList({QStringLiteral("WC 2020"), QStringLiteral("OG 2020"), QStringLiteral("WC 2019"),
                           QStringLiteral("WC 2018"), QString()}));
    const WorldRankingRow* canada = row(ranking, world.canada);
    ASSERT_NE(canada, nullptr);
    EXPECT_EQ(canada->results[0], 40);
    EXPECT_EQ(canada->results[1], 30);
    EXPECT_EQ(canada->results[3], 10);
    EXPECT_EQ(canada->results[4], 0);
    EXPECT_EQ(canada->total, 40 + 30 + 15 + 5);
    // Without Canada the leader gives the headings.
    world.canada->name = QStringLiteral("Dominion");
    result(world.japan, 2020, 500);
    ranking = worldRanking(2020);
    EXPECT_EQ(ranking.resultHeadings.first(), QStringLiteral("WC 2020"));
    EXPECT_EQ(ranking.resultHeadings.at(1), QString());
    world.canada->name = QStringLiteral("Canada");
}

TEST_F(WorldRankingTest, UnrankedAndHomeNationsGetNoRowAndTakeNoPlace)
{
    result(world.finland, 2020, 900);
    result(world.sweden, 2020, 100);
    world.finland->name = QStringLiteral("Scotland");
    teams.at(4)->nationalTeamCategory = 6;  // Japan plays below the ranked divisions
    world.usa->name = QStringLiteral("England");
    const WorldRanking ranking = worldRanking(2020);
    ASSERT_EQ(ranking.rows.size(), 3);
    EXPECT_EQ(row(ranking, world.sweden)->place, 1);  // Scotland's points take no place
    EXPECT_EQ(row(ranking, world.usa)->name, QStringLiteral("Great Britain"));
    EXPECT_EQ(row(ranking, world.japan), nullptr);
    EXPECT_EQ(row(ranking, world.sweden)->division, QStringLiteral("WC"));
    EXPECT_EQ(worldRankingPlace(*world.finland, 2020), 0);
    world.finland->name = QStringLiteral("Finland");
    world.usa->name = QStringLiteral("The United States");
    g_NationalTeamList.clear();
    EXPECT_TRUE(worldRanking(2020).rows.isEmpty());
    EXPECT_EQ(worldRanking(2020).resultHeadings.size(), 5);
}

TEST_F(WorldRankingTest, TheWorldsNationsCountLeaguesClubsAndPlayersBornThere)
{
    world.generateRosters();
    const int nations = world.nations.size();
    QVector<WorldNationRow> rows = worldNationRows();
    ASSERT_EQ(rows.size(), nations);
    int players = 0;
    int teams = 0;
    for (const WorldNationRow& row : rows) {
        players += row.players;
        teams += row.teams;
        EXPECT_EQ(row.iihfMember, QStringLiteral("Yes"));
    }
    EXPECT_EQ(teams, world.teams.size());
    EXPECT_EQ(players, g_PlayerList.size());
    EXPECT_EQ(rows.at(0).name, QStringLiteral("Canada"));
    // A retired player counts no more, nor one born in a city that names no state; a continent out of the list
    // reads "-"; a population of 1,234,567 is grouped.
    CPlayer* retired = g_PlayerList.first();
    const int32_t bornIn = world.nationIndex(world.nations.at(0));
    retired->birthCity = world.cities.at(0)->index;
    retired->retired = true;
    world.cities.at(1)->stateIndex = 99;
    world.nations.at(0)->continentIndex = 9;
    world.nations.at(0)->population = 1234567;
    world.league->m_nNationIndex = uint16_t(bornIn);
    EXPECT_EQ(worldNationRows().at(bornIn).leagues, 1);
    world.league->m_bActive = false;
    rows = worldNationRows();
    EXPECT_EQ(rows.at(bornIn).continent, QStringLiteral("-"));
    EXPECT_EQ(rows.at(bornIn).population, QStringLiteral("1,234,567"));
    EXPECT_EQ(rows.at(bornIn).leagues, 0);
    int after = 0;
    for (const WorldNationRow& row : rows)
        after += row.players;
    EXPECT_LT(after, players);
    world.league->m_bActive = true;
    world.league->m_nNationIndex = 9999;
}

}  // namespace
