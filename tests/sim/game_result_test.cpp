// Recording finished games on the fixture world: standings points and streaks, season lines, record books,
// three stars and line chemistry.
#include "support/fixture_world.h"
#include "support/season_lines.h"

#include "foundation/random_generator.h"
#include "engine/sim.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/record_book.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using rkv_test::FixtureWorld;

// Each test repeats one sequence: newGame wires a fresh game to the shared simulation, play and
// playGoalie fill in the stat lines, the test sets overtimes, goalies or boards, and
// sim.recordGameResult books the result. What the test then reads are the clubs, players and
// boards that call has changed. Clubs and players keep their totals between games of one test,
// while gtest builds a new fixture for the next test.
class GameResultTest : public ::testing::Test
{
protected:
    GameResultTest() : world(4)
    {
        // The six values all differ from each other and from the 0 of a regulation loss, so a
        // result booked under the wrong rule shows up in the points. A shoot-out loss, for
        // instance, is worth 7 here, more than any win, which no default would give by chance.
        world.rules->PointsWin = 3;
        world.rules->PointsWinOvertime = 2;
        world.rules->PointsWinPenaltys = 5;
        world.rules->PointsLossOvertime = 1;
        world.rules->PointsLossPenaltys = 7;
        world.rules->PointsDraw = 4;
        home = world.teams.at(0);
        away = world.teams.at(1);
    }

    // A played game between the two clubs, ready for recording.
    Game& newGame(int homeGoals, int awayGoals, uint16_t type = GAME_REGULAR_SEASON)
    {
        // The games are held through unique_ptr because sim.game and the players' game lines work
        // with the address of a Game. Growing the vector moves the pointers but not the games, so
        // the reference returned for an earlier game stays valid until the fixture ends.
        games.push_back(std::make_unique<Game>());
        Game& game = *games.back();
        game.m_nType = type;
        game.m_nHomeTeamId = uint16_t(home->id);
        game.m_nAwayTeamId = uint16_t(away->id);
        game.m_nHomeGoals = uint16_t(homeGoals);
        game.m_nAwayGoals = uint16_t(awayGoals);
        // League 0 without a tournament (-1) is the same pair the tests pass to
        // FindSkaterSeasonLine and FindGoalieSeasonLine. Changing it here would make those lookups
        // miss.
        game.m_iLeagueId = 0;
        game.m_iTournamentId = -1;
        // The size is read after the push, so ids run 1, 2, 3 and no two games of a test share
        // one.
        game.m_iId = int32_t(games.size());
        game.m_Date = FixtureWorld::kToday;
        sim.game = &game;
        sim.league = world.league;
        sim.homeTeam = home;
        sim.awayTeam = away;
        // The simulation object is reused for each game, so the overtimes, the shoot-out flag and
        // the goalies of the last game must be cleared. For the same reason a test sets its own
        // values after newGame; set before it, they would be wiped here.
        sim.overtimeCount = 0;
        sim.wentToShootout = false;
        sim.winningGoalie = sim.losingGoalie = sim.tieGoalieHome = sim.tieGoalieAway = nullptr;
        sim.shootoutLossGoalie = sim.winningGoalScorer = nullptr;
        sim.homeGoalie = sim.awayGoalie = nullptr;
        return game;
    }

    // Puts the player into the game with a skater (or goalie) line that holds the delta.
    void play(Game& game, CPlayer* player, bool isHome, const SkaterGameLine& delta)
    {
        // The side is set and the player listed in the game before his line is started, and the
        // delta is added last, because it goes into the line that StartSkaterGameLines opens. The
        // call also leaves him with a season line, which a test may edit before the game is
        // recorded.
        player->GameIsHome = isHome;
        game.m_lPlayers.append(player);
        player->StartSkaterGameLines(&game);
        player->AddSkaterGameStats(delta, &game);
    }
    // Same steps as play, with the goalie's own kind of line. Being the goalie of record is
    // separate: a test that wants a win credited must also set sim.winningGoalie.
    void playGoalie(Game& game, CPlayer* goalie, bool isHome, const GoalieGameLine& delta)
    {
        goalie->GameIsHome = isHome;
        game.m_lPlayers.append(goalie);
        goalie->StartGoalieGameLines(&game, true);
        goalie->AddGoalieGameStats(delta, &game, true);
    }

