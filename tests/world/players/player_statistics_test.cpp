// Tests of a player's statistics: totals and derived figures, the filtered sums, the finders and the line queries.
#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/person_services.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/tournaments/tournaments_by_league.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

// Both fixtures start their world in this year, and the expectations on freshly recorded lines
// compare against it. Rows dated 2015 or earlier therefore stand for past seasons.
constexpr int kSeason = 2016;

// Fills only the key of the line and hands back the pointer, so a test can set the counters after
// the line is already in the player's list. Append order is the order in which tests build a
// career, and the newest-first expectations rest on it. The key numbers are narrowed to 16 bits,
// so -1 must not be passed for team or league; only the tournament keeps -1, meaning that the line
// belongs to none.
SkaterSeasonLine* skaterSeason(CPlayer& p, int year, int team, int league, int kind, int order, int tournament = -1)
{
    auto* line = new SkaterSeasonLine;
    line->year = uint16_t(year);
    line->teamId = uint16_t(team);
    line->leagueId = uint16_t(league);
    line->gameKind = uint16_t(kind);
    line->sequence = uint16_t(order);
    line->competitionId = tournament;
    p.SkaterSeasonLines.append(line);
    return line;
}

// The goalie counterpart, with the same key and the same append order but a list of its own. A
// test that needs both kinds of lines has to fill both lists.
GoalieSeasonLine* goalieSeason(CPlayer& p, int year, int team, int league, int kind, int order, int tournament = -1)
{
    auto* line = new GoalieSeasonLine;
    line->year = uint16_t(year);
    line->teamId = uint16_t(team);
    line->leagueId = uint16_t(league);
    line->gameKind = uint16_t(kind);
    line->sequence = uint16_t(order);
    line->competitionId = tournament;
    p.GoalieSeasonLines.append(line);
    return line;
}

// Two clubs of league 3 and one of league 5, a world in season 2016.
class PlayerStatisticsTest : public ::testing::Test
{
protected:
    // Runs before each test of this group and of the groups derived from it. The player code reads
    // the world and the clubs through globals, so both must be in place before a line is recorded
    // or a club is looked up.
    void SetUp() override
    {
        // The old pointer is kept before the global is overwritten, otherwise TearDown would have
        // nothing to put back.
        m_previousWorld = g_WorldState;
        m_world.current_year = kSeason;
        m_world.current_date = QDate(kSeason, 11, 20);
        g_WorldState = &m_world;
        const int leagues[] = {3, 3, 5};
        for (int i = 0; i < 3; ++i) {
            auto* team = new CTeam;
            // The id equals the position in the list, so g_TeamList.at(2) is the club with id 2.
            // The tests that compare returned club pointers depend on this.
            team->id = i;
            // Games recorded by hand take their league from here: a player of club 1 gets lines of
            // league 3, one of club 2 lines of league 5.
            team->leagueId = leagues[i];
            team->abbreviation = QStringLiteral("T%1").arg(i);
            g_TeamList.append(team);
        }
    }
    void TearDown() override
    {
        // qDeleteAll frees the clubs but leaves their pointers in the list, so the clear has to
        // follow or the next test would start with dangling entries.
        qDeleteAll(g_TeamList);
        g_TeamList.clear();
        // m_world ends with the fixture object, so the global must stop pointing at it here.
        g_WorldState = m_previousWorld;
    }

    WorldState m_world;
    // Null only until SetUp stores the real value, which may itself be null.
    WorldState* m_previousWorld = nullptr;
};

// ---- Derived figures of the totals -------------------------------------------------------------------

TEST(SkaterTotalsTest, ShootingFaceoffAndTimeFiguresFollowTheCounters)
{
    SkaterGameLine line;
    line.gamesPlayed = 4;
    line.goals = 10;
    line.assists = 7;
    line.shotsOnGoal = 40;
    line.faceoffs = 50;
    line.faceoffsWon = 30;
    // The three times are separate shares, not a total with parts of it: 3000 + 600 + 400 = 4000
    // seconds over 4 games gives the average of 1000 expected below.
    line.timeOnIce = 3000;
    line.powerPlayTimeOnIce = 600;
    line.shorthandedTimeOnIce = 400;
    SkaterTotals t;
    t.AddStatLine(line);
    // Points are derived from 10 goals and 7 assists. Shooting is 10 of 40 shots and faceoffs are
    // 30 of 50, both on a scale of 0 to 100.
    EXPECT_EQ(t.Points, 17);
    EXPECT_DOUBLE_EQ(t.ShootingPercentage, 25.0);
    EXPECT_DOUBLE_EQ(t.FaceoffPercentage, 60.0);
    EXPECT_DOUBLE_EQ(t.AverageTimeOnIce, 1000.0);
}

TEST(SkaterTotalsTest, ZeroDenominatorsLeaveTheFiguresAtZero)
{
    SkaterGameLine line;
    line.goals = 3;  // no shots, no faceoffs, no games, no time
    line.extraCountersC[4] = 12;  // on-ice shots for
    line.extraCountersC[12] = 9;  // off-ice shots for
    SkaterTotals t;
    t.AddStatLine(line);
    EXPECT_DOUBLE_EQ(t.ShootingPercentage, 0.0);
    EXPECT_DOUBLE_EQ(t.FaceoffPercentage, 0.0);
    EXPECT_DOUBLE_EQ(t.AverageTimeOnIce, 0.0);
    EXPECT_DOUBLE_EQ(t.PDO, 0.0);  // no shots against
    // The plain counts are still taken when the rates are not. With neither missed nor blocked
    // shots, the Corsi counts equal the shots alone, 12 on the ice and 9 off it.
    EXPECT_EQ(t.CorsiFor, 12);
    EXPECT_EQ(t.OffCorsiFor, 9);
    EXPECT_DOUBLE_EQ(t.CorsiOn, 0.0);
    EXPECT_DOUBLE_EQ(t.CorsiOff, 0.0);
    EXPECT_DOUBLE_EQ(t.FenwickOn, 0.0);
    EXPECT_DOUBLE_EQ(t.GoalsForPer60, 0.0);
    EXPECT_DOUBLE_EQ(t.CorsiRelative, 0.0);
    EXPECT_DOUBLE_EQ(t.FenwickRelative, 0.0);
}

// Uses a different number for nearly every counter, so that a swapped index changes at least one
// figure. Twenty minutes make the factor per sixty minutes exactly 3.
TEST(SkaterTotalsTest, OnAndOffIceFiguresPerSixtyEvenStrengthMinutes)
{
    SkaterGameLine line;
    line.gamesPlayed = 1;
    line.timeOnIce = 1200;  // 20 minutes
    // On ice: shots 10/8, missed 4/2, blocked 3/5, goals 2/1; off ice: shots 6/9, missed 1/3, blocked 2/2.
    const uint16_t block[16] = {10, 8, 4, 2, 3, 5, 2, 1, 6, 9, 1, 3, 2, 2, 1, 2};
    // The on-ice and off-ice counters start at slot 4 of the array, each pair holding "for" and
    // then "against". The slots before that have other uses; slot 0 holds minor penalties.
    for (int i = 0; i < 16; ++i)
        line.extraCountersC[4 + i] = block[i];
    SkaterTotals t;
    t.AddStatLine(line);
    // Corsi adds shots, missed and blocked: 10 + 4 + 3 = 17 for and 8 + 2 + 5 = 15 against. Goals
    // are not added on top, or the first figure would be 19.
    EXPECT_EQ(t.CorsiFor, 17);
    EXPECT_EQ(t.CorsiAgainst, 15);
    // Fenwick leaves the blocked shots out: 10 + 4 = 14 for and 8 + 2 = 10 against.
    EXPECT_EQ(t.FenwickFor, 14);
    EXPECT_EQ(t.FenwickAgainst, 10);
    EXPECT_DOUBLE_EQ(t.CorsiOn, 6.0);    // (17 - 15) / 20 x 60
    EXPECT_DOUBLE_EQ(t.CorsiOff, -15.0); // (9 - 14) / 20 x 60, with his own minutes
    // The relative figure is on-ice minus off-ice, so 6 - (-15) = 21. A negative off-ice value
    // raises it.
    EXPECT_DOUBLE_EQ(t.CorsiRelative, 21.0);
    // (14 - 10) / 20 x 60 = 12 on the ice. Off the ice it is 6 + 1 = 7 for and 9 + 3 = 12 against,
    // so -5 / 20 x 60 = -15.
    EXPECT_DOUBLE_EQ(t.FenwickOn, 12.0);
    EXPECT_DOUBLE_EQ(t.FenwickOff, -15.0);
    // Two goals in 20 minutes make 6 in sixty, and 8 shots against make 24.
    EXPECT_DOUBLE_EQ(t.GoalsForPer60, 6.0);
    EXPECT_DOUBLE_EQ(t.ShotsAgainstPer60, 24.0);
    // The save share 7/8 plus the shooting share 2/10 is 1.075, scaled to 1075. The two shares
    // have different denominators, shots against and shots for, so both must be above zero.
    EXPECT_DOUBLE_EQ(t.PDO, (1.0 - 1.0 / 8 + 2.0 / 10) * 1000.0);
}

