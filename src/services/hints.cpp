// The tips for the player and the hint ticker.
#include "services/hints.h"

#include "foundation/globals.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QTextStream>
#include <cstdlib>
#include <utility>

int32_t g_HintIndex = 0;
int64_t g_HintShownAt = 0;

namespace {
HintClock& hintClock()
{
    static HintClock clock;
    return clock;
}

int64_t now()
{
    return hintClock() ? hintClock()() : QDateTime::currentMSecsSinceEpoch();
}
}  // namespace

void setHintClock(HintClock clock)
{
    hintClock() = std::move(clock);
}

void loadHints(const QString& path)
{
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&file);
        in.setCodec("UTF-8");
        while (!in.atEnd()) {
            const QString line = in.readLine();
            if (!line.isEmpty())
                g_HintList.append(line);
        }
        // Fisher-Yates with the C library's generator, which the start-up seeds from the time.
        for (int i = g_HintList.size() - 1; i > 0; --i)
            g_HintList.swapItemsAt(i, std::rand() % (i + 1));
    }
    advanceHint();
}

void advanceHint()
{
    const int64_t t = now();
    if (t <= g_HintShownAt + 90 * int64_t(g_CurrentHint.size()))
        return;
    if (g_HintIndex >= g_HintList.size())
        g_HintIndex = 0;
    if (g_HintIndex < g_HintList.size())
        g_CurrentHint = g_HintList.at(g_HintIndex++);
    else
        g_CurrentHint = QString();
    g_HintShownAt = t;
}

void clearHints()
{
    g_HintList.clear();
    g_CurrentHint = QString();
    g_HintIndex = 0;
    g_HintShownAt = 0;
}
