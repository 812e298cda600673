// The start screen after the real start-up: the first update's message, CONTINUE, the page switch, the hover
// styles, the links and the logo strip, and pictures of the menu page on the X server.
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "app/start/start_screen_rules.h"
#include "services/web_addresses.h"
#include "foundation/globals.h"
#include "platform/platform.h"
#include "support/screen_requests.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/dialogs/close_game_dialog.h"
#include "ui/dialogs/load_quickstart_dialog.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/screens/start/start_screen.h"
#include "ui/widgets/buttons.h"
#include "foundation/settings.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtGui/QGuiApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

// Null comes back both when there is no base screen and when another kind of screen is on view,
// since qobject_cast gives null for a type that does not match. The tests assert the result before
// they use it.
StartScreen* shownStartScreen(const rkv_test::ShellFixture& fx)
{
    return fx.baseScreen() ? qobject_cast<StartScreen*>(fx.baseScreen()->currentScreen()) : nullptr;
}

// Opens a fresh start screen as the credits screen's return does, with the closed one deleted.
StartScreen* reopen(rkv_test::ShellFixture& fx)
{
    fx.baseScreen()->openStartScreen(false);
    // The event loop holds back deletions asked for with deleteLater, so they are sent here by
    // hand, a null receiver standing for every object. A pointer to the earlier start screen must
    // not be used after this; callers take the returned one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return shownStartScreen(fx);
}

// Searches the whole subtree by object name, not only the direct children, and returns the first
// match. A null parent gives null, so lookups can be nested and a missing parent shows up as a
// missing child.
template <typename T>
T* childStartScreen(const QWidget* parent, const char* name)
{
    return parent ? parent->findChild<T*>(QLatin1String(name)) : nullptr;
}

// The bottom links share one object name, so only the caption tells them apart. The comparison is
// exact, with upper and lower case, and null means that no link carries the text.
QPushButton* bottomLink(const StartScreen* s, const QString& text)
{
    for (auto* b : s->findChildren<QPushButton*>(QStringLiteral("start_screen_small"))) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Asks isHidden rather than isVisible: it reports only whether the page itself was hidden, so the
// count does not depend on whether the window around it is shown. A correct page switch leaves
// exactly 1.
int visiblePages(const StartScreen* s)
{
    int n = 0;
    for (auto p : {StartScreen::Page::Menu, StartScreen::Page::Settings, StartScreen::Page::Achievements,
                   StartScreen::Page::Rankings, StartScreen::Page::Customization})
        n += s->page(p)->isHidden() ? 0 : 1;
    return n;
}

// sendEvent delivers before it returns, so a style that changes on the event can be checked on the
// next line. The real pointer does not move.
void hover(QWidget* w, bool in)
{
    QEvent event(in ? QEvent::Enter : QEvent::Leave);
    QApplication::sendEvent(w, &event);
}

QString colourOf(const QLabel* label)
{
    // The character before "color" must be a semicolon or a space, which keeps "background-color"
    // out: "background-color: white; color: black;" gives "black". A colour at the very start of
    // the sheet, or one without a closing semicolon, is not found and gives an empty string, as
    // does a null label.
    static const QRegularExpression colour(QStringLiteral("[; ]color: ([^;]+);"));
    const QRegularExpressionMatch m = colour.match(label ? label->styleSheet() : QString());
    return m.hasMatch() ? m.captured(1) : QString();
}

}  // namespace

