// The colours that rate a value on the screens, and a colour as a style sheet's rgba() text.
#include "foundation/colour_rules.h"

namespace {

// The eight colours of the rating scales, worst first.
const char* const kScaleColours[8] = {"#A20000", "#FF3333", "#FF9933", "#000000",
                                      "#6C90D1", "#003EAF", "#66B76C", "#00870A"};

QColor scaleColour(int value, const int (&upperBounds)[7])
{
    int band = 0;
    while (band < 7 && value > upperBounds[band])
        ++band;
    return QColor(QLatin1String(kScaleColours[band]));
}

}  // namespace

QColor reputationColor(int reputation)
{
    static const int bounds[7] = {10, 30, 50, 65, 80, 90, 98};
    return scaleColour(reputation, bounds);
}

QColor ratingColor(int rating)
{
    static const int bounds[7] = {4, 6, 8, 10, 12, 14, 16};
    return scaleColour(rating, bounds);
}

QString ratingColorName(int rating)
{
    if (rating < 5)
        return QStringLiteral("#A20000");
    if (rating <= 8)
        return QStringLiteral("#FF9933");
    if (rating <= 11)
        return QString();
    if (rating <= 15)
        return QStringLiteral("#003EAF");
    return QStringLiteral("#00870A");
}

QString rgbaText(const QColor& colour)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(colour.red()).arg(colour.green()).arg(colour.blue()).arg(colour.alpha());
}
