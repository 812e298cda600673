// A league's history without widgets: the seasons overview and its champions, one season's table and totals.
#include "app/history/league_history.h"
#include "app/standings/standings_rows.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "support/league_history_world.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::LeagueHistoryWorld;

// Drives the league history functions as plain calls and checks the values they return, with no
// screen involved. Google Test builds a new object of this class for each test, so a test may
// rewrite clubs, rules and tournaments through the fixture and then call a view function to see
// the effect. The view functions return finished results rather than live views, so after a change
// to the world they have to be called again. Data runs from season records, competition records
// and tournament rounds into career rows, season tables, standings and playoffs, and from playoffs
// on into a bracket page and its slots. Process-wide globals take part as well, among them the
// rules list, the national teams and the current selection.
class LeagueHistoryViews : public ::testing::Test
{
protected:
    // Sets the league alone and leaves the other fields at their defaults, so the functions take
    // the league path.
    LeagueHistorySubject leagueView() const
    {
        LeagueHistorySubject s;
        s.league = fixture.league();
        return s;
    }
    // The subject carries one edition, yet stands for the whole competition: the career built from
    // it lists two editions, and asking for season 2018 finds the other one.
    LeagueHistorySubject tournamentView() const
    {
        LeagueHistorySubject s;
        s.tournamentView = true;
        s.tournament = fixture.tournament(LeagueHistoryWorld::kNationsCup2019);
        return s;
    }

    // Must stay declared before the history fixture, because members are constructed in
    // declaration order and the fixture is built from this world. Destruction runs the other way
    // round, so the world outlives what refers to it.
    rkv_test::FixtureWorld world{6};
    LeagueHistoryWorld fixture{world};
};

TEST_F(LeagueHistoryViews, CareerRowsAreNewestFirstWithTheRunningSeasonOnTop)
{
    const LeagueHistoryCareer career = leagueHistoryCareer(leagueView());
    ASSERT_TRUE(career.shown);
    // An ASSERT leaves the test at once, which matters here because the lines below index the rows
    // with at(), and that is not allowed past the end. The same pattern guards the indexed checks
    // in the other tests.
    ASSERT_EQ(career.rows.size(), 3);
    EXPECT_EQ(career.rows.at(0).year, 2020);
    EXPECT_TRUE(career.rows.at(0).running);
    EXPECT_EQ(career.rows.at(1).year, 2019);
    EXPECT_EQ(career.rows.at(2).year, 2018);
    EXPECT_EQ(career.rows.at(1).teams[0], fixture.club(0));
    EXPECT_EQ(career.rows.at(2).teams[0], fixture.club(1));
    // Six clubs of 30 games: 90 league games; goals 80..85 sum to 495.
    EXPECT_DOUBLE_EQ(career.rows.at(2).goalsPerGame, 495.0 / 90.0);
    // Both averages divide by league games, where one game counts once for its two clubs: 6 × 30 /
    // 2 = 90. That gives 495 / 90 = 5.5 goals and 135 / 90 = 1.5 power-play goals.
    EXPECT_DOUBLE_EQ(career.rows.at(2).powerPlayGoalsPerGame, 135.0 / 90.0);
    EXPECT_EQ(career.rows.at(2).attendance, 10250);
    // The running season's champion is the playoffs' winner.
    EXPECT_EQ(career.rows.at(0).teams[0], fixture.club(0));
}

// Titles come from two sources: the champion flag on a past season's record and the winner of the
// running playoffs. Taking the playoff final away must therefore lower club 0 from two titles to
// one.
TEST_F(LeagueHistoryViews, TheChampionsBoxCountsTitlesAndKeepsTheEarlierClubAheadOnATie)
{
    // Club 0: 2019 and the running playoffs; club 1: 2018.
    LeagueHistoryCareer career = leagueHistoryCareer(leagueView());
    EXPECT_EQ(career.champions[0].team, fixture.club(0));
    EXPECT_EQ(career.champions[0].titles, 2);
    EXPECT_EQ(career.champions[1].team, fixture.club(1));
    EXPECT_EQ(career.champions[1].titles, 1);
    // Places in the box without a club hold a null team, so whoever reads the box has to check for
    // null before using the entry.
    EXPECT_EQ(career.champions[2].team, nullptr);
    // Without the playoffs' winner both have one title: the earlier club in the list stays ahead.
    fixture.tournament(LeagueHistoryWorld::kPlayoffs)->m_lRound0.clear();
    // The earlier result is a value that does not follow the world, so the career has to be built
    // again once the final's list is empty.
    career = leagueHistoryCareer(leagueView());
    EXPECT_EQ(career.champions[0].team, fixture.club(0));
    EXPECT_EQ(career.champions[1].team, fixture.club(1));
    EXPECT_EQ(career.champions[0].titles, 1);
    EXPECT_EQ(career.champions[1].titles, 1);
}

TEST_F(LeagueHistoryViews, APastSeasonWithoutAChampionHasNoneAndAMissingLeagueShowsNothing)
{
    // Clears the flag on all records of all clubs. With no flagged club the past rows must hold a
    // null champion instead of some fallback club, while the rows themselves remain.
    for (CTeam* team : fixture.world.teams)
        for (TeamSeasonRecord* r : team->seasonRecords)
            r->champion = false;
    const LeagueHistoryCareer career = leagueHistoryCareer(leagueView());
    EXPECT_EQ(career.rows.at(1).teams[0], nullptr);
    EXPECT_EQ(career.rows.at(2).teams[0], nullptr);
    // A default subject has neither league nor tournament. The result is still complete and can be
    // read, just not shown, with no rows and null champions.
    const LeagueHistoryCareer none = leagueHistoryCareer(LeagueHistorySubject{});
    EXPECT_FALSE(none.shown);
    EXPECT_TRUE(none.rows.isEmpty());
    EXPECT_EQ(none.champions[0].team, nullptr);
}

TEST_F(LeagueHistoryViews, TheTournamentsEditionsListTheirMedallists)
{
    const LeagueHistoryCareer career = leagueHistoryCareer(tournamentView());
    ASSERT_EQ(career.rows.size(), 2);
    EXPECT_EQ(career.rows.at(0).year, 2019);
    // The teams of an edition's row stand in medal order: winner, runner-up, third. In 2019 these
    // are nations 1, 0 and 2.
    EXPECT_EQ(career.rows.at(0).teams[0], g_NationalTeamList.at(1));
    EXPECT_EQ(career.rows.at(0).teams[1], g_NationalTeamList.at(0));
    EXPECT_EQ(career.rows.at(0).teams[2], g_NationalTeamList.at(2));
    EXPECT_EQ(career.rows.at(1).year, 2018);
    EXPECT_EQ(career.rows.at(1).teams[0], g_NationalTeamList.at(0));
    // Nations 0 and 1 have one title each. Nation 0 leads because it stands earlier in the
    // national team list, although the newest row, 2019, belongs to nation 1; the order of the
    // rows does not decide the tie.
    EXPECT_EQ(career.champions[0].team, g_NationalTeamList.at(0));
    EXPECT_EQ(career.champions[0].titles, 1);
    EXPECT_EQ(career.champions[1].team, g_NationalTeamList.at(1));
}

