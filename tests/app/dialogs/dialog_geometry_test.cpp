// Where a dialog's panel and buttons lie, at every window size.
#include "app/dialogs/dialog_geometry.h"

#include <gtest/gtest.h>

// Checks the panel and button rectangles against numbers worked out by hand. The spare width and
// height are halved, rounding down: 1023 - 580 = 443 gives x 221. A panel larger than the window
// starts at 0, 0 and keeps its size.
TEST(DialogGeometry, PanelCentredByWidthAndInsideTheWindow)
{
    struct Case
    {
        int W, H, w, h, offset;
        QRect panel;
    };
    const Case cases[] = {
        {1280, 720, 500, 180, 0, {390, 270, 500, 180}},
        {1000, 720, 500, 180, 0, {250, 270, 500, 180}},
        {1023, 576, 580, 260, 0, {221, 158, 580, 260}},
        {1000, 576, 1000, 300, 0, {0, 138, 1000, 300}},
        {900, 500, 1000, 600, 0, {0, 0, 1000, 600}},
        {1440, 900, 500, 180, 40, {470, 400, 500, 180}},
        {1440, 900, 500, 180, 500, {470, 720, 500, 180}},  // pushed down no further than the window's edge
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dialogPanelRect(c.W, c.H, c.w, c.h, c.offset), c.panel) << c.W << " x " << c.H << ", " << c.w;
    }
}

TEST(DialogGeometry, Buttons)
{
    // Cancel ends 12 from the right and bottom edges (591 + 97 = 688); OK sits 10 to its left or
    // takes its corner.
    EXPECT_EQ(dialogCancelButtonRect(700, 350), QRect(591, 305, 97, 33));
    EXPECT_EQ(dialogOkButtonRect(700, 350, true), QRect(506, 305, 75, 33));
    EXPECT_EQ(dialogOkButtonRect(700, 350, false), QRect(613, 305, 75, 33));
}
