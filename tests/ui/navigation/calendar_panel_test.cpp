// The top bar's calendar panel: the day buttons browse the club's games of later days and the refresh brings the
// row back to tomorrow.
#include "foundation/date_text.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/upper_area.h"
#include "world/world_state.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

TEST(CalendarPanel, TheDayButtonsBrowseLaterGamesAndTheRefreshReturnsToTomorrow)
{
    rkv_test::ShellFixture fx;
    rkv_test::OpenGame game(fx);
    UpperArea* bar = game.bar;
    ASSERT_TRUE(bar);
    const QDate today = g_WorldState->current_date;
    game.addLeagueGame(today.addDays(2), 0, 1);
    QLabel* caption = bar->browsedDayCaptionLabel();
    QLabel* browsedGame = bar->calendarGameLabel(2);
    QPushButton* back = bar->calendarBackButton();
    ASSERT_TRUE(caption && browsedGame && back && bar->calendarNextButton());
    bar->UpdateUpperArea();
    EXPECT_EQ(caption->text(), QStringLiteral("Tomorrow"));
    EXPECT_FALSE(back->isEnabled());
    EXPECT_EQ(browsedGame->text(), QStringLiteral("No Game"));

    bar->calendarNextButton()->click();  // the day after tomorrow: the club's home game
    EXPECT_EQ(caption->text(), numericDateText(today.addDays(2)));
    EXPECT_TRUE(back->isEnabled());
    EXPECT_NE(browsedGame->text(), QStringLiteral("No Game"));
    bar->calendarNextSlot();
    EXPECT_EQ(caption->text(), numericDateText(today.addDays(3)));
    EXPECT_EQ(browsedGame->text(), QStringLiteral("No Game"));

    bar->calendarBackSlot();
    bar->calendarBackSlot();
    bar->calendarBackSlot();  // never before tomorrow
    EXPECT_EQ(caption->text(), QStringLiteral("Tomorrow"));
    EXPECT_FALSE(back->isEnabled());

    bar->calendarNextSlot();
    bar->UpdateUpperArea();
    EXPECT_EQ(caption->text(), QStringLiteral("Tomorrow"));
    EXPECT_FALSE(back->isEnabled());
    bar->calendarNextSlot();  // the browse starts again from tomorrow
    EXPECT_EQ(caption->text(), numericDateText(today.addDays(2)));

}
