// Table header style sheets from the skin's templates.
#include "app/tables/table_header_style.h"

#include "foundation/settings.h"
#include "world/teams/team.h"

#include <QtGui/QColor>
#include <cstdlib>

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

int luminanceOf(const QColor& colour)
{
    return int(0.2126 * colour.red() + 0.7152 * colour.green() + 0.0722 * colour.blue());
}

}  // namespace

QColor readableTextColour(const QColor& background, const QColor& text)
{
    // Too little difference in brightness and the header reads blank: white on a dark ground, black on a light.
    constexpr int kLeast = 96;
    if (std::abs(luminanceOf(background) - luminanceOf(text)) >= kLeast)
        return text;
    return luminanceOf(background) > 128 ? QColor(Qt::black) : QColor(Qt::white);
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
