// Tests of a tournament's flow: series games and results, the start, round changes and the champion.
#include "support/fixture_world.h"

#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "world/arena.h"
#include "world/city.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/players/player.h"
#include "world/leagues/standings_order.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

#include <QtCore/QtAlgorithms>

using namespace rkv_test;

namespace {

// A bracket of eight: the first round pairs 1-8, 2-7, 3-6, 4-5 of the league's teams; every later round pairs
// the winners of neighbouring series of the round before.
void eightTeamBracket(CTournament& t)
{
    const uint16_t round = t.m_iCurrentRound;
    QList<TournamentSeries>* list = t.GetRoundSeries(round);
    if (!list)
        return;
    list->clear();
    if (round == t.m_iFirstRound) {
        t.m_lParticipants = g_TeamList.mid(0, 8);
        for (int i = 0; i < 4; ++i) {
            TournamentSeries series;
            series.m_pTeam1 = g_TeamList.at(i);
            series.m_pTeam2 = g_TeamList.at(7 - i);
            list->append(series);
        }
        return;
    }
    const QList<TournamentSeries>* previous = t.GetRoundSeries(uint16_t(round + 1));
    for (int i = 0; previous && i + 1 < previous->size(); i += 2) {
        TournamentSeries series;
        series.m_pTeam1 = previous->at(i).Winner();
        series.m_pTeam2 = previous->at(i + 1).Winner();
        list->append(series);
    }
}

// FixtureWorld with eight clubs, each in its own arena, and a league playoff of type 26 starting today.
class TournamentFlow : public ::testing::Test
{
protected:
    TournamentFlow() : world(8)
    {
        for (int i = 0; i < world.teams.size(); ++i) {
            auto* arena = new Arena;
            arena->capacity = 10000 + 1000 * i;
            g_ArenaList.append(arena);
            world.teams.at(i)->arenaId = i;
        }
        g_TournamentTableServices.participants = eightTeamBracket;
        playoff = addTournament(26, 5);
        playoff->m_iLeagueId = 0;
        playoff->m_iFirstRound = ROUND_QUARTER_FINALS;
        playoff->m_dateStart = FixtureWorld::kToday;
        for (uint16_t round : {2, 1, 0})
            setFormat(*playoff, round, 4);
    }

    ~TournamentFlow() override
    {
        g_TournamentTableServices = TournamentTableServices();
        setLeagueEventCalendar(nullptr);
        qDeleteAll(events);
        for (CTournament* t : qAsConst(g_TournamentList))
            t->ClearGames();
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        qDeleteAll(g_NationalTeamList);
        g_NationalTeamList.clear();
        qDeleteAll(g_ArenaList);
        g_ArenaList.clear();
    }

    static CTournament* addTournament(int32_t type, int32_t key)
    {
        auto* t = new CTournament;
        t->m_iId = g_TournamentList.size();
        t->m_iType = type;
        t->m_iKey = key;
        g_TournamentList.append(t);
        return t;
    }

    static void setFormat(CTournament& t, uint16_t round, uint8_t format)
    {
        t.m_iSeriesFormat[round <= 3 ? 3 - round : 11 - round] = format;
    }

    static QDate today() { return g_WorldState->current_date; }

    // Plays every game of today: the lower team id wins 3-1 (so the bracket's favourites go through), then
    // runs the end check after the last game as the day loop does, and moves the date on.
    static void playDay(CTournament& t)
    {
        for (int i = 0; i < t.m_lGames.size(); ++i) {
            Game* game = t.m_lGames.at(i);
            if (game->m_Date == today() && !game->m_bPlayed) {
                const bool homeWins = game->m_nHomeTeamId < game->m_nAwayTeamId;
                game->m_nHomeGoals = homeWins ? 3 : 1;
                game->m_nAwayGoals = homeWins ? 1 : 3;
                game->m_bPlayed = true;
                t.AddWin(homeWins ? game->m_nHomeTeamId : game->m_nAwayTeamId, *game);
            }
            if (i == t.m_lGames.size() - 1 && game->m_bPlayed) {
                if (t.CheckRoundEnd())
                    t.advanceTournament();
                break;
            }
        }
        g_WorldState->current_date = today().addDays(1);
    }