TEST(SkaterTotalsTest, SeasonLinesCarryNoOnIceCountsAndAddKeepsTheLastKey)
{
    SkaterSeasonLine a;
    a.year = 2014;
    a.gamesPlayed = 10;
    a.goals = 4;
    a.plusMinus = -3;
    a.ratingDoubles[0] = 300.0;
    a.extraCountersC[0] = 2;  // minor penalties
    // The copy carries over every counter of the first line. Only the year and the plus/minus
    // differ, so the other sums must come out at exactly twice the first line.
    SkaterSeasonLine b = a;
    b.year = 2015;
    b.plusMinus = 1;
    SkaterTotals first, second, sum;
    first.AddSeasonLine(a);
    second.AddSeasonLine(b);
    // The order of these two calls matters: the key fields of the sum come from whatever was added
    // last, so swapping them would give 2014.
    sum.Add(first);
    sum.Add(second);
    EXPECT_EQ(sum.Year, 2015);
    EXPECT_EQ(sum.GamesPlayed, 20);
    EXPECT_EQ(sum.Goals, 8);
    // Plus/minus is signed, and -3 + 1 must stay -2 rather than wrap as an unsigned counter would.
    EXPECT_EQ(sum.PlusMinus, -2);
    EXPECT_EQ(sum.MinorPenalties, 4);
    EXPECT_DOUBLE_EQ(sum.OffensiveRatingSum, 600.0);
    EXPECT_DOUBLE_EQ(sum.PDO, 0.0);
    EXPECT_EQ(sum.OnIceShotsFor, 0);
}

// One row of input counters followed by the three figures expected from them. The goals-against
// average is per 3600 seconds.
struct PlayerStatisticsGoalieCase {
    uint16_t shots;
    uint16_t goals;
    int32_t seconds;
    uint16_t saves;
    double savePercentage;
    double goalsAgainstAverage;
};

// An empty class is enough: it ties the parameter type to the test body, and GetParam() then
// delivers one row per run.
class GoalieTotalsFigures : public ::testing::TestWithParam<PlayerStatisticsGoalieCase>
{
};

TEST_P(GoalieTotalsFigures, SavesSavePercentageAndGoalsAgainstAverage)
{
    const PlayerStatisticsGoalieCase c = GetParam();
    GoalieGameLine line;
    line.gamesPlayed = 1;
    line.shotsAgainst = c.shots;
    line.goalsAgainst = c.goals;
    line.timePlayed = c.seconds;
    GoalieTotals t;
    t.AddStatLine(line);
    EXPECT_EQ(t.Saves, c.saves);
    // The expected values are written with at most four decimals. 28 / 30 is 0.93333..., about
    // 0.00003 away from 0.9333, which a tolerance of 1e-4 accepts and an exact comparison would
    // not.
    EXPECT_NEAR(t.SavePercentage, c.savePercentage, 1e-4);
    EXPECT_DOUBLE_EQ(t.GoalsAgainstAverage, c.goalsAgainstAverage);
}

// The fourth row is the guard against underflow: 2 shots minus 5 goals would wrap to 65533 in a
// 16-bit counter, so the saves stop at 0. Its average still counts all goals, 5 x 3600 / 1800 =
// 10. In the third row three goals in no time give an average of 0 rather than a division by zero,
// while saves and save percentage follow as usual.
INSTANTIATE_TEST_SUITE_P(Cases, GoalieTotalsFigures,
                         ::testing::Values(PlayerStatisticsGoalieCase{30, 2, 3600, 28, 0.9333, 2.0},
                                           PlayerStatisticsGoalieCase{0, 0, 3600, 0, 0.0, 0.0},      // no shots
                                           PlayerStatisticsGoalieCase{25, 3, 0, 22, 0.88, 0.0},      // no minutes
                                           PlayerStatisticsGoalieCase{2, 5, 1800, 0, 0.0, 10.0},     // goals above shots
                                           PlayerStatisticsGoalieCase{40, 0, 7200, 40, 1.0, 0.0}));  // shutout

// The games of both sources are added, 5 + 1 = 6, but the 4 starts of the season line are dropped
// and only the start of the game line remains.
TEST(GoalieTotalsTest, SeasonLinesLeaveGamesStartedOut)
{
    GoalieSeasonLine season;
    season.gamesPlayed = 5;
    season.gamesStarted = 4;
    GoalieGameLine game;
    game.gamesPlayed = 1;
    game.gamesStarted = 1;
    GoalieTotals fromSeason, fromGame;
    fromSeason.AddSeasonLine(season);
    fromGame.AddStatLine(game);
    fromSeason.Add(fromGame);
    EXPECT_EQ(fromSeason.GamesPlayed, 6);
    EXPECT_EQ(fromSeason.GamesStarted, 1);
}

// ---- Games recorded without the match engine and their sums ------------------------------------------

TEST_F(PlayerStatisticsTest, ManualGamesAccumulateForASkater)
{
    CPlayer p;
    p.teamId = 1;
    p.Position = POSITION_CENTRE;
    const uint16_t goals[] = {1, 0, 2};
    // Each call appends a game line, and the test then writes the figures straight into it. The
    // season line does not see these later writes, which is why only its key is checked below and
    // the figures are taken from sums over the game lines.
    for (int game = 0; game < 3; ++game) {
        p.AddManualSkaterGameLine(40 + game);
        SkaterGameLine* line = p.SkaterStatLines.last();
        line->goals = goals[game];
        line->shotsOnGoal = 4;
        line->timeOnIce = 900;
        // Ratings 50, 60 and 70, whose mean is the 60.0 expected further down.
        line->gameRating = 50.0 + 10 * game;
    }
    ASSERT_EQ(p.SkaterSeasonLines.size(), 1);  // one regular-season line for the team's league
    const SkaterSeasonLine* season = p.SkaterSeasonLines.first();
    EXPECT_EQ(season->year, kSeason);
    EXPECT_EQ(season->leagueId, 3);
    EXPECT_EQ(season->gameKind, 1);
    EXPECT_EQ(season->sequence, 0);
    ASSERT_EQ(p.SkaterStatLines.size(), 3);
    // The index handed in is stored as the line's sequence, and the finders by index search for
    // that number rather than for the position in the list.
    EXPECT_EQ(p.SkaterStatLines.at(1)->sequence, 41);
    EXPECT_EQ(p.SkaterStatLines.at(1)->gamesPlayed, 1);

    // Games that cannot be looked up count only for regular-season sums without a day limit.
    p.SumSkaterStats(-1, -1, -1, 1, -1);
    // Goals 1 + 0 + 2 over 3 x 4 shots make 25 percent, and 3 x 900 seconds over 3 games leave an
    // average of 900.
    EXPECT_EQ(p.SkaterTotals().GamesPlayed, 3);
    EXPECT_EQ(p.SkaterTotals().Goals, 3);
    EXPECT_DOUBLE_EQ(p.SkaterTotals().ShootingPercentage, 25.0);
    EXPECT_DOUBLE_EQ(p.SkaterTotals().AverageTimeOnIce, 900.0);
    EXPECT_DOUBLE_EQ(p.GetAverageGameRating(2, 3, -1), 60.0);
    // Selection 0 must also clear what the sum before it left behind, so the count falls from 3 to
    // 0 instead of staying.
    p.SumSkaterStats(-1, -1, -1, 0, -1);
    EXPECT_EQ(p.SkaterTotals().GamesPlayed, 0);
    // No schedule entry exists for these games and so no date to compare with the limit, which
    // leaves all of them out.
    p.SumSkaterStats(-1, -1, -1, 1, 30);
    EXPECT_EQ(p.SkaterTotals().GamesPlayed, 0);
    // The lines carry league 3 from the club, so a filter on league 5 finds none of them.
    p.SumSkaterStats(5, -1, -1, 1, -1);
    EXPECT_EQ(p.SkaterTotals().GamesPlayed, 0);

    EXPECT_NE(p.FindSkaterGameLineByIndex(41), nullptr);
    EXPECT_EQ(p.FindSkaterGameLineByIndex(45), nullptr);
    // The last argument is the kind of game: 1 matches the line, 5 does not, and -1 accepts
    // whichever kind the line has.
    EXPECT_EQ(p.FindSkaterStatLine(3, -1, 42, 1), p.SkaterStatLines.at(2));
    EXPECT_EQ(p.FindSkaterStatLine(3, -1, 42, 5), nullptr);
    EXPECT_EQ(p.FindSkaterStatLine(3, -1, 42, -1), p.SkaterStatLines.at(2));
}

TEST_F(PlayerStatisticsTest, ManualGamesAccumulateForAGoalie)
{
    CPlayer p;
    p.teamId = 2;
    p.Position = POSITION_GOALIE;
    const uint16_t shots[] = {30, 25};
    const uint16_t goals[] = {2, 4};
    for (int game = 0; game < 2; ++game) {
        p.AddManualGoalieGameLine(game);
        GoalieGameLine* line = p.GoalieStatLines.last();
        line->shotsAgainst = shots[game];
        line->goalsAgainst = goals[game];
        line->timePlayed = 3600;
        // The comparison turns into 1 for the first game and 0 for the second, giving a single
        // win.
        line->wins = game == 0;
    }
    ASSERT_EQ(p.GoalieSeasonLines.size(), 1);
    EXPECT_EQ(p.GoalieSeasonLines.first()->leagueId, 5);
    // The filter names the league and the club together, and both must match the lines made above.
    // Club 2 plays in league 5.
    p.SumGoalieStats(5, -1, 2, 1, -1);
    EXPECT_EQ(p.GoalieTotals().GamesPlayed, 2);
    // Saves are 28 + 21 = 49 out of 55 shots. Six goals in two full hours give an average of 3.0.
    EXPECT_EQ(p.GoalieTotals().Saves, 49);
    EXPECT_NEAR(p.GoalieTotals().SavePercentage, 49.0 / 55.0, 1e-12);
    EXPECT_DOUBLE_EQ(p.GoalieTotals().GoalsAgainstAverage, 3.0);
    EXPECT_EQ(p.GoalieTotals().Wins, 1);
    EXPECT_EQ(p.FindGoalieGameLineByIndex(1), p.GoalieStatLines.at(1));
}

