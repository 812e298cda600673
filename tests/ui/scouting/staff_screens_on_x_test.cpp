// Pictures of the club's staff page, the free staff, the scouts' page, a staff profile and the staff contract
// dialog at 1440 x 900 and 1920 x 1080 in the started program on the X server, with the layout check.
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "app/shell/screen_base.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/sign_staff_dialog.h"
#include "ui/navigation/upper_area.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/state.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Each test calls pictures() once with its own size. That call starts a program and a world of its
// own, fills a club with staff, then opens the pages one after another and passes each to check(),
// so nothing carries over from one size to the next.
class StaffScreensOnX : public ::testing::Test
{
protected:
    // A skip in SetUp() also keeps the test body from running, so on another platform plugin no
    // program is started and no picture is written.
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
    void pictures(const QSize& size)
    {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        // Declared outside the inner block because the game is built on it: the block's end
        // destroys the game, and only then is fx.stop() called.
        rkv_test::ShellFixture fx;
        {
            rkv_test::OpenGame game(fx);
            BaseScreen* base = game.base;
            ASSERT_NE(base, nullptr);
            Main* window = fx.window();
            // Only the wide size is set by hand. Equal minimum and maximum sizes pin the window,
            // and the base screen gets the same rectangle. At 1440 x 900 the window is taken as it
            // opens, and the size assertion below ends the run before any picture if it differs.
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
            // The manager's id is his index in g_PersonalList, the same rule the staff below
            // follow.
            game.manager->id = g_PersonalList.indexOf(game.manager);
            game.manager->job = JOB_GENERAL_MANAGER;
            CTeam* club = world.teams.at(0);
            // The club's colours, which the tables' headers take.
            club->primaryColour = QColor(0x1d, 0x42, 0x8a);
            club->secondaryColour = QColor(0xc8, 0x10, 0x2e);
            club->textColour = QColor(0xff, 0xff, 0xff);
            world.league->m_dLevel = 1.0;
            // The nations' flags, as the game's pictures give them, for the tables' NAT cells.
            const QColor flagColours[] = {Qt::red, Qt::blue, Qt::yellow, Qt::white, Qt::darkGreen};
            // The five colours repeat, so the sixth nation is red again.
            for (int i = 0; i < world.nations.size(); ++i) {
                QPixmap flag(30, 20);
                flag.fill(flagColours[i % 5]);
                world.nations.at(i)->flag = flag;
            }
            // Staff with the names of the fixture's players (the names are not the staff's to free).
            const QList<CPlayer*> roster = world.rosterOf(world.teams.at(1));
            QList<CPersonal*> staff;
            const int jobs[] = {JOB_TEAM_OWNER, JOB_HEAD_COACH, JOB_ASSISTANT_COACH, JOB_ASSISTANT_COACH, JOB_SCOUT,
                                JOB_SCOUT,      JOB_TRAINER,    JOB_SCOUT,           JOB_HEAD_COACH, JOB_TRAINER};
            // Reads the first ten players of the roster, one per entry of jobs, so the roster must
            // hold at least ten.
            for (int i = 0; i < 10; ++i) {
                auto* p = new CPersonal;
                // The size before the append at the loop's end is the index the member will get,
                // so id and list position agree.
                p->id = g_PersonalList.size();
                p->firstName = roster.at(i)->firstName;
                p->lastName = roster.at(i)->lastName;
                p->job = jobs[i];
                // The first seven belong to the club, the last three have no club and no salary.
                // The trainer at i = 6 earns 150000 + 25000 * 6 = 300000, while the scout at i = 7
                // has club -1 and salary 0.
                p->teamId = i < 7 ? club->id : -1;
                p->salary = i < 7 ? 150000 + 25000 * i : 0;
                p->contractYears = uint16_t(1 + i % 3);
                p->nation = uint16_t(i % 3);
                p->birthDate = QDate(1960 + i * 2, 3, 4);
                p->birthCity = -1;
                p->reputation = uint16_t(20 + 7 * i);
                // Each scout's area is his nation's state.
                p->scoutingRegionId = -1;
                // The same i % 3 chose the nation, so the scout at i = 5 has nation 2 and the
                // state at index 2.
                p->scoutingStateId = p->job == JOB_SCOUT ? world.states.at(i % 3)->id : -1;
                p->hasAssignment = 0;
                p->nationalTeamId = -1;
                p->coachingGoalies = p->coachingDefense = p->coachingForwards = uint16_t(8 + i);
                p->evaluateAbilities = p->evaluatePotential = uint16_t(6 + i);
                p->trainerSkill = p->playerManagement = p->motivation = uint16_t(5 + i);
                g_PersonalList.append(p);
                staff << p;
            }
            // These indexes follow the order of jobs: 1 is the head coach, 2 and 3 the assistants,
            // 6 the trainer. Reordering jobs means changing them too.
            club->headCoachId = staff.at(1)->id;
            club->coachingStaffSlots[COACH_SLOT_GOALIE] = staff.at(2)->id;
            club->coachingStaffSlots[COACH_SLOT_OFFENSIVE] = staff.at(3)->id;
            club->coachingStaffSlots[COACH_SLOT_TRAINER] = staff.at(6)->id;
            // Taken from the payroll once the staff are in the list, which leaves two million
            // above it.
            club->staffBudget = club->GetStaffPayroll() + 2000000;
            club->KiAssignScoutJobs();
            // The page requests below name no club, so the selection has to be in place before the
            // first one opens.
            g_CurrentTeam = club->id;
            g_CurrentLeagueId = uint16_t(world.league->m_iId);
            resetScreenHistory();
            base->upperArea()->SetUpperArea();
            base->upperArea()->UpdateUpperArea();

            base->openScreen(ScreenRequest::teamStaff());
            settle();
            check(window, base, "team_staff", size);
            base->openScreen(ScreenRequest::staffFreeAgents());
            settle();
            check(window, base, "staff_free_agents", size);
            base->openScreen(ScreenRequest::scouting());
            settle();
            check(window, base, "scouting", size);
            base->links()->open(QStringLiteral("personal#%1").arg(staff.at(1)->id));
            settle();
            check(window, base, "staff_profile", size);
            // Index 7 is the first member without a club, a scout, so the dialog is about hiring
            // him.
            g_SelectedStaffId = staff.at(7)->id;
            base->openDialog(DialogRequest::signStaff(-1, staff.at(7)->id));
            settle();
            // An expectation, not an assertion, so the cleanup below still runs when the dialog is
            // missing.
            EXPECT_NE(base->findChild<SignStaffDialog*>(), nullptr);
            check(window, base, "sign_staff_dialog", size);
            base->closeDialog();
            base->closeCurrentScreen();
            // Carries out the pending deletions of widgets while the staff they may show still
            // exist.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Each member leaves the global list before he is deleted, so the list never holds a
            // dangling pointer. His name pointers are shared with a player and are cleared first.
            for (CPersonal* p : staff) {
                g_PersonalList.removeAll(p);
                p->firstName = nullptr;
                p->lastName = nullptr;
                delete p;
            }
        }
        fx.stop();
    }
    // An assertion here leaves only check(), so pictures() goes on to the next page. The picture
    // covers the whole window, the layout checks the current screen.
    static void check(QWidget* window, BaseScreen* base, const char* name, const QSize& size)
    {
        ASSERT_NE(base->currentScreen(), nullptr) << name;
        const QPixmap shot = window->grab();
        ASSERT_FALSE(shot.isNull());
        // For example team_staff_1440x900.png, so the two sizes don't overwrite each other's
        // pictures.
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                             QStringLiteral("/%1_%2x%3.png").arg(QLatin1String(name)).arg(size.width()).arg(size.height());
        EXPECT_TRUE(shot.save(path)) << path.toStdString();
        const QStringList problems = rkv_test::layoutProblems(base->currentScreen());
        EXPECT_TRUE(problems.isEmpty()) << name << "\n" << problems.join('\n').toStdString();
        const QStringList cut = rkv_test::cutTexts(base->currentScreen());
        EXPECT_TRUE(cut.isEmpty()) << name << "\n" << cut.join('\n').toStdString();
    }
    // Five rounds with 20 ms waits give follow-up events time to arrive before the grab. Deferred
    // deletions are sent explicitly because processEvents() alone does not carry them out outside
    // an event loop.
    static void settle()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
    }
};

TEST_F(StaffScreensOnX, At1440x900)
{
    pictures(QSize(1440, 900));
}

TEST_F(StaffScreensOnX, At1920x1080)
{
    pictures(QSize(1920, 1080));
}

}  // namespace
