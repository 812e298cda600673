// The end of a watched game: the pacing picks the three stars once, and the recording that follows keeps them.
#include "sim/live_game_pacing.h"

#include "engine/sim.h"
#include "sim/game_recording.h"
#include "support/sim_game_world.h"
#include "world/leagues/game.h"
#include "world/players/player.h"

#include <gtest/gtest.h>

namespace {

class LiveGameFinishTest : public ::testing::Test, protected rkv_test::SimGameWorld
{
protected:
    LiveGameFinishTest() { settings.autosave_frequency = 4; }
};

TEST_F(LiveGameFinishTest, TheStarsPickedAtTheEndAreKeptByTheRecordingAndNotPickedAgain)
{
    Game* game = start(0, 1, 91, true);
    LiveGamePacing pacing(sim);
    ASSERT_TRUE(pacing.simToEnd().gameOver);
    ASSERT_NE(game->FirstStar(), -1);
    // Another player named first star: whoever picked again would overwrite him.
    const CPlayer* other = nullptr;
    for (const CPlayer* player : game->m_lPlayers)
        if (player && player->id != game->FirstStar())
            other = player;
    ASSERT_NE(other, nullptr);
    game->FirstStar() = other->id;
    // The end reached a second time (the question answered again) and the recording.
    EXPECT_TRUE(pacing.simToEnd().gameOver);
    EXPECT_TRUE(finishLiveGame(sim));
    EXPECT_EQ(game->FirstStar(), other->id);
    EXPECT_FALSE(finishLiveGame(sim));
    EXPECT_TRUE(pacing.finishGame().closeMatch);
    EXPECT_FALSE(sim.liveGameShown);
}

}  // namespace
