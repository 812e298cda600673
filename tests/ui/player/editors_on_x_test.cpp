// Pictures of the editors (the player editor's two pages, the staff editor and the team editor with its pick table)
// at 1440 x 900 and 1920 x 1080 in the started program on the X server, each passing the structural layout check.
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "app/shell/screen_base.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/player/player_edit_screen.h"
#include "world/arena.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Opens four editor pages of the running program on a real X display at two window sizes, saves a
// picture of each and lets layoutProblems judge the open screen. The work sits in pictures, which
// starts a shell of the wanted size, fills the world through global lists and selection ids, and
// then walks a small table of openers. The openers name no record of their own, so the ids have to
// be set before them. Records made here are raw pointers in global lists and are freed after the
// last screen has closed.
class EditorsOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so under another platform plugin, such
        // as offscreen, nothing is opened and no picture is written.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }

    static void settle()
    {
        for (int i = 0; i < 5; ++i) {
            // Deferred deletes are sent explicitly because processEvents leaves those posted at
            // its own loop level. The five rounds of 20 ms give repaints and follow-up events at
            // least 100 ms in total.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
    }
    static void save(QWidget* window, const char* name, const QSize& size)
    {
        const QPixmap shot = window->grab();
        // A fatal assertion leaves only this helper, so a page whose picture is empty still gets
        // its layout check.
        ASSERT_FALSE(shot.isNull());
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                             QStringLiteral("/%1_%2x%3.png").arg(QLatin1String(name)).arg(size.width()).arg(size.height());
        EXPECT_TRUE(shot.save(path)) << path.toStdString();
    }

    void pictures(const QSize& size)
    {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        rkv_test::ShellFixture fx;
        // The size is chosen before the game opens; the later check of window->size() proves that
        // the window really took it.
        fx.chooseWindow(size);
        {
            rkv_test::OpenGame game(fx);
            BaseScreen* base = game.base;
            ASSERT_NE(base, nullptr);
            Main* window = fx.window();
            ASSERT_EQ(window->size(), size);
            base->closeDialog();
            rkv_test::FixtureWorld& world = *game.world;
            world.rules->LeagueRights = true;
            world.addLeague(2)->m_bPlayable = true;
            world.generateRosters();
            game.manager->commissionerMode = true;
            for (CTeam* team : qAsConst(world.teams)) {
                team->logo = std::make_unique<QImage>(30, 30, QImage::Format_ARGB32);
                team->logo->fill(QColor(0x1d, 0x42, 0x8a));
                team->primaryColour = QColor(0x1d, 0x42, 0x8a);
                team->secondaryColour = QColor(0xc8, 0xc8, 0xc8);
                team->textColour = QColor(Qt::white);
                auto* arena = new Arena;
                // The id and the team's arenaId both take the list size before the append, which
                // is the index the new arena gets: 0 for the first club if the list was empty,
                // then 1.
                arena->id = uint16_t(g_ArenaList.size());
                arena->name = QStringLiteral("%1 Memorial Arena").arg(team->name);
                arena->capacity = 16200;
                arena->quality = 4;
                arena->extraCapacity = 60;
                team->arenaId = g_ArenaList.size();
                team->averageHomeAttendance = 15400;
                g_ArenaList.append(arena);
            }
            auto* draft = new Draft;
            draft->m_iId = 0;
            draft->m_sName = QStringLiteral("Entry Draft");
            draft->m_nRounds = 4;
            draft->SetDate(2021, 6, 25);
            g_DraftList.append(draft);
            // Index 0 has to be the draft just added, so the list must be empty beforehand. Its
            // year 2021 and four rounds match the FillPickTable calls below.
            world.league->m_iDraftIndex = 0;
            for (CTeam* team : qAsConst(world.teams))
                team->FillPickTable(false, 2021, 4);
            auto* staff = new CPersonal;
            staff->id = g_PersonalList.size();
            staff->job = JOB_HEAD_COACH;
            staff->teamId = world.teams.at(0)->id;
            staff->birthDate = QDate(1968, 11, 2);
            staff->nation = 0;
            staff->birthCity = 0;
            staff->salary = 450000;
            staff->contractYears = 2;
            staff->patience = staff->tactics = staff->motivation = 14;
            g_PersonalList.append(staff);
            CPlayer* player = world.rosterOf(world.teams.at(0)).at(4);
            if (!player->GetContract(false, false)) {
                player->AddContract();
                Contract& c = player->Contracts.last();
                c.TeamId = world.teams.at(0)->id;
                // The slots rise by 250,000 each: 1,250,000, then 1,500,000, then 1,750,000.
                for (int slot = 0; slot < 3; ++slot)
                    c.SetSalary(slot, 0, 1250000 + 250000 * slot);
            }
            g_CurrentTeam = world.teams.at(0)->id;
            g_CurrentLeagueId = uint16_t(world.league->m_iId);
            g_SelectedPlayerId = player->id;
            g_SelectedStaffId = staff->id;
            resetScreenHistory();
            base->upperArea()->SetUpperArea();
            base->upperArea()->UpdateUpperArea();
            openScreen(ScreenRequest::playerInfo(-1, false, 0).withStrip());
            settle();
            const struct
            {
                // The name becomes part of the picture's file name, for example
                // team_edit_1440x900.png, so two entries with the same name would overwrite each
                // other.
                const char* name;
                std::function<void()> open;
            } pages[] = {
                {"player_edit_bio", [base]() { base->openScreen(ScreenRequest::playerEdit(-1, false, 0)); }},
                {"player_edit_attributes", [base]() { base->openScreen(ScreenRequest::playerEdit(-1, false, 1)); }},
                {"personal_edit", [base]() { base->openScreen(ScreenRequest::personalEdit()); }},
                {"team_edit", [base]() { base->openScreen(ScreenRequest::teamEdit()); }},
            };
            for (const auto& page : pages) {
                page.open();
                settle();
                ASSERT_NE(base->currentScreen(), nullptr) << page.name;
                save(window, page.name, size);
                const QStringList problems = rkv_test::layoutProblems(base->currentScreen());
                EXPECT_TRUE(problems.isEmpty()) << page.name << "\n" << problems.join('\n').toStdString();
            }
            // The last editor is closed and its deferred delete carried out before the records go,
            // as a live editor could still reach the staff member, the draft and the arenas.
            base->closeCurrentScreen();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            g_PersonalList.removeAll(staff);
            delete staff;
            // The league lets go of the draft before it is deleted, so no index into the emptied
            // list is left behind.
            world.league->m_iDraftIndex = -1;
            qDeleteAll(g_DraftList);
            g_DraftList.clear();
            qDeleteAll(g_ArenaList);
            g_ArenaList.clear();
        }
        fx.stop();
    }
};

}  // namespace

TEST_F(EditorsOnX, EveryEditorPageAtBothSizes)
{
    // Each call builds its own shell and world, so the second size does not depend on records of
    // the first.
    pictures(QSize(1440, 900));
    pictures(QSize(1920, 1080));
}