    FixtureWorld world;
    CTournament* playoff = nullptr;
    QList<LeagueEvent*> events;
};

TEST_F(TournamentFlow, NextSeriesGameFollowsTheHomeIcePatternOfTheFormat)
{
    struct Case
    {
        uint8_t format;
        int played;
        int expectedHome;  // 0 team A, 1 team B, -1 no game
    };
    const Case cases[] = {
        {4, 4, 0}, {4, 5, 1}, {4, 6, 0}, {4, 7, -1}, {4, 3, -1},
        {3, 3, 1}, {3, 4, 0}, {3, 5, 1}, {3, 2, -1},
        {2, 0, 0}, {2, 1, 0}, {2, 2, 0},
        {1, 0, -1},
    };
    CTeam* a = world.teams.at(2);
    CTeam* b = world.teams.at(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << int(c.format) << ", played " << c.played);
        playoff->ClearGames();
        playoff->m_iCurrentRound = ROUND_SEMI_FINALS;
        setFormat(*playoff, ROUND_SEMI_FINALS, c.format);
        for (int i = 0; i < c.played; ++i)
            playoff->AddGame(today().addDays(-10 + i), i % 2 ? 5 : 2, i % 2 ? 2 : 5, -1);
        // A game of another round between the same teams is not counted.
        playoff->m_iCurrentRound = ROUND_QUARTER_FINALS;
        playoff->AddGame(today().addDays(-20), 2, 5, -1);
        playoff->m_iCurrentRound = ROUND_SEMI_FINALS;
        const int before = playoff->m_lGames.size();

        playoff->ScheduleNextSeriesGame(2, 5);

        if (c.expectedHome < 0) {
            EXPECT_EQ(playoff->m_lGames.size(), before);
            continue;
        }
        ASSERT_EQ(playoff->m_lGames.size(), before + 1);
        const Game* game = playoff->m_lGames.last();
        const CTeam* home = c.expectedHome == 0 ? a : b;
        const CTeam* away = c.expectedHome == 0 ? b : a;
        EXPECT_EQ(game->m_nHomeTeamId, home->GetId());
        EXPECT_EQ(game->m_nAwayTeamId, away->GetId());
        EXPECT_EQ(game->m_iArenaId, home->arenaId);
        EXPECT_EQ(game->m_Date, today().addDays(2));
        EXPECT_EQ(game->m_iRound, ROUND_SEMI_FINALS);
        EXPECT_EQ(game->m_nType, GAME_PLAYOFFS);
        EXPECT_EQ(game->m_iTournamentId, 5);
        EXPECT_EQ(game->m_iId, before);
    }
}

TEST_F(TournamentFlow, NoNextGameOutsideKnockoutRounds)
{
    playoff->m_iCurrentRound = ROUND_GROUP_STAGE;
    playoff->ScheduleNextSeriesGame(0, 1);
    EXPECT_TRUE(playoff->m_lGames.isEmpty());
}

TEST_F(TournamentFlow, SeriesEndsWhenOneSideReachesTheWinsNeeded)
{
    for (uint8_t format : {2, 3, 4}) {
        SCOPED_TRACE(testing::Message() << "best of " << 2 * format - 1);
        playoff->ClearGames();
        playoff->m_iCurrentRound = ROUND_SEMI_FINALS;
        setFormat(*playoff, ROUND_SEMI_FINALS, format);
        playoff->m_lRound1 = {TournamentSeries{world.teams.at(0), world.teams.at(3)}};
        Game game;
        game.m_nHomeTeamId = 0;
        game.m_nAwayTeamId = 3;
        // Team 2 takes the first game, then team 1 wins the series; an overtime win counts one like any other.
        playoff->AddWin(3, game);
        for (int win = 0; win < format; ++win) {
            EXPECT_FALSE(playoff->CheckRoundComplete()) << "after " << win << " wins";
            playoff->AddWin(0, game);
        }
        // While open, a best of three asked for a game at each check; the longer formats start with the
        // games of the series builder and ask only from their fifth (or fourth) game on.
        EXPECT_EQ(playoff->m_lGames.size(), format == 2 ? 2 : 0);
        EXPECT_EQ(playoff->m_lRound1.first().m_iWins1, format);
        EXPECT_EQ(playoff->m_lRound1.first().m_iWins2, 1);
        const int games = playoff->m_lGames.size();
        EXPECT_TRUE(playoff->CheckRoundComplete());
        EXPECT_EQ(playoff->m_lGames.size(), games);
        EXPECT_EQ(playoff->GetSeriesWins(0), format);
        EXPECT_EQ(playoff->GetSeriesWins(3), 1);
        EXPECT_EQ(playoff->GetSeriesWins(4), 0);
    }
}

