// Pictures of the tactics screen, the game plan, the template editor and the tactic and role pickers at 1440 x 900
// and 1920 x 1080 in the started program on the X server, with the layout check.
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "app/shell/screen_base.h"
#include "engine/tactic.h"
#include "engine/tactic_template.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/navigation/upper_area.h"
#include "world/leagues/league.h"
#include "world/players/player_role.h"
#include "world/teams/team.h"

#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Opens a game in the full shell, fills it with realistic texts, walks through three screens and
// two dialogs and saves a picture of each. pictures() does the whole round for one window size,
// settle() lets each step finish drawing, and check() grabs the window and, for the screens, runs
// the layout checks. The steps build on one another: the dialogs open over the last screen, and
// that screen must be gone before the template it shows is deleted.
class TacticsScreensOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp() also keeps the test body from running, so on another platform nothing
        // is opened and no picture is written.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
    void pictures(const QSize& size)
    {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        rkv_test::ShellFixture fx;
        {
            // The inner block ends the open game before fx.stop() shuts down the shell it runs in.
            rkv_test::OpenGame game(fx);
            BaseScreen* base = game.base;
            ASSERT_NE(base, nullptr);
            Main* window = fx.window();
            // Only the larger size is set by hand; at 1440 x 900 the window is expected to have
            // that size already, which the assertion after this block confirms. Equal minimum and
            // maximum sizes pin the window, and the globals and the base screen are changed with
            // it so that all three agree.
            if (size.width() == 1920) {
                g_WindowWidth = uint16_t(size.width());
                g_WindowHeight = uint16_t(size.height());
                window->setMinimumSize(size);
                window->setMaximumSize(size);
                window->setGeometry(0, 0, size.width(), size.height());
                base->setGeometry(0, 0, size.width(), size.height());
                QCoreApplication::processEvents();
            }
            ASSERT_EQ(window->size(), size);
            base->closeDialog();
            rkv_test::FixtureWorld& world = *game.world;
            world.generateRosters();
            world.readyForGames();
            const QStringList names = {QStringLiteral("Neutral Zone Trap"), QStringLiteral("Left Wing Lock"),
                                       QStringLiteral("Overload"), QStringLiteral("Box")};
            // The world must have at least four tactics. The long description gives the layout
            // checks text that could really be cut off.
            for (int i = 0; i < 4; ++i) {
                world.tactics.at(i)->name = names.at(i);
                world.tactics.at(i)->description =
                    QStringLiteral("Keeps the skaters in tight lanes and waits for the opponent's mistake.");
            }
            for (PlayerRole* role : qAsConst(g_PlayerRoleList)) {
                role->description = QStringLiteral("Goes to the net and stays there.");
                role->effect = QStringLiteral("More rebounds.");
            }
            // Allocated here and handed to the global list, which does not free its entries
            // itself; qDeleteAll() at the end does.
            auto* saved = new TacticTemplate;
            saved->id = 0;
            saved->name = QStringLiteral("Late push");
            g_TacticTemplateList.append(saved);
            CTeam* club = world.teams.at(0);
            // The team and league are chosen before the upper area is refreshed and before any
            // screen opens, so that both already find the current club.
            g_CurrentTeam = club->id;
            g_CurrentLeagueId = uint16_t(world.league->m_iId);
            resetScreenHistory();
            base->upperArea()->SetUpperArea();
            base->upperArea()->UpdateUpperArea();

            base->openScreen(ScreenRequest::tactics());
            settle();
            check(window, base, "tactics", size, true);
            base->openScreen(ScreenRequest::tacticDepthCharts());
            settle();
            check(window, base, "tactic_gameplan", size, true);
            base->openScreen(ScreenRequest::tacticTemplates());
            settle();
            check(window, base, "tactic_templates", size, true);
            // The dialog opens over the template editor, which remains the current screen. The
            // layout check is off because it would look at that screen again and not at the
            // dialog.
            base->openDialog(DialogRequest::tacticPicker(TACTIC_OFFENCE));
            settle();
            check(window, base, "select_tactic_dialog", size, false);
            base->closeDialog();
            base->openDialog(DialogRequest::rolePicker(0, 4, true));
            settle();
            check(window, base, "select_role_dialog", size, false);
            base->closeDialog();
            base->closeCurrentScreen();
            // Carries out the screen's pending deletion first, so that no widget outlives the
            // templates deleted next.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            qDeleteAll(g_TacticTemplateList);
            g_TacticTemplateList.clear();
        }
        fx.stop();
    }
    // Failures here end only this check, so the remaining pictures are still taken. The whole
    // window is grabbed, so an open dialog is in the picture too. The name and size make up the
    // file name, for example tactics_1440x900.png.
    static void check(QWidget* window, BaseScreen* base, const char* name, const QSize& size, bool layout)
    {
        ASSERT_NE(base->currentScreen(), nullptr) << name;
        const QPixmap shot = window->grab();
        ASSERT_FALSE(shot.isNull());
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                             QStringLiteral("/%1_%2x%3.png").arg(QLatin1String(name)).arg(size.width()).arg(size.height());
        EXPECT_TRUE(shot.save(path)) << path.toStdString();
        if (!layout)
            return;
        const QStringList problems = rkv_test::layoutProblems(base->currentScreen());
        EXPECT_TRUE(problems.isEmpty()) << name << "\n" << problems.join('\n').toStdString();
        const QStringList cut = rkv_test::cutTexts(base->currentScreen());
        EXPECT_TRUE(cut.isEmpty()) << name << "\n" << cut.join('\n').toStdString();
    }
    // Five rounds with a wait of 20 ms each, at least 100 ms in all, because one round of events
    // can queue further layout and paint work. Deletions come first in each round, so closed
    // widgets do not show up in the next picture.
    static void settle()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
    }
};

TEST_F(TacticsScreensOnX, At1440x900)
{
    pictures(QSize(1440, 900));
}

TEST_F(TacticsScreensOnX, At1920x1080)
{
    pictures(QSize(1920, 1080));
}

}  // namespace
