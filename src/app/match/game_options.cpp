// The live game's options dialog without widgets: the speed items and the watch modes' rows.
#include "app/match/game_options.h"

#include <QtCore/QCoreApplication>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("GameOptionsDialog", text);
}

}  // namespace

QVector<QString> gameSpeedItems()
{
    return {tr("Very Slow"), tr("Slow"), tr("Normal"), tr("Fast"), tr("Very Fast")};
}

QVector<WatchModeItem> watchModeItems()
{
    return {{tr("Full"), 0},           {tr("No Highlights"), 1},      {tr("All Goals"), 2},
            {tr("Many Highlights"), 3}, {tr("Average Highlights"), 4}, {tr("Few Highlights"), 5}};
}

// The row is looked up in the list watchModeItems() returns, so both stay in step when entries are
// moved: row 5 gives mode 5, row 6 gives -1.
int watchModeOfRow(int row)
{
    const QVector<WatchModeItem> items = watchModeItems();
    return row >= 0 && row < items.size() ? items.at(row).mode : -1;
}

int rowOfWatchMode(int mode)
{
    const QVector<WatchModeItem> items = watchModeItems();
    // Compares the stored modes instead of taking the mode as an index, so the answer does not
    // depend on modes equalling row numbers.
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).mode == mode)
            return i;
    return -1;
}
