// The live game's player info card: the stepping order and its wrap at both ends, the default goalie, a goalie's
// and a skater's texts and figures, an unknown birth city.
#include "app/match/player_info_panel.h"

#include "engine/sim.h"
#include "foundation/globals.h"
#include "support/sim_game_world.h"
#include "world/leagues/game.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

// Inheriting the game world gives each test its own sim, world, start and play. The class sits in
// an unnamed namespace, and the tests outside it can still use it within this file.
class PlayerInfoPanelTest : public ::testing::Test, protected rkv_test::SimGameWorld
{
};

}  // namespace

// An index past the end starts over: 9 of 5 goes to 0 forwards and to 4 backwards. A single player
// steps to himself, and an empty list gives -1, so a caller must check the result before indexing
// with it.
TEST(PlayerInfoStep, WrapsAtBothEnds)
{
    const struct
    {
        int index, size;
        bool forward;
        int expected;
    } cases[] = {{0, 5, true, 1}, {4, 5, true, 0}, {0, 5, false, 4}, {3, 5, false, 2}, {0, 1, true, 0},
                 {0, 1, false, 0}, {0, 0, true, -1}, {0, 0, false, -1}, {9, 5, true, 0}, {9, 5, false, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(playerInfoStep(c.index, c.size, c.forward), c.expected)
            << c.index << " of " << c.size << (c.forward ? " next" : " previous");
}

TEST_F(PlayerInfoPanelTest, TheOrderPutsGoaliesFirstThenPositionsByLastName)
{
    Game* game = start(1, 0, 5);
    const QList<CPlayer*> order = playerInfoOrder(game);
    ASSERT_EQ(order.size(), game->m_lPlayers.size());
    // Comparing neighbours is enough, since both orderings carry over along the list.
    for (int i = 1; i < order.size(); ++i) {
        const CPlayer* a = order.at(i - 1);
        const CPlayer* b = order.at(i);
        EXPECT_LE(a->Position, b->Position);
        if (a->Position == b->Position) {
            EXPECT_LE(a->GetLastName(), b->GetLastName());
        }
    }
    EXPECT_EQ(order.first()->Position, POSITION_GOALIE);
    EXPECT_TRUE(playerInfoOrder(nullptr).isEmpty());

    ASSERT_NE(sim.awayGoalie, nullptr);
    // The away goalie is preferred, then the home one; with both nets empty there is no default
    // and the result is null.
    EXPECT_EQ(playerInfoDefaultPlayer(sim), sim.awayGoalie);
    CPlayer* away = sim.awayGoalie;
    sim.awayGoalie = nullptr;
    EXPECT_EQ(playerInfoDefaultPlayer(sim), sim.homeGoalie) << "the away net is empty";
    CPlayer* home = sim.homeGoalie;
    sim.homeGoalie = nullptr;
    EXPECT_EQ(playerInfoDefaultPlayer(sim), nullptr);
    // Put back what the checks took out, as the simulation belongs to the fixture.
    sim.awayGoalie = away;
    sim.homeGoalie = home;
}

TEST_F(PlayerInfoPanelTest, AGoaliesAndASkatersCardWithTheirSeasonInTheirLeague)
{
    Game* played = play(1, 0, 7);
    ASSERT_TRUE(played->m_bPlayed);
    CPlayer* goalie = nullptr;
    CPlayer* skater = nullptr;
    for (CPlayer* player : played->m_lPlayers) {
        if (!player)
            continue;
        // A goalie who played: his regular season counts this game.
        if (player->Position == POSITION_GOALIE && !goalie && playerInfoCard(*player).stats[0] == "1")
            goalie = player;
        if (player->Position != POSITION_GOALIE && !skater)
            skater = player;
    }
    ASSERT_NE(goalie, nullptr);
    ASSERT_NE(skater, nullptr);

    // An index far beyond the cities, so the birthplace has to fall back to a dash.
    goalie->birthCity = 100000;
    const PlayerInfoCard g = playerInfoCard(*goalie);
    EXPECT_EQ(g.shotsCaption, "Catches");
    EXPECT_TRUE(g.positions.isEmpty());
    EXPECT_EQ(g.birthplace, "-");
    EXPECT_EQ(g.statCaptions[3], "Save %");
    EXPECT_EQ(g.stats[0], "1") << "his one game of the regular season";
    // A share below one is written without its zero, as in ".900"; a perfect one keeps the digit
    // before the point.
    EXPECT_TRUE(g.stats[3].startsWith(QLatin1Char('.')) || g.stats[3] == "1.000") << g.stats[3].toStdString();
    EXPECT_TRUE(g.nameLink.contains(QStringLiteral("player_game#%1").arg(goalie->GetId())));
    EXPECT_EQ(goalie->GoalieTotals().GamesPlayed, 0) << "the scratch totals are cleared after";

    const PlayerInfoCard s = playerInfoCard(*skater);
    EXPECT_EQ(s.shotsCaption, "Shots");
    EXPECT_FALSE(s.positions.isEmpty());
    EXPECT_EQ(s.statCaptions[0], "Games Played");
    EXPECT_EQ(s.statCaptions[3], "Points");
    EXPECT_EQ(s.stats[0], "1");
    EXPECT_EQ(s.stats[3].toInt(), s.stats[1].toInt() + s.stats[2].toInt());
    // The game was played with club 1 at home, so the skater's side mark leads straight to his
    // club's index.
    EXPECT_EQ(s.team, world.teams.at(skater->GameIsHome ? 1 : 0)->GetFullName(-1));
}
