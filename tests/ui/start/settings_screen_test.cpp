// The game settings screen in the running program: GAME > Setup / Options opens it, the strip's page request turns
// the page, SAVE stores the shown values in the open game, and the face options stay disabled without a face system.
#include "app/shell/base_screen.h"
#include "database/database.h"
#include "app/navigation/screen_history.h"
#include "support/fixture_world.h"
#include "support/stand_in_faces.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/menus/game_menu.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/start/settings_screen.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "world/game_settings.h"
#include "world/personal.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Runs each test in a started program with an open game. The settings and the hall of fame are
// globals that outlive a test, so SetUp copies them and TearDown writes them back.
class SettingsScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game = std::make_unique<rkv_test::OpenGame>(fx);
        base = game->base;
        ASSERT_NE(base, nullptr);
        base->closeDialog();
        settle();
        // Copied only after the game is open, so the copies hold that game's values and not those
        // from before it.
        savedSettings = *g_GameSettings;
        savedHall = g_HallOfFame;
        resetScreenHistory();
    }
    void TearDown() override
    {
        // The order matters: dialog and screen go first while the game they show still exists,
        // then the globals are restored, and only then do the game and the program end.
        base->closeDialog();
        base->closeCurrentScreen();
        settle();
        *g_GameSettings = savedSettings;
        g_HallOfFame = savedHall;
        game.reset();
        fx.stop();
    }
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // Opens the screen as the user does, through the entry in the GAME menu. The result is null
    // when the menu or the entry is missing, or when another screen came up.
    SettingsScreen* openFromGameMenu()
    {
        base->upperArea()->OpenGameMenu();
        settle();
        auto* menu = base->upperArea()->findChild<GameMenu*>(QStringLiteral("UpperAreaMenu"));
        if (!menu)
            return nullptr;
        for (QToolButton* button : menu->findChildren<QToolButton*>())
            if (button->text() == QLatin1String("Setup / Options")) {
                // The search ends with this click, so no further menu button is touched after
                // settling, when the menu may already be gone.
                button->click();
                settle();
                return qobject_cast<SettingsScreen*>(base->currentScreen());
            }
        return nullptr;
    }

    // The object name "action" does not single out the button, so the text decides.
    static QPushButton* saveButton(SettingsScreen* screen)
    {
        for (QPushButton* button : screen->findChildren<QPushButton*>(QStringLiteral("action")))
            if (button->text() == QLatin1String("SAVE"))
                return button;
        return nullptr;
    }

    // Declared before the game that is built on it, so the game is destroyed first even if
    // TearDown did not reset it.
    rkv_test::ShellFixture fx;
    std::unique_ptr<rkv_test::OpenGame> game;
    BaseScreen* base = nullptr;
    GameSettings savedSettings;
    HallOfFame savedHall;
};

