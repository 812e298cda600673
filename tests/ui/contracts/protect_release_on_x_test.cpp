// Pictures of the expansion-draft protection list, the release of players and the two jersey number dialogs at
// 1440 x 900 and 1920 x 1080 in the started program on the X server, each passing the structural check.
#include "app/news/inbox_list.h"
#include "app/shell/base_screen.h"
#include "app/shell/link_dispatcher.h"
#include "app/shell/main_window.h"
#include "app/shell/screen_base.h"
#include "database/league_event_calendar.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "news/inbox_answers.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/dialogs/jersey_number_dialogs.h"
#include <QtWidgets/QMenu>
#include "ui/navigation/upper_area.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"  // deletes events: their strings must be destroyed with them
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Takes one started game per window size through five views and gives each to check(), which saves
// a picture and looks for layout problems and cut texts. pictures() builds the world once and
// changes it between views, so a later view works on the roster, rules and numbers left by the
// earlier ones. During the run the global calendar and draft list point at objects local to
// pictures(), which its last lines detach again. settle() must run between opening a view and
// checking it, so that pending events are handled before the picture.
class ProtectReleaseOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // GTEST_SKIP in SetUp keeps the test body from running, so under another platform plugin
        // the test counts as skipped and saves no pictures.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
    void pictures(const QSize& size)
    {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        rkv_test::ShellFixture fx;
        // The program starts at the window size the player chose (1440 x 900 is what a 1920 x 1080 screen gives).
        fx.chooseWindow(size);
        {
            // The inner block destroys the game, and what is declared after it, before fx.stop()
            // ends the shell.
            rkv_test::OpenGame game(fx);
            BaseScreen* base = game.base;
            ASSERT_NE(base, nullptr);
            Main* window = fx.window();
            ASSERT_EQ(window->size(), size);
            base->closeDialog();
            rkv_test::FixtureWorld& world = *game.world;
            world.generateRosters();
            g_WorldState->game_mode = 1;
            CTeam* club = world.teams.at(0);
            for (CTeam* team : qAsConst(world.teams)) {
                team->logo = std::make_unique<QImage>(30, 30, QImage::Format_ARGB32);
                // A QImage made from a size has undefined pixels until it is filled.
                team->logo->fill(QColor(0x1d, 0x42, 0x8a));
            }
            g_CurrentTeam = club->id;
            g_CurrentLeagueId = uint16_t(world.league->m_iId);
            QList<LeagueEvent*> events;
            QList<LeagueEvent*>* previousCalendar = leagueEventCalendar();
            // The global calendar now points at a local list, so the old pointer is kept and must
            // be restored before that list goes out of scope.
            setLeagueEventCalendar(&events);
            auto draft = std::make_unique<Draft>();
            draft->m_bExpansionDraft = true;
            draft->m_iExpansionLeagueId = world.league->GetId();
            draft->m_Date = g_WorldState->current_date.addDays(1);
            draft->m_iMinimumAgeOne = -1;
            draft->m_nProtectGoalies = 2;
            draft->m_nProtectSkaters = 9;
            // The id is the list size before the append and so equals the draft's index: 0 in an
            // empty list.
            draft->m_iId = g_DraftList.size();
            g_DraftList.append(draft.get());
            addLeagueEvent(events, g_WorldState->current_date, 7, world.league->GetId(),
                           QStringLiteral("Submit Protection Lists"), -1);
            resetScreenHistory();
            base->upperArea()->SetUpperArea();
            base->upperArea()->UpdateUpperArea();

            const QList<CPlayer*> roster = world.rosterOf(club);
            // These players go straight onto the club's list, past the screen's own quota check.
            // The second bound covers a roster of fewer than five.
            for (int i = 0; i < 5 && i < roster.size(); ++i)
                club->protectedList.append(roster.at(i));
            openScreen(ScreenRequest::protectPlayers().withStrip());
            settle();
            check(window, base->currentScreen(), "protect_players", size);

            // Puts the roster three over the limit: 25 players would give a maximum of 22.
            world.rules->ContractMaximum = uint16_t(roster.size() - 3);
            world.rules->SalaryCap = 80000000;
            world.rules->SalaryFloor = 40000000;
            openScreen(ScreenRequest::removePlayers().withStrip());
            settle();
            check(window, base->currentScreen(), "release_players", size);

            // A newcomer wants the number a teammate wears, which the club also honours for a former player.
            for (int i = 0; i < roster.size(); ++i) {
                // Numbers rise from 60 without duplicates, so player 1 wears 61, the number player
                // 0 asks for below. The steps that follow index up to player 5 and need a roster
                // of at least six.
                roster.at(i)->JerseyNumber = uint16_t(60 + i);
                roster.at(i)->NumberProposal = 0;
            }
            roster.at(0)->JerseyNumber = 0;
            roster.at(0)->PreferredNumber = 61;
            club->retiredNumbers = {RetiredNumber{2011, 61, RetiredNumber::Honoured,
                                                  RetiredNumber::PersonOfActivePlayer(roster.at(5)->id)}};
            base->links()->openFollowUp(inboxAnswerFollowUp(-1, 23));  // "Assign Numbers"
            settle();
            check(window, base->currentDialog(), "assign_numbers", size);
            // The reactions once he has his number: the fans, the owner and the teammate who lost it.
            auto* assign = qobject_cast<AssignNumbersDialog*>(base->currentDialog());
            ASSERT_NE(assign, nullptr);
            // The number is chosen before the OK slot runs. The same dialog then shows the
            // reactions, so it must still exist when check() uses the pointer again.
            assign->numberMenu()->actions().value(0)->trigger();
            assign->okReactionSlot();
            settle();
            check(window, assign, "assign_numbers_reactions", size);
            base->closeDialog();
            settle();
            roster.at(0)->JerseyNumber = 3;
            // The loop above gave this player 62, so a proposal of 17 is a real change.
            roster.at(2)->NumberProposal = 17;
            base->links()->openFollowUp(inboxAnswerFollowUp(-1, 24));  // "Change Numbers"
            settle();
            check(window, base->currentDialog(), "change_numbers", size);
            base->closeDialog();
            base->closeCurrentScreen();
            // Widgets closed with deleteLater() go now, while the events and the draft they may
            // refer to still exist.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // The calendar is switched back before the events are deleted, so the global pointer
            // does not lead to freed entries.
            setLeagueEventCalendar(previousCalendar);
            qDeleteAll(events);
            // The global list holds a raw pointer, which has to leave it before the unique_ptr
            // deletes the draft.
            g_DraftList.removeAll(draft.get());
        }
        fx.stop();
    }
    // The picture shows the whole window, while the layout checks cover just the given screen or
    // dialog. A failed ASSERT here leaves check() alone, and pictures() goes on with the next
    // view.
    static void check(QWidget* window, QWidget* part, const char* name, const QSize& size)
    {
        ASSERT_NE(part, nullptr) << name;
        const QPixmap shot = window->grab();
        ASSERT_FALSE(shot.isNull());
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                             QStringLiteral("/%1_%2x%3.png").arg(QLatin1String(name)).arg(size.width()).arg(size.height());
        // EXPECT lets the layout checks run even when the file can't be written. A name looks like
        // protect_players_1440x900.png.
        EXPECT_TRUE(shot.save(path)) << path.toStdString();
        const QStringList problems = rkv_test::layoutProblems(part);
        EXPECT_TRUE(problems.isEmpty()) << name << "\n" << problems.join('\n').toStdString();
        const QStringList cut = rkv_test::cutTexts(part);
        EXPECT_TRUE(cut.isEmpty()) << name << "\n" << cut.join('\n').toStdString();
    }
    static void settle()
    {
        // Handling one event can post another or start a timer, so five rounds with 20 ms waits
        // give the window at least 100 ms to come to rest.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
    }
};

}  // namespace

TEST_F(ProtectReleaseOnX, TheListsAndTheNumberDialogsAtBothSizes)
{
    // Each call starts and stops its own shell, and an ASSERT that ends the first call does not
    // keep the second size from running.
    pictures(QSize(1440, 900));
    pictures(QSize(1920, 1080));
}
