// Tests of the regular-season generator: balance, calendar rules and determinism over a table of league shapes.
#include "world/leagues/schedule_test_helpers.h"
#include "world/leagues/schedule_builder.h"

#include <gtest/gtest.h>

#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>

using namespace rkv_test;

namespace {

// Builds small worlds of clubs, lets generateSchedule fill the league's game list, and checks that
// list. The parameterized tests run over a table of league shapes and check rules that hold for
// every shape: equal home and away games, rest days, the season window and a repeatable result for
// a seed. The single tests then fix exact pairings, clubs out of play, input that must fail, and
// the trace output. Club ids start at 0 and are used as indexes into g_TeamList, so the order in
// which clubs are added matters.
struct LeagueShape
{
    const char* name;
    int teams;
    // Even in every shape, because the tests expect exactly half of the games at home; an odd
    // number makes generateSchedule fail.
    uint16_t games;
    int conferences;
    // With divisionsWithoutConferences set, this is the number of divisions in the whole league:
    // nine teams with 0 conferences and 3 here form three divisions of three.
    int divisionsPerConference;
    bool divisionsWithoutConferences;
};

// GoogleTest prints a parameter through this operator, so a failure names the shape.
std::ostream& operator<<(std::ostream& out, const LeagueShape& shape)
{
    return out << shape.name;
}

const LeagueShape kShapes[] = {
    {"SixTeamsTenGames", 6, 10, 0, 0, false},
    {"FiveTeamsTenGames", 5, 10, 0, 0, false},
    {"SevenTeamsTwentyFourGames", 7, 24, 0, 0, false},
    {"TwoConferencesOfFour", 8, 20, 2, 0, false},
    {"TwoConferencesTwoDivisions", 12, 40, 2, 2, false},
    {"ThreeDivisionsNoConference", 9, 30, 0, 3, true},
    {"ThirtyTwoTeamsEightyTwoGames", 32, 82, 2, 2, false},
    {"ThirtyOneTeamsEightyTwoGames", 31, 82, 2, 2, false},
    {"FourteenTeamsFiftyTwoGames", 14, 52, 0, 0, false},
};

class GeneratedSeason : public ::testing::TestWithParam<LeagueShape>
{
};

TEST_P(GeneratedSeason, EveryTeamPlaysItsGamesHalfAtHomeOnSeparateDaysInsideTheWindow)
{
    const LeagueShape& shape = GetParam();
    ScheduleWorld world;
    // Must be set before the schedule is generated, since the expected window below belongs to the
    // 2015 season.
    world.state.current_date = QDate(2015, 8, 1);
    CLeague* league = world.addShapedLeague(shape.teams, shape.games, shape.conferences,
                                            shape.divisionsPerConference, shape.divisionsWithoutConferences);

    ASSERT_TRUE(generateSchedule(league));

    const QDate start(2015, 10, 5);
    // The window allows 3.1 games a week, cut to whole days: 82 games give 185 days, up to 7 April
    // 2016, and 10 games give 22 days, up to 27 October.
    const QDate end = start.addDays(qint64(shape.games / 3.1 * 7.0));
    QHash<int, int> home;
    QHash<int, int> away;
    QHash<int, QSet<QDate>> days;
    QHash<int, QMap<int, int>> perWeek;
    QDate previous;
    for (int i = 0; i < league->m_lGames.size(); ++i) {
        const Game* game = league->m_lGames.at(i);
        // Ids follow the position in the list, which is also in date order.
        EXPECT_EQ(game->m_iId, i);
        EXPECT_EQ(game->m_iLeagueId, league->m_iId);
        EXPECT_EQ(game->m_nType, GAME_REGULAR_SEASON);
        EXPECT_EQ(game->m_iArenaId, g_TeamList.at(game->m_nHomeTeamId)->arenaId);
        EXPECT_NE(game->m_nHomeTeamId, game->m_nAwayTeamId);
        // A default QDate is invalid, so the first game is not compared with anything.
        if (previous.isValid()) {
            EXPECT_LE(previous, game->m_Date) << "games are sorted by date";
        }
        previous = game->m_Date;
        EXPECT_GE(game->m_Date, start);
        EXPECT_LE(game->m_Date, end);
        // No games are played from 24 to 26 December.
        EXPECT_FALSE(game->m_Date.month() == 12 && game->m_Date.day() >= 24 && game->m_Date.day() <= 26);
        ++home[game->m_nHomeTeamId];
        ++away[game->m_nAwayTeamId];
        for (int team : {int(game->m_nHomeTeamId), int(game->m_nAwayTeamId)}) {
            // Tested before the insert below; the other way round, every game would find its own
            // day.
            EXPECT_FALSE(days[team].contains(game->m_Date)) << "team " << team << " twice on one day";
            days[team].insert(game->m_Date);
            // The week number alone is enough as a key: even the longest window runs from week 41
            // to week 14 of the next year, so no number comes twice.
            ++perWeek[team][game->m_Date.weekNumber()];
        }
    }
    for (const CTeam* team : g_TeamList) {
        // value() gives 0 for a club that never appeared, so a club left out of the schedule fails
        // here too.
        EXPECT_EQ(home.value(team->id), shape.games / 2) << team->name.toStdString();
        EXPECT_EQ(away.value(team->id), shape.games / 2) << team->name.toStdString();
        EXPECT_EQ(team->scheduledHomeGames, shape.games / 2);
        // Two days running are allowed. A day fails when the club also plays on both of the next
        // two days, so each run of three is found from its first day.
        for (const QDate& day : days.value(team->id))
            EXPECT_FALSE(days.value(team->id).contains(day.addDays(1)) && days.value(team->id).contains(day.addDays(2)))
                << "three days running from " << day.toString().toStdString();
        for (int count : perWeek.value(team->id))
            EXPECT_LE(count, 4);
    }
}

TEST_P(GeneratedSeason, SameSeedGivesTheSameSchedule)
{
    const LeagueShape& shape = GetParam();
    ScheduleWorld world;
    CLeague* league = world.addShapedLeague(shape.teams, shape.games, shape.conferences,
                                            shape.divisionsPerConference, shape.divisionsWithoutConferences);
    // Date, home and away club of each game in list order, which makes two schedules comparable
    // after the first one's games have been replaced.
    auto signature = [&] {
        QStringList lines;
        for (const Game* game : league->m_lGames)
            lines << QStringLiteral("%1 %2 %3").arg(game->m_Date.toString(Qt::ISODate)).arg(game->m_nHomeTeamId).arg(game->m_nAwayTeamId);
        return lines;
    };
    g_Random.seed(99);
    g_Random.reload();
    ASSERT_TRUE(generateSchedule(league));
    const QStringList first = signature();
    // The generator is put back to the same state, so that numbers drawn by the first run do not
    // change the second. The league still holds the first schedule, so this run must also replace
    // it rather than add to it.
    g_Random.seed(99);
    g_Random.reload();
    ASSERT_TRUE(generateSchedule(league));
    EXPECT_EQ(signature(), first);
}

// The shape's name becomes part of the test name, so names must be unique and hold just letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, GeneratedSeason, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<LeagueShape>& info) { return std::string(info.param.name); });

// Games between each unordered pair of teams, and how many each side hosted.
QMap<QPair<int, int>, QPair<int, int>> pairCounts(const CLeague& league)
{
    QMap<QPair<int, int>, QPair<int, int>> counts;
    for (const Game* game : league.m_lGames) {
        // The lower id goes first, so both home and away meetings of a pair fall under one key.
        // Club 4 hosting club 1 is stored under (1, 4) and raises second, the games hosted by the
        // higher id.
        const int a = std::min(game->m_nHomeTeamId, game->m_nAwayTeamId);
        const int b = std::max(game->m_nHomeTeamId, game->m_nAwayTeamId);
        QPair<int, int>& hosted = counts[qMakePair(a, b)];
        if (game->m_nHomeTeamId == a)
            ++hosted.first;
        else
            ++hosted.second;
    }
    return counts;
}

TEST(ScheduleBuilder, SixTeamsWithoutStructurePlayEachOtherOnceAtEachHome)
{
    ScheduleWorld world;
    CLeague* league = world.addShapedLeague(6, 10, 0, 0);
    ASSERT_TRUE(generateSchedule(league));
    const auto counts = pairCounts(*league);
    // Six clubs form 6 x 5 / 2 = 15 pairs, and five opponents met twice make the 10 games.
    EXPECT_EQ(counts.size(), 15);
    for (const auto& hosted : counts)
        EXPECT_EQ(hosted, qMakePair(1, 1));
}

TEST(ScheduleBuilder, AClubOutOfPlayKeepsItsLeagueButPlaysNoGames)
{
    ScheduleWorld world;
    CLeague* league = world.addShapedLeague(7, 10, 0, 0);
    // Set after the league is built, so club 3 still has its league and its place in g_TeamList.
    g_TeamList.at(3)->active = false;
    ASSERT_TRUE(generateSchedule(league));
    const auto counts = pairCounts(*league);
    // The six clubs in play meet once at each home, as six alone would.
    EXPECT_EQ(counts.size(), 15);
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        EXPECT_NE(it.key().first, 3);
        EXPECT_NE(it.key().second, 3);
        EXPECT_EQ(it.value(), qMakePair(1, 1));
    }
}