// A line takes its league from the player's club. Without a club there is no key to record under,
// so the calls return without leaving a half-filled line behind.
TEST_F(PlayerStatisticsTest, ManualGameWithoutTeamRecordsNothing)
{
    CPlayer p;
    p.AddManualSkaterGameLine(3);
    p.AddManualGoalieGameLine(3);
    EXPECT_TRUE(p.SkaterStatLines.isEmpty());
    EXPECT_TRUE(p.SkaterSeasonLines.isEmpty());
    EXPECT_TRUE(p.GoalieStatLines.isEmpty());
}

TEST_F(PlayerStatisticsTest, RecordingWithoutAGameChangesNothing)
{
    CPlayer p;
    // He has a valid club here, so the missing game is the only reason left for nothing to be
    // recorded.
    p.teamId = 0;
    SkaterGameLine delta;
    delta.goals = 1;
    p.StartSkaterGameLines(nullptr);
    p.AddSkaterGameStats(delta, nullptr);
    p.StartGoalieGameLines(nullptr, true);
    EXPECT_TRUE(p.SkaterStatLines.isEmpty());
    EXPECT_TRUE(p.SkaterSeasonLines.isEmpty());
    EXPECT_TRUE(p.GoalieStatLines.isEmpty());
    // The pointer to the line of the running game must stay null too, or later figures could be
    // credited to a game that was not started.
    EXPECT_EQ(p.GameSkaterLine, nullptr);
}

// ---- Career and season sums with filters --------------------------------------------------------------

class CareerSums : public PlayerStatisticsTest
{
protected:
    void SetUp() override
    {
        // The base has to run first, since it provides the world and the clubs that some of the
        // derived tests compare with.
        PlayerStatisticsTest::SetUp();
        // year, team, league, kind, order, tournament, games, goals
        struct Row { int year, team, league, kind, order, tournament, games, goals; };
        // The rows are appended oldest first. Lines that belong to a tournament carry 9999 instead
        // of a league and name the tournament in their own column; the order column numbers the
        // stints within a year. The last row has kind 0 and few games, so that a total shows at
        // once whether it was counted.
        const Row rows[] = {
            {2013, 0, 3, 1, 0, -1, 80, 20},     // regular season, team 0
            {2013, 0, 9999, 5, 0, 7, 10, 4},    // playoffs, tournament 7
            {2014, 0, 3, 1, 0, -1, 40, 10},     // traded mid-season ...
            {2014, 1, 3, 1, 1, -1, 30, 5},      // ... to team 1
            {2015, 2, 5, 1, 0, -1, 60, 30},     // another league
            {2015, 2, 9999, 10, 0, 12, 6, 3},   // national-team games, tournament 12
            {2016, 2, 5, 0, 0, -1, 2, 1},       // a line of kind 0 counts for every kind
        };
        for (const Row& r : rows) {
            SkaterSeasonLine* l = skaterSeason(m_player, r.year, r.team, r.league, r.kind, r.order, r.tournament);
            l->gamesPlayed = uint16_t(r.games);
            l->goals = uint16_t(r.goals);
        }
    }
    // A new player for each test, so the totals and the first and last year left by one sum cannot
    // leak into another test.
    CPlayer m_player;
};

// Four filters, where -1 means no restriction, and then the four results. A first and last year of
// 0 stand for a sum that found nothing.
struct CareerCase {
    int league, kind, team, tournament;
    int games, goals, first, last;
};

// CareerSums already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would add a second Test base.
class CareerSumFilters : public CareerSums, public ::testing::WithParamInterface<CareerCase>
{
};

TEST_P(CareerSumFilters, CountsTheMatchingSeasonLines)
{
    const CareerCase c = GetParam();
    m_player.SumCareerSkaterStats(c.league, c.kind, c.team, c.tournament);
    EXPECT_EQ(m_player.SkaterTotals().GamesPlayed, c.games);
    EXPECT_EQ(m_player.SkaterTotals().Goals, c.goals);
    // The sum also sets the range of years as a side result, so these two fields are valid only
    // until the next career sum.
    EXPECT_EQ(m_player.CareerFirstSeason, c.first);
    EXPECT_EQ(m_player.CareerLastSeason, c.last);
}

// Tracing the first case: 80 + 40 + 30 + 60 + 2 = 212 games and 20 + 10 + 5 + 30 + 1 = 66 goals.
// The kind-0 line belongs to league 5 and to no tournament, so a filter on league 3 or on a
// tournament drops it. For kind 10 without a tournament it joins the 6 national games, making 8,
// and moves the last year to 2016.
INSTANTIATE_TEST_SUITE_P(
    Filters, CareerSumFilters,
    ::testing::Values(CareerCase{-1, 1, -1, -1, 212, 66, 2013, 2016},   // all regular seasons (+ kind 0)
                      CareerCase{3, 1, -1, -1, 150, 35, 2013, 2014},    // one league
                      CareerCase{3, 1, 0, -1, 120, 30, 2013, 2014},     // one league and team
                      CareerCase{-1, 5, -1, 7, 10, 4, 2013, 2013},      // one playoff tournament
                      CareerCase{-1, 5, -1, 12, 0, 0, 0, 0},            // the tournament of other games
                      CareerCase{-1, 1, -1, 7, 0, 0, 0, 0},             // a tournament with kind 1 never matches
                      CareerCase{-1, 10, -1, 12, 6, 3, 2015, 2015},     // national-team games
                      CareerCase{-1, 10, -1, -1, 8, 4, 2015, 2016},     // every national line plus kind 0
                      CareerCase{8, 1, -1, -1, 0, 0, 0, 0}));           // nothing: both years 0

// The career sum adds each matching line straight into the totals; the figures are those of adding every line as
// totals of its own, one after the other, to the last bit and with the key of the last line.
TEST_F(CareerSums, TheCareerSumIsTheSumOfEachLineAsTotalsOfItsOwn)
{
    int i = 0;
    // Gives every line its own figures, so that a line skipped, added twice or added in another
    // order shows up in at least one compared value.
    for (SkaterSeasonLine* line : m_player.SkaterSeasonLines) {
        ++i;
        line->assists = uint16_t(7 * i);
        line->shotsOnGoal = uint16_t(40 + 13 * i);
        line->faceoffs = uint16_t(100 * i);
        line->faceoffsWon = uint16_t(45 * i + 3);
        line->timeOnIce = 50000 + 977 * i;
        line->powerPlayTimeOnIce = 3000 + 31 * i;
        line->plusMinus = int16_t(5 - 3 * i);
        // These fractions have no exact binary form, so their sum depends on the order of the
        // additions in its last bits. That is what makes the exact comparison below meaningful.
        line->gameRating = 0.1 * i + 1.0 / 3.0;
        line->ratingDoubles[0] = 0.7 / i;
        line->ratingDoubles[1] = -0.3 * i;
    }
    // The three filters cover several clubs and leagues, a single club in a single league, and a
    // kind where only the national games and the kind-0 line match. The tournament stays -1 in all
    // of them, so the loop below does not need to test it.
    for (const auto& filter : {std::array<int, 4>{-1, 1, -1, -1}, std::array<int, 4>{3, 1, 0, -1},
                               std::array<int, 4>{-1, 10, -1, -1}}) {
        SkaterTotals expected;
        for (const SkaterSeasonLine* line : m_player.SkaterSeasonLines) {
            const bool league = filter[0] == -1 || line->leagueId == filter[0];
            const bool team = filter[2] == -1 || line->teamId == filter[2];
            // Repeats the filter rule independently of the player code: league and club must match
            // when given, and a line of kind 0 passes for whichever kind is asked.
            if (!league || !team || (line->gameKind != filter[1] && line->gameKind != 0))
                continue;
            // A fresh object per line, so that each line goes through the derived figures by
            // itself before it is added. This is the slow way that the direct sum has to
            // reproduce.
            SkaterTotals one;
            one.AddSeasonLine(*line);
            expected.Add(one);
        }
        m_player.SumCareerSkaterStats(filter[0], filter[1], filter[2], filter[3]);
        const SkaterTotals& sum = m_player.SkaterTotals();
        // Tells the filters apart in a failure message: the values are -99, 301 and -90.
        SCOPED_TRACE(filter[0] * 100 + filter[1]);
        // Without this check two empty totals would compare equal and the test would pass without
        // having summed a line.
        EXPECT_GT(sum.GamesPlayed, 0);
        EXPECT_EQ(sum.Year, expected.Year);
        EXPECT_EQ(sum.TeamId, expected.TeamId);
        EXPECT_EQ(sum.Order, expected.Order);
        EXPECT_EQ(sum.GamesPlayed, expected.GamesPlayed);
        EXPECT_EQ(sum.Points, expected.Points);
        EXPECT_EQ(sum.PlusMinus, expected.PlusMinus);
        EXPECT_EQ(sum.EvenStrengthTime, expected.EvenStrengthTime);
        // EXPECT_EQ on doubles asks for identical values. EXPECT_DOUBLE_EQ would accept a few
        // units in the last place and so hide a changed order of additions.
        EXPECT_EQ(sum.GameRatingSum, expected.GameRatingSum);
        EXPECT_EQ(sum.OffensiveRatingSum, expected.OffensiveRatingSum);
        EXPECT_EQ(sum.DefensiveRatingSum, expected.DefensiveRatingSum);
        EXPECT_EQ(sum.FaceoffPercentage, expected.FaceoffPercentage);
        EXPECT_EQ(sum.ShootingPercentage, expected.ShootingPercentage);
        EXPECT_EQ(sum.AverageTimeOnIce, expected.AverageTimeOnIce);
    }
}