TEST(StartScreen, StartUpEndsOnTheMenuWithTheLogoStrip)
{
    rkv_test::ShellFixture fx;
    fx.start();
    StartScreen* s = shownStartScreen(fx);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->screenId(), ScreenId::Start);
    EXPECT_EQ(s->objectName(), QStringLiteral("StartScreen"));
    EXPECT_EQ(s->geometry(), QRect(0, 0, 1440, 900));
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->currentPage(), StartScreen::Page::Menu);
    // The current page alone would not show that a second page was left on view beside the menu,
    // so the pages are counted as well.
    EXPECT_EQ(visiblePages(s), 1);
    EXPECT_EQ(fx.baseScreen()->currentDialog(), nullptr);
    // Without the online account there is no login strip.
    EXPECT_EQ(s->findChild<QWidget*>(QStringLiteral("login_button")), nullptr);
    EXPECT_EQ(s->findChild<QWidget*>(QStringLiteral("register_button")), nullptr);

    auto* version = childStartScreen<QLabel>(s, "version_number");
    ASSERT_TRUE(version);
    // Only the beginning is fixed; whatever follows the comma may change without failing the test.
    EXPECT_TRUE(version->text().startsWith(QLatin1String("Version: 4.0 Build 35, ")));

    const QList<QLabel*> logos = childStartScreen<QLabel>(s, "start_menu_logos")->findChildren<QLabel*>(QStringLiteral("club_logo"));
    // Has to be an ASSERT: the loop below uses the same index into the club list, so a wrong
    // number of labels must end the test first.
    ASSERT_EQ(logos.size(), 31);
    for (int k = 0; k < logos.size(); ++k) {
        // The strip has to keep the order of the club list, because logo k is compared with club k
        // and not merely looked up among them.
        EXPECT_EQ(logos[k]->toolTip(), startScreenClubs().at(k));
        // The ReturnByValue form gives a null pixmap for a label without a picture, so there is no
        // pointer to check first.
        EXPECT_FALSE(logos[k]->pixmap(Qt::ReturnByValue).isNull()) << k;
    }
    // The names are tried one by one and streamed into the message, so a failure says which
    // picture is missing.
    for (const char* name : {"western_conference", "eastern_conference", "start_menu_logo", "tgrvdev_logo",
                             "eliteprospect_logo", "quillon_logo"}) {
        auto* label = childStartScreen<QLabel>(s, name);
        ASSERT_TRUE(label) << name;
        EXPECT_FALSE(label->pixmap(Qt::ReturnByValue).isNull()) << name;
    }
    auto* legal = childStartScreen<QLabel>(s, "legal_text");
    ASSERT_TRUE(legal);
    EXPECT_TRUE(legal->text().contains(QChar(0x00A9)));
    EXPECT_TRUE(legal->text().contains(QLatin1String("fictional")));
}

// Each case is a start of its own, because the message belongs to the first update of a run. The
// size of the screen is judged before the switches, and at most one dialog is expected.
TEST(StartScreen, FirstUpdateByWindowSizeAndSwitchesOncePerRun)
{
    const QString warning = QStringLiteral(
        "Your screen does not meet the minimum requirements of 1280 * 768. The game will NOT work. If possible, choose "
        "a higher screen resolution or check if you can reduce your zoom level. Then try again.<br> <br>");
    struct Case
    {
        const char* what;
        QSize screen;
        QStringList switches;
        QString text;  // empty: no dialog
    };
    // The limit is inclusive: 1280 x 768 passes without a word, 1024 x 768 brings the warning. On
    // the small screen the debug switches add nothing to the text, so the size warning stands
    // alone. On the large one the two switches together give three lines.
    const Case cases[] = {
        {"large screen, no switch", {1920, 1080}, {}, QString()},
        {"smallest sound screen, no switch", {1280, 768}, {}, QString()},
        {"small screen", {1024, 768}, {}, warning},
        {"small screen with debug switches", {1024, 768}, {QStringLiteral("debugmode")}, warning},
        {"debug mode and developer tools",
         {1920, 1080},
         {QStringLiteral("debugmode"), QStringLiteral("enabledevelopertools")},
         QStringLiteral("<b>Your game may be slow:</b><br> <br> - Debug mode is active.<br> - Debug trace mode is "
                        "active.<br> - Developer tools are enabled.<br>")},
    };
    for (const Case& c : cases) {
        rkv_test::ShellFixture fx;
        // The full screen and its available area get the same size, so the result cannot depend on
        // which of the two is measured.
        fx.screen = fx.available = c.screen;
        // The two leading entries go into every case, and the first two rows show that they bring
        // up no message by themselves. The switches under test follow them.
        fx.start(QStringList{QStringLiteral("rinkvale"), QStringLiteral("nofacegen")} + c.switches);
        ASSERT_TRUE(shownStartScreen(fx)) << c.what;
        BaseDialog* dialog = fx.baseScreen()->currentDialog();
        // An empty text is the mark for "no dialog" in the table; every other row needs the long
        // message form with exactly this text.
        if (c.text.isEmpty()) {
            EXPECT_EQ(dialog, nullptr) << c.what;
        } else {
            ASSERT_TRUE(qobject_cast<MessageDialogLong*>(dialog)) << c.what;
            EXPECT_EQ(childStartScreen<QLabel>(dialog, "dialog_header")->text(), QStringLiteral("Attention!")) << c.what;
            EXPECT_EQ(childStartScreen<QLabel>(dialog, "dialog_text")->text(), c.text) << c.what;
            // Closed before the screen is reopened, so that a dialog found afterwards can only be
            // a new one.
            fx.baseScreen()->closeDialog();
        }
        // The start screen opened again in the same run stays quiet.
        ASSERT_TRUE(reopen(fx)) << c.what;
        EXPECT_EQ(fx.baseScreen()->currentDialog(), nullptr) << c.what;
    }
}

