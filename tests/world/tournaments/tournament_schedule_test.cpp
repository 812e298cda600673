// Tests of the tournament round builders: round robins, knockout series and the fixed club-tournament calendar.
#include "world/tournaments/tournament_test_helpers.h"

#include <gtest/gtest.h>

#include <QtCore/QMap>
#include <QtCore/QSet>

using namespace rkv_test;

namespace {

// Takes a slice of the global club list. Ids equal list positions in these tests, so clubs(4, 8)
// holds ids 8 to 11.
QList<CTeam*> clubs(int count, int first = 0)
{
    return g_TeamList.mid(first, count);
}

// Games per unordered pair of team ids.
QMap<QPair<int, int>, int> meetings(const QList<Game*>& games)
{
    QMap<QPair<int, int>, int> counts;
    // The smaller id goes first, so 2 at home to 5 and 5 at home to 2 count under the same key. A
    // missing key starts at 0.
    for (const Game* game : games)
        ++counts[qMakePair(std::min(game->m_nHomeTeamId, game->m_nAwayTeamId), std::max(game->m_nHomeTeamId, game->m_nAwayTeamId))];
    return counts;
}

// The map is sorted by date, so keys() lists the playing days in order and its size is the number
// of different days.
QMap<QDate, int> gamesPerDay(const QList<Game*>& games)
{
    QMap<QDate, int> days;
    for (const Game* game : games)
        ++days[game->m_Date];
    return days;
}

TEST(RoundRobin, DoubleRoundRobinOfFourPlaysSixRoundsEverySecondDay)
{
    TournamentWorld world(4, 0, QDate(2020, 3, 1));
    CTournament* t = TournamentWorld::addTournament(25, 7);
    t->m_lParticipants = clubs(4);
    t->m_bHomeAndAway = true;
    t->CreateRoundRobinSchedule();
    EXPECT_EQ(t->m_iCurrentRound, ROUND_GROUP_STAGE);
    // Four teams form 6 pairs, and two meetings each make 12 games: two a day over six days.
    ASSERT_EQ(t->m_lGames.size(), 12);
    const QMap<QDate, int> days = gamesPerDay(t->m_lGames);
    QList<QDate> expected;
    // The first day is the one after the world's date, then every second day: 2, 4, 6, 8, 10 and
    // 12 March.
    for (int r = 0; r < 6; ++r)
        expected << QDate(2020, 3, 2).addDays(2 * r);
    EXPECT_EQ(days.keys(), expected);
    for (int count : days)
        EXPECT_EQ(count, 2);
    // Each pair twice, once at each home; the participant list is back in its first order.
    QSet<QPair<int, int>> hosted;
    for (const Game* game : t->m_lGames) {
        EXPECT_EQ(game->m_iRound, ROUND_GROUP_STAGE);
        EXPECT_EQ(game->m_nType, GAME_RELEGATION);
        // Games carry the tournament's key, here 7, and not its id in the list.
        EXPECT_EQ(game->m_iTournamentId, 7);
        hosted.insert(qMakePair(int(game->m_nHomeTeamId), int(game->m_nAwayTeamId)));
    }
    // Twelve different home and away combinations are all that four teams allow (4 x 3), so no
    // pairing was played twice in the same arena order.
    EXPECT_EQ(hosted.size(), 12);
    EXPECT_EQ(t->m_lParticipants, clubs(4));
}

TEST(RoundRobin, SevenTeamsOfTheAlternatingSchemeEachRestOnce)
{
    TournamentWorld world(7, 0, QDate(2020, 3, 1));
    CTournament* t = TournamentWorld::addTournament(31);
    t->m_lParticipants = clubs(7);
    t->CreateRoundRobinSchedule();
    // Seven teams form 7 x 6 / 2 = 21 pairs. Three games a day use six teams, so one rests on each
    // of the seven days.
    ASSERT_EQ(t->m_lGames.size(), 21);
    const QMap<QDate, int> days = gamesPerDay(t->m_lGames);
    EXPECT_EQ(days.size(), 7);
    for (int count : days)
        EXPECT_EQ(count, 3);
    const auto pairs = meetings(t->m_lGames);
    EXPECT_EQ(pairs.size(), 21);
    for (int count : pairs)
        EXPECT_EQ(count, 1);
}

TEST(RoundRobin, FullRotationOfAFiveTeamGroup)
{
    TournamentWorld world(0, 10, QDate(2020, 12, 20));
    CTournament* t = TournamentWorld::addTournament(TOURNAMENT_WORLD_CHAMPIONSHIP_JUNIOR);
    t->m_lGroup1 = g_NationalTeamList.mid(0, 5);
    t->m_lGroup2 = g_NationalTeamList.mid(5, 5);
    t->CreateRoundRobinSchedule();
    ASSERT_EQ(t->m_lGames.size(), 20);
    EXPECT_EQ(gamesPerDay(t->m_lGames).size(), 5) << "both groups play on the same five days";
    const auto pairs = meetings(t->m_lGames);
    // Two groups of five have 10 pairs each. Twenty different pairs in 20 games mean that no pair
    // meets twice.
    EXPECT_EQ(pairs.size(), 20);
    EXPECT_EQ(t->m_lGames.first()->m_nType, GAME_NATIONAL_TOURNAMENT);
}

TEST(RoundRobin, OddParticipantListGetsAByeSoEveryPairMeets)
{
    TournamentWorld world(5, 0, QDate(2020, 3, 1));
    CTournament* t = TournamentWorld::addTournament(32);
    t->m_lParticipants = clubs(5);
    t->CreateRoundRobinSchedule();
    const auto pairs = meetings(t->m_lGames);
    EXPECT_EQ(pairs.size(), 10);
    // The placeholder that evens out the five teams must be gone again, and the order restored,
    // once the schedule is built.
    EXPECT_EQ(t->m_lParticipants, clubs(5));
}

// One series format with the home pattern of the games it schedules at once. The pattern is as
// long as the wins needed, so a best of seven starts with four games; later ones are not created
// here.
struct SeriesCase
{
    const char* name;
    uint8_t format;
    QList<bool> firstTeamHome;
};

class SeriesSchedule : public ::testing::TestWithParam<SeriesCase>
{
};

TEST_P(SeriesSchedule, FirstGamesFollowTheFormatForEverySeries)
{
    TournamentWorld world(8, 0, QDate(2020, 4, 13));  // a Monday
    CTournament* t = TournamentWorld::addTournament(0);
    t->m_iCurrentRound = ROUND_QUARTER_FINALS;
    // Round 2 has its format, rest days and arena at index 1 but its break days at index 2,
    // because the arrays are ordered differently.
    t->m_iSeriesFormat[1] = GetParam().format;  // round 2
    t->m_iSeriesRestDays[1] = 0;
    t->m_iRoundBreakDays[2] = 2;
    t->m_iArenaId[1] = 5;
    for (int i = 0; i < 4; ++i)
        t->m_lRound2.append({g_TeamList.at(2 * i), g_TeamList.at(2 * i + 1), 0, 0});
    t->m_lRound2.append({g_TeamList.at(0), g_TeamList.at(7), 0, 0});  // beyond the four a quarter-final reads
    t->CreateSeriesSchedule();
    EXPECT_EQ(t->m_iSeriesRestDays[1], 1) << "rest days of 0 become 1";
    const QList<bool>& pattern = GetParam().firstTeamHome;
    // The fifth series would add games if it were read, so this count also proves that it is
    // ignored.
    ASSERT_EQ(t->m_lGames.size(), 4 * pattern.size());
    for (int step = 0; step < pattern.size(); ++step) {
        for (int s = 0; s < 4; ++s) {
            // Games are stored by game number first and series second: the opening games of all
            // four series, then their second games. Game 2 of series 3 is at index 1 * 4 + 2 = 6
            // when counted from zero.
            const Game* game = t->m_lGames.at(step * 4 + s);
            // Two break days lead from the 13th to the 15th. One rest day between games then gives
            // the 15th, 17th, 19th and 21st.
            EXPECT_EQ(game->m_Date, QDate(2020, 4, 15).addDays(2 * step));
            EXPECT_EQ(game->m_nHomeTeamId, pattern.at(step) ? 2 * s : 2 * s + 1);
            EXPECT_EQ(game->m_iArenaId, 5);
            EXPECT_EQ(game->m_iRound, ROUND_QUARTER_FINALS);
            EXPECT_EQ(game->m_nType, GAME_PLAYOFFS);
        }
    }
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique, hence the names without spaces.
INSTANTIATE_TEST_SUITE_P(Formats, SeriesSchedule,
                         ::testing::Values(SeriesCase{"OneGame", 1, {true}}, SeriesCase{"BestOfThree", 2, {true, false}},
                                           SeriesCase{"BestOfFive", 3, {true, true, false}},
                                           SeriesCase{"BestOfSeven", 4, {true, true, false, false}}),
                         [](const ::testing::TestParamInfo<SeriesCase>& info) { return std::string(info.param.name); });

TEST(SeriesScheduleRules, OneGameFinalAlsoPlaysTheThirdPlaceGameSameDay)
{
    TournamentWorld world(4, 0, QDate(2020, 4, 13));
    CTournament* t = TournamentWorld::addTournament(0);
    t->m_iCurrentRound = ROUND_FINAL;
    t->m_iSeriesFormat[3] = 1;
    t->m_iArenaId[3] = 2;
    // The final must come first and the third-place pair second; that second entry is played only
    // when the final is a single game.
    t->m_lRound0 = {{g_TeamList.at(0), g_TeamList.at(1), 0, 0}, {g_TeamList.at(2), g_TeamList.at(3), 0, 0}};
    t->CreateSeriesSchedule();
    ASSERT_EQ(t->m_lGames.size(), 2);
    EXPECT_EQ(t->m_lGames.at(0)->m_Date, t->m_lGames.at(1)->m_Date);
    EXPECT_EQ(t->m_lGames.at(1)->m_iArenaId, 2);

    CTournament* bestOfThree = TournamentWorld::addTournament(0);
    bestOfThree->m_iCurrentRound = ROUND_FINAL;
    bestOfThree->m_iSeriesFormat[3] = 2;
    bestOfThree->m_lRound0 = t->m_lRound0;
    bestOfThree->CreateSeriesSchedule();
    EXPECT_EQ(bestOfThree->m_lGames.size(), 2) << "two games of the final, none for third place";
}

TEST(SeriesScheduleRules, WeekdayOffsetsAndByes)
{
    TournamentWorld world(8, 0, QDate(2020, 4, 13));  // a Monday
    CTournament* t = TournamentWorld::addTournament(89);
    t->m_iCurrentRound = ROUND_QUARTER_FINALS;
    t->m_iSeriesFormat[1] = 1;
    t->m_iRoundBreakDays[2] = -1;  // the next Monday
    t->m_lRound2 = {{g_TeamList.at(0), nullptr, 0, 0}, {g_TeamList.at(1), nullptr, 0, 0},
                    {g_TeamList.at(2), g_TeamList.at(3), 0, 0}, {g_TeamList.at(4), g_TeamList.at(5), 0, 0}};
    t->CreateSeriesSchedule();
    // A series with a null opponent is a bye and gets no game, so only the last two of the four
    // are scheduled.
    ASSERT_EQ(t->m_lGames.size(), 2);
    // Today is itself a Monday, yet the game falls a week later: the weekday is looked for after
    // today.
    EXPECT_EQ(t->m_lGames.first()->m_Date, QDate(2020, 4, 20));
    EXPECT_EQ(t->m_lGames.first()->m_nHomeTeamId, 2);

    CTournament* sunday = TournamentWorld::addTournament(0);
    sunday->m_iCurrentRound = ROUND_QUARTER_FINALS;
    sunday->m_iSeriesFormat[1] = 1;
    // Zero stands for Sunday here and not for no break, so the game lands on the 19th, six days
    // ahead.
    sunday->m_iRoundBreakDays[2] = 0;
    sunday->m_lRound2 = {{g_TeamList.at(0), g_TeamList.at(1), 0, 0}};
    sunday->CreateSeriesSchedule();
    ASSERT_EQ(sunday->m_lGames.size(), 1);
    EXPECT_EQ(sunday->m_lGames.first()->m_Date, QDate(2020, 4, 19));
}

TEST(SeriesScheduleRules, JuniorChampionshipAddsTheRelegationGameAfterTheQuarterFinals)
{
    TournamentWorld world(0, 10, QDate(2020, 12, 28));
    CTournament* t = TournamentWorld::addTournament(TOURNAMENT_WORLD_CHAMPIONSHIP_JUNIOR);
    t->m_iCurrentRound = ROUND_QUARTER_FINALS;
    t->m_iSeriesFormat[1] = 1;
    t->m_iSeriesRestDays[1] = 2;
    t->m_lRound2 = {{g_NationalTeamList.at(0), g_NationalTeamList.at(1), 0, 0}};
    // Teams 8 and 9 are in the placement list and not in round 2, but their game is created by the
    // same call and placed after the quarter-final games.
    t->m_lPlacementSeries = {{g_NationalTeamList.at(8), g_NationalTeamList.at(9), 0, 0}};
    t->CreateSeriesSchedule();
    ASSERT_EQ(t->m_lGames.size(), 2);
    EXPECT_EQ(t->m_lGames.at(1)->m_nHomeTeamId, 8);
    EXPECT_EQ(t->m_lGames.at(1)->m_Date, t->m_lGames.at(0)->m_Date);
}

TEST(ClubTournamentCalendar, GroupStageMeetsEveryPairOnceAtEachHome)
{
    TournamentWorld world(32, 0, QDate(2020, 8, 1));
    CTournament* t = TournamentWorld::addTournament(81);
    QList<CTeam*>* groups[] = {&t->m_lGroup1, &t->m_lGroup2, &t->m_lGroup3, &t->m_lGroup4,
                               &t->m_lGroup5, &t->m_lGroup6, &t->m_lGroup7, &t->m_lGroup8};
    for (int g = 0; g < 8; ++g)
        *groups[g] = clubs(4, 4 * g);
    // The calendar chooses the stage by the current round, so this must be set before the call.
    t->m_iCurrentRound = ROUND_GROUP_STAGE;
    t->CreateSchedule_ClubChampionsCup();
    // Each group of four plays 4 x 3 = 12 games, which makes 96 for eight groups, spread over six
    // fixed dates.
    ASSERT_EQ(t->m_lGames.size(), 96);
    const QList<QDate> dayList = gamesPerDay(t->m_lGames).keys();
    const QSet<QDate> days(dayList.begin(), dayList.end());
    EXPECT_EQ(days, (QSet<QDate>{QDate(2020, 8, 25), QDate(2020, 8, 27), QDate(2020, 9, 1), QDate(2020, 9, 3),
                                 QDate(2020, 10, 3), QDate(2020, 10, 10)}));
    QSet<QPair<int, int>> hosted;
    for (const Game* game : t->m_lGames) {
        // Group g holds ids 4g to 4g + 3, so dividing an id by 4 gives its group: 13 belongs to
        // group 3.
        EXPECT_EQ(game->m_nHomeTeamId / 4, game->m_nAwayTeamId / 4) << "games stay inside a group";
        hosted.insert(qMakePair(int(game->m_nHomeTeamId), int(game->m_nAwayTeamId)));
    }
    EXPECT_EQ(hosted.size(), 96);
    EXPECT_EQ(t->m_lGames.first()->m_nHomeTeamId, 0);
    EXPECT_EQ(t->m_lGames.first()->m_nAwayTeamId, 1);

    t->m_iCurrentRound = ROUND_EIGHTH_FINALS;
    t->m_lRound3 = {{g_TeamList.at(0), g_TeamList.at(5), 0, 0}, {g_TeamList.at(9), g_TeamList.at(12), 0, 0}};
    // The second call adds to the games already there. Two series over two legs bring 96 to 100,
    // with the first legs at 96 and 97.
    t->CreateSchedule_ClubChampionsCup();
    ASSERT_EQ(t->m_lGames.size(), 100);
    EXPECT_EQ(t->m_lGames.at(96)->m_Date, QDate(2020, 10, 17));
    EXPECT_EQ(t->m_lGames.at(97)->m_nHomeTeamId, 9);
    EXPECT_EQ(t->m_lGames.at(98)->m_Date, QDate(2020, 10, 24));
    // The second legs follow a week later with home teams swapped: team 0 hosted the first leg and
    // team 5 hosts this one.
    EXPECT_EQ(t->m_lGames.at(98)->m_nHomeTeamId, 5);
}

}  // namespace
