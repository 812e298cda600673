// NEW HISTORICAL GAME and HISTORICAL CHALLENGE through the real program on the small historical database: the season
// and the challenge reach the manager set-up, the game name is checked, and both dialogs kept as pictures.
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "database/base_world_import.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/test_environment.h"
#include "support/test_files.h"
#include "support/widgets/dialog_controls.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/create_manager_dialog.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/dialogs/start_historical_dialogs.h"
#include "ui/screens/home/home_screen.h"
#include "ui/screens/start/start_screen.h"
#include "ui/widgets/achievement_cards.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/text_inputs.h"
#include "world/hist_challenges.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/texts/text_engine.h"
#include "world/world_state.h"
#include "news/historical_challenges.h"
#include "ui/widgets/achievement_cards.h"

#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#ifndef RKV_HISTORICAL_SMALL_DIR
#error "RKV_HISTORICAL_SMALL_DIR names the small historical database the world-data tool writes"
#endif

namespace {

// processEvents alone does not deliver the deferred deletes posted here, so they are sent
// explicitly. After this call a dialog closed through deleteLater is gone, and pointers to it must
// not be used.
void settleStartHistoricalDialogs()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Starts the shell for each test and swaps in the small database and three made-up challenges, so
// that counts, years and positions are known. TearDown puts the program's own challenges back.
class HistoricalStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT here skips the test body, but TearDown still runs; that is why TearDown
        // tests base before using it.
        ASSERT_TRUE(fx.start());
        base = fx.baseScreen();
        ASSERT_TRUE(base);
        base->closeDialog();  // the first update's notes
        settleStartHistoricalDialogs();
        // The small database stands in for the shipped one.
        QDir(historicalQuickStartFolder()).removeRecursively();
        // Copied into a folder that was emptied first, so that no file of another database stays
        // among those of the small one.
        ASSERT_TRUE(rkv_test::copyTestTree(QStringLiteral(RKV_HISTORICAL_SMALL_DIR), historicalQuickStartFolder()));
        // The list holds plain pointers. clear() drops them without deleting the objects, which
        // live on through this copy until TearDown restores them.
        savedChallenges = g_HistChallengeList;
        g_HistChallengeList.clear();
        for (int i = 0; i < 3; ++i) {
            auto* challenge = new CHistChallenges;
            challenge->id = i;
            challenge->title = QStringLiteral("Challenge %1").arg(i + 1);
            challenge->description = QStringLiteral("Win the title within five seasons.");
            // The seasons follow the index: challenge 0 begins in 1975, challenge 1 in 1976 and
            // challenge 2 in 1977. The challenge test relies on the 1976 of the second.
            challenge->first_season = uint16_t(1975 + i);
            challenge->last_season = uint16_t(1980 + i);
            g_HistChallengeList.append(challenge);
        }
    }
    void TearDown() override
    {
        // The order counts: first the dialog, then the program, and only then the objects they may
        // still point to.
        if (base && base->currentDialog())
            base->closeDialog();
        settleStartHistoricalDialogs();
        fx.stop();
        delete g_TextEngine;
        // Set to null so that the next start does not meet a dangling pointer.
        g_TextEngine = nullptr;
        // Deletes the three challenges made in SetUp before the saved pointers go back in; the
        // other way round, the program's own would be deleted.
        qDeleteAll(g_HistChallengeList);
        g_HistChallengeList = savedChallenges;
    }

    StartScreen* startScreen() const { return qobject_cast<StartScreen*>(base->currentScreen()); }
    // Clicks an entry of the start screen and lets its dialog open. A failed ASSERT leaves only
    // this helper and not the test, so callers check for the dialog they expect.
    void clickEntry(const char* name)
    {
        ASSERT_TRUE(startScreen());
        auto* entry = startScreen()->findChild<StartScreenSmallButton*>(QLatin1String(name));
        ASSERT_TRUE(entry) << name;
        // A disabled button ignores the click, and the failure would only show later as a missing
        // dialog.
        ASSERT_TRUE(entry->isEnabled()) << name;
        QTest::mouseClick(entry, Qt::LeftButton);
        settleStartHistoricalDialogs();
    }
    // Finds the OK button by object name, which both start dialogs share. The dialog may be
    // destroyed by the time this returns.
    static void clickOk(QWidget* dialog)
    {
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("dialog_button_ok"));
        ASSERT_TRUE(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        settleStartHistoricalDialogs();
    }
    // The manager on the first active club of the top league, the set-up's OKs, and the home screen.
    void finishManagerSetUp()
    {
        auto* manager = qobject_cast<CreateManagerDialog*>(base->currentDialog());
        // When the start was refused, the open dialog is a message box, and its text is printed as
        // the reason.
        ASSERT_TRUE(manager) << qPrintable(messageText());
        // Stays -1 if no active club is in league 0, which the ASSERT below turns into a failure.
        int32_t clubId = -1;
        for (const CTeam* club : qAsConst(g_TeamList))
            if (club && club->active && club->GetLeagueId() == 0) {
                clubId = club->GetId();
                break;
            }
        ASSERT_GE(clubId, 0);
        // The challenge question comes first when the start offers it; a challenge fixes the club itself.
        if (QPushButton* no = rkv_test::buttonWithText(manager, QStringLiteral("No")))
            QTest::mouseClick(no, Qt::LeftButton);
        auto* clubs = manager->findChild<QPushButton*>(QStringLiteral("LeagueComboYellow"));
        ASSERT_TRUE(clubs && clubs->menu());
        // A disabled button means that the club is already fixed, and the choice is left as it is.
        if (clubs->isEnabled()) {
            // The menu entry is found by club id and triggered directly, without opening the menu,
            // which would run its own event loop.
            QAction* club = rkv_test::teamAction(clubs->menu(), clubId);
            ASSERT_TRUE(club);
            club->trigger();
        }
        // The club, its news page, its ratings page.
        QPointer<CreateManagerDialog> open(manager);
        // Three pages need three OKs; the fourth round is a spare. The limit keeps a set-up that
        // never closes from looping for ever, and the QPointer ends the loop once the dialog is
        // destroyed, before the raw pointer is used again.
        for (int page = 0; page < 4 && open; ++page)
            if (QPushButton* ok = rkv_test::buttonWithText(manager, QStringLiteral("OK")))
                QTest::mouseClick(ok, Qt::LeftButton);
        settleStartHistoricalDialogs();
        // An empty text means that no message box stopped the set-up, for example one that refuses
        // an entry.
        EXPECT_EQ(messageText(), QString());
        EXPECT_TRUE(qobject_cast<HomeScreen*>(base->currentScreen()));
        EXPECT_EQ(base->currentDialog(), nullptr);
    }
    // Empty both without a dialog and with one that is not a message box, so it is printed with
    // failures and also compared with the expected texts.
    QString messageText() const
    {
        auto* message = qobject_cast<MessageDialog*>(base->currentDialog());
        auto* text = message ? message->findChild<QLabel*>(QStringLiteral("dialog_text")) : nullptr;
        return text ? text->text() : QString();
    }

    rkv_test::ShellFixture fx;
    BaseScreen* base = nullptr;
    QList<CHistChallenges*> savedChallenges;
};

