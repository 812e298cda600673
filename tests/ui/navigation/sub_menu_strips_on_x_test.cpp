// The sub-menu strips of the screen families under the top bar on the X server, at both window sizes: each family's
// request builds its strip with every tab's caption whole and inside the window, a click on another tab of the
// family opens that page under the same family's strip, and the top bar is kept as a picture for people to look at.
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_request.h"
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "app/shell/screen_base.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/button_label.h"
#include "ui/navigation/upper_area.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

// Holds only the platform check and the event pump. The world, the window and the bar are built
// inside the test body, once for each window size, so nothing is carried from one size to the
// next.
class SubMenuStripsOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // On another platform, such as offscreen, the skip in SetUp keeps the test body from
        // running, so the test is reported as skipped and not as failed.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }

    // Handling one event can post others, and a widget given to deleteLater goes only when its
    // DeferredDelete event is delivered. Five rounds with a 20 ms wait give such chains at least
    // 100 ms to run out.
    static void settle()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QTest::qWait(20);
        }
    }
};

}  // namespace

TEST_F(SubMenuStripsOnX, EachFamilysStripAtBothSizes)
{
    // Strip types and screen numbers are separate numberings: the lines row builds strip 1, and
    // its tab opens screen 7 under strip 1 again.
    struct Family {
        const char* name;
        ScreenRequest request;  // as the menus ask, with the family's strip
        int strip;              // the strip type it builds
        const char* other;      // another tab of the family, clicked after the picture
        int otherScreen;        // the screen that tab opens
        int otherStrip;         // and the strip it is shown under
    };
    for (const QSize& size : {QSize(1920, 1080), QSize(1440, 900)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        rkv_test::ShellFixture fx;
        fx.screen = fx.available = size;
        // Only the larger size sets a resolution text, "1920 * 1080"; at 1440 the fixture keeps
        // the one it starts with.
        if (size.width() > 1440)
            fx.resolution = QStringLiteral("%1 * %2").arg(size.width()).arg(size.height());
        {
            // The inner block ends the life of the opened game before fx.stop() runs.
            rkv_test::OpenGame game(fx, 4);
            Main* window = fx.window();
            // The right-edge check below measures against size.width(), so it means something only
            // if the window really has that size.
            ASSERT_EQ(window->size(), size);
            game.base->closeDialog();
            game.world->generateRosters();
            CTeam* club = game.world->teams.at(0);
            g_CurrentLeagueId = uint16_t(game.world->league->m_iId);
            g_CurrentTeam = club->GetId();
            const QList<CPlayer*> roster = game.world->rosterOf(club);
            ASSERT_FALSE(roster.isEmpty());
            // The player row asks with -1 in place of an id, so a player is selected before any
            // request is made. The rosters have to be generated first, or first() would have
            // nothing to return.
            g_SelectedPlayerId = roster.first()->id;
            game.bar->SetUpperArea();
            // Only the team_home row changes strips: it opens under 43, and its "_teamData" tab
            // leads to screen 96 under 48.
            const Family families[] = {
                {"roster", ScreenRequest::roster(-1, -1).withStrip(), 0, "_injuryList", 0, 0},
                {"lines", ScreenRequest::lineup(0).withStrip(), 1, "_pp_lines", 7, 1},
                {"tactics", ScreenRequest::tactics().withStrip(), 35, "_tacticTemplates", 4, 35},
                {"standings", ScreenRequest::standings(2).withStrip(), 2, "_league", 9, 2},
                {"statistics", ScreenRequest::leagueStats(0).withStrip(), 3, "_teamStats", 45, 3},
                {"league_roster", ScreenRequest::leagueRoster(-5).withStrip(), 8, "_leagueWaiver", 36, 8},
                {"scouting", ScreenRequest::scouting().withStrip(), 33, "_activeScouting", 47, 33},
                {"staff", ScreenRequest::teamStaff().withStrip(), 30, "_staffFreeAgents", 24, 30},
                {"player", ScreenRequest::playerInfo(-1, false, 0).withStrip(), 12, "_playerRatings", 13, 12},
                {"league_history", ScreenRequest::leagueHistoryCareer().withStrip(), 15, "_leagueCareerAwards", 82, 15},
                {"team_history", ScreenRequest::teamHistoryCareer().withStrip(), 26, "_teamCareerLeaderboards", 68, 26},
                {"team_home", ScreenRequest::teamHome().withStrip(), 43, "_teamData", 96, 48},
            };
            for (const Family& f : families) {
                SCOPED_TRACE(f.name);
                openScreen(f.request);
                settle();
                // Read anew for each family after settling. The type check then shows that the
                // strip is this family's and not one left by the row before.
                ButtonLabel* strip = game.bar->subMenuStrip;
                ASSERT_NE(strip, nullptr);
                EXPECT_EQ(strip->type, f.strip);
                EXPECT_TRUE(rkv_test::cutTexts(strip).isEmpty()) << rkv_test::cutTexts(strip).join('\n').toStdString();
                for (QPushButton* tab : strip->findChildren<QPushButton*>())
                    if (tab->isVisibleTo(strip)) {
                        // Hidden tabs are passed over. With the strip at the window's left edge, a
                        // tab at x 1300 that is 120 wide ends at 1419, inside 1440.
                        EXPECT_LE(strip->mapTo(window, tab->geometry().bottomRight()).x(), size.width())
                            << tab->objectName().toStdString();
                    }
                // Taken before the click, so the picture shows the family's first page. Family and
                // size are both in the file name, which keeps the two sizes from overwriting each
                // other.
                const QPixmap picture = game.bar->grab();
                ASSERT_FALSE(picture.isNull());
                const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                                     QStringLiteral("/sub_menu_strip_%1_%2x%3.png")
                                         .arg(QLatin1String(f.name))
                                         .arg(size.width())
                                         .arg(size.height());
                EXPECT_TRUE(picture.save(path)) << path.toStdString();

                auto* other = strip->findChild<QPushButton*>(QLatin1String(f.other));
                ASSERT_NE(other, nullptr);
                // click() does nothing on a disabled button, and the failure would then show up
                // further down as a wrong screen number.
                ASSERT_TRUE(other->isEnabled());
                other->click();
                settle();
                ASSERT_NE(game.base->currentScreen(), nullptr);
                EXPECT_EQ(screenNumber(game.base->currentScreen()->screenId()), f.otherScreen);
                // The strip is fetched from the bar again, because opening the other page may have
                // replaced the one held in the local pointer.
                ASSERT_NE(game.bar->subMenuStrip, nullptr);
                EXPECT_EQ(game.bar->subMenuStrip->type, f.otherStrip);
            }
        }
        fx.stop();
    }
}
