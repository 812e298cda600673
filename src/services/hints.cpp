// The tips for the player and the hint ticker.
#include "services/hints.h"

#include "foundation/globals.h"
#include "foundation/program_data_notices.h"
#include "foundation/text_checks.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

#include <QtCore/QDateTime>
#include <QtCore/QFile>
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
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (!path.isEmpty() && info.exists() && (!info.isFile() || !file.open(QIODevice::ReadOnly))) {
        addProgramDataNotice(QCoreApplication::translate("ProgramData",
                                                         "The tips file %1 could not be read; no tips are shown.")
                                 .arg(name));
    } else if (file.isOpen()) {
        // Line by line as bytes: a damaged line (not text) is left out and told, the others are the tips.
        QByteArray bytes = file.readAll();
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);  // a byte-order mark is no part of the first tip
        int damaged = 0;
        for (QByteArray line : bytes.split('\n')) {
            if (line.endsWith('\r'))
                line.chop(1);
            if (line.isEmpty())
                continue;
            if (!isPlainText(line)) {
                ++damaged;
                continue;
            }
            g_HintList.append(QString::fromUtf8(line));
        }
        if (file.error() != QFileDevice::NoError || damaged > 0)
            addProgramDataNotice(
                QCoreApplication::translate("ProgramData",
                                            "The tips file %1 is damaged: %n of its lines could not be read and are "
                                            "left out.",
                                            nullptr, qMax(damaged, 1))
                    .arg(name));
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