TEST_F(TournamentFlow, OneGameRoundCountsGoalsOnEachSide)
{
    playoff->m_iCurrentRound = ROUND_FINAL;
    setFormat(*playoff, ROUND_FINAL, 1);
    playoff->m_lRound0 = {TournamentSeries{world.teams.at(1), world.teams.at(4)}};
    Game game;
    game.m_nHomeTeamId = 1;
    game.m_nAwayTeamId = 4;
    game.m_nHomeGoals = 2;
    game.m_nAwayGoals = 3;
    playoff->AddWin(4, game);
    EXPECT_EQ(playoff->m_lRound0.first().m_iWins1, 2);
    EXPECT_EQ(playoff->m_lRound0.first().m_iWins2, 3);
    EXPECT_EQ(playoff->m_lRound0.first().Winner(), world.teams.at(4));
}

TEST_F(TournamentFlow, TotalGoalsRoundAddsEveryGoalAndEndsWithoutFurtherGames)
{
    CTournament* cup = addTournament(71, 9);  // its final is decided on the goals of two legs
    cup->m_iCurrentRound = ROUND_FINAL;
    setFormat(*cup, ROUND_FINAL, 2);  // two legs
    cup->m_lRound0 = {TournamentSeries{world.teams.at(2), world.teams.at(6)}};
    ASSERT_TRUE(cup->IsTotalGoalsRound(ROUND_FINAL));
    EXPECT_FALSE(cup->IsTotalGoalsRound(ROUND_SEMI_FINALS));

    cup->AddGame(today(), 2, 6, -1);
    cup->AddGame(today().addDays(3), 6, 2, -1);
    Game* firstLeg = cup->m_lGames.at(0);
    Game* secondLeg = cup->m_lGames.at(1);
    EXPECT_EQ(cup->FindFirstLeg(secondLeg), nullptr);  // not played yet
    firstLeg->m_bPlayed = true;
    EXPECT_EQ(cup->FindFirstLeg(secondLeg), firstLeg);
    EXPECT_EQ(cup->FindFirstLeg(nullptr), nullptr);

    // The results recording calls AddWin once per goal: 2-1 and 0-2 give 2-3 on aggregate.
    for (int32_t scorer : {2, 2, 6, 6, 6})
        cup->AddWin(scorer, *firstLeg);
    EXPECT_EQ(cup->m_lRound0.first().m_iWins1, 2);
    EXPECT_EQ(cup->m_lRound0.first().m_iWins2, 3);
    EXPECT_TRUE(cup->CheckRoundComplete());
    EXPECT_EQ(cup->m_lGames.size(), 2);
    EXPECT_EQ(cup->GetChampion(), 6);
}

TEST_F(TournamentFlow, AddWinIgnoresUnknownWinnersAndLooksOnlyAtTheFirstSeriesOfRoundFour)
{
    playoff->m_iCurrentRound = ROUND_SEMI_FINALS;
    playoff->m_lRound1 = {TournamentSeries{world.teams.at(0), world.teams.at(1)}};
    Game game;
    playoff->AddWin(-1, game);
    playoff->AddWin(99, game);
    playoff->AddWin(5, game);  // in no series of the round
    EXPECT_EQ(playoff->m_lRound1.first().m_iWins1, 0);
    EXPECT_EQ(playoff->m_lRound1.first().m_iWins2, 0);

    playoff->m_iCurrentRound = 4;
    setFormat(*playoff, 4, 2);
    playoff->m_lRound4 = {TournamentSeries{world.teams.at(0), world.teams.at(1)},
                          TournamentSeries{world.teams.at(2), world.teams.at(3)}};
    playoff->AddWin(1, game);
    playoff->AddWin(2, game);
    EXPECT_EQ(playoff->m_lRound4.at(0).m_iWins2, 1);
    EXPECT_EQ(playoff->m_lRound4.at(1).m_iWins1, 0);
}

