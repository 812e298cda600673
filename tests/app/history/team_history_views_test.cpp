// A club's history without widgets: its seasons and totals, one season's choices, summary, leaders and statistics
// table, the boards from the record books, the index's letter, the alumni and the numbers worn for it.
#include "app/history/team_history.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "support/fixture_world.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/name_table.h"
#include "world/players/player.h"
#include "world/record_book.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <gtest/gtest.h>
#include <deque>

namespace {

using rkv_test::FixtureWorld;

// Runs the team history queries against a small fixture world and checks the rows, totals and
// texts they return. Each test puts hand-made data where a query reads it, such as season records
// and live counters on the club, season lines on players, entries in the global record books or
// editions in the global tournament list, then calls the query and compares cells. The fixture's
// first club is the subject throughout, and its running season is 2020. The helpers build this
// input with known figures, so that each expected value can be worked out by hand. Globals filled
// by a test have to be emptied again before the next one runs.
class TeamHistoryViews : public ::testing::Test
{
protected:
    // The record lists are global and their entries point at this fixture's club and players. A
    // destructor body runs before the members are destroyed, so the lists are emptied while those
    // objects still exist and the next test starts with empty books.
    ~TeamHistoryViews() override { g_RecordLists.clear(); }

    CTeam* club() { return world.teams.at(0); }

    // Appends a season record to the club and returns it, so that a test can still change a field.
    // The year is not checked against the records already there or the running season, and some
    // tests rely on adding one for the current year. Place and playoff participation are the same
    // in each record.
    TeamSeasonRecord* record(int year, int w, int l, int t, int otw, int otl, int sow, int sol, bool champion)
    {
        auto* r = new TeamSeasonRecord(club()->id);
        r->seasonYear = year;
        r->leagueId = world.league->m_iId;
        r->regulationWins = uint16_t(w);
        r->regulationLosses = uint16_t(l);
        r->ties = uint16_t(t);
        r->overtimeWins = uint16_t(otw);
        r->overtimeLosses = uint16_t(otl);
        r->shootoutWins = uint16_t(sow);
        r->shootoutLosses = uint16_t(sol);
        // Two points for a win of any sort, one for a tie or a loss after regulation. For 30-20-4
        // with 5-6 in overtime and 3-2 in shootouts that is 2 * 38 + 4 + 6 + 2 = 88.
        r->points = uint16_t(2 * (w + otw + sow) + t + otl + sol);
        r->standingsPosition = 3;
        // Differs by one for each year, so an average over seasons shows which of them were
        // counted: 10,000 for 2018 and 10,001 for 2019.
        r->averageAttendance = 10000 + year - 2018;
        r->playoffParticipant = true;
        r->champion = champion;
        club()->seasonRecords.append(r);
        return r;
    }

    // Gives the player one more line for a year, club and kind of game. Several lines may share
    // all three, as when a player returns to a club; the sequence then tells them apart. The line
    // is returned so that a test can set its competition, which is -1 here.
    static SkaterSeasonLine* skaterLine(CPlayer* p, int teamId, int year, int kind, int games, int goals, int assists,
                                        int number = 0, int sequence = 0)
    {
        auto* line = new SkaterSeasonLine;
        line->year = uint16_t(year);
        line->teamId = uint16_t(teamId);
        line->gameKind = uint16_t(kind);
        line->sequence = uint16_t(sequence);
        line->competitionId = -1;
        line->gamesPlayed = uint16_t(games);
        line->goals = uint16_t(goals);
        line->assists = uint16_t(assists);
        line->faceoffs = 100;
        // A hundred faceoffs a line with ten won for each goal keeps the percentage easy to
        // follow: two goals mean 20 of 100. Goals above ten would give more wins than faceoffs,
        // which matters only where a test reads that cell.
        line->faceoffsWon = uint16_t(goals * 10);
        // The number worn that season; the jersey list is tested through this value.
        line->tailValues[0] = uint16_t(number);
        p->SkaterSeasonLines.append(line);
        return line;
    }

    // The goalie's counterpart of skaterLine, always for game kind 1. Averages are not stored
    // here, so the tables have to work them out from goals against, shots and time.
    static GoalieSeasonLine* goalieLine(CPlayer* p, int teamId, int year, int games, int minutes, int against,
                                        int shots, int number = 0)
    {
        auto* line = new GoalieSeasonLine;
        line->year = uint16_t(year);
        line->teamId = uint16_t(teamId);
        line->gameKind = 1;
        line->competitionId = -1;
        line->gamesPlayed = uint16_t(games);
        // Callers pass minutes but the line keeps seconds: 3000 minutes become 180,000.
        line->timePlayed = minutes * 60;
        line->goalsAgainst = uint16_t(against);
        line->shotsAgainst = uint16_t(shots);
        line->wins = uint16_t(games / 2);
        line->extraValue = uint16_t(number);
        p->GoalieSeasonLines.append(line);
        return line;
    }

