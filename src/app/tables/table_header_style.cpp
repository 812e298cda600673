// Table header style sheets from the skin's templates.
#include "app/tables/table_header_style.h"

#include "foundation/settings.h"
#include "world/teams/team.h"

#include <QtGui/QColor>
#include <algorithm>
#include <cmath>

QString tableHeaderStyleSheet(const CTeam* team, bool playerTable)
{
    if (!g_CSettings)
        return QString();
    const CSettings& settings = *g_CSettings;
    if (!team || !settings.team_colors)
        return playerTable ? settings.style_playertable_header_normal : settings.style_table_header_normal;
    return fillTeamColourStyle(
        playerTable ? settings.style_playertable_header_team_color : settings.style_table_header_team_color, *team);
}

namespace {

// The relative luminance of a colour, 0 black to 1 white, as contrast is measured for screen text.
double relativeLuminance(const QColor& colour)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
}

}  // namespace

QColor readableTextColour(const QColor& background, const QColor& text)
{
    // Colours this close read as a blank header; any club's own choice with more contrast than that is kept.
    constexpr double kLeastContrast = 1.6;
    const double ground = relativeLuminance(background);
    const double ink = relativeLuminance(text);
    const double contrast = (std::max(ground, ink) + 0.05) / (std::min(ground, ink) + 0.05);
    if (contrast >= kLeastContrast)
        return text;
    return ground > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
}

QString fillTeamColourStyle(QString style, const CTeam& team)
{
    const QColor text = readableTextColour(team.GetPrimaryColor(), team.GetTextColor());
    style.replace(QLatin1String("[BACKGROUND]"), team.GetPrimaryColor().name(), Qt::CaseSensitive);
    style.replace(QLatin1String("[BORDER]"), team.GetSecondaryColor().name(), Qt::CaseSensitive);
    style.replace(QLatin1String("[TEXTCOLOR]"), text.name(), Qt::CaseSensitive);
    style.replace(QLatin1String("[TEXT]"), text.name(), Qt::CaseSensitive);
    return style;
}