    // Builds a delta with just goals, assists and ice time; the rest keeps the defaults of
    // SkaterGameLine. The default of 900 seconds is fifteen minutes. Plus/minus is set by the
    // tests that need it.
    static SkaterGameLine skaterLine(int goals, int assists, int evenSeconds = 900)
    {
        SkaterGameLine line;
        line.goals = uint16_t(goals);
        line.assists = uint16_t(assists);
        line.timeOnIce = evenSeconds;
        return line;
    }
    // The shots include the goals, so saves are the difference: 30 shots and 1 goal against make
    // 29 saves. The default of 3600 seconds is a full game of sixty minutes.
    static GoalieGameLine goalieLine(int shots, int goalsAgainst, int seconds = 3600)
    {
        GoalieGameLine line;
        line.shotsAgainst = uint16_t(shots);
        line.goalsAgainst = uint16_t(goalsAgainst);
        line.timePlayed = seconds;
        return line;
    }

    // The tests use position 0 for goalies, 1 for a defenceman and 3 or higher for other skaters.
    // Each call adds a new player, so two calls with the same arguments give two people with
    // separate totals.
    CPlayer* player(CTeam* team, int position)
    {
        return world.addFictionalPlayer(team, 0, position, 5, 25, world.league);
    }

    FixtureWorld world;
    CSim sim;
    CTeam* home = nullptr;
    CTeam* away = nullptr;
    std::vector<std::unique_ptr<Game>> games;
};