    // Makes a player whose season lines come from the test alone. The generated ones are deleted
    // and the lists cleared, since a leftover line could add a row or change a total. Without a
    // last name given, the player keeps the one the fixture gave him.
    CPlayer* freshPlayer(int position, const QString& lastName = QString())
    {
        CPlayer* p = world.addFictionalPlayer(nullptr, 0, position, 5, 25);
        qDeleteAll(p->SkaterSeasonLines);
        p->SkaterSeasonLines.clear();
        qDeleteAll(p->GoalieSeasonLines);
        p->GoalieSeasonLines.clear();
        if (!lastName.isEmpty()) {
            // Players keep a pointer to the entry, so it must not move when more names follow. A
            // deque leaves its elements in place when one is added at the end; a vector could
            // reallocate and leave the earlier players with dangling pointers.
            names.emplace_back();
            names.back().name = lastName;
            p->lastName = &names.back();
        }
        return p;
    }

    std::deque<NameEntry> names;  // outlives the players that point at them
    FixtureWorld world;
};

// Rows come newest first, with the running season on top. Wins of all three sorts are added up,
// while ties join overtime and shootout losses in one column, so plain losses are regulation
// losses only.
TEST_F(TeamHistoryViews, SeasonsCountOvertimeAndShootoutWinsAsWinsAndTiesAsOvertimeLosses)
{
    record(2018, 30, 20, 4, 5, 6, 3, 2, false);
    record(2019, 35, 25, 0, 2, 4, 1, 1, true);
    record(2020, 1, 1, 1, 1, 1, 1, 1, false);  // a record of the current year: the live counters count instead
    club()->currentStatLine.regulationWins = 2;
    club()->currentStatLine.overtimeWins = 1;
    club()->currentStatLine.regulationLosses = 1;
    club()->currentStatLine.ties = 1;
    // Three wins and a tie: 2 * 3 + 1.
    club()->currentStatLine.points = 7;

    const TeamHistorySeasons s = teamHistorySeasons(club(), false);
    ASSERT_EQ(s.rows.size(), 3);
    EXPECT_TRUE(s.rows.at(0).running);
    EXPECT_EQ(s.rows.at(0).year, 2020);
    EXPECT_EQ(s.rows.at(0).wins, 3);
    EXPECT_EQ(s.rows.at(0).tiesAndOvertimeLosses, 1);
    // Two regulation wins, one overtime win, one loss and one tie. The stored record of 2020 adds
    // up to seven games, so five proves that the live counters were read.
    EXPECT_EQ(s.rows.at(0).gamesPlayed, 5);
    const TeamHistorySeasonRow& first = s.rows.at(2);
    EXPECT_EQ(first.year, 2018);
    EXPECT_EQ(first.wins, 30 + 5 + 3);
    EXPECT_EQ(first.losses, 20);
    EXPECT_EQ(first.tiesAndOvertimeLosses, 4 + 6 + 2);
    EXPECT_EQ(first.gamesPlayed, 70);
    EXPECT_EQ(first.competitionText, world.league->GetName());
    EXPECT_TRUE(s.totalsShown);
    EXPECT_EQ(s.seasons, 3);
    EXPECT_EQ(s.wins, 38 + 38 + 3);
    EXPECT_EQ(s.championships, 1);
    // The stored 2020 record is marked as a playoff season too; counting it would give three.
    EXPECT_EQ(s.playoffSeasons, 2);
}

// The league on view is switched to a second one, which must not affect the club's row: league and
// place come from the club itself.
TEST_F(TeamHistoryViews, TheRunningSeasonIsThatOfTheClubsOwnLeagueWhateverLeagueIsOnView)
{
    CLeague* other = world.addLeague(4);
    g_CurrentLeagueId = uint16_t(other->m_iId);
    club()->currentStatLine.regulationWins = 1;  // a game played: the club has a place
    const TeamHistorySeasons s = teamHistorySeasons(club(), false);
    ASSERT_EQ(s.rows.size(), 1);
    EXPECT_EQ(s.rows.at(0).leagueId, world.league->m_iId);
    EXPECT_EQ(s.rows.at(0).finishText, QString::number(club()->GetStandingsPosition()));
    // Guards the line before it: a place of zero would make the comparison of texts pass without
    // showing that the club is ranked.
    EXPECT_NE(club()->GetStandingsPosition(), 0);
}

// Before the club's first game of the season the running row shows no place in the standings, and its
// attendance (no home game yet) stays out of the average attendance of the club's seasons.
TEST_F(TeamHistoryViews, ARunningSeasonWithoutGamesHasNoFinishAndNoShareOfTheAverageAttendance)
{
    record(2018, 30, 20, 4, 5, 6, 3, 2, false);  // 10,000 a game
    record(2019, 35, 25, 0, 2, 4, 1, 1, false);  // 10,001 a game
    ASSERT_EQ(club()->GetAttendance(false, true), 0) << "no home game played yet";
    const TeamHistorySeasons s = teamHistorySeasons(club(), false);
    ASSERT_EQ(s.rows.size(), 3);
    ASSERT_TRUE(s.rows.at(0).running);
    EXPECT_EQ(s.rows.at(0).gamesPlayed, 0);
    EXPECT_EQ(s.rows.at(0).finishText, QStringLiteral("-"));
    EXPECT_EQ(s.rows.at(1).finishText, QStringLiteral("3")) << "a past season keeps its place";
    EXPECT_EQ(s.seasons, 3);
    // (10,000 + 10,001) / 2 is 10,000.5 and shows as 10,000. Were the running season's zero
    // counted, the average would fall to 6,667. The expected text goes through the same grouping
    // helper, so the test does not fix the separator.
    EXPECT_EQ(s.attendanceText, groupedNumberText(10000));
}

// With league -1 the club has no running season, so only the stored record gives a row. Its league
// 999 finds no name and the cell stays empty. The championship is still counted although the
// totals are hidden, and a null club gives no rows instead of failing.
TEST_F(TeamHistoryViews, AClubWithoutLeagueOrARecordNamingNoLeagueLeavesEmptyCellsAndNoTotals)
{
    record(2019, 1, 1, 0, 0, 0, 0, 0, true)->leagueId = 999;
    club()->leagueId = -1;
    const TeamHistorySeasons s = teamHistorySeasons(club(), false);
    ASSERT_EQ(s.rows.size(), 1);
    EXPECT_TRUE(s.rows.at(0).competitionText.isEmpty());
    EXPECT_FALSE(s.totalsShown);
    EXPECT_EQ(s.championships, 1);
    EXPECT_TRUE(teamHistorySeasons(nullptr, false).rows.isEmpty());
}

// 2020 is both a stored record and the running season, yet must appear once. Unlike the season
// rows, the choices run from oldest to newest. A year the club has no season for, or -1, gives an
// empty summary.
TEST_F(TeamHistoryViews, TheSeasonSelectorOffersTheCurrentYearOnce)
{
    record(2019, 1, 1, 0, 0, 0, 0, 0, false);
    record(2020, 1, 1, 0, 0, 0, 0, 0, false);
    EXPECT_EQ(teamHistorySeasonChoices(club()), (QVector<int>{2019, 2020}));
    EXPECT_EQ(teamHistorySeasonSummary(club(), 2019).recordText, QStringLiteral("1-1-0"));
    EXPECT_TRUE(teamHistorySeasonSummary(club(), 9999).recordText.isEmpty());
    EXPECT_TRUE(teamHistorySeasonSummary(club(), -1).recordText.isEmpty());
}

TEST_F(TeamHistoryViews, TheGoalieMinimumIsTheGamesOverTwoAndAHalfAndHalvesUntilThreeQualify)
{
    world.rules->RegSeasonGames = 82;
    // 82 / 2.5 is 32.8, cut to 32. Without a league there is no minimum.
    EXPECT_EQ(teamHistoryGoalieMinimum(world.league), 32);
    EXPECT_EQ(teamHistoryGoalieMinimum(nullptr), 0);
    QList<CPlayer*> goalies;
    for (int games : {40, 35, 10, 5}) {
        CPlayer* g = freshPlayer(POSITION_GOALIE);
        g->EditGoalieTotals().GamesPlayed = uint16_t(games);
        // The average rises as the games fall: 2.00, 2.25, 3.50 and 3.75. The order of the list is
        // therefore also the expected order of the leaders.
        g->EditGoalieTotals().GoalsAgainstAverage = 4.0 - games / 20.0;
        g->EditGoalieTotals().TimePlayed = games * 3600;
        g->EditGoalieTotals().GoalsAgainst = uint16_t(games * 3);
        goalies.append(g);
    }
    // A season kept with games and minutes but no goals, shots or shutouts: its 0.00 is no average.
    CPlayer* unkept = freshPlayer(POSITION_GOALIE);
    // Sixty games pass even the first minimum, so this goalie would lead the box with 0.00 if he
    // were not left out for having no kept figures.
    unkept->EditGoalieTotals().GamesPlayed = 60;
    unkept->EditGoalieTotals().TimePlayed = 60 * 3600;
    goalies.append(unkept);
    // 32 lets two in, 16 two, 8 three.
    const TeamHistoryLeaderBox box = teamHistorySeasonLeaders(goalies, 613, 32);
    EXPECT_EQ(box.rows.at(0).player, goalies.at(0));
    EXPECT_EQ(box.rows.at(1).player, goalies.at(1));
    EXPECT_EQ(box.rows.at(2).player, goalies.at(2));
}

// Lines of one player for the same club and year are merged, while his line for another club stays
// out: 10 + 5 games, not 35. Totals are worked out from the summed counts, since a mean of the
// rows' percentages would weigh a short season like a long one.
TEST_F(TeamHistoryViews, TwoSpellsInOneSeasonAreOneRowAndTheTotalsComeFromTheSummedCounts)
{
    CPlayer* twice = freshPlayer(POSITION_CENTRE, QStringLiteral("Arnesen"));
    skaterLine(twice, club()->id, 2019, 1, 10, 2, 3, 0, 0);
    skaterLine(twice, world.teams.at(1)->id, 2019, 1, 20, 9, 9, 0, 0);  // traded away mid-season
    skaterLine(twice, club()->id, 2019, 1, 5, 1, 1, 0, 1);               // and back again
    CPlayer* other = freshPlayer(POSITION_LEFT_WING, QStringLiteral("Brandt"));
    skaterLine(other, club()->id, 2019, 1, 30, 0, 4);

    const TeamHistoryStatTable skaters = teamHistorySeasonStats(club(), 2019, false, 1, false, nullptr);
    ASSERT_EQ(skaters.rows.size(), 2);
    // The row is looked up by player, so the test does not depend on how the table is sorted.
    const TeamHistoryStatRow& row = skaters.rows.at(0).player == twice ? skaters.rows.at(0) : skaters.rows.at(1);
    EXPECT_EQ(row.cells.at(0), QStringLiteral("15"));  // GP of both spells with the club
    EXPECT_EQ(row.cells.at(1), QStringLiteral("3"));
    // 15 games of the first player and 30 of the second.
    EXPECT_EQ(skaters.totals.at(0), QStringLiteral("45"));
    EXPECT_EQ(skaters.totals.at(1), QStringLiteral("3"));
    // Faceoffs: 20 + 10 + 0 won of 300 taken.
    EXPECT_EQ(skaters.totals.at(11), QStringLiteral("10.0"));

    CPlayer* g1 = freshPlayer(POSITION_GOALIE, QStringLiteral("Carlsen"));
    goalieLine(g1, club()->id, 2019, 50, 3000, 100, 1000);
    CPlayer* g2 = freshPlayer(POSITION_GOALIE, QStringLiteral("Dahl"));
    goalieLine(g2, club()->id, 2019, 10, 600, 40, 250);
    const TeamHistoryStatTable goalies = teamHistorySeasonStats(club(), 2019, true, 1, false, nullptr);
    ASSERT_EQ(goalies.rows.size(), 2);
    // 140 goals against in 3600 minutes: 2.33 (the mean of 2.00 and 4.00 would be 3.00); 1110 saves of 1250.
    EXPECT_EQ(goalies.totals.at(9), QStringLiteral("2.33"));
    EXPECT_EQ(goalies.totals.at(10), QStringLiteral(".888"));
}

// Kind 5 selects the playoff lines. The two seasons carry different competitions and no tournament
// is passed, so the year alone has to pick the 12 games of 2018 and leave out the 3 of 2019.
TEST_F(TeamHistoryViews, APastSeasonsPlayoffSplitShowsThatSeasonsPlayoffLines)
{
    CPlayer* p = freshPlayer(POSITION_CENTRE);
    skaterLine(p, club()->id, 2018, 5, 12, 4, 4)->competitionId = 77;
    skaterLine(p, club()->id, 2019, 5, 3, 1, 0)->competitionId = 78;
    const TeamHistoryStatTable t = teamHistorySeasonStats(club(), 2018, false, 5, false, nullptr);
    ASSERT_EQ(t.rows.size(), 1);
    EXPECT_EQ(t.rows.at(0).cells.at(0), QStringLiteral("12"));
}

// Book entries hold whole numbers and a kind that is not always the row: for goalies, kind 14
// lands in row 2 and kind 13 in row 5. The save percentage is kept times 10,000 (9150 reads .915)
// and the goals against average times 1,000 (2480 reads 2.48).
TEST_F(TeamHistoryViews, TheBoardsReadTheClubsBooksGoalieAveragesScaledAndANegativeRecordWithItsSign)
{
    CPlayer* skater = freshPlayer(POSITION_CENTRE);
    CPlayer* goalie = freshPlayer(POSITION_GOALIE);
    // Files a season record in the club's book, list 2. The holder carries the year, which the
    // board shows as a span: 2017 becomes 2017/2018.
    auto season = [&](int kind, CPlayer* holder, int year, int value) {
        auto* e = new RecordBoardEntry2;
        e->kind = kind;
        e->team = club();
        e->holders.append(RecordHolder2{holder, club(), year, value});
        g_RecordLists.boards2[2].append(e);
    };
    // Files a career record; it goes to a separate set of lists and has no year.
    auto career = [&](int kind, CPlayer* holder, int value) {
        auto* e = new RecordBoardEntry;
        e->kind = kind;
        e->team = club();
        e->holders.append(RecordHolder{holder, club(), value});
        g_RecordLists.boards[2].append(e);
    };
    season(3, skater, 2017, -12);
    season(14, goalie, 2018, 9150);
    season(13, goalie, 2018, 2480);
    career(0, skater, 140);
    const QVector<TeamHistoryBoardRow> skaters = teamHistoryBoards(club(), 0);
    ASSERT_EQ(skaters.size(), 10);
    EXPECT_EQ(skaters.at(3).seasonValue, QStringLiteral("-12"));
    EXPECT_EQ(skaters.at(3).seasonText, QStringLiteral("2017/2018"));
    EXPECT_EQ(skaters.at(0).careerValue, QStringLiteral("140"));
    EXPECT_EQ(skaters.at(0).careerHolder, skater);
    const QVector<TeamHistoryBoardRow> goalies = teamHistoryBoards(club(), 1);
    ASSERT_EQ(goalies.size(), 6);
    EXPECT_EQ(goalies.at(2).seasonValue, QStringLiteral(".915"));
    EXPECT_EQ(goalies.at(5).seasonValue, QStringLiteral("2.48"));
    // The code handed to the top lists is built from the group and the row within it. A group
    // other than skaters (0) or goalies (1) gives -1, and its boards are empty.
    EXPECT_EQ(teamHistoryBoardCode(0, 3), 510);
    EXPECT_EQ(teamHistoryBoardCode(1, 5), 605);
    EXPECT_EQ(teamHistoryBoardCode(2, 0), -1);
    EXPECT_TRUE(teamHistoryBoards(club(), 7).isEmpty());
}

// Rows are indexed by kind and exist even where the book has no entry; those show a dash. The
// third argument switches from the regular season's book to that of the playoffs.
TEST_F(TeamHistoryViews, TheGameRecordsShowTheirFiguresAsTheLeaguesDoWithTheClubTheHolderPlayedFor)
{
    CPlayer* holder = freshPlayer(POSITION_CENTRE);
    auto add = [&](int book, int kind, int figure) {
        auto* e = new GameRecordEntry;
        e->kind = kind;
        e->team = club();
        e->player = holder;
        e->opponent = club();  // the club he played for in that game
        e->date = QDate(2019, 1, 5);
        e->extra = figure;
        g_RecordLists.gameRecords[book].append(e);
    };
    // The lowest plus/minus is kept negated so that the book keeps the highest figure; ice times in seconds.
    add(5, 24, 6);
    add(5, 23, 5);
    // 1500 seconds are shown as 25:00.
    add(5, 17, 1500);
    add(7, 24, 3);  // the playoffs' book
    const QVector<TeamHistoryGameRecordRow> rows = teamHistoryGameRecords(club(), false, false, false);
    ASSERT_EQ(rows.size(), kTeamHistoryGameRecordKinds);
    EXPECT_EQ(rows.at(24).title, QStringLiteral("LOWEST PLUS MINUS"));
    EXPECT_EQ(rows.at(24).value, QStringLiteral("-6"));
    EXPECT_EQ(rows.at(23).value, QStringLiteral("5"));
    EXPECT_EQ(rows.at(17).value, QStringLiteral("25:00"));
    EXPECT_EQ(rows.at(24).club, club()->GetFullName(-1));
    EXPECT_EQ(rows.at(0).value, QStringLiteral("-"));
    EXPECT_EQ(teamHistoryGameRecords(club(), false, true, false).at(24).value, QStringLiteral("-3"));
}

// Eight players with twenty seasons each give 160 candidates for a list of 100, so the cut falls
// among equal values. An unknown board code gives an empty list.
TEST_F(TeamHistoryViews, TheSeasonTopHundredKeepsItsCutAndTiesGoByLastName)
{
    for (int year = 2000; year < 2020; ++year)
        record(year, 1, 1, 0, 0, 0, 0, 0, false);
    for (int i = 0; i < 8; ++i) {
        // Created from NameH down to NameA, the reverse of the expected order, so that a list left
        // in order of creation would fail.
        CPlayer* p = freshPlayer(POSITION_CENTRE, QStringLiteral("Name%1").arg(char('H' - i)));
        for (int year = 2000; year < 2020; ++year)
            skaterLine(p, club()->id, year, 1, 80, 10 + year % 3, 0);
    }
    const QVector<TeamHistoryTopRow> top = teamHistorySeasonTop(club(), 518, false);
    ASSERT_EQ(top.size(), 100);
    EXPECT_EQ(top.first().value, 12.0);
    EXPECT_EQ(top.last().value, 11.0);
    EXPECT_EQ(top.at(0).player->GetLastName(), QStringLiteral("NameA"));
    EXPECT_TRUE(teamHistorySeasonTop(club(), 4711, false).isEmpty());
}

// The goalie who must be left out has the better average both times, so only the limits can keep
// him off. In 2019 he allows 0.80 a game against 3.08, but in 25 games and not 26. Over the career
// it is 2.10 against 2.39, with exactly 200 games against 201: the career list wants more than
// 200.
TEST_F(TeamHistoryViews, TheAverageBoardsNeedTwoHundredCareerAndTwentySixSeasonGames)
{
    // Only 2019 has a season record. The 175-game lines of 2018 would pass the season limit as
    // well, but the season list goes by the years the club has on record.
    record(2019, 1, 1, 0, 0, 0, 0, 0, false);
    CPlayer* few = freshPlayer(POSITION_GOALIE, QStringLiteral("Few"));
    goalieLine(few, club()->id, 2019, 25, 1500, 20, 700);
    goalieLine(few, club()->id, 2018, 175, 10500, 400, 5000);
    CPlayer* enough = freshPlayer(POSITION_GOALIE, QStringLiteral("Enough"));
    goalieLine(enough, club()->id, 2019, 26, 1560, 80, 700);
    goalieLine(enough, club()->id, 2018, 175, 10500, 400, 5000);
    const QVector<TeamHistoryTopRow> season = teamHistorySeasonTop(club(), 605, false);
    ASSERT_EQ(season.size(), 1);
    EXPECT_EQ(season.at(0).player, enough);
    const QVector<TeamHistoryTopRow> career = teamHistoryCareerTop(club(), 605, false);
    ASSERT_EQ(career.size(), 1);
    EXPECT_EQ(career.at(0).player, enough);
}

// A null letter means no filter, and the lower-case b finds Berg, so case does not matter. A
// player with several seasons is one row with the span of his years and the sum of his games.
TEST_F(TeamHistoryViews, TheIndexLetterFiltersByTheInitialOfTheLastName)
{
    CPlayer* a = freshPlayer(POSITION_CENTRE, QStringLiteral("Aalto"));
    CPlayer* b = freshPlayer(POSITION_CENTRE, QStringLiteral("Berg"));
    skaterLine(a, club()->id, 2018, 1, 10, 1, 1);
    skaterLine(a, club()->id, 2019, 1, 10, 1, 1);
    skaterLine(b, club()->id, 2019, 1, 10, 1, 1);
    const TeamHistoryIndex all = teamHistoryPlayerIndex(club(), false, 1, false, QChar());
    EXPECT_EQ(all.rows.size(), 2);
    const TeamHistoryIndex onlyB = teamHistoryPlayerIndex(club(), false, 1, false, QLatin1Char('b'));
    ASSERT_EQ(onlyB.rows.size(), 1);
    EXPECT_EQ(onlyB.rows.at(0).player, b);
    const TeamHistoryIndex onlyA = teamHistoryPlayerIndex(club(), false, 1, false, QLatin1Char('A'));
    ASSERT_EQ(onlyA.rows.size(), 1);
    EXPECT_EQ(onlyA.rows.at(0).cells.at(0), QStringLiteral("2018-2019"));
    EXPECT_EQ(onlyA.rows.at(0).cells.at(1), QStringLiteral("20"));
}

// Both players have a past season with the club and now belong to another team. What separates
// them is the franchise: the farm player's is still the club, so he has not left the organisation.
TEST_F(TeamHistoryViews, AFarmPlayerOfTheOrganisationIsNoAlumnusAndGoalieCellsOfASkaterShowADash)
{
    CPlayer* gone = freshPlayer(POSITION_CENTRE);
    skaterLine(gone, club()->id, 2018, 1, 10, 1, 1);
    gone->teamId = world.teams.at(1)->id;
    gone->FranchiseId = world.teams.at(1)->id;
    CPlayer* farm = freshPlayer(POSITION_CENTRE);
    skaterLine(farm, club()->id, 2018, 1, 10, 1, 1);
    farm->teamId = world.teams.at(2)->id;
    farm->FranchiseId = club()->id;
    // An earlier screen left goalie figures in his totals.
    gone->EditGoalieTotals().GoalsAgainstAverage = 3.5;
    const QVector<TeamHistoryAlumnusRow> alumni = teamHistoryActiveAlumni(club());
    ASSERT_EQ(alumni.size(), 1);
    EXPECT_EQ(alumni.at(0).player, gone);
    // The cell goes by position and not by whether a figure exists, otherwise the 3.5 set above
    // would show.
    EXPECT_EQ(alumni.at(0).cells.at(6), QStringLiteral("-"));  // GAA
    EXPECT_EQ(alumni.at(0).cells.at(1), QStringLiteral("1"));
}

// Row n - 1 belongs to number n while no number needs extra rows. Looking for 9 must not also find
// 19, neither for the names nor for the gold of the retired number.
TEST_F(TeamHistoryViews, NumbersNineAndNineteenAreBothListedAndARetiredNumberIsGold)
{
    CPlayer* nine = freshPlayer(POSITION_CENTRE);
    skaterLine(nine, club()->id, 2018, 1, 10, 1, 1, 9);
    CPlayer* nineteen = freshPlayer(POSITION_CENTRE);
    skaterLine(nineteen, club()->id, 2018, 1, 10, 1, 1, 19);
    RetiredNumber retired;
    retired.number = 9;
    retired.kind = RetiredNumber::Retired;
    // A retired number refers to a person by a key, which for an active player is derived from his
    // id.
    retired.personId = RetiredNumber::PersonOfActivePlayer(nine->id);
    club()->retiredNumbers.append(retired);
    const QVector<TeamHistoryNumberRow> rows = teamHistoryJerseyNumbers(club());
    ASSERT_EQ(rows.size(), 99);
    EXPECT_TRUE(rows.at(8).players.contains(QStringLiteral("#d6bd00")));
    EXPECT_TRUE(rows.at(8).players.contains(nine->GetFullName()));
    EXPECT_FALSE(rows.at(8).players.contains(nineteen->GetFullName()));
    EXPECT_TRUE(rows.at(18).players.contains(nineteen->GetFullName()));
    EXPECT_FALSE(rows.at(18).players.contains(QStringLiteral("#d6bd00")));
}

// A number with many wearers is spread over several rows. Only the first carries the number and
// the following ones carry 0, so number 5 moves from index 4 to index 6. Code that finds a number
// by its index has to allow for this.
TEST_F(TeamHistoryViews, FifteenWearersFillThreeRows)
{
    for (int i = 0; i < 15; ++i)
        skaterLine(freshPlayer(POSITION_CENTRE), club()->id, 2018, 1, 10, 1, 1, 4);
    const QVector<TeamHistoryNumberRow> rows = teamHistoryJerseyNumbers(club());
    ASSERT_EQ(rows.size(), 99 + 2);
    EXPECT_EQ(rows.at(3).number, 4);
    EXPECT_EQ(rows.at(4).number, 0);
    EXPECT_EQ(rows.at(5).number, 0);
    EXPECT_EQ(rows.at(6).number, 5);
}

}  // namespace