TEST(ScheduleBuilder, FiveTeamGroupTakesItsRemainderGamesInListOrder)
{
    ScheduleWorld world;
    // Four opponents met twice make 8 of the 10 games. The missing two per club are five extra
    // games, with every club in two of them.
    CLeague* league = world.addShapedLeague(5, 10, 0, 0);
    ASSERT_TRUE(generateSchedule(league));
    const auto counts = pairCounts(*league);
    // Two games a pair, and a third for 1-2, 3-4, 5-1, 2-3 and 4-5 (team ids 0 to 4).
    const QSet<QPair<int, int>> third = {{0, 1}, {2, 3}, {0, 4}, {1, 2}, {3, 4}};
    for (auto it = counts.begin(); it != counts.end(); ++it)
        EXPECT_EQ(it.value().first + it.value().second, third.contains(it.key()) ? 3 : 2)
            << it.key().first << "-" << it.key().second;
}

TEST(ScheduleBuilder, InterConferenceGamesThatWouldOverflowTheSeasonAreDropped)
{
    ScheduleWorld world;
    // The clubs are added by hand because addShapedLeague would deal them evenly over the
    // conferences, and this case needs two against six.
    CLeague* league = world.addLeague(10);
    league->SetConferenceName(0, QStringLiteral("East"));
    league->SetConferenceName(1, QStringLiteral("West"));
    for (int i = 0; i < 8; ++i) {
        CTeam* team = world.addTeam(league->m_iId);
        team->conferenceIndex = i < 2 ? 0 : 1;  // six teams outside the East: 6 x 2 games exceed 10
    }
    ASSERT_TRUE(generateSchedule(league));
    for (const Game* game : league->m_lGames)
        EXPECT_EQ(g_TeamList.at(game->m_nHomeTeamId)->conferenceIndex, g_TeamList.at(game->m_nAwayTeamId)->conferenceIndex);
    // The two East clubs have just each other to play, so all 10 games are between them, five at
    // each home.
    EXPECT_EQ(pairCounts(*league).value(qMakePair(0, 1)), qMakePair(5, 5));
}