TEST_F(GameResultTest, StandingsCountersAndPointsFollowTheLeagueRules)
{
    // One row gives the final score, the overtimes and the shoot-out flag, then the whole expected
    // stat line of both clubs. Listing the zeros too catches a result that is counted in two
    // places.
    struct Case {
        const char* name;
        int homeGoals, awayGoals, overtimes;
        bool shootout;
        // home then away: regulation W, L, OT W, OT L, SO W, SO L, T, points
        int homeCounts[8];
        int awayCounts[8];
        int homeHomeWins;
    };
    // Traced example: 2-3 with one overtime and a shoot-out gives the home club one shoot-out loss
    // and 7 points, the away club one shoot-out win and 5. In the last row the two-goal margin of
    // 4-2 decides, so the overtime and shoot-out flags are ignored and 3 points are paid.
    const Case cases[] = {
        {"regulation home win", 4, 1, 0, false, {1, 0, 0, 0, 0, 0, 0, 3}, {0, 1, 0, 0, 0, 0, 0, 0}, 1},
        {"regulation away win", 1, 4, 0, false, {0, 1, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 3}, 0},
        {"overtime home win", 3, 2, 1, false, {0, 0, 1, 0, 0, 0, 0, 2}, {0, 0, 0, 1, 0, 0, 0, 1}, 0},
        {"shoot-out away win", 2, 3, 1, true, {0, 0, 0, 0, 0, 1, 0, 7}, {0, 0, 0, 0, 1, 0, 0, 5}, 0},
        {"tie", 2, 2, 1, false, {0, 0, 0, 0, 0, 0, 1, 4}, {0, 0, 0, 0, 0, 0, 1, 4}, 0},
        {"two-goal win after overtime counts as regulation", 4, 2, 1, true, {1, 0, 0, 0, 0, 0, 0, 3},
         {0, 1, 0, 0, 0, 0, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lines start from zero for each row, so the expected counters can be 0 or 1 and the
        // points those of a single game.
        home->currentStatLine = TeamStatLine();
        away->currentStatLine = TeamStatLine();
        newGame(c.homeGoals, c.awayGoals);
        // These go in after newGame, which resets both to a game decided in regulation.
        sim.overtimeCount = c.overtimes;
        sim.wentToShootout = c.shootout;
        sim.recordGameResult(false);
        const TeamStatLine* lines[2] = {&home->currentStatLine, &away->currentStatLine};
        const int* expected[2] = {c.homeCounts, c.awayCounts};
        for (int t = 0; t < 2; ++t) {
            const TeamStatLine& l = *lines[t];
            // The order must match homeCounts and awayCounts in Case, since the two are compared
            // by index; 6 is the ties and 7 the points.
            const int actual[8] = {l.regulationWins, l.regulationLosses, l.overtimeWins, l.overtimeLosses,
                                   l.shootoutWins,   l.shootoutLosses,   l.ties,         l.points};
            for (int i = 0; i < 8; ++i)
                EXPECT_EQ(actual[i], expected[t][i]) << (t == 0 ? "home" : "away") << " counter " << i;
            EXPECT_EQ(l.GetGamesPlayed(), 1);
        }
        // This counter takes regulation wins at home and no others: the 3-2 overtime win leaves it
        // at 0, while the 4-2 win counted as regulation raises it to 1.
        EXPECT_EQ(home->currentStatLine.homeRegulationWins, c.homeHomeWins);
        EXPECT_EQ(away->currentStatLine.homeRegulationWins, 0) << "away results never count as home results";
        EXPECT_EQ(home->currentStatLine.homeTies, c.homeCounts[6]);
    }
}

TEST_F(GameResultTest, PreseasonGamesLeaveTheStandingsAlone)
{
    // A clear 5-1 win would bring a win, three points and a streak of 1 in a regular-season game,
    // so any leak into the standings shows in one of the three checks.
    newGame(5, 1, GAME_PRESEASON);
    sim.recordGameResult(false);
    EXPECT_EQ(home->currentStatLine.GetGamesPlayed(), 0);
    EXPECT_EQ(home->currentStatLine.points, 0);
    EXPECT_EQ(home->regulationStreak(), 0);
}

TEST_F(GameResultTest, StreaksRunAndTheLongestAreKept)
{
    // Streaks are signed: a positive number is a run of wins, a negative one a run of losses. The
    // regulation streak is ended by any game decided in overtime, while the win streak takes an
    // overtime win as a win.
    struct Step {
        int homeGoals, awayGoals, overtimes;
        int regulation, win;  // home team's streaks after the game
        int longestRegulationWin, longestRegulationLoss, longestWin;
    };
    // The steps build on each other, as the stat lines are not reset between games. After three
    // wins the overtime loss takes both streaks from 3 to 0, not to -1; the next regulation loss
    // starts at -1. A run of wins is kept as the longest from its first game, but the longest loss
    // run stays 0 until the second loss makes it 2.
    const Step steps[] = {
        {3, 1, 0, 1, 1, 1, 0, 1},   {2, 0, 0, 2, 2, 2, 0, 2},    {5, 2, 0, 3, 3, 3, 0, 3},
        {2, 3, 1, 0, 0, 3, 0, 3},   // overtime loss: the regulation run ends, the win run stops at 0
        {1, 4, 0, -1, -1, 3, 0, 3},  // a loss run is measured once it is longer than one game
        {0, 2, 0, -2, -2, 3, 2, 3},
        {2, 2, 0, -2, -2, 3, 2, 3},  // a tie changes no streak
        {3, 2, 1, 0, 1, 3, 2, 3},   // overtime win ends the losing run and starts a win run
    };
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "game " << ++n);
        newGame(s.homeGoals, s.awayGoals);
        sim.overtimeCount = s.overtimes;
        sim.recordGameResult(false);
        EXPECT_EQ(home->regulationStreak(), s.regulation);
        EXPECT_EQ(home->winStreak(), s.win);
        EXPECT_EQ(home->longestRegulationWinStreak(), s.longestRegulationWin);
        EXPECT_EQ(home->longestRegulationLossStreak(), s.longestRegulationLoss);
        EXPECT_EQ(home->longestWinStreak(), s.longestWin);
    }
    // The opponent lost the first three in regulation, won in overtime, then won twice in regulation.
    EXPECT_EQ(away->longestRegulationLossStreak(), 3);
    EXPECT_EQ(away->longestRegulationWinStreak(), 2);
}

