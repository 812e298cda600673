// The MANAGER panel on the top bar, offscreen: which entries show for the manager and the game, and that each
// entry asks the top bar for its screen or question.
#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/screen_requests.h"
#include "support/dialog_requests.h"
#include "support/fixture_world.h"
#include "support/saved_game_folder.h"
#include "support/scoped_globals.h"
#include "support/widgets/connection_guard.h"
#include "ui/navigation/menus/manager_menu.h"
#include "ui/navigation/upper_area.h"
#include "world/personal.h"
#include "foundation/settings.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

// The MANAGER panel is built from the current manager and the world's globals, so each test
// changes these first and then opens the panel again to see which entries show. Clicks are
// followed to the recorded screen requests and questions, or for the CSV export to the files on
// disk and the progress signals on the bar. The fixture adds its own manager to the global list
// and owns him, so he leaves the list before he is deleted.
class ManagerMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_WindowWidth = 1024;
        manager = new CPersonal;
        manager->teamId = world.teams[0]->GetId();
        manager->nationalTeamId = -1;
        manager->commissionerMode = false;
        g_PersonalList.append(manager);
        // He was appended last, so the index of the last element names him as the current manager.
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        parent.resize(1024, 768);
        bar = new UpperArea(&parent);
    }
    void TearDown() override
    {
        delete bar;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // removeOne() does nothing if he is not in the list, so this also holds when a test
        // stopped while he was taken out.
        g_PersonalList.removeOne(manager);
        delete manager;
        g_CurrentManagerIndex = 0;
    }

    // The panel is replaced on each call. The old one is destroyed before the lookup, so a caller
    // has to take the returned pointer and drop the earlier one.
    ManagerMenu* openPanel()
    {
        bar->OpenManagerMenu();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return bar->findChild<ManagerMenu*>(QStringLiteral("UpperAreaMenu"));
    }

    // The comparison is exact and covers hidden entries too. Null means the panel has no button
    // with that text.
    static QPushButton* entry(ManagerMenu* menu, const QString& text)
    {
        for (QPushButton* button : menu->findChildren<QPushButton*>())
            if (button->text() == text)
                return button;
        return nullptr;
    }

    // The guard comes first, so it is destroyed last, after the world and the parent widget.
    rkv_test::ConnectionGuard guard;
    rkv_test::ScopedSettings settings;
    rkv_test::FixtureWorld world{2};
    QWidget parent;
    UpperArea* bar = nullptr;
    CPersonal* manager = nullptr;
};

TEST_F(ManagerMenuTest, EntriesFollowTheManagerAndTheGame)
{
    // A club in a standard game: the Hall of Fame too, the achievements and Retire below it; the CSV export shows.
    ManagerMenu* menu = openPanel();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->hallOfFameEntry(), nullptr);
    // The three entries sit 15 apart, at 45, 60 and 75, though each is 20 high, so neighbouring
    // rectangles overlap by 5.
    EXPECT_EQ(menu->hallOfFameEntry()->geometry(), QRect(293, 45, 135, 20));
    EXPECT_EQ(menu->achievementsEntry()->geometry(), QRect(293, 60, 135, 20));
    EXPECT_EQ(menu->retireEntry()->geometry(), QRect(293, 75, 125, 20));
    // isHidden() reads the entry's own state, which is what counts here: the parent is never
    // shown, so isVisible() would be false for every entry.
    EXPECT_FALSE(menu->csvEntry()->isHidden());
    EXPECT_FALSE(menu->confidenceEntry()->isHidden());
    EXPECT_FALSE(menu->resignEntry()->isHidden());
    EXPECT_TRUE(menu->nationalResignEntry()->isHidden());
    EXPECT_TRUE(menu->humanGmsEntry()->isHidden());
    EXPECT_FALSE(menu->humanGmsEntry()->isEnabled());

    // A national team and no club, in a historical game, as commissioner.
    manager->teamId = -1;
    manager->nationalTeamId = 2;
    manager->commissionerMode = true;
    g_WorldState->game_mode = 2;
    // The changes above reach the entries only through a new panel, and this replaces the pointer
    // to the old one.
    menu = openPanel();
    ASSERT_NE(menu->hallOfFameEntry(), nullptr);
    EXPECT_EQ(menu->hallOfFameEntry()->geometry(), QRect(293, 45, 135, 20));
    EXPECT_EQ(menu->achievementsEntry()->geometry(), QRect(293, 60, 135, 20));
    EXPECT_EQ(menu->retireEntry()->geometry(), QRect(293, 75, 125, 20));
    EXPECT_TRUE(menu->confidenceEntry()->isHidden());
    EXPECT_TRUE(menu->resignEntry()->isHidden());
    EXPECT_FALSE(menu->nationalResignEntry()->isHidden());
    EXPECT_FALSE(menu->retireEntry()->isHidden());
    EXPECT_TRUE(menu->humanGmsEntry()->isEnabled());
    EXPECT_FALSE(menu->csvEntry()->isHidden());

    // The manager is gone: the panel keeps what needs no manager.
    g_PersonalList.removeOne(manager);
    menu = openPanel();
    EXPECT_TRUE(menu->confidenceEntry()->isHidden());
    EXPECT_TRUE(menu->nationalResignEntry()->isHidden());
    EXPECT_FALSE(menu->retireEntry()->isHidden());
    // Appending puts him back at the end, where the unchanged index names him again.
    g_PersonalList.append(manager);
}

