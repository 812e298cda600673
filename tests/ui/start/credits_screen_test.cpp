// The credits screen reached from the start screen's CREDITS link: its tables and rows, BACK to the start screen with
// the history untouched, and pictures at the two window sizes on the X server.
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "app/start/credits_rows.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/start/credits_screen.h"
#include "ui/screens/start/start_screen.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

namespace {

// Lets a change of screen finish: the first pass handles the click's events, the second call
// carries out deferred deletes, and the last pass handles whatever those set off. Callers fetch
// currentScreen again afterwards instead of keeping the old pointer.
void settleCreditsScreen()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Returns the first button with both this object name and this exact text, or null, which
// openCredits turns into a null result of its own.
QPushButton* creditsLink(const StartScreen* s)
{
    for (auto* b : s->findChildren<QPushButton*>(QStringLiteral("start_screen_small")))
        if (b->text() == QLatin1String("CREDITS"))
            return b;
    return nullptr;
}

// Opens the credits with the start screen's link and returns them.
CreditsScreen* openCredits(rkv_test::ShellFixture& fx)
{
    auto* start = qobject_cast<StartScreen*>(fx.baseScreen()->currentScreen());
    if (!start || !creditsLink(start))
        return nullptr;
    QTest::mouseClick(creditsLink(start), Qt::LeftButton);
    settleCreditsScreen();
    // Read afresh after settling, so the result is the screen now showing; it is null if the click
    // led anywhere else.
    return qobject_cast<CreditsScreen*>(fx.baseScreen()->currentScreen());
}

// The text sits in a label placed on the cell, not in the tree item. A cell without a label gives
// an empty string, which equals an empty heading, so rows without a heading pass whether their
// first cell has an empty label or none.
QString cellTextCreditsScreen(Table* table, int row, int column)
{
    auto* label = qobject_cast<QLabel*>(table->itemWidget(table->topLevelItem(row), column));
    return label ? label->text() : QString();
}

}  // namespace

