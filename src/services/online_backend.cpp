// The online client's program-wide pointer and the achievement report that goes through it.
#include "services/online_backend.h"

#include "foundation/globals.h"
#include "foundation/trace_log.h"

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