TEST_F(ManagerMenuTest, EntriesAskTheTopBarForTheirScreensAndQuestions)
{
    // With the club from SetUp() he now holds both posts, so both resignation entries apply in one
    // panel.
    manager->nationalTeamId = 2;
    g_WorldState->game_mode = 2;
    ManagerMenu* menu = openPanel();
    ASSERT_NE(menu, nullptr);

    struct Case
    {
        const char* entry;
        ScreenRequest request;  // the screen it asks for, with its strip; or screen -1 and the question's id
        // A value of -1 marks a case that opens a screen. Otherwise this is the id of the expected
        // question, and the request is left at its default and not compared.
        int question;
    };
    const Case cases[] = {
        {"Manager Options", ScreenRequest::managerOptions().withStrip(), -1},
        {"Available Jobs", ScreenRequest::jobOffers().withStrip(), -1},
        {"Owner Confidence", ScreenRequest::boardConfidence().withStrip(), -1},
        {"Hall Of Fame", ScreenRequest::hallOfFame(0).withStrip(), -1},
        {"Achievements", ScreenRequest::achievements(), -1},
        {"Resign from Team", ScreenRequest(), 7},
        {"Resign from Nat. Team", ScreenRequest(), 18},
        {"Retire", ScreenRequest(), 17},
    };
    for (const Case& c : cases) {
        QPushButton* button = entry(menu, QLatin1String(c.entry));
        ASSERT_NE(button, nullptr) << c.entry;
        // Both recorders are new in each round, so what they hold comes from this one click, and
        // each case can also check that the other recorder stayed empty.
        RecordingScreenNavigator navigator;
        RecordingDialogHost host;
        button->click();
        if (c.question < 0) {
            EXPECT_EQ(host.questions.count(), 0) << c.entry;
            EXPECT_EQ(navigator.requests, (QList<ScreenRequest>{c.request})) << c.entry;
        } else {
            EXPECT_TRUE(navigator.requests.isEmpty()) << c.entry;
            ASSERT_EQ(host.questions.count(), 1) << c.entry;
            EXPECT_EQ(host.questions[0].first, c.question) << c.entry;
        }
    }
}

}  // namespace

namespace {

TEST_F(ManagerMenuTest, CreateCsvExportWritesTheSixteenFilesShowingEachStepAndNamesFailures)
{
    rkv_test::PrivateProgramFolders folders;
    DATABASE game(QStringLiteral("Export.lg"));
    DATABASE* previous = g_DATABASE;
    // The export runs against a local game whose name matches the folder made below, where the
    // files are later looked for.
    g_DATABASE = &game;
    const QDir folder(QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(QStringLiteral("Export.lg")));
    ASSERT_TRUE(QDir().mkpath(folder.path()));
    ManagerMenu* menu = openPanel();
    ASSERT_NE(menu, nullptr);
    QPushButton* button = entry(menu, QStringLiteral("Create CSV Export"));
    ASSERT_NE(button, nullptr);
    ASSERT_FALSE(button->isHidden());

    QSignalSpy opened(bar, SIGNAL(OpenProgressBar(int)));
    QSignalSpy steps(bar, SIGNAL(UpdateProgressBar(int, QString)));
    QSignalSpy closed(bar, SIGNAL(CloseProgressBar()));
    RecordingDialogHost host;
    button->click();
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened[0][0].toInt(), 19);
    ASSERT_EQ(steps.count(), 16);
    EXPECT_EQ(steps[0][0].toInt(), 4);
    EXPECT_EQ(steps[0][1].toString(), QStringLiteral("Create Player Bios"));
    // Sixteen steps run from 4 to 18, which is only fifteen different whole numbers, so the values
    // do not rise by one at every step.
    EXPECT_EQ(steps[15][0].toInt(), 18);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(host.messages.count(), 0);
    const QDir csv(folder.filePath(QStringLiteral("exports/csv")));
    EXPECT_EQ(csv.entryList({QStringLiteral("*.csv")}, QDir::Files).size(), 16);

    // A folder in the way of one file: the export goes on and the message names that file.
    ASSERT_TRUE(QFile::remove(csv.filePath(QStringLiteral("team_data.csv"))));
    ASSERT_TRUE(csv.mkdir(QStringLiteral("team_data.csv")));
    button->click();
    ASSERT_EQ(host.messages.count(), 1);
    EXPECT_EQ(host.messages[0].title, QStringLiteral("Error!"));
    EXPECT_TRUE(host.messages[0].text.contains(QStringLiteral("team_data.csv")));
    EXPECT_FALSE(host.messages[0].text.contains(QStringLiteral("player_bio.csv")));
    // The spy counts both runs, so 2 means that the failed export closed its progress bar as well.
    EXPECT_EQ(closed.count(), 2);
    // The database is a local of this test, so the global must stop pointing at it before the body
    // ends.
    g_DATABASE = previous;
}

}  // namespace
