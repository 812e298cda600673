// The number of threads a day's games are played on.
#include "foundation/game_threads.h"

#include "foundation/config_file.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

// Zero means no count is set, which lets gameThreadCount go on to the environment. Relaxed order
// is enough, as the number guards no other data.
std::atomic<int> s_setCount{0};

int clampCount(int count)
{
    return std::max(1, std::min(kMaxGameThreads, count));
}

}  // namespace

int defaultGameThreadCount()
{
    // hardware_concurrency may return 0 when the cores are unknown; the clamp makes that 1.
    return clampCount(int(std::thread::hardware_concurrency()));
}

int gameThreadCount()
{
    const int set = s_setCount.load(std::memory_order_relaxed);
    if (set > 0)
        return set;
    bool ok = false;
    const int fromEnvironment = qEnvironmentVariableIntValue("RKV_THREADS", &ok);
    // RKV_THREADS=12 gives 8, while 0 or a text that is no number falls through to the default.
    if (ok && fromEnvironment > 0)
        return clampCount(fromEnvironment);
    return defaultGameThreadCount();
}

void setGameThreadCount(int count)
{
    s_setCount.store(count > 0 ? clampCount(count) : 0, std::memory_order_relaxed);
}

bool applyGameThreadSetting(const QString& preferencesFolder)
{
    QString value;
    if (preferencesFolder.isEmpty() ||
        !readConfigValue(preferencesFolder, QStringLiteral("app.cfg"), QStringLiteral("game_threads"), value))
        return false;
    bool ok = false;
    const int count = value.toInt(&ok);
    // Refused before the setter is called, because a count of 0 there would clear one set earlier.
    if (!ok || count < 1)
        return false;
    setGameThreadCount(count);
    return true;
}
