// Tests of the season calendar: start events, late-season fit, Olympic break, post-season dates, pre-season games.
#include "world/leagues/schedule_test_helpers.h"
#include "world/leagues/league_rules.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QSet>

using namespace rkv_test;

namespace {

// Builds small leagues in a ScheduleWorld, adds games, events and tournaments by hand, calls a
// date method of the league and compares the dates that come out. Tournaments and rules are
// reached through global lists, so a new tournament takes its position in g_TournamentList as its
// id before it is appended. Many expected dates are counted from the first or last game, because
// the league moves its events relative to those days. Events are found by type number and league
// id.
CTournament* addTournament(int32_t type, int32_t leagueId)
{
    auto* tournament = new CTournament;
    tournament->m_iId = g_TournamentList.size();
    tournament->m_iType = type;
    tournament->m_iLeagueId = leagueId;
    g_TournamentList.append(tournament);
    return tournament;
}

LeagueRules* rulesOf(const CLeague* league)
{
    return g_RulesList.at(league->m_nRulesIndex);
}

TEST(SeasonDates, MaxGamesPerWeekCountsTheFirstTeamsBusiestWindow)
{
    ScheduleWorld world;
    CLeague* league = world.addShapedLeague(4, 6, 0, 0);
    const QDate day1(2019, 10, 1);
    // Team 0 plays on days 1, 3, 5, 9, 10 and 20. Seven days in a row hold at most three of them
    // (1, 3, 5 or 3, 5, 9 or 5, 9, 10), while the eight days from 3 to 10 would hold four. The
    // extra game between teams 2 and 3 also falls on day 1 and would raise the count to four if it
    // were included.
    for (int day : {1, 3, 5, 9, 10, 20})
        league->AddGame(day1.addDays(day - 1), 0, 1 + day % 3);
    league->AddGame(day1, 2, 3);  // not a game of the first team
    league->UpdateMaxGamesPerWeek();
    EXPECT_DOUBLE_EQ(league->m_dMaxGamesPerWeek, 3.0);
}

struct PreseasonCase
{
    const char* name;
    QDate start;
    QList<QDate> days;
};

class PreseasonDays : public ::testing::TestWithParam<PreseasonCase>
{
};

TEST_P(PreseasonDays, RoundsFollowTheStepRule)
{
    ScheduleWorld world;
    CLeague* league = world.addShapedLeague(7, 82, 0, 0);
    league->m_nPreseasonRounds = 3;
    // The event of type 12 gives the first pre-season day. It has to exist before the games are
    // created, because the rounds are dated from it.
    world.addEvent(GetParam().start, 12, league->m_iId);
    league->CreatePreseasonGames();
    ASSERT_EQ(league->m_lGames.size(), 9) << "three games a round, one team rests";
    for (int round = 0; round < 3; ++round) {
        QSet<int> teams;
        for (int g = 0; g < 3; ++g) {
            // Games are stored round by round, so game 2 of round 1 is at position 1 * 3 + 2 = 5,
            // and its id must be 5 too.
            const Game* game = league->m_lGames.at(round * 3 + g);
            EXPECT_EQ(game->m_Date, GetParam().days.at(round));
            EXPECT_EQ(game->m_nType, GAME_PRESEASON);
            EXPECT_EQ(game->m_iId, round * 3 + g);
            EXPECT_EQ(game->m_iArenaId, g_TeamList.at(game->m_nHomeTeamId)->arenaId);
            teams << game->m_nHomeTeamId << game->m_nAwayTeamId;
        }
        EXPECT_EQ(teams.size(), 6);
    }
}

// From a Monday the rounds are two days and then one day apart, from a Saturday one day and then
// two, so a fixed step between rounds cannot satisfy both cases.
INSTANTIATE_TEST_SUITE_P(
    Starts, PreseasonDays,
    ::testing::Values(PreseasonCase{"Monday", QDate(2019, 9, 16), {QDate(2019, 9, 16), QDate(2019, 9, 18), QDate(2019, 9, 19)}},
                      PreseasonCase{"Saturday", QDate(2019, 9, 21), {QDate(2019, 9, 21), QDate(2019, 9, 22), QDate(2019, 9, 24)}}),
    [](const ::testing::TestParamInfo<PreseasonCase>& info) { return std::string(info.param.name); });

TEST(SeasonDates, PreseasonHostOfTheLastGameGoesOnTheRoad)
{
    ScheduleWorld world;
    CLeague* league = world.addShapedLeague(2, 82, 0, 0);
    league->m_nPreseasonRounds = 4;
    world.addEvent(QDate(2019, 9, 16), 12, league->m_iId);
    league->CreatePreseasonGames();
    ASSERT_EQ(league->m_lGames.size(), 4);
    for (int i = 1; i < 4; ++i)
        EXPECT_NE(league->m_lGames.at(i)->m_nHomeTeamId, league->m_lGames.at(i - 1)->m_nHomeTeamId);
    // One of the two teams hosted the fourth game and the other travelled, so their flags must
    // differ.
    EXPECT_NE(g_TeamList.at(0)->lastPreseasonGameAtHome, g_TeamList.at(1)->lastPreseasonGameAtHome);
}

TEST(SeasonDates, NoPreseasonEventMeansNoPreseasonGames)
{
    ScheduleWorld world;
    CLeague* league = world.addShapedLeague(4, 82, 0, 0);
    league->CreatePreseasonGames();
    EXPECT_TRUE(league->m_lGames.isEmpty());
}

struct LateFitCase
{
    const char* name;
    QDate lastGame;
    int shift;
};

class LateSeasonFit : public ::testing::TestWithParam<LateFitCase>
{
};

TEST_P(LateSeasonFit, ShiftsTheSeasonBeforeARoundOfSixteenPlayoff)
{
    ScheduleWorld world;
    CLeague* league = world.addShapedLeague(2, 2, 0, 0);
    CTournament* playoffs = addTournament(0, league->m_iId);
    playoffs->m_iFirstRound = ROUND_EIGHTH_FINALS;
    const QDate opening(2019, 10, 5);
    league->AddGame(opening, 0, 1);
    league->AddGame(GetParam().lastGame, 1, 0);
    league->SetSeasonStartDates();
    EXPECT_EQ(league->m_lGames.last()->m_Date, GetParam().lastGame.addDays(-GetParam().shift));
    const QDate first = opening.addDays(-GetParam().shift);
    EXPECT_EQ(league->m_FirstGameDate, first);
    EXPECT_EQ(findLeagueEvent(world.events, 14, league->m_iId, -1)->date, first);
    // The pre-season event and the calendar date follow the moved opening, not the planned one. In
    // the EarlyMay case 5 October becomes 5 September, the event of type 12 falls on 22 August and
    // SeasonCalendarDate on 24 August.
    EXPECT_EQ(findLeagueEvent(world.events, 12, league->m_iId, -1)->date, first.addDays(-14));
    EXPECT_EQ(rulesOf(league)->SeasonCalendarDate, first.addDays(-12));
}

// The shifts are multiples of five days. An end on 15 April stays, 20 April moves back to 15
// April, 10 May to 10 April, 20 May to 15 April and 20 June to 16 April, so the season does not
// always close on the same day.
INSTANTIATE_TEST_SUITE_P(Ends, LateSeasonFit,
                         ::testing::Values(LateFitCase{"MidApril", QDate(2020, 4, 15), 0},
                                           LateFitCase{"LateApril", QDate(2020, 4, 20), 5},
                                           LateFitCase{"EarlyMay", QDate(2020, 5, 10), 30},
                                           LateFitCase{"LateMay", QDate(2020, 5, 20), 35},
                                           LateFitCase{"LateJune", QDate(2020, 6, 20), 65}),
                         [](const ::testing::TestParamInfo<LateFitCase>& info) { return std::string(info.param.name); });

TEST(SeasonDates, OlympicBreakMovesTheEarlierSeasonTwoWeeksForward)
{
    ScopedProgramFolders folders;
    ScheduleWorld world;
    world.state.current_date = QDate(2019, 7, 1);
    world.state.start_year = 2019;
    addTournament(41, -1);
    world.addEvent(QDate(2020, 2, 10), 50, -1, 0);
    const QString folder = folders.folder(DUDA_CUST_DATA) + QStringLiteral("/schedules/");
    QDir().mkpath(folder);
    const QDate start(2019, 10, 5);
    QString games;
    // Day numbers in the file start at 1 for 5 October, so 23 February is day 142 and 24 February
    // day 143. The two sit on either side of the limit: 23 February is the last day of the
    // fortnight that begins on 10 February and moves to 9 February, while 24 February is the first
    // day after it and stays.
    for (const QDate& day : {start, QDate(2020, 2, 23), QDate(2020, 2, 24)})
        games += QStringLiteral("<GAME day=\"%1\" away=\"0\" home=\"1\" arena=\"-1\" />\n").arg(start.daysTo(day) + 1);
    // The games text is captured by reference and written for both leagues, so they start from the
    // same calendar. The file is closed when the lambda returns, before createSchedule looks for
    // it.
    auto fileFor = [&](const CLeague* league) {
        QFile file(folder + QStringLiteral("%1_2019.xml").arg(league->m_sAbbreviation));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        file.write(QStringLiteral("<SCHEDULE type=\"G2_T2\" games_per_team=\"2\" start_month=\"10\" start_day=\"5\" "
                                  "start_year=\"2019\">%1</SCHEDULE>").arg(games).toLatin1());
    };

    CLeague* league = world.addShapedLeague(2, 2, 0, 0);
    league->m_lLeagueOptions = {0, 0, 0};
    fileFor(league);
    ASSERT_TRUE(league->createSchedule(false, false));
    ASSERT_EQ(league->m_lGames.size(), 3);
    EXPECT_EQ(league->m_lGames.at(0)->m_Date, QDate(2019, 9, 21));
    EXPECT_EQ(league->m_lGames.at(1)->m_Date, QDate(2020, 2, 9));
    EXPECT_EQ(league->m_lGames.at(2)->m_Date, QDate(2020, 2, 24));
    EXPECT_EQ(league->m_FirstGameDate, QDate(2019, 9, 21));
    EXPECT_EQ(findLeagueEvent(world.events, 14, league->m_iId, -1)->date, QDate(2019, 9, 21));

    // A junior league plays through.
    CLeague* junior = world.addShapedLeague(2, 2, 0, 0);
    junior->m_iLeagueType = LEAGUE_MAJOR_JUNIOR;
    junior->m_lLeagueOptions = {0, 0, 0};
    fileFor(junior);
    ASSERT_TRUE(junior->createSchedule(false, false));
    ASSERT_EQ(junior->m_lGames.size(), 3);
    EXPECT_EQ(junior->m_lGames.at(1)->m_Date, QDate(2020, 2, 23));
}

TEST(SeasonDates, PlayoffsStartThreeDaysAfterTheSeasonOrAfterTheSplitRounds)
{
    ScheduleWorld world;
    CLeague* league = world.addShapedLeague(2, 2, 0, 0);
    league->AddGame(QDate(2020, 4, 10), 0, 1);
    CTournament* playoffs = addTournament(0, league->m_iId);
    LeagueEvent* event = world.addEvent(QDate(2020, 1, 1), 17, league->m_iId);
    league->SetPostseasonDates();
    EXPECT_EQ(playoffs->m_dateStart, QDate(2020, 4, 13));
    EXPECT_EQ(event->date, QDate(2020, 4, 13));
    EXPECT_EQ(league->SetPlayoffStartDate(), event);

    // Six teams meeting twice on Saturdays: ten Saturdays after 10 April (a Friday), the last on 13 June.
    LeagueRules* rules = rulesOf(league);
    rules->SplitSeason = true;
    rules->FirstGroupTeams = 6;
    rules->FirstGroupGames = 2;
    rules->GroupGamesSaturday = true;
    league->SetPostseasonDates();
    // The split season ends on the day after its last round, 14 June, and the usual three days are
    // added to that, giving 17 June.
    EXPECT_EQ(playoffs->m_dateStart, QDate(2020, 6, 14).addDays(3));

    // A split season without game days ends the day after the regular season instead of never.
    rules->GroupGamesSaturday = false;
    league->SetPostseasonDates();
    // With no day to play on, the end is 11 April, one day after the last game, and three more
    // days give 14 April.
    EXPECT_EQ(playoffs->m_dateStart, QDate(2020, 4, 14));

    // Group values at the top of their 16-bit range neither overflow nor walk for a lifetime: the group
    // rounds end within a bounded number of game days.
    rules->GroupGamesSaturday = true;
    // With these values 65534 opponents times 65535 meetings come to about 4.29 thousand million,
    // more than a signed 32-bit integer can hold.
    rules->FirstGroupTeams = 65535;
    rules->FirstGroupGames = 65535;
    league->SetPostseasonDates();
    ASSERT_TRUE(playoffs->m_dateStart.isValid());
    EXPECT_GT(playoffs->m_dateStart, QDate(2030, 1, 1));  // a thousand Saturdays on
    // A thousand weeks are a little over nineteen years, so a walk capped there ends in 2039,
    // between the two limits.
    EXPECT_LT(playoffs->m_dateStart, QDate(2040, 1, 1));
}

TEST(SeasonDates, RelegationWaitsForTheLowerLeaguesPlayoffs)
{
    ScheduleWorld world;
    CLeague* upper = world.addShapedLeague(2, 2, 0, 0);
    CLeague* lower = world.addShapedLeague(2, 2, 0, 0);
    lower->m_bPlayable = true;
    upper->AddGame(QDate(2020, 4, 10), 0, 1);
    lower->AddGame(QDate(2020, 4, 5), 2, 3);
    CTournament* lowerPlayoffs = addTournament(0, lower->m_iId);
    lowerPlayoffs->m_iSeriesFormat[3] = 1;  // a final of one game; the duration follows from the formats
    const int duration = lowerPlayoffs->GetDurationDays();
    CTournament* relegation = addTournament(25, upper->m_iId);
    relegation->m_iSecondLeagueId = lower->m_iId;
    relegation->m_iLinkedTournamentId = -1;
    LeagueEvent* upperEvent = world.addEvent(QDate(2020, 1, 1), 19, upper->m_iId);
    LeagueEvent* lowerEvent = world.addEvent(QDate(2020, 1, 1), 20, lower->m_iId);
    // This one call on the upper league must also date the event of the lower league, whose own
    // post-season dates have not been set here.
    upper->SetPostseasonDates();
    // The lower season ends on 5 April, its playoffs start on 8 April and run for the duration.
    // With a duration of 1 day the upper league's 10 April is later and relegation starts on 13
    // April; with 5 days the lower league's 13 April decides and it starts on 16 April.
    const QDate expected = std::max(QDate(2020, 4, 10), QDate(2020, 4, 5).addDays(3 + duration)).addDays(3);
    EXPECT_EQ(relegation->m_dateStart, expected);
    EXPECT_EQ(upperEvent->date, expected);
    EXPECT_EQ(lowerEvent->date, expected);
}

TEST(SeasonDates, FirstCalendarOfANewLeague)
{
    ScheduleWorld world;
    world.state.current_date = QDate(2019, 7, 1);
    world.state.start_year = 2019;
    CLeague* league = world.addShapedLeague(6, 10, 0, 0);
    league->m_lLeagueOptions = {0, 0, 0};
    LeagueRules* rules = rulesOf(league);
    rules->PlayoffsTournament = 0;
    rules->TradingDeadline = true;
    rules->TradingDeadlineDate = QDate(2020, 2, 24);
    CTournament* playoffs = addTournament(0, league->m_iId);
    playoffs->m_sName = QStringLiteral("Cup");
    league->CreateSeasonEvents(true);
    ASSERT_FALSE(league->m_lGames.isEmpty());
    const QDate opening = league->m_lGames.first()->m_Date;
    EXPECT_EQ(findLeagueEvent(world.events, 14, league->m_iId, -1)->date, opening);
    EXPECT_EQ(findLeagueEvent(world.events, 12, league->m_iId, -1)->date, opening.addDays(-14));
    const QDate end = league->m_lGames.last()->m_Date;
    EXPECT_EQ(playoffs->m_dateStart, end.addDays(3));
    EXPECT_EQ(findLeagueEvent(world.events, 17, league->m_iId, -1)->date, end.addDays(3));
    EXPECT_EQ(findLeagueEvent(world.events, 25, league->m_iId, -1)->date, QDate(2020, 6, 30));
    EXPECT_EQ(league->m_FreeAgencyDate, QDate(2020, 6, 30));
    EXPECT_EQ(findLeagueEvent(world.events, 5, league->m_iId, -1)->date, QDate(2020, 2, 24));
}

TEST(SeasonDates, ShuffleSwapsTeamsInPairsAndALoneTeamKeepsItsPlace)
{
    ScheduleWorld world;
    CLeague* league = world.addShapedLeague(5, 82, 0, 0);
    const QVector<int32_t> table = league->ShuffleScheduleTeams();
    ASSERT_EQ(table.size(), 5);
    int own = 0;
    for (int t = 0; t < 5; ++t) {
        // Applying the table twice must lead back to the start. In 1, 0, 4, 3, 2 team 0 goes to 1
        // and back, 2 goes to 4 and back, and team 3 stays.
        EXPECT_EQ(table.at(table.at(t)), t);
        own += table.at(t) == t ? 1 : 0;
    }
    // A table that left all teams in place would also be its own inverse. Counting the fixed
    // places rules it out, because five teams make two pairs and one left over.
    EXPECT_EQ(own, 1);
}

}  // namespace
