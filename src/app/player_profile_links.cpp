// The link texts of the player profile's tables and histories.
#include "app/player_profile_links.h"

#include "world/leagues/league.h"
#include "world/teams/team.h"

namespace {

// Builds links from the team or league object itself, with this dash as plain text when there is
// none; both variants share one markup function.
const QString kNoTarget = QStringLiteral("-");

}  // namespace

QString profileLinkText(const QString& scheme, const QString& key, const QString& text)
{
    // The href value has no quotes, so the space before "style" ends it and neither scheme nor key
    // may contain one.
    return QStringLiteral("<a href=") + scheme + QLatin1Char('#') + key +
           QStringLiteral(" style=\"color: #3EC6EF;text-decoration:none;font-weight:bold\">") + text +
           QStringLiteral("</a>");
}

QString profileTeamLink(const CTeam* team, int season)
{
    if (!team)
        return kNoTarget;
    return profileLinkText(QStringLiteral("team"), QString::number(team->id), team->GetFullName(season));
}

QString profileLeagueLink(const CLeague* league)
{
    if (!league)
        return kNoTarget;
    return profileLinkText(QStringLiteral("league"), QString::number(league->GetId()), league->GetName());
}
