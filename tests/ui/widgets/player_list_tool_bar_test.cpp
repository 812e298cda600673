// The player-list tool bar offscreen: its parts' places, the league lists' column sets and the season part.
#include "app/league/league_roster_lists.h"
#include "support/widgets/connection_guard.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/pager_label.h"
#include "ui/widgets/player_list_tool_bar.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

// Choices are placed from the right edge in the order they were added: 1000 - 5 - 150 = 845, then
// 845 - 3 - 150 = 692, then 692 - 3 - 160 = 529, where 3 is the shape's gap. From the left, the
// button ends at 75 and the pager follows at 80.
TEST(PlayerListToolBar, LaysItsChoicesFromTheRightAndItsButtonsFromTheLeft)
{
    rkv_test::ConnectionGuard guard;
    QWidget box;
    box.resize(1000, 600);
    PlayerListToolBar::Shape shape;
    shape.pager = true;
    shape.gap = 3;
    PlayerListToolBar bar(&box, shape);
    ComboBox* first = bar.addChoice(150, 36);
    ComboBox* sets = bar.addContentChoice(150, 270);
    ComboBox* split = bar.addSplitChoice(160, 34);
    bar.place(0, 0, 1000);
    EXPECT_EQ(bar.geometry(), QRect(0, 0, 1000, 31));
    EXPECT_EQ(first->geometry(), QRect(845, 4, 150, 27));
    EXPECT_EQ(sets->geometry(), QRect(692, 4, 150, 27));
    EXPECT_EQ(split->geometry(), QRect(529, 4, 160, 27));
    EXPECT_EQ(bar.filterButton()->geometry(), QRect(5, 5, 70, 25));
    EXPECT_EQ(bar.pager()->geometry(), QRect(80, 7, 225, 20));
    EXPECT_EQ(bar.contentBox(), sets);
    EXPECT_EQ(bar.splitBox(), split);
    // A narrower list moves the choices with its right edge.
    bar.place(0, 0, 800);
    // The right margin of 5 is kept: 800 - 5 - 150 = 645.
    EXPECT_EQ(first->x(), 645);
    // Without the button and the page switch the bar has neither.
    PlayerListToolBar plain(&box, PlayerListToolBar::Shape{false, false, 0, 27, 2, 5});
    // Both getters return null for a part the shape leaves out, so a caller has to check before
    // using it.
    EXPECT_EQ(plain.filterButton(), nullptr);
    EXPECT_EQ(plain.pager(), nullptr);
}

TEST(PlayerListToolBar, TheSeasonPartShowsBesideAStatisticsSetOnly)
{
    rkv_test::ConnectionGuard guard;
    QWidget box;
    box.resize(1000, 600);
    PlayerListToolBar bar(&box, {});
    bar.addContentChoice(150, 270);
    bar.addSplitChoice(150, 34);
    bar.place(0, 0, 1000);
    box.show();
    ASSERT_EQ(bar.splitBox()->count(), 2);
    EXPECT_EQ(bar.splitBox()->itemData(1).toInt(), 5);
    // The result tells whether the chosen set has a season part: false for set 0, which hides the
    // split box, and true for set 11, which brings it back.
    EXPECT_FALSE(bar.showLeagueRosterSets(0, false));
    EXPECT_TRUE(bar.splitBox()->isHidden());
    // Separators take up indexes in the box, so a set's number is not its row and has to be looked
    // up.
    EXPECT_EQ(bar.contentBox()->currentIndex(), leagueRosterIndexOf(0, false));
    EXPECT_EQ(bar.contentBox()->count(), leagueRosterEntries(false).size());  // separators included
    EXPECT_TRUE(bar.showLeagueRosterSets(11, false));
    EXPECT_FALSE(bar.splitBox()->isHidden());
    EXPECT_EQ(bar.contentBox()->currentIndex(), leagueRosterIndexOf(11, false));
    // The argument is the value an item carries and not its index: 5 selects row 1, and 1 selects
    // row 0.
    bar.showSplit(5);
    EXPECT_EQ(bar.splitBox()->currentIndex(), 1);
    bar.showSplit(1);
    EXPECT_EQ(bar.splitBox()->currentIndex(), 0);
}