// Two messages are due in the same start. They must come one after the other, and neither may
// cover or replace the other.
TEST(StartScreen, AFailedInstallIsReportedAfterTheSizeWarningNotOverIt)
{
    rkv_test::ShellFixture fx;
    // Below the minimum of 1280 x 768, so the size warning is certain to be the first message.
    fx.screen = fx.available = QSize(1024, 768);
    // A plain file where the install wants the "text" folder: the copy cannot complete.
    ASSERT_TRUE(QDir().mkpath(fx.user));
    QFile blocker(fx.user + QStringLiteral("/text"));
    // The content is written as well as the file created, and both results are checked, because
    // the rest of the test rests on this obstacle being there.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly) && blocker.write("not a folder") > 0);
    // Closing flushes the file to the disk before the start-up comes upon it.
    blocker.close();
    fx.start();
    BaseScreen* base = fx.baseScreen();
    // Handling events alone can leave a closed dialog waiting for its deletion. The second call
    // carries the deletion out, so the lookups that follow see only what is really still there.
    const auto settle = [] {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // currentDialog names a single dialog, so another one lying over or under it would go
    // unnoticed. Counting the visible ones among all children shows that as 2.
    const auto openDialogs = [base] {
        int n = 0;
        for (auto* d : base->findChildren<BaseDialog*>())
            n += d->isVisible() ? 1 : 0;
        return n;
    };
    // First the warning alone, then the report, each closed by its own OK.
    auto* warning = qobject_cast<MessageDialogLong*>(base->currentDialog());
    ASSERT_TRUE(warning);
    EXPECT_EQ(openDialogs(), 1);
    QTest::mouseClick(childStartScreen<QPushButton>(warning, "dialog_button_ok"), Qt::LeftButton);
    // The warning may be deleted from here on, so its pointer is not used again.
    settle();
    // The report has to turn up by itself once the warning is closed; nothing in the test asks for
    // it.
    auto* report = qobject_cast<MessageDialog*>(base->currentDialog());
    ASSERT_TRUE(report);
    EXPECT_TRUE(childStartScreen<QLabel>(report, "dialog_text")->text().contains(QLatin1String("default data")));
    EXPECT_EQ(openDialogs(), 1);
    QTest::mouseClick(childStartScreen<QPushButton>(report, "dialog_button_ok"), Qt::LeftButton);
    settle();
    EXPECT_EQ(base->currentDialog(), nullptr);
    EXPECT_EQ(openDialogs(), 0);
}

TEST(StartScreen, ContinueNeedsTheLastGamesFolder)
{
    rkv_test::ShellFixture fx;
    fx.start();
    const QString saved = baseFolder(DUDA_SAVEDGAMES);
    // The only saved game on the disk. The cases below differ just in the name that the settings
    // hold.
    ASSERT_TRUE(QDir(saved).mkpath(QStringLiteral("Season One")));
    struct Case
    {
        const char* lastGame;
        bool enabled;
    };
    // An empty name added to the saved games folder leads to that folder itself, and ".." leads to
    // its parent. Both exist, so a plain test for an existing folder would wrongly enable
    // CONTINUE; the name must stand for a game's own folder.
    const Case cases[] = {{"", false}, {"Season One", true}, {"Deleted Game", false}, {"..", false}};
    for (const Case& c : cases) {
        // The name is set before the screen is opened again, so that the new screen is built with
        // it.
        g_CSettings->last_game = QString::fromLatin1(c.lastGame);
        StartScreen* s = reopen(fx);
        ASSERT_TRUE(s);
        auto* entry = childStartScreen<StartScreenSmallButton>(s, "continue_game_button");
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->isEnabled(), c.enabled) << c.lastGame;
        // The caption's colour is checked along with the enabled state, since the two could drift
        // apart: light for a usable entry, dark grey for a disabled one.
        EXPECT_EQ(colourOf(childStartScreen<QLabel>(entry, "start_buttons_bold")),
                  c.enabled ? QStringLiteral("#FEFEF4") : QStringLiteral("#404244"))
            << c.lastGame;
    }
}

