// Where a screenshot goes: the "screenshots" folder of the user's folder and the first free file name in it.
#pragma once

#include <QtCore/QString>

// The highest number a screenshot file takes.
constexpr int kLastScreenshotNumber = 9999999;

// "screenshot_%1.png" with the first number from 1 upwards whose name the folder does not hold yet (a missing
// folder holds none); when every number up to kLastScreenshotNumber is taken, the last one, which is then replaced.
QString nextScreenshotName(const QString& folder);

// The file the next screenshot is written to, or why there is none.
struct ScreenshotTarget
{
    QString path;   // empty when there is no place to write to
    QString error;  // the message for the user; empty when path is set
};
// The next file in "screenshots" inside userFolder, the folder being made when it is missing. Without a user folder,
// or when "screenshots" cannot be made, there is no path and the error says so.
ScreenshotTarget screenshotTarget(const QString& userFolder);

// The message for a screenshot that could not be written to path.
QString screenshotNotSavedText(const QString& path);
