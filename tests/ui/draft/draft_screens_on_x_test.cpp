// Pictures of the draft screen before its day and on it after a few picks, the draft log of the season, central
// scouting's watch list and a scout's players, at 1440 x 900 and 1920 x 1080 in the started program on the X server.
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "support/draft_world.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/draft/draft_log_screen.h"
#include "ui/screens/draft/draft_screen.h"
#include "ui/screens/scouting/active_scouting_screen.h"
#include "ui/screens/scouting/central_scouting_screen.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/person.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Walks one started game through the draft's stages and takes a picture at each. The stages share
// one world and build on each other: the order put aside for the first picture is needed for the
// picks, and the finished draft for the log. After each change the code calls settle() so that
// pending events are worked off before check() grabs the window.
class DraftScreensOnX : public ::testing::Test
{
protected:
    // A skip raised here keeps the test body from running, so on another platform, "offscreen" for
    // example, the test counts as skipped and not as failed.
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
    void pictures(const QSize& size)
    {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        rkv_test::ShellFixture fx;
        {
            // The start-up lays the window out at the size itself, the top bar included.
            rkv_test::OpenGame game(fx, 4, size);
            BaseScreen* base = game.base;
            ASSERT_NE(base, nullptr);
            Main* window = fx.window();
            ASSERT_EQ(window->size(), size);
            base->closeDialog();
            rkv_test::FixtureWorld& world = *game.world;
            // A person's id here is his position in g_PersonalList. The scout added further down
            // follows the same rule.
            game.manager->id = g_PersonalList.indexOf(game.manager);
            game.manager->job = 1;
            rkv_test::DraftSetup setup(world, game.manager, 2, 30);
            // The logos are owned by their teams. A QImage made from a size alone has undefined
            // pixels, so each is filled at once.
            for (CTeam* team : qAsConst(world.teams)) {
                team->logo = std::make_unique<QImage>(30, 30, QImage::Format_ARGB32);
                team->logo->fill(QColor(0x1d, 0x42, 0x8a));
            }
            QTemporaryDir dir;
            DraftScreen::setDraftCsvPath(dir.filePath(QStringLiteral("draft.csv")));
            g_CurrentTeam = setup.own->id;
            g_CurrentLeagueId = uint16_t(world.league->m_iId);
            resetScreenHistory();
            base->upperArea()->SetUpperArea();
            base->upperArea()->UpdateUpperArea();
            UpperArea* bar = base->upperArea();

            // Before its day, its order not drawn yet: the text that says so and the order of the standings.
            setup.draft->m_Date = g_WorldState->current_date.addDays(10);
            // A copy, as auto drops any reference, so clearing the draft's own order leaves this
            // one whole for the next stage.
            const auto drawn = setup.draft->m_vOrder;
            setup.draft->m_vOrder.clear();
            openScreen(ScreenRequest::draft().withStrip());
            settle();
            check(window, base, "draft_order_to_come", size);
            setup.draft->m_vOrder = drawn;
            // Before its day: the info text and the order.
            openScreen(ScreenRequest::draft().withStrip());
            settle();
            check(window, base, "draft_before_its_day", size);
            // On its day after the first picks (the manager's club first, its pick passed).
            setup.draft->m_Date = g_WorldState->current_date;
            openScreen(ScreenRequest::draft().withStrip());
            settle();
            // Qt signals are public functions, so the test can emit them from outside and whatever
            // is connected to the bar reacts.
            emit bar->forfeitPick();
            emit bar->nextPick();
            emit bar->nextPick();
            settle();
            check(window, base, "draft_on_its_day", size);
            // The season's draft log after the draft.
            emit bar->kiFinishDraft();
            // Events are worked off first, so that a dialog which only appears through them is
            // there when closeDialog() runs.
            settle();
            base->closeDialog();
            // The request for the log carries no draft, so the one to show is set through this
            // global before the screen is opened.
            g_SelectedDraftId = setup.draft->m_iId;
            openScreen(ScreenRequest::draftLog().withStrip());
            settle();
            // Without this a picture of some other screen could pass check(), which asks only that
            // there is a current screen.
            ASSERT_NE(qobject_cast<DraftLogScreen*>(base->currentScreen()), nullptr);
            check(window, base, "draft_log", size);
            // Central scouting's watch list.
            CLeague* league = world.league;
            // The two values are spread by id so that the rows differ: id 47 gives 4.5 + 1.7 = 6.2
            // and 6.0 + 2.2 = 8.2. They stay within 4.5 to 7.4 and 6.0 to 8.4.
            for (CPlayer* player : setup.prospects)
                league->m_lScoutingLists[CLeague::kWatchList].append({player->id, 4.5 + (player->id % 30) / 10.0,
                                                                      6.0 + (player->id % 25) / 10.0});
            base->links()->open(QStringLiteral("central_scouting_2"));
            settle();
            ASSERT_NE(qobject_cast<CentralScoutingScreen*>(base->currentScreen()), nullptr);
            check(window, base, "central_scouting", size);
            // A scout's players.
            auto* scout = new CPersonal;
            // Taken before the append below: with 12 people in the list he gets id 12 and lands at
            // index 12.
            scout->id = g_PersonalList.size();
            scout->job = JOB_SCOUT;
            scout->teamId = setup.own->id;
            // A name of the fixture's lists (the names are not the person's to free).
            const CPlayer* named = world.rosterOf(setup.own).first();
            scout->firstName = named->firstName;
            scout->lastName = named->lastName;
            g_PersonalList.append(scout);
            for (CPlayer* player : world.rosterOf(world.teams.at(2)))
                scout->scoutedPlayers << player->id;
            openScreen(ScreenRequest::activeScouting().withStrip());
            settle();
            ASSERT_NE(qobject_cast<ActiveScoutingScreen*>(base->currentScreen()), nullptr);
            check(window, base, "active_scouting", size);
            base->closeCurrentScreen();
            // Screens handed to deleteLater() go now, while the scout they may show still exists.
            // He then leaves the list before he is deleted, so no dangling pointer stays in it.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            g_PersonalList.removeAll(scout);
            delete scout;
            DraftScreen::setDraftCsvPath(QString());
        }
        // Outside the inner block, so the opened game is gone before the shell is stopped.
        fx.stop();
    }
    // The picture shows the whole window, while the layout and text checks look at the current
    // screen alone. A fatal assertion in here leaves just this function, so pictures() goes on to
    // its next stage.
    static void check(QWidget* window, BaseScreen* base, const char* name, const QSize& size)
    {
        ASSERT_NE(base->currentScreen(), nullptr) << name;
        const QPixmap shot = window->grab();
        ASSERT_FALSE(shot.isNull());
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                             QStringLiteral("/%1_%2x%3.png").arg(QLatin1String(name)).arg(size.width()).arg(size.height());
        EXPECT_TRUE(shot.save(path)) << path.toStdString();
        const QStringList problems = rkv_test::layoutProblems(base->currentScreen());
        EXPECT_TRUE(problems.isEmpty()) << name << "\n" << problems.join('\n').toStdString();
        const QStringList cut = rkv_test::cutTexts(base->currentScreen());
        EXPECT_TRUE(cut.isEmpty()) << name << "\n" << cut.join('\n').toStdString();
    }
    // Five rounds with a wait of 20 ms each give timers and follow-up events about 100 ms.
    // Deferred deletions are sent explicitly because processEvents() called from a test can leave
    // them queued.
    static void settle()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
    }
};

}  // namespace

TEST_F(DraftScreensOnX, TheDraftItsLogAndTheScoutingListsAtBothSizes)
{
    // Each call builds its own shell and world, so the second size starts afresh and still runs if
    // the first one stopped at a fatal assertion.
    pictures(QSize(1440, 900));
    pictures(QSize(1920, 1080));
}