TEST_F(GameResultTest, SeasonLinesAreTheSumOfTheGameLines)
{
    CPlayer* forward = player(home, 4);
    CPlayer* goalie = player(home, 0);
    // The two games bring 2 and 1 goals, 0 and 3 assists, so both sums are 3. Unequal games show
    // that the season line adds the games up and does not just keep the last one.
    const int goals[2] = {2, 1};
    const int assists[2] = {0, 3};
    for (int g = 0; g < 2; ++g) {
        // The club scores one goal more than the forward in each game, 3-1 and then 2-1. The
        // scores add up to 5 but the skater lines to 3, which is how the check of statCounters[0]
        // can tell the two sources apart.
        Game& game = newGame(goals[g] + 1, 1);
        play(game, forward, true, skaterLine(goals[g], assists[g]));
        playGoalie(game, goalie, true, goalieLine(30, 1));
        sim.homeGoalie = goalie;
        // The win is credited through this pointer. It has to be set for each game because newGame
        // clears it, and both games together give the 2 wins expected below.
        sim.winningGoalie = goalie;
        sim.recordGameResult(false);
        EXPECT_EQ(forward->GameSkaterLine, nullptr) << "the game's lines are let go after the game";
    }
    const SkaterSeasonLine* season = forward->FindSkaterSeasonLine(0, -1, home->id, 1);
    ASSERT_NE(season, nullptr);
    int sumGoals = 0, sumAssists = 0;
    // The lines of single games stay in SkaterStatLines after the player's GameSkaterLine pointer
    // is cleared. Adding them up by hand gives a figure that does not depend on how the season
    // line was built.
    for (const SkaterGameLine* line : forward->SkaterStatLines) {
        sumGoals += line->goals;
        sumAssists += line->assists;
    }
    EXPECT_EQ(sumGoals, 3);
    EXPECT_EQ(sumAssists, 3);
    EXPECT_EQ(season->goals, sumGoals);
    EXPECT_EQ(season->assists, sumAssists);
    EXPECT_EQ(home->currentStatLine.statCounters[0], 3) << "the club's goals come from the skater lines";
    const GoalieSeasonLine* goalieSeason = goalie->FindGoalieSeasonLine(0, -1, home->id, 1);
    ASSERT_NE(goalieSeason, nullptr);
    EXPECT_EQ(goalieSeason->wins, 2);
    EXPECT_EQ(goalieSeason->goalsAgainst, 2);
}

TEST_F(GameResultTest, SingleGameRecordsChangeOnlyWhenBeaten)
{
    CPlayer* holder = player(away, 4);
    CPlayer* defenceman = player(home, 1);
    CPlayer* forward = player(home, 3);
    // The entries live in this test and are handed to the simulation by address, so
    // recordGameResult writes straight into them. The first is held with 3 goals; the second, for
    // defencemen, starts without a holder.
    GameRecordEntry mostGoals;
    mostGoals.kind = 0;
    mostGoals.player = holder;
    mostGoals.extra = 3;
    GameRecordEntry mostGoalsDefence;
    mostGoalsDefence.kind = 5;

    Game& equal = newGame(3, 0);
    play(equal, forward, true, skaterLine(3, 0));
    sim.gameLists.records[0] = {&mostGoals, &mostGoalsDefence};
    sim.recordGameResult(false);
    EXPECT_EQ(mostGoals.player, holder) << "equalling a record does not take it";
    EXPECT_EQ(mostGoalsDefence.player, nullptr) << "a forward's goals do not count among defencemen";

    // Four goals by a defenceman beat the 3 of the open record and also fill the empty one for
    // defencemen, so one performance can take two records in the same game.
    Game& beaten = newGame(4, 0);
    play(beaten, defenceman, true, skaterLine(4, 0));
    sim.gameLists.records[0] = {&mostGoals, &mostGoalsDefence};
    sim.recordGameResult(false);
    EXPECT_EQ(mostGoals.player, defenceman);
    EXPECT_EQ(mostGoals.extra, 4);
    EXPECT_EQ(mostGoals.opponent, home) << "the holder's club in that game";
    EXPECT_EQ(mostGoals.date, FixtureWorld::kToday);
    EXPECT_EQ(mostGoalsDefence.player, defenceman);
}

TEST_F(GameResultTest, SeasonLeaderboardTakesABetterPlayerAtTheBottom)
{
    CPlayer* scorer = player(home, 4);
    CPlayer* idle = player(home, 5);
    const int year = FixtureWorld::kToday.year();
    RecordBoardEntry2 board;
    // The board is filled from high to low with 10, 5 and 3, and the last entry is the one to
    // beat. The scorer's season total of 4 passes the 3 and takes its place; the size stays 3 and
    // the 10 at the top is untouched.
    board.kind = 0;
    board.holders = {RecordHolder2{nullptr, away, year, 10}, RecordHolder2{nullptr, away, year, 5},
                     RecordHolder2{nullptr, away, year, 3}};
    Game& game = newGame(4, 0);
    play(game, scorer, true, skaterLine(4, 0));
    // No goal in this game: not offered, whatever his total.
    play(game, idle, true, skaterLine(0, 2));
    // Fifty goals would lead the board, so his absence shows that a player is offered for a goal
    // in this game and not for his total. His season line already exists here because play has
    // opened it.
    idle->FindSkaterSeasonLine(0, -1, home->id, 1)->goals = 50;
    sim.gameLists.seasonBoards[0] = {&board};
    sim.recordGameResult(false);
    ASSERT_EQ(board.holders.size(), 3);
    EXPECT_EQ(board.holders.at(2).player, scorer);
    EXPECT_EQ(board.holders.at(2).value_b, 4);
    EXPECT_EQ(board.holders.at(0).value_b, 10);
    for (const RecordHolder2& h : board.holders)
        EXPECT_NE(h.player, idle);
}