namespace {

// With the second argument true the rows come from the competition records and not from the season
// records. An unknown tournament still gives a row with its figures, but the name and the finish
// stay empty.
TEST_F(TeamHistoryViews, ANationalTeamsSeasonsAreItsTournamentsWithoutRunningSeasonOrAttendance)
{
    auto* known = new TeamStatLine;
    known->season = 2018;
    known->tournamentId = 4711;  // names no tournament of the list
    known->regulationWins = 3;
    known->overtimeWins = 1;
    known->ties = 1;
    known->regulationLosses = 2;
    club()->competitionRecords.append(known);
    const TeamHistorySeasons s = teamHistorySeasons(club(), true);
    ASSERT_EQ(s.rows.size(), 1);
    EXPECT_FALSE(s.rows.at(0).running);
    EXPECT_EQ(s.rows.at(0).wins, 4);
    EXPECT_EQ(s.rows.at(0).tiesAndOvertimeLosses, 1);
    EXPECT_TRUE(s.rows.at(0).competitionText.isEmpty());
    EXPECT_TRUE(s.rows.at(0).finishText.isEmpty());
    EXPECT_FALSE(s.totalsShown);
    EXPECT_EQ(s.championships, 0);
    // Without a tournament the national table lists nobody.
    EXPECT_TRUE(teamHistorySeasonStats(club(), 2018, false, 1, true, nullptr).rows.isEmpty());
}

}  // namespace