TEST_F(SettingsScreenTest, TheGameMenuEntryOpensItAndSaveStoresTheShownValues)
{
    rkv_test::ConnectionGuard guard;
    // Starting values that differ from the ones set later (1 becomes 4, 375 becomes 420), so SAVE
    // has a visible effect. They are set before the screen opens because it takes its values from
    // them.
    g_GameSettings->autosave_frequency = 1;
    g_HallOfFame.m_nMinGoalsOff = 375;
    ASSERT_NE(game->manager, nullptr);
    // The _Fired box shows the opposite of this flag: true here means unticked, and ticking the
    // box and saving makes it false.
    game->manager->mayBeDismissed = true;

    SettingsScreen* screen = openFromGameMenu();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->screenId(), ScreenId::Settings);
    EXPECT_EQ(screen->page(), 0);
    auto* autosave = screen->findChild<ComboBox*>(QStringLiteral("AutosaveFreq"));
    auto* goals = screen->findChild<SpinBox*>(QStringLiteral("HofMinGoalsOff"));
    auto* fog = screen->findChild<QCheckBox*>(QStringLiteral("_BlindMode"));
    auto* fired = screen->findChild<QCheckBox*>(QStringLiteral("_Fired"));
    QPushButton* save = saveButton(screen);
    auto* message = screen->findChild<QLabel*>(QStringLiteral("SettingsMessage"));
    // Checks all controls before the first is used, so a missing one ends the test here and not
    // with a null pointer further down.
    for (QObject* control : std::initializer_list<QObject*>{autosave, goals, fog, fired, save, message})
        ASSERT_NE(control, nullptr);
    EXPECT_EQ(autosave->currentIndex(), 1);
    EXPECT_EQ(goals->value(), 375);
    EXPECT_TRUE(fired->isEnabled());
    EXPECT_FALSE(fired->isChecked());
    EXPECT_TRUE(fog->isVisible());

    // Changing a control alone stores nothing: SAVE does.
    autosave->setCurrentIndex(4);
    goals->setValue(420);
    // Turns the stored value round instead of setting a fixed one, so the box changes whatever the
    // game began with.
    fog->setChecked(!g_GameSettings->blind_mode);
    const bool fogWanted = fog->isChecked();
    fired->setChecked(true);
    EXPECT_EQ(g_GameSettings->autosave_frequency, 1);
    save->click();
    EXPECT_EQ(g_GameSettings->autosave_frequency, 4);
    EXPECT_EQ(g_HallOfFame.m_nMinGoalsOff, 420);
    EXPECT_EQ(g_GameSettings->blind_mode, fogWanted);
    EXPECT_FALSE(game->manager->mayBeDismissed);
    EXPECT_EQ(message->text(), QStringLiteral("The settings are saved with the game."));

    // Opened again, the screen reads what was stored.
    SettingsScreen again(nullptr, 0);
    EXPECT_EQ(again.findChild<ComboBox*>(QStringLiteral("AutosaveFreq"))->currentIndex(), 4);
    EXPECT_TRUE(again.findChild<QCheckBox*>(QStringLiteral("_Fired"))->isChecked());
    // TearDown restores only the settings and the hall of fame, so the manager's flag is set back
    // here.
    game->manager->mayBeDismissed = true;
}

TEST_F(SettingsScreenTest, TheFacePageShowsItsBoxesAndKeepsTheFaceOptionsDisabled)
{
    rkv_test::ConnectionGuard guard;
    SettingsScreen* screen = openFromGameMenu();
    ASSERT_NE(screen, nullptr);
    base->openScreen(ScreenRequest::gameSettings(1));
    settle();
    ASSERT_EQ(base->currentScreen(), screen);  // the same screen turns its page
    EXPECT_EQ(screen->page(), 1);
    auto* facegen = screen->findChild<QCheckBox*>(QStringLiteral("_EnableFacegen"));
    auto* fgDir = screen->findChild<QCheckBox*>(QStringLiteral("_LoadFGDir"));
    auto* photos = screen->findChild<QCheckBox*>(QStringLiteral("_LoadPhotoDir"));
    auto* noBeard = screen->findChild<SpinBox*>(QStringLiteral("_no_beard_val"));
    for (QObject* control : std::initializer_list<QObject*>{facegen, fgDir, photos, noBeard})
        ASSERT_NE(control, nullptr);
    EXPECT_TRUE(facegen->isVisible());
    // The fog box belongs to page 0, so it has to disappear when the screen turns to page 1.
    EXPECT_FALSE(screen->findChild<QCheckBox*>(QStringLiteral("_BlindMode"))->isVisible());
    EXPECT_FALSE(facegen->isEnabled());
    EXPECT_FALSE(fgDir->isEnabled());
    EXPECT_TRUE(facegen->text().endsWith(QLatin1String(". DEACTIVATED because faces are currently disabled!")));
    EXPECT_TRUE(fgDir->text().endsWith(QLatin1String(". DEACTIVATED because faces are currently disabled!")));
    EXPECT_FALSE(facegen->isChecked());
    EXPECT_TRUE(photos->isEnabled());

    // The box is unticked without a face system whatever the game has stored, so the stored value
    // is the one to compare with. If it is true, the box is set to false and SAVE must still leave
    // it true.
    const bool facegenBefore = g_GameSettings->use_facegen;
    facegen->setChecked(!facegenBefore);  // a disabled box the program could still tick
    noBeard->setValue(40);
    // The photo folder does not depend on the face system: its box stays enabled and is saved even
    // here.
    photos->setChecked(!g_DATABASE->m_bLoadPhotoDir);
    const bool photosWanted = photos->isChecked();
    ASSERT_NE(saveButton(screen), nullptr);
    saveButton(screen)->click();
    EXPECT_EQ(g_GameSettings->no_beard_percent, 40);
    EXPECT_EQ(g_DATABASE->m_bLoadPhotoDir, photosWanted);
    EXPECT_EQ(g_GameSettings->use_facegen, facegenBefore);

    // A history entry brings the screen back on the page it showed.
    ScreenHistoryEntry entry;
    entry.screenId = ScreenId::Settings;
    // The first value of a history entry holds the page, and 1 is the face page.
    entry.values[0] = 1;
    SettingsScreen restored(entry, nullptr);
    EXPECT_EQ(restored.page(), 1);
    // This screen is never shown, so isVisible would be false for every box; isVisibleTo asks
    // whether the box would show together with the screen.
    EXPECT_TRUE(restored.findChild<QCheckBox*>(QStringLiteral("_EnableFacegen"))->isVisibleTo(&restored));
}

