// Finish-today: the choice between the news, today's game and continuing, on facts and on a small world.
#include "app/navigation/finish_today.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

TEST(FinishToday, MailComesFirstThenTheCoachedClubGameThenTheNationalGame)
{
    using S = FinishTodayStep;
    struct Case
    {
        FinishTodayFacts facts;  // manager, unread, club, coaching, club plays, national team plays
        S step;
    };
    const Case cases[] = {
        {{false, 3, true, true, true, true}, S::Continue},  // no manager: nothing but the calendar
        {{true, 1, true, true, true, true}, S::OpenNews},   // unread mail even on a game day
        {{true, 0, true, true, true, false}, S::PlayClubGame},
        {{true, 0, true, true, true, true}, S::PlayClubGame},       // the club's game before the national team's
        {{true, 0, true, false, true, false}, S::Continue},         // he does not coach: the club's game is simulated
        {{true, 0, true, false, true, true}, S::PlayNationalGame},  // ...but the national team's game is his
        {{true, 0, false, false, false, true}, S::PlayNationalGame},
        {{true, 0, true, true, false, false}, S::Continue},
        {{true, 0, false, true, true, false}, S::Continue},  // a game without a club is no club game
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
        EXPECT_EQ(finishTodayStep(cases[i].facts), cases[i].step) << "case " << i;
}

namespace {

// A fixture world with an open game and a human manager of the first club.
class FinishTodayWorld : public ::testing::Test
{
protected:
    FinishTodayWorld()
    {
        g_DATABASE = new DATABASE(QStringLiteral("Finish Today.lg"));
        manager = new CPersonal;
        manager->teamId = world.teams.first()->GetId();
        manager->nationalTeamId = -1;
        manager->coachGames = true;
        manager->humanManager = true;
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
    }
    ~FinishTodayWorld() override
    {
        qDeleteAll(world.league->m_lGames);
        world.league->m_lGames.clear();
        g_PersonalList.removeAll(manager);
        delete manager;
        delete g_DATABASE;
        g_DATABASE = nullptr;
        g_CurrentManagerIndex = 0;
    }
    Game* addGame(const QDate& date, int home, int away)
    {
        auto* game = new Game;
        game->m_iId = world.league->m_lGames.size();
        game->m_iTournamentId = -1;
        game->m_Date = date;
        game->m_nHomeTeamId = uint16_t(home);
        game->m_nAwayTeamId = uint16_t(away);
        world.league->m_lGames.append(game);
        return game;
    }

    rkv_test::FixtureWorld world;
    CPersonal* manager = nullptr;
};

}  // namespace

TEST_F(FinishTodayWorld, TheClubsUnplayedGameOfTodayIsStartedInItsLeague)
{
    const QDate today = g_WorldState->current_date;
    const int club = world.teams.at(0)->GetId();
    addGame(today.addDays(1), club, world.teams.at(1)->GetId());
    EXPECT_EQ(chooseFinishToday().step, FinishTodayStep::Continue);  // tomorrow's game is not today's

    Game* game = addGame(today, world.teams.at(2)->GetId(), club);
    const FinishTodayChoice choice = chooseFinishToday();
    EXPECT_EQ(choice.step, FinishTodayStep::PlayClubGame);
    EXPECT_EQ(choice.game.game, game);
    EXPECT_EQ(choice.game.league, world.league);
    EXPECT_EQ(choice.game.tournament, nullptr);

    game->m_bPlayed = true;
    EXPECT_EQ(chooseFinishToday().step, FinishTodayStep::Continue);
}

TEST_F(FinishTodayWorld, AClubIdThatNamesNoClubOrNoManagerAtAllContinues)
{
    addGame(g_WorldState->current_date, world.teams.at(0)->GetId(), world.teams.at(1)->GetId());
    manager->teamId = 9999;
    EXPECT_EQ(chooseFinishToday().step, FinishTodayStep::Continue);
    manager->teamId = world.teams.first()->GetId();
    g_CurrentManagerIndex = 9999;
    EXPECT_EQ(chooseFinishToday().step, FinishTodayStep::Continue);
}