TEST(ScheduleBuilder, ClubsOutOfPlayInTheDivisionsLeaveTheOthersTheirWholeSeason)
{
    // Two divisions of four; two clubs that left keep the league, one of them a division's index.
    ScheduleWorld world;
    // Eight clubs in play have seven opponents each, and two games against each make the 14.
    CLeague* league = world.addShapedLeague(8, 14, 0, 2, true);
    for (const int division : {0, -1}) {
        CTeam* gone = world.addTeam(league->m_iId);
        gone->active = false;
        gone->divisionIndex = division;
    }
    ASSERT_TRUE(generateSchedule(league));
    QHash<int, int> games;
    for (const Game* game : league->m_lGames) {
        ++games[game->m_nHomeTeamId];
        ++games[game->m_nAwayTeamId];
    }
    for (const CTeam* team : g_TeamList)
        EXPECT_EQ(games.value(team->id), team->active ? 14 : 0) << team->id;
}

TEST(ScheduleBuilder, OddGamesPerTeamFailAndLeaveNoGames)
{
    ScheduleWorld world;
    CLeague* league = world.addShapedLeague(6, 11, 0, 0);
    // A game left from before shows that a failed run also empties the list.
    league->AddGame(QDate(2020, 1, 1), 0, 1);
    EXPECT_FALSE(generateSchedule(league));
    EXPECT_TRUE(league->m_lGames.isEmpty());
}

