// The profile's season statistics page: its skater and goalie tables, the Total, Home and Away rows of a player
// traded within his league, the games that count in no row or only in "Total", a player without a club, and the
// figures that have nothing to divide by.
#include "app/player/player_profile_season_stats.h"
#include "foundation/globals.h"
#include "support/profile_world.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh `pw`, so it may add lines, games and players or change ratings without
// touching its neighbours. The tests build a page with `seasonStatsPage` and read its cells by
// caption through `valueOf`.
class SeasonStatsTest : public ::testing::Test
{
protected:
    // A game line of `player` for game `index` of the league (which need not exist).
    SkaterGameLine* gameLine(CPlayer* player, const CTeam* team, int index)
    {
        // Allocated on the heap because the player's list holds pointers, and the tests empty such
        // lists with `qDeleteAll`. The returned pointer lets a test fill in goals or ice time, or
        // change the league, after the line was added.
        auto* line = new SkaterGameLine;
        line->year = 2020;
        line->teamId = uint16_t(team->id);
        line->leagueId = uint16_t(pw.world.league->m_iId);
        line->gameKind = 1;
        // The sequence names the game by its index in the league's game list. An index with no
        // game behind it, such as 99, is allowed and makes a line that is neither at home nor
        // away.
        line->sequence = uint16_t(index);
        line->competitionId = -1;
        line->gamesPlayed = 1;
        player->SkaterStatLines.append(line);
        return line;
    }

    rkv_test::ProfileWorld pw;
};

// The value of a column by its caption in a row.
QVariant valueOf(const SeasonStatsTable& table, int row, const QString& caption)
{
    // The captions include the split label at index 0, but a row's values don't, so caption 1 is
    // value 0. The label itself and an unknown caption give an invalid QVariant, which `toInt()`
    // reads as 0 and `toString()` as an empty text.
    const int column = table.captions.indexOf(caption);
    return column > 0 ? table.rows.at(row).values.value(column - 1) : QVariant();
}

// Home plus Away is Total in every counting column of every table.
void expectHomeAndAwayMakeTotal(const SeasonStatsPage& page)
{
    for (const SeasonStatsTable& table : page.tables) {
        // Rows 0, 1 and 2 are Total, Home and Away. A failed ASSERT leaves only this helper, and
        // the calling test goes on.
        ASSERT_EQ(table.rows.size(), 3);
        for (int c = 0; c < table.rows.at(0).values.size(); ++c) {
            const QVariant total = table.rows.at(0).values.at(c);
            // Only integer columns add up. Averages, percentages and times arrive as formatted
            // strings: a GAA of 3.00 at home and 5.00 away makes 4.00 in total, not 8.00.
            if (total.type() != QVariant::Int)
                continue;
            SCOPED_TRACE(table.captions.at(c + 1).toStdString());
            EXPECT_EQ(table.rows.at(1).values.at(c).toInt() + table.rows.at(2).values.at(c).toInt(), total.toInt());
        }
    }
}

}  // namespace

TEST_F(SeasonStatsTest, SkaterTablesAndTheirColumns)
{
    const SeasonStatsPage page = seasonStatsPage(pw.skater);
    EXPECT_FALSE(page.goalie);
    ASSERT_EQ(page.tables.size(), 4);
    EXPECT_EQ(page.tables.at(0).captions.join(QLatin1Char(',')),
              QStringLiteral("SPLIT,GP,G,A,PTS,+/-,PIM,PPG,PPA,SHG,SHA,GvA,TkA"));
    EXPECT_EQ(page.tables.at(1).captions.join(QLatin1Char(',')), QStringLiteral("SPLIT,FO,FO%,S,S%,SB,SHIFT,HITS,F,FW"));
    EXPECT_EQ(page.tables.at(2).captions.join(QLatin1Char(',')),
              QStringLiteral("SPLIT,GWG,S/OG,GT ES,GT PP,GT SH,ATOI"));
    EXPECT_EQ(page.tables.at(3).captions.join(QLatin1Char(',')),
              QStringLiteral("SPLIT,PDO,Cor. ON,Cor. OFF,Cor. Rel.,Fen. ON,Fen. OFF,Fen. Rel.,GF60,GA60,SF60,SA60"));
    // Every table has one width for all its value columns, in the order of the tables.
    const int widths[4] = {50, 50, 60, 55};
    for (int i = 0; i < 4; ++i) {
        const SeasonStatsTable& table = page.tables.at(i);
        EXPECT_LT(table.widths.first(), 1);  // the split label stretches
        for (int c = 1; c < table.widths.size(); ++c)
            EXPECT_EQ(table.widths.at(c), widths[i]);
        ASSERT_EQ(table.rows.size(), 3);
        EXPECT_EQ(table.rows.at(0).label, QStringLiteral("Total"));
        EXPECT_EQ(table.rows.at(1).label, QStringLiteral("Home"));
        EXPECT_EQ(table.rows.at(2).label, QStringLiteral("Away"));
        // The label is kept apart from the values, so a row has one value fewer than the table has
        // columns.
        for (const SeasonStatsRow& row : table.rows)
            EXPECT_EQ(row.values.size(), table.widths.size() - 1);
    }
}