// A sum reads the same whether he held a side record of totals before or it is made by the sum, and a sum that
// finds no line reads empty totals either way, making none.
TEST_F(CareerSums, ASumReadsTheSameWithOrWithoutASideRecordBeforeIt)
{
    // Compares the key, some counters, one derived figure and the number of additions. The last
    // one catches totals that have the right sums but were built from a different number of lines.
    const auto same = [](const SkaterTotals& a, const SkaterTotals& b) {
        EXPECT_EQ(a.Year, b.Year);
        EXPECT_EQ(a.TeamId, b.TeamId);
        EXPECT_EQ(a.LeagueId, b.LeagueId);
        EXPECT_EQ(a.GamesPlayed, b.GamesPlayed);
        EXPECT_EQ(a.Goals, b.Goals);
        EXPECT_EQ(a.Points, b.Points);
        EXPECT_EQ(a.ShootingPercentage, b.ShootingPercentage);
        EXPECT_EQ(a.Additions, b.Additions);
    };
    m_player.Position = POSITION_CENTRE;
    EXPECT_FALSE(m_player.HoldsTotals());
    m_player.SumCareerSkaterStats(3, 1, -1, -1);
    ASSERT_TRUE(m_player.HoldsTotals());
    // Taken as a value and not as a reference, because the sums that follow rewrite the player's
    // own record.
    const SkaterTotals made = m_player.SkaterTotals();
    EXPECT_EQ(made.GamesPlayed, 150);
    EXPECT_EQ(made.Goals, 35);
    // Each sum starts from zero, so repeating it must give 150 games again and not 300.
    m_player.SumCareerSkaterStats(3, 1, -1, -1);
    same(m_player.SkaterTotals(), made);

    // A sum that finds nothing clears a held record, and makes none when there is none.
    m_player.SumCareerSkaterStats(77, 1, -1, -1);
    EXPECT_TRUE(m_player.HoldsTotals());
    same(m_player.SkaterTotals(), SkaterTotals());
    // Drops the record, so the next two calls start from a player who holds none. Reading his
    // totals afterwards still works and gives empty figures.
    m_player.ReleaseTotals();
    m_player.SumCareerSkaterStats(77, 1, -1, -1);
    m_player.SumCareerGoalieStats(-1, 1, -1, -1);
    EXPECT_FALSE(m_player.HoldsTotals());
    same(m_player.SkaterTotals(), SkaterTotals());
    EXPECT_EQ(m_player.GoalieTotals().GamesPlayed, 0);

    // Made again by the sum, after one whose scratch found lines of another player.
    CPlayer other;
    skaterSeason(other, 2020, 4, 3, 1, 0)->gamesPlayed = 12;
    other.SumCareerSkaterStats(3, 1, -1, -1);
    // If anything of the other player's sum remained in a shared work area, the result would be
    // 162 games instead of 150.
    m_player.SumCareerSkaterStats(3, 1, -1, -1);
    same(m_player.SkaterTotals(), made);
    EXPECT_EQ(other.SkaterTotals().GamesPlayed, 12);

    // Totals put back from a copy: empty ones make no side record.
    m_player.ReleaseTotals();
    m_player.RestoreSkaterTotals(SkaterTotals());
    EXPECT_FALSE(m_player.HoldsTotals());
    // Restoring totals that have figures does create the record, so a player can get his earlier
    // sum back without his lines being read again.
    m_player.RestoreSkaterTotals(made);
    same(m_player.SkaterTotals(), made);
}

TEST_F(CareerSums, SeasonSumsTakeYearLeagueTeamAndKind)
{
    m_player.SumSkaterSeasonStats(2014, -1, -1, 1, -1);
    // Both stints of the trade year count, 40 + 30 games. The next sum narrows this to the 30
    // games with club 1.
    EXPECT_EQ(m_player.SkaterTotals().GamesPlayed, 70);
    EXPECT_EQ(m_player.SkaterTotals().TeamId, 0);  // newest first: the first line of the year is added last
    m_player.SumSkaterSeasonStats(2014, 3, 1, 1, -1);
    EXPECT_EQ(m_player.SkaterTotals().GamesPlayed, 30);
    // Year 0 means all years here, in contrast to -1 for the other filters. Tournament 7 then
    // leaves the single playoff line.
    m_player.SumSkaterSeasonStats(0, -1, -1, 5, 7);
    EXPECT_EQ(m_player.SkaterTotals().GamesPlayed, 10);
    m_player.SumSkaterSeasonStats(2016, -1, -1, 5, -1);  // the kind-0 line
    EXPECT_EQ(m_player.SkaterTotals().GamesPlayed, 2);
    // A year without lines must leave zeros and not the 2 games of the sum before.
    m_player.SumSkaterSeasonStats(2012, -1, -1, 1, -1);
    EXPECT_EQ(m_player.SkaterTotals().GamesPlayed, 0);

    QList<SkaterSeasonLine*> lines;
    // Fills the list passed in instead of the totals. The four lines run from the newest to the
    // oldest: 2015, both of 2014, and 2013. The kind-0 line of 2016, which a sum would accept, is
    // missing.
    m_player.GetSkaterSeasonLines(lines, 0, -1, -1, 1, -1);
    ASSERT_EQ(lines.size(), 4);  // the kind must be exact here
    EXPECT_EQ(lines.first()->year, 2015);
    EXPECT_EQ(lines.last()->year, 2013);
}

TEST_F(CareerSums, LineQueries)
{
    // The next order follows the highest one in use for that league, year and kind: 2014 has 0 and
    // 1, so the answer is 2. Without a matching line the numbering begins at 0.
    EXPECT_EQ(m_player.GetNextLineOrder(3, 2014, 1), 2);
    EXPECT_EQ(m_player.GetNextLineOrder(3, 2015, 1), 0);
    EXPECT_EQ(m_player.GetLastSeasonWithTeam(0), 2014);
    EXPECT_EQ(m_player.GetLastSeasonWithTeam(2), 2016);
    EXPECT_EQ(m_player.GetLastSeasonWithTeam(4), -1);
    // Seasons are counted and not lines: the two stints of 2014 count once, next to 2013.
    EXPECT_EQ(m_player.CountSeasonsInLeague(3), 2);
    // Club 2 has a league-5 line in 2015 and another in 2016, but the second is of kind 0 and does
    // not make a season. Unlike in the sums, -1 matches no league here.
    EXPECT_EQ(m_player.CountSeasonsInLeague(5), 1);
    EXPECT_EQ(m_player.CountSeasonsInLeague(-1), 0);
    EXPECT_TRUE(m_player.HasSeasonWithTeam(1));
    EXPECT_FALSE(m_player.HasSeasonWithTeam(3));
    // The flag narrows the match. Club 2 in 2015 and club 0 in 2013 both have a regular-season
    // line, but only the first also has one of kind 10, and only the first is accepted.
    EXPECT_TRUE(m_player.HasSeasonWithTeamInYear(2, 2015, true));
    EXPECT_FALSE(m_player.HasSeasonWithTeamInYear(0, 2013, true));
    // Year 0 accepts all seasons, as it also does for PlayedInTournament at the end of this test.
    EXPECT_TRUE(m_player.HasSeasonWithTeamInYear(0, 0, false));
    EXPECT_TRUE(m_player.HasSeasonWithTeamObject(g_TeamList.at(1)));
    // A null club is a valid question with the answer no, so callers need not check first.
    EXPECT_FALSE(m_player.HasSeasonWithTeamObject(nullptr));
    EXPECT_TRUE(m_player.PlayedInTournament(7, 2013));
    EXPECT_FALSE(m_player.PlayedInTournament(7, 2014));
    EXPECT_TRUE(m_player.PlayedInTournament(12, 0));
}

TEST_F(CareerSums, LatestTeamInALeagueIsTheMostRecentStint)
{
    m_player.teamId = 2;  // plays in league 5 now
    // With -1 the league does not matter and the most recent line decides, which is club 2 in
    // 2016.
    EXPECT_EQ(m_player.GetLatestTeamInLeague(-1), g_TeamList.at(2));
    EXPECT_EQ(m_player.GetLatestTeamInLeague(5), g_TeamList.at(2));
    EXPECT_EQ(m_player.GetLatestTeamInLeague(3), g_TeamList.at(1));  // 2014, second stint
    EXPECT_EQ(m_player.GetLatestTeamInLeague(8), nullptr);
    // A later season's first stint beats an earlier season's second one.
    skaterSeason(m_player, 2016, 0, 3, 1, 0)->gamesPlayed = 1;
    // The year is compared before the order of the stint: 2016 with order 0 wins over 2014 with
    // order 1. Comparing the order alone would still return club 1.
    EXPECT_EQ(m_player.GetLatestTeamInLeague(3), g_TeamList.at(0));
}

