// Money, count, decimal, proportion and star-rating texts.
#include "foundation/number_text.h"

#include "foundation/settings.h"

#include <QtCore/QChar>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr QChar kEuroSign(0x20AC);

int currencySetting()
{
    return g_CSettings ? g_CSettings->currency : 0;
}

// Separators before the last three characters (texts of 4 to 9) and before the three in front of
// those (texts of 7 to 9), never right after a minus sign; shorter and longer texts stay plain.
QString groupDigits(QString text, QChar separator)
{
    const int n = text.size();
    if (n < 4 || n > 9)
        return text;
    const bool negative = text.startsWith(QLatin1Char('-'));
    auto separateAt = [&](int pos) {
        if (pos <= 0 || (pos == 1 && negative))
            return;
        text.insert(pos, separator);
    };
    // The inner separator first, so the outer position still counts in the plain text.
    separateAt(n - 3);
    if (n >= 7)
        separateAt(n - 6);
    return text;
}

}  // namespace

QString moneyToString(int32_t amount)
{
    const int currency = currencySetting();
    int32_t converted;
    switch (currency) {
    case 0:
        converted = amount;
        break;
    case 1:
        // The rate is below one, so the truncated product always fits.
        converted = int32_t(double(amount) * 0.94);
        break;
    case 2:
        converted = int32_t(double(amount) * 0.69);
        break;
    default:
        return QString();
    }
    const QString digits = QString::number(converted);
    if (currency == 2)
        return groupDigits(digits, QLatin1Char('.')) + kEuroSign;
    return QStringLiteral("$%1").arg(groupDigits(digits, QLatin1Char(',')));
}

int32_t moneyFromText(const QString& text)
{
    QString digits;
    for (const QChar c : text)
        if (c.isDigit())
            digits.append(c);
    if (digits.isEmpty())
        return 0;
    const bool negative = text.trimmed().startsWith(QLatin1Char('-')) || text.contains(QStringLiteral("$-"));
    double shown = digits.left(12).toDouble();
    switch (currencySetting()) {
    case 1:
        shown /= 0.94;
        break;
    case 2:
        shown /= 0.69;
        break;
    default:
        break;
    }
    const double amount = std::min<double>(std::round(shown), double(INT32_MAX));
    return int32_t(negative ? -amount : amount);
}

QString currencyPrefix()
{
    switch (currencySetting()) {
    case 0:
        return QStringLiteral("US$ ");
    case 1:
        return QStringLiteral("C$ ");
    case 2:
        return QString(kEuroSign) + QLatin1Char(' ');
    default:
        return QString();
    }
}

QString countText(int32_t n, const QString& one, const QString& many)
{
    return QString::number(n) + QLatin1Char(' ') + (n == 1 ? one : many);
}

QString groupedNumberText(int32_t n)
{
    return groupDigits(QString::number(n), QLatin1Char(','));
}

QString numberText(int32_t decimals, double value)
{
    if (decimals < 0)
        decimals = 0;
    else if (decimals > kMaxNumberTextDecimals)
        decimals = kMaxNumberTextDecimals;
    return QStringLiteral("%1").arg(value, 0, 'f', int(decimals));
}

QString fractionText(double value)
{
    if (value == 0.0)
        return QStringLiteral(".000");
    if (!std::isfinite(value))
        return numberText(3, value);
    if (value < 0.0)
        return QLatin1Char('-') + fractionText(-value);
    // Rounding before the form is chosen keeps three digits at the borders (0.9996, 0.0996).
    const double thousandths = std::floor(value * 1000.0 + 0.5);
    if (thousandths >= 1000.0)
        return numberText(3, value);
    return QLatin1Char('.') + QStringLiteral("%1").arg(int(thousandths), 3, 10, QLatin1Char('0'));
}

double starScale(double rating)
{
    double stars = rating - 4.5;
    // Written so that a rating that is not a number gets the lowest stars.
    if (!(stars >= 0.5))
        stars = 0.5;
    else if (stars > 5.0)
        stars = 5.0;
    return stars;
}

QString starRatingText(double rating, int32_t scoutReportLevel)
{
    const double stars = starScale(rating);
    const int whole = int(stars);
    const int rounded = int(std::floor(stars + 0.5));
    QString text = rounded > whole ? QStringLiteral("%1.5").arg(whole) : QStringLiteral("%1.0").arg(whole);

    if (scoutReportLevel == kStarRatingNoTeam)
        return text;
    if (scoutReportLevel == kStarRatingNoReport)
        return text + QLatin1Char('e');
    if (scoutReportLevel <= 1)
        text += QLatin1Char('d');
    else if (scoutReportLevel == 2)
        text += QLatin1Char('c');
    else if (scoutReportLevel == 3)
        text += QLatin1Char('b');
    else if (scoutReportLevel == 4)
        text += QLatin1Char('a');
    return text;
}

int32_t roundMoney(int32_t amount, bool up)
{
    int64_t step;
    if (amount < 10000)
        step = 100;
    else if (amount < 100000)
        step = 500;
    else if (amount < 1000000)
        step = 5000;
    else
        step = 10000;

    const int64_t value = amount;
    // Floor division, so negative amounts round the same way as positive ones.
    int64_t below = value / step * step;
    if (below > value)
        below -= step;
    const int64_t above = below == value ? value : below + step;

    int64_t result = up ? above : below;
    if (result > std::numeric_limits<int32_t>::max())
        result = below;
    else if (result < std::numeric_limits<int32_t>::min())
        result = above;
    return int32_t(result);
}

double halfStars(double value)
{
    // A value that is no number (a corrupt rating) shows no stars rather than a text of "nan".
    if (!std::isfinite(value))
        return 0.0;
    const double half = value / 2.0;
    const double whole = std::trunc(half);
    return std::round(half) > whole ? whole + 0.5 : whole;
}

QString ratingBarName(int32_t rating)
{
    const int32_t shown = std::max<int32_t>(0, std::min<int32_t>(rating, 20));
    return QStringLiteral("rating_bar_%1").arg(shown, 2, 10, QLatin1Char('0'));
}