TEST_F(SeasonStatsTest, TradedSkaterCountsBothClubsOfTheLeagueAtHomeAndAway)
{
    const SeasonStatsPage page = seasonStatsPage(pw.skater);
    const SeasonStatsTable& scoring = page.tables.at(0);
    // Games 0 and 2 at home and 1 away with his first club, game 3 away and 4 at home with the second.
    EXPECT_EQ(valueOf(scoring, 0, QStringLiteral("GP")).toInt(), 5);
    // The home games are 0, 2 and 4 and the away games 1 and 3. Each is judged by the club he
    // played for in that game, so the trade doesn't turn home into away.
    EXPECT_EQ(valueOf(scoring, 1, QStringLiteral("GP")).toInt(), 3);
    EXPECT_EQ(valueOf(scoring, 2, QStringLiteral("GP")).toInt(), 2);
    EXPECT_EQ(valueOf(scoring, 0, QStringLiteral("A")).toInt(), 6);
    EXPECT_EQ(valueOf(page.tables.at(1), 0, QStringLiteral("FO%")).toString(), QStringLiteral("57.1"));  // 40 of 70
    expectHomeAndAwayMakeTotal(page);
    // The working totals hold the last row's sum.
    EXPECT_EQ(pw.skater->SkaterTotals().GamesPlayed, 2);
}

TEST_F(SeasonStatsTest, GoalieTablesHomeAndAway)
{
    const SeasonStatsPage page = seasonStatsPage(pw.goalie);
    EXPECT_TRUE(page.goalie);
    ASSERT_EQ(page.tables.size(), 2);
    EXPECT_EQ(page.tables.at(0).captions.join(QLatin1Char(',')), QStringLiteral("SPLIT,GP,GS,W,L,OT,SA,GA,GAA,SO"));
    EXPECT_EQ(page.tables.at(1).captions.join(QLatin1Char(',')), QStringLiteral("SPLIT,Sv,Sv%,G,A,PIM,MIN"));
    const SeasonStatsTable& record = page.tables.at(0);
    EXPECT_EQ(valueOf(record, 0, QStringLiteral("GP")).toInt(), 2);
    EXPECT_EQ(valueOf(record, 1, QStringLiteral("GP")).toInt(), 1);
    EXPECT_EQ(valueOf(record, 2, QStringLiteral("GP")).toInt(), 1);
    // Goals against average is goals per 60 minutes: 8 goals in 120 minutes make 8 * 60 / 120 =
    // 4.00. The 55 saves and 8 goals are the 63 shots behind the save percentage, which is printed
    // without its leading zero.
    EXPECT_EQ(valueOf(record, 0, QStringLiteral("GA")).toInt(), 8);  // 5 away, 3 at home
    EXPECT_EQ(valueOf(record, 2, QStringLiteral("GA")).toInt(), 5);
    EXPECT_EQ(valueOf(record, 0, QStringLiteral("GAA")).toString(), QStringLiteral("4.00"));
    EXPECT_EQ(valueOf(page.tables.at(1), 0, QStringLiteral("MIN")).toString(), QStringLiteral("120:00"));
    EXPECT_EQ(valueOf(page.tables.at(1), 0, QStringLiteral("Sv")).toInt(), 55);
    EXPECT_EQ(valueOf(page.tables.at(1), 0, QStringLiteral("Sv%")).toString(), QStringLiteral(".873"));  // 55 of 63
    expectHomeAndAwayMakeTotal(page);
}