TEST(StartScreen, EveryPageOpensAloneAndLeadsBackToTheMenu)
{
    rkv_test::ShellFixture fx;
    fx.start();
    StartScreen* s = shownStartScreen(fx);
    ASSERT_TRUE(s);
    struct Case
    {
        const char* entry;
        StartScreen::Page page;
        const char* back;  // the way back on that page
    };
    const Case cases[] = {
        {"startscreen_settings_button", StartScreen::Page::Settings, "startscreen_exit_button"},
        {"startscreen_achievements_button", StartScreen::Page::Achievements, "startscreen_back_button"},
        {"startscreen_rankings_button", StartScreen::Page::Rankings, "startscreen_back_button"},
    };
    // The menu page stays the same object through all the switches, so the entries of every round
    // can be looked up under it.
    QWidget* menu = s->page(StartScreen::Page::Menu);
    for (const Case& c : cases) {
        auto* entry = childStartScreen<QPushButton>(menu, c.entry);
        ASSERT_TRUE(entry) << c.entry;
        QTest::mouseClick(entry, Qt::LeftButton);
        EXPECT_EQ(s->currentPage(), c.page) << c.entry;
        EXPECT_EQ(visiblePages(s), 1) << c.entry;
        // Looked up under the page and not under the whole screen, because
        // "startscreen_exit_button" is the name of both the menu's EXIT and the way back on the
        // settings page.
        auto* back = childStartScreen<QPushButton>(s->page(c.page), c.back);
        ASSERT_TRUE(back) << c.entry;
        QTest::mouseClick(back, Qt::LeftButton);
        EXPECT_EQ(s->currentPage(), StartScreen::Page::Menu) << c.entry;
        EXPECT_EQ(visiblePages(s), 1) << c.entry;
    }
    // The settings page was opened and left in the loop, and its first tab is still the current
    // one.
    EXPECT_EQ(s->currentSettingsTab(), 0);

    // The customization entry is never enabled: a click leaves the menu where it is.
    auto* customization = childStartScreen<QPushButton>(menu, "startscreen_steamworks_button");
    ASSERT_TRUE(customization);
    EXPECT_FALSE(customization->isEnabled());
    QTest::mouseClick(customization, Qt::LeftButton);
    EXPECT_EQ(s->currentPage(), StartScreen::Page::Menu);

    // A refresh from another page comes back to the menu with one page on view.
    s->ShowRankings();
    // Refreshed while the rankings page is on view, so a refresh that merely left the page alone
    // would fail the next check.
    s->updateScreen();
    EXPECT_EQ(s->currentPage(), StartScreen::Page::Menu);
    EXPECT_EQ(visiblePages(s), 1);
}

