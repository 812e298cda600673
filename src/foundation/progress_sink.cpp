// The null and recording progress sinks.
#include "foundation/progress_sink.h"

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
