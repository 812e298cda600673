// The game plan screen through BaseScreen: its twenty boxes for the manager's club, hidden for another club, a
// choice that writes all twenty entries, a stored id naming no template kept as it is, and the next game of the day
// following the plan set on the screen.
#include "foundation/app_globals.h"
#include "app/shell/base_screen.h"
#include "engine/game_plan.h"
#include "engine/sim.h"
#include "engine/tactic_template.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "sim/day_advance.h"
#include "support/fixture_world.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/screens/tactics/tactic_depth_charts_screen.h"
#include "ui/widgets/combo_boxes.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>
#include <memory>

namespace {

class GamePlanScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game = std::make_unique<rkv_test::OpenGame>(fx);
        base = game->base;
        ASSERT_NE(base, nullptr);
        game->world->generateRosters();
        game->world->readyForGames();
        g_CurrentTeam = game->world->teams.at(0)->id;
        for (const char* name : {"Late push", "Shell"}) {
            auto* created = new TacticTemplate;
            created->id = g_TacticTemplateList.size() + 10;
            created->name = QLatin1String(name);
            g_TacticTemplateList.append(created);
        }
        g_TacticTemplateList.at(0)->settings[TacticTemplate::PULL_GOALIE_ONE_GOAL] = 30;
        // Of another version: never offered.
        auto* old = new TacticTemplate;
        old->id = 40;
        old->name = QStringLiteral("Old");
        old->templateVersion = 10;
        g_TacticTemplateList.append(old);
    }
    void TearDown() override
    {
        base->closeCurrentScreen();
        settle();
        qDeleteAll(g_TacticTemplateList);
        g_TacticTemplateList.clear();
        game.reset();
        fx.stop();
    }
    void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    TacticDepthChartsScreen* open()
    {
        base->openTacticDepthChartsScreen(false);
        settle();
        return qobject_cast<TacticDepthChartsScreen*>(base->currentScreen());
    }

    rkv_test::ShellFixture fx;
    std::unique_ptr<rkv_test::OpenGame> game;
    BaseScreen* base = nullptr;
};

}  // namespace

TEST_F(GamePlanScreenTest, AChoiceWritesAllTwentyEntriesAndAnUnknownIdIsKept)
{
    rkv_test::ConnectionGuard guard;
    CTeam* club = game->world->teams.at(0);
    club->ResetFiveSlotTables();
    setGamePlanEntry(*club, 19, 77);  // names no template
    TacticDepthChartsScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->choices().size(), 20);
    ComboBox* secondPeriodOneDown = screen->findChild<ComboBox*>(QStringLiteral("game_plan_8"));
    ASSERT_NE(secondPeriodOneDown, nullptr);
    EXPECT_FALSE(secondPeriodOneDown->isHidden());
    // " - " and the two templates of the current version.
    ASSERT_EQ(secondPeriodOneDown->count(), 3);
    EXPECT_EQ(secondPeriodOneDown->itemText(0), QStringLiteral(" - "));
    EXPECT_EQ(secondPeriodOneDown->currentIndex(), 0);
    EXPECT_EQ(screen->choices().at(19)->currentIndex(), -1);

    secondPeriodOneDown->setCurrentIndex(1);
    emit secondPeriodOneDown->activated(1);
    EXPECT_EQ(gamePlanEntry(*club, 8), g_TacticTemplateList.at(0)->id);
    for (int i = 0; i < 19; ++i)
        if (i != 8)
            EXPECT_EQ(gamePlanEntry(*club, i), kNoPlanTemplate) << i;
    EXPECT_EQ(gamePlanEntry(*club, 19), 77);
}

TEST_F(GamePlanScreenTest, AnotherClubSeesNoBoxes)
{
    rkv_test::ConnectionGuard guard;
    g_CurrentTeam = game->world->teams.at(2)->id;
    TacticDepthChartsScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    for (ComboBox* combo : screen->choices())
        EXPECT_TRUE(combo->isHidden());
    EXPECT_EQ(screen->findChildren<QLabel*>(QStringLiteral("BoxHeaderLabelSmall")).size(), 5);
}

TEST_F(GamePlanScreenTest, TheNextGameOfTheDayFollowsThePlanSetOnTheScreen)
{
    rkv_test::ConnectionGuard guard;
    CTeam* club = game->world->teams.at(0);
    club->ResetFiveSlotTables();
    club->tacticSettings[TacticTemplate::PULL_GOALIE_ONE_GOAL] = 120;
    TacticDepthChartsScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    for (ComboBox* combo : screen->choices()) {
        combo->setCurrentIndex(1);
        emit combo->activated(1);
    }
    base->closeCurrentScreen();
    settle();

    CSim local;
    CSim* previous = g_CSim;
    if (!g_CSim)
        g_CSim = &local;
    GameSettings* previousSettings = g_GameSettings;
    GameSettings settings;
    settings.autosave_frequency = 4;  // never
    g_GameSettings = &settings;
    game->world->league->m_bPlayable = true;
    Game* played = game->addLeagueGame(g_WorldState->current_date, 0, 1);
    g_Random.seed(11);
    g_Random.reload();
    g_CSim->simulateDay(true);
    AdvanceWorldDate();
    EXPECT_TRUE(played->m_bPlayed);
    EXPECT_TRUE(g_CSim->gamePlanActive[SIDE_HOME]);
    EXPECT_EQ(g_CSim->pullGoalieTime[0], 30);
    g_GameSettings = previousSettings;
    g_CSim = previous;
}