// With a face system running the options come alive: faces off for the game takes the photofit folder with it.
TEST_F(SettingsScreenTest, WithAFaceSystemTheFaceOptionsCanBeChangedAndSaved)
{
    rkv_test::ConnectionGuard guard;
    // Created before the screen opens, so that the screen finds a face system, and kept until the
    // end of the test.
    rkv_test::StandInFaces faces;
    // Both options start switched on, so the ticks seen below come from the stored values and SAVE
    // has something to switch off.
    g_GameSettings->use_facegen = true;
    g_DATABASE->m_bLoadFGDir = true;
    SettingsScreen* screen = openFromGameMenu();
    ASSERT_NE(screen, nullptr);
    base->openScreen(ScreenRequest::gameSettings(1));
    settle();
    auto* facegen = screen->findChild<QCheckBox*>(QStringLiteral("_EnableFacegen"));
    auto* fgDir = screen->findChild<QCheckBox*>(QStringLiteral("_LoadFGDir"));
    ASSERT_NE(facegen, nullptr);
    ASSERT_NE(fgDir, nullptr);
    EXPECT_TRUE(facegen->isEnabled());
    EXPECT_TRUE(facegen->isChecked());
    EXPECT_EQ(facegen->text(), QStringLiteral("Use FaceGen for person pictures"));
    EXPECT_TRUE(fgDir->isEnabled());
    EXPECT_TRUE(fgDir->isChecked());

    // The folder box follows at once, without SAVE: it is disabled, loses its tick and gives the
    // reason in its text, which differs from the one for a missing face system.
    facegen->setChecked(false);
    EXPECT_FALSE(fgDir->isEnabled());
    EXPECT_FALSE(fgDir->isChecked());
    EXPECT_TRUE(fgDir->text().endsWith(QLatin1String(". DEACTIVATED because faces are disabled in this saved game!")));
    facegen->setChecked(true);
    EXPECT_TRUE(fgDir->isEnabled());
    // Switching the faces on again only enables the folder box. Its earlier tick does not come
    // back, so the user has to set it again.
    EXPECT_FALSE(fgDir->isChecked());
    // Saved with the faces off, the folder option is stored as off too, although only the face box
    // was changed by hand.
    facegen->setChecked(false);
    saveButton(screen)->click();
    EXPECT_FALSE(g_GameSettings->use_facegen);
    EXPECT_FALSE(g_DATABASE->m_bLoadFGDir);
}

}  // namespace