// Plus/minus is the one skater figure a game can lower: a holder's entry on the career and the season boards
// follows his total down as well as up, even below the board's last entry, so that the club's and the league's
// leaders show the total his lines add up to (a career leader once showed +415 against a career of +414).
TEST_F(GameResultTest, APlusMinusHolderKeepsHisTotalOnTheBoardsWhenAGameLowersIt)
{
    CPlayer* holder = player(home, 4);
    CPlayer* other = player(home, 5);
    const int year = FixtureWorld::kToday.year();
    RecordBoardEntry career;
    career.kind = 3;
    career.holders = {RecordHolder{nullptr, away, 10}, RecordHolder{nullptr, away, 5}, RecordHolder{nullptr, away, 2}};
    RecordBoardEntry2 season;
    season.kind = 3;
    season.holders = {RecordHolder2{nullptr, away, year, 10}, RecordHolder2{nullptr, away, year, 5},
                      RecordHolder2{nullptr, away, year, 2}};
    // Finds a player's entry on either kind of board, or gives a null pointer when he is not on
    // it. The cast is needed because both returns must have the same type for the lambda's return
    // type to be deduced. The pointer goes into the list itself, so it is looked up again after
    // each game.
    const auto entryOf = [](const auto& holders, const CPlayer* p) {
        for (const auto& h : holders)
            if (h.player == p)
                return &h;
        return static_cast<decltype(&holders.first())>(nullptr);
    };
    // Plays one 2-1 home win in which both skaters have nothing but a plus/minus. Both boards are
    // captured by reference, so their entries carry over from call to call as the players' totals
    // do.
    const auto playGame = [&](int holderPlusMinus, int otherPlusMinus) {
        Game& game = newGame(2, 1);
        SkaterGameLine line = skaterLine(0, 0);
        line.plusMinus = int16_t(holderPlusMinus);
        play(game, holder, true, line);
        line.plusMinus = int16_t(otherPlusMinus);
        play(game, other, true, line);
        sim.gameLists.careerBoards[0] = {&career};
        sim.gameLists.seasonBoards[0] = {&season};
        sim.recordGameResult(false);
    };

    playGame(3, -1);
    ASSERT_NE(entryOf(career.holders, holder), nullptr) << "+3 beats the last entry's +2";
    ASSERT_NE(entryOf(season.holders, holder), nullptr);
    EXPECT_EQ(entryOf(career.holders, holder)->value, 3);
    EXPECT_EQ(entryOf(season.holders, holder)->value_b, 3);

    struct Case {
        int plusMinus;
        int total;
    };
    // The totals run on from the +3 of the first game: 3 - 1 = 2, 2 - 2 = 0, 0 + 0 = 0 and 0 + 4 =
    // 4, so the order of the cases matters. At 0 the holder is below the +2 he once pushed off the
    // board, yet he stays. The other player loses one each game and ends at -5.
    for (const Case c : {Case{-1, 2}, Case{-2, 0}, Case{0, 0}, Case{4, 4}}) {
        playGame(c.plusMinus, -1);
        SCOPED_TRACE(testing::Message() << "a game of " << c.plusMinus);
        ASSERT_NE(entryOf(career.holders, holder), nullptr) << "a holder whose total fell keeps his entry";
        ASSERT_NE(entryOf(season.holders, holder), nullptr);
        EXPECT_EQ(entryOf(career.holders, holder)->value, c.total);
        EXPECT_EQ(entryOf(season.holders, holder)->value_b, c.total);
        EXPECT_EQ(career.holders.size(), 3);
        EXPECT_EQ(season.holders.size(), 3);
        EXPECT_EQ(entryOf(career.holders, other), nullptr) << "a falling total never enters a board";
        EXPECT_EQ(entryOf(season.holders, other), nullptr);
    }
}