TEST(StartScreen, HoverStylesFollowThePointer)
{
    rkv_test::ShellFixture fx;
    fx.start();
    StartScreen* s = shownStartScreen(fx);
    ASSERT_TRUE(s);
    QWidget* menu = s->page(StartScreen::Page::Menu);
    struct Case
    {
        QWidget* entry;
        const char* caption;
        const char* over;
        const char* away;
    };
    // The new game entry carries two captions, bold and normal, and appears twice because both
    // must change together. The table holds pointers into this one screen, so the screen must not
    // be opened again while the loop runs.
    const Case cases[] = {
        {childStartScreen<QWidget>(menu, "new_game_button"), "start_buttons_bold", "black", "#FEFEF4"},
        {childStartScreen<QWidget>(menu, "new_game_button"), "start_buttons_normal", "black", "#FEFEF4"},
        {childStartScreen<QWidget>(menu, "historical_challenge_button"), "start_buttons_normal", "black", "#FEFEF4"},
        {childStartScreen<QWidget>(menu, "startscreen_load_button"), "start_buttons_small", "black", "#FEFEF4"},
        // An entry whose page is not part of the program yet looks disabled whatever the pointer does.
        {childStartScreen<QWidget>(menu, "startscreen_steamworks_button"), "start_buttons_small", "#404244", "#404244"},
        {childStartScreen<QWidget>(s->page(StartScreen::Page::Settings), "startscreen_exit_button"), "start_buttons_small",
         "black", "#FEFEF4"},
    };
    for (const Case& c : cases) {
        // The lookups in the table may have given null, so each entry is checked here before its
        // first use.
        ASSERT_TRUE(c.entry) << c.caption;
        auto* label = childStartScreen<QLabel>(c.entry, c.caption);
        ASSERT_TRUE(label) << c.caption;
        // Several entries share a caption name, so the message joins the entry's name to it, as in
        // "new_game_button start_buttons_bold".
        const std::string where = (c.entry->objectName() + QLatin1Char(' ') + QLatin1String(c.caption)).toStdString();
        // The resting colour is checked before the pointer enters and again after it leaves, which
        // shows that the hover style is taken back completely.
        EXPECT_EQ(colourOf(label), QLatin1String(c.away)) << where;
        hover(c.entry, true);
        EXPECT_EQ(colourOf(label), QLatin1String(c.over)) << where;
        // A black caption stands on the lit tile, whatever the pointer's own hover state says.
        EXPECT_EQ(c.entry->property("lit").toBool(), QLatin1String(c.over) == QLatin1String("black")) << where;
        hover(c.entry, false);
        EXPECT_EQ(colourOf(label), QLatin1String(c.away)) << where;
        // An entry that never sets the property passes too, because a missing property reads as
        // false.
        EXPECT_FALSE(c.entry->property("lit").toBool()) << where;
    }
}