TEST_F(TournamentFlow, JuniorChampionshipQuarterFinalWinCountsForTheRelegationGameToo)
{
    for (int i = 0; i < 4; ++i) {
        auto* team = new CTeam;
        team->id = i;
        team->teamType = TEAM_TYPE_NATIONAL;
        g_NationalTeamList.append(team);
    }
    CTournament* juniors = addTournament(51, 12);
    juniors->m_iCurrentRound = ROUND_QUARTER_FINALS;
    setFormat(*juniors, ROUND_QUARTER_FINALS, 1);
    juniors->m_lRound2 = {TournamentSeries{g_NationalTeamList.at(0), g_NationalTeamList.at(1)}};
    juniors->m_lPlacementSeries = {TournamentSeries{g_NationalTeamList.at(1), g_NationalTeamList.at(3)}};
    Game game;
    game.m_nHomeTeamId = 1;
    game.m_nAwayTeamId = 0;
    game.m_nHomeGoals = 4;
    game.m_nAwayGoals = 2;
    juniors->AddWin(1, game);
    EXPECT_EQ(juniors->m_lRound2.first().m_iWins2, 4);
    EXPECT_EQ(juniors->m_lRound2.first().m_iWins1, 2);
    EXPECT_EQ(juniors->m_lPlacementSeries.first().m_iWins1, 1);
    // The relegation game without a result keeps the round open even though the quarter-final is decided.
    juniors->m_lPlacementSeries = {TournamentSeries{g_NationalTeamList.at(2), g_NationalTeamList.at(3)}};
    EXPECT_FALSE(juniors->CheckRoundComplete());
}

TEST_F(TournamentFlow, EngineLevelsRoundHalvesUp)
{
    playoff->m_iEngineSetting[0] = 625;  // 12.5
    playoff->m_iEngineSetting[1] = 624;
    playoff->m_iEngineSetting[2] = 0;
    playoff->m_iEngineSetting[3] = 1000;
    playoff->m_iEngineSetting[4] = 75;
    EXPECT_EQ(playoff->GetOffenseLevel(), 13);
    EXPECT_EQ(playoff->GetMentalLevel(), 12);
    EXPECT_EQ(playoff->GetPhysicalLevel(), 0);
    EXPECT_EQ(playoff->GetDefenseLevel(), 20);
    EXPECT_EQ(playoff->GetGoalieLevel(), 2);
}

TEST_F(TournamentFlow, StartSetsParticipantsFirstPairingsAndGames)
{
    world.generateRosters(3);
    CPlayer* goalie = nullptr;
    for (CPlayer* player : world.rosterOf(world.teams.at(0)))
        if (player->Position == POSITION_GOALIE)
            goalie = player;
    ASSERT_NE(goalie, nullptr);
    goalie->StreakCounter = 2;
    playoff->m_bActive = false;

    playoff->startTournament();

    EXPECT_TRUE(playoff->m_bActive);
    EXPECT_EQ(playoff->m_iCurrentRound, ROUND_QUARTER_FINALS);
    EXPECT_EQ(playoff->m_lParticipants.size(), 8);
    ASSERT_EQ(playoff->m_lRound2.size(), 4);
    EXPECT_EQ(playoff->m_lRound2.at(1).m_pTeam1, world.teams.at(1));
    EXPECT_EQ(playoff->m_lRound2.at(1).m_pTeam2, world.teams.at(6));
    // The series builder makes the first four games of each best-of-seven, all in this round.
    ASSERT_EQ(playoff->m_lGames.size(), 16);
    for (const Game* game : qAsConst(playoff->m_lGames)) {
        EXPECT_EQ(game->m_iRound, ROUND_QUARTER_FINALS);
        EXPECT_GT(game->m_Date, today());
        EXPECT_FALSE(game->m_bPlayed);
    }
    EXPECT_EQ(goalie->StreakCounter, 1);
}

