// Whole games played by the step loop, which holds the bench rest for a shift, and step by step from outside, which
// rests the bench at every step: the same games, to the last second of bench time and point of energy.
#include "engine/sim.h"
#include "support/sim_game_world.h"
#include "world/leagues/game.h"
#include "world/players/player.h"
#include "world/stat_lines.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// What a game left behind that the bench rest reaches: the score, and each dressed skater's energy, bench seconds
// and ice seconds.
struct GameTrace
{
    int homeGoals = -1;
    int awayGoals = -1;
    std::vector<int32_t> values;

    bool operator==(const GameTrace& other) const
    {
        return homeGoals == other.homeGoals && awayGoals == other.awayGoals && values == other.values;
    }
};

// Plays one game of a fresh fixture world, by the step loop or one step at a time as the live game does.
GameTrace playOnce(uint32_t seed, bool byTheLoop)
{
    rkv_test::SimGameWorld world;
    Game* game = world.start(int(seed % 4), int((seed + 1) % 4), seed);
    CSim& sim = world.sim;
    if (byTheLoop) {
        sim.playGameSteps(false);
    } else {
        sim.keepLines = false;  // as the loop: no lines built for nobody to read
        for (int steps = 0; steps < CSim::kMaxGameSteps && sim.clockSeconds != -1; ++steps) {
            sim.penaltySituation();
            sim.manageBenchAway(false);
            sim.manageBenchHome(false);
            sim.putUnitsOnIce();
            sim.gameStep();
            if (sim.clockSeconds == -1)
                break;
            sim.afterStep(false);
        }
        sim.keepLines = true;
    }
    GameTrace trace;
    trace.homeGoals = game->m_nHomeGoals;
    trace.awayGoals = game->m_nAwayGoals;
    for (const CPlayer* player : game->m_lPlayers) {
        if (!player || !player->IsSkater())
            continue;
        const SkaterGameLine* line = player->GameSkaterLine;
        trace.values.push_back(player->GameEnergy);
        trace.values.push_back(line ? line->extraValue : -1);
        trace.values.push_back(line ? line->timeOnIce : -1);
    }
    return trace;
}

}  // namespace

TEST(BenchRestGameTest, TheStepLoopPlaysTheGamesThatStepsOneByOnePlay)
{
    for (uint32_t seed : {201u, 202u, 203u, 204u}) {
        SCOPED_TRACE(seed);
        const GameTrace held = playOnce(seed, true);
        const GameTrace stepped = playOnce(seed, false);
        ASSERT_FALSE(held.values.empty());
        EXPECT_TRUE(held == stepped) << "score " << held.homeGoals << "-" << held.awayGoals << " against "
                                     << stepped.homeGoals << "-" << stepped.awayGoals;
    }
}