TEST_F(LeagueHistoryViews, TheSubjectNeverReadsPastItsLists)
{
    // The subject is built from global selection values, which can be stale. An id that matches no
    // league must give a null league, not an entry from some other place in the list.
    g_CurrentLeagueId = 4711;
    EXPECT_EQ(leagueHistorySubject().league, nullptr);
    g_NationalTeamsView = true;
    g_CurrentTournamentIndex = 99;
    // The view flag survives a bad index: the subject still says it is a tournament view, but its
    // tournament is null. Callers have to test the pointer, not just the flag.
    EXPECT_TRUE(leagueHistorySubject().tournamentView);
    EXPECT_EQ(leagueHistorySubject().tournament, nullptr);
    g_CurrentTournamentIndex = LeagueHistoryWorld::kNationsCup2018;
    EXPECT_EQ(leagueHistorySubject().tournament, fixture.tournament(LeagueHistoryWorld::kNationsCup2018));
    // Negative positions need their own check, since comparing with the list's size alone would
    // let them through.
    EXPECT_EQ(leagueHistoryLeagueAt(-1), nullptr);
    EXPECT_EQ(leagueHistoryTournamentAt(-5), nullptr);
    // The id is a global that outlives this test object, so 4711 must not be left behind for tests
    // that run later in the same process.
    g_CurrentLeagueId = 0;
}

TEST_F(LeagueHistoryViews, ThePastSeasonTableHasEveryClubsRecordAndTotals)
{
    // The last argument is the edition shown before, used as a fallback for tournaments. A league
    // needs none, hence null.
    const LeagueHistorySeason season = leagueHistorySeason(leagueView(), 2018, nullptr);
    ASSERT_TRUE(season.shown);
    ASSERT_EQ(season.years.size(), 3);
    // The year box runs from oldest to newest, the opposite of the career rows. Index 0 is 2018
    // and index 2 the running season 2020, and selectedIndex counts in this order.
    EXPECT_EQ(season.years.at(0).text, QStringLiteral("2018/2019"));
    EXPECT_EQ(season.years.at(2).text, QStringLiteral("2020/2021"));
    EXPECT_EQ(season.selectedIndex, 0);
    ASSERT_EQ(season.rows.size(), 6);
    EXPECT_EQ(season.champion, fixture.club(1));
    EXPECT_EQ(season.rows.at(0).counters[0], 80);
    // 80 goals in 30 games are 2.67, shown with one decimal as 2.7.
    EXPECT_EQ(season.rows.at(0).goalsPerGame, QStringLiteral("2.7"));
    EXPECT_EQ(season.rows.at(0).powerPlayPercent, QStringLiteral("20.0"));
    EXPECT_EQ(season.rows.at(0).penaltyKillPercent, QStringLiteral("85.0"));
    EXPECT_EQ(season.totals.counters[0], 495);
    // The totals divide by club games, not league games: 495 goals over 6 × 30 = 180 games are
    // 2.75, shown as 2.8. The career row halves the games and so gets 5.5 for the same season.
    EXPECT_EQ(season.totals.goalsPerGame, QStringLiteral("2.8"));
}

TEST_F(LeagueHistoryViews, TotalsSumInFullWidthAndPercentAveragesCountOnlyRowsWithChances)
{
    // Six clubs of 60,000 penalty minutes: 360,000, past the 16-bit range.
    for (CTeam* team : fixture.world.teams)
        for (TeamSeasonRecord* r : team->seasonRecords)
            if (r->seasonYear == 2019) {
                // One club's 60000 still fits into 16 bits, whose limit is 65535, but the sum does
                // not: a 16-bit total would wrap to 360000 - 5 × 65536 = 32320. The totals need a
                // wider type than the counters they add up.
                r->statLine.statCounters[TeamCounter::PenaltyMinutes] = 60000;
                if (team == fixture.club(5)) {
                    // Without chances or times shorthanded a percentage would divide by zero. Club
                    // 5 therefore has no percentage at all, which is not the same as having 0 per
                    // cent.
                    r->statLine.statCounters[TeamCounter::PowerPlayChances] = 0;
                    r->statLine.statCounters[TeamCounter::TimesShorthanded] = 0;
                }
            }
    const LeagueHistorySeason season = leagueHistorySeason(leagueView(), 2019, nullptr);
    EXPECT_EQ(season.totals.counters[TeamCounter::PenaltyMinutes], 360000);
    // PP% of the five clubs with chances: 20..24 per cent, average 22.0 (not 18.3 over six rows).
    EXPECT_EQ(season.totals.powerPlayPercent, QStringLiteral("22.0"));
    // Penalty killing follows the same rule. If club 5 were counted as zero, the average would
    // fall from 85.0 to 5 × 85 / 6 = 70.8.
    EXPECT_EQ(season.totals.penaltyKillPercent, QStringLiteral("85.0"));
    // The row without chances shows a dash while the totals still show a number, because the other
    // five rows have one.
    EXPECT_EQ(season.rows.at(5).powerPlayPercent, QStringLiteral("-"));
}

TEST_F(LeagueHistoryViews, TheRunningSeasonBeforeItsFirstGameShowsDashes)
{
    const LeagueHistorySeason season = leagueHistorySeason(leagueView(), 2020, nullptr);
    ASSERT_EQ(season.rows.size(), 6);
    EXPECT_EQ(season.selectedIndex, 2);
    // Before the first game the two texts differ: a row's goals per game is an empty string, while
    // its percentages and the totals use a dash. Code that tests for "no value" must know both
    // forms.
    EXPECT_TRUE(season.rows.at(0).goalsPerGame.isEmpty());
    EXPECT_EQ(season.rows.at(0).powerPlayPercent, QStringLiteral("-"));
    EXPECT_EQ(season.totals.goalsPerGame, QStringLiteral("-"));
    EXPECT_EQ(season.totals.powerPlayPercent, QStringLiteral("-"));
    // The champion comes from the playoffs' final and not from the table, so it is known here even
    // though no league games are counted.
    EXPECT_EQ(season.champion, fixture.club(0));
}

TEST_F(LeagueHistoryViews, AYearTheBoxDoesNotListSelectsItsFirstEntry)
{
    // The selection and the rows are worked out separately. An unlisted year moves the box to its
    // first entry, 2018, but the rows stay those of 1995, which has none, so the table does not
    // quietly show another season.
    const LeagueHistorySeason season = leagueHistorySeason(leagueView(), 1995, nullptr);
    EXPECT_EQ(season.selectedIndex, 0);
    EXPECT_TRUE(season.rows.isEmpty());
}

