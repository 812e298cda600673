// The GAME panel offscreen: its entries for a fresh and an advanced world (all in their places), the requests they
// pass through the top bar, a failed save told, and the dark-text picture names; failing on any connection Qt
// cannot make.
#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "support/screen_requests.h"
#include "support/dialog_requests.h"
#include "support/fixture_world.h"
#include "support/saved_game_folder.h"
#include "support/widgets/connection_guard.h"
#include "ui/navigation/menus/game_menu.h"
#include "ui/navigation/upper_area.h"
#include "foundation/settings.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

namespace {

// The GAME panel is opened on an offscreen top bar and its entries are clicked by their text,
// while recording hosts, signal spies and the saved folder show what came of it. The world flag,
// the colour settings and the current club are globals set before the panel is opened, and each
// opening gives a new panel that follows them. The failed save runs in the fixture's world, and
// the successful one in a saved-game folder of its own, without the fixture.
class GameMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_WindowWidth = 1440;
        // Ownership is noted first, because TearDown() may delete the settings only if they were
        // created here. Otherwise it just puts the team colours back.
        ownSettings = !g_CSettings;
        if (ownSettings)
            g_CSettings = new CSettings;
        oldTeamColours = g_CSettings->team_colors;
        parent.resize(1440, 900);
        bar = new UpperArea(&parent);
    }
    void TearDown() override
    {
        // The bar goes before the settings and before its parent. A QWidget removes itself from
        // its parent when deleted, so the parent does not delete it a second time.
        delete bar;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_CSettings->team_colors = oldTeamColours;
        if (ownSettings) {
            delete g_CSettings;
            g_CSettings = nullptr;
        }
        g_CurrentTeam = -1;
        g_WorldState->new_game = false;
        g_WindowWidth = 1024;
    }
    // Opening replaces any panel already there. Its deferred deletion is delivered before the
    // lookup, so findChild cannot return the old panel, and a pointer from an earlier call is no
    // longer valid.
    GameMenu* openMenu()
    {
        bar->OpenGameMenu();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return bar->findChild<GameMenu*>(QStringLiteral("UpperAreaMenu"));
    }
    // The text is compared whole, including the spaces around the line break, so " \n " in the
    // names below has to stay as the panel writes it. Null is returned if nothing matches.
    static QToolButton* entry(GameMenu* menu, const QString& text)
    {
        for (QToolButton* button : menu->findChildren<QToolButton*>())
            if (button->text() == text)
                return button;
        return nullptr;
    }

    rkv_test::ConnectionGuard guard;
    rkv_test::FixtureWorld world{2};
    QWidget parent;
    UpperArea* bar = nullptr;
    bool ownSettings = false;
    bool oldTeamColours = false;
};

}  // namespace

TEST_F(GameMenuTest, TheQuickStartEntryAppliesOnlyInAFreshWorldAndNothingMoves)
{
    struct Case
    {
        bool fresh;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        // The flag is changed before the panel is opened, so each round looks at a panel built for
        // its own state.
        g_WorldState->new_game = c.fresh;
        GameMenu* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        QToolButton* quickStart = entry(menu, QStringLiteral("Save As \n Quickstart"));
        // After the first day the entry stays in its place, disabled, and its tool tip says why.
        EXPECT_TRUE(quickStart->isVisibleTo(menu));
        EXPECT_EQ(quickStart->isEnabled(), c.fresh);
        // Both checks compare with the same flag: a fresh world gives an enabled entry with no
        // tip, an advanced one a disabled entry with a tip.
        EXPECT_EQ(quickStart->toolTip().isEmpty(), c.fresh);
        EXPECT_EQ(quickStart->x(), 208);
        EXPECT_EQ(entry(menu, QStringLiteral("Start Screen"))->x(), 408);
        EXPECT_EQ(entry(menu, QStringLiteral("Exit RKV"))->x(), 508);
        EXPECT_FALSE(entry(menu, QStringLiteral("Manage Online \n League"))->isVisibleTo(menu));
    }
}

TEST_F(GameMenuTest, EntriesAskTheDialogHostAndTheNavigator)
{
    // The quick-start entry is enabled only in a fresh world, and click() does nothing on a
    // disabled button, so its case below needs this flag.
    g_WorldState->new_game = true;
    GameMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    struct Case
    {
        const char* text;
        DialogRequest dialog;
    };
    const Case cases[] = {
        {"Save Game \n As...", DialogRequest::saveAs()},
        {"Save As \n Quickstart", DialogRequest::saveQuickstart()},
        {"Start Screen", DialogRequest::startScreenFromGame()},
        {"Exit RKV", DialogRequest::closeGame()},  // the shell's quit confirmation answers it
    };
    for (const Case& c : cases) {
        // A new host for each case starts with an empty list, so the comparison also fails if one
        // click asks for two dialogs.
        RecordingDialogHost host;
        entry(menu, QLatin1String(c.text))->click();
        EXPECT_EQ(host.dialogs, (QList<DialogRequest>{c.dialog})) << c.text;
    }
    // The settings are a screen: the navigator opens them, with the strip of their pages.
    RecordingScreenNavigator navigator;
    entry(menu, QStringLiteral("Setup / Options"))->click();
    EXPECT_EQ(navigator.requests, (QList<ScreenRequest>{ScreenRequest::gameSettings(0).withStrip()}));
}

