// The statistics views' columns and cells without widgets: labels and widths per kind, the derived figures from a
// few game lines (zero bases included), and the counts of a row.
#include "app/tables/player_table_statistics_cells.h"
#include "world/players/player.h"
#include "world/players/player_totals.h"
#include "world/stat_lines.h"

#include <QtCore/QStringList>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Collects the labels in column order, so one list comparison catches a missing, extra or swapped
// column.
QStringList labelsOfPlayerTableStatisticsCells(const QList<PlayerTableColumn>& columns)
{
    QStringList labels;
    for (const PlayerTableColumn& column : columns)
        labels.append(column.label);
    return labels;
}

// One game of a skater: the counters the derived figures read.
struct SkaterGame {
    // The test rows fill this struct by position, so the order of the members across these three
    // lines is part of every row below. Members left out of a row keep their defaults: {1, 0, 0,
    // 0, 0, 3, 125} is one game with 3 shifts and 125 even-strength seconds, and {0} is a line
    // without even a game.
    uint16_t games = 1, goals = 0, shots = 0, faceoffs = 0, faceoffsWon = 0, shifts = 0;
    int32_t even = 0, powerPlay = 0, shortHanded = 0;
    uint16_t shotsFor = 0, shotsAgainst = 0, goalsFor = 0, goalsAgainst = 0;  // on the ice
};

// Builds the totals through AddStatLine, one line per game, instead of writing the sums directly.
// The figures under test therefore come from the same adding step that game lines go through, and
// an empty list gives untouched totals.
SkaterTotals skaterTotalsOf(const std::vector<SkaterGame>& games)
{
    SkaterTotals totals;
    for (const SkaterGame& g : games) {
        SkaterGameLine line;
        line.gamesPlayed = g.games;
        line.goals = g.goals;
        line.shotsOnGoal = g.shots;
        line.faceoffs = g.faceoffs;
        line.faceoffsWon = g.faceoffsWon;
        // Shifts have no named member in the game line; they travel in slot 1 of this array. The
        // index must match the one the totals read, or the shift figures below fall to their zero
        // texts.
        line.extraCountersD[1] = g.shifts;
        // The line's timeOnIce takes even-strength seconds only. Power-play and shorthanded
        // seconds are added to it for the average time, so putting a full total here would count
        // them twice.
        line.timeOnIce = g.even;
        line.powerPlayTimeOnIce = g.powerPlay;
        line.shorthandedTimeOnIce = g.shortHanded;
        // The four on-ice counts sit in unnamed slots: 4 and 5 for shots for and against, 10 and
        // 11 for goals for and against. Swapping a pair would turn the rates per 60 and the PDO
        // around.
        line.extraCountersC[4] = g.shotsFor;
        line.extraCountersC[5] = g.shotsAgainst;
        line.extraCountersC[10] = g.goalsFor;
        line.extraCountersC[11] = g.goalsAgainst;
        totals.AddStatLine(line);
    }
    return totals;
}

struct GoalieGame {
    // A full game of 60 minutes is the default. Rows are filled by position as seconds, goals
    // against, shots against.
    int32_t seconds = 3600;
    uint16_t goalsAgainst = 0, shotsAgainst = 0;
};

// The goalie counterpart of skaterTotalsOf. Each entry counts as one game played, even one with 0
// seconds, so the "no time" case still has a game and shots but no minutes.
GoalieTotals goalieTotalsOf(const std::vector<GoalieGame>& games)
{
    GoalieTotals totals;
    for (const GoalieGame& g : games) {
        GoalieGameLine line;
        line.gamesPlayed = 1;
        line.timePlayed = g.seconds;
        line.goalsAgainst = g.goalsAgainst;
        line.shotsAgainst = g.shotsAgainst;
        totals.AddStatLine(line);
    }
    return totals;
}

}  // namespace