TEST(ScheduleBuilder, AWorldDateThatIsNoDateBuildsNothingAndEnds)
{
    // A damaged date has no weekday: the placing walk would never reach its end.
    for (const QDate& date : {QDate(), QDate(0, 1, 1)}) {
        ScheduleWorld world;
        // Both dates are invalid: the first is null, and QDate has no year 0.
        world.state.current_date = date;
        CLeague* league = world.addShapedLeague(6, 10, 0, 0);
        league->AddGame(QDate(2020, 1, 1), 0, 1);
        EXPECT_FALSE(generateSchedule(league));
        EXPECT_TRUE(league->m_lGames.isEmpty());
    }
}

TEST(ScheduleBuilder, NoGamesPerTeamGiveAnEmptySeason)
{
    ScheduleWorld world;
    CLeague* league = world.addShapedLeague(6, 0, 0, 0);
    // Zero games is a valid request, unlike an odd number: it succeeds with an empty list.
    EXPECT_TRUE(generateSchedule(league));
    EXPECT_TRUE(league->m_lGames.isEmpty());
}

TEST(ScheduleBuilder, TraceShowsEachTeamsBalanceOnlyWhileTheLogIsOn)
{
    ScheduleWorld world;
    CLeague* league = world.addShapedLeague(12, 40, 2, 2);
    {
        const bool previous = g_trace_mode;
        g_trace_mode = false;
        // Lines may already be waiting from earlier work, so the test compares the count with this
        // one and not with zero.
        const int before = pendingTraceLineCount();
        ASSERT_TRUE(generateSchedule(league));
        EXPECT_EQ(pendingTraceLineCount(), before);
        g_trace_mode = previous;
    }
    // Has to exist before the next run: it turns the trace on and sends it to a file of its own,
    // and its destructor restores the old mode.
    TraceCapture trace;
    ASSERT_TRUE(generateSchedule(league));
    const QString text = trace.text();
    for (const CTeam* team : g_TeamList)
        EXPECT_TRUE(text.contains(QStringLiteral("%1: ").arg(team->name))) << team->name.toStdString();
    // Twelve teams in four divisions of three: 2 x 2 division games, 3 x 2 teams of the other division.
    const QRegularExpression line(QStringLiteral("Team0: (\\d+) Div, (\\d+) Con, (\\d+) Inter. Con, 40 Total, 20 Home, 20 Away"));
    // The three opponent groups may show any number; the 40 games and the 20 to 20 split of the
    // first club are fixed.
    EXPECT_TRUE(line.match(text).hasMatch()) << text.toStdString();
}

}  // namespace
