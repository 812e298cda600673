// A user's game is recorded once whichever road ends it: the live game's finish, the final score after a game
// simulated at once, the day simulation; a second recording changes nothing. The game-winning goal is the one that put
// the winner ahead for good.
#include "foundation/random_generator.h"
#include "engine/sim.h"
#include "sim/game_recording.h"
#include "support/fixture_world.h"
#include "support/sim_game_world.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/record_book.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

using rkv_test::FixtureWorld;

// What recording a game adds up: both clubs' standings, every player's season lines and a season leaderboard.
struct RecordedState {
    std::vector<std::tuple<int, int, int, int, int>> teams;  // games, points, wins, regulation losses, ties
    std::vector<std::tuple<int, int, int, int, double>> skaters;  // games, goals, assists, winning goals, rating
    std::vector<std::tuple<int, int, int, int, double>> goalies;  // games, wins, shutouts, shots, rating
    std::vector<std::pair<const CPlayer*, int>> board;
    bool operator==(const RecordedState& o) const
    {
        return teams == o.teams && skaters == o.skaters && goalies == o.goalies && board == o.board;
    }
};

class GameRecordingOnceTest : public ::testing::Test, protected rkv_test::SimGameWorld
{
protected:
    GameRecordingOnceTest()
    {
        settings.autosave_frequency = 4;  // never
        world.rules->PointsWin = world.rules->PointsWinOvertime = world.rules->PointsWinPenaltys = 2;
        world.rules->PointsLossOvertime = world.rules->PointsLossPenaltys = 1;
        board.kind = 0;
        board.holders = {RecordHolder2{}, RecordHolder2{}, RecordHolder2{}};
    }

    // The game watched on the live game screen: initialised, then stepped to its end.
    void playLive(Game* game, uint32_t seed)
    {
        prepareScheduled(game, seed);
        sim.initGame();
        sim.gameLists.seasonBoards[0] = {&board};
        sim.playGameSteps(false);
        ASSERT_EQ(sim.clockSeconds, -1);
        sim.textOn = true;
    }

    // The preview's "SIM GAME": played through without its recording.
    void simulateAtOnce(Game* game, uint32_t seed)
    {
        prepareScheduled(game, seed);
        sim.playGame(world.league, game, nullptr, true, true);
        sim.gameLists.seasonBoards[0] = {&board};
    }

    RecordedState state(const Game& game) const
    {
        RecordedState s;
        for (const CTeam* team : world.teams) {
            const TeamStatLine& l = team->currentStatLine;
            s.teams.emplace_back(l.GetGamesPlayed(), l.points, l.regulationWins + l.overtimeWins + l.shootoutWins,
                                 l.regulationLosses, l.ties);
        }
        for (const CPlayer* player : game.m_lPlayers) {
            for (const SkaterSeasonLine* line : player->SkaterSeasonLines)
                s.skaters.emplace_back(line->gamesPlayed, line->goals, line->assists, line->gameWinningGoals,
                                       line->gameRating);
            for (const GoalieSeasonLine* line : player->GoalieSeasonLines)
                s.goalies.emplace_back(line->gamesPlayed, line->wins, line->shutouts, line->shotsAgainst,
                                       line->gameRating);
        }
        for (const RecordHolder2& holder : board.holders)
            s.board.emplace_back(holder.player, holder.value_b);
        return s;
    }

    const CTeam* club(int32_t id) const
    {
        for (const CTeam* team : world.teams)
            if (team->id == id)
                return team;
        return nullptr;
    }

    // The standings of the game's two clubs and its skaters' season lines hold this game once.
    void expectRecordedOnce(const Game& game) const
    {
        const CTeam* home = club(game.m_nHomeTeamId);
        const CTeam* away = club(game.m_nAwayTeamId);
        EXPECT_EQ(home->currentStatLine.GetGamesPlayed(), 1);
        EXPECT_EQ(away->currentStatLine.GetGamesPlayed(), 1);
        const bool homeWon = game.m_nHomeGoals > game.m_nAwayGoals;
        EXPECT_EQ((homeWon ? home : away)->currentStatLine.points, 2);
        EXPECT_LE((homeWon ? away : home)->currentStatLine.points, 1);
        int goals = 0;
        int winningGoals = 0;
        int goalieWins = 0;
        for (const CPlayer* player : game.m_lPlayers) {
            for (const SkaterSeasonLine* line : player->SkaterSeasonLines) {
                EXPECT_LE(line->gamesPlayed, 1);
                goals += line->goals;
                winningGoals += line->gameWinningGoals;
            }
            for (const GoalieSeasonLine* line : player->GoalieSeasonLines)
                goalieWins += line->wins;
        }
        const bool shootout = game.HasShootout();
        EXPECT_EQ(goals, game.m_nHomeGoals + game.m_nAwayGoals - (shootout ? 1 : 0));
        EXPECT_EQ(winningGoals, shootout ? 0 : 1);
        EXPECT_EQ(goalieWins, 1);
        if (goals > 0) {
            EXPECT_NE(board.holders.at(2).player, nullptr) << "a scorer of the game took a leaderboard place";
        }
    }

    RecordBoardEntry2 board;  // goals in a season, three empty places
};

TEST_F(GameRecordingOnceTest, AGameFinishedLiveIsRecordedByTheFinishAndNotAgainByTheFinalScore)
{
    Game* game = schedule(0, 1);
    playLive(game, 11);
    const RecordedState before = state(*game);
    EXPECT_FALSE(game->m_bPlayed);

    EXPECT_TRUE(finishLiveGame(sim));
    EXPECT_TRUE(game->m_bPlayed);
    EXPECT_NE(game->FirstStar(), -1) << "the finish picks the three stars";
    const RecordedState finished = state(*game);
    EXPECT_FALSE(finished == before);
    expectRecordedOnce(*game);

    EXPECT_FALSE(sim.recordGameOnce(true)) << "the final-score screen finds the game recorded";
    EXPECT_FALSE(finishLiveGame(sim));
    EXPECT_TRUE(state(*game) == finished);
}