TEST(StartScreen, LinksAndEntriesReachTheirTargets)
{
    rkv_test::ShellFixture fx;
    fx.start();
    StartScreen* s = shownStartScreen(fx);
    ASSERT_TRUE(s);
    QList<QUrl> opened;
    // Collects the addresses in the order of the clicks instead of opening them, and keeps the
    // handler that was in place so that it can be put back.
    const platform::OpenUrlHandler previous = platform::setOpenUrlHandler([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    for (const char* text : {"WEBSITE", "FORUMS", "MANUAL"}) {
        QPushButton* link = bottomLink(s, QLatin1String(text));
        ASSERT_TRUE(link) << text;
        QTest::mouseClick(link, Qt::LeftButton);
    }
    // Put back as soon as the clicks are done, because the recording handler refers to the local
    // list.
    platform::setOpenUrlHandler(previous);
    // Comparing whole lists covers the order and the number as well: a link that opened twice, or
    // opened its neighbour's address, fails here.
    EXPECT_EQ(opened, (QList<QUrl>{websiteAddress(), forumAddress(), manualAddress()}));
    // The expected list comes from the same address functions as the program's links, so it would
    // match even if they returned nothing useful. This loop checks the addresses themselves.
    for (const QUrl& url : opened)
        EXPECT_TRUE(url.isValid() && url.scheme() == QLatin1String("https")) << url.toString().toStdString();

    {
        // The recorder lives only in this block. It is gone before the quickstart and EXIT clicks,
        // which are checked by the dialogs that really open.
        RecordingScreenNavigator navigator;
        QTest::mouseClick(bottomLink(s, QStringLiteral("CREDITS")), Qt::LeftButton);
        EXPECT_EQ(navigator.requests, (QList<ScreenRequest>{ScreenRequest::credits()}));
    }
    // The signal and its effect are checked separately: the spy shows that the click was announced
    // once, the dialog that the announcement was acted on.
    QSignalSpy quickstart(s, &StartScreen::quickstartAsked);
    QTest::mouseClick(childStartScreen<QPushButton>(s, "startscreen_quickstart_button"), Qt::LeftButton);
    EXPECT_EQ(quickstart.count(), 1);
    EXPECT_TRUE(qobject_cast<LoadQuickstartDialog*>(fx.baseScreen()->currentDialog()));
    // Closed so that the dialog found after the EXIT click cannot be this one.
    fx.baseScreen()->closeDialog();

    // EXIT asks whether to quit.
    QTest::mouseClick(childStartScreen<QPushButton>(s->page(StartScreen::Page::Menu), "startscreen_exit_button"), Qt::LeftButton);
    EXPECT_TRUE(qobject_cast<CloseGameDialog*>(fx.baseScreen()->currentDialog()));
}

TEST(StartScreen, RefreshesAndSimulationProgressKeepTheStartScreen)
{
    rkv_test::ShellFixture fx;
    fx.start();
    StartScreen* s = shownStartScreen(fx);
    ASSERT_TRUE(s);
    // Leaves the menu first; otherwise the return to it could not be told from no refresh at all.
    s->ShowAchievements();
    // The program-wide refresh refreshes the screen on view: the start screen comes back to its menu.
    fx.baseScreen()->updateStartScreen();
    EXPECT_EQ(s->currentPage(), StartScreen::Page::Menu);
    // Progress of a simulation reaches only its own screens, and without an open game no simulation screen opens:
    // the start screen stays, and no dialog opens.
    fx.baseScreen()->updateSimScreen(0, true, true, false);
    fx.baseScreen()->updateSimScreen(-1, false);
    fx.baseScreen()->openSimScreen();
    // Compares the pointers: it must be the same screen object, not a fresh one opened in its
    // place.
    EXPECT_EQ(shownStartScreen(fx), s);
    EXPECT_EQ(fx.baseScreen()->currentDialog(), nullptr);
}

TEST(StartScreen, CaptionsFitTheirLabels)
{
    rkv_test::ShellFixture fx;
    fx.start();
    StartScreen* s = shownStartScreen(fx);
    ASSERT_TRUE(s);
    int checked = 0;
    for (auto* label : s->findChildren<QLabel*>()) {
        // The prefix covers the bold, normal and small captions of the entries and leaves out the
        // other labels of the screen.
        if (!label->objectName().startsWith(QLatin1String("start_buttons_")))
            continue;
        // Polishing applies the style sheet's font. Without it the text could be measured in a
        // default font and the result would mean nothing.
        label->ensurePolished();
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_LE(needed, label->width()) << label->text().toStdString();
        // A label's geometry is given in its parent's coordinates, the same as the parent's rect,
        // so the two compare directly. A label that reaches over the edge would be clipped.
        EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry())) << label->text().toStdString();
        ++checked;
    }
    // The menu's big and small entries, and the settings page's four tabs with BACK.
    EXPECT_EQ(checked, 5 * 2 + 7 + 5);
}