TEST(CreditsScreen, TheCreditsLinkOpensTheCreditsAndBackReturnsWithTheHistoryUntouched)
{
    rkv_test::ShellFixture fx;
    fx.start();
    // Taken after the start and before the click, so the comparison at the end spans both opening
    // the credits and going BACK.
    const int cursor = g_HistoryCursor;
    const int count = g_HistoryCount;
    CreditsScreen* credits = openCredits(fx);
    ASSERT_TRUE(credits);
    EXPECT_EQ(credits->screenId(), ScreenId::Credits);
    // geometry is relative to the parent, so equality with the base screen's rect means position
    // 0,0 as well as full size.
    EXPECT_EQ(credits->geometry(), fx.baseScreen()->rect()) << "over the whole window";
    // The bar may be absent, and then there is nothing to check; if it exists it must be hidden.
    if (UpperArea* bar = fx.baseScreen()->upperArea()) {
        EXPECT_FALSE(bar->isVisible());
    }
    auto* title = credits->findChild<QLabel*>(QStringLiteral("credits_title"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), QStringLiteral("RKV4 CREDITS"));
    QStringList headings;
    for (auto* h : credits->findChildren<HeaderLabel*>(QStringLiteral("header_one")))
        headings << h->text();
    // Compares order and number too, so a third heading or a swapped pair fails.
    EXPECT_EQ(headings, (QStringList{QStringLiteral("RKV TEAM"), QStringLiteral("RESEARCH / TESTING")}));

    // The tables, their rows and scroll bars.
    const struct
    {
        // Expected rows come from the credit data functions, so the loop compares each table with
        // its source. Only the research table is expected to show a scroll bar.
        Table* table;
        QVector<CreditRow> rows;
        Qt::ScrollBarPolicy scroll;
    } columns[] = {
        {credits->teamTable(), creditRows(teamCreditSections()), Qt::ScrollBarAlwaysOff},
        {credits->researchTable(), creditRows(researchCreditSections()), Qt::ScrollBarAlwaysOn},
    };
    for (const auto& c : columns) {
        ASSERT_TRUE(c.table);
        EXPECT_EQ(c.table->objectName(), QStringLiteral("CreditsScreen"));
        EXPECT_TRUE(c.table->isHeaderHidden());
        EXPECT_EQ(c.table->verticalScrollBarPolicy(), c.scroll);
        // Must stop the test on a mismatch: the loop below uses one index for both the table and
        // the expected rows.
        ASSERT_EQ(c.table->topLevelItemCount(), c.rows.size());
        for (int r = 0; r < c.rows.size(); ++r) {
            EXPECT_EQ(cellTextCreditsScreen(c.table, r, 0), c.rows.at(r).heading) << r;
            EXPECT_EQ(cellTextCreditsScreen(c.table, r, 1), c.rows.at(r).name) << r;
            // A row with a heading must also use the heading label type, which the text comparison
            // alone would not notice.
            if (!c.rows.at(r).heading.isEmpty()) {
                EXPECT_TRUE(qobject_cast<StandartLabelHead*>(c.table->itemWidget(c.table->topLevelItem(r), 0)));
            }
        }
    }
    // Fixed totals catch rows lost from or added to the data itself. The loop above cannot, as its
    // expected rows would change along with the table. A deliberate change to the credits means
    // updating 22 or 74 here.
    EXPECT_EQ(credits->teamTable()->topLevelItemCount(), 22);
    EXPECT_EQ(credits->researchTable()->topLevelItemCount(), 74);
    Table* notices = credits->noticeTable();
    ASSERT_TRUE(notices);
    EXPECT_EQ(notices->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Index 1 below needs this second row.
    ASSERT_EQ(notices->topLevelItemCount(), 2);
    EXPECT_EQ(cellTextCreditsScreen(notices, 1, 0), creditNoticeLines().at(1));

    auto* back = credits->findChild<QPushButton*>(QStringLiteral("action_button"));
    ASSERT_TRUE(back);
    // The object name does not say which action the button has, so its text is checked before the
    // click.
    EXPECT_EQ(back->text(), QStringLiteral("BACK"));
    QTest::mouseClick(back, Qt::LeftButton);
    settleCreditsScreen();
    // Asks for the current screen again, since the click on BACK replaced the credits; credits and
    // its children are not touched after this point.
    auto* start = qobject_cast<StartScreen*>(fx.baseScreen()->currentScreen());
    ASSERT_TRUE(start);
    EXPECT_EQ(start->currentPage(), StartScreen::Page::Menu);
    // Equal cursor and count mean that neither the way in nor the way back left an entry in the
    // history.
    EXPECT_EQ(g_HistoryCursor, cursor);
    EXPECT_EQ(g_HistoryCount, count);
    // And once more: the link works from the start screen the credits opened.
    ASSERT_TRUE(openCredits(fx));
}

TEST(CreditsScreenOnX, TheCreditsAtBothWindowSizesPassTheLayoutCheck)
{
    // Under any other platform plugin the test counts as skipped, not failed, and writes no
    // pictures.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X server of the test command";
    const struct
    {
        QSize window;
        const char* picture;
    } cases[] = {{{1920, 1080}, "credits_screen_1920x1080.png"}, {{1440, 900}, "credits_screen_1440x900.png"}};
    for (const auto& c : cases) {
        rkv_test::ShellFixture fx;
        Main* window = fx.startForWindow(c.window);
        // A window of another size would make the picture and the layout result belong to the
        // wrong case, so the test ends here, without trying the remaining size.
        ASSERT_EQ(window->size(), c.window) << c.picture;
        ASSERT_TRUE(openCredits(fx)) << c.picture;
        QTest::mouseMove(window, QPoint(2, 2));
        // Gives the new screen about 100 ms of event handling to lay out and paint before it is
        // grabbed.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() + QLatin1Char('/') + QLatin1String(c.picture);
        EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
        // Checks the whole window, because the credits cover all of it.
        const QStringList problems = rkv_test::layoutProblems(window) + rkv_test::cutTexts(window);
        EXPECT_TRUE(problems.isEmpty()) << c.picture << ":\n" << problems.join('\n').toStdString();
    }
}
