// The size the main window takes from the preferences.
#include "services/window_size.h"

// The text must match a table entry exactly, blanks around the star included: "1440 * 900" gives
// 1440 x 900, but "1440*900" gives 0 x 0.
QSize resolutionFromText(const QString& text)
{
    static const struct
    {
        const char* text;
        int width;
        int height;
    } sizes[] = {{"1280 * 1024", 1280, 1024}, {"1600 * 1200", 1600, 1200}, {"1280 * 768", 1280, 768},
                 {"1280 * 800", 1280, 800},   {"1360 * 768", 1360, 768},   {"1440 * 900", 1440, 900},
                 {"1680 * 1050", 1680, 1050}, {"1920 * 1200", 1920, 1200}, {"2560 * 1600", 2560, 1600},
                 {"1920 * 1080", 1920, 1080}, {"1600 * 900", 1600, 900}};
    for (const auto& s : sizes) {
        if (text == QLatin1String(s.text))
            return QSize(s.width, s.height);
    }
    return QSize(0, 0);
}

WindowSizeDecision decideWindowSize(const QString& resolution, bool windowed, const QSize& usable,
                                    const QSize& fullScreen)
{
    WindowSizeDecision decision;
    // The full screen result is filled in first, so each path that finds no windowed size can
    // return it as it stands.
    decision.size = fullScreen;
    if (!windowed)
        return decision;
    int w = resolutionFromText(resolution).width();
    int h = resolutionFromText(resolution).height();
    // One side too large drops the whole size, and the zeros lead into the usable area below:
    // "1920 * 1080" with 1904 x 1001 usable gives 1904 x 1001.
    if (w > usable.width() || h > usable.height())
        w = h = 0;
    if (resolution == QLatin1String("Maximized") || w == 0 || h == 0) {
        w = usable.width();
        h = usable.height();
        // A usable area of 1264 x 900 is too narrow, so the size returns to zero and full screen
        // stays.
        if (w < 1280 || h < 768)
            w = h = 0;
    }
    if (w != 0 && h != 0) {
        decision.fullScreen = false;
        decision.size = QSize(w, h);
    }
    return decision;
}