TEST(StartScreen, MissingPicturesLeaveTheirLabelsEmpty)
{
    // No data folder beside the program: no skin, no pictures.
    rkv_test::ShellFixture fx(false, true);
    fx.start();
    StartScreen* s = shownStartScreen(fx);
    ASSERT_TRUE(s);
    int pictures = 0;
    // Every label is asked, not only the logos, so any picture that still comes from somewhere
    // else is noticed.
    for (auto* label : s->findChildren<QLabel*>())
        pictures += label->pixmap(Qt::ReturnByValue).isNull() ? 0 : 1;
    EXPECT_EQ(pictures, 0);
    // The labels are still created, one for each club, so a missing picture costs only the picture
    // and not the label.
    EXPECT_EQ(s->findChildren<QLabel*>(QStringLiteral("club_logo")).size(), 31);
    EXPECT_EQ(s->currentPage(), StartScreen::Page::Menu);
}

TEST(StartScreenOnX, MenuPageTallAndShortPassesTheLayoutCheck)
{
    // GTEST_SKIP leaves the test at once, so nothing below runs on another platform plugin.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X server of the test command";
    struct Case
    {
        QSize screen;
        QSize window;
        const char* picture;
    };
    // On the large screen the window keeps to 1440 x 900; on the smallest supported one it takes
    // the whole 1280 x 768.
    const Case cases[] = {
        {{1920, 1080}, {1440, 900}, "start_screen_1440x900.png"},
        {{1280, 768}, {1280, 768}, "start_screen_1280x768.png"},
    };
    for (const Case& c : cases) {
        rkv_test::ShellFixture fx;
        fx.screen = fx.available = c.screen;
        Main* window = fx.start();
        // The picture's file name states the window size, so a wrong size ends the test before
        // anything is saved under that name.
        ASSERT_EQ(window->size(), c.window) << c.picture;
        ASSERT_TRUE(shownStartScreen(fx)) << c.picture;
        // The pointer of the X server rests in a corner, over no entry.
        QTest::mouseMove(window, QPoint(2, 2));
        // The X server answers in its own time. Five rounds of 20 ms give pointer moves and
        // repaints at least 100 ms to arrive before the picture is taken.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
        const QPixmap picture = window->grab();
        ASSERT_FALSE(picture.isNull()) << c.picture;
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() + QLatin1Char('/') + QLatin1String(c.picture);
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
        // Runs after the picture is saved, so that a reported problem can be looked up in it.
        const QStringList problems = rkv_test::layoutProblems(window);
        EXPECT_TRUE(problems.isEmpty()) << c.picture << ":\n" << problems.join('\n').toStdString();

        // The pointer over an entry: the hovered look is kept beside the plain one.
        auto* entry = childStartScreen<QWidget>(shownStartScreen(fx)->page(StartScreen::Page::Menu), "new_game_button");
        ASSERT_TRUE(entry);
        QTest::mouseMove(entry, QPoint(100, 100));
        // The Enter event is sent by hand as well, so the hovered look does not hang on when the
        // server reports the move.
        hover(entry, true);
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
        // "start_screen_1440x900.png" becomes "start_screen_1440x900_hover.png", so both pictures
        // sort side by side.
        const QString hovered = QString::fromLatin1(c.picture).replace(QLatin1String(".png"), QLatin1String("_hover.png"));
        EXPECT_TRUE(window->grab().save(rkv_test::ProgramEnvironment::artefactFolder() + QLatin1Char('/') + hovered));
        // Ends the hovered look before the other pages are shown and pictured.
        hover(entry, false);

        // The other pages as far as they go, each with its way back.
        const struct
        {
            // A pointer to the member function that shows the page, so one loop serves both pages;
            // it is called on the screen on view at that moment.
            void (StartScreen::*show)();
            const char* suffix;
        } pages[] = {{&StartScreen::ShowSettings, "_settings.png"}, {&StartScreen::ShowAchievements, "_achievements.png"}};
        for (const auto& page : pages) {
            (shownStartScreen(fx)->*page.show)();
            QCoreApplication::processEvents();
            const QString name = QString::fromLatin1(c.picture).replace(QLatin1String(".png"), QLatin1String(page.suffix));
            EXPECT_TRUE(window->grab().save(rkv_test::ProgramEnvironment::artefactFolder() + QLatin1Char('/') + name));
            const QStringList pageProblems = rkv_test::layoutProblems(window);
            EXPECT_TRUE(pageProblems.isEmpty()) << name.toStdString() << ":\n" << pageProblems.join('\n').toStdString();
        }
    }
}

