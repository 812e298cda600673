// The Hall of Fame screen's rows without widgets: the inducted skaters or goalies with their regular-season career
// sums, first and last season.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <cstdint>

constexpr int kHofSkaters = 0;
constexpr int kHofGoalies = 1;
constexpr int kHofIdColumn = 26;

struct HofRow
{
    int32_t playerId = -1;      // his place in g_RetiredPlayerList
    QString position;           // short position text
    QString name;               // full name
    int nationIndex = -1;       // -1 when the nation index lies beyond the nation list
    int firstYear = 9999;       // 9999 and 0 without lines
    int lastYear = 0;
    QVector<int64_t> sums;      // the number columns after "LY", in column order
    QString minutes;            // goalies: the "Min" column's text
};

// The column headers of the mode (0 skaters, 1 goalies), from "POS" on; empty for another mode.
QStringList hofColumnHeaders(int mode);
// Their widths (a width below 1 stretches), in the same order.
QVector<int> hofColumnWidths(int mode);
// The inductees of the mode in induction order; ids beyond the retired list are skipped. Skater sums wrap at
// 16 bits as the season lines' counters do (plus-minus is signed), goalie sums are whole ints.
QList<HofRow> hofRows(int mode);
// The column the rows are sorted by, highest first: "PTS" for skaters, "W" for goalies.
int hofDefaultSortColumn(int mode);
