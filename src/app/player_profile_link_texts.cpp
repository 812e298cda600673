// The player profile's link texts.
#include "app/player_profile_link_texts.h"

// Formats every link of the profile through one template, the team and league variants adding only
// their scheme and an "id_season" key.
QString profileLinkText(const QString& scheme, const QString& key, const QString& text)
{
    // All three texts are filled in by a single arg call, so a "%1" inside one of them is not
    // replaced again.
    return QStringLiteral("<a href=%1#%2 style=\"color: #3EC6EF;text-decoration:none;font-weight:bold\">%3</a>")
        .arg(scheme, key, text);
}

QString profileTeamLink(int teamId, int season, const QString& text)
{
    return profileLinkText(QStringLiteral("Team"), QStringLiteral("%1_%2").arg(teamId).arg(season), text);
}

QString profileLeagueLink(int leagueId, int season, const QString& text)
{
    return profileLinkText(QStringLiteral("League"), QStringLiteral("%1_%2").arg(leagueId).arg(season), text);
}
