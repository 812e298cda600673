// The live game's control bar on its own: what each button asks for, the PLAY/STOP swap, the end-of-game state and
// the "Game Stoppages" switch.
#include "ui/screens/match/panels/game_menu_box.h"

#include "engine/sim.h"
#include "support/dialog_requests.h"
#include "support/widgets/connection_guard.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

class GameMenuBoxTest : public ::testing::Test
{
protected:
    GameMenuBoxTest() : m_previous(g_CSim) { g_CSim = &sim; }
    ~GameMenuBoxTest() override { g_CSim = m_previous; }

    rkv_test::ConnectionGuard guard;
    CSim sim;
    QWidget parent;
    GameMenuBox bar{&parent};

private:
    CSim* m_previous;
};

TEST_F(GameMenuBoxTest, EachButtonAsksForItsOwnThing)
{
    QSignalSpy start(&bar, SIGNAL(StartGame()));
    QSignalSpy period(&bar, SIGNAL(simToPeriodEnd()));
    QSignalSpy toEnd(&bar, SIGNAL(simToEnd()));
    QSignalSpy finish(&bar, SIGNAL(finishGame()));
    RecordingDialogHost question;
    QSignalSpy home(&bar, SIGNAL(gameLeft()));

    bar.playButton()->click();
    bar.stopButton()->click();
    EXPECT_EQ(start.count(), 2) << "PLAY and STOP both toggle through the screen";
    bar.simToPeriodEndButton()->click();
    EXPECT_EQ(period.count(), 1);
    // SIM END only asks "Finish Game?"; the screen's simToEnd runs on the answer.
    bar.simToEndButton()->click();
    ASSERT_EQ(question.questions.size(), 1);
    EXPECT_EQ(question.questions.at(0), qMakePair(14, QString()));
    EXPECT_EQ(toEnd.count(), 0);
    bar.closeGame();
    EXPECT_EQ(home.count(), 1);
    EXPECT_EQ(finish.count(), 0);
    EXPECT_EQ(start.count(), 2);
}

TEST_F(GameMenuBoxTest, PlayAndStopShareOnePlaceAndTheEndOfTheGameIsFinal)
{
    EXPECT_FALSE(bar.playButton()->isHidden());
    EXPECT_TRUE(bar.stopButton()->isHidden());
    bar.changePlayButton(true);  // already showing PLAY: unchanged
    EXPECT_FALSE(bar.playButton()->isHidden());
    EXPECT_TRUE(bar.stopButton()->isHidden());
    bar.changePlayButton(false);
    EXPECT_TRUE(bar.playButton()->isHidden());
    EXPECT_FALSE(bar.stopButton()->isHidden());
    bar.updateMenu();
    bar.setMenu();
    EXPECT_TRUE(bar.playButton()->isHidden());
    EXPECT_FALSE(bar.stopButton()->isHidden());

    // No game in the simulation object: the end of the game records nothing and does not fail.
    sim.clockSeconds = -1;
    bar.finishGameSlot();
    EXPECT_FALSE(bar.playButton()->isEnabled());
    EXPECT_FALSE(bar.stopButton()->isEnabled());
    EXPECT_FALSE(bar.stopButton()->isHidden()) << "the visible one stays, greyed";
    EXPECT_TRUE(bar.simToEndButton()->isHidden());
    EXPECT_TRUE(bar.simToPeriodEndButton()->isHidden());
    EXPECT_FALSE(bar.endGameButton()->isHidden());
    QSignalSpy finish(&bar, SIGNAL(finishGame()));
    bar.endGameButton()->click();
    EXPECT_EQ(finish.count(), 1);
    bar.changePlayButton(true);
    EXPECT_FALSE(bar.playButton()->isEnabled());
}

TEST_F(GameMenuBoxTest, TheStoppagesSwitchIsTheEngines)
{
    for (const auto& c : {std::pair<int, bool>{1, true}, {0, false}, {2, true}, {0, false}}) {
        bar.changeBreaks(c.first);
        EXPECT_EQ(sim.stopAtStoppages, c.second) << c.first;
    }
    g_CSim = nullptr;
    bar.changeBreaks(1);  // no engine: nothing to set
    bar.finishGameSlot();
    g_CSim = &sim;
}

}  // namespace