// A damaged settings file is kept aside and told once, after whatever the start screen shows first; the next start
// reads the settings the program wrote and tells nothing.
TEST(StartScreen, ADamagedSettingsFileIsKeptAsideAndToldOnce)
{
    // The second round of events handles whatever the deletions set off in turn.
    const auto settle = [] {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    };
    // The texts of the message dialogs of a start, each closed by its own OK in turn.
    const auto toldTexts = [&settle](BaseScreen* base) {
        QStringList texts;
        // The limit of five ends the loop even if a dialog does not close or new ones keep coming.
        for (int i = 0; i < 5 && base->currentDialog(); ++i) {
            BaseDialog* dialog = base->currentDialog();
            if (auto* text = dialog->findChild<QLabel*>(QStringLiteral("dialog_text"))) {
                // Collected before the click, because the label goes away with its dialog.
                texts << text->text();
                // The box is as tall as its text: nothing is clipped at the top or the bottom.
                EXPECT_GE(text->height(), text->heightForWidth(text->width())) << text->text().toStdString();
                EXPECT_LE(text->geometry().bottom(), text->parentWidget()->height()) << text->text().toStdString();
            }
            auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("dialog_button_ok"));
            // A dialog without an OK button cannot be closed this way, so the loop stops and
            // leaves it open.
            if (!ok)
                break;
            QTest::mouseClick(ok, Qt::LeftButton);
            settle();
        }
        return texts.join(QLatin1Char('\n'));
    };
    rkv_test::ShellFixture fx;
    // The first start and stop leave an ordinary settings file behind; the test then overwrites
    // it.
    fx.start();
    fx.stop();
    const QString settings = fx.prefs + QStringLiteral("/settings.dat");
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The length is given explicitly: four bytes and the eight characters of " garbage" make 12.
    file.write(QByteArray("\x7f\xff\xff\xff garbage", 12));
    file.close();

    fx.start();
    settle();
    const QString told = toldTexts(fx.baseScreen());
    // Any message of this start may hold the name, since the texts of all its dialogs are joined.
    // What counts is that the user learns where the old file went.
    EXPECT_TRUE(told.contains(QStringLiteral("settings.dat.damaged"))) << told.toStdString();
    EXPECT_TRUE(QFileInfo(settings + QStringLiteral(".damaged")).isFile());
    EXPECT_TRUE(QFileInfo(settings).isFile()) << "the start writes the settings anew";
    fx.stop();

    fx.start();
    settle();
    // Looks only for the file's name, so an unrelated message at this start would not fail the
    // test.
    EXPECT_FALSE(toldTexts(fx.baseScreen()).contains(QStringLiteral("settings.dat"))) << "told once";
    fx.stop();
}
