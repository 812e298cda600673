// Tests of the leagues' day: phase switches from tomorrow's events, the round clock, post-season starts, dissolving.
#include "world/leagues/schedule_test_helpers.h"
#include "sim/league_day.h"
#include "world/leagues/league_rules.h"

#include <gtest/gtest.h>

using namespace rkv_test;

namespace {

TEST(LeagueDay, TomorrowsStartsSwitchThePhaseTodayAndThePreseasonWins)
{
    ScheduleWorld world;
    CLeague* preseason = world.addShapedLeague(2, 82, 0, 0);
    CLeague* regular = world.addShapedLeague(2, 82, 0, 0);
    CLeague* both = world.addShapedLeague(2, 82, 0, 0);
    CLeague* later = world.addShapedLeague(2, 82, 0, 0);
    const QDate today(2019, 9, 20);
    // All four start in the off-season, so any other phase at the end comes from an event.
    for (CLeague* league : {preseason, regular, both, later})
        league->m_nSeasonPhase = SEASON_OFFSEASON;
    // The results below show what the codes do: 12 leads to the pre-season and 14 to the regular
    // season, each on the day before the event's date.
    world.addEvent(today.addDays(1), 12, preseason->m_iId);
    world.addEvent(today.addDays(1), 14, regular->m_iId);
    world.addEvent(today.addDays(1), 12, both->m_iId);
    world.addEvent(today.addDays(1), 14, both->m_iId);
    world.addEvent(today, 12, later->m_iId);  // today is too late
    LeagueEvent* held = world.addEvent(today.addDays(1), 14, later->m_iId);
    // This event has the right date and code, but the flag keeps it from counting. Together with
    // the event dated today, the league has two events and still no switch.
    held->flag_a = true;

    // The league loop asks each active league in turn.
    for (CLeague* league : {preseason, regular, both, later})
        switchLeagueSeasonPhase(*league, today);
    EXPECT_EQ(preseason->m_nSeasonPhase, SEASON_PRESEASON);
    EXPECT_EQ(regular->m_nSeasonPhase, SEASON_REGULAR);
    // Both starts fall on the same day; the pre-season must win although its event was added
    // first.
    EXPECT_EQ(both->m_nSeasonPhase, SEASON_PRESEASON);
    EXPECT_EQ(later->m_nSeasonPhase, SEASON_OFFSEASON);
}

TEST(LeagueDay, NonPlayableLeaguesAccrueRoundsFromOctoberToApril)
{
    ScheduleWorld world;
    CLeague* league = world.addShapedLeague(2, 82, 0, 0);
    league->m_bPlayable = false;
    CLeague* playable = world.addShapedLeague(2, 82, 0, 0);
    // The 82 rounds are spread evenly over 210 days, about 0.39 of a round a day.
    EXPECT_DOUBLE_EQ(league->GetDailyRoundShare(), 82.0 / 210.0);

    accrueLeagueRounds(QDate(2019, 7, 1));
    EXPECT_DOUBLE_EQ(league->m_dRoundAccrual, 0.0);
    // Two days give about 0.78 of a round, still less than one; the third brings 1.17 and makes a
    // round due.
    for (int day = 0; day < 2; ++day)
        accrueLeagueRounds(QDate(2019, 10, 1 + day));
    EXPECT_FALSE(league->m_bRoundDue);
    accrueLeagueRounds(QDate(2019, 10, 3));
    EXPECT_TRUE(league->m_bRoundDue);
    // Marking the round as due does not take it off the accrual, which keeps the full three days.
    // Playable leagues collect nothing.
    EXPECT_DOUBLE_EQ(league->m_dRoundAccrual, 3 * 82.0 / 210.0);
    EXPECT_DOUBLE_EQ(playable->m_dRoundAccrual, 0.0);

    // The date lies in the accruing months, so the unchanged value below comes from the finished
    // schedule alone.
    league->m_nRoundsPlayed = 82;  // every round played
    accrueLeagueRounds(QDate(2020, 4, 30));
    EXPECT_DOUBLE_EQ(league->m_dRoundAccrual, 3 * 82.0 / 210.0);
}

TEST(LeagueDay, PostseasonStartsWithTheLeaguesOwnTournamentOrAClubTournament)
{
    ScheduleWorld world;
    CLeague* withPlayoffs = world.addShapedLeague(2, 82, 0, 0);
    CLeague* inClubCup = world.addShapedLeague(2, 82, 0, 0);
    CLeague* inGroupCup = world.addShapedLeague(2, 82, 0, 0);
    const QDate today(2020, 4, 13);
    // Each tournament's id is its position in the global list. A league of -1 means that the
    // tournament belongs to no single league; its leagues are then given through m_lLeagues.
    auto add = [&](int32_t type, int32_t league, const QDate& start) {
        auto* t = new CTournament;
        t->m_iId = g_TournamentList.size();
        t->m_iType = type;
        t->m_iLeagueId = league;
        t->m_dateStart = start;
        g_TournamentList.append(t);
        return t;
    };
    // The day's tournament loop asks for each tournament that starts today.
    CTournament* playoffs = add(0, withPlayoffs->m_iId, today);
    CTournament* clubCup = add(38, -1, today);
    clubCup->m_lLeagues = {inClubCup};
    CTournament* groupCup = add(81, -1, today);
    groupCup->m_lLeagues = {inGroupCup};
    // Type 0 reaches its league through m_iLeagueId, type 38 through the list of leagues. Type 81
    // lists a league as well but must leave its phase alone.
    for (const CTournament* tournament : {playoffs, clubCup, groupCup})
        startLeaguePostseasonsOf(*tournament);
    EXPECT_EQ(withPlayoffs->m_nSeasonPhase, SEASON_PLAYOFFS);
    EXPECT_TRUE(withPlayoffs->m_bPostseasonStarted);
    EXPECT_EQ(inClubCup->m_nSeasonPhase, SEASON_PLAYOFFS);
    EXPECT_EQ(inGroupCup->m_nSeasonPhase, SEASON_REGULAR);

    // The change of season closes every active league's season into its off-season.
    closeLeagueSeasons();
    // Closing applies both to the league in its playoffs and to the one that never left the
    // regular season.
    EXPECT_EQ(withPlayoffs->m_nSeasonPhase, SEASON_OFFSEASON);
    EXPECT_EQ(inGroupCup->m_nSeasonPhase, SEASON_OFFSEASON);
}

TEST(LeagueDay, DissolvedLeagueLosesItsScheduleAndLists)
{
    ScheduleWorld world;
    CLeague* league = world.addShapedLeague(2, 82, 0, 0);
    league->AddGame(QDate(2019, 10, 5), 0, 1);
    // The vector holds three entries while the counter says one, so the checks below show that
    // both are reset, each for itself.
    league->m_vWaivers = {3, 4, 5};
    league->m_nWaiverCount = 1;
    league->m_lLeagueRelations = {-1};
    league->Dissolve();
    EXPECT_TRUE(league->m_lGames.isEmpty());
    EXPECT_TRUE(league->m_vWaivers.isEmpty());
    EXPECT_EQ(league->m_nWaiverCount, 0);
    EXPECT_TRUE(league->m_lLeagueRelations.isEmpty());
    // A dissolved league stays as an object, but neither active nor playable, so loops over the
    // active leagues pass it by.
    EXPECT_FALSE(league->m_bActive);
    EXPECT_FALSE(league->m_bPlayable);
}

TEST(LeagueDay, AddGameIgnoresMissingTeams)
{
    ScheduleWorld world;
    CLeague* league = world.addShapedLeague(2, 82, 0, 0);
    // A missing home team and a missing away team are tried separately; either one is enough for
    // no game to be added.
    league->AddGame(QDate(2019, 10, 5), -1, 1);
    league->AddGame(QDate(2019, 10, 5), 0, -1);
    EXPECT_TRUE(league->m_lGames.isEmpty());
    league->AddGame(QDate(2019, 10, 5), 1, 0);
    ASSERT_EQ(league->m_lGames.size(), 1);
    // The first team given is the home team, and the game takes its arena: here club 1, although
    // club 0 stands first in the list.
    EXPECT_EQ(league->m_lGames.first()->m_iArenaId, g_TeamList.at(1)->arenaId);
    EXPECT_EQ(league->m_lGames.first()->m_iLeagueId, league->m_iId);
}

}  // namespace

TEST(LeagueDay, TheOffseasonStartsTheClubsInjuryDaysAgain)
{
    LeagueWorld world;
    CLeague* league = world.addLeague();
    CLeague* other = world.addLeague();
    CTeam* club = world.addTeam(league->m_iId);
    CTeam* elsewhere = world.addTeam(other->m_iId);
    // The two clubs start with different counts in different leagues, so a reset that reached too
    // far would be noticed.
    club->injuryDays = 412;
    elsewhere->injuryDays = 35;
    league->StartOffseason();
    EXPECT_EQ(league->m_nSeasonPhase, SEASON_OFFSEASON);
    // The club is found through its league id and goes back to 0, while the other league's club
    // keeps its 35 days.
    EXPECT_EQ(club->injuryDays, 0);
    EXPECT_EQ(elsewhere->injuryDays, 35);
}
