// The roads into a game through the real program offscreen: loading and continuing a saved game, damaged folders and
// a failed save on the way, the refused game names, and a new game from a small quick start through its dialogs.
#include "world/leagues/league.h"
#include "support/test_files.h"
#include "app/navigation/app_globals.h"
#include "foundation/settings_file.h"
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "app/shell/screen_base.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "world/texts/text_engine.h"
#include "support/saved_game_folder.h"
#include "support/saved_world.h"
#include "support/test_environment.h"
#include "support/widgets/dialog_controls.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/backup_offer_dialog.h"
#include "ui/dialogs/create_manager_dialog.h"
#include "ui/dialogs/enter_game_name_dialog.h"
#include "ui/dialogs/load_game_dialog.h"
#include "ui/dialogs/load_quickstart_dialog.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/dialogs/select_leagues_dialog.h"
#include "ui/navigation/upper_area.h"
#include "ui/navigation/menus/game_menu.h"
#include "news/achievements.h"
#include "foundation/program_data_notices.h"
#include <QtWidgets/QToolButton>
#include "ui/screens/home/home_screen.h"
#include "ui/screens/start/start_screen.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/text_inputs.h"
#include "world/game_settings.h"
#include "world/personal.h"
#include "world/world_state.h"
#include "foundation/settings.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>
#include <string>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <functional>
#include <QtWidgets/QCheckBox>
#include <gtest/gtest.h>

namespace {

// The reason given for a name that would lead out of the saved-games folder.
constexpr const char* kGameRoadsLeadsOut = "Invalid Game Name! A game name may not contain / \\ .. or control characters.";

using rkv_test::buttonWithText;
using rkv_test::teamAction;

class GameRoads : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fx.start());
        base = fx.baseScreen();
        ASSERT_TRUE(base);
        closeStartUpMessage();
    }
    void TearDown() override
    {
        fx.stop();
        delete g_TextEngine;
        g_TextEngine = nullptr;
    }

    // The first update's notes, when the start-up left them on view.
    void closeStartUpMessage()
    {
        base->closeDialog();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    StartScreen* startScreen() const { return qobject_cast<StartScreen*>(base->currentScreen()); }
    int screenId() const { return base->currentScreen() ? screenNumber(base->currentScreen()->screenId()) : -1; }
    bool topBarShown() const { return base->upperArea() && !base->upperArea()->isHidden(); }
    QString savedGames() const { return baseFolder(DUDA_SAVEDGAMES); }

    void clickEntry(const char* name)
    {
        StartScreen* screen = startScreen();
        ASSERT_TRUE(screen);
        auto* entry = screen->findChild<StartScreenSmallButton*>(QLatin1String(name));
        ASSERT_TRUE(entry) << name;
        ASSERT_TRUE(entry->isEnabled()) << name;
        QTest::mouseClick(entry, Qt::LeftButton);
    }
    // The text of the tracked message dialog; empty when none is tracked.
    QString messageText() const
    {
        auto* message = qobject_cast<MessageDialog*>(base->currentDialog());
        auto* text = message ? message->findChild<QLabel*>(QStringLiteral("dialog_text")) : nullptr;
        return text ? text->text() : QString();
    }

    // A game folder of the small saved world, saved as the program saves, with no game left open.
    static void writeGame(const QString& folder)
    {
        auto* db = new DATABASE(folder);
        g_DATABASE = db;
        db->CreateGameFolders();
        rkv_test::buildSavedWorld(*db);
        g_CurrentManagerIndex = 0;  // staff member 0, on club 0, is the human manager
        ASSERT_TRUE(db->SaveGame()) << qPrintable(db->LastError());
        db->CloseGame(false);
        delete db;
        g_DATABASE = nullptr;
    }
    // The small saved world written by the quick-start writer as "OpeningDay.quick", in place of the authored one
    // that the default data may have installed.
    static void writeQuickStart(bool lockEveryLeague = false)
    {
        QDir(QDir(baseFolder(DUDA_CUST_DATA)).filePath(QStringLiteral("quickstart_games/OpeningDay.quick")))
            .removeRecursively();
        auto* db = new DATABASE(QStringLiteral("QuickSource.lg"));
        g_DATABASE = db;
        db->CreateGameFolders();
        rkv_test::buildSavedWorld(*db);
        ASSERT_TRUE(db->SaveQuickStart(QStringLiteral("OpeningDay"), QStringLiteral("A small world")))
            << qPrintable(db->LastError());
        if (lockEveryLeague) {
            // The world's own couplings table: every league's box locked.
            QStringList abbreviations;
            for (const CLeague* league : qAsConst(g_LeagueList))
                abbreviations << league->GetAbbreviation();
            ASSERT_TRUE(rkv_test::writeTestFile(
                QDir(baseFolder(DUDA_CUST_DATA))
                    .filePath(QStringLiteral("quickstart_games/OpeningDay.quick/league_couplings.txt")),
                "locked," + abbreviations.join(QLatin1Char(',')).toUtf8() + "\n"));
        }
        db->CloseGame(false);
        delete db;
        g_DATABASE = nullptr;
    }
    // Loads the game through the load dialog as its OK does.
    void loadThroughDialog(const QString& folder)
    {
        base->openDialog(DialogRequest::loadGame());
        auto* dialog = qobject_cast<LoadGameDialog*>(base->currentDialog());
        ASSERT_TRUE(dialog);
        emit dialog->closeLoadGameDialog(folder);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void expectHomeScreenOf(const QString& game)
    {
        EXPECT_EQ(screenId(), 1);
        EXPECT_TRUE(qobject_cast<HomeScreen*>(base->currentScreen()));
        EXPECT_TRUE(topBarShown());
        ASSERT_TRUE(g_DATABASE);
        EXPECT_TRUE(g_DATABASE->m_bGameLoaded);
        EXPECT_EQ(g_DATABASE->m_sGameName, game);
        EXPECT_EQ(g_ScreenHistory.size(), 10) << "the history is reset";
        EXPECT_EQ(base->currentDialog(), nullptr);
        EXPECT_EQ(base->progressDialog(), nullptr);
        const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
        ASSERT_TRUE(manager);
        EXPECT_EQ(g_CurrentTeam, manager->GetTeamId()) << "the human manager's club";
    }

    rkv_test::ShellFixture fx;
    BaseScreen* base = nullptr;
};

}  // namespace

