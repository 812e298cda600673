// The size the main window takes from the resolution and display-mode preferences.
#pragma once

#include <QtCore/QSize>
#include <QtCore/QString>

// The size a resolution text names ("1440 * 900"); 0 x 0 for any other text, "Maximized" among them.
QSize resolutionFromText(const QString& text);

struct WindowSizeDecision
{
    bool fullScreen = true;
    QSize size;  // the window's client size; the full screen size when fullScreen
};

// Windowed: the named size when it fits the usable area (the available area less the window frame); "Maximized"
// or an unknown text takes the usable area; below 1280 x 768 the window goes full screen. Full-screen mode, or a
// windowed size that cannot be met, gives the full screen.
WindowSizeDecision decideWindowSize(const QString& resolution, bool windowed, const QSize& usable,
                                    const QSize& fullScreen);
