// Table header style sheets from the skin's templates.
#include "app/tables/table_header_style.h"

#include "foundation/settings.h"
#include "world/teams/team.h"

#include <QtGui/QColor>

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

QString fillTeamColourStyle(QString style, const CTeam& team)
{
    style.replace(QLatin1String("[BACKGROUND]"), team.GetPrimaryColor().name(), Qt::CaseSensitive);
    style.replace(QLatin1String("[BORDER]"), team.GetSecondaryColor().name(), Qt::CaseSensitive);
    style.replace(QLatin1String("[TEXTCOLOR]"), team.GetTextColor().name(), Qt::CaseSensitive);
    style.replace(QLatin1String("[TEXT]"), team.GetTextColor().name(), Qt::CaseSensitive);
    return style;
}
