// Texts for dates, game clocks, ice times, spans of days and season names.
#pragma once

#include <QtCore/QString>
#include <cstdint>

class QDate;

// The date texts follow the date order setting of g_CSettings: 0 month first, 1 day first, any other
// value gives empty texts. Without a settings object they behave as for the default 0 (month first).
// The day-first forms take their month names from the operating system's locale. An invalid date
// gives the empty text.

// "January" ... "December", translated; empty outside 1 to 12.
QString monthName(int32_t month);
// "Jan.", "Feb.", ..., "May", ..., "Dec.", translated; empty outside 1 to 12.
QString shortMonthName(int32_t month);
// n with its English ordinal suffix: "1st", "22nd", "111th"; below 21 other than 1 to 3, "%1th".
QString ordinalText(int32_t n);
// "March 4, 2014" (with the ordinal "March 4th, 2014"), or day first "4. March, 2014".
QString dateText(const QDate& date, bool withOrdinal);
// The short day and month for brief mentions: "Mar. 4th" (short month name and ordinal day), or day first
// "4. Mar" with the system locale's short month name.
QString dayMonthText(const QDate& date);
// "Mar. 4th, 2014", or day first "4. Mar, 2014".
QString shortDateText(const QDate& date);
// "3/4/2014", or day first "4/3/2014".
QString numericDateText(const QDate& date);
// The year within its century in at least two digits ("05", "95", 2105 gives "105"); years before
// 1900 stay whole.
QString twoDigitYear(uint16_t year);
// A season from its first calendar year: "2016/17".
QString seasonText(uint16_t year);
// Game clock "mm:ss" ("05:07", "65:00"), or the whole minutes alone ("5"). A negative value (the
// callers' -1 for no time) gives "00:00".
QString clockText(int32_t seconds, bool minutesOnly);
// Ice time "m:ss" with unpadded minutes ("1:05", "18:42"); "0:00" for 0 or less.
QString timeOnIceText(int32_t seconds);
// A span as days (up to 13), weeks (up to 64 days) or months, translated.
QString durationText(uint16_t days);
// "1 year", or the translated plural form "%n years".
QString yearsText(uint16_t years);
