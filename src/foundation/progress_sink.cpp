// The null and recording progress sinks, and the event loop's run between the steps of long work.
#include "foundation/progress_sink.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>

namespace {
std::function<int64_t()>& pumpClock()
{
    static std::function<int64_t()> clock;
    return clock;
}

int64_t pumpNow()
{
    static QElapsedTimer steady;
    if (pumpClock())
        return pumpClock()();
    if (!steady.isValid())
        steady.start();
    return steady.elapsed();
}

int64_t g_lastPump = -1;  // when the last run ended; -1: none yet
}  // namespace

void setProgressPumpClock(std::function<int64_t()> clock)
{
    pumpClock() = std::move(clock);
    g_lastPump = -1;
}

void pumpProgressEvents()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        return;
    if (g_lastPump >= 0 && pumpNow() - g_lastPump < kProgressPumpMilliseconds)
        return;
    QCoreApplication::processEvents();
    g_lastPump = pumpNow();  // after the run: the time its repaints took is not counted as time between
}

void RecordingProgressSink::open(int maximum)
{
    opened.push_back(maximum);
}

void RecordingProgressSink::update(int step, const QString& text)
{
    steps.push_back({step, text});
}

void RecordingProgressSink::close()
{
    ++closed;
}

QStringList RecordingProgressSink::texts() const
{
    QStringList out;
    for (const Step& s : steps)
        out << s.text;
    return out;
}

ProgressSink& nullProgressSink()
{
    static NullProgressSink sink;
    return sink;
}