TEST_F(SeasonStatsTest, OnlyRegularSeasonGamesOfTheClubsLeagueCount)
{
    // A game line whose game is gone counts in "Total" only; a playoff game and a game of another league in none.
    gameLine(pw.skater, pw.club0, 99)->goals = 2;
    Game* playoffGame = new Game;
    // The id is taken before the append, so it equals the index the game gets in the list. The
    // line added below finds the game by that index.
    playoffGame->m_iId = pw.world.league->m_lGames.size();
    playoffGame->m_iLeagueId = pw.world.league->m_iId;
    playoffGame->m_iTournamentId = -1;
    // The line for this game has the same `gameKind` as the lines that count, so it is the type of
    // the game itself that keeps its 5 goals out.
    playoffGame->m_nType = GAME_PLAYOFFS;
    playoffGame->m_nHomeTeamId = uint16_t(pw.club0->id);
    playoffGame->m_nAwayTeamId = uint16_t(pw.club2->id);
    playoffGame->m_bPlayed = true;
    pw.world.league->m_lGames.append(playoffGame);
    pw.games.append(playoffGame);
    gameLine(pw.skater, pw.club0, playoffGame->m_iId)->goals = 5;
    CLeague* other = pw.world.addLeague(2);
    SkaterGameLine* elsewhere = gameLine(pw.skater, pw.club0, 0);
    // Only the league id sets this line apart: its index 0 does exist in the club's own league, so
    // a lookup by index alone would let the 7 goals in.
    elsewhere->leagueId = uint16_t(other->m_iId);
    elsewhere->goals = 7;

    const SeasonStatsPage page = seasonStatsPage(pw.skater);
    const SeasonStatsTable& scoring = page.tables.at(0);
    // Five games of the fixture plus the one whose game is gone make 6. Home and Away together
    // stay at 5, because without the game nobody can tell the side. This is the case where Home
    // plus Away is not Total.
    EXPECT_EQ(valueOf(scoring, 0, QStringLiteral("GP")).toInt(), 6);
    EXPECT_EQ(valueOf(scoring, 0, QStringLiteral("G")).toInt(), 2 + 2);
    EXPECT_EQ(valueOf(scoring, 1, QStringLiteral("GP")).toInt() + valueOf(scoring, 2, QStringLiteral("GP")).toInt(), 5);
}