TEST_F(LeagueHistoryViews, TheTournamentsSeasonIsItsEditionOfThatSeason)
{
    // The subject holds the 2019 edition, but the year asked for decides: the result must be the
    // edition of season 2018.
    const LeagueHistorySeason season = leagueHistorySeason(tournamentView(), 2018, nullptr);
    ASSERT_TRUE(season.shown);
    EXPECT_EQ(season.edition, fixture.tournament(LeagueHistoryWorld::kNationsCup2018));
    ASSERT_EQ(season.years.size(), 2);
    // An edition is labelled with the one calendar year in which it starts, where a league season
    // is labelled with two, as in "2018/2019". Label and season year differ by one here, so code
    // must pass on the entry's year field and not parse its text.
    EXPECT_EQ(season.years.at(0).text, QStringLiteral("2019"));
    EXPECT_EQ(season.selectedIndex, 0);
    // The box names an edition by the year it starts and chooses its season: the edition of May 2020 is the
    // season 2019's, and choosing it shows it.
    EXPECT_EQ(season.years.at(0).year, 2018);
    EXPECT_EQ(season.years.at(1).text, QStringLiteral("2020"));
    ASSERT_EQ(season.years.at(1).year, 2019);
    // Feeds the box's own year value back in, as a user's choice would, and hands over the edition
    // shown so far. The round trip has to end on the entry that was chosen, index 1.
    const LeagueHistorySeason chosen = leagueHistorySeason(tournamentView(), season.years.at(1).year, season.edition);
    EXPECT_EQ(chosen.edition, fixture.tournament(LeagueHistoryWorld::kNationsCup2019));
    EXPECT_EQ(chosen.selectedIndex, 1);
    ASSERT_EQ(season.rows.size(), 4);
    EXPECT_EQ(season.champion, g_NationalTeamList.at(0));
    EXPECT_EQ(season.rows.at(3).teamType, 2);
    EXPECT_EQ(season.rows.at(3).powerPlayPercent, QStringLiteral("-"));
    // No edition of 2030: the previous one stays.
    const LeagueHistorySeason kept = leagueHistorySeason(tournamentView(), 2030, season.edition);
    EXPECT_EQ(kept.edition, season.edition);
}

TEST_F(LeagueHistoryViews, APastSeasonsStandingsUseItsDivisionNamesAndMarkTheChampionAndPlayoffClubs)
{
    // The last argument is the grouping: 0 gives divisions, 1 conferences and 2 the whole league
    // as one table. The flags for divisions and conferences tell what the season offers, whichever
    // grouping is asked for.
    const LeagueHistoryStandings divisions = leagueHistoryStandings(fixture.league(), 2018, 0);
    EXPECT_TRUE(divisions.hasDivisions);
    EXPECT_TRUE(divisions.hasConferences);
    EXPECT_EQ(divisions.grouping, 0);
    ASSERT_EQ(divisions.groups.size(), 4);
    // Past seasons carry their own division names. The running season calls its first division
    // "NORTH", so reading the present name here would fail.
    EXPECT_EQ(divisions.groups.at(0).title, QStringLiteral("NORTHERN"));
    ASSERT_EQ(divisions.groups.at(0).rows.size(), 2);
    // Club 1 has more points than club 0 and was the champion of 2018; club 0 made the playoffs.
    EXPECT_EQ(divisions.groups.at(0).rows.at(0).team, fixture.club(1));
    // The marks are appended to the displayed name, so a row must be matched by its team pointer
    // and not by its name. The champion gets (C) and not (P), and a club that did neither keeps a
    // bare name.
    EXPECT_TRUE(divisions.groups.at(0).rows.at(0).name.endsWith(QStringLiteral(" (C)")));
    EXPECT_TRUE(divisions.groups.at(0).rows.at(1).name.endsWith(QStringLiteral(" (P)")));
    EXPECT_EQ(divisions.groups.at(3).title, QStringLiteral("INLAND"));
    EXPECT_FALSE(divisions.groups.at(3).rows.at(0).name.contains(QLatin1Char('(')));

    const LeagueHistoryStandings conferences = leagueHistoryStandings(fixture.league(), 2018, 1);
    ASSERT_EQ(conferences.groups.size(), 2);
    EXPECT_EQ(conferences.groups.at(1).title, QStringLiteral("WESTERN"));
    EXPECT_EQ(conferences.groups.at(1).rows.size(), 3);
    // Rows are ranked inside their group, so the leader of the second conference is club 5,
    // wherever it stands in the club list.
    EXPECT_EQ(conferences.groups.at(1).rows.at(0).team, fixture.club(5));

    const LeagueHistoryStandings league = leagueHistoryStandings(fixture.league(), 2018, 2);
    ASSERT_EQ(league.groups.size(), 1);
    ASSERT_EQ(league.groups.at(0).rows.size(), 6);
    EXPECT_EQ(league.groups.at(0).rows.at(0).position, 1);
    EXPECT_EQ(league.groups.at(0).rows.at(0).games, 30);
    EXPECT_EQ(league.groups.at(0).rows.at(0).wins, 15);
}

TEST_F(LeagueHistoryViews, TheStandingsColumnsFollowTheRulesForOvertimeAndShootoutLosses)
{
    for (CTeam* team : fixture.world.teams)
        for (TeamSeasonRecord* r : team->seasonRecords) {
            // Gives all records 3 overtime losses, 2 shoot-out losses and 1 tie. The three numbers
            // differ, so each sum below shows which of them went into it.
            r->overtimeLosses = 3;
            r->shootoutLosses = 2;
            r->ties = 1;
        }
    // Losses that earn no point join the 20 regulation losses: with no points at all 20 + 3 + 2 =
    // 25, with a shoot-out point alone 20 + 3 = 23. The sixth column holds the tie when neither
    // loss earns a point, the 2 shoot-out losses when just those do, and 3 + 2 = 5 as soon as
    // overtime earns one. With an overtime point alone the shoot-out losses therefore show in both
    // columns: 20 + 2 = 22 losses and 5 in the sixth.
    struct Case {
        int overtimePoint, shootoutPoint;
        bool ties;
        int losses, sixth;
    };
    // Club 0 of 2019: 20 regulation losses.
    const Case cases[] = {{0, 0, true, 25, 1}, {1, 1, false, 20, 5}, {1, 0, false, 22, 5}, {0, 1, false, 23, 2}};
    for (const Case& c : cases) {
        // The rules are changed in place and the standings built anew in each round of the loop,
        // since the columns depend on the rules at the time of the call.
        fixture.world.rules->PointsLossOvertime = c.overtimePoint;
        fixture.world.rules->PointsLossPenaltys = c.shootoutPoint;
        const LeagueHistoryStandings s = leagueHistoryStandings(fixture.league(), 2019, 2);
        // Points into the rows owned by s, so it is valid only as long as s lives, here until the
        // end of this loop step.
        const LeagueHistoryStandingsRow* row = nullptr;
        for (const LeagueHistoryStandingsRow& r : s.groups.at(0).rows)
            if (r.team == fixture.club(0))
                row = &r;
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(s.tiesLayout, c.ties) << c.overtimePoint << c.shootoutPoint;
        EXPECT_EQ(row->losses, c.losses) << c.overtimePoint << c.shootoutPoint;
        EXPECT_EQ(row->sixth, c.sixth) << c.overtimePoint << c.shootoutPoint;
    }
}

TEST_F(LeagueHistoryViews, TheGroupingFallsBackToWhatTheSeasonHasAndAMissingLeagueGivesNoGroups)
{
    // All three variables are passed by reference and start with values the season cannot satisfy.
    // The test passes only if the function overwrites them, with the grouping going from divisions
    // to the whole league, 2.
    int grouping = 0;
    bool divisions = true, conferences = true;
    leagueHistoryStandingsGroupings(fixture.league(), 1995, grouping, divisions, conferences);
    EXPECT_FALSE(divisions);
    EXPECT_FALSE(conferences);
    EXPECT_EQ(grouping, 2);
    // No league and no records are different cases: a null league gives no groups at all, while a
    // known league without records for the year gives one group without rows.
    const LeagueHistoryStandings none = leagueHistoryStandings(nullptr, 2019, 0);
    EXPECT_TRUE(none.groups.isEmpty());
    // A past season without records has its league table with no rows.
    const LeagueHistoryStandings empty = leagueHistoryStandings(fixture.league(), 1995, 2);
    ASSERT_EQ(empty.groups.size(), 1);
    EXPECT_TRUE(empty.groups.at(0).rows.isEmpty());
}

