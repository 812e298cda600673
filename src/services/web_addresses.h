// The web pages the program opens with the desktop's handler: the maker's site, the forum, the online manual and a
// player's page in the outside player database. Their addresses are build settings (RKV_WEBSITE_URL,
// RKV_FORUM_URL, RKV_MANUAL_URL, RKV_PLAYER_DATABASE_URL).
#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <cstdint>

QUrl websiteAddress();
QUrl forumAddress();
QUrl manualAddress();

// The outside player database's site: the settings' address when it is set, else the build's.
QString playerDatabaseSite();
// The page "player.php?player=<id>" of a player on that site; an empty address for an id of 0 or below, or a site
// that is not a plain http or https address (no user, query or fragment), so that no other text reaches the
// desktop's handler.
QUrl playerDatabasePage(const QString& site, int32_t externalId);