namespace {

// A record holds the tournament's key, which all its editions share, so the season has to pick the
// edition. Season 2019 runs into 2020: the edition of May 2020 belongs to it, that of May 2019 to
// the season before.
TEST_F(TeamHistoryViews, ANationalTeamsRecordNamesItsCompetitionByKeyAndTheFinalGivesFirstAndSecond)
{
    auto* tournament = new CTournament;
    tournament->m_iId = g_TournamentList.size();
    tournament->m_iKey = 300;
    tournament->m_sName = QStringLiteral("Nations Cup");
    tournament->m_dateStart = QDate(2019, 5, 1);  // an edition of the season before
    auto* edition = new CTournament;
    // Neither tournament is in the list yet, so the second id is one higher; both ids then equal
    // the positions they take when appended.
    edition->m_iId = g_TournamentList.size() + 1;
    edition->m_iKey = 300;
    edition->m_sName = QStringLiteral("Nations Cup");
    edition->m_dateStart = QDate(2020, 5, 1);  // the edition of season 2019
    // The only series of the last round is the final, won by the club 9 to 0. The third team has a
    // record but no series, so its finish stays empty.
    edition->m_lRound0.append(TournamentSeries{club(), world.teams.at(1), 9, 0});
    g_TournamentList << tournament << edition;
    for (CTeam* team : {club(), world.teams.at(1), world.teams.at(2)}) {
        auto* record = new TeamStatLine;
        record->season = 2019;
        record->tournamentId = 300;
        record->regulationWins = 2;
        team->competitionRecords.append(record);
    }
    const TeamHistorySeasons winner = teamHistorySeasons(club(), true);
    ASSERT_EQ(winner.rows.size(), 1);
    EXPECT_EQ(winner.rows.at(0).tournamentId, edition->m_iId);
    EXPECT_EQ(winner.rows.at(0).finishText, QStringLiteral("1st"));
    EXPECT_EQ(winner.championships, 1);
    const TeamHistorySeasons finalist = teamHistorySeasons(world.teams.at(1), true);
    EXPECT_EQ(finalist.rows.at(0).finishText, QStringLiteral("2nd"));
    EXPECT_EQ(finalist.championships, 0);
    EXPECT_TRUE(teamHistorySeasons(world.teams.at(2), true).rows.at(0).finishText.isEmpty());
    // The list is global and would keep pointing at deleted tournaments, so both are taken out
    // before they are freed.
    g_TournamentList.removeAll(tournament);
    g_TournamentList.removeAll(edition);
    delete tournament;
    delete edition;
}

}  // namespace