TEST_F(LeagueHistoryViews, TheRunningSeasonsStandingsAreTheLiveOnesWithoutMarks)
{
    // The running season takes the league's present divisions instead of stored ones, hence the
    // title "NORTH". No champion mark appears, although the playoffs already have a winner.
    const LeagueHistoryStandings s = leagueHistoryStandings(fixture.league(), 2020, 0);
    EXPECT_EQ(s.grouping, 0);
    ASSERT_EQ(s.groups.size(), 4);
    EXPECT_EQ(s.groups.at(0).title, QStringLiteral("NORTH"));
    EXPECT_EQ(s.groups.at(0).rows.size(), 2);
    EXPECT_FALSE(s.groups.at(0).rows.at(0).name.contains(QStringLiteral("(C)")));
}

TEST_F(LeagueHistoryViews, ThePlayoffsOfASeasonFollowTheYearRule)
{
    // The league's running playoffs start in 2021, not in the world's year 2020: season 2020 looks in 2021.
    LeagueHistoryPlayoffs playoffs = leagueHistoryPlayoffs(leagueView(), 2020, 0);
    EXPECT_EQ(playoffs.tournament, fixture.tournament(LeagueHistoryWorld::kPlayoffs));
    ASSERT_EQ(playoffs.series.size(), 1);
    EXPECT_EQ(playoffs.series.at(0).teams[0], fixture.club(0));
    EXPECT_EQ(playoffs.series.at(0).wins[0], 4);
    // Under the same rule season 2019 looks for playoffs starting in 2020. The running ones start
    // in 2021, so they must not be shown for the season before.
    EXPECT_EQ(leagueHistoryPlayoffs(leagueView(), 2019, 0).tournament, nullptr);
    EXPECT_EQ(leagueHistoryPlayoffs(leagueView(), 2020, 3).tournament,
              fixture.tournament(LeagueHistoryWorld::kRelegation));
    // Running playoffs that started in the world's year: the season's own year.
    fixture.tournament(LeagueHistoryWorld::kPlayoffs)->m_dateStart = QDate(2020, 9, 1);
    // The start now falls in the world's year 2020, so the season's own year is searched and
    // season 2020 still finds its playoffs. The running playoffs' date thus shifts the search for
    // the whole league.
    EXPECT_EQ(leagueHistoryPlayoffs(leagueView(), 2020, 0).tournament,
              fixture.tournament(LeagueHistoryWorld::kPlayoffs));
    EXPECT_EQ(leagueHistoryPlayoffs(LeagueHistorySubject{}, 2020, 0).tournament, nullptr);
}

TEST_F(LeagueHistoryViews, ATournamentNotYetStartedSaysWhenItStarts)
{
    const LeagueHistoryPlayoffs played = leagueHistoryPlayoffs(tournamentView(), 2018, 0);
    EXPECT_FALSE(played.notStarted);
    EXPECT_EQ(played.series.size(), 1);
    // An edition of season 2020 starting after the world's date of 15 August 2020.
    fixture.tournament(LeagueHistoryWorld::kNationsCup2019)->m_dateStart = QDate(2021, 5, 1);
    // Moving the start to May 2021 also moves the edition to another season: an edition of May
    // 2020 belongs to 2019, one of May 2021 to 2020.
    const LeagueHistoryPlayoffs coming = leagueHistoryPlayoffs(tournamentView(), 2020, 0);
    ASSERT_NE(coming.tournament, nullptr);
    // An edition still to come keeps its tournament pointer but has a message in place of series.
    // Callers need to look at notStarted as well as at the pointer.
    ASSERT_TRUE(coming.notStarted);
    EXPECT_EQ(coming.message, QStringLiteral("The Nations Cup starts on May 1st, 2021"));
    EXPECT_TRUE(coming.series.isEmpty());
}

// The fixture's playoffs with the rounds of depth `rounds` played (1 the final alone ... 4 from the round of
// sixteen); every round before the final gets its full count of series, club k against club k + 1 by turns.
void playRounds(CTournament& t, int rounds, const QList<CTeam*>& clubs)
{
    // The lists count from the final outwards: index 0 is the final, 1 the semi-finals, 2 the
    // quarter-finals and 3 the round of sixteen.
    QList<TournamentSeries>* lists[] = {&t.m_lRound0, &t.m_lRound1, &t.m_lRound2, &t.m_lRound3};
    for (int round = 0; round < 4; ++round) {
        // The series formats run in the opposite direction, with the final at index 3, hence 3 -
        // round. A format of 0 marks a round as not played. With two rounds, indexes 3 and 2
        // become 4 and indexes 1 and 0 become 0.
        t.m_iSeriesFormat[3 - round] = round < rounds ? 4 : 0;
        // The final keeps the series it already has, so callers set it themselves or rely on the
        // fixture's. Rounds that are not played keep old entries in their lists; their format of 0
        // is what switches them off.
        if (round == 0 || round >= rounds)
            continue;
        lists[round]->clear();
        // The number of series doubles with each step away from the final: 2, 4, 8.
        const int count = 1 << round;
        // Clubs repeat after six: series 3 pairs clubs 0 and 1 again, and series 5 pairs clubs 4
        // and 5 with 4 to 1 wins. Two rounds reach index 3, so four clubs are enough; three or
        // more rounds reach index 5 and need six.
        for (int k = 0; k < count; ++k)
            lists[round]->append(TournamentSeries{clubs.at((2 * k) % 6), clubs.at((2 * k + 1) % 6), 4, uint8_t(k % 4)});
    }
}

// Finds a slot by its box name. If no slot has that name, a default slot comes back whose own box
// name is empty, and that is how tests tell a missing box from a box without a series.
LeagueHistoryBracketSlot slotOf(const QVector<LeagueHistoryBracketSlot>& cells, const QString& box)
{
    for (const LeagueHistoryBracketSlot& slot : cells)
        if (slot.box == box)
            return slot;
    return LeagueHistoryBracketSlot();
}

