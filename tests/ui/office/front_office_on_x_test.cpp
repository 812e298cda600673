// Pictures of the front office and world pages (finances, owner confidence, available jobs, an owner's offer,
// manager options, the world ranking, the world's nations and the INTERNATIONAL panel) at 1440 x 900 and
// 1920 x 1080 in the started program on the X server, each passing the structural layout check.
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
#include "app/office/human_managers.h"
#include "ui/dialogs/human_manager_dialogs.h"
#include "ui/navigation/popup/complex_menu_dialog.h"
#include "ui/navigation/upper_area.h"
#include "ui/widgets/table.h"
#include "ui/widgets/text_inputs.h"
#include "world/tournaments/tournament.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QLabel>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Both sizes run through one routine, pictures(), which fills a small world, walks the pages,
// menus, popups and dialogs, and then takes its additions out of the global lists again. settle()
// lets Qt finish its pending work before a picture, and save() writes the picture; the layout
// checks come after save(), so a page that fails them still leaves its image behind.
class FrontOfficeOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The skip sits in SetUp because googletest then leaves out the test body as well, so no
        // fixture is started on another platform such as offscreen.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }

    // ASSERT_* returns from the enclosing function, which therefore has to return void. EXPECT_*
    // only records the failure, and the remaining pages are still pictured.
    void pictures(const QSize& size)
    {
        // The same checks run once for each size, so the trace adds for example "1440x900" to
        // every failure message.
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        rkv_test::ShellFixture fx;
        // The smaller size is a window on a larger screen: 1440 x 900 runs on a 1920 x 1080
        // screen, while 1920 x 1080 fills its screen exactly.
        fx.screen = size.width() == 1440 ? QSize(1920, 1080) : size;
        fx.available = fx.screen;
        // Only the larger size sets a resolution, here "1920 * 1080"; at 1440 the fixture keeps
        // its own value. The size assertion below confirms which window came out of it.
        if (size.width() > 1440)
            fx.resolution = QStringLiteral("%1 * %2").arg(size.width()).arg(size.height());
        // These two lists remember what the test allocated itself, so that the end of the routine
        // can delete it.
        QList<CPersonal*> owners;
        QList<CTeam*> nationalTeams;
        {
            rkv_test::OpenGame game(fx);
            BaseScreen* base = game.base;
            ASSERT_NE(base, nullptr);
            Main* window = fx.window();
            ASSERT_EQ(window->size(), size);
            base->closeDialog();
            game.world->league->m_bPlayable = true;
            game.world->league->m_iFinancialValueA = 400000;
            game.world->league->m_iFinancialValueB = 400000;
            game.world->generateRosters();
            for (CTeam* team : qAsConst(game.world->teams)) {
                team->staffBudget = 3000000;
                team->playerBudget = 42000000;
                team->logo = std::make_unique<QImage>(30, 30, QImage::Format_ARGB32);
                team->logo->fill(QColor(0x1d, 0x42, 0x8a));
                auto* owner = new CPersonal;
                // The id is the list size before the append, which makes it the owner's position
                // in g_PersonalList. Nothing may be added to the list between this line and the
                // append.
                owner->id = g_PersonalList.size();
                owner->job = JOB_TEAM_OWNER;
                owner->teamId = team->id;
                owner->confidence = 47;
                owner->patience = 12;
                owner->nationalTeamId = -1;
                owner->SetBirthDate(1958, 4, 2);
                g_PersonalList.append(owner);
                owners.append(owner);
            }
            CPersonal* manager = game.manager;
            manager->job = JOB_GM_HEAD_COACH;
            manager->salary = 450000;
            manager->contractYears = 3;
            manager->reputation = 80;
            manager->SetBirthDate(1975, 9, 12);
            const bool all[8] = {true, true, true, true, true, true, true, true};
            manager->AddLeagueSubscription(game.world->league->m_iId, all);
            manager->AddTeamSubscription(game.world->teams.at(0)->id, all);
            manager->AddTeamSubscription(game.world->teams.at(2)->id, all);
            game.world->teams.at(0)->generalManagerId = g_CurrentManagerIndex;
            // Every club except the one with id 0 carries the offer flag.
            for (CTeam* team : qAsConst(game.world->teams))
                team->gmOfferFlag = team->id != 0;
            for (Nation* nation : qAsConst(game.world->nations)) {
                auto* team = new CTeam;
                team->teamType = TEAM_TYPE_NATIONAL;
                team->nationId = uint16_t(nation->index);
                // Spreads the nations over the categories 0, 1 and 2: indexes 0, 1, 2, 3 give 0,
                // 1, 2, 0.
                team->nationalTeamCategory = nation->index % 3;
                team->name = nation->name;
                // As with the owners, the id is the position the team is about to take in its
                // global list.
                team->id = g_NationalTeamList.size();
                g_NationalTeamList.append(team);
                nationalTeams.append(team);
                // Four years of results, newest first, starting with the current year.
                for (int y = 0; y < 4; ++y) {
                    NationResult result;
                    result.year = uint16_t(g_WorldState->current_year - y);
                    // Points fall with the nation index and with age: nation 2 three years back
                    // gets 1200 - 180 - 120 = 900. The value is unsigned, so the formula holds up
                    // to index 12, whose oldest result is exactly 0.
                    result.points = uint16_t(1200 - 90 * nation->index - 40 * y);
                    nation->results.append(result);
                }
            }
            // A farm club, whose switch and player usage the manager options show.
            game.world->teams.at(3)->parentTeams[0] = game.world->teams.at(0)->id;
            g_CurrentTeam = game.world->teams.at(0)->id;
            g_CurrentLeagueId = uint16_t(game.world->league->m_iId);
            resetScreenHistory();
            base->upperArea()->SetUpperArea();
            base->upperArea()->UpdateUpperArea();
            UpperArea* bar = base->upperArea();
            const struct
            {
                // The name becomes part of the picture's file name, and team is a position in
                // game.world->teams, not a club id; the loop looks up the id. The owner's offer
                // uses club 1 because club 0 already has the manager as its general manager.
                const char* name;
                ScreenRequest request;
                int team;
            } pages[] = {{"finances", ScreenRequest::finance(), 0},
                         {"owner_confidence", ScreenRequest::boardConfidence(), 0},
                         {"available_jobs", ScreenRequest::jobOffers(), 0},
                         {"owner_offer", ScreenRequest::applyForJob(), 1},
                         {"manager_options", ScreenRequest::managerOptions(), 0},
                         {"world_ranking", ScreenRequest::worldRanking(), 0},
                         {"world_nations", ScreenRequest::world(), 0}};
            for (const auto& page : pages) {
                // The current team is set before openScreen(), so the request is handled with that
                // club selected.
                g_CurrentTeam = game.world->teams.at(page.team)->id;
                base->openScreen(page.request);
                settle();
                // A missing screen has to end the run here, since the checks below are handed this
                // pointer.
                ASSERT_NE(base->currentScreen(), nullptr) << page.name;
                save(window, page.name, size);
                const QStringList problems = rkv_test::layoutProblems(base->currentScreen());
                EXPECT_TRUE(problems.isEmpty()) << page.name << "\n" << problems.join('\n').toStdString();
                const QStringList cut = rkv_test::cutTexts(base->currentScreen());
                EXPECT_TRUE(cut.isEmpty()) << page.name << "\n" << cut.join('\n').toStdString();
            }
            // The tournament joins the global list only after the page loop, so the pages above
            // are pictured without it.
            auto* cup = new CTournament;
            cup->m_iId = g_TournamentList.size();
            cup->m_iType = 55;
            cup->m_iKey = 77;
            cup->m_sName = QStringLiteral("World Championship");
            cup->m_dateStart = QDate(g_WorldState->current_year + 1, 4, 20);
            g_TournamentList.append(cup);
            g_SelectedNationIndex = 0;
            bar->OpenNatTeamsMenu();
            settle();
            save(window, "international_menu", size);
            if (QWidget* menu = bar->findChild<QWidget*>(QStringLiteral("UpperAreaMenu"))) {
                const QStringList problems = rkv_test::layoutProblems(menu);
                EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
            }
            g_NationalTeamsView = false;
            g_CurrentTeam = game.world->teams.at(0)->id;
            bar->OpenLeagueMenu();
            settle();

            // The world popup of the world button, and the manager's popup panel; the leagues have nations.
            game.world->league->m_nNationIndex = 0;
            CLeague* swedish = game.world->addLeague(0);
            swedish->m_sName = QStringLiteral("Swedish Elite League");
            swedish->m_nNationIndex = 2;
            swedish->m_bPlayable = true;
            CLeague* juniors = game.world->addLeague(0);
            juniors->m_sName = QStringLiteral("Canadian Junior League");
            juniors->m_nNationIndex = 0;
            juniors->m_iLeagueType = LEAGUE_MAJOR_JUNIOR;
            juniors->m_bPlayable = false;
            // Each pair holds the argument for popupMenu() and the picture's name. make_pair turns
            // the literals into const char*, which gives all five pairs one type despite the
            // different text lengths.
            for (const auto& kind : {std::make_pair(2, "world_popup"), std::make_pair(3, "manager_popup"),
                                     std::make_pair(0, "league_popup"), std::make_pair(1, "team_popup"),
                                     std::make_pair(4, "play_popup")}) {
                base->openDialog(DialogRequest::popupMenu(kind.first));
                settle();
                save(window, kind.second, size);
                if (auto* popup = base->findChild<ComplexMenuDialog*>()) {
                    ASSERT_NE(popup->panel(), nullptr);
                    const QStringList cut = rkv_test::cutTexts(popup->panel());
                    EXPECT_TRUE(cut.isEmpty()) << kind.second << "\n" << cut.join('\n').toStdString();
                    // Deleting the popup also detaches it from its parent, so the next round's
                    // findChild() cannot return this one again.
                    delete popup;
                }
            }

            // The hot-seat dialogs, with a second human manager at the second club.
            CPersonal* second = addHumanManager();
            second->teamId = game.world->teams.at(1)->id;
            second->SetPassword(QStringLiteral("wrister"));
            second->usePassword = true;
            // Commissioner mode is switched on before the two dialogs open and is set back to
            // false during the cleanup.
            manager->commissionerMode = true;
            base->openDialog(DialogRequest::addRemoveGms());
            settle();
            save(window, "manage_human_gms", size);
            if (auto* dialog = base->findChild<AddRemoveGmDialog*>()) {
                const QStringList problems = rkv_test::layoutProblems(dialog->panel());
                EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
                delete dialog;
            }
            base->openDialog(DialogRequest::selectGm(false));
            settle();
            if (auto* dialog = base->findChild<SelectGmDialog*>()) {
                // Emitting the signal runs the slots connected to a row click without needing a
                // mouse position. Index 1 is the second row.
                emit dialog->table()->itemClicked(dialog->table()->topLevelItem(1), 0);
                // Only the first three letters of the password "wrister" are entered, so the
                // picture shows a partly typed field.
                dialog->passwordField()->setText(QStringLiteral("wri"));
                settle();
                save(window, "select_gm", size);
                const QStringList problems = rkv_test::layoutProblems(dialog->panel());
                EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
                delete dialog;
            }
            manager->commissionerMode = false;
            g_PersonalList.removeAll(second);
            delete second;
            g_TournamentList.removeAll(cup);
            delete cup;
            g_SelectedNationIndex = 0xFFFF;
            base->closeCurrentScreen();
            // closeCurrentScreen() may leave widgets waiting in deleteLater(). Flushing them here,
            // before the owners and national teams are freed, keeps a waiting widget from
            // outliving the data it shows.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            for (CPersonal* owner : qAsConst(owners)) {
                // Each object leaves the global list before it is deleted, so the list never holds
                // a dangling pointer.
                g_PersonalList.removeAll(owner);
                delete owner;
            }
            for (Nation* nation : qAsConst(game.world->nations))
                nation->results.clear();
            // Empties the whole list and not just the teams added here; the objects themselves are
            // then freed through nationalTeams.
            g_NationalTeamList.clear();
            qDeleteAll(nationalTeams);
        }
        // The inner block has ended by now, so the OpenGame built on this fixture is destroyed
        // before the fixture stops.
        fx.stop();
    }
    // Deferred deletions are sent explicitly because processEvents() alone does not run a
    // deleteLater() requested at the same event loop level. Five rounds let work that triggers
    // further work finish, at a cost of at least 5 x 20 = 100 ms per call.
    static void settle()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
    }
    static void save(QWidget* window, const char* name, const QSize& size)
    {
        // grab() renders the widget itself instead of copying the screen, so other windows do not
        // show up in the picture.
        const QPixmap shot = window->grab();
        ASSERT_FALSE(shot.isNull());
        // Gives for example "/finances_1440x900.png" below the artefact folder; with the size in
        // the name, the second run does not overwrite the first.
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                             QStringLiteral("/%1_%2x%3.png").arg(QLatin1String(name)).arg(size.width()).arg(size.height());
        EXPECT_TRUE(shot.save(path)) << path.toStdString();
    }
};

}  // namespace

TEST_F(FrontOfficeOnX, EveryPageAtBothSizes)
{
    // Each call builds its own fixture and world, so nothing set on the first window carries over
    // through them to the second.
    pictures(QSize(1440, 900));
    pictures(QSize(1920, 1080));
}