// Follows one season from the start dialog to the home screen, and checks the world between the
// two, once it is loaded but before a manager exists.
TEST_F(HistoricalStart, ASeasonOf1925ReachesTheManagerSetUp)
{
    clickEntry("historical_game_button");
    auto* dialog = qobject_cast<StartHistoricalDialog*>(base->currentDialog());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->panel()->size(), QSize(760, 480));
    auto* seasons = dialog->findChild<ComboBoxYellow*>(QStringLiteral("_SeasonCombo"));
    ASSERT_TRUE(seasons);
    EXPECT_EQ(seasons->count(), 100);
    // Looks the season up by the data stored with the entry, so the test does not depend on the
    // order of the list.
    seasons->setCurrentIndex(seasons->findData(1925));
    // The rookie box is off by default, and the dialog says that no entry draft is then held; ticked, it tells of
    // the drafts.
    auto* rookies = dialog->findChild<CheckBoxYellow*>(QStringLiteral("draft_rookie_check"));
    auto* note = dialog->findChild<QLabel*>(QStringLiteral("draft_rookie_note"));
    ASSERT_TRUE(rookies && note);
    EXPECT_FALSE(rookies->isChecked());
    EXPECT_TRUE(note->text().contains(QStringLiteral("no entry draft is held"))) << qPrintable(note->text());
    rookies->click();
    EXPECT_TRUE(rookies->isChecked());
    EXPECT_TRUE(note->text().contains(QStringLiteral("holds its entry draft"))) << qPrintable(note->text());
    // Ticks the box off again, so that the game starts with the default setting.
    rookies->click();
    QTest::keyClicks(dialog->findChild<LineEdit*>(QStringLiteral("game_name_edit")), QStringLiteral("Old Times"));
    clickOk(dialog);

    EXPECT_TRUE(qobject_cast<CreateManagerDialog*>(base->currentDialog())) << qPrintable(messageText());
    ASSERT_TRUE(g_DATABASE);
    EXPECT_TRUE(g_DATABASE->m_bGameLoaded);
    EXPECT_EQ(g_WorldState->game_mode, 2);
    ASSERT_EQ(g_LeagueList.size(), 4);
    // In 1925 the league at index 2 is active; the challenge test, which starts in 1976, expects
    // the one at index 1.
    EXPECT_TRUE(g_LeagueList.at(2)->m_bActive);
    // The game takes its name with the first save, which the manager set-up makes.
    EXPECT_FALSE(QDir(baseFolder(DUDA_SAVEDGAMES)).exists(QStringLiteral("Old Times.lg")));
    finishManagerSetUp();
    // The same folder that was missing before the set-up must exist after it.
    EXPECT_TRUE(QDir(baseFolder(DUDA_SAVEDGAMES)).exists(QStringLiteral("Old Times.lg")));
}