TEST_F(LeagueHistoryViews, TwoConferencesMeetInTheMiddleAndEachHalfTakesItsPartOfTheRound)
{
    CTournament& t = *fixture.tournament(LeagueHistoryWorld::kPlayoffs);
    // Uses all four rounds, so that each half of the bracket has boxes in the rounds before the
    // final.
    playRounds(t, 4, fixture.world.teams);
    const LeagueHistoryPlayoffs playoffs = leagueHistoryPlayoffs(leagueView(), 2020, 0);
    const BracketPage page = leagueHistoryBracketPage(playoffs, false, 0, 2020, 1920, 940, 0);
    EXPECT_TRUE(page.showTwoConference);
    EXPECT_FALSE(page.showStandard);
    EXPECT_EQ(page.champIcon, QStringLiteral("ChampIcon1"));
    const QVector<LeagueHistoryBracketSlot> cells = leagueHistoryBracketSlots(page, t);
    // A full bracket has 8 + 4 + 2 + 1 = 15 boxes.
    EXPECT_EQ(cells.size(), 15);
    // The left half shows the second half of each round's list, the right half the first.
    const struct {
        // Box numbers start at 1 and are shifted by half a round: in a round of n series, box g
        // shows series (g - 1 + n / 2) mod n. With n = 8, box 1 shows series 4, box 5 series 0 and
        // box 8 series 11 mod 8 = 3. The r number in the name is one more than the round's index.
        const char* box;
        int round;
        int series;
    } cases[] = {{"2confs_r4_game1", 3, 4}, {"2confs_r4_game5", 3, 0}, {"2confs_r4_game8", 3, 3},
                 {"2confs_r3_game1", 2, 2}, {"2confs_r3_game3", 2, 0}, {"2confs_r2_game1", 1, 1},
                 {"2confs_r2_game2", 1, 0}, {"2confs_r1_game1", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        const LeagueHistoryBracketSlot slot = slotOf(cells, QLatin1String(c.box));
        EXPECT_EQ(slot.round, c.round);
        ASSERT_TRUE(slot.hasSeries);
        // The round arrives as one flat list with four numbers per series, beginning with the
        // first team's id and ending with the second team's wins. Series 4 therefore starts at
        // index 16 and ends at index 19.
        const QVector<int32_t> list = t.GetBracketRound(uint16_t(c.round));
        EXPECT_EQ(slot.teamIds[0], list.at(4 * c.series));
        EXPECT_EQ(slot.wins[1], list.at(4 * c.series + 3));
    }
    EXPECT_EQ(slotOf(cells, QStringLiteral("2confs_r1_game1")).teamIds[0], fixture.club(0)->id);
    EXPECT_EQ(slotOf(cells, QStringLiteral("2confs_r1_game1")).wins[0], 4);
    // Every box names the clubs as they were called in the season shown.
    for (const BracketFill& fill : page.fills)
        EXPECT_EQ(fill.flags.season, 2020);

    // A round that is not played hides only its own boxes.
    t.m_iSeriesFormat[1] = 0;  // the quarter-finals
    // The same playoffs value can be used again because it points to the tournament, whose changed
    // format is read when the page and its slots are built.
    const BracketPage without = leagueHistoryBracketPage(playoffs, false, 0, 2020, 1920, 940, 0);
    const QVector<LeagueHistoryBracketSlot> rest = leagueHistoryBracketSlots(without, t);
    // Four quarter-final boxes disappear, 15 - 4 = 11. The round of sixteen lies further out and
    // stays, so the drawing does not stop at the gap.
    EXPECT_EQ(rest.size(), 11);
    EXPECT_TRUE(slotOf(rest, QStringLiteral("2confs_r3_game1")).box.isEmpty());
    EXPECT_TRUE(slotOf(rest, QStringLiteral("2confs_r4_game1")).hasSeries);
}

TEST_F(LeagueHistoryViews, OneConferenceDrawsTheBracketOfItsFirstPlayedRound)
{
    // An empty name for the second conference is enough to make the league count as having one
    // conference, which switches to the standard bracket.
    fixture.league()->SetConferenceName(1, QString());
    CTournament& t = *fixture.tournament(LeagueHistoryWorld::kPlayoffs);
    // The number of boxes is 2 to the power of the rounds, minus 1: 15, 7, 3 and 1. The final's
    // box name changes with the layout, and a bracket of one round shares both height and final
    // box with that of two, so a lone final is drawn in the two-round layout.
    const struct {
        int rounds;
        const char* trophy;
        int height;
        int boxes;
        const char* finalBox;
    } cases[] = {{4, "ChampIcon2", 867, 15, "r1_game1"},
                 {3, "ChampIcon4", 747, 7, "r1_game1_c1_r3"},
                 {2, "ChampIcon5", 429, 3, "r1_game1_c1_r2"},
                 {1, "ChampIcon6", 429, 1, "r1_game1_c1_r2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rounds);
        // Sets all four formats anew, so a smaller bracket is not disturbed by the rounds of the
        // case before.
        playRounds(t, c.rounds, fixture.world.teams);
        const LeagueHistoryPlayoffs playoffs = leagueHistoryPlayoffs(leagueView(), 2020, 0);
        const BracketPage page = leagueHistoryBracketPage(playoffs, false, 0, 2020, 1440, 860, 0);
        EXPECT_TRUE(page.showStandard);
        EXPECT_FALSE(page.showTwoConference);
        EXPECT_EQ(page.champIcon, QLatin1String(c.trophy));
        EXPECT_EQ(page.standard.height(), c.height);
        const QVector<LeagueHistoryBracketSlot> cells = leagueHistoryBracketSlots(page, t);
        EXPECT_EQ(cells.size(), c.boxes);
        const LeagueHistoryBracketSlot finalSlot = slotOf(cells, QLatin1String(c.finalBox));
        ASSERT_TRUE(finalSlot.hasSeries);
        EXPECT_EQ(finalSlot.teamIds[0], fixture.club(0)->id);
        EXPECT_EQ(finalSlot.teamIds[1], fixture.club(1)->id);
        // The final is still the fixture's own series, since playRounds leaves it alone; its 4 to
        // 1 must appear in each layout.
        EXPECT_EQ(finalSlot.wins[1], 1);
    }
}

TEST_F(LeagueHistoryViews, NoCompetitionOrAComingEditionGivesNoBracket)
{
    const BracketPage none = leagueHistoryBracketPage(LeagueHistoryPlayoffs(), false, 0, 2020, 1920, 940, 0);
    EXPECT_TRUE(none.fills.isEmpty());
    EXPECT_FALSE(none.showStandard || none.showTwoConference || none.showGroup || none.showBackground);
    // Here a tournament is present and the flag alone has to suppress the bracket. Otherwise a
    // coming edition would be drawn with boxes that have nothing to show.
    LeagueHistoryPlayoffs coming;
    coming.tournament = fixture.tournament(LeagueHistoryWorld::kNationsCup2019);
    coming.notStarted = true;
    EXPECT_TRUE(leagueHistoryBracketPage(coming, true, 0, 2020, 1920, 940, 0).fills.isEmpty());
    // A box whose series lies past its round's list shows no series.
    CTournament& t = *fixture.tournament(LeagueHistoryWorld::kPlayoffs);
    playRounds(t, 2, fixture.world.teams);
    // The format still says that the semi-finals are played while their list is one series short.
    // Both boxes must exist, and the second must report no series with -1 as team id instead of
    // reading past the list.
    t.m_lRound1.removeLast();
    fixture.league()->SetConferenceName(1, QString());
    const BracketPage page =
        leagueHistoryBracketPage(leagueHistoryPlayoffs(leagueView(), 2020, 0), false, 0, 2020, 1920, 940, 0);
    const QVector<LeagueHistoryBracketSlot> cells = leagueHistoryBracketSlots(page, t);
    EXPECT_TRUE(slotOf(cells, QStringLiteral("r2_game1_c1_r2")).hasSeries);
    EXPECT_FALSE(slotOf(cells, QStringLiteral("r2_game2_c1_r2")).hasSeries);
    EXPECT_EQ(slotOf(cells, QStringLiteral("r2_game2_c1_r2")).teamIds[0], -1);
}

TEST_F(LeagueHistoryViews, ANationalEditionsKnockoutFillsTheGroupBracketsCellsOfItsType)
{
    CTournament& cup = *fixture.tournament(LeagueHistoryWorld::kNationsCup2019);
    const QList<CTeam*> nations = g_NationalTeamList.mid(0, 4);
    cup.m_lGroup1 = {nations.at(0), nations.at(1)};
    cup.m_lGroup2 = {nations.at(2), nations.at(3)};
    // Two groups, then semi-finals and a final, the generic trophy over the final.
    playRounds(cup, 2, nations);
    cup.m_lRound1 = {TournamentSeries{nations.at(0), nations.at(3), 1, 0},
                     TournamentSeries{nations.at(2), nations.at(1), 0, 1}};
    cup.m_lRound0 = {TournamentSeries{nations.at(0), nations.at(1), 1, 0}};
    BracketPage page = leagueHistoryBracketPage(leagueHistoryPlayoffs(tournamentView(), 2019, 0), true, 0, 2019, 1920,
                                                940, 120);
    EXPECT_TRUE(page.showGroup);
    // The bracket begins below the group tables, whose height of 120 is the last argument of the
    // page call, so its top moves with the tables.
    EXPECT_EQ(page.group, QRect(0, 195, 1910, 510));
    EXPECT_EQ(page.champIcon, QStringLiteral("ChampIcon7"));
    EXPECT_FALSE(page.leagueTrophy);
    QVector<LeagueHistoryBracketSlot> cells = leagueHistoryBracketSlots(page, cup);
    ASSERT_EQ(cells.size(), 3);
    // The wins are as uneven as the pairings, so swapped teams or swapped wins would both be
    // noticed.
    const struct {
        const char* box;
        int round;
        int first, second, firstWins, secondWins;
    } forty[] = {{"group_r2_game1", 1, 0, 3, 1, 0}, {"group_r2_game2", 1, 2, 1, 0, 1}, {"group_r1_game1", 0, 0, 1, 1, 0}};
    for (const auto& c : forty) {
        const LeagueHistoryBracketSlot slot = slotOf(cells, QLatin1String(c.box));
        ASSERT_TRUE(slot.hasSeries) << c.box;
        EXPECT_EQ(slot.round, c.round) << c.box;
        EXPECT_EQ(slot.teamIds[0], nations.at(c.first)->id) << c.box;
        EXPECT_EQ(slot.teamIds[1], nations.at(c.second)->id) << c.box;
        EXPECT_EQ(slot.wins[0], c.firstWins) << c.box;
        EXPECT_EQ(slot.wins[1], c.secondWins) << c.box;
    }
    // Semi-finals without a series format: only the final's cell.
    cup.m_iSeriesFormat[2] = 0;
    // Index 2 of the formats is the semi-final round, 3 - 1. The lists still hold both
    // semi-finals, which shows that the format decides and not the presence of series.
    page = leagueHistoryBracketPage(leagueHistoryPlayoffs(tournamentView(), 2019, 0), true, 0, 2019, 1920, 940, 120);
    cells = leagueHistoryBracketSlots(page, cup);
    ASSERT_EQ(cells.size(), 1);
    EXPECT_EQ(cells.first().box, QStringLiteral("group_r1_game1"));

    // Three groups, then four rounds whose last holds the final and the third-place game, with no trophy.
    cup.m_iType = 41;
    cup.m_lGroup3 = {};
    // Passes the six clubs instead of the four nations, because four rounds index clubs up to 5.
    // It also switches the semi-finals back on.
    playRounds(cup, 4, fixture.world.teams);
    cup.m_lRound0 = {TournamentSeries{nations.at(0), nations.at(1), 1, 0},
                     TournamentSeries{nations.at(2), nations.at(3), 0, 1}};
    page = leagueHistoryBracketPage(leagueHistoryPlayoffs(tournamentView(), 2019, 0), true, 0, 2019, 1920, 940, 120);
    EXPECT_TRUE(page.showGroup);
    EXPECT_EQ(page.group, QRect(0, 205, 1910, 600));
    EXPECT_TRUE(page.champIcon.isEmpty());
    cells = leagueHistoryBracketSlots(page, cup);
    QStringList boxes;
    for (const LeagueHistoryBracketSlot& slot : cells)
        boxes << slot.box;
    // The order is checked along with the names: from the first round to the last, with the
    // third-place game after the final. This type has four boxes for its first round, although
    // playRounds filled that list with eight series.
    EXPECT_EQ(boxes, (QStringList{"group_r4_game1", "group_r4_game2", "group_r4_game3", "group_r4_game4",
                                  "group_r3-2_game1", "group_r3-2_game2", "group_r3-2_game3", "group_r3-2_game4",
                                  "group_r2-2_game1", "group_r2-2_game2", "group_r1-2_game1", "group_r1-2_game2"}));
    // The third-place game is the second entry in the final's list, so its round is 0, like that
    // of the final itself.
    const LeagueHistoryBracketSlot third = slotOf(cells, QStringLiteral("group_r1-2_game2"));
    ASSERT_TRUE(third.hasSeries);
    EXPECT_EQ(third.round, 0);
    EXPECT_EQ(third.teamIds[0], nations.at(2)->id);
    EXPECT_EQ(third.wins[1], 1);
    // The standings screen's page of the same edition keeps its trophy.
    EXPECT_EQ(tournamentBracketPage(&cup, kStandingsSelectedTournament, 1920, 940, 120).champIcon,
              QStringLiteral("ChampIcon8"));
}

TEST_F(LeagueHistoryViews, ANationalEditionsGroupTablesKeepEveryValueUnderItsOwnHeader)
{
    CTournament& cup = *fixture.tournament(LeagueHistoryWorld::kNationsCup2019);
    cup.m_lGroup1 = {g_NationalTeamList.at(0), g_NationalTeamList.at(1)};
    cup.m_lGroup2 = {g_NationalTeamList.at(2), g_NationalTeamList.at(3)};
    // Rules that count no overtime and no shoot-out losses: the header list has neither "OT" nor "Loss PS".
    fixture.world.rules->PointsLossOvertime = -1;
    fixture.world.rules->PointsLossPenaltys = -1;
    // An edition names its rules by their position in the global list, not by pointer, so the
    // position of the fixture's rules has to be looked up.
    const int rulesIndex = int(g_RulesList.indexOf(fixture.world.rules));
    // The uncounted pass has to come first, because the values of -1 are set once, before the
    // loop. A rule value of 0 counts the losses without giving a point and still brings the
    // column; -1 removes it.
    for (const bool counted : {false, true}) {
        SCOPED_TRACE(counted);
        if (counted) {
            fixture.world.rules->PointsLossOvertime = 1;
            fixture.world.rules->PointsLossPenaltys = 0;
        }
        cup.m_iRulesId = rulesIndex;
        const QVector<StandingsBlock> blocks = leagueHistoryGroupTables(&cup, 2019);
        ASSERT_EQ(blocks.size(), 2);
        const StandingsBlock& first = blocks.at(0);
        EXPECT_EQ(first.headers.contains(QStringLiteral("OT")), counted);
        EXPECT_EQ(first.headers.contains(QStringLiteral("Loss PS")), counted);
        EXPECT_EQ(first.headers.at(2), QStringLiteral("Nations Cup Group 1"));
        ASSERT_EQ(first.rows.size(), 2);
        // Nation 0: 4 wins, 1 loss in 2019 (goals 14 for, 2 against); nation 1: 3 wins, 2 losses (11, 4).
        EXPECT_EQ(first.rows.at(0).team, g_NationalTeamList.at(0));
        const struct {
            const char* header;
            int value;
        } cases[] = {{"GP", 5}, {"W", 4}, {"L", 1}, {"PTS", 0}, {"GF", 14}, {"GA", 2}, {"DIFF", 12}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.header);
            // Looks the column up by its header instead of a fixed number. If a header were left
            // out but its cell kept, the values behind it would slide under the wrong names, and
            // this is where it would show. For nation 0, GP is 4 + 1 = 5 and DIFF is 14 - 2 = 12.
            const int column = first.headers.indexOf(QLatin1String(c.header));
            ASSERT_GE(column, 0);
            ASSERT_LT(column, first.rows.at(0).cells.size());
            EXPECT_EQ(first.rows.at(0).cells.at(column).value.toInt(), c.value);
        }
        EXPECT_EQ(first.rows.at(0).cells.size(), first.headers.size());
    }
    // An edition without groups, another type or none: no tables.
    cup.m_lGroup1.clear();
    cup.m_lGroup2.clear();
    EXPECT_TRUE(leagueHistoryGroupTables(&cup, 2019).isEmpty());
    EXPECT_TRUE(leagueHistoryGroupTables(fixture.tournament(LeagueHistoryWorld::kPlayoffs), 2019).isEmpty());
    EXPECT_TRUE(leagueHistoryGroupTables(nullptr, 2019).isEmpty());
}

// A club's record of a competition's season: `points` points from `wins` wins and `losses` losses.
void addClubRecord(CTeam* club, int key, int year, int points, int wins, int losses = 1)
{
    // The record is found later by competition key and season together, and the club's list keeps
    // the pointer. Points are passed separately from wins, so a test can rank clubs in a way the
    // wins alone would not explain.
    auto* record = new TeamStatLine;
    record->season = uint16_t(year);
    record->tournamentId = key;
    record->points = uint16_t(points);
    record->regulationWins = uint16_t(wins);
    record->regulationLosses = uint16_t(losses);
    record->statCounters[TeamCounter::Goals] = uint16_t(2 * wins);
    record->statCounters[TeamCounter::GoalsAgainst] = uint16_t(losses);
    club->competitionRecords.append(record);
}

int cellOf(const StandingsBlock& block, int row, const char* header)
{
    // Returns -1 for an unknown header or a row with too few cells, so that a missing column
    // cannot pass for a real 0. The row number itself is not checked and must exist.
    const int column = block.headers.indexOf(QLatin1String(header));
    if (column < 0 || column >= block.rows.at(row).cells.size())
        return -1;
    return block.rows.at(row).cells.at(column).value.toInt();
}

TEST_F(LeagueHistoryViews, AClubTableFormatShowsThatSeasonsTableWithTheKnockoutBelowIt)
{
    // The relegation round of the season played as one table of all six clubs, then a knockout.
    CTournament& t = *fixture.tournament(LeagueHistoryWorld::kRelegation);
    t.m_iType = 27;
    // Club i gets 3 × i points from i wins, so the table must turn the participants' order around:
    // club 5 leads with 15 points and club 0 is last with 0.
    for (int i = 0; i < 6; ++i) {
        t.m_lParticipants.append(fixture.club(i));
        addClubRecord(fixture.club(i), t.m_iKey, 2020, 3 * i, i);
    }
    // A record of another season would put club 0 on top; the table it counts is the season's.
    addClubRecord(fixture.club(0), t.m_iKey, 2019, 90, 30);
    // Asks for the line at two places. This format counts it from the top, so it belongs to the
    // row at position 2.
    fixture.world.rules->RelegationTeams = 2;
    fixture.club(0)->summaryStatLine.points = 77;  // the running tables' own counters

    const LeagueHistoryPlayoffs playoffs = leagueHistoryPlayoffs(leagueView(), 2020, 3);
    ASSERT_EQ(playoffs.tournament, &t);
    const QVector<StandingsBlock> blocks = leagueHistoryGroupTables(&t, 2020, fixture.league());
    ASSERT_EQ(blocks.size(), 1);
    const StandingsBlock& table = blocks.first();
    EXPECT_EQ(table.headers.at(2), t.m_sName);
    ASSERT_EQ(table.rows.size(), 6);
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(table.rows.at(n).team, fixture.club(5 - n));
        EXPECT_EQ(table.rows.at(n).position, n + 1);
        EXPECT_EQ(cellOf(table, n, "PTS"), 3 * (5 - n));
        EXPECT_EQ(cellOf(table, n, "W"), 5 - n);
        // The rules' line lies under the second place, counted from the top.
        EXPECT_EQ(table.rows.at(n).separator, n == 1);
    }
    // Building a past table must not touch the counters that the running tables use, so the 77 set
    // above has to survive the call.
    EXPECT_EQ(fixture.club(0)->summaryStatLine.points, 77);

    // Under the table: quarter-finals whose first two pairings still wait for a club move the later ones up.
    playRounds(t, 3, fixture.world.teams);
    // A null second team stands for an opponent not yet known. Series 0 and 1 are open in this
    // way, series 2 and 3 are complete.
    t.m_lRound2 = {TournamentSeries{fixture.club(0), nullptr, 0, 0}, TournamentSeries{fixture.club(1), nullptr, 0, 0},
                   TournamentSeries{fixture.club(2), fixture.club(5), 2, 1},
                   TournamentSeries{fixture.club(3), fixture.club(4), 0, 2}};
    t.m_lRound0 = {TournamentSeries{fixture.club(0), fixture.club(2), 4, 3}};
    // The playoffs value was taken before the rounds were filled; it still works because it refers
    // to the tournament by pointer.
    BracketPage page = leagueHistoryBracketPage(playoffs, false, 3, 2020, 1440, 800, 0);
    EXPECT_TRUE(page.showBackground);
    EXPECT_TRUE(page.showGroup);
    EXPECT_FALSE(page.showStandard || page.showTwoConference);
    EXPECT_EQ(page.champIcon, QStringLiteral("ChampIcon7"));
    EXPECT_FALSE(page.leagueTrophy);
    const QVector<LeagueHistoryBracketSlot> cells = leagueHistoryBracketSlots(page, t);
    // While pairings are open, series 3 moves up to box 2, and series 1 and 2 move down to boxes 3
    // and 4. Series 0 stays in box 1.
    const struct {
        const char* box;
        int first;
    } quarters[] = {{"group_r3_game1", 0}, {"group_r3_game3", 1}, {"group_r3_game4", 2}, {"group_r3_game2", 3}};
    for (const auto& q : quarters) {
        SCOPED_TRACE(q.box);
        const LeagueHistoryBracketSlot slot = slotOf(cells, QLatin1String(q.box));
        ASSERT_TRUE(slot.hasSeries);
        EXPECT_EQ(slot.teamIds[0], fixture.club(q.first)->id);
    }
    EXPECT_TRUE(slotOf(cells, QStringLiteral("group_r2_game1")).hasSeries);
    EXPECT_TRUE(slotOf(cells, QStringLiteral("group_r1_game1")).hasSeries);
    // Every pairing drawn: the quarter-finals stand in their order.
    t.m_lRound2[0].m_pTeam2 = fixture.club(4);
    // With the first pairing filled in, box 2 shows series 1 again, which is club 1's.
    page = leagueHistoryBracketPage(playoffs, false, 3, 2020, 1440, 800, 0);
    EXPECT_EQ(slotOf(leagueHistoryBracketSlots(page, t), QStringLiteral("group_r3_game2")).teamIds[0],
              fixture.club(1)->id);
}

