// The window size from the resolution and display-mode preferences on screens of different sizes.
#include "services/window_size.h"

#include <gtest/gtest.h>

// Checks how a resolution text, the windowed preference and the two screen sizes become a window
// size or the full screen, and which texts count as a resolution at all.
TEST(WindowSize, ResolutionTextAndScreenGiveAWindowOrTheFullScreen)
{
    struct Case
    {
        const char* resolution;
        bool windowed;
        // The area a window may fill, smaller than the full screen below it. A windowed result
        // never exceeds it: 2560 * 1600 on a usable 2560 x 1560 gives 2560 x 1560.
        QSize usable;
        QSize full;
        bool fullScreen;
        QSize size;
    };
    // With windowed false the resolution text has no say: 1440 * 900 on a 1920 x 1080 screen gives
    // the full 1920 x 1080.
    const Case cases[] = {
        {"1440 * 900", true, {1920, 1040}, {1920, 1080}, false, {1440, 900}},
        {"1920 * 1080", true, {1600, 860}, {1600, 900}, false, {1600, 860}},  // too big: the usable area
        {"1920 * 1080", true, {1270, 740}, {1280, 768}, true, {1280, 768}},   // and that is below 1280 x 768
        {"Maximized", true, {1920, 1040}, {1920, 1080}, false, {1920, 1040}},
        {"Maximized", true, {1024, 728}, {1024, 768}, true, {1024, 768}},
        {"1280 * 768", true, {1280, 768}, {1280, 800}, false, {1280, 768}},   // exactly fits
        {"1280*768", true, {1920, 1040}, {1920, 1080}, false, {1920, 1040}},  // unknown text: like maximized
        {"1440 * 900", false, {1920, 1040}, {1920, 1080}, true, {1920, 1080}},
        {"2560 * 1600", true, {2560, 1560}, {2560, 1600}, false, {2560, 1560}},
    };
    for (const Case& c : cases) {
        const WindowSizeDecision d =
            decideWindowSize(QString::fromLatin1(c.resolution), c.windowed, c.usable, c.full);
        EXPECT_EQ(d.fullScreen, c.fullScreen) << c.resolution << " on " << c.full.width();
        EXPECT_EQ(d.size, c.size) << c.resolution << " on " << c.full.width();
    }
}

TEST(WindowSize, NamedResolutions)
{
    EXPECT_EQ(resolutionFromText("1360 * 768"), QSize(1360, 768));
    EXPECT_EQ(resolutionFromText("1600 * 1200"), QSize(1600, 1200));
    // One leading blank is enough to miss. The answer is then 0 x 0, the same as for "Maximized",
    // so a caller cannot tell an unknown text from it.
    EXPECT_EQ(resolutionFromText(" 1440 * 900"), QSize(0, 0));
    EXPECT_EQ(resolutionFromText("Maximized"), QSize(0, 0));
}
