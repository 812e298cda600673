// The web addresses the build sets, and the outside player database's player pages.
#include "services/web_addresses.h"

#include "foundation/settings.h"

#include <QtCore/QUrlQuery>

#ifndef RKV_WEBSITE_URL
#define RKV_WEBSITE_URL "https://rinkvale.example/"
#endif
#ifndef RKV_FORUM_URL
#define RKV_FORUM_URL "https://rinkvale.example/forum/"
#endif
#ifndef RKV_PLAYER_DATABASE_URL
#define RKV_PLAYER_DATABASE_URL "https://players.rinkvale.example/"
#endif
#ifndef RKV_MANUAL_URL
#define RKV_MANUAL_URL "https://rinkvale.example/manual/"
#endif

QUrl websiteAddress()
{
    return QUrl(QStringLiteral(RKV_WEBSITE_URL));
}

QUrl forumAddress()
{
    return QUrl(QStringLiteral(RKV_FORUM_URL));
}

QUrl manualAddress()
{
    return QUrl(QStringLiteral(RKV_MANUAL_URL));
}

QString playerDatabaseSite()
{
    // Settings that do not exist yet and a site text of blanks only both fall through to the
    // build's address.
    if (g_CSettings && !g_CSettings->player_database_site.trimmed().isEmpty())
        return g_CSettings->player_database_site.trimmed();
    return QStringLiteral(RKV_PLAYER_DATABASE_URL);
}

QUrl playerDatabasePage(const QString& site, int32_t externalId)
{
    if (externalId <= 0)
        return QUrl();
    // Strict parsing leaves a malformed site invalid instead of letting Qt repair it, so the check
    // below turns it into an empty address.
    QUrl url(site.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return QUrl();
    QString path = url.path();
    // The closing slash makes the page name a path segment of its own: "/db" becomes
    // "/db/player.php", and an empty path becomes "/player.php".
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    url.setPath(path + QStringLiteral("player.php"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("player"), QString::number(externalId));
    // The query is set last, on a site already known to have none, so "player" is its one item.
    url.setQuery(query);
    return url;
}