TEST_F(LeagueHistoryViews, AClubTournamentOfEightGroupsKeepsEveryGroupsHeaderAndDrawsNoLine)
{
    CTournament& t = *fixture.tournament(LeagueHistoryWorld::kRelegation);
    t.m_iType = 81;
    t.m_lGroup1 = {fixture.club(0), fixture.club(1)};
    t.m_lGroup2 = {fixture.club(2), fixture.club(3)};
    // Club 1 gets more points than club 0 but stands behind it in the group's list, so the table's
    // first row tells whether the rows were ranked.
    addClubRecord(fixture.club(1), t.m_iKey, 2020, 6, 2);
    addClubRecord(fixture.club(0), t.m_iKey, 2020, 3, 1);
    // A place is set on purpose, so that the missing line comes from the eight-group format and
    // not from a rule that asks for none.
    fixture.world.rules->RelegationTeams = 1;
    const QVector<StandingsBlock> blocks = leagueHistoryGroupTables(&t, 2020, fixture.league());
    ASSERT_EQ(blocks.size(), 8);
    for (int g = 0; g < 8; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(blocks.at(g).headers.at(2), QStringLiteral("%1 Group %2").arg(t.m_sName).arg(g + 1));
        // Groups 3 to 8 have no clubs but still get a table with header and no rows, so a table's
        // index can be relied on as its group number.
        EXPECT_EQ(blocks.at(g).rows.size(), g < 2 ? 2 : 0);
        for (const StandingsRow& row : blocks.at(g).rows)
            EXPECT_FALSE(row.separator);
    }
    EXPECT_EQ(blocks.at(0).rows.at(0).team, fixture.club(1));
    // Its knockout under the groups takes the rows' height into account.
    playRounds(t, 4, fixture.world.teams);
    // Built by hand, since the page needs just the tournament here.
    LeagueHistoryPlayoffs playoffs;
    playoffs.tournament = &t;
    const BracketPage page = leagueHistoryBracketPage(playoffs, false, 2, 2020, 1440, 800, 300);
    EXPECT_TRUE(page.showGroup);
    // The groups take 300 in height and the bracket starts at 385, below them. The content grows
    // to 1260, more than the 800 given for the view.
    EXPECT_EQ(page.group.top(), 385);
    EXPECT_EQ(page.contentHeight, 1260);
    // Box 8 needs the eighth series of the first round, which playRounds supplies when four rounds
    // are played.
    EXPECT_TRUE(slotOf(leagueHistoryBracketSlots(page, t), QStringLiteral("r4_group_g8")).hasSeries);
}

