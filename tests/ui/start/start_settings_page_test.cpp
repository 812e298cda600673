// The start screen's settings page: its tabs with one panel each, the values shown from the settings, each change
// written to "settings.dat", a settings file that cannot be written told once, the face options disabled without
// a face system, the troubleshooting tools, and pictures of every panel on the X server.
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "app/start/program_settings_form.h"
#include "foundation/settings.h"
#include "foundation/settings_file.h"
#include "foundation/trace_log.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/screens/start/start_screen.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/combo_boxes.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

// The texts the window cuts, apart from the bottom strip's "/" separators (5 pixels wide since they were built;
// not part of this work).
QStringList ownCutTextsStartSettingsPage(const QWidget* window)
{
    QStringList cut;
    // Each reported line carries the widget's object name in quotes. Filtering by that name drops
    // the separators alone and keeps every other cut text.
    for (const QString& line : rkv_test::cutTexts(window))
        if (!line.contains(QLatin1String("\"startscreen_line\"")))
            cut << line;
    return cut;
}

using rkv_test::ShellFixture;

// Three steps in this order: handle what is waiting, carry out the deletions that the event loop
// holds back, then handle what those deletions set off. A closed dialog is gone afterwards.
void settleStartSettingsPage()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Null without a base screen or with another screen on view, so each test asserts the result
// first.
StartScreen* startScreenStartSettingsPage(const ShellFixture& fx)
{
    return fx.baseScreen() ? qobject_cast<StartScreen*>(fx.baseScreen()->currentScreen()) : nullptr;
}

// Takes direct children only, so a label of the same name deeper inside a panel is not counted.
// The tests rely on the order: 0 interface, 1 misc, 2 faces, 3 troubleshooting.
QList<QLabel*> panels(const StartScreen* s)
{
    QList<QLabel*> found;
    for (QLabel* l : s->page(StartScreen::Page::Settings)->findChildren<QLabel*>(QStringLiteral("start_settings_bg"),
                                                                               Qt::FindDirectChildrenOnly))
        found << l;
    return found;
}

// The panel's control that stands beside the caption of this object name.
template <typename T>
T* beside(QWidget* panel, const char* caption)
{
    auto* label = panel->findChild<QLabel*>(QLatin1String(caption));
    if (!label)
        return nullptr;
    // The row is the caption's vertical middle, and the first control of type T whose height spans
    // it is taken. A caption from y = 100 with a height of 20 has its middle at 109, so a box from
    // 95 to 124 matches. Both geometries must share a parent for this to hold, and the horizontal
    // place plays no part.
    const int row = label->geometry().center().y();
    for (T* control : panel->findChildren<T*>())
        if (control->geometry().top() <= row && control->geometry().bottom() >= row)
            return control;
    return nullptr;
}

// The caption is a label inside the button and not the button's own text. Searching by caption
// also works for the active tab, whose object name changes.
QPushButton* tab(const StartScreen* s, const QString& caption)
{
    for (auto* b : s->page(StartScreen::Page::Settings)->findChildren<StartScreenSmallButton*>())
        if (auto* l = b->findChild<QLabel*>(QStringLiteral("start_buttons_small")))
            if (l->text() == caption)
                return b;
    return nullptr;
}

void choose(ComboBox* box, int index)
{
    box->setCurrentIndex(index);
    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user. Emitting it here makes the call look like one.
    emit box->activated(index);
    settleStartSettingsPage();
}

// Reads "settings.dat" again over the program's settings.
bool reread()
{
    *g_CSettings = CSettings();
    // The values were reset to their defaults first, so a setting that never reached the file
    // cannot pass for one that was read back.
    return readSettingsFile();
}

TEST(StartSettingsPage, TheTabsShowOnePanelEachAndMarkTheirButton)
{
    ShellFixture fx;
    fx.start();
    StartScreen* s = startScreenStartSettingsPage(fx);
    ASSERT_TRUE(s);
    s->ShowSettings();
    // An ASSERT, because the tests index the panels up to 3.
    ASSERT_EQ(panels(s).size(), 4);
    const struct
    {
        const char* caption;
        int tab;
        int panel;
    } cases[] = {{"MISC", 1, 1}, {"FACES", 3, 2}, {"TROUBLESHOOTING", 4, 3}, {"INTERFACE", 0, 0}};
    // The tab number is not the panel's index: FACES is tab 3 but panel 2, and TROUBLESHOOTING is
    // tab 4 but panel 3. INTERFACE comes last so that the first tab is really returned to, not
    // just found open.
    for (const auto& c : cases) {
        QPushButton* button = tab(s, QLatin1String(c.caption));
        ASSERT_TRUE(button) << c.caption;
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(s->currentSettingsTab(), c.tab) << c.caption;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(panels(s).at(i)->isVisibleTo(s), i == c.panel) << c.caption << i;
        // The active tab is marked by its object name. Exactly one button may bear it, so the tab
        // that was left must have given the name up.
        const QList<QWidget*> active = s->findChildren<QWidget*>(QStringLiteral("startscreen_settings_tab_active"));
        ASSERT_EQ(active.size(), 1) << c.caption;
        EXPECT_EQ(active.first(), button);
        EXPECT_TRUE(button->findChild<QLabel*>(QStringLiteral("start_buttons_small"))->styleSheet().contains(
            QLatin1String("color: black")));
    }
    // BACK stays the only entry of its name and leads to the menu.
    ASSERT_EQ(s->page(StartScreen::Page::Settings)->findChildren<QWidget*>(QStringLiteral("startscreen_exit_button")).size(), 1);
    QTest::mouseClick(s->page(StartScreen::Page::Settings)->findChild<QPushButton*>(QStringLiteral("startscreen_exit_button")),
                      Qt::LeftButton);
    EXPECT_EQ(s->currentPage(), StartScreen::Page::Menu);
}