TEST_F(GameRecordingOnceTest, AGameSimulatedAtOnceIsRecordedByTheFinalScoreOnce)
{
    Game* game = schedule(2, 3);
    const RecordedState before = state(*game);
    simulateAtOnce(game, 12);
    EXPECT_FALSE(game->m_bPlayed);
    EXPECT_TRUE(state(*game).teams == before.teams) << "playing through records nothing";

    EXPECT_TRUE(sim.recordGameOnce(true));
    EXPECT_TRUE(game->m_bPlayed);
    const RecordedState recorded = state(*game);
    expectRecordedOnce(*game);

    EXPECT_FALSE(sim.recordGameOnce(true));
    EXPECT_TRUE(state(*game) == recorded);
}

// The rest of the user's match day is simulated afterwards: the day passes his recorded game by and records the
// other game through the same call.
TEST_F(GameRecordingOnceTest, TheDaySimulationRecordsEveryOtherGameOnceAndPassesTheUsersGameBy)
{
    Game* own = schedule(0, 1);
    Game* other = schedule(2, 3);
    playLive(own, 13);
    ASSERT_TRUE(finishLiveGame(sim));
    const RecordedState finished = state(*own);

    sim.simulateDay(true);
    const RecordedState after = state(*own);
    EXPECT_TRUE(after.skaters == finished.skaters && after.goalies == finished.goalies);
    EXPECT_EQ(after.teams.at(0), finished.teams.at(0));
    EXPECT_EQ(after.teams.at(1), finished.teams.at(1));
    EXPECT_TRUE(other->m_bPlayed);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(world.teams.at(i)->currentStatLine.GetGamesPlayed(), 1) << "club " << i;

    sim.game = other;
    EXPECT_FALSE(sim.recordGameOnce(false));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(world.teams.at(i)->currentStatLine.GetGamesPlayed(), 1) << "club " << i;
}

// The game-winning goal is the winner's goal that put it ahead for good, the one after as many as the loser scored
// in all (in a 6-3 win the 4th), not the last goal that broke a tie (there the 1-0 goal when the loser never drew
// level).
TEST_F(GameRecordingOnceTest, TheGameWinningGoalIsTheWinnersGoalThatPutItAheadForGood)
{
    const auto winningGoals = [](const CPlayer* player) {
        int n = 0;
        for (const SkaterSeasonLine* line : player->SkaterSeasonLines)
            n += line->gameWinningGoals;
        return n;
    };
    int differsFromTheLastTieBreaker = 0;
    for (uint32_t seed = 30; seed < 70; ++seed) {
        Game* game = schedule(int(seed % 2) * 2, int(seed % 2) * 2 + 1);
        simulateAtOnce(game, seed);
        if (game->HasShootout() || game->m_nHomeGoals == game->m_nAwayGoals)
            continue;
        std::vector<std::pair<const CPlayer*, int>> before;
        for (const CPlayer* player : game->m_lPlayers)
            before.emplace_back(player, winningGoals(player));
        ASSERT_TRUE(sim.recordGameOnce(true));
        const bool homeWon = game->m_nHomeGoals > game->m_nAwayGoals;
        const uint16_t winner = uint16_t(homeWon ? game->m_nHomeTeamId : game->m_nAwayTeamId);
        const int loserGoals = homeWon ? game->m_nAwayGoals : game->m_nHomeGoals;
        int32_t expected = -1;
        int32_t lastTieBreaker = -1;
        int home = 0;
        int away = 0;
        int winnerGoals = 0;
        for (const GameEvent* event : game->GetEventList()) {
            if (!event || event->m_nKind != 2 || event->m_nPeriod > 4)
                continue;
            if (home == away)
                lastTieBreaker = event->m_iPlayer1;
            (event->m_nTeamId == game->m_nHomeTeamId ? home : away) += 1;
            if (event->m_nTeamId == winner && ++winnerGoals == loserGoals + 1)
                expected = event->m_iPlayer1;
        }
        ASSERT_EQ(home, game->m_nHomeGoals) << "seed " << seed;
        ASSERT_EQ(away, game->m_nAwayGoals) << "seed " << seed;
        ASSERT_NE(expected, -1);
        if (expected != lastTieBreaker)
            ++differsFromTheLastTieBreaker;
        std::vector<int32_t> credited;
        for (const auto& [player, count] : before)
            if (winningGoals(player) != count)
                credited.push_back(player->GetId());
        EXPECT_EQ(credited, std::vector<int32_t>{expected})
            << "seed " << seed << ", " << game->m_nHomeGoals << "-" << game->m_nAwayGoals;
    }
    EXPECT_GT(differsFromTheLastTieBreaker, 0) << "some games tell the two rules apart";
}

TEST_F(GameRecordingOnceTest, WithoutAGameNothingIsRecorded)
{
    sim.game = nullptr;
    EXPECT_FALSE(sim.recordGameOnce(true));
    EXPECT_FALSE(finishLiveGame(sim));
}

TEST(GameStoppagesSwitch, AnyStateButZeroStopsAtStoppages)
{
    CSim sim;
    for (const auto& c : {std::pair<int, bool>{2, true}, {0, false}, {1, true}, {-1, true}, {0, false}}) {
        sim.changeBreaks(c.first);
        EXPECT_EQ(sim.stopAtStoppages, c.second) << c.first;
    }
}

}  // namespace