TEST_F(TournamentFlow, RoundChangeMovesTheWinnersOn)
{
    playoff->startTournament();
    for (int day = 0; day < 40 && playoff->m_iCurrentRound == ROUND_QUARTER_FINALS; ++day)
        playDay(*playoff);
    ASSERT_EQ(playoff->m_iCurrentRound, ROUND_SEMI_FINALS);
    // The favourites won 4-0 each; no quarter-final asked for a fifth game.
    for (const TournamentSeries& series : qAsConst(playoff->m_lRound2)) {
        EXPECT_EQ(series.m_iWins1, 4);
        EXPECT_EQ(series.m_iWins2, 0);
    }
    ASSERT_EQ(playoff->m_lRound1.size(), 2);
    EXPECT_EQ(playoff->m_lRound1.at(0).m_pTeam1, world.teams.at(0));
    EXPECT_EQ(playoff->m_lRound1.at(0).m_pTeam2, world.teams.at(1));
    EXPECT_EQ(playoff->m_lRound1.at(1).m_pTeam1, world.teams.at(2));
    EXPECT_EQ(playoff->m_lRound1.at(1).m_pTeam2, world.teams.at(3));
    int semiFinalGames = 0;
    for (const Game* game : qAsConst(playoff->m_lGames))
        semiFinalGames += game->m_iRound == ROUND_SEMI_FINALS;
    EXPECT_EQ(semiFinalGames, 8);
    EXPECT_TRUE(playoff->m_bActive);
}

TEST_F(TournamentFlow, LeaguePlayoffsEndWithTheChampionAndTheNextDeadlines)
{
    LeagueRules* rules = world.rules;
    rules->TradingDeadlineDate = QDate(2020, 2, 24);
    rules->TransferDeadlineDate = QDate(2020, 1, 31);
    events = {new LeagueEvent, new LeagueEvent};
    events.at(0)->type = 5;
    events.at(0)->league = 0;
    events.at(0)->date = QDate(2020, 2, 24);
    events.at(1)->type = 6;
    events.at(1)->league = 0;
    events.at(1)->date = QDate(2020, 1, 31);
    setLeagueEventCalendar(&events);

    playoff->startTournament();
    for (int day = 0; day < 120 && playoff->m_bActive; ++day)
        playDay(*playoff);

    EXPECT_FALSE(playoff->m_bActive);
    EXPECT_EQ(playoff->m_iCurrentRound, ROUND_FINAL);
    EXPECT_EQ(playoff->GetChampion(), 0);
    EXPECT_EQ(playoff->GetChampion(true), 2);
    EXPECT_EQ(rules->TradingDeadlineDate, QDate(2021, 2, 24));
    EXPECT_EQ(rules->TransferDeadlineDate, QDate(2021, 1, 31));
    EXPECT_EQ(events.at(0)->date, QDate(2021, 2, 24));
    EXPECT_EQ(events.at(1)->date, QDate(2021, 1, 31));

    // A finished edition stays finished: no more games are asked for and the deadlines stay.
    const int games = playoff->m_lGames.size();
    EXPECT_TRUE(playoff->CheckRoundEnd());
    EXPECT_EQ(playoff->m_lGames.size(), games);
}

TEST_F(TournamentFlow, SeriesWithUpsetsNeedsMoreGames)
{
    // The away side wins every game: in a best of seven the sides alternate as the series goes on.
    playoff->startTournament();
    const int firstGames = playoff->m_lGames.size();
    int days = 0;
    while (playoff->m_iCurrentRound == ROUND_QUARTER_FINALS && days++ < 60) {
        for (Game* game : qAsConst(playoff->m_lGames))
            if (game->m_Date == today() && !game->m_bPlayed) {
                game->m_bPlayed = true;
                game->m_nAwayGoals = 2;
                playoff->AddWin(game->m_nAwayTeamId, *game);
            }
        if (playoff->m_lGames.last()->m_bPlayed && playoff->CheckRoundEnd())
            playoff->advanceTournament();
        g_WorldState->current_date = today().addDays(1);
    }
    ASSERT_EQ(playoff->m_iCurrentRound, ROUND_SEMI_FINALS);
    // Games 1, 2 at team 1, games 3, 4 at team 2, each side won its two away games, so games 5, 6 and 7
    // followed (at team 1, team 2 and team 1); the seventh, won by team 2 away, decided it.
    EXPECT_EQ(firstGames, 16);
    int quarterFinalGames = 0;
    for (const Game* game : qAsConst(playoff->m_lGames))
        quarterFinalGames += game->m_iRound == ROUND_QUARTER_FINALS;
    EXPECT_EQ(quarterFinalGames, 28);
    for (const TournamentSeries& series : qAsConst(playoff->m_lRound2)) {
        EXPECT_EQ(series.m_iWins2, 4);
        EXPECT_EQ(series.m_iWins1, 3);
    }
    EXPECT_EQ(playoff->m_lRound1.at(0).m_pTeam1, world.teams.at(7));
}

