// The online client's program-wide pointer and the achievement report that goes through it.
#include "services/online_backend.h"

#include "foundation/globals.h"
#include "foundation/trace_log.h"

#include <QtCore/QCryptographicHash>

OnlineBackend* ONLINE_BACKEND = nullptr;

bool reportAchievementOnline(int achievementIndex)
{
    if (!ONLINE_BACKEND || !ONLINE_BACKEND->isAuthenticated())
        return false;
    ONLINE_BACKEND->awardAchievement(QString::number(achievementIndex));
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("Game Sparks"), QStringLiteral("Send Achievement to Server!"));
    return true;
}

bool requestOnlineRegistration(const QString& userName, const QString& mail, const QString& password)
{
    if (!ONLINE_BACKEND || !ONLINE_BACKEND->isAvailable()) {
        writeTraceLine(QStringLiteral("online backend"), QStringLiteral("Can not register. Not connected!"));
        return false;
    }
    writeTraceLine(QStringLiteral("online backend"), QStringLiteral("Trying to register..."));
    ONLINE_BACKEND->sendRegistration(userName, mail,
                                     QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256));
    return true;
}