TEST(PlayerTableStatisticsColumns, LabelsAndWidthsOfEachView)
{
    struct Case {
        int kind;
        int firstWidth;
        // Only the labels after the three shared columns; the test puts "DRE", "POS" and "NAME" in
        // front itself.
        QStringList own;
    };
    const Case cases[] = {
        {PLAYER_TABLE_STATS_SUMMARY, -50, {"GP", "G", "A", "P", "+/-", "PIM", "PPG", "PPP", "SHG", "SHP", "GWG", "S",
                                           "S%", "ATOI", "FO%", "GR"}},
        {PLAYER_TABLE_STATS_OFFENSE, -40, {"GP", "G", "A", "P", "PPG", "PPA", "PPP", "SHG", "SHA", "SHP", "GWG", "S",
                                           "S%"}},
        {PLAYER_TABLE_STATS_DEFENSE, -50, {"GP", "HITS", "GvA", "TkA", "SB", "FO", "FO%", "FOW", "FOL"}},
        {PLAYER_TABLE_STATS_PENALTIES, -40, {"GP", "PIM", "PMIN", "PMAJ", "PMIS", "PGAM", "F", "FW"}},
        {PLAYER_TABLE_STATS_ICE_TIME, -40, {"GP", "SHIFTS", "TOIES", "TOIPP", "TOISH", "ATOI", "S/G ", "AvgShft"}},
        {PLAYER_TABLE_STATS_ADVANCED, -50, {"GP", "PDO", "COR.ON", "COR.OFF", "COR.REL", "FEN.ON", "FEN.OFF",
                                            "FEN.REL", "GF60", "GA60", "SF60", "SA60"}},
        {PLAYER_TABLE_GOALIE_STATS, -40, {"GP", "MIN", "W", "L", "OT", "SA", "GA", "ENG", "GAA", "SO", "SV", "SV%"}},
    };
    for (const Case& c : cases) {
        // Window width 1440 and first-column mode 0 are the common ground for all kinds; other
        // widths and modes are tried after the loop.
        const QList<PlayerTableColumn> columns = statisticsViewColumns(c.kind, 1440, 0);
        EXPECT_EQ(labelsOfPlayerTableStatisticsCells(columns), QStringList({"DRE", "POS", "NAME"}) + c.own) << c.kind;
        // This has to stop the test, not just report: the checks below index the list with at(),
        // which must not run past its end.
        ASSERT_EQ(columns.size(), c.own.size() + 3) << c.kind;
        EXPECT_EQ(columns.at(0).width, c.firstWidth) << c.kind;
        EXPECT_EQ(columns.at(1).width, -50) << c.kind;
        EXPECT_EQ(columns.at(2).width, -175) << c.kind;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(columns.at(i).headerAlignment, Qt::AlignLeft) << c.kind << " column " << i;
            EXPECT_EQ(columns.at(i).cellAlignment, Qt::AlignLeft) << c.kind << " column " << i;
        }
        // From column 3 on the cells are figures, all with width 1 and right-aligned, whatever the
        // view.
        for (int i = 3; i < columns.size(); ++i) {
            EXPECT_EQ(columns.at(i).width, 1) << c.kind << " column " << i;
            EXPECT_EQ(columns.at(i).headerAlignment, Qt::AlignRight) << c.kind << " column " << i;
            EXPECT_EQ(columns.at(i).cellAlignment, Qt::AlignRight) << c.kind << " column " << i;
        }
        // The player id follows at 19 in every view but the goalies' (18), behind the visible columns.
        EXPECT_GE(playerTableIdColumn(c.kind), columns.size()) << c.kind;
    }
    // The summary leaves no gap: 3 shared and 16 own columns fill 0 to 18, so 19 is the first free
    // index. One more visible column there would land on the player id, and the bound in the loop
    // would fail.
    EXPECT_EQ(playerTableIdColumn(PLAYER_TABLE_STATS_OFFENSE), 19);
    EXPECT_EQ(playerTableIdColumn(PLAYER_TABLE_GOALIE_STATS), 18);

    // Narrower windows narrow the name only; the injured-list mode changes the first label.
    const QList<PlayerTableColumn> narrow = statisticsViewColumns(PLAYER_TABLE_STATS_SUMMARY, 1359, 2);
    // First-column mode 2 is the one that swaps "DRE" for "CTR"; the width of that column stays at
    // -50.
    EXPECT_EQ(narrow.at(0).label, QStringLiteral("CTR"));
    EXPECT_EQ(narrow.at(0).width, -50);
    // At a window width of 1359 the name gets -135, against the -175 seen at 1440.
    EXPECT_EQ(narrow.at(2).width, -135);
    // Mode 1 changes what the cells of the first column hold, not its label.
    EXPECT_EQ(statisticsViewColumns(PLAYER_TABLE_STATS_ADVANCED, 1360, 1).at(0).label, QStringLiteral("DRE"));
    // "PDO" whatever the first-column mode.
    EXPECT_EQ(statisticsViewColumns(PLAYER_TABLE_STATS_ADVANCED, 1360, 2).at(4).label, QStringLiteral("PDO"));
    // Kinds that are no statistics view give an empty list, so a caller can tell them apart by
    // isEmpty().
    for (int kind : {0, 2, 17, 19, 28, 50})
        EXPECT_TRUE(statisticsViewColumns(kind, 1440, 0).isEmpty()) << kind;
}

