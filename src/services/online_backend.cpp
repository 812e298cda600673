// The online client's program-wide pointer and the achievement report that goes through it.
#include "services/online_backend.h"

#include "foundation/globals.h"
#include "foundation/trace_log.h"

#include <QtCore/QCryptographicHash>

OnlineBackend* ONLINE_BACKEND = nullptr;

namespace {

// The salt of the derived password: one constant of the build, the same for logins and registrations.
#ifndef RKV_ONLINE_SALT
#define RKV_ONLINE_SALT "Rv4pQ7sLm2Tx9KdW"
#endif

}  // namespace

QByteArray onlinePasswordDigest(const QString& password)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray(RKV_ONLINE_SALT));
    hash.addData(password.toUtf8());
    return hash.result();
}

QString onlinePasswordText(const QByteArray& digest)
{
    return QString::fromLatin1(digest.toBase64());
}

bool reportAchievementOnline(int achievementIndex)
{
    if (!ONLINE_BACKEND || !ONLINE_BACKEND->isAuthenticated())
        return false;
    ONLINE_BACKEND->awardAchievement(QString::number(achievementIndex));
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("online backend"), QStringLiteral("Send Achievement to Server!"));
    return true;
}

bool requestOnlineRegistration(const QString& userName, const QString& mail, const QString& password)
{
    if (!ONLINE_BACKEND || !ONLINE_BACKEND->isAvailable()) {
        writeTraceLine(QStringLiteral("online backend"), QStringLiteral("Can not register. Not connected!"));
        return false;
    }
    writeTraceLine(QStringLiteral("online backend"), QStringLiteral("Trying to register..."));
    ONLINE_BACKEND->sendRegistration(userName, mail, onlinePasswordDigest(password));
    return true;
}