// A top-eight playoff played to its champion with the league's own participants routine: the table is the
// reverse of the team list, and the lower team id wins every game, so the lower seeds go through and are
// reseeded by the table before the semi-finals.
TEST_F(TournamentFlow, TopEightPlayoffIsPlayedThroughWithReseededSemiFinals)
{
    g_TournamentTableServices.participants = [](CTournament& t) { t.CalculateParticipants_TopEight(); };
    for (CTeam* team : world.teams)
        team->currentStatLine.points = uint16_t(100 + 2 * team->GetId());
    playoff->startTournament();
    ASSERT_EQ(playoff->m_lRound2.size(), 4);
    EXPECT_EQ(playoff->m_lRound2.at(0).m_pTeam1, world.teams.at(7));
    EXPECT_EQ(playoff->m_lRound2.at(0).m_pTeam2, world.teams.at(0));
    EXPECT_EQ(playoff->m_lParticipants.size(), 8);

    for (int day = 0; day < 120 && playoff->m_bActive; ++day)
        playDay(*playoff);

    EXPECT_FALSE(playoff->m_bActive);
    // Winners 0-3 reseeded by the table (3 best): 3 v 0 and 2 v 1.
    ASSERT_EQ(playoff->m_lRound1.size(), 2);
    EXPECT_EQ(playoff->m_lRound1.at(0).m_pTeam1, world.teams.at(3));
    EXPECT_EQ(playoff->m_lRound1.at(0).m_pTeam2, world.teams.at(0));
    EXPECT_EQ(playoff->m_lRound1.at(1).m_pTeam1, world.teams.at(2));
    EXPECT_EQ(playoff->m_lRound1.at(1).m_pTeam2, world.teams.at(1));
    ASSERT_EQ(playoff->m_lRound0.size(), 1);
    EXPECT_EQ(playoff->GetChampion(), 0);
    EXPECT_EQ(playoff->GetChampion(true), 1);
}

TEST_F(TournamentFlow, WorldChampionshipEndGivesRankingPointsByPlace)
{
    // Eight national teams; only the first five have a nation of the fixture (the others get no entry).
    QList<CTeam*> nationals;
    for (int i = 0; i < 8; ++i) {
        auto* team = new CTeam;
        team->id = i;
        team->teamType = TEAM_TYPE_NATIONAL;
        team->cityId = i < 5 ? world.cities.at(2 * i)->index : -1;  // a team's nation is its city's
        team->nationalRoster.append(nullptr);
        g_NationalTeamList.append(team);
        nationals.append(team);
    }
    for (Nation* nation : world.nations)
        nation->results.clear();
    CTournament* worlds = addTournament(45, 20);
    worlds->m_dateStart = QDate(2021, 5, 7);
    worlds->m_iCurrentRound = ROUND_FINAL;
    worlds->m_lParticipants = nationals;
    // Quarter-finals 0-4, 1-5, 2-6, 3-7; final 2 beat 0, bronze 1 beat 3.
    for (int i = 0; i < 4; ++i)
        worlds->m_lRound2.append(TournamentSeries{nationals.at(i), nationals.at(i + 4), 1, 0});
    worlds->m_lRound0 = {TournamentSeries{nationals.at(0), nationals.at(2), 0, 1},
                         TournamentSeries{nationals.at(1), nationals.at(3), 1, 0}};

    worlds->advanceTournament();

    EXPECT_FALSE(worlds->m_bActive);
    const int expected[] = {1160, 1120, 1200, 1100, 1060};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(world.nations.at(i)->results.size(), 1);
        EXPECT_EQ(world.nations.at(i)->results.first().points, expected[i]);
        EXPECT_EQ(world.nations.at(i)->results.first().year, 2021);
        EXPECT_EQ(world.nations.at(i)->results.first().value, -1);
    }
    // The four medal teams leave with an empty national roster; the quarter-final losers left earlier.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(nationals.at(i)->nationalRoster.isEmpty(), i < 4) << i;
    for (Nation* nation : world.nations)
        nation->results.clear();
}

}  // namespace