TEST_F(LeagueHistoryViews, AGroupStageTableCountsItsLineFromTheBottomWhenThePreRelegationRoundRuns)
{
    CTournament& t = *fixture.tournament(LeagueHistoryWorld::kPlayoffs);
    // A first round beyond the last knockout round turns the playoffs into a group stage, which is
    // shown as one table of the participants.
    t.m_iFirstRound = uint16_t(ROUND_LAST_KNOCKOUT + 1);
    for (int i = 0; i < 6; ++i) {
        t.m_lParticipants.append(fixture.club(i));
        addClubRecord(fixture.club(i), t.m_iKey, 2020, 10 - i, 5 - i);
    }
    fixture.world.rules->RelegationTeams = 2;
    // Builds the table anew at each call, so it sees the present rules and tournaments. It returns
    // the position of the row with the line, or -1 if there is no line or not exactly one table.
    const auto marked = [&]() {
        const QVector<StandingsBlock> blocks = leagueHistoryGroupTables(&t, 2020, fixture.league());
        int position = -1;
        if (blocks.size() == 1)
            for (const StandingsRow& row : blocks.first().rows)
                if (row.separator)
                    position = row.position;
        return position;
    };
    EXPECT_EQ(marked(), 2);
    // A group stage of the league is its table alone: no bracket under it.
    const BracketPage page =
        leagueHistoryBracketPage(leagueHistoryPlayoffs(leagueView(), 2020, 0), false, 0, 2020, 1440, 800, 0);
    EXPECT_TRUE(page.showBackground);
    EXPECT_FALSE(page.showGroup || page.showStandard || page.showTwoConference);
    // The new tournament counts once it carries the league's id. The line is then counted from the
    // bottom: 6 clubs - 2 places = position 4, where it stood at position 2 before.
    CTournament* pre = fixture.addTournament(31, QStringLiteral("Pre-Relegation"), QDate(2021, 3, 1));
    pre->m_iLeagueId = fixture.league()->m_iId;
    EXPECT_EQ(marked(), 4);
    // Zero places means no line at all, not a line under the last club at 6 - 0.
    fixture.world.rules->RelegationTeams = 0;
    EXPECT_EQ(marked(), -1);
}

