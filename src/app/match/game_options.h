// The live game's options dialog without widgets: its speed items and the watch modes with the value each row sends.
#pragma once

#include <QtCore/QString>
#include <QtCore/QVector>

struct WatchModeItem {
    QString text;
    int mode = 0;
};
// "Very Slow" to "Very Fast", row index = speed level 0-4.
QVector<QString> gameSpeedItems();
// "Full" (0) to "Few Highlights" (5), in their rows.
QVector<WatchModeItem> watchModeItems();
// The watch mode a row of the watch-mode box stands for; -1 for a row outside the list.
int watchModeOfRow(int row);
// The row that shows a watch mode; -1 for a mode outside 0-5 (the box then shows no current row).
int rowOfWatchMode(int mode);