TEST_F(PlayerStatisticsTest, SeasonLineFindersMatchThisSeasonOnly)
{
    CPlayer p;
    // Has the same league, club and kind as the regular line and stands before it in the list, so
    // a search that ignored the year could return it.
    SkaterSeasonLine* old = skaterSeason(p, 2015, 1, 3, 1, 0);
    SkaterSeasonLine* regular = skaterSeason(p, kSeason, 1, 3, 1, 0);
    SkaterSeasonLine* playoffs = skaterSeason(p, kSeason, 1, 9999, 5, 0, 21);
    (void)old;
    EXPECT_EQ(p.FindSkaterSeasonLine(3, -1, 1, 1), regular);
    // The playoff line is found by its tournament, with -1 for the league, since its own league
    // field holds 9999.
    EXPECT_EQ(p.FindSkaterSeasonLine(-1, 21, 1, 5), playoffs);
    EXPECT_EQ(p.FindSkaterSeasonLine(3, -1, 0, 1), nullptr);
    EXPECT_EQ(p.FindSkaterSeasonLine(3, -1, 1, 4), nullptr);

    CPlayer g;
    GoalieSeasonLine* line = goalieSeason(g, kSeason, 2, 5, 4, 0);
    EXPECT_EQ(g.FindGoalieSeasonLine(5, -1, 2, 4), line);
    // The goalie's line is of kind 4. The finders want the exact kind, so asking for the regular
    // season does not return it.
    EXPECT_EQ(g.FindGoalieSeasonLine(5, -1, 2, 1), nullptr);
}

TEST_F(PlayerStatisticsTest, GoalieCareerSumLeavesGamesStartedOut)
{
    CPlayer p;
    p.Position = POSITION_GOALIE;
    GoalieSeasonLine* a = goalieSeason(p, 2014, 0, 3, 1, 0);
    a->gamesPlayed = 50;
    a->gamesStarted = 48;
    a->shotsAgainst = 1500;
    a->goalsAgainst = 120;
    a->timePlayed = 50 * 3600;
    GoalieSeasonLine* b = goalieSeason(p, 2015, 0, 3, 1, 0);
    b->gamesPlayed = 10;
    b->shotsAgainst = 300;
    b->goalsAgainst = 30;
    b->timePlayed = 10 * 3600;
    p.SumCareerGoalieStats(-1, 1, -1, -1);
    EXPECT_EQ(p.GoalieTotals().GamesPlayed, 60);
    // The 48 starts set on the first line are dropped, as season lines do not pass this counter on
    // to the totals.
    EXPECT_EQ(p.GoalieTotals().GamesStarted, 0);
    // 1800 shots less 150 goals are 1650 saves, and 150 goals over 60 full hours give an average
    // of 2.5. The rates are taken from the summed counters and are not a mean of the two seasons.
    EXPECT_EQ(p.GoalieTotals().Saves, 1650);
    EXPECT_NEAR(p.GoalieTotals().SavePercentage, 1650.0 / 1800.0, 1e-12);
    EXPECT_DOUBLE_EQ(p.GoalieTotals().GoalsAgainstAverage, 2.5);
    EXPECT_EQ(p.CareerFirstSeason, 2014);
    EXPECT_EQ(p.CareerLastSeason, 2015);
}

TEST_F(PlayerStatisticsTest, NullLinesAreSkipped)
{
    CPlayer p;
    // The null entry stands first, so a loop that gave up on it instead of going on would miss the
    // two goals behind it.
    p.SkaterSeasonLines.append(nullptr);
    skaterSeason(p, kSeason, 0, 3, 1, 0)->goals = 2;
    p.SkaterStatLines.append(nullptr);
    p.SumCareerSkaterStats(-1, 1, -1, -1);
    EXPECT_EQ(p.SkaterTotals().Goals, 2);
    p.SumSkaterStats(-1, -1, -1, 1, -1);
    // The only game line is null, so the sum finds nothing and must clear the 2 goals left by the
    // career sum.
    EXPECT_EQ(p.SkaterTotals().Goals, 0);
    // A dash stands for each of the five places that has no game to show.
    EXPECT_EQ(p.GetLastFiveText(), QStringLiteral("-/-/-/-/-"));
}

TEST_F(PlayerStatisticsTest, AverageRatingsWithoutGamesAreZero)
{
    CPlayer skater;
    skater.Position = POSITION_LEFT_WING;
    // There is no game to divide by, and the answer is 0.0 instead of NaN.
    EXPECT_DOUBLE_EQ(skater.GetAverageGameRating(0, -1, -1), 0.0);
    CPlayer goalie;
    goalie.Position = POSITION_GOALIE;
    goalie.teamId = 0;
    goalie.AddManualGoalieGameLine(1);
    goalie.GoalieStatLines.last()->gameRating = 70.0;
    // With -1 for the league the average uses the league of his club, which is where the manual
    // game was recorded.
    EXPECT_DOUBLE_EQ(goalie.GetAverageGameRating(2, -1, -1), 70.0);
    EXPECT_DOUBLE_EQ(goalie.GetAverageOffensiveGameRating(2, -1, -1), 0.0);
}

// ---- Games of a real schedule recorded through the match-engine path ---------------------------------

// League 0 with clubs 0 and 1, season 2016 on 20 April 2017. The schedule holds a pre-season game (index 0)
// and three regular-season games (1-3), the league has one all-star game, and the playoff tournament (key 7)
// one game. Club 0 plays at home in games 0, 1 and 3 and in the playoff game.
QDate scheduleToday() { return QDate(2017, 4, 20); }

// Provides real Game objects in the lists that the recording and the sums search, so that date,
// home side and kind of a game can be looked up again from a line. The tests below therefore cover
// the day limits and the home and away selections, which manual games cannot.
class ScheduledGames : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousWorld = g_WorldState;
        // A second global to save: the player code also asks for today's date through this
        // function pointer.
        m_previousDate = g_PersonWorldServices.currentDate;
        m_world.current_year = kSeason;
        m_world.current_date = scheduleToday();
        g_WorldState = &m_world;
        // A plain function pointer cannot carry captured state, so the date comes from a free
        // function. It returns the same day as the world's own date, and the two have to agree or
        // the day limits would shift.
        g_PersonWorldServices.currentDate = &scheduleToday;

        m_league = new CLeague;
        m_league->m_iId = 0;
        m_league->m_bActive = true;
        // The ice-time shortfall depends on this phase, and the search for the most played league
        // on the active flag. One test changes both later.
        m_league->m_nSeasonPhase = SEASON_REGULAR;
        g_LeagueList.append(m_league);
        for (int i = 0; i < 2; ++i) {
            auto* team = new CTeam;
            team->id = i;
            team->leagueId = 0;
            g_TeamList.append(team);
        }
        struct Row { uint16_t type; int home; QDate date; };
        const Row schedule[] = {{GAME_PRESEASON, 0, QDate(2016, 9, 20)},
                                {GAME_REGULAR_SEASON, 0, QDate(2016, 10, 1)},
                                {GAME_REGULAR_SEASON, 1, QDate(2016, 11, 5)},
                                {GAME_REGULAR_SEASON, 0, QDate(2017, 4, 1)}};
        // The size is read before the append takes effect, so the games get the ids 0 to 3 and
        // each id equals the position in the list.
        for (const Row& row : schedule)
            m_league->m_lGames.append(newGame(row.type, row.home, row.date, m_league->m_lGames.size()));
        // Has id 0 like the pre-season game and the playoff game. Ids are unique only within their
        // own list, so finding a game takes its kind or tournament as well.
        m_allStar = newGame(GAME_ALL_STAR, 0, QDate(2017, 1, 28), 0);
        m_league->m_lAllStarGames.append(m_allStar);

        m_tournament = new CTournament;
        m_tournament->m_iKey = 7;
        m_tournament->m_dateStart = QDate(2017, 4, 10);
        m_playoff = newGame(GAME_PLAYOFFS, 0, QDate(2017, 4, 15), 0);
        // newGame always assigns league 0. The playoff game belongs to its tournament instead, so
        // both fields are changed before it is recorded.
        m_playoff->m_iLeagueId = -1;
        m_playoff->m_iTournamentId = 7;
        m_tournament->m_lGames.append(m_playoff);
        g_TournamentList.append(m_tournament);
    }
    void TearDown() override
    {
        // The games are freed while the league and the tournament still exist, because their lists
        // are reached through these objects.
        qDeleteAll(m_league->m_lGames);
        qDeleteAll(m_league->m_lAllStarGames);
        qDeleteAll(m_tournament->m_lGames);
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        qDeleteAll(g_LeagueList);
        g_LeagueList.clear();
        qDeleteAll(g_TeamList);
        g_TeamList.clear();
        // Both globals go back to what was saved, since the date function and the world belong to
        // this fixture only.
        g_PersonWorldServices.currentDate = m_previousDate;
        g_WorldState = m_previousWorld;
    }

    // With two clubs, 0 and 1, the visitor is simply 1 - home, so home may only be 0 or 1.
    static Game* newGame(uint16_t type, int home, const QDate& date, int index)
    {
        auto* game = new Game;
        game->m_nType = type;
        game->m_iLeagueId = 0;
        game->m_iId = index;
        game->m_nHomeTeamId = uint16_t(home);
        game->m_nAwayTeamId = uint16_t(1 - home);
        game->m_Date = date;
        return game;
    }
    // Position and game id are the same number here, so the index also matches the sequence stored
    // in the lines.
    Game* scheduled(int index) const { return m_league->m_lGames.at(index); }

    WorldState m_world;
    WorldState* m_previousWorld = nullptr;
    QDate (*m_previousDate)() = nullptr;
    CLeague* m_league = nullptr;
    CTournament* m_tournament = nullptr;
    Game* m_allStar = nullptr;
    Game* m_playoff = nullptr;
};

