// Calendar browsing: the browsed day's offset, date and caption.
#include "app/navigation/calendar_browsing.h"

#include "foundation/date_text.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

int nextBrowsedOffset(int offset)
{
    return std::min(std::max(offset, kFirstBrowsedOffset - 1) + 1, kLastBrowsedOffset);
}

int previousBrowsedOffset(int offset)
{
    return std::max(std::min(offset, kLastBrowsedOffset) - 1, kFirstBrowsedOffset);
}

BrowsedDay browsedDay(int offset, const QDate& today)
{
    const int clamped = std::min(std::max(offset, kFirstBrowsedOffset), kLastBrowsedOffset);
    BrowsedDay day;
    day.date = today.addDays(clamped - 1);
    day.previousEnabled = clamped > kFirstBrowsedOffset;
    // The top bar's own word, so one translation serves the bar's refresh and the browsing.
    day.caption = day.previousEnabled ? numericDateText(day.date)
                                      : QCoreApplication::translate("UpperArea", "Tomorrow");
    return day;
}