// A holder whose figure falls below the entries under him moves down at once: the next player the same day meets the
// board's lowest entry at its end, where the walk looks for it.
TEST_F(GameResultTest, AHolderWhoseFigureFallsMovesDownTheBoardAtOnce)
{
    CPlayer* holder = player(home, 4);
    CPlayer* newcomer = player(away, 3);
    RecordBoardEntry career;
    career.kind = 3;
    // The entry says 12, but the holder is a new player without earlier lines, so his career after
    // the game is just -1. The board must take that total, not 12 - 1 = 11, and his entry sinks
    // from first to last.
    career.holders = {RecordHolder{holder, home, 12}, RecordHolder{nullptr, away, 5}, RecordHolder{nullptr, away, 2}};
    Game& first = newGame(1, 2);
    SkaterGameLine line = skaterLine(0, 0);
    line.plusMinus = -1;
    play(first, holder, true, line);
    sim.gameLists.careerBoards[0] = {&career};
    sim.recordGameResult(false);
    ASSERT_EQ(career.holders.size(), 3);
    EXPECT_EQ(career.holders.at(0).value, 5);
    EXPECT_EQ(career.holders.at(1).value, 2);
    EXPECT_EQ(career.holders.at(2).player, holder) << "his career's -1 is the board's lowest now";
    EXPECT_EQ(career.holders.at(2).value, -1);

    // A +3 the same day takes the lowest entry, his, and the entries above it stay (the daily re-sort orders the
    // newcomer's).
    Game& second = newGame(2, 1);
    // The line is used again with only the plus/minus changed. The newcomer plays for the away
    // club, and his whole career is this one game, so he meets the board with exactly +3 against
    // the -1 at its end.
    line.plusMinus = 3;
    play(second, newcomer, false, line);
    sim.gameLists.careerBoards[0] = {&career};
    sim.recordGameResult(false);
    ASSERT_EQ(career.holders.size(), 3);
    EXPECT_EQ(career.holders.at(0).value, 5);
    EXPECT_EQ(career.holders.at(1).value, 2);
    EXPECT_EQ(career.holders.at(2).player, newcomer);
    EXPECT_EQ(career.holders.at(2).value, 3);
}

// A goalie's save percentage falls in a game of goals against and no save, which the boards' offer (a save in the
// game) leaves out: the holder's entry takes his figure all the same.
TEST_F(GameResultTest, ASavePercentageHolderKeepsHisFigureAfterAGameWithoutASave)
{
    CPlayer* goalie = player(home, 0);
    // Last year's line gives him a career without touching this season: 3,000 shots and 300 goals
    // against are 2,700 saves, or 9000 on the board's scale of ten thousand. The entry below
    // starts at 9100, so a figure that was not worked out again would be noticed.
    rkv_test::addGoalieSeasonLine(*goalie, FixtureWorld::kToday.year() - 1, home->id, world.league->m_iId, 120, 3000,
                                  300);
    RecordBoardEntry career;
    career.kind = 14;
    career.holders = {RecordHolder{goalie, home, 9100}, RecordHolder{nullptr, away, 8900}};
    Game& game = newGame(0, 1);
    // One shot and one goal in ten minutes: no save, but a shot more to divide by. 2,700 / 3,001
    // is 0.8997, still above the 8900 below him, so he keeps first place.
    playGoalie(game, goalie, true, goalieLine(1, 1, 600));
    sim.gameLists.careerBoards[0] = {&career};
    sim.recordGameResult(false);
    ASSERT_EQ(career.holders.size(), 2);
    EXPECT_EQ(career.holders.at(0).value, 8997) << "2,700 saves of 3,001 shots";
    EXPECT_EQ(career.holders.at(0).player, goalie);
}