TEST_F(GameRoads, LoadingASavedGameEntersItsHomeScreen)
{
    writeGame(QStringLiteral("Season1.lg"));
    clickEntry("startscreen_load_button");
    EXPECT_TRUE(qobject_cast<LoadGameDialog*>(base->currentDialog()));
    base->closeDialog();

    loadThroughDialog(QStringLiteral("Season1.lg"));
    expectHomeScreenOf(QStringLiteral("Season1"));
    EXPECT_EQ(g_CSettings->last_game, QStringLiteral("Season1.lg"));
    EXPECT_FALSE(g_PlayerList.isEmpty());
}

// A game loaded over another lets go of what the window held of the first one's world: the players of its browse
// list (records freed with it), its trade offer and its draft.
TEST_F(GameRoads, AGameLoadedOverAnotherLeavesNoneOfTheFirstWorldsRecordsInTheWindow)
{
    writeGame(QStringLiteral("Season1.lg"));
    writeGame(QStringLiteral("Season2.lg"));
    loadThroughDialog(QStringLiteral("Season1.lg"));
    expectHomeScreenOf(QStringLiteral("Season1"));
    g_BrowseList = g_PlayerList.mid(0, 3);
    g_BrowseIndex = 1;
    g_CurrentTradeOfferId = 2;
    g_SelectedDraftId = 0;

    loadThroughDialog(QStringLiteral("Season2.lg"));
    expectHomeScreenOf(QStringLiteral("Season2"));
    EXPECT_TRUE(g_BrowseList.isEmpty());
    EXPECT_EQ(g_BrowseIndex, -1);
    EXPECT_EQ(g_CurrentTradeOfferId, -1);
    EXPECT_EQ(g_SelectedDraftId, -1);
}