TEST_F(SeasonStatsTest, TimesAndZeroDivisorsInTheirFormats)
{
    // An opponent's player with ten games of ice time on one line, all of them away.
    CPlayer* player = pw.world.addFictionalPlayer(pw.club2, 0, POSITION_LEFT_WING, 5, 24);
    // `qDeleteAll` frees the lines but leaves the pointers in the list, so the `clear()` must
    // follow before anything reads it.
    qDeleteAll(player->SkaterStatLines);
    player->SkaterStatLines.clear();
    SkaterGameLine* line = gameLine(player, pw.club2, 0);
    // One line may stand for several games. The average divides by this count and not by the
    // number of lines: 12349 / 10 = 1234.9 seconds, cut to 1234, which is 20:34.
    line->gamesPlayed = 10;
    line->timeOnIce = 12349;
    SeasonStatsPage page = seasonStatsPage(player);
    const SeasonStatsTable& times = page.tables.at(2);
    EXPECT_EQ(valueOf(times, 0, QStringLiteral("ATOI")).toString(), QStringLiteral("20:34"));  // 1234.9 seconds
    EXPECT_EQ(valueOf(times, 2, QStringLiteral("ATOI")).toString(), QStringLiteral("20:34"));
    // This column is not divided by games: 12349 seconds are 205 minutes and 49 seconds.
    EXPECT_EQ(valueOf(times, 0, QStringLiteral("GT ES")).toString(), QStringLiteral("205:49"));
    // The home row has nothing to divide by.
    EXPECT_EQ(valueOf(times, 1, QStringLiteral("ATOI")).toString(), QStringLiteral("00:00"));
    // Each empty column keeps its own format: "00:00" for times, one decimal for percentages and
    // per-60 rates, two for the Corsi share, and a bare "0" for PDO.
    EXPECT_EQ(valueOf(times, 1, QStringLiteral("GT ES")).toString(), QStringLiteral("00:00"));
    EXPECT_EQ(valueOf(page.tables.at(1), 1, QStringLiteral("FO%")).toString(), QStringLiteral("0.0"));
    EXPECT_EQ(valueOf(page.tables.at(1), 1, QStringLiteral("S%")).toString(), QStringLiteral("0.0"));
    EXPECT_EQ(valueOf(page.tables.at(3), 1, QStringLiteral("PDO")).toString(), QStringLiteral("0"));
    EXPECT_EQ(valueOf(page.tables.at(3), 1, QStringLiteral("Cor. ON")).toString(), QStringLiteral("0.00"));
    EXPECT_EQ(valueOf(page.tables.at(3), 1, QStringLiteral("SF60")).toString(), QStringLiteral("0.0"));

    // 75247 lies above 65535, so the ice time must not pass through 16 bits. Minutes don't roll
    // over into hours either: 1254 * 60 + 7 = 75247.
    line->timeOnIce = 75247;
    // The page is a snapshot, so a changed line needs a new one. `times` refers into the old page
    // and must not be used after this assignment, which is why the table is fetched again below.
    page = seasonStatsPage(player);
    EXPECT_EQ(valueOf(page.tables.at(2), 0, QStringLiteral("GT ES")).toString(), QStringLiteral("1254:07"));

    // A goalie without games.
    CPlayer* keeper = pw.world.addFictionalPlayer(pw.club2, 0, POSITION_GOALIE, 5, 24);
    qDeleteAll(keeper->GoalieStatLines);
    keeper->GoalieStatLines.clear();
    // Both kinds of line are emptied, so that no game of either kind is left for the goalie's
    // page.
    qDeleteAll(keeper->SkaterStatLines);
    keeper->SkaterStatLines.clear();
    page = seasonStatsPage(keeper);
    ASSERT_TRUE(page.goalie);
    EXPECT_EQ(valueOf(page.tables.at(0), 0, QStringLiteral("GAA")).toString(), QStringLiteral("0.00"));
    EXPECT_EQ(valueOf(page.tables.at(1), 0, QStringLiteral("Sv%")).toString(), QStringLiteral(".000"));
    EXPECT_EQ(valueOf(page.tables.at(1), 0, QStringLiteral("MIN")).toString(), QStringLiteral("00:00"));
}

TEST_F(SeasonStatsTest, WithoutAClubEveryValueIsAPlainZero)
{
    const SeasonStatsPage page = seasonStatsPage(pw.retired);
    // A player without a club still gets the full set of skater tables with three rows each, so
    // the page keeps its shape.
    ASSERT_EQ(page.tables.size(), 4);
    for (const SeasonStatsTable& table : page.tables) {
        ASSERT_EQ(table.rows.size(), 3);
        for (const SeasonStatsRow& row : table.rows)
            for (const QVariant& value : row.values) {
                // The type matters here: a club player without games shows texts such as "0.0" or
                // "00:00", but without a club even those columns hold the integer 0.
                EXPECT_EQ(value.type(), QVariant::Int);
                EXPECT_EQ(value.toInt(), 0);
            }
    }
    // No player at all is a different case from no club: the page then has no tables.
    EXPECT_TRUE(seasonStatsPage(nullptr).tables.isEmpty());
}

TEST_F(SeasonStatsTest, BestPositionDecidesTheGoalieTables)
{
    EXPECT_TRUE(seasonStatsShowsGoalie(*pw.goalie));
    EXPECT_FALSE(seasonStatsShowsGoalie(*pw.skater));
    // The ratings are read at each call, so the page built below switches to the four skater
    // tables at once, although the player still has his goalie lines.
    pw.goalie->PositionRatings.fill(0);  // no position ratings: a skater
    EXPECT_FALSE(seasonStatsShowsGoalie(*pw.goalie));
    EXPECT_EQ(seasonStatsPage(pw.goalie).tables.size(), 4);
}