namespace {

// A national-team tournament's bronze series (the second series of the last round) names the third place: its
// winner reads "3rd", its loser and a team that reached neither series read nothing.
TEST_F(TeamHistoryViews, ANationalTeamThatWinsTheBronzeSeriesFinishesThird)
{
    ASSERT_GE(world.teams.size(), 4);
    auto* edition = new CTournament;
    edition->m_iId = g_TournamentList.size();
    edition->m_iKey = 301;
    edition->m_iType = 50;  // a national-team tournament: the bronze series is decided by its wins
    edition->m_sName = QStringLiteral("Nations Trophy");
    edition->m_dateStart = QDate(2020, 5, 1);
    edition->m_lRound0.append(TournamentSeries{club(), world.teams.at(1), 1, 0});
    // The second-named team wins this one, so a reading that takes the first team of a series as
    // its winner would swap third place with the empty finish.
    edition->m_lRound0.append(TournamentSeries{world.teams.at(2), world.teams.at(3), 0, 1});
    g_TournamentList << edition;
    for (int i = 0; i < 4; ++i) {
        auto* record = new TeamStatLine;
        record->season = 2019;
        record->tournamentId = 301;
        record->regulationWins = 1;
        world.teams.at(i)->competitionRecords.append(record);
    }
    const struct
    {
        int team;
        const char* finish;
    } cases[] = {{0, "1st"}, {1, "2nd"}, {3, "3rd"}, {2, ""}};
    for (const auto& c : cases) {
        const TeamHistorySeasons s = teamHistorySeasons(world.teams.at(c.team), true);
        ASSERT_EQ(s.rows.size(), 1) << c.team;
        EXPECT_EQ(s.rows.at(0).tournamentId, edition->m_iId) << c.team;
        EXPECT_EQ(s.rows.at(0).finishText, QLatin1String(c.finish)) << c.team;
    }
    g_TournamentList.removeAll(edition);
    delete edition;
}

}  // namespace