// The world state and the Hall of Fame live as long as the program: a custom or historical world built after a
// game starts from a new program's, not from what the closed game left in them.
TEST_F(GameRoads, ANewWorldBuiltAfterAGameKeepsNoneOfItsWorldStateOrHallOfFame)
{
    writeGame(QStringLiteral("Season1.lg"));
    for (const char* entry : {"custom_game_button", "historical_game_button"}) {
        SCOPED_TRACE(entry);
        loadThroughDialog(QStringLiteral("Season1.lg"));
        ASSERT_EQ(screenId(), 1);
        g_WorldState->signing_queue = {0, 1, 2};
        g_WorldState->signing_quota = 3;
        g_WorldState->season_score_list = {40, 50};
        g_WorldState->jersey_pool_goalies = {30, 31};
        g_WorldState->start_year = 1999;
        g_HallOfFame.m_sName = QStringLiteral("Hall Of The First Game");
        g_HallOfFame.m_nYearsRetired = 9;
        base->showUpperArea(false);
        base->openStartScreen(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        clickEntry(entry);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(g_DATABASE && g_DATABASE->m_bGameLoaded) << "the game was closed";
        EXPECT_TRUE(g_WorldState->signing_queue.isEmpty());
        EXPECT_EQ(g_WorldState->signing_quota, 0);
        EXPECT_TRUE(g_WorldState->season_score_list.isEmpty());
        EXPECT_TRUE(g_WorldState->jersey_pool_goalies.isEmpty());
        EXPECT_EQ(g_WorldState->start_year, WorldState().start_year);
        EXPECT_EQ(g_HallOfFame.m_sName, HallOfFame().m_sName);
        EXPECT_EQ(g_HallOfFame.m_nYearsRetired, HallOfFame().m_nYearsRetired);
        base->closeDialog();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The user's own files beside the game (his achievements) that a save from the GAME menu could not write are told
// with the save's answer; the game itself is saved.
TEST_F(GameRoads, TheGameMenusSaveTellsOfAnAchievementsFileItCouldNotWrite)
{
    writeGame(QStringLiteral("Season1.lg"));
    loadThroughDialog(QStringLiteral("Season1.lg"));
    ASSERT_EQ(screenId(), 1);
    ASSERT_FALSE(g_AchievementList.isEmpty()) << "the start-up defines them";
    const QString path = achievementFilePath();
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(path));  // a folder in its place: the file cannot be written
    takeProgramDataNotices();

    base->upperArea()->OpenGameMenu();
    auto* menu = base->upperArea()->findChild<GameMenu*>(QStringLiteral("UpperAreaMenu"));
    ASSERT_TRUE(menu);
    QToolButton* save = nullptr;
    for (QToolButton* button : menu->findChildren<QToolButton*>())
        if (button->text() == QStringLiteral("Save Current \n Game"))
            save = button;
    ASSERT_TRUE(save);
    save->click();
    const QString told = messageText();
    EXPECT_TRUE(told.startsWith(QStringLiteral("The game \"Season1\" has been saved."))) << qPrintable(told);
    EXPECT_TRUE(told.contains(QStringLiteral("The achievements reached could not be kept"))) << qPrintable(told);
    base->closeDialog();
    EXPECT_TRUE(QDir(path).removeRecursively());
}

TEST_F(GameRoads, ContinueLoadsTheLastGameAndLaterReturnsToIt)
{
    writeGame(QStringLiteral("Season1.lg"));
    g_CSettings->last_game = QStringLiteral("Season1.lg");
    base->openStartScreen(false);  // CONTINUE reads the last game when the menu is built
    closeStartUpMessage();
    clickEntry("continue_game_button");
    expectHomeScreenOf(QStringLiteral("Season1"));

    // The start menu over the running game: CONTINUE goes back without loading anything.
    DATABASE* open = g_DATABASE;
    base->showUpperArea(false);
    base->openStartScreen(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clickEntry("continue_game_button");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(g_DATABASE, open);
    EXPECT_EQ(screenId(), 1);
    EXPECT_TRUE(topBarShown());
}

TEST_F(GameRoads, ADamagedGameIsToldAndTheStartScreenShownWithNoGameOpen)
{
    struct Case
    {
        const char* what;
        std::function<void(const QDir&)> damage;
        QString text;  // the message, or a text it holds
        bool exact;
    };
    const Case cases[] = {
        {"another data version", [](const QDir& d) { ASSERT_TRUE(rkv_test::writeOtherDataVersion(d)); },
         QStringLiteral("Invalid Database Version!"), true},
        {"a world file missing", [](const QDir& d) { QFile::remove(d.filePath(QStringLiteral("teams.dat"))); },
         QStringLiteral("teams.dat"), false},
        {"the folder gone", [](const QDir& d) { QDir(d).removeRecursively(); }, QStringLiteral("could not be read"),
         false},
    };
    writeGame(QStringLiteral("Season1.lg"));
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeGame(QStringLiteral("Broken.lg"));
        c.damage(QDir(QDir(savedGames()).filePath(QStringLiteral("Broken.lg"))));
        if (first) {  // once with a game open while the broken one is asked for
            loadThroughDialog(QStringLiteral("Season1.lg"));
            ASSERT_EQ(screenId(), 1);
            first = false;
        }

        loadThroughDialog(QStringLiteral("Broken.lg"));
        if (c.exact)
            EXPECT_EQ(messageText(), c.text);
        else
            EXPECT_TRUE(messageText().contains(c.text)) << qPrintable(messageText());
        EXPECT_EQ(g_DATABASE, nullptr);
        EXPECT_TRUE(startScreen());
        EXPECT_FALSE(topBarShown());
        EXPECT_EQ(base->progressDialog(), nullptr);
        EXPECT_TRUE(base->currentDialog() && base->currentDialog()->isVisible());
        base->closeDialog();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir(QDir(savedGames()).filePath(QStringLiteral("Broken.lg"))).removeRecursively();
    }
}

TEST_F(GameRoads, ADamagedGameWhoseBackupLoadsIsOfferedAndOpenedFromTheBackup)
{
    ASSERT_TRUE(g_CSettings);
    g_CSettings->rolling_saves = 2;
    g_CSettings->rolling_save_slot = 1;
    writeGame(QStringLiteral("Broken.lg"));
    writeGame(QStringLiteral("Broken.lg"));  // the second save copies the first into "rs_two"
    const QDir broken(QDir(savedGames()).filePath(QStringLiteral("Broken.lg")));
    QFile players(broken.filePath(QStringLiteral("players.dat")));
    ASSERT_TRUE(players.open(QIODevice::WriteOnly | QIODevice::Truncate));
    players.write("damaged");
    players.close();
    // The saved files: the folder's own and its backups (a load adds the default pictures below "graphics").
    const auto savedFiles = [&broken] {
        rkv_test::FolderFiles files;
        const rkv_test::FolderFiles all = rkv_test::folderFiles(broken);
        for (auto it = all.begin(); it != all.end(); ++it)
            if (!it.key().contains(QLatin1Char('/')) || it.key().startsWith(QStringLiteral("rs_")))
                files.insert(it.key(), it.value());
        return files;
    };
    const rkv_test::FolderFiles damaged = savedFiles();
    // The names of the files that differ from the damaged folder's, so a failure says which.
    const auto changedFiles = [&savedFiles, &damaged] {
        const rkv_test::FolderFiles now = savedFiles();
        QStringList changed;
        for (const QString& name : now.keys() + damaged.keys())
            if (now.value(name) != damaged.value(name) && !changed.contains(name))
                changed << name;
        return changed.join(QLatin1Char(' ')).toStdString();
    };
    ASSERT_TRUE(damaged.contains(QStringLiteral("rs_two/players.dat")));
    const QString asked =
        QStringLiteral("The saved game Broken is damaged: players.dat could not be read. Open the backup of ");

    // CANCEL: no game, the start screen, nothing changed.
    loadThroughDialog(QStringLiteral("Broken.lg"));
    auto* question = qobject_cast<BackupOfferDialog*>(base->currentDialog());
    ASSERT_TRUE(question);
    auto* text = question->findChild<QLabel*>(QStringLiteral("dialog_text"));
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->text().startsWith(asked)) << qPrintable(text->text());
    EXPECT_TRUE(text->text().endsWith(QStringLiteral(" instead?"))) << qPrintable(text->text());
    EXPECT_EQ(g_DATABASE, nullptr);
    EXPECT_TRUE(startScreen());
    EXPECT_FALSE(topBarShown());
    EXPECT_EQ(base->progressDialog(), nullptr);
    auto* cancel = question->findChild<QPushButton*>(QStringLiteral("dialog_button"));
    ASSERT_TRUE(cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(base->currentDialog(), nullptr);
    EXPECT_EQ(g_DATABASE, nullptr);
    EXPECT_TRUE(startScreen());
    EXPECT_EQ(changedFiles(), "");

    // OK: the game opens from the backup; the damaged folder stays as it is until the game is saved.
    loadThroughDialog(QStringLiteral("Broken.lg"));
    question = qobject_cast<BackupOfferDialog*>(base->currentDialog());
    ASSERT_TRUE(question);
    auto* ok = question->findChild<QPushButton*>(QStringLiteral("dialog_button_ok"));
    ASSERT_TRUE(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    expectHomeScreenOf(QStringLiteral("Broken"));
    EXPECT_EQ(changedFiles(), "");
}

TEST_F(GameRoads, AFailedSaveOfTheOpenGameStopsTheLoadAndKeepsTheGame)
{
    writeGame(QStringLiteral("Season1.lg"));
    writeGame(QStringLiteral("Season2.lg"));
    loadThroughDialog(QStringLiteral("Season1.lg"));
    ASSERT_EQ(screenId(), 1);
    DATABASE* open = g_DATABASE;
    ScreenBase* home = base->currentScreen();
    open->m_WriteFault = [](const QString& file) { return file != QStringLiteral("teams.dat"); };

    loadThroughDialog(QStringLiteral("Season2.lg"));
    EXPECT_TRUE(messageText().contains(QStringLiteral("could not be saved"))) << qPrintable(messageText());
    EXPECT_EQ(g_DATABASE, open);
    EXPECT_EQ(g_DATABASE->m_sGameName, QStringLiteral("Season1"));
    EXPECT_FALSE(g_TeamList.isEmpty()) << "the world stays in memory";
    EXPECT_EQ(base->currentScreen(), home);
    EXPECT_TRUE(topBarShown());
    EXPECT_EQ(base->progressDialog(), nullptr);
    open->m_WriteFault = nullptr;
}

TEST_F(GameRoads, RefusedGameNamesAreToldAndMakeNothing)
{
    writeGame(QStringLiteral("Season1.lg"));
    writeQuickStart();
    const QStringList before = QDir(savedGames()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const std::string tooLong(300, 'x');
    const struct
    {
        const char* typed;
        const char* message;
    } cases[] = {
        {"   ", "Invalid Game Name!"},
        {"", "Invalid Game Name!"},
        {"  Season1 ", "This game name already exists!"},
        {"a/b", kGameRoadsLeadsOut},
        {"..", kGameRoadsLeadsOut},
        {"../Season9", kGameRoadsLeadsOut},
        {tooLong.c_str(), "Invalid Game Name! A game name may have at most 131 characters."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        StartScreen* screen = startScreen();
        ASSERT_TRUE(screen);
        emit base->dialogAnswers()->startModernGame(QLatin1String(c.typed), QString(), 1, false, true);
        EXPECT_EQ(messageText(), QLatin1String(c.message));
        EXPECT_EQ(g_DATABASE, nullptr);
        EXPECT_EQ(QDir(savedGames()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        EXPECT_EQ(startScreen(), screen);
        base->closeDialog();
    }
}

TEST_F(GameRoads, ANewStandardGameGoesFromItsNameThroughTheDialogsToItsHomeScreen)
{
    writeQuickStart();
    clickEntry("new_game_button");
    auto* nameDialog = qobject_cast<EnterGameNameDialog*>(base->currentDialog());
    ASSERT_TRUE(nameDialog);
    EXPECT_TRUE(nameDialog->careerMode);

    // The typed name reaches the start screen's LoadModernGame, which makes the game from the quick start.
    auto* nameEdit = nameDialog->findChild<LineEditYellow*>();
    ASSERT_TRUE(nameEdit);
    QTest::keyClicks(nameEdit, QStringLiteral("  My   League "));
    QTest::mouseClick(nameDialog->findChild<QPushButton*>(QStringLiteral("dialog_button_ok")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(g_DATABASE);
    EXPECT_EQ(g_DATABASE->m_sGameName, QStringLiteral("My League"));
    EXPECT_TRUE(QDir(savedGames()).exists(QStringLiteral("My League.lg")));
    EXPECT_TRUE(g_GameSettings->challenge_mode);
    EXPECT_EQ(base->progressDialog(), nullptr);
    auto* leagues = qobject_cast<SelectLeaguesDialog*>(base->currentDialog());
    ASSERT_TRUE(leagues);

    // Leagues chosen: the world is prepared under the progress dialog, and the manager set-up follows.
    QTest::mouseClick(leagues->findChild<QPushButton*>(QStringLiteral("dialog_button_ok")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(base->progressDialog(), nullptr);
    auto* manager = qobject_cast<CreateManagerDialog*>(base->currentDialog());
    ASSERT_TRUE(manager);
    EXPECT_TRUE(startScreen()) << "the start screen stays until the game is entered";
    ASSERT_TRUE(manager->isVisible());

    // The manager on the first club; the last OK initialises and saves the game, and the game is entered.
    g_DATABASE->AddLeagueEvent(g_WorldState->current_date.addDays(2), 12, 0, "Preseason Start", -1);
    QTest::mouseClick(buttonWithText(manager, QStringLiteral("No")), Qt::LeftButton);
    auto* clubs = manager->findChild<QPushButton*>(QStringLiteral("LeagueComboYellow"));
    ASSERT_TRUE(clubs && clubs->menu());
    QAction* club = teamAction(clubs->menu(), 0);
    ASSERT_TRUE(club);
    club->trigger();
    QTest::mouseClick(buttonWithText(manager, QStringLiteral("OK")), Qt::LeftButton);  // to the news page
    QTest::mouseClick(buttonWithText(manager, QStringLiteral("OK")), Qt::LeftButton);  // to the ratings page
    QTest::mouseClick(buttonWithText(manager, QStringLiteral("OK")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(messageText(), QString());
    expectHomeScreenOf(QStringLiteral("My League"));
    EXPECT_EQ(g_CurrentTeam, 0);
    EXPECT_TRUE(QFile::exists(QDir(savedGames()).filePath(QStringLiteral("My League.lg/personal.dat"))))
        << "the game is saved";
}

TEST_F(GameRoads, ANewGameOverAnOpenGameSavesItFirstAndAFailedSaveKeepsIt)
{
    writeGame(QStringLiteral("Season1.lg"));
    writeQuickStart();
    loadThroughDialog(QStringLiteral("Season1.lg"));
    ASSERT_EQ(screenId(), 1);
    g_WorldState->current_date = QDate(2020, 3, 3);  // only a new save holds it
    base->showUpperArea(false);
    base->openStartScreen(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    DATABASE* open = g_DATABASE;
    open->m_WriteFault = [](const QString& file) { return file != QStringLiteral("teams.dat"); };
    emit base->dialogAnswers()->startModernGame(QStringLiteral("Second"), QString(), 1, false, false);
    EXPECT_TRUE(messageText().contains(QStringLiteral("could not be saved"))) << qPrintable(messageText());
    EXPECT_EQ(g_DATABASE, open);
    EXPECT_FALSE(QDir(savedGames()).exists(QStringLiteral("Second.lg")));
    base->closeDialog();

    open->m_WriteFault = nullptr;
    emit base->dialogAnswers()->startModernGame(QStringLiteral("Second"), QString(), 1, false, false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(g_DATABASE);
    EXPECT_EQ(g_DATABASE->m_sGameName, QStringLiteral("Second"));
    EXPECT_TRUE(qobject_cast<SelectLeaguesDialog*>(base->currentDialog()));

    // The first game was saved before it was closed.
    auto* reread = new DATABASE(QStringLiteral("Season1.lg"));
    g_DATABASE->CloseGame(false);
    delete g_DATABASE;
    g_DATABASE = reread;
    reread->CreateGameFolders();
    ASSERT_TRUE(reread->LoadGame(false));
    EXPECT_EQ(g_WorldState->current_date, QDate(2020, 3, 3));
}

TEST_F(GameRoads, LoadQuickstartTakesTheSameRoadFromTheChosenQuickStart)
{
    writeQuickStart();
    clickEntry("startscreen_quickstart_button");
    auto* dialog = qobject_cast<LoadQuickstartDialog*>(base->currentDialog());
    ASSERT_TRUE(dialog);

    // The dialog's choice: the typed name, the quick start's folder and the index that names none.
    emit dialog->okReaction(QStringLiteral("From Quick"), QStringLiteral("OpeningDay.quick"), 9999, false, false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(g_DATABASE);
    EXPECT_EQ(g_DATABASE->m_sGameName, QStringLiteral("From Quick"));
    EXPECT_FALSE(g_GameSettings->challenge_mode);
    EXPECT_TRUE(qobject_cast<SelectLeaguesDialog*>(base->currentDialog()));
    EXPECT_EQ(base->progressDialog(), nullptr);
}

// The open world's own couplings table reaches the playable-leagues dialog (here it locks every league).
TEST_F(GameRoads, TheLeaguesDialogTakesTheWorldsOwnCouplings)
{
    writeQuickStart(true);
    clickEntry("new_game_button");
    auto* nameDialog = qobject_cast<EnterGameNameDialog*>(base->currentDialog());
    ASSERT_TRUE(nameDialog);
    QTest::keyClicks(nameDialog->findChild<LineEditYellow*>(), QStringLiteral("Own Table"));
    QTest::mouseClick(nameDialog->findChild<QPushButton*>(QStringLiteral("dialog_button_ok")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* leagues = qobject_cast<SelectLeaguesDialog*>(base->currentDialog());
    ASSERT_TRUE(leagues);
    ASSERT_FALSE(leagues->couplings().locked.isEmpty());
    EXPECT_EQ(leagues->couplings().locked.size(), g_LeagueList.size());
    EXPECT_TRUE(leagues->couplings().together.isEmpty()) << "the standard table's groups are not the world's";
    for (const QCheckBox* box : leagues->findChildren<QCheckBox*>())
        EXPECT_FALSE(box->isEnabled()) << qPrintable(box->objectName());
}

namespace {

// On the X server of the test command: a name too long for a folder, typed into the new game's name dialog, is
// kept whole by the field and refused with its reason, which the message shows in full.
class GameNameRefusalOnX : public ::testing::TestWithParam<QSize>
{
};

}  // namespace

TEST_P(GameNameRefusalOnX, ATooLongNameIsRefusedWithItsReason)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X server of the test command";
    const QSize size = GetParam();
    rkv_test::ShellFixture fx;
    fx.screen = fx.available = QSize(1920, 1080);
    if (size.width() == 1920) {
        // The whole screen, as the display-mode preference "full screen" gives it from the next start on.
        ASSERT_TRUE(fx.start());
        g_CSettings->windowed = false;
        ASSERT_TRUE(writeSettingsFile());
    }
    Main* window = fx.start();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->size(), size);
    BaseScreen* base = fx.baseScreen();
    base->closeDialog();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* screen = qobject_cast<StartScreen*>(base->currentScreen());
    ASSERT_TRUE(screen);
    auto* entry = screen->findChild<StartScreenSmallButton*>(QStringLiteral("new_game_button"));
    ASSERT_TRUE(entry);
    QTest::mouseClick(entry, Qt::LeftButton);
    auto* nameDialog = qobject_cast<EnterGameNameDialog*>(base->currentDialog());
    ASSERT_TRUE(nameDialog);
    auto* nameEdit = nameDialog->findChild<LineEditYellow*>();
    ASSERT_TRUE(nameEdit);
    nameEdit->clear();
    QTest::keyClicks(nameEdit, QString(300, QLatin1Char('n')));
    EXPECT_EQ(nameEdit->text().size(), 300);
    QTest::mouseClick(nameDialog->findChild<QPushButton*>(QStringLiteral("dialog_button_ok")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* message = qobject_cast<MessageDialog*>(base->currentDialog());
    ASSERT_TRUE(message);
    auto* text = message->findChild<QLabel*>(QStringLiteral("dialog_text"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), QStringLiteral("Invalid Game Name! A game name may have at most 131 characters."));
    EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "the whole reason is shown";
    EXPECT_EQ(g_DATABASE, nullptr);
    EXPECT_TRUE(QDir(baseFolder(DUDA_SAVEDGAMES)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(20);
    }
    const QPixmap picture = window->grab();
    const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                         QStringLiteral("/game_name_too_long_%1x%2.png").arg(size.width()).arg(size.height());
    EXPECT_TRUE(picture.save(path)) << path.toStdString();
    const QStringList problems = rkv_test::layoutProblems(message);
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();

    // A name that would lead out of the folder says which signs are refused; the reason fits as well.
    base->closeDialog();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    emit base->dialogAnswers()->startModernGame(QStringLiteral("../Escape"), QString(), 1, false, true);
    message = qobject_cast<MessageDialog*>(base->currentDialog());
    ASSERT_TRUE(message);
    text = message->findChild<QLabel*>(QStringLiteral("dialog_text"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), QString::fromLatin1(kGameRoadsLeadsOut));
    EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "the whole reason is shown";
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(20);
    }
    EXPECT_TRUE(window->grab().save(rkv_test::ProgramEnvironment::artefactFolder() +
                                   QStringLiteral("/game_name_leads_out_%1x%2.png").arg(size.width()).arg(size.height())));
    base->closeDialog();
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, GameNameRefusalOnX, ::testing::Values(QSize(1920, 1080), QSize(1440, 900)));
