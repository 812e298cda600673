// The manager set-up's news page on the X server at both window sizes, over a world of three playable leagues:
// kept as a picture, its layout sound and every text of it whole; and BACK beside OK on every page that has one.
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "foundation/globals.h"
#include "newgame/manager_model.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "support/widgets/dialog_controls.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/create_manager_dialog.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

// Each round handles the events already posted, and the wait lets those they cause, and the X
// server's answers, come in for the next round. Five rounds of 20 ms make about 100 ms, after
// which pictures and geometry are read.
void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(20);
    }
}

TEST(ManagerNewsPageOnX, TheNewsPageReadsWholeAtBothSizes)
{
    // The skip ends the test here, so on another platform plugin no shell is started and no
    // picture is written.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X server of the test command";
    for (const QSize& size : {QSize(1920, 1080), QSize(1440, 900)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        // The shell is started anew for each size, so the second size is laid out from the start
        // and is not a resize of the first window.
        rkv_test::ShellFixture fx;
        Main* window = fx.startForWindow(size);
        ASSERT_EQ(window->size(), size);
        BaseScreen* base = fx.baseScreen();
        // Clears any dialog present after the start, so that currentDialog() below can only be the
        // one opened here.
        base->closeDialog();
        {
            // The block ends the world's life before fx.stop() runs, and the dialog is closed
            // inside the block, while the leagues and teams it was filled from still exist.
            rkv_test::FixtureWorld world(4);
            world.league->m_bPlayable = true;
            // The leagues are made in the order NCHL, AHC, Jr. A but the rows go by abbreviation:
            // AHC, Jr. A, NCHL. The club's league is therefore row index 2, the box General_2
            // checked below; in order of creation that row would be Jr. A.
            world.league->m_sAbbreviation = QStringLiteral("NCHL");
            CLeague* second = world.addLeague(4);
            second->m_bPlayable = true;
            second->m_sAbbreviation = QStringLiteral("AHC");
            CLeague* third = world.addLeague(4);
            third->m_bPlayable = true;
            third->m_sAbbreviation = QStringLiteral("Jr. A");
            base->openDialog(DialogRequest::createManager());
            auto* dialog = qobject_cast<CreateManagerDialog*>(base->currentDialog());
            ASSERT_NE(dialog, nullptr);
            QTest::mouseClick(rkv_test::buttonWithText(dialog, QStringLiteral("No")), Qt::LeftButton);
            auto* clubs = dialog->findChild<QPushButton*>(QStringLiteral("LeagueComboYellow"));
            ASSERT_TRUE(clubs && clubs->menu());
            QAction* club = rkv_test::teamAction(clubs->menu(), world.teams.at(0)->id);
            ASSERT_NE(club, nullptr);
            // The action is triggered directly and the menu never pops up, so no popup window can
            // take the mouse from the click on OK.
            club->trigger();
            QTest::mouseClick(rkv_test::buttonWithText(dialog, QStringLiteral("OK")), Qt::LeftButton);
            // Had OK refused the input, the dialog would still be on an earlier page and the
            // checks below would judge the wrong one, so the test stops here.
            ASSERT_EQ(dialog->model().page(), ManagerModel::NewsPage);
            auto* general = dialog->findChild<QCheckBox*>(QStringLiteral("General_2"));
            ASSERT_NE(general, nullptr);
            // Asks whether the box would show once the dialog does, which does not depend on the X
            // server having mapped the window yet.
            EXPECT_TRUE(general->isVisibleTo(dialog));
            EXPECT_TRUE(general->isChecked()) << "NCHL, the club's league, is the third row";

            settle();
            // grab() renders the widget tree itself into the pixmap, so another window lying over
            // this one does not get into the picture.
            const QPixmap picture = window->grab();
            ASSERT_FALSE(picture.isNull());
            const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                                 QStringLiteral("/manager_news_page_%1x%2.png").arg(size.width()).arg(size.height());
            EXPECT_TRUE(picture.save(path)) << path.toStdString();
            // The page itself: the table, its headers and boxes inside it (the page lies over the dialog's frame).
            QWidget* page = general->parentWidget();
            // Climbs from the box to the first ancestor of 750 by 645, the size looked for at both
            // window sizes. Without such an ancestor the climb ends at the top-level window.
            while (page && page->parentWidget() != nullptr && page->size() != QSize(750, 645))
                page = page->parentWidget();
            ASSERT_NE(page, nullptr);
            const QStringList problems = rkv_test::layoutProblems(page);
            EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
            const QStringList cut = rkv_test::cutTexts(page);
            EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
            // The dialog goes first, and settle() gives a deferred deletion time to run, before
            // the person it may refer to is deleted below.
            base->closeDialog();
            settle();
            // g_PersonalList is global and outlives this pass, so a human manager left in it would
            // still be there for the next size and the next test.
            CPersonal* manager = nullptr;
            for (CPersonal* person : qAsConst(g_PersonalList))
                if (person && person->humanManager)
                    manager = person;
            // Removal comes after the loop, so the list does not change while it is iterated, and
            // before the delete, so it never holds a dangling pointer. With no manager found,
            // deleting null does nothing.
            g_PersonalList.removeAll(manager);
            delete manager;
        }
        fx.stop();
    }
}

TEST(ManagerNewsPageOnX, BackStandsBesideOkOnThePagesThatHaveOne)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X server of the test command";
    for (const QSize& size : {QSize(1920, 1080), QSize(1440, 900)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        rkv_test::ShellFixture fx;
        Main* window = fx.startForWindow(size);
        BaseScreen* base = fx.baseScreen();
        base->closeDialog();
        {
            rkv_test::FixtureWorld world(4);
            world.league->m_bPlayable = true;
            world.league->m_sAbbreviation = QStringLiteral("NCHL");
            base->openDialog(DialogRequest::createManager());
            auto* dialog = qobject_cast<CreateManagerDialog*>(base->currentDialog());
            ASSERT_NE(dialog, nullptr);
            // Both buttons are looked up once and used on every page, which relies on the dialog
            // keeping the same two button objects while its pages change.
            auto* back = dialog->findChild<QPushButton*>(QStringLiteral("dialog_button_back"));
            auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("dialog_button_ok"));
            ASSERT_TRUE(back && ok);
            QTest::mouseClick(rkv_test::buttonWithText(dialog, QStringLiteral("No")), Qt::LeftButton);
            QAction* club = rkv_test::teamAction(
                dialog->findChild<QPushButton*>(QStringLiteral("LeagueComboYellow"))->menu(), world.teams.at(0)->id);
            ASSERT_NE(club, nullptr);
            // The club is chosen before the steps run, because the first of them that presses OK
            // must get past the personal page.
            club->trigger();
            struct Step
            {
                const char* name;
                QPushButton* press;  // before the picture; null for none
                ManagerModel::Page page;
                bool backShown;
            };
            // The rows are one walk and not independent cases: OK leads from personal to news, OK
            // again to ratings, and BACK returns to news. Reordering them changes the page each
            // press starts from.
            const Step steps[] = {
                {"personal", nullptr, ManagerModel::PersonalPage, false},
                {"news", ok, ManagerModel::NewsPage, true},
                {"ratings", ok, ManagerModel::RatingsPage, true},
                {"news_again", back, ManagerModel::NewsPage, true},
            };
            for (const Step& step : steps) {
                SCOPED_TRACE(step.name);
                if (step.press)
                    QTest::mouseClick(step.press, Qt::LeftButton);
                // A wrong page ends the test, since every later step starts from the page this one
                // reached.
                ASSERT_EQ(dialog->model().page(), step.page);
                settle();
                EXPECT_EQ(back->isVisible(), step.backShown);
                EXPECT_TRUE(ok->isVisible());
                if (step.backShown) {
                    // geometry() is in the parent's coordinates, so this comparison and the
                    // containment check below rely on both buttons having the same parent.
                    EXPECT_FALSE(back->geometry().intersects(ok->geometry()));
                    // childAt() gives the topmost visible child at that point. If a page lay over
                    // the button, the page or one of its children would come back instead.
                    EXPECT_EQ(dialog->childAt(back->mapTo(dialog, back->rect().center())), back);
                    EXPECT_TRUE(rkv_test::cutTexts(back).isEmpty());
                }
                EXPECT_EQ(dialog->childAt(ok->mapTo(dialog, ok->rect().center())), ok);
                // Holds on the personal page too: a hidden button keeps its geometry.
                EXPECT_TRUE(ok->parentWidget()->rect().contains(back->geometry()));
                // The step's name keeps the two visits to the news page apart, as in
                // manager_page_news_1440x900.png and manager_page_news_again_1440x900.png.
                const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                                     QStringLiteral("/manager_page_%1_%2x%3.png")
                                         .arg(QLatin1String(step.name))
                                         .arg(size.width())
                                         .arg(size.height());
                EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
            }
            base->closeDialog();
            settle();
            CPersonal* manager = nullptr;
            for (CPersonal* person : qAsConst(g_PersonalList))
                if (person && person->humanManager)
                    manager = person;
            g_PersonalList.removeAll(manager);
            delete manager;
        }
        fx.stop();
    }
}

}  // namespace