// Tries one empty and one taken name. Each must bring its own message, leave the dialog open and
// load nothing.
TEST_F(HistoricalStart, TheGameNameIsCheckedAndTheDialogStays)
{
    // A saved game is a folder named after the game with ".lg" added, so an empty folder is enough
    // to make the name taken.
    ASSERT_TRUE(QDir(baseFolder(DUDA_SAVEDGAMES)).mkpath(QStringLiteral("Taken.lg")));
    struct Case
    {
        const char* typed;
        const char* message;
    };
    // The second name is typed with spaces around it, and "  Taken " must still be recognised as
    // the existing "Taken".
    for (const Case& c : {Case{"", "Invalid Game Name!"}, Case{"  Taken ", "This game name already exists!"}}) {
        clickEntry("historical_game_button");
        auto* dialog = qobject_cast<StartHistoricalDialog*>(base->currentDialog());
        ASSERT_TRUE(dialog);
        QTest::keyClicks(dialog->findChild<LineEdit*>(QStringLiteral("game_name_edit")), QLatin1String(c.typed));
        clickOk(dialog);
        EXPECT_EQ(messageText(), QLatin1String(c.message)) << c.typed;
        base->closeDialog();  // the message
        settleStartHistoricalDialogs();
        // Only the message was closed, so the pointer to the start dialog is still valid here.
        EXPECT_TRUE(dialog->isVisible()) << "the start dialog stays for another try";
        EXPECT_EQ(g_DATABASE, nullptr);
        EXPECT_TRUE(g_TeamList.isEmpty());
        // Cancels the dialog, so that the next case opens a new one from the start screen and its
        // name is not added to the text typed before.
        auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("dialog_button"));
        ASSERT_TRUE(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
        settleStartHistoricalDialogs();
    }
    // The refused tries must not leave a folder of their own; the one made at the top is the only
    // one.
    EXPECT_EQ(QDir(baseFolder(DUDA_SAVEDGAMES)).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Taken.lg")});
}

// Picks the second of the three cards and checks the choice in the dialog's state, in the card's
// drawn frame and in the year of the world it starts.
TEST_F(HistoricalStart, AChosenChallengeStartsItsSeason)
{
    clickEntry("historical_challenge_button");
    auto* dialog = qobject_cast<StartHistChallengeDialog*>(base->currentDialog());
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->challengeCards.size(), 3);
    auto* content = dialog->findChild<QLabel*>(QStringLiteral("transparent"));
    ASSERT_TRUE(content);
    EXPECT_EQ(content->height(), 440);  // two rows
    // Two cards stand side by side in rows of 220, so the third, at index 2, begins the second row
    // at x 0 and y 220, and the content is 2 * 220 = 440 high.
    EXPECT_EQ(dialog->challengeCards.at(2)->pos(), QPoint(0, 220));
    QTest::mouseClick(dialog->challengeCards.at(1), Qt::LeftButton);
    settleStartHistoricalDialogs();
    EXPECT_EQ(dialog->selectedChallenge, 1);
    // The object name carries the state of a card: the chosen one is "selected" and the others are
    // "normal". The frame colour checked below shows that the skin follows it.
    EXPECT_EQ(dialog->challengeCards.at(1)->objectName(), QStringLiteral("selected"));
    EXPECT_EQ(dialog->challengeCards.at(0)->objectName(), QStringLiteral("normal"));
    // The choice is seen: the chosen card's frame is drawn in the skin's colour, the others' is not.
    const QImage chosen = dialog->challengeCards.at(1)->grab().toImage();
    const QImage other = dialog->challengeCards.at(0)->grab().toImage();
    // With equal sizes, the same point lies on the frame of both cards.
    ASSERT_EQ(chosen.size(), other.size());
    // The outermost column at half height, away from the corners and from the card's contents.
    const QPoint frame(0, chosen.height() / 2);
    EXPECT_EQ(QColor(chosen.pixel(frame)).name(), QStringLiteral("#3ec6ef"));
    EXPECT_NE(chosen.pixel(frame), other.pixel(frame));
    QTest::keyClicks(dialog->nameEdit, QStringLiteral("Challenge Run"));
    clickOk(dialog);

    EXPECT_TRUE(qobject_cast<CreateManagerDialog*>(base->currentDialog())) << qPrintable(messageText());
    // The chosen challenge has index 1, and SetUp gave it 1975 + 1 as its first season.
    EXPECT_EQ(g_WorldState->current_year, 1976);
    ASSERT_EQ(g_LeagueList.size(), 4);
    EXPECT_TRUE(g_LeagueList.at(1)->m_bActive);
    finishManagerSetUp();
}

