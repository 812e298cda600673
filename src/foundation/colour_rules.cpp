// The colours that rate a value on the screens, a colour as a style sheet's rgba() text, and readable text and
// fills on the skin's dark strips.
#include "foundation/colour_rules.h"

#include <algorithm>
#include <cmath>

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

namespace {

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) + 0.0722 * channel(rgb.blue());
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableTextOn(const QColor& background, const QColor& preferred)
{
    if (preferred.isValid() && contrastRatio(background, preferred) >= 3.0)
        return preferred;
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    return contrastRatio(background, white) >= contrastRatio(background, black) ? white : black;
}

QColor tabFillOnDarkStrip(const QColor& colour)
{
    // The strips are about #1c232c: a fill whose brightest channel stays under 64 reads as one of them.
    constexpr int kNearBlack = 64;
    constexpr int kLifted = 112;
    const QColor hsv = colour.toHsv();
    if (hsv.value() >= kNearBlack)
        return colour;
    const int hue = hsv.hsvHue() < 0 ? 0 : hsv.hsvHue();
    return QColor::fromHsv(hue, hsv.hsvSaturation(), kLifted).toRgb();
}
