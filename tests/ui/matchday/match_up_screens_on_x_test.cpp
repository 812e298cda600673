// Pictures of the game preview (1280 x 768 and 1920 x 1080) and of the final score (1280 x 768) in the started
// program on the X server, with the top bar hidden as on match day, each passing the structural layout check.
#include "app/navigation/app_globals.h"
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "engine/tactic.h"
#include "support/sim_game_world.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/shell_fixture.h"
#include "ui/screens/matchday/game_final_screen.h"
#include "ui/screens/matchday/game_preview_screen.h"
#include "world/teams/team.h"

#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

class MatchUpPictures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }

    // Starts the program at the size, hides the top bar, builds the screen over a prepared (or played) fixture
    // game, saves its picture as `name`_WxH.png and checks its layout.
    template <class Screen>
    void picture(const QSize& size, const char* name, bool played)
    {
        SCOPED_TRACE(QStringLiteral("%1 %2x%3").arg(QLatin1String(name)).arg(size.width()).arg(size.height()).toStdString());
        rkv_test::ShellFixture fx;
        Main* window = fx.startForWindow(size.width() == 1920 ? QSize(1440, 900) : size);
        BaseScreen* base = fx.baseScreen();
        if (size.width() == 1920) {
            // The start-up takes 1440 x 900 from the X server's 1920 x 1080; the window of a player who chose the
            // whole screen is set up the way the start-up sets up its window.
            g_WindowWidth = uint16_t(size.width());
            g_WindowHeight = uint16_t(size.height());
            window->setMinimumSize(size);
            window->setMaximumSize(size);
            window->setGeometry(0, 0, size.width(), size.height());
            base->setGeometry(0, 0, size.width(), size.height());
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(window->size(), size);
        ASSERT_EQ(base->size(), size);
        base->closeDialog();
        base->closeCurrentScreen();
        {
            rkv_test::SimGameWorld game;
            game.play(0, 1, 51);  // an earlier meeting for the tables
            game.play(2, 0, 52);
            if (played) {
                game.start(0, 1, 53);
                game.sim.playGameSteps(false);
            } else {
                game.prepare(0, 1, 53);
            }
            // Named tactics with counters, as a real game's have them.
            const char* const names[] = {"Cycle Attack", "Trap", "Overload", "Box"};
            for (CTeam* team : game.world.teams) {
                CTactic* tactics[] = {team->offenceTactic, team->defenceTactic, team->powerPlayTactic,
                                      team->penaltyKillTactic};
                for (int i = 0; i < 4; ++i) {
                    if (!tactics[i])
                        continue;
                    tactics[i]->name = QLatin1String(names[i]);
                    tactics[i]->idealRoles = {i, i + 4};
                    tactics[i]->suitableRoles = {i + 20};
                }
            }
            base->showUpperArea(false);
            const uint16_t upper = g_UpperAreaHeight;
            g_UpperAreaHeight = 0;
            auto* screen = new Screen(base);
            screen->show();
            for (int i = 0; i < 5; ++i) {
                QCoreApplication::processEvents();
                QTest::qWait(20);
            }
            EXPECT_EQ(screen->size(), size);
            const QPixmap shot = window->grab();
            ASSERT_FALSE(shot.isNull());
            const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                                 QStringLiteral("/%1_%2x%3.png").arg(QLatin1String(name)).arg(size.width()).arg(size.height());
            EXPECT_TRUE(shot.save(path)) << path.toStdString();
            const QStringList problems = rkv_test::layoutProblems(screen);
            EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
            delete screen;
            g_UpperAreaHeight = upper;
            base->showUpperArea(true);
        }
        fx.stop();
    }
};

class GamePreviewOnX : public MatchUpPictures
{
};

class GameFinalOnX : public MatchUpPictures
{
};

}  // namespace

TEST_F(GamePreviewOnX, APreparedGameAtBothWidths)
{
    picture<GamePreviewScreen>(QSize(1280, 768), "game_preview", false);
    picture<GamePreviewScreen>(QSize(1920, 1080), "game_preview", false);
}

TEST_F(GameFinalOnX, APlayedGame)
{
    picture<GameFinalScreen>(QSize(1280, 768), "game_final", true);
}