// Starts no shell itself, because its test needs a new one for each window size. A skip in SetUp
// keeps the test body from running.
class HistoricalStartOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }

    // Waits about 100 ms for the layout and painting, saves the whole window as a picture, and
    // then checks the dialog for layout problems and for cut texts. The picture is saved first, so
    // it is there to look at when a check fails.
    static void look(Main* window, QWidget* dialog, const QString& name)
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
        const QPixmap picture = window->grab();
        // This leaves only the helper; the test goes on to the next dialog.
        ASSERT_FALSE(picture.isNull());
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() + QLatin1Char('/') + name;
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
        const QStringList problems = rkv_test::layoutProblems(dialog);
        EXPECT_TRUE(problems.isEmpty()) << name.toStdString() << ":\n" << problems.join('\n').toStdString();
        const QStringList cut = rkv_test::cutTexts(dialog);
        EXPECT_TRUE(cut.isEmpty()) << name.toStdString() << ":\n" << cut.join('\n').toStdString();
    }
};

TEST_F(HistoricalStartOnX, BothDialogsReadWholeAtBothWindowSizes)
{
    for (const QSize& size : {QSize(1920, 1080), QSize(1440, 900)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        const QString suffix = QStringLiteral("_%1x%2.png").arg(size.width()).arg(size.height());
        rkv_test::ShellFixture shell;
        shell.screen = shell.available = QSize(1920, 1080);
        // Only the larger size is set by hand. The smaller is the fixture's default on the same
        // screen, which the size check after the start confirms.
        if (size.width() > 1440)
            shell.resolution = QStringLiteral("%1 * %2").arg(size.width()).arg(size.height());
        Main* window = shell.start();
        ASSERT_EQ(window->size(), size);
        BaseScreen* screen = shell.baseScreen();
        screen->closeDialog();
        settleStartHistoricalDialogs();
        // This fixture does not look after the challenge list, so each round saves it here and
        // puts it back at its end.
        QList<CHistChallenges*> saved = g_HistChallengeList;
        g_HistChallengeList.clear();
        for (int i = 0; i < 3; ++i) {
            auto* challenge = new CHistChallenges;
            challenge->id = i;
            challenge->title = QStringLiteral("Challenge %1").arg(i + 1);
            challenge->description = QStringLiteral("Win the title within five seasons.");
            challenge->first_season = uint16_t(1975 + i);
            g_HistChallengeList.append(challenge);
        }
        auto* start = qobject_cast<StartScreen*>(screen->currentScreen());
        ASSERT_TRUE(start);
        // The start screen stays underneath while dialogs open and close, so this one pointer
        // serves all three clicks.
        QTest::mouseClick(start->findChild<StartScreenSmallButton*>(QStringLiteral("historical_game_button")),
                          Qt::LeftButton);
        settleStartHistoricalDialogs();
        auto* season = qobject_cast<StartHistoricalDialog*>(screen->currentDialog());
        ASSERT_TRUE(season);
        look(window, season, QStringLiteral("historical_season_dialog") + suffix);
        // The first dialog has to be closed and deleted before the next entry is clicked, since
        // the screen's current dialog is what the test reads.
        screen->closeDialog();
        settleStartHistoricalDialogs();
        QTest::mouseClick(start->findChild<StartScreenSmallButton*>(QStringLiteral("historical_challenge_button")),
                          Qt::LeftButton);
        settleStartHistoricalDialogs();
        auto* challenge = qobject_cast<StartHistChallengeDialog*>(screen->currentDialog());
        ASSERT_TRUE(challenge);
        look(window, challenge, QStringLiteral("historical_challenge_dialog") + suffix);
        screen->closeDialog();
        settleStartHistoricalDialogs();
        // The program's own challenges: each card shows its club's logo from the installed historical quick start.
        qDeleteAll(g_HistChallengeList);
        // qDeleteAll deletes the objects but leaves their pointers in the list, so it must be
        // cleared before the new challenges are defined.
        g_HistChallengeList.clear();
        defineHistoricalChallenges();
        QTest::mouseClick(start->findChild<StartScreenSmallButton*>(QStringLiteral("historical_challenge_button")),
                          Qt::LeftButton);
        settleStartHistoricalDialogs();
        challenge = qobject_cast<StartHistChallengeDialog*>(screen->currentDialog());
        ASSERT_TRUE(challenge);
        const QList<HistChallengeInfoLabel*> cards = challenge->findChildren<HistChallengeInfoLabel*>();
        // One card for each defined challenge; this also keeps the loop below from passing over
        // missing cards.
        ASSERT_EQ(cards.size(), g_HistChallengeList.size());
        for (const HistChallengeInfoLabel* card : cards) {
            const auto* logo = card->findChild<QLabel*>(QStringLiteral("challenge_logo"));
            ASSERT_TRUE(logo);
            // The card's challengeId is used as an index into the list, so that a missing logo is
            // reported with the abbreviation of its club.
            EXPECT_TRUE(!logo->pixmap(Qt::ReturnByValue).isNull())
                << qPrintable(g_HistChallengeList.at(card->challengeId)->team_abbreviation);
        }
        look(window, challenge, QStringLiteral("historical_challenges_shipped") + suffix);
        screen->closeDialog();
        settleStartHistoricalDialogs();
        // The shell is stopped before the challenges its cards were built from are deleted.
        shell.stop();
        delete g_TextEngine;
        g_TextEngine = nullptr;
        qDeleteAll(g_HistChallengeList);
        // Puts back the pointers set aside at the top of the round, which the next round saves
        // again.
        g_HistChallengeList = saved;
    }
}

}  // namespace
