// Whole games between generated clubs, played from the opening faceoff to the result: the final score and the
// game lines of the dressed players must tell the same story.
#include "foundation/random_generator.h"
#include "sim/sim.h"
#include "sim/day_advance.h"
#include "support/fixture_world.h"
#include "world/league_rules.h"
#include "world/game.h"
#include "world/game_settings.h"
#include "world/league.h"
#include "world/player.h"
#include "world/stat_lines.h"
#include "world/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

struct SideTotals {
    int goals = 0;
    int assists = 0;
    int shotsOnGoal = 0;
    int penaltyMinutes = 0;
    int goalsAgainst = 0;  // by the side's goalies
    int shotsAgainst = 0;
    int goalieSeconds = 0;
    int skaterSeconds = 0;
    int emptyNetGoalsAgainst = 0;
};

class WholeGameTest : public ::testing::Test
{
protected:
    WholeGameTest() : m_previousSim(g_CSim), m_previousSettings(g_GameSettings)
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        world.generateRosters();
        world.readyForGames();
    }
    ~WholeGameTest() override
    {
        qDeleteAll(world.league->m_lGames);
        world.league->m_lGames.clear();
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    Game* play(int home, int away, uint32_t seed)
    {
        auto* game = new Game;
        game->m_iId = world.league->m_lGames.size();
        game->m_iLeagueId = world.league->m_iId;
        game->m_Date = g_WorldState->current_date;
        game->m_nHomeTeamId = uint16_t(world.teams.at(home)->id);
        game->m_nAwayTeamId = uint16_t(world.teams.at(away)->id);
        game->m_nType = GAME_REGULAR_SEASON;
        world.league->m_lGames.append(game);
        g_Random.seed(seed);
        g_Random.reload();
        sim.playGame(world.league, game, nullptr, false, true);
        return game;
    }

    // Sums the game lines of the game's dressed players by side (index 1 home): each one's newest line is this game's.
    void totals(const Game& game, SideTotals (&sides)[2]) const
    {
        for (const CPlayer* player : game.m_lPlayers) {
            SideTotals& side = sides[player->GameIsHome ? 1 : 0];
            if (const SkaterGameLine* line = player->IsSkater() && !player->SkaterStatLines.isEmpty() ? player->SkaterStatLines.last() : nullptr) {
                side.goals += line->goals;
                side.assists += line->assists;
                side.shotsOnGoal += line->shotsOnGoal;
                side.penaltyMinutes += line->penaltyMinutes;
                side.skaterSeconds += line->timeOnIce;
            }
            if (const GoalieGameLine* line = player->IsSkater() || player->GoalieStatLines.isEmpty() ? nullptr : player->GoalieStatLines.last()) {
                side.goalsAgainst += line->goalsAgainst;
                side.shotsAgainst += line->shotsAgainst;
                side.goalieSeconds += line->timePlayed;
                side.emptyNetGoalsAgainst += line->emptyNetGoals;
            }
        }
    }

    FixtureWorld world{4};
    CSim sim;
    GameSettings settings;

private:
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
};

TEST_F(WholeGameTest, TheScoreAndThePlayersLinesAgree)
{
    int pastRegulation = 0;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        const Game* game = play(int(seed % 4), int((seed + 1) % 4), seed);
        ASSERT_EQ(sim.clockSeconds, -1) << "the game is over";
        ASSERT_FALSE(game->m_lPlayers.isEmpty());
        SideTotals sides[2];
        totals(*game, sides);
        const int goals[2] = {game->m_nAwayGoals, game->m_nHomeGoals};
        for (int side : {0, 1}) {
            SCOPED_TRACE(side ? "home" : "away");
            // A shoot-out winner gets one goal on the board that no skater scored.
            const int shootoutGoal = sim.wentToShootout && goals[side] > goals[1 - side] ? 1 : 0;
            EXPECT_EQ(sides[side].goals, goals[side] - shootoutGoal);
            EXPECT_LE(sides[side].assists, 2 * sides[side].goals);
            EXPECT_GE(sides[side].shotsOnGoal, sides[side].goals);
            // Every shot on goal is a goal or a save of the other side's goalies, empty-net goals excepted.
            EXPECT_EQ(sides[1 - side].goalsAgainst + sides[1 - side].emptyNetGoalsAgainst, sides[side].goals);
            EXPECT_EQ(sides[1 - side].shotsAgainst + sides[1 - side].emptyNetGoalsAgainst, sides[side].shotsOnGoal);
            EXPECT_GT(sides[side].goalieSeconds, 0);
            EXPECT_GT(sides[side].skaterSeconds, 0);
        }
        // Overtime and, after it, the shoot-out decide every game the rules allow no tie in.
        EXPECT_NE(goals[0], goals[1]);
        if (sim.overtimeCount > 0 || sim.wentToShootout)
            ++pastRegulation;
    }
    EXPECT_GT(pastRegulation, 0) << "some of thirty even games are level after regulation";
}

// A double round-robin of the four clubs, two games a day for six days, played day by day as the continue driver
// does: simulate the day, then advance the date.
TEST_F(WholeGameTest, ADoubleRoundRobinDayByDayPlaysEveryGameOnceAndTheStandingsAddUp)
{
    world.rules->PointsWin = world.rules->PointsWinOvertime = world.rules->PointsWinPenaltys = 2;
    world.rules->PointsLossOvertime = world.rules->PointsLossPenaltys = 1;
    world.rules->PointsDraw = 1;
    settings.autosave_frequency = 4;  // never
    const QDate first = g_WorldState->current_date;
    static const int kPairs[6][2][2] = {{{0, 1}, {2, 3}}, {{0, 2}, {1, 3}}, {{0, 3}, {1, 2}},
                                        {{1, 0}, {3, 2}}, {{2, 0}, {3, 1}}, {{3, 0}, {2, 1}}};
    for (int day = 0; day < 6; ++day) {
        for (const auto& pair : kPairs[day]) {
            auto* game = new Game;
            game->m_iId = world.league->m_lGames.size();
            game->m_iLeagueId = world.league->m_iId;
            game->m_Date = first.addDays(day);
            game->m_nHomeTeamId = uint16_t(world.teams.at(pair[0])->id);
            game->m_nAwayTeamId = uint16_t(world.teams.at(pair[1])->id);
            game->m_nType = GAME_REGULAR_SEASON;
            world.league->m_lGames.append(game);
        }
    }
    g_Random.seed(77);
    g_Random.reload();
    for (int day = 0; day < 7; ++day) {
        sim.simulateDay(true);
        AdvanceWorldDate();
    }

    EXPECT_EQ(g_WorldState->current_date, first.addDays(7));
    int wins[4] = {};
    for (const Game* game : qAsConst(world.league->m_lGames)) {
        ASSERT_TRUE(game->m_bPlayed);
        ASSERT_NE(game->m_nHomeGoals, game->m_nAwayGoals);
        ++wins[game->m_nHomeGoals > game->m_nAwayGoals ? game->m_nHomeTeamId : game->m_nAwayTeamId];
    }
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TeamStatLine& line = world.teams.at(i)->currentStatLine;
        EXPECT_EQ(line.GetGamesPlayed(), 6) << "each game recorded once";
        EXPECT_EQ(line.regulationWins + line.overtimeWins + line.shootoutWins, wins[i]);
        EXPECT_EQ(line.points, 2 * wins[i] + line.overtimeLosses + line.shootoutLosses);
    }
}

}  // namespace