TEST_F(GameResultTest, ThreeStarsFollowTheRules)
{
    CPlayer* hatTrick = player(home, 4);
    CPlayer* loserScorer = player(away, 4);
    CPlayer* homeGoalie = player(home, 0);
    CPlayer* awayGoalie = player(away, 0);
    // The skater lines match the 3-1 score: the hat trick is all of the home goals and the losers'
    // scorer has the only away goal. Keep them in step when changing the score, since the stars
    // depend on both the margin and the lines.
    Game& game = newGame(3, 1);
    play(game, hatTrick, true, skaterLine(3, 0));
    play(game, loserScorer, false, skaterLine(1, 0));
    playGoalie(game, homeGoalie, true, goalieLine(30, 1));
    playGoalie(game, awayGoalie, false, goalieLine(20, 3));
    sim.winningGoalie = homeGoalie;
    sim.losingGoalie = awayGoalie;
    sim.recordGameResult(false);
    EXPECT_EQ(game.FirstStar(), hatTrick->id) << "a winner's hat trick";
    EXPECT_EQ(game.SecondStar(), loserScorer->id) << "a two-goal margin sends the second star to the losers";
    EXPECT_EQ(game.ThirdStar(), homeGoalie->id) << "then the winners' goalie, 29 saves against one goal";
}

TEST_F(GameResultTest, ShutoutGoalieNeedsTwentySixSavesForTheFirstStar)
{
    // The two values sit on either side of the limit: with no goal against, 25 shots are 25 saves
    // and 26 are 26. With 25 the test says only that the goalie is not first, not who is.
    for (int shots : {25, 26}) {
        SCOPED_TRACE(shots);
        // New players for each round keep the season lines apart. With one goalie for both rounds
        // the second would find two shutouts, not the one expected below.
        CPlayer* goalie = player(home, 0);
        CPlayer* scorer = player(home, 4);
        Game& game = newGame(1, 0);
        play(game, scorer, true, skaterLine(1, 0));
        playGoalie(game, goalie, true, goalieLine(shots, 0, 3600));
        sim.winningGoalie = goalie;
        sim.homeGoalie = goalie;
        sim.recordGameResult(false);
        if (shots == 26)
            EXPECT_EQ(game.FirstStar(), goalie->id);
        else
            EXPECT_NE(game.FirstStar(), goalie->id);
        const GoalieSeasonLine* season = goalie->FindGoalieSeasonLine(0, -1, home->id, 1);
        ASSERT_NE(season, nullptr);
        EXPECT_EQ(season->shutouts, 1);
    }
}

TEST_F(GameResultTest, LineChemistryGrowsBetweenPlayersWhoSharedTheIce)
{
    // A partnership starts by chance, so the seed fixes the draws and makes the test repeatable.
    // The loop allows up to ten games and stops as soon as a and b have become partners.
    g_Random.seed(77);
    CPlayer* a = player(home, 4);
    CPlayer* b = player(home, 3);
    CPlayer* c = player(home, 5);  // on the ice as long, never with a
    a->Teamplayer = b->Teamplayer = c->Teamplayer = 20;
    a->ResetLineChemistry();
    bool partnered = false;
    for (int g = 0; g < 10 && !partnered; ++g) {
        Game& game = newGame(3, 1, GAME_PRESEASON);
        play(game, a, true, skaterLine(0, 0, 900));
        play(game, b, true, skaterLine(0, 0, 900));
        play(game, c, true, skaterLine(0, 0, 900));
        // Only a and b are listed as having shared the ice, for 600 of their 900 seconds. Player c
        // has the same ice time but no pair entry, so time played alone must not make him a
        // partner. The list is filled again for each game because recording empties it.
        sim.homePairTimes = {PairTime{a, b, 600}};
        sim.recordGameResult(false);
        EXPECT_EQ(a->GetLineChemistry(c), 0) << "only players who shared the ice become partners";
        partnered = a->GetLineChemistry(b) > 0;
    }
    ASSERT_TRUE(partnered);
    EXPECT_TRUE(sim.homePairTimes.isEmpty()) << "the pair times belong to one game";

    // An established partnership grows by one in a pre-season win: the roll can never pass 40.
    a->LineChemistry[0] = ChemistryEntry{b, 30};
    // Clearing the other slots leaves b as the only partner, so nothing left from the loop above
    // can affect the result.
    for (int i = 1; i < a->LineChemistry.size(); ++i)
        a->LineChemistry[i] = ChemistryEntry{};
    // No pair times are given for this game, and the list was emptied by the last one. The step
    // from 30 to 31 therefore comes from the existing partnership and the game both played, not
    // from newly shared ice time.
    Game& game = newGame(2, 1, GAME_PRESEASON);
    play(game, a, true, skaterLine(0, 0, 900));
    play(game, b, true, skaterLine(0, 0, 900));
    sim.recordGameResult(false);
    EXPECT_EQ(a->GetLineChemistry(b), 31);
}

}  // namespace