TEST_F(GameMenuTest, AFailedSaveClosesTheProgressBarAndIsTold)
{
    GameMenu* menu = openMenu();
    DATABASE database(QStringLiteral("Unwritable.lg"));
    DATABASE* previous = g_DATABASE;
    g_DATABASE = &database;
    QSignalSpy open(bar, SIGNAL(OpenProgressBar(int)));
    QSignalSpy close(bar, SIGNAL(CloseProgressBar()));
    RecordingDialogHost host;
    entry(menu, QStringLiteral("Save Current \n Game"))->click();
    // The global is put back before the first ASSERT, since a failing ASSERT leaves the function
    // and would keep it pointing at the local database.
    g_DATABASE = previous;
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open.first().first().toInt(), 15);
    // The bar is closed once although the save failed, so an error does not leave it open.
    EXPECT_EQ(close.size(), 1);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages.first().title, QStringLiteral("Error!"));
    EXPECT_FALSE(host.messages.first().text.isEmpty());
}

TEST_F(GameMenuTest, DarkTextGivesEveryEntryItsBlackPictureName)
{
    // The panel takes the club's colour only with team colours on and a current club set, so both
    // are set before it is opened.
    g_CSettings->team_colors = true;
    CTeam* team = world.teams.first();
    g_CurrentTeam = team->GetId();
    g_WorldState->new_game = true;
    struct Case
    {
        QColor panel;  // the club's secondary colour, which the panel wears
        bool dark;
    };
    // The light yellow (250, 250, 120) calls for dark text and so for the "_black" names. The dark
    // blue (10, 20, 80) keeps the plain ones.
    for (const Case& c : {Case{QColor(250, 250, 120), true}, Case{QColor(10, 20, 80), false}}) {
        team->secondaryColour = c.panel;
        GameMenu* menu = openMenu();
        const QList<QToolButton*> entries = menu->findChildren<QToolButton*>();
        // findChildren counts hidden entries as well, so the seven include those that do not show
        // in this game.
        ASSERT_EQ(entries.size(), 7);
        for (QToolButton* button : entries)
            EXPECT_EQ(button->objectName().endsWith(QStringLiteral("_black")), c.dark)
                << button->objectName().toStdString();
    }
    g_CSettings->team_colors = false;
    GameMenu* menu = openMenu();
    for (QToolButton* button : menu->findChildren<QToolButton*>())
        EXPECT_FALSE(button->objectName().endsWith(QStringLiteral("_black")));
}

TEST(GameMenuSave, SavingWritesTheGameUnderTheProgressBar)
{
    rkv_test::ConnectionGuard guard;
    rkv_test::SavedGameFolder game;
    g_WindowWidth = 1440;
    QWidget parent;
    parent.resize(1440, 900);
    auto* bar = new UpperArea(&parent);
    bar->OpenGameMenu();
    auto* menu = bar->findChild<GameMenu*>(QStringLiteral("UpperAreaMenu"));
    ASSERT_NE(menu, nullptr);
    QToolButton* save = nullptr;
    for (QToolButton* button : menu->findChildren<QToolButton*>())
        if (button->text() == QStringLiteral("Save Current \n Game"))
            save = button;
    ASSERT_NE(save, nullptr);
    // The file must be missing beforehand, or finding it after the click would not show that this
    // save wrote it.
    ASSERT_FALSE(game.gameDir().exists(QStringLiteral("players.dat")));

    // The spies are attached before the click, because the whole save runs inside it and they
    // record only what is emitted afterwards.
    QSignalSpy open(bar, SIGNAL(OpenProgressBar(int)));
    QSignalSpy steps(bar, SIGNAL(UpdateProgressBar(int, QString)));
    QSignalSpy close(bar, SIGNAL(CloseProgressBar()));
    RecordingDialogHost host;
    save->click();
    EXPECT_GE(steps.size(), 10);  // the database's own steps reach the bar
    EXPECT_TRUE(game.gameDir().exists(QStringLiteral("players.dat")));
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open.first().first().toInt(), 15);
    EXPECT_EQ(close.size(), 1);
    // The save is confirmed, once.
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages.first().title, QStringLiteral("Game Saved"));
    EXPECT_TRUE(host.messages.first().text.contains(g_DATABASE->m_sGameName)) << qPrintable(host.messages.first().text);
    // The bar is deleted while its parent and the saved-game folder still exist, and the deferred
    // deletions are delivered before either goes.
    delete bar;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    g_WindowWidth = 1024;
}
