// The corner a pop-up menu opens at: inside the window, flipped or pushed back from the edges it would cross.
#include "app/widgets/menu_geometry.h"

#include <gtest/gtest.h>

namespace {

// One placement: the pointer, the menu's size and the top left corner expected for them. The text
// in what is printed when a check fails.
struct MenuCase
{
    const char* what;
    QPoint pointer;
    QSize size;
    QPoint corner;
};

TEST(MenuGeometry, TheWholeMenuLiesInsideTheArea)
{
    const QRect window(0, 0, 1440, 900);
    // The low row would end at 700 + 500 = 1200, below 900, so it flips to 700 - 500 = 200. The
    // mid-height row fits neither way, as 500 + 600 = 1100 and 500 - 600 is negative, so it starts
    // at 900 - 600 = 300.
    const MenuCase cases[] = {
        {"room below and right: at the pointer", {100, 100}, {250, 400}, {100, 100}},
        {"a low row: opens upwards, ending at the pointer", {600, 700}, {250, 500}, {600, 200}},
        {"a mid-height row, room neither way: ends at the bottom edge", {600, 500}, {250, 600}, {600, 300}},
        {"too tall to open either way: pushed up to end at the bottom", {600, 450}, {250, 700}, {600, 200}},
        {"near the right edge: opens to the left", {1400, 100}, {300, 200}, {1100, 100}},
        {"taller than the window: starts at the top, the title in view", {600, 450}, {250, 1200}, {600, 0}},
        {"wider than the window: starts at the left edge", {600, 100}, {2000, 200}, {0, 100}},
        {"at the bottom right corner", {1439, 899}, {200, 300}, {1239, 599}},
    };
    for (const MenuCase& c : cases) {
        const QPoint corner = fittedMenuPosition(window, c.pointer, c.size);
        EXPECT_EQ(corner, c.corner) << c.what;
        // A menu larger than the window in either direction can't lie inside it, so containment is
        // asked only of those that fit.
        if (c.size.width() <= window.width() && c.size.height() <= window.height()) {
            EXPECT_TRUE(window.contains(QRect(corner, c.size))) << c.what;
        }
    }
}

TEST(MenuGeometry, TheAreaIsTheWindowWhereTheMenuFitsThereElseTheScreen)
{
    const QRect window(200, 100, 1000, 600);
    const QRect screen(0, 0, 1920, 1080);
    EXPECT_EQ(menuArea(window, screen, QSize(300, 500)), window);
    EXPECT_EQ(menuArea(window, screen, QSize(300, 800)), screen) << "taller than the window";
    // A default QRect is null, with width and height 0, and stands for having no window.
    EXPECT_EQ(menuArea(QRect(), screen, QSize(300, 500)), screen) << "no window";
    // A window partly off the screen: its visible part.
    EXPECT_EQ(menuArea(QRect(-100, 0, 1000, 600), screen, QSize(300, 500)), QRect(0, 0, 900, 600));
}

}  // namespace
