// The link texts of the player profile's tables.
#include "app/profile_link_text.h"

QString profileLinkText(const QString& scheme, const QString& key, const QString& text)
{
    return QStringLiteral("<a href=%1#%2 style=\"color: #3EC6EF;text-decoration:none;font-weight:bold\">%3</a>")
        .arg(scheme, key, text);
}

QString profileSeasonKey(int id, int season)
{
    return QStringLiteral("%1_%2").arg(id).arg(season);
}