TEST(PlayerTableStatisticsColumns, TheSummarysGameRatingFollowsTheScope)
{
    // Each pair is a scope and the competition expected for it. Scopes 1, 2, 4 and 5 have their
    // own entries; 10, 0 and -3 stand for values outside them, which fall back to 2, the same
    // answer as scope 1.
    const std::pair<int, int> cases[] = {{1, 2}, {4, 1}, {5, 3}, {2, 4}, {10, 2}, {0, 2}, {-3, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(statisticsGameRatingCompetition(c.first), c.second) << c.first;
}

TEST(PlayerTableStatisticsFigures, SkaterFiguresFromGameLinesWithTheirZeroBaseTexts)
{
    struct Case {
        const char* what;
        std::vector<SkaterGame> games;
        const char* shooting;
        const char* faceoffs;
        const char* averageTime;
        const char* shiftsPerGame;
        const char* averageShift;
    };
    // The text for a missing base differs by figure: percentages give "0.0", the average time
    // "00:00" and shifts per game a bare "0". The average shift has two such texts: "0.0" without
    // any shift, but "00:00" when there are shifts and no even-strength seconds. Percentages
    // round, 7 of 15 being 46.67 and shown as 46.7, while clock texts drop the fraction of a
    // second. In the long game, 7385 seconds are 123 minutes and 5 seconds.
    const Case cases[] = {
        {"no lines", {}, "0.0", "0.0", "00:00", "0", "0.0"},
        // 2 goals on 8 shots, 7 of 15 faceoffs, (1100 + 120 + 30) / 2 = 625 seconds a game, 7 shifts in 2 games,
        // 1100 even-strength seconds over 7 shifts = 157.
        {"two games",
         {{1, 2, 5, 10, 6, 4, 600, 120, 30}, {1, 0, 3, 5, 1, 3, 500, 0, 0}},
         "25.0", "46.7", "10:25", "3.5", "02:37"},
        // 125 seconds over 3 shifts are 41.67, cut to 41.
        {"short shifts", {{1, 0, 0, 0, 0, 3, 125}}, "0.0", "0.0", "02:05", "3.0", "00:41"},
        // Shifts without a game: no shifts per game; without even-strength time the average shift is 0 seconds.
        {"shifts without games", {{0, 0, 0, 0, 0, 50, 0}}, "0.0", "0.0", "00:00", "0", "00:00"},
        // A hundred minutes and more keep every minute before the colon.
        {"long game", {{1, 1, 1, 0, 0, 0, 7385}}, "100.0", "0.0", "123:05", "0.0", "0.0"},
    };
    for (const Case& c : cases) {
        // One set of totals serves all five texts, so a row also shows that the figures do not
        // disturb each other.
        const SkaterTotals totals = skaterTotalsOf(c.games);
        EXPECT_EQ(shootingPercentageText(totals), QLatin1String(c.shooting)) << c.what;
        EXPECT_EQ(faceoffPercentageText(totals), QLatin1String(c.faceoffs)) << c.what;
        EXPECT_EQ(averageTimeOnIceText(totals), QLatin1String(c.averageTime)) << c.what;
        EXPECT_EQ(shiftsPerGameText(totals), QLatin1String(c.shiftsPerGame)) << c.what;
        EXPECT_EQ(averageShiftText(totals), QLatin1String(c.averageShift)) << c.what;
    }
}

// A season handed over by a league's history carries games but no recorded time on the ice: its time figures
// show "-", not a zero time; a season with its time keeps its clock, a zero part of it included.
TEST(PlayerTableStatisticsFigures, ASeasonOfGamesWithoutRecordedTimeShowsNoTimeFigures)
{
    // Games and goals are set but no time, which is the state that must be told apart from a
    // player who simply has no games.
    SkaterSeasonLine line;
    line.gameKind = 1;
    line.gamesPlayed = 80;
    line.goals = 30;
    SkaterTotals history;
    history.AddSeasonLine(line);
    EXPECT_EQ(averageTimeOnIceText(history), QLatin1String("-"));
    // The dash depends on the whole record, not on the one time passed in: with games played and
    // no time of any sort, even this part is unknown, not zero.
    EXPECT_EQ(iceTimeText(history, history.EvenStrengthTime), QLatin1String("-"));
    // The same line is reused with 72000 seconds, so time is the only difference between the two
    // totals; over 80 games that is 900 seconds, or 15:00.
    line.timeOnIce = 80 * 900;
    SkaterTotals played;
    played.AddSeasonLine(line);
    EXPECT_EQ(averageTimeOnIceText(played), QLatin1String("15:00"));
    // Power-play time is 0 here as well, but even-strength time was recorded, so the zero is a
    // real value and keeps its clock form.
    EXPECT_EQ(iceTimeText(played, played.PowerPlayTime), QLatin1String("00:00"));
    EXPECT_EQ(averageTimeOnIceText(SkaterTotals()), QLatin1String("00:00")) << "no games, as before";
}

TEST(PlayerTableStatisticsFigures, OnIceRatesPer60NeedEvenStrengthTimeAndPdoBothShotCounts)
{
    struct Case {
        const char* what;
        SkaterGame game;
        const char* pdo;
        const char* corsiOn;
        const char* corsiRelative;
        const char* goalsFor;
        const char* goalsAgainst;
        const char* shotsFor;
        const char* shotsAgainst;
    };
    // Rates scale an on-ice count to 3600 even-strength seconds. In the first row 1800 seconds
    // double everything: 2 goals for give 4.00, 10 shots for give 20.0, and the shot difference of
    // 10 - 5 gives 10.00. The PDO adds shooting and saving shares, 2/10 and 1 - 1/5, which makes
    // 1.0 and is shown as 1000; it needs no time. In the third row 4 shots for and none against
    // give 8.00, but a saving share cannot be formed, so the PDO is 0.
    const Case cases[] = {
        // 30 even-strength minutes: shots 10 for, 5 against; goals 2 for, 1 against.
        {"thirty minutes", {1, 0, 0, 0, 0, 0, 1800, 0, 0, 10, 5, 2, 1}, "1000", "10.00", "10.00", "4.00", "2.00",
         "20.0", "10.0"},
        // The same events without even-strength time: every rate 0, the PDO still counted.
        {"no time", {1, 0, 0, 0, 0, 0, 0, 300, 0, 10, 5, 2, 1}, "1000", "0.00", "0.00", "0.00", "0.00", "0.0", "0.0"},
        // No shot against on the ice: no PDO.
        {"no shots against", {1, 0, 0, 0, 0, 0, 1800, 0, 0, 4, 0, 1, 0}, "0", "8.00", "8.00", "2.00", "0.00", "8.0",
         "0.0"},
        {"nothing", {0}, "0", "0.00", "0.00", "0.00", "0.00", "0.0", "0.0"},
    };
    for (const Case& c : cases) {
        const SkaterTotals totals = skaterTotalsOf({c.game});
        EXPECT_EQ(pdoText(totals), QLatin1String(c.pdo)) << c.what;
        EXPECT_EQ(onIceRateText(totals, OnIceRate::CorsiOn), QLatin1String(c.corsiOn)) << c.what;
        // The game lines carry no counts from the bench, so the off-ice rate is 0.00 in each row
        // and the relative rate equals the on-ice one.
        EXPECT_EQ(onIceRateText(totals, OnIceRate::CorsiOff), QLatin1String("0.00")) << c.what;
        EXPECT_EQ(onIceRateText(totals, OnIceRate::CorsiRelative), QLatin1String(c.corsiRelative)) << c.what;
        // Only shots on goal are filled in, not blocked or missed attempts, so Fenwick and Corsi
        // agree and share one expected text.
        EXPECT_EQ(onIceRateText(totals, OnIceRate::FenwickOn), QLatin1String(c.corsiOn)) << c.what;
        EXPECT_EQ(onIceRateText(totals, OnIceRate::GoalsFor), QLatin1String(c.goalsFor)) << c.what;
        EXPECT_EQ(onIceRateText(totals, OnIceRate::GoalsAgainst), QLatin1String(c.goalsAgainst)) << c.what;
        EXPECT_EQ(onIceRateText(totals, OnIceRate::ShotsFor), QLatin1String(c.shotsFor)) << c.what;
        EXPECT_EQ(onIceRateText(totals, OnIceRate::ShotsAgainst), QLatin1String(c.shotsAgainst)) << c.what;
    }
    // A figure left from an earlier sum does not show once its base is gone.
    SkaterTotals stale;
    // These derived members are set by hand with no games, shots or seconds behind them. The text
    // functions must look at the base counters first and not print the stored figure.
    stale.CorsiOn = 12.5;
    stale.ShootingPercentage = 33.0;
    stale.AverageTimeOnIce = 900.0;
    EXPECT_EQ(onIceRateText(stale, OnIceRate::CorsiOn), QLatin1String("0.00"));
    EXPECT_EQ(shootingPercentageText(stale), QLatin1String("0.0"));
    EXPECT_EQ(averageTimeOnIceText(stale), QLatin1String("00:00"));
}

TEST(PlayerTableStatisticsFigures, GoalieMinutesAverageAndSavePercentage)
{
    struct Case {
        const char* what;
        std::vector<GoalieGame> games;
        const char* minutes;
        const char* average;
        const char* saves;
    };
    // Minutes are cut, not rounded: 3599 seconds show 59 and 7199 show 119. The average is goals
    // against per 3600 seconds, and 0.00 when no time was played. The save percentage depends on
    // shots alone, so the "no time" row still gives 8 of 10 as .800. Its leading zero is dropped,
    // but a perfect record keeps its 1 as 1.000.
    const Case cases[] = {
        {"no lines", {}, "0", "0.00", ".000"},
        {"no shots against", {{3600, 0, 0}}, "60", "0.00", ".000"},
        {"every shot saved", {{3599, 0, 20}}, "59", "0.00", "1.000"},
        // 3 goals in 7199 seconds: 1.50 a game; 57 of 60 saved.
        {"two games", {{3600, 1, 25}, {3599, 2, 35}}, "119", "1.50", ".950"},
        {"183 of 200", {{3600, 17, 200}}, "60", "17.00", ".915"},
        {"no time", {{0, 2, 10}}, "0", "0.00", ".800"},
    };
    for (const Case& c : cases) {
        const GoalieTotals totals = goalieTotalsOf(c.games);
        EXPECT_EQ(goalieMinutesText(totals), QLatin1String(c.minutes)) << c.what;
        EXPECT_EQ(goalsAgainstAverageText(totals), QLatin1String(c.average)) << c.what;
        EXPECT_EQ(savePercentageText(totals), QLatin1String(c.saves)) << c.what;
    }
}

TEST(PlayerTableStatisticsRows, CountsAreNumbersAndTheViewFormsItsSums)
{
    CPlayer skater;
    skater.Position = POSITION_CENTRE;
    skater.teamId = -1;
    // A reference into the player: assigning to t later in the test changes what the next
    // statisticsViewRow call reads.
    SkaterTotals& t = skater.EditSkaterTotals();
    // By position: 3 games, 4 goals, 16 shots, 12 of 20 faceoffs won, 30 shifts, then 2400, 300
    // and 60 seconds. The assignment replaces the whole totals, so the members below must be set
    // after it.
    t = skaterTotalsOf({{3, 4, 16, 20, 12, 30, 2400, 300, 60}});
    t.Assists = 5;
    t.Points = 9;
    t.PlusMinus = -3;
    t.PowerPlayGoals = 2;
    t.PowerPlayAssists = 3;
    t.ShorthandedGoals = 1;
    t.ShorthandedAssists = 1;
    PlayerTableContext context;
    StatisticsRowOptions options;
    // Mode 1 puts the row number into the first cell, which is why 7 is expected at index 0.
    options.firstColumnMode = 1;
    options.rowNumber = 7;

    options.kind = PLAYER_TABLE_STATS_SUMMARY;
    StatisticsRowCells row = statisticsViewRow(skater, options, context);
    // 3 shared and 16 own cells, one for each column of the summary; the indexes below follow the
    // label order in the column test.
    ASSERT_EQ(row.values.size(), 19);
    EXPECT_EQ(row.values.at(0), QVariant(7));
    EXPECT_EQ(row.values.at(3), QVariant(3));
    EXPECT_EQ(row.values.at(6), QVariant(9));
    EXPECT_EQ(row.values.at(7), QVariant(-3));
    // The type is checked apart from the value because QVariant equality also accepts a number of
    // another numeric type.
    EXPECT_EQ(row.values.at(7).type(), QVariant::Int);
    // The view adds this up itself from 2 power-play goals and 3 power-play assists; no such sum
    // was set on the totals.
    EXPECT_EQ(row.values.at(10), QVariant(5));  // PPP
    EXPECT_EQ(row.values.at(12), QVariant(2));  // SHP
    EXPECT_EQ(row.values.at(15), QVariant(QStringLiteral("25.0")));
    // All three times count: 2400 + 300 + 60 = 2760 seconds over 3 games are 920, or 15:20.
    EXPECT_EQ(row.values.at(16), QVariant(QStringLiteral("15:20")));
    EXPECT_EQ(row.values.at(17), QVariant(QStringLiteral("60.0")));
    EXPECT_EQ(row.values.at(18), QVariant(QStringLiteral("0")));  // no league: no game rating

    // The skater lines were summed again for the "GR" cell; the later views read these totals.
    t = skaterTotalsOf({{3, 4, 16, 20, 12, 30, 2400, 300, 60}});
    options.kind = PLAYER_TABLE_STATS_DEFENSE;
    row = statisticsViewRow(skater, options, context);
    ASSERT_EQ(row.values.size(), 12);
    EXPECT_EQ(row.values.at(8), QVariant(20));
    EXPECT_EQ(row.values.at(10), QVariant(12));
    // Lost faceoffs are formed in the view as 20 taken less 12 won.
    EXPECT_EQ(row.values.at(11), QVariant(8));  // FOL
    options.kind = PLAYER_TABLE_STATS_ICE_TIME;
    row = statisticsViewRow(skater, options, context);
    ASSERT_EQ(row.values.size(), 11);
    EXPECT_EQ(row.values.at(4), QVariant(30));
    EXPECT_EQ(row.values.at(5), QVariant(QStringLiteral("40:00")));
    EXPECT_EQ(row.values.at(6), QVariant(QStringLiteral("05:00")));
    EXPECT_EQ(row.values.at(7), QVariant(QStringLiteral("01:00")));
    EXPECT_EQ(row.values.at(9), QVariant(QStringLiteral("10.0")));
    // Even-strength time only: 2400 seconds over 30 shifts are 80 seconds. With the 300 and 60
    // added it would read 01:32.
    EXPECT_EQ(row.values.at(10), QVariant(QStringLiteral("01:20")));

    // A goalie in the summary: his goalie games, skater figures elsewhere, no game rating.
    CPlayer goalie;
    goalie.Position = POSITION_GOALIE;
    goalie.teamId = -1;
    goalie.RestoreGoalieTotals(goalieTotalsOf({{3600, 2, 30}, {3600, 1, 20}}));
    // Set after RestoreGoalieTotals, since the game lines above carry no empty-net count.
    goalie.EditGoalieTotals().EmptyNetGoalsAgainst = 2;
    options.kind = PLAYER_TABLE_STATS_SUMMARY;
    row = statisticsViewRow(goalie, options, context);
    // His skater totals were never filled, so the 2 can only come from the goalie games; the goals
    // in the next cell still read the skater side.
    EXPECT_EQ(row.values.at(3), QVariant(2));
    EXPECT_EQ(row.values.at(4), QVariant(0));
    EXPECT_EQ(row.values.at(18), QVariant(QStringLiteral("0")));
    options.kind = PLAYER_TABLE_GOALIE_STATS;
    row = statisticsViewRow(goalie, options, context);
    ASSERT_EQ(row.values.size(), 15);
    EXPECT_EQ(row.values.at(4), QVariant(QStringLiteral("120")));
    EXPECT_EQ(row.values.at(9), QVariant(3));
    EXPECT_EQ(row.values.at(11), QVariant(QStringLiteral("1.50")));
    // 3 goals against in 7200 seconds are 1.50 per 3600; with 50 shots that leaves 47 saves and
    // .940.
    EXPECT_EQ(row.values.at(13), QVariant(47));
    EXPECT_EQ(row.values.at(14), QVariant(QStringLiteral(".940")));
    // The list may hold null entries and skaters: the null is passed over, the skater adds
    // nothing, and the goalie's 2 remains.
    EXPECT_EQ(emptyNetGoalsTraceText({&goalie, nullptr, &skater}), QStringLiteral("2"));
    EXPECT_EQ(emptyNetGoalsTraceText({}), QStringLiteral("0"));

    // Mode 0 shows the dressed icon of a dressed player only; another kind gives no cells.
    options.firstColumnMode = 0;
    // The kind is still the goalie view while the player is a skater; the icon follows the mode
    // and the Dressed flag.
    skater.Dressed = true;
    EXPECT_TRUE(statisticsViewRow(skater, options, context).dressedIcon);
    skater.Dressed = false;
    EXPECT_FALSE(statisticsViewRow(skater, options, context).dressedIcon);
    // The row matches statisticsViewColumns here: a kind without columns also has no values.
    options.kind = 17;
    EXPECT_TRUE(statisticsViewRow(skater, options, context).values.isEmpty());
}