TEST(StartSettingsPage, EachChangeIsWrittenToTheSettingsFile)
{
    ShellFixture fx;
    fx.start();
    StartScreen* s = startScreenStartSettingsPage(fx);
    ASSERT_TRUE(s);
    s->ShowSettings();
    QLabel* interface = panels(s).at(0);
    QLabel* misc = panels(s).at(1);
    QLabel* troubleshooting = panels(s).at(3);

    auto* display = beside<ComboBox>(interface, "display_mode");
    ASSERT_TRUE(display);
    // Entry 1 turns the windowed mode off and entry 0 turns it on again. Trying both directions
    // shows that the file follows each change, whatever the starting value.
    choose(display, 1);
    // Reading the file over the settings in memory comes before each check, so the check speaks
    // for the file and not for the value the page has just set.
    ASSERT_TRUE(reread());
    EXPECT_FALSE(g_CSettings->windowed);
    choose(display, 0);
    ASSERT_TRUE(reread());
    EXPECT_TRUE(g_CSettings->windowed);

    auto* size = beside<ComboBox>(interface, "window_size");
    ASSERT_TRUE(size);
    EXPECT_EQ(size->count(), 12);
    // The last of the 12 entries.
    choose(size, 11);
    ASSERT_TRUE(reread());
    EXPECT_EQ(g_CSettings->window_size, QStringLiteral("1600 * 900"));

    auto* metric = beside<CheckBoxYellow>(interface, "metric_system");
    ASSERT_TRUE(metric);
    // The box is flipped from whatever it shows, so the test does not depend on the default.
    const bool metricBefore = metric->isChecked();
    metric->setChecked(!metricBefore);
    ASSERT_TRUE(reread());
    EXPECT_EQ(g_CSettings->metric_system, !metricBefore);

    auto* rolling = beside<CheckBoxYellow>(misc, "rolling_saves");
    ASSERT_TRUE(rolling);
    EXPECT_TRUE(rolling->isChecked()) << "two rolling saves to start with";
    // Kept for the comparison after switching off: that sets the number of saves to 0 but must
    // leave the slot alone. Switching on again gives 2 saves and starts over at slot 1.
    const uint16_t slot = g_CSettings->rolling_save_slot;
    rolling->setChecked(false);
    ASSERT_TRUE(reread());
    EXPECT_EQ(g_CSettings->rolling_saves, 0);
    EXPECT_EQ(g_CSettings->rolling_save_slot, slot) << "the slot stays";
    rolling->setChecked(true);
    ASSERT_TRUE(reread());
    EXPECT_EQ(g_CSettings->rolling_saves, 2);
    EXPECT_EQ(g_CSettings->rolling_save_slot, 1);

    auto* cache = beside<ComboBox>(misc, "logo_cache");
    ASSERT_TRUE(cache);
    choose(cache, 2);
    // This value lives outside the settings object, so reread does not reset it. It is set to
    // something else by hand, and the 2 checked below can then only come from the file.
    g_LogoCacheMode = 1;
    ASSERT_TRUE(reread());
    EXPECT_EQ(g_LogoCacheMode, 2);

    auto* trace = beside<CheckBoxYellow>(troubleshooting, "debug_trace");
    ASSERT_TRUE(trace);
    const bool traceBefore = g_trace_mode;
    trace->setChecked(!traceBefore);
    EXPECT_EQ(g_trace_mode, !traceBefore);
    // The trace flag is global and outlives the fixture, so the earlier value is put back for the
    // tests that follow.
    g_trace_mode = traceBefore;
    EXPECT_EQ(fx.baseScreen()->currentDialog(), nullptr) << "every write went through: nothing told";
}