// A centre of club 0 who played every game, in the order the games were played.
class SkaterSchedule : public ScheduledGames
{
protected:
    void SetUp() override
    {
        ScheduledGames::SetUp();
        m_player.teamId = 0;
        m_player.Position = POSITION_CENTRE;
        struct Played { Game* game; uint16_t goals, assists, shots; int32_t seconds; double rating; };
        // Sorted by date, with the all-star game of January between the November and the April
        // game. The dated sums walk the lines from one end and stop at the first game past the
        // limit, so lines appended out of order would cut them short.
        const Played played[] = {{scheduled(0), 1, 0, 3, 600, 40.0},  {scheduled(1), 2, 1, 5, 900, 70.0},
                                 {scheduled(2), 0, 1, 4, 1000, 50.0}, {m_allStar, 3, 2, 6, 700, 90.0},
                                 {scheduled(3), 1, 0, 3, 1200, 60.0}, {m_playoff, 1, 1, 2, 800, 80.0}};
        for (const Played& p : played) {
            // Opens the lines of the game before figures arrive. This step counts the game once,
            // however many deltas follow.
            m_player.StartSkaterGameLines(p.game);
            // The figures arrive in two deltas, as the engine reports events during the game.
            SkaterGameLine first;
            first.shotsOnGoal = 1;
            // The second delta takes the remainder and not another half, so an odd number of
            // seconds would also add up. Shots are split likewise, 1 and then the rest.
            first.timeOnIce = p.seconds / 2;
            SkaterGameLine rest;
            rest.goals = p.goals;
            rest.assists = p.assists;
            rest.shotsOnGoal = uint16_t(p.shots - 1);
            rest.timeOnIce = p.seconds - p.seconds / 2;
            // Only one delta carries the rating. The figures are added up, so giving it twice
            // would double the rating of the game.
            rest.gameRating = p.rating;
            m_player.AddSkaterGameStats(first, p.game);
            m_player.AddSkaterGameStats(rest, p.game);
        }
    }
    CPlayer m_player;
};

TEST_F(SkaterSchedule, SeasonAndGameLinesAccumulate)
{
    ASSERT_EQ(m_player.SkaterStatLines.size(), 6);  // one game line per game, not per delta
    struct Expected { int kind, league, tournament, games, goals, shots, seconds; };
    // One row per kind of game, in the order in which each kind was first played. For the regular
    // season: 2 + 0 + 1 = 3 goals, 5 + 4 + 3 = 12 shots and 900 + 1000 + 1200 = 3100 seconds.
    const Expected seasons[] = {{4, 0, -1, 1, 1, 3, 600},
                                {1, 0, -1, 3, 3, 12, 3100},
                                {2, 0, -1, 1, 3, 6, 700},
                                {5, 9999, 7, 1, 1, 2, 800}};
    ASSERT_EQ(m_player.SkaterSeasonLines.size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const SkaterSeasonLine* line = m_player.SkaterSeasonLines.at(i);
        EXPECT_EQ(line->year, kSeason);
        EXPECT_EQ(line->teamId, 0);
        EXPECT_EQ(line->gameKind, seasons[i].kind);
        EXPECT_EQ(line->leagueId, seasons[i].league);
        EXPECT_EQ(line->competitionId, seasons[i].tournament);
        // He stayed with one club, so each league or tournament has a single stint, number 0.
        EXPECT_EQ(line->sequence, 0);
        EXPECT_EQ(line->gamesPlayed, seasons[i].games);
        EXPECT_EQ(line->goals, seasons[i].goals);
        EXPECT_EQ(line->shotsOnGoal, seasons[i].shots);
        EXPECT_EQ(line->timeOnIce, seasons[i].seconds);
    }
    const SkaterGameLine* second = m_player.SkaterStatLines.at(2);
    EXPECT_EQ(second->sequence, 2);
    EXPECT_EQ(second->gameKind, 1);
    EXPECT_EQ(second->gamesPlayed, 1);
    EXPECT_EQ(second->shotsOnGoal, 4);
    EXPECT_EQ(second->timeOnIce, 1000);
    const SkaterGameLine* playoff = m_player.SkaterStatLines.last();
    EXPECT_EQ(playoff->leagueId, 9999);
    EXPECT_EQ(playoff->competitionId, 7);

    EXPECT_EQ(m_player.FindSkaterGameLineByIndex(2), second);
    // The playoff line has index 0, as do the pre-season and the all-star line. Tournament 7 and
    // kind 5 single it out.
    EXPECT_EQ(m_player.FindSkaterStatLine(-1, 7, 0, 5), playoff);
    EXPECT_EQ(m_player.FindSkaterSeasonLine(0, -1, 0, 1), m_player.SkaterSeasonLines.at(1));

    // The season-line sum and the game-line sum of the regular season agree.
    m_player.SumSkaterSeasonStats(kSeason, 0, 0, 1, -1);
    EXPECT_EQ(m_player.SkaterTotals().GamesPlayed, 3);
    // Three goals and two assists. The sum over season lines takes the year first, while the one
    // over game lines has no year but a day limit at its end.
    EXPECT_EQ(m_player.SkaterTotals().Points, 5);
    m_player.SumSkaterStats(0, -1, -1, 1, -1);
    EXPECT_EQ(m_player.SkaterTotals().GamesPlayed, 3);
    EXPECT_EQ(m_player.SkaterTotals().Points, 5);
    EXPECT_DOUBLE_EQ(m_player.SkaterTotals().ShootingPercentage, 25.0);
    EXPECT_DOUBLE_EQ(m_player.SkaterTotals().AverageTimeOnIce, 3100.0 / 3);
    // The totals keep the plain sum 70 + 50 + 60; the average is formed elsewhere by dividing by
    // the games.
    EXPECT_DOUBLE_EQ(m_player.SkaterTotals().GameRatingSum, 180.0);
}

// The text names the case in failure messages. Then come four filters, with -1 for no restriction,
// and three expected counters.
struct SelectionCase {
    const char* what;
    int league, tournament, selection, days;
    int games, goals, shots;
};

class SkaterSelections : public SkaterSchedule, public ::testing::WithParamInterface<SelectionCase>
{
};

TEST_P(SkaterSelections, SumTheMatchingGames)
{
    const SelectionCase c = GetParam();
    SCOPED_TRACE(c.what);
    m_player.SumSkaterStats(c.league, c.tournament, -1, c.selection, c.days);
    EXPECT_EQ(m_player.SkaterTotals().GamesPlayed, c.games);
    EXPECT_EQ(m_player.SkaterTotals().Goals, c.goals);
    EXPECT_EQ(m_player.SkaterTotals().Shots, c.shots);
}

// Today is 20 April 2017. The regular games lie 201, 166 and 19 days back, so limits of 30, 170
// and 201 days take one, two and three of them. The limit is inclusive: the all-star game, 82 days
// back, counts at 82 and is gone at 81. Selection 0 leaves it out, giving 1 + 2 + 0 + 1 + 1 = 5
// goals. The league's lines lose the playoff game too, which is stored under 9999, so 4 games
// remain.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkaterSelections,
    ::testing::Values(SelectionCase{"every game but the all-star game", -1, -1, 0, -1, 5, 5, 17},
                      SelectionCase{"regular season", -1, -1, 1, -1, 3, 3, 12},
                      SelectionCase{"all-star game", -1, -1, 2, -1, 1, 3, 6},
                      SelectionCase{"pre-season", -1, -1, 4, -1, 1, 1, 3},
                      SelectionCase{"playoffs", -1, -1, 5, -1, 1, 1, 2},
                      SelectionCase{"home: regular season only", -1, -1, 6, -1, 2, 3, 8},
                      SelectionCase{"away", -1, -1, 7, -1, 1, 0, 4},
                      SelectionCase{"relegation", -1, -1, 8, -1, 0, 0, 0},
                      SelectionCase{"regular season, 30 days", -1, -1, 1, 30, 1, 1, 3},
                      SelectionCase{"regular season, 170 days", -1, -1, 1, 170, 2, 1, 7},
                      SelectionCase{"regular season, 201 days", -1, -1, 1, 201, 3, 3, 12},
                      SelectionCase{"every game, 10 days", -1, -1, 0, 10, 1, 1, 2},
                      SelectionCase{"all-star game, 82 days", -1, -1, 2, 82, 1, 3, 6},
                      SelectionCase{"all-star game, 81 days", -1, -1, 2, 81, 0, 0, 0},
                      SelectionCase{"the league's lines", 0, -1, 0, -1, 4, 4, 15},
                      SelectionCase{"playoffs are not the league's lines", 0, -1, 5, -1, 0, 0, 0},
                      SelectionCase{"the playoff tournament", -1, 7, 0, -1, 1, 1, 2},
                      SelectionCase{"every game of the playoff tournament", -1, 7, 10, -1, 1, 1, 2},
                      SelectionCase{"another tournament", -1, 8, 0, -1, 0, 0, 0}));

