// The game follows a team's game plan: at each period start, at the third period's half and at each change of its
// score situation a side with a plan takes the values of the plan's template for it (the team's own where the plan
// names none); a side without a plan keeps the team's values; through the day road as well.
#include "engine/game_plan.h"

#include "engine/sim.h"
#include "engine/tactic_template.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "sim/day_advance.h"
#include "support/sim_game_world.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

class GamePlanGame : public ::testing::Test, protected rkv_test::SimGameWorld
{
protected:
    void SetUp() override
    {
        late = new TacticTemplate;
        late->id = 4;
        late->name = QStringLiteral("Late push");
        late->settings[TacticTemplate::PULL_GOALIE_ONE_GOAL] = 30;
        late->settings[TacticTemplate::PULL_GOALIE_TWO_GOALS] = 60;
        g_TacticTemplateList.append(late);
        for (CTeam* team : world.teams) {
            team->tacticSettings[TacticTemplate::PULL_GOALIE_ONE_GOAL] = 120;
            team->tacticSettings[TacticTemplate::PULL_GOALIE_TWO_GOALS] = 150;
        }
    }
    void TearDown() override
    {
        qDeleteAll(g_TacticTemplateList);
        g_TacticTemplateList.clear();
    }

    TacticTemplate* late = nullptr;
};

}  // namespace

TEST_F(GamePlanGame, OneGoalDownInTheThirdPeriodsSecondHalfTheSideTakesThePlansPullTime)
{
    CTeam* home = world.teams.at(0);
    // Only "3rd Period (2nd Half) / OT", "1 goal down" names a template.
    setGamePlanEntry(*home, 3 * 5 + 3, uint16_t(late->id));
    int planSteps = 0;
    int otherSteps = 0;
    for (uint32_t seed = 1; seed <= 40 && planSteps == 0; ++seed) {
        for (Game* game : world.league->m_lGames)
            delete game;
        world.league->m_lGames.clear();
        start(0, 1, seed);
        ASSERT_TRUE(sim.gamePlanActive[SIDE_HOME]);
        ASSERT_FALSE(sim.gamePlanActive[SIDE_AWAY]);
        for (int steps = 0; steps < CSim::kMaxGameSteps; ++steps) {
            sim.penaltySituation();
            sim.manageBenchAway(false);
            sim.manageBenchHome(false);
            sim.putUnitsOnIce();
            sim.gameStep();
            if (sim.gamePlanSituation[SIDE_HOME] == 3 * 5 + 3) {
                ++planSteps;
                ASSERT_EQ(sim.pullGoalieTime[0], 30);
                ASSERT_EQ(sim.pullGoalieTime[1], 60);
            } else if (sim.gamePlanSituation[SIDE_HOME] >= 0) {
                ++otherSteps;
                ASSERT_EQ(sim.pullGoalieTime[0], 120);
            }
            // The side without a plan keeps its team's values throughout.
            ASSERT_EQ(sim.pullGoalieTime[2], 120);
            ASSERT_EQ(sim.pullGoalieTime[3], 150);
            if (sim.clockSeconds == -1)
                break;
            sim.afterStep(false);
        }
    }
    EXPECT_GT(planSteps, 0) << "no game went into the third period's second half one goal down";
    EXPECT_GT(otherSteps, 0);
}

TEST_F(GamePlanGame, TheNextGameTheDayPlaysFollowsThePlanAndWithoutOneTheTeams)
{
    CTeam* home = world.teams.at(0);
    for (int entry = 0; entry < 20; ++entry)
        setGamePlanEntry(*home, entry, uint16_t(late->id));
    settings.autosave_frequency = 4;  // never
    world.league->m_bPlayable = true;
    Game* game = schedule(0, 1);
    g_Random.seed(5);
    g_Random.reload();
    sim.simulateDay(true);
    AdvanceWorldDate();
    ASSERT_TRUE(game->m_bPlayed);
    EXPECT_EQ(sim.pullGoalieTime[0], 30);
    EXPECT_EQ(sim.pullGoalieTime[2], 120);

    // A plan naming a template that no longer exists is no plan: the team's values stand.
    qDeleteAll(g_TacticTemplateList);
    g_TacticTemplateList.clear();
    Game* next = schedule(0, 1);
    sim.simulateDay(true);
    ASSERT_TRUE(next->m_bPlayed);
    EXPECT_FALSE(sim.gamePlanActive[SIDE_HOME]);
    EXPECT_EQ(sim.pullGoalieTime[0], 120);
}
