// The web addresses the build sets.
#include "app/web_addresses.h"

#ifndef RKV_WEBSITE_URL
// Supplies the program's page addresses as QUrl values; each default applies only when the build
// defines no macro of that name, and a replacement must be a string literal for QStringLiteral.
#define RKV_WEBSITE_URL "https://rinkvale.example/"
#endif
#ifndef RKV_FORUM_URL
#define RKV_FORUM_URL "https://rinkvale.example/forum/"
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