TEST_F(SkaterSchedule, DatedSumsAndDerivedQueries)
{
    // Newest first until the first game before the date.
    m_player.SumRecentSkaterStats(QDate(2017, 1, 1), -1);
    EXPECT_EQ(m_player.SkaterTotals().GamesPlayed, 3);
    // The all-star game, the April game and the playoff game bring 3 + 1 + 1 goals. With -1 as the
    // second argument the all-star game is included.
    EXPECT_EQ(m_player.SkaterTotals().Goals, 5);
    m_player.SumRecentSkaterStats(QDate(2017, 1, 1), 0);
    EXPECT_EQ(m_player.SkaterTotals().GamesPlayed, 2);
    // Oldest first until the first game on or after the date.
    m_player.SumSkaterStatsBeforeDate(QDate(2016, 11, 5), -1, -1, 0);
    // The game played on 5 November itself is not counted, leaving the pre-season game and the one
    // of 1 October.
    EXPECT_EQ(m_player.SkaterTotals().GamesPlayed, 2);
    m_player.SumSkaterStatsBeforeDate(QDate(2017, 1, 1), -1, -1, 1);
    EXPECT_EQ(m_player.SkaterTotals().GamesPlayed, 2);
    // Asking for kind 1 drops the pre-season game: 2 goals from October and none from November.
    EXPECT_EQ(m_player.SkaterTotals().Goals, 2);

    EXPECT_DOUBLE_EQ(m_player.GetAverageGameRating(2, 0, -1), 60.0);
    // The first argument is a scope with its own numbering, not the kind stored in the lines.
    // Scope 0 averages the league's games including pre-season: (40 + 70 + 50 + 60) / 4 = 55. The
    // all-star rating of 90, reached by scope 4, and the playoff rating of 80 stay out.
    EXPECT_DOUBLE_EQ(m_player.GetAverageGameRating(0, -1, -1), 55.0);  // his team's league
    EXPECT_DOUBLE_EQ(m_player.GetAverageGameRating(4, 0, -1), 90.0);
    EXPECT_EQ(m_player.GetMostPlayedLeague(), m_league);
    // One regular-season game in the last 30 days at 20 minutes: seven short of eight.
    EXPECT_EQ(m_player.GetIceTimeShortfall(), 7);
    // The shortfall applies to the regular season only. In another phase it is 0, whatever he has
    // played.
    m_league->m_nSeasonPhase = SEASON_PLAYOFFS;
    EXPECT_EQ(m_player.GetIceTimeShortfall(), 0);
    // An inactive league is passed over, and as he has played in no other the result is null.
    m_league->m_bActive = false;
    EXPECT_EQ(m_player.GetMostPlayedLeague(), nullptr);
}

TEST_F(SkaterSchedule, AverageRatingsOfTheLeaguesPlayoffsAndByPosition)
{
    // The playoff tournament counts as the league's once it is the league's running one.
    EXPECT_DOUBLE_EQ(m_player.GetAverageGameRating(3, 0, -1), 0.0);
    // Until this call the tournament has no link to the league, and the average above is 0.0
    // although the playoff game is recorded.
    tournaments_by_league::setLeague(*m_tournament, 0);
    EXPECT_DOUBLE_EQ(m_player.GetAverageGameRating(3, 0, -1), 80.0);
    EXPECT_DOUBLE_EQ(m_player.GetAverageGameRating(3, -1, -1), 80.0);  // his team's league
    // The average is worked out through the player's own totals, so asking for it replaces an
    // earlier sum. Code that still needs that sum must read it first.
    EXPECT_EQ(m_player.SkaterTotals().GamesPlayed, 1);
    // An archived tournament no longer counts as running, so the average returns to 0.0 while the
    // lines stay as they are.
    m_tournament->m_bArchived = true;
    EXPECT_DOUBLE_EQ(m_player.GetAverageGameRating(3, 0, -1), 0.0);

    // A position filter that leaves him out gives 0; other competitions give 0 as well.
    EXPECT_DOUBLE_EQ(m_player.GetAverageGameRating(2, 0, 0), 60.0);
    // For the last argument, 0 asks for skaters, 1 for goalies and -1 for either. He is a centre,
    // so 1 leaves him out.
    EXPECT_DOUBLE_EQ(m_player.GetAverageGameRating(2, 0, 1), 0.0);
    EXPECT_DOUBLE_EQ(m_player.GetAverageGameRating(5, 0, -1), 0.0);
    // Without a club and without a league there is nothing to average.
    m_player.teamId = -1;
    // The league -1 falls back on the club's league, which he no longer has. Naming league 0
    // directly still finds his lines.
    EXPECT_DOUBLE_EQ(m_player.GetAverageGameRating(2, -1, -1), 0.0);
    EXPECT_DOUBLE_EQ(m_player.GetAverageGameRating(2, 0, -1), 60.0);
}

// A goalie of club 0: dressed but unused in pre-season, two starts, a relief appearance, and a playoff
// shutout whose figures arrive without a start call.
class GoalieSchedule : public ScheduledGames
{
protected:
    void SetUp() override
    {
        ScheduledGames::SetUp();
        m_goalie.teamId = 0;
        m_goalie.Position = POSITION_GOALIE;
        // Only opens a game line for the goalie on the bench. As no figures follow, it must not
        // count as a game played.
        m_goalie.StartGoalieGameLines(scheduled(0), false);
        struct Played { Game* game; bool started; uint16_t shots, against, wins, losses, shutouts; int32_t seconds; double rating; };
        const Played played[] = {{scheduled(1), true, 30, 2, 1, 0, 0, 3600, 70.0},
                                 {scheduled(2), true, 25, 3, 0, 1, 0, 3600, 50.0},
                                 {scheduled(3), false, 10, 1, 0, 0, 0, 1200, 40.0}};
        for (const Played& p : played) {
            m_goalie.StartGoalieGameLines(p.game, p.started);
            // Counts as an appearance once figures arrive. The start comes from the call before
            // it, so game 3 is played but not started.
            m_goalie.AddGoalieGameStats(delta(p.shots, p.against, p.wins, p.losses, p.shutouts, p.seconds, p.rating),
                                        p.game, false);
        }
        // Without a call to open the game, adding the figures has to create the lines by itself.
        m_goalie.AddGoalieGameStats(delta(20, 0, 1, 0, 1, 3600, 80.0), m_playoff, false);
    }
    // Takes the values in the order of the Played rows. Several neighbours have the same type, so
    // swapping two of them would still compile.
    static GoalieGameLine delta(uint16_t shots, uint16_t against, uint16_t wins, uint16_t losses, uint16_t shutouts,
                                int32_t seconds, double rating)
    {
        GoalieGameLine d;
        d.shotsAgainst = shots;
        d.goalsAgainst = against;
        d.wins = wins;
        d.losses = losses;
        d.shutouts = shutouts;
        d.timePlayed = seconds;
        d.gameRating = rating;
        return d;
    }
    CPlayer m_goalie;
};

TEST_F(GoalieSchedule, StartsReliefAndUnusedGamesAreCountedApart)
{
    ASSERT_EQ(m_goalie.GoalieStatLines.size(), 5);
    struct Expected { int games, started; };
    // In order: the bench in pre-season, two starts, the relief appearance, and the playoff game,
    // which is played but not started because no start was reported.
    const Expected lines[] = {{0, 0}, {1, 1}, {1, 1}, {1, 0}, {1, 0}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m_goalie.GoalieStatLines.at(i)->gamesPlayed, lines[i].games);
        EXPECT_EQ(m_goalie.GoalieStatLines.at(i)->gamesStarted, lines[i].started);
    }
    // No pre-season line: he never got on the ice there.
    ASSERT_EQ(m_goalie.GoalieSeasonLines.size(), 2);
    // The two starts and the relief game add up to 30 + 25 + 10 = 65 shots, 2 + 3 + 1 = 6 goals
    // and 3600 + 3600 + 1200 = 8400 seconds.
    const GoalieSeasonLine* regular = m_goalie.GoalieSeasonLines.at(0);
    EXPECT_EQ(regular->gameKind, 1);
    EXPECT_EQ(regular->gamesPlayed, 3);
    // The season line does store the two starts. It is the sum over season lines that leaves them
    // out, as the next block shows.
    EXPECT_EQ(regular->gamesStarted, 2);
    EXPECT_EQ(regular->shotsAgainst, 65);
    EXPECT_EQ(regular->goalsAgainst, 6);
    EXPECT_EQ(regular->timePlayed, 8400);
    const GoalieSeasonLine* playoffs = m_goalie.GoalieSeasonLines.at(1);
    EXPECT_EQ(playoffs->gameKind, 5);
    EXPECT_EQ(playoffs->leagueId, 9999);
    EXPECT_EQ(playoffs->competitionId, 7);
    EXPECT_EQ(playoffs->gamesPlayed, 1);
    EXPECT_EQ(playoffs->shutouts, 1);

    // Season lines leave GamesStarted out of the sum; game lines carry it.
    m_goalie.SumGoalieSeasonStats(kSeason, 0, 0, 1, -1);
    EXPECT_EQ(m_goalie.GoalieTotals().GamesPlayed, 3);
    EXPECT_EQ(m_goalie.GoalieTotals().GamesStarted, 0);
    m_goalie.SumGoalieStats(0, -1, -1, 1, -1);
    EXPECT_EQ(m_goalie.GoalieTotals().GamesPlayed, 3);
    EXPECT_EQ(m_goalie.GoalieTotals().GamesStarted, 2);
    EXPECT_EQ(m_goalie.GoalieTotals().Saves, 59);
    EXPECT_NEAR(m_goalie.GoalieTotals().SavePercentage, 59.0 / 65.0, 1e-12);
    // 8400 seconds are 140 minutes, which gives about 2.57 goals per hour. The relief game thus
    // weighs by its 20 minutes and not as a full game.
    EXPECT_NEAR(m_goalie.GoalieTotals().GoalsAgainstAverage, 6.0 / 140.0 * 60.0, 1e-12);
    EXPECT_EQ(m_goalie.GoalieTotals().Wins, 1);
    EXPECT_EQ(m_goalie.GoalieTotals().Losses, 1);
    // 70 + 50 + 40 over three games: here each game weighs the same, whatever the time played.
    EXPECT_DOUBLE_EQ(m_goalie.GetAverageGameRating(2, 0, -1), 160.0 / 3);
    EXPECT_DOUBLE_EQ(m_goalie.GetAverageGameRating(2, 0, 1), 160.0 / 3);
    EXPECT_DOUBLE_EQ(m_goalie.GetAverageGameRating(2, 0, 0), 0.0);  // skaters only
    tournaments_by_league::setLeague(*m_tournament, 0);
    EXPECT_DOUBLE_EQ(m_goalie.GetAverageGameRating(3, 0, -1), 80.0);
}

