// Date, clock, ice-time, span and season texts.
#include "foundation/date_text.h"

#include "foundation/settings.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QLocale>

namespace {

// Dates, clock times, spans and seasons are turned into display text here. The date functions
// share one path: an invalid date gives an empty text, then the date format setting picks the
// layout. Format 0 takes month names from the two tables below through the translation, format 1
// takes them from the system locale, and any other value gives an empty text. The clock, season
// and span functions do not consult that setting.
const char* const kMonthNames[12] = {
    QT_TRANSLATE_NOOP("QObject", "January"),   QT_TRANSLATE_NOOP("QObject", "February"),
    QT_TRANSLATE_NOOP("QObject", "March"),     QT_TRANSLATE_NOOP("QObject", "April"),
    QT_TRANSLATE_NOOP("QObject", "May"),       QT_TRANSLATE_NOOP("QObject", "June"),
    QT_TRANSLATE_NOOP("QObject", "July"),      QT_TRANSLATE_NOOP("QObject", "August"),
    QT_TRANSLATE_NOOP("QObject", "September"), QT_TRANSLATE_NOOP("QObject", "October"),
    QT_TRANSLATE_NOOP("QObject", "November"),  QT_TRANSLATE_NOOP("QObject", "December"),
};

// Indexed by month minus 1, like the long names. The full stop is part of each entry, so callers
// add none; May is not shortened and has none.
const char* const kShortMonthNames[12] = {
    QT_TRANSLATE_NOOP("QObject", "Jan."), QT_TRANSLATE_NOOP("QObject", "Feb."),
    QT_TRANSLATE_NOOP("QObject", "Mar."), QT_TRANSLATE_NOOP("QObject", "Apr."),
    QT_TRANSLATE_NOOP("QObject", "May"),  QT_TRANSLATE_NOOP("QObject", "Jun."),
    QT_TRANSLATE_NOOP("QObject", "Jul."), QT_TRANSLATE_NOOP("QObject", "Aug."),
    QT_TRANSLATE_NOOP("QObject", "Sep."), QT_TRANSLATE_NOOP("QObject", "Oct."),
    QT_TRANSLATE_NOOP("QObject", "Nov."), QT_TRANSLATE_NOOP("QObject", "Dec."),
};

// The context must be the same "QObject" the texts are marked with, or the lookup finds no
// translation and returns the English text.
QString translated(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

int dateFormatSetting()
{
    // Before the settings object exists, dates come out in format 0.
    return g_CSettings ? g_CSettings->date_format : 0;
}

}  // namespace

QString monthName(int32_t month)
{
    // Guards the table index: month 0 or 13 would read outside the twelve entries.
    if (month < 1 || month > 12)
        return QString();
    return translated(kMonthNames[month - 1]);
}

QString shortMonthName(int32_t month)
{
    if (month < 1 || month > 12)
        return QString();
    return translated(kShortMonthNames[month - 1]);
}

QString ordinalText(int32_t n)
{
    switch (n) {
    case 1:
        return QStringLiteral("1st");
    case 2:
        return QStringLiteral("2nd");
    case 3:
        return QStringLiteral("3rd");
    default:
        break;
    }
    // Covers 4 to 20, including 11, 12 and 13, and also gives "th" to zero and negative numbers,
    // so the remainders below see only 21 and up.
    if (n < 21)
        return QStringLiteral("%1th").arg(n);
    const int lastTwo = n % 100;
    const char* suffix = "th";
    // The teens of every hundred keep "th": 111 leaves 11 and gives "111th", while 121 leaves 21
    // and gives "121st".
    if (lastTwo < 11 || lastTwo > 13) {
        switch (n % 10) {
        case 1:
            suffix = "st";
            break;
        case 2:
            suffix = "nd";
            break;
        case 3:
            suffix = "rd";
            break;
        default:
            break;
        }
    }
    return QString::number(n) + QLatin1String(suffix);
}

QString dateText(const QDate& date, bool withOrdinal)
{
    if (!date.isValid())
        return QString();
    // withOrdinal matters in format 0 only: 4 July 2024 is "July 4th, 2024" with it and "July 4,
    // 2024" without, before translation. Format 1 puts the plain day first with a full stop.
    switch (dateFormatSetting()) {
    case 0:
        return QStringLiteral("%1 %2, %3")
            .arg(monthName(date.month()), withOrdinal ? ordinalText(date.day()) : QString::number(date.day()),
                 QString::number(date.year()));
    case 1:
        return QStringLiteral("%1. %2, %3")
            .arg(QString::number(date.day()), QLocale::system().monthName(date.month(), QLocale::LongFormat),
                 QString::number(date.year()));
    default:
        return QString();
    }
}

QString dayMonthText(const QDate& date)
{
    if (!date.isValid())
        return QString();
    switch (dateFormatSetting()) {
    case 0:
        return QStringLiteral("%1 %2").arg(shortMonthName(date.month()), ordinalText(date.day()));
    case 1:
        return QStringLiteral("%1. %2")
            .arg(QString::number(date.day()), QLocale::system().monthName(date.month(), QLocale::ShortFormat));
    default:
        return QString();
    }
}

QString shortDateText(const QDate& date)
{
    if (!date.isValid())
        return QString();
    switch (dateFormatSetting()) {
    case 0:
        return QStringLiteral("%1 %2, %3")
            .arg(shortMonthName(date.month()), ordinalText(date.day()), QString::number(date.year()));
    case 1:
        return QStringLiteral("%1. %2, %3")
            .arg(QString::number(date.day()), QLocale::system().monthName(date.month(), QLocale::ShortFormat),
                 QString::number(date.year()));
    default:
        return QString();
    }
}

QString numericDateText(const QDate& date)
{
    if (!date.isValid())
        return QString();
    const QString day = QString::number(date.day());
    const QString month = QString::number(date.month());
    const QString year = QString::number(date.year());
    // 4 July 2024 is "7/4/2024" in format 0 and "4/7/2024" in format 1, without zero padding.
    switch (dateFormatSetting()) {
    case 0:
        return QStringLiteral("%1/%2/%3").arg(month, day, year);
    case 1:
        return QStringLiteral("%1/%2/%3").arg(day, month, year);
    default:
        return QString();
    }
}

QString twoDigitYear(uint16_t year)
{
    // Only the century's start is subtracted, so 1987 gives "87" and 2005 gives "05", but 1899
    // stays "1899" and 2100 gives "100".
    int shown = year;
    if (year >= 2000)
        shown -= 2000;
    else if (year >= 1900)
        shown -= 1900;
    return shown < 10 ? QStringLiteral("0%1").arg(shown) : QString::number(shown);
}

QString seasonText(uint16_t year)
{
    // The season is named by its starting year: 1999 gives "1999/00".
    return QStringLiteral("%1/%2").arg(QString::number(year), twoDigitYear(uint16_t(year + 1)));
}

QString clockText(int32_t seconds, bool minutesOnly)
{
    // A negative time gives "00:00" even when only minutes are wanted.
    if (seconds < 0)
        return QStringLiteral("00:00");
    const int32_t minutes = seconds / 60;
    if (minutesOnly)
        return QString::number(minutes);
    const int32_t part = seconds % 60;
    // Seconds are padded here and minutes below 10 on the next line, so 65 gives "01:05";
    // minutesOnly has already returned a bare "1".
    const QString text = QStringLiteral("%1:%2").arg(minutes).arg(part, 2, 10, QLatin1Char('0'));
    return minutes <= 9 ? QLatin1Char('0') + text : text;
}

QString timeOnIceText(int32_t seconds)
{
    if (seconds <= 0)
        return QStringLiteral("0:00");
    // Minutes are neither padded nor split into hours: 65 gives "1:05" and 3725 gives "62:05".
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString durationText(uint16_t days)
{
    const int n = days;
    if (n == 1)
        return translated(QT_TRANSLATE_NOOP("QObject", "%1 day")).arg(1);
    // Zero lands here as "0 days". Weeks start at 14 days and months at 65, so both counts begin
    // at 2 and need no singular form.
    if (n <= 13)
        return translated(QT_TRANSLATE_NOOP("QObject", "%1 days")).arg(n);
    // Halves round up: (2n + d) / 2d is n / d rounded half up.
    if (n <= 64)
        return translated(QT_TRANSLATE_NOOP("QObject", "%1 weeks")).arg((2 * n + 7) / 14);
    // A month counts as 30 days: 74 gives 178 / 60 = 2, and 75 gives 180 / 60 = 3.
    return translated(QT_TRANSLATE_NOOP("QObject", "%1 months")).arg((2 * n + 30) / 60);
}

QString yearsText(uint16_t years)
{
    if (years == 1)
        return QStringLiteral("1 year");
    // The count passed to translate replaces %n and lets a translation choose its plural form.
    return QCoreApplication::translate("QObject", "%n years", nullptr, int(years));
}
