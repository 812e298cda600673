// Helpers shared by the record stream tests: byte buffers written through QDataStream and the trace switch.
#pragma once

#include "foundation/trace_log.h"
#include "support/stream_bytes.h"

#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <QtCore/QIODevice>

namespace rkv_test {

// Turns the trace log on for the life of the object and counts the lines written meanwhile.
class TraceModeOn
{
public:
    TraceModeOn() : m_previous(g_trace_mode), m_linesBefore(pendingTraceLineCount()) { g_trace_mode = true; }
    ~TraceModeOn() { g_trace_mode = m_previous; }
    int newLines() const { return pendingTraceLineCount() - m_linesBefore; }

private:
    bool m_previous;
    int m_linesBefore;
};

}  // namespace rkv_test