struct GoalieSelectionCase {
    const char* what;
    int tournament, selection, days;
    int games, started, against;
};

// Adds the parameter to the finished goalie schedule, so each case starts from the same recorded
// games.
class GoalieSelections : public GoalieSchedule, public ::testing::WithParamInterface<GoalieSelectionCase>
{
};

TEST_P(GoalieSelections, SumTheMatchingGames)
{
    const GoalieSelectionCase c = GetParam();
    SCOPED_TRACE(c.what);
    m_goalie.SumGoalieStats(-1, c.tournament, -1, c.selection, c.days);
    EXPECT_EQ(m_goalie.GoalieTotals().GamesPlayed, c.games);
    EXPECT_EQ(m_goalie.GoalieTotals().GamesStarted, c.started);
    EXPECT_EQ(m_goalie.GoalieTotals().GoalsAgainst, c.against);
}

// The pre-season line matches its selection but adds nothing, as it holds 0 games. The home case
// covers regular-season games 1 and 3: two games, one start and 2 + 1 = 3 goals. The playoff game
// was also at home and is left out. It lies 5 days back, so a limit of 4 days finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoalieSelections,
    ::testing::Values(GoalieSelectionCase{"every game", -1, 0, -1, 4, 2, 6},
                      GoalieSelectionCase{"pre-season: dressed only", -1, 4, -1, 0, 0, 0},
                      GoalieSelectionCase{"home", -1, 6, -1, 2, 1, 3},
                      GoalieSelectionCase{"away", -1, 7, -1, 1, 1, 3},
                      GoalieSelectionCase{"playoffs", -1, 5, -1, 1, 0, 0},
                      GoalieSelectionCase{"the playoff tournament", 7, 0, -1, 1, 0, 0},
                      GoalieSelectionCase{"regular season, 30 days", -1, 1, 30, 1, 0, 1},
                      GoalieSelectionCase{"every game, 4 days", -1, 0, 4, 0, 0, 0}));

// A goalie's goals, assists and penalty minutes reach his skater lines (the engine credits them as for any
// player); the goalie sums carry them over by the same filter.
class GoalieScoring : public GoalieSchedule
{
protected:
    void SetUp() override
    {
        // The goalie lines must exist first; this step adds only the skater lines beside them.
        GoalieSchedule::SetUp();
        struct Scored { Game* game; uint16_t goals, assists, pim; };
        // In the order of the games' dates.
        const Scored scored[] = {{scheduled(1), 0, 1, 0}, {scheduled(2), 0, 0, 2}, {m_allStar, 1, 0, 0},
                                 {scheduled(3), 1, 1, 10}, {m_playoff, 0, 2, 4}};
        for (const Scored& s : scored) {
            SkaterGameLine d;
            d.goals = s.goals;
            d.assists = s.assists;
            d.penaltyMinutes = s.pim;
            // No call opens the skater lines beforehand, so the first delta creates them. The
            // all-star game gets only a skater line, as he has no goalie line for it.
            m_goalie.AddSkaterGameStats(d, s.game);
        }
    }
};

TEST_F(GoalieScoring, EveryGoalieSumTakesHisScoringByTheSameFilter)
{
    // Each case holds one call as a function, so sums with different arguments can share the same
    // checks.
    struct ScoringCase {
        const char* what;
        std::function<void(CPlayer&)> sum;
        int games, goals, assists, points, pim;
    };
    // For the regular season the scoring is 0 + 0 + 1 goals, 1 + 0 + 1 assists and 0 + 2 + 10
    // penalty minutes. The all-star case has 0 games but 1 goal, since the scoring is taken by
    // filter and needs no goalie line. The recent sum begins with the game of 1 April itself.
    const ScoringCase cases[] = {
        {"season, regular", [](CPlayer& p) { p.SumGoalieSeasonStats(kSeason, 0, 0, 1, -1); }, 3, 1, 2, 3, 12},
        {"season, playoffs", [](CPlayer& p) { p.SumGoalieSeasonStats(kSeason, -1, -1, 5, 7); }, 1, 0, 2, 2, 4},
        {"season, other year", [](CPlayer& p) { p.SumGoalieSeasonStats(2015, -1, -1, 1, -1); }, 0, 0, 0, 0, 0},
        {"career, regular", [](CPlayer& p) { p.SumCareerGoalieStats(-1, 1, -1, -1); }, 3, 1, 2, 3, 12},
        {"career, playoffs", [](CPlayer& p) { p.SumCareerGoalieStats(-1, 5, -1, 7); }, 1, 0, 2, 2, 4},
        {"games, all", [](CPlayer& p) { p.SumGoalieStats(-1, -1, -1, 0, -1); }, 4, 1, 4, 5, 16},
        {"games, all-star", [](CPlayer& p) { p.SumGoalieStats(-1, -1, -1, 2, -1); }, 0, 1, 0, 1, 0},
        {"games, away", [](CPlayer& p) { p.SumGoalieStats(-1, -1, -1, 7, -1); }, 1, 0, 0, 0, 2},
        {"games, 30 days", [](CPlayer& p) { p.SumGoalieStats(-1, -1, -1, 1, 30); }, 1, 1, 1, 2, 10},
        {"recent, from April", [](CPlayer& p) { p.SumRecentGoalieStats(QDate(2017, 4, 1), -1); }, 2, 1, 3, 4, 14},
    };
    for (const ScoringCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each sum has to replace these values. The case of another year finds no line at all and
        // must still end at 0, not 50.
        m_goalie.EditGoalieTotals().AddScoring(50, 50, 50);  // stale figures of an earlier sum
        c.sum(m_goalie);
        const GoalieTotals& t = m_goalie.GoalieTotals();
        EXPECT_EQ(t.GamesPlayed, c.games);
        EXPECT_EQ(t.Goals, c.goals);
        EXPECT_EQ(t.Assists, c.assists);
        EXPECT_EQ(t.Points, c.points);
        EXPECT_EQ(t.PenaltyMinutes, c.pim);
    }
    // The key of the totals stays the goalie line's.
    m_goalie.SumGoalieSeasonStats(kSeason, -1, -1, 5, 7);
    // The scoring comes from skater lines, but only its counters are taken over. The key must
    // still say which goalie line was summed last.
    EXPECT_EQ(m_goalie.GoalieTotals().LineKind, 5);
    EXPECT_EQ(m_goalie.GoalieTotals().LeagueId, 9999);
}

TEST_F(GoalieScoring, SkatersKeepNoGoalieScoringAndTotalsAddIt)
{
    // The position decides whether scoring is carried over. The recorded lines are unchanged, yet
    // the goalie totals of a centre stay without goals and penalty minutes.
    m_goalie.Position = POSITION_CENTRE;
    m_goalie.SumGoalieStats(-1, -1, -1, 0, -1);
    EXPECT_EQ(m_goalie.GoalieTotals().Goals, 0);
    EXPECT_EQ(m_goalie.GoalieTotals().PenaltyMinutes, 0);

    GoalieTotals a;
    a.AddScoring(2, 3, 4);
    GoalieTotals b;
    // The largest 16-bit value: adding 2 goals gives 65537, which wraps to 1. The points end at 1
    // + 3 = 4, in step with the wrapped goals.
    b.AddScoring(65535, 0, 1);
    b.Add(a);
    EXPECT_EQ(b.Goals, 1);  // 16-bit counters wrap
    EXPECT_EQ(b.Assists, 3);
    EXPECT_EQ(b.Points, 4);
    EXPECT_EQ(b.PenaltyMinutes, 5);
}

TEST_F(GoalieSchedule, IceTimeShortfallCountsReliefMinutes)
{
    // One game in 30 days at 20 minutes counts floor(20 / 45) = 0 games.
    EXPECT_EQ(m_goalie.GetIceTimeShortfall(), 5);
    // A game whose record is gone counts for the regular season without a day limit only.
    delete m_league->m_lGames.takeLast();
    // takeLast removed the game from the list before it was deleted, so TearDown does not free it
    // again. The player's line of that game remains and still counts, as its stored kind is enough
    // here.
    m_goalie.SumGoalieStats(-1, -1, -1, 1, -1);
    EXPECT_EQ(m_goalie.GoalieTotals().GamesPlayed, 3);
    m_goalie.SumGoalieStats(-1, -1, -1, 1, 30);
    // The relief game of 1 April was the only one within 30 days. With its record gone there is no
    // date to test, so it drops out.
    EXPECT_EQ(m_goalie.GoalieTotals().GamesPlayed, 0);
}

}  // namespace