TEST_F(LeagueHistoryViews, ANationalEditionsGroupsFollowItsTypeAndItsSeasonsRecords)
{
    CTournament& cup = *fixture.tournament(LeagueHistoryWorld::kNationsCup2019);
    const QList<CTeam*> nations = g_NationalTeamList.mid(0, 4);
    // Nation 3 is listed first although nation 0 has more wins, so a table that kept the list's
    // order would fail.
    cup.m_lGroup1 = {nations.at(3), nations.at(0)};
    cup.m_lGroup2 = {nations.at(1)};
    cup.m_lGroup3 = {nations.at(2)};
    // The type alone fixes the number of tables. All three groups are filled throughout, yet type
    // 40 shows two, type 48 one and type 71 none.
    const struct {
        int type;
        int groups;
    } cases[] = {{40, 2}, {41, 3}, {44, 3}, {45, 2}, {63, 2}, {48, 1}, {70, 1}, {71, 0}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        cup.m_iType = c.type;
        const QVector<StandingsBlock> blocks = leagueHistoryGroupTables(&cup, 2019);
        ASSERT_EQ(blocks.size(), c.groups);
        // Types without groups give an empty list, on which first() must not be called.
        if (c.groups > 0) {
            // Nation 0 won 4 of its 2019 games, nation 3 one: the season's order, not the list's.
            EXPECT_EQ(blocks.first().rows.at(0).team, nations.at(0));
            EXPECT_EQ(cellOf(blocks.first(), 0, "W"), 4);
        }
    }
    // The season before: the records of 2018.
    cup.m_iType = 40;
    // The edition is the same as before and just the year differs, so the records follow the year
    // passed in, not the edition's own date: 3 wins instead of 4.
    EXPECT_EQ(cellOf(leagueHistoryGroupTables(&cup, 2018).first(), 0, "W"), 3);
}

TEST_F(LeagueHistoryViews, ABracketBoxNamesAClubWhoseSeasonRecordKeptNoAbbreviationByItsPresentOne)
{
    CTeam& club = *fixture.club(0);
    club.displayAbbreviation = QStringLiteral("NOW");
    TeamSeasonRecord* record = club.GetSeasonRecord(2019);
    ASSERT_NE(record, nullptr);
    record->abbreviation = QStringLiteral("OLD");
    // The angle bracket and the closing tag tie the check to the link's visible text, so an
    // abbreviation elsewhere in the markup would not satisfy it.
    EXPECT_TRUE(club.GetAbbreviationLinkText(false, 2019).contains(QStringLiteral(">OLD</a>")));
    // An empty abbreviation in the record counts as missing. The present one takes its place,
    // since otherwise the link would have no text to show or click.
    record->abbreviation.clear();
    EXPECT_TRUE(club.GetAbbreviationLinkText(false, 2019).contains(QStringLiteral(">") + club.displayAbbreviation +
                                                                   QStringLiteral("</a>")));
}

}  // namespace