TEST(StartSettingsPage, ASettingsFileThatCannotBeWrittenIsToldOnceAndTheValuesHold)
{
    // That the problem was told is remembered beyond a single fixture. It is cleared here so that
    // an earlier test cannot silence the message, and again at the end for later ones.
    resetSettingsWriteProblem();
    ShellFixture fx;
    fx.start();
    StartScreen* s = startScreenStartSettingsPage(fx);
    ASSERT_TRUE(s);
    // A folder where the file should be: no write can replace it.
    const QString path = fx.prefs + QStringLiteral("/settings.dat");
    // The file from the start has to go first, since a folder cannot be made where a file of that
    // name stands.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path));
    s->ShowSettings();
    QLabel* interface = panels(s).at(0);
    choose(beside<ComboBox>(interface, "display_mode"), 1);
    BaseDialog* told = fx.baseScreen()->currentDialog();
    ASSERT_TRUE(told);
    EXPECT_TRUE(told->findChild<QLabel*>(QStringLiteral("dialog_text"))->text().contains(QLatin1String("settings.dat")));
    // The failed write must not undo the choice: the value in memory stays changed.
    EXPECT_FALSE(g_CSettings->windowed) << "the value holds for the run";
    QTest::mouseClick(told->findChild<QPushButton*>(QStringLiteral("dialog_button_ok")), Qt::LeftButton);
    settleStartSettingsPage();
    // A second write that fails, for another setting. Its value holds too, but no dialog comes
    // this time.
    choose(beside<ComboBox>(interface, "window_size"), 10);
    EXPECT_EQ(fx.baseScreen()->currentDialog(), nullptr) << "told once";
    EXPECT_EQ(g_CSettings->window_size, QStringLiteral("1920 * 1080"));
    resetSettingsWriteProblem();
}

TEST(StartSettingsPage, TheFaceOptionsAreDisabledWithoutAFaceSystemAndTheToolsOpenTheirFolders)
{
    ShellFixture fx;
    fx.start();
    StartScreen* s = startScreenStartSettingsPage(fx);
    ASSERT_TRUE(s);
    s->ShowSettings();
    QLabel* faces = panels(s).at(2);
    for (auto* box : faces->findChildren<ComboBox*>())
        EXPECT_FALSE(box->isEnabled());
    for (auto* check : faces->findChildren<CheckBoxYellow*>())
        EXPECT_FALSE(check->isEnabled());
    EXPECT_TRUE(faces->findChild<QLabel*>(QStringLiteral("faces_disabled")));
    // The skin box shows the one skin and cannot be changed.
    auto* skin = beside<ComboBox>(panels(s).at(0), "current_skin");
    ASSERT_TRUE(skin);
    EXPECT_FALSE(skin->isEnabled());
    EXPECT_EQ(skin->count(), 1);

    QLabel* tools = panels(s).at(3);
    const char* names[] = {"Open trace file", "Open customizable data folder", "Open settings folder"};
    for (const char* name : names) {
        QPushButton* button = nullptr;
        // The tool buttons share one object name, so the right one is picked by its text.
        for (auto* b : tools->findChildren<QPushButton*>(QStringLiteral("startscreen_dialog_button")))
            if (b->text() == QLatin1String(name))
                button = b;
        ASSERT_TRUE(button) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The clicks are recorded in order, so address 0 belongs to the trace file and address 2 to
    // the settings folder. The size is asserted before they are indexed.
    ASSERT_EQ(fx.urls.urls.size(), 3);
    EXPECT_TRUE(fx.urls.urls.at(0).toLocalFile().endsWith(QLatin1String("/debug/rkv_trace.txt")));
    // Canonical paths have links and dots resolved, so two spellings of the same folder compare as
    // equal.
    EXPECT_EQ(QDir(fx.urls.urls.at(2).toLocalFile()).canonicalPath(), QDir(fx.prefs).canonicalPath());
}

TEST(StartSettingsPageOnX, EveryPanelAtBothSizes)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X server of the test command";
    for (const QSize& size : {QSize(1920, 1080), QSize(1440, 900)}) {
        ShellFixture fx;
        Main* window = fx.startForWindow(size);
        StartScreen* s = startScreenStartSettingsPage(fx);
        ASSERT_TRUE(s);
        s->ShowSettings();
        const char* tabs[] = {"INTERFACE", "MISC", "FACES", "TROUBLESHOOTING"};
        for (const char* caption : tabs) {
            QTest::mouseClick(tab(s, QLatin1String(caption)), Qt::LeftButton);
            // The click leaves the pointer on the tab, so it is moved to a corner to keep a
            // hovered look out of the picture.
            QTest::mouseMove(window, QPoint(2, 2));
            for (int i = 0; i < 5; ++i) {
                QCoreApplication::processEvents();
                QTest::qWait(20);
            }
            // Gives names such as "start_settings_interface_1920x1080.png", one for each panel and
            // size, so no picture overwrites another.
            const QString name = QStringLiteral("start_settings_%1_%2x%3.png")
                                     .arg(QString::fromLatin1(caption).toLower())
                                     .arg(size.width())
                                     .arg(size.height());
            EXPECT_TRUE(window->grab().save(rkv_test::ProgramEnvironment::artefactFolder() + QLatin1Char('/') + name));
            // Layout problems and cut texts go into one list, so a single failure message shows
            // both kinds for the panel.
            const QStringList problems = rkv_test::layoutProblems(window) + ownCutTextsStartSettingsPage(window);
            EXPECT_TRUE(problems.isEmpty()) << name.toStdString() << ":\n" << problems.join('\n').toStdString();
        }
    }
}

}  // namespace
