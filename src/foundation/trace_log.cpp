// Writing the trace log.
#include "foundation/trace_log.h"
#include "foundation/trace_message.h"

#include "foundation/program_switches.h"
#include "foundation/globals.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QStringList>
#include <mutex>

// Stamps trace lines with the time and writes them to the file, or queues them while it is closed.
// startTraceFile queues a line naming the active mode, finds or makes the folder, then has
// openTraceFile write out the queue ahead of later lines.
bool g_trace_mode = false;

namespace {
QStringList& pendingLines()
{
    static QStringList lines;
    return lines;
}

// A save encodes some files on threads of its own, and their writers trace what fails.
std::mutex& traceLinesLock()
{
    static std::mutex lock;
    return lock;
}
}  // namespace

bool writeTraceLine(const QString& first, const QString& second)
{
    // Built before the lock is taken, so other threads wait only for the write. An empty first
    // text leaves two tabs in a row.
    const QString line = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) +
                         QLatin1Char('\t') + first + QLatin1Char('\t') + second;
    const std::lock_guard<std::mutex> lock(traceLinesLock());
    if (g_TraceFile.isOpen()) {
        g_TraceStream << line << '\n';
        // Flushed line by line, so what was traced is already out of the stream's buffer if the
        // program stops abruptly.
        g_TraceStream.flush();
    } else {
        pendingLines().append(line);
    }
    return true;
}

bool openTraceFile(const QString& path)
{
    closeTraceFile();
    g_TraceFile.setFileName(path);
    if (!g_TraceFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    g_TraceStream.setDevice(&g_TraceFile);
    g_TraceStream.setCodec("UTF-8");
    for (const QString& line : pendingLines())
        g_TraceStream << line << '\n';
    g_TraceStream.flush();
    // Emptied only after a successful open: a failed one keeps the lines waiting, and a second
    // open does not repeat them.
    pendingLines().clear();
    return true;
}

void closeTraceFile()
{
    if (g_TraceFile.isOpen()) {
        g_TraceStream.flush();
        g_TraceStream.setDevice(nullptr);
        g_TraceFile.close();
    }
}

int pendingTraceLineCount()
{
    return pendingLines().size();
}

QString traceFilePath()
{
    return baseFolder(DUDA_CUST_DATA) + QStringLiteral("/debug/rkv_trace.txt");
}

bool startTraceFile()
{
    if (g_bDebug)
        writeTraceLine(QString(), QStringLiteral("g_bDebug flag is set."));
    else if (g_trace_mode)
        writeTraceLine(QString(), QStringLiteral("g_trace_mode flag is set."));
    else
        return false;
    QDir folder(baseFolder(DUDA_CUST_DATA).isEmpty() ? QDir::currentPath() : baseFolder(DUDA_CUST_DATA));
    // mkdir returns false for a folder that exists, hence cd is tried first and mkdir only when
    // that fails.
    if (!folder.cd(QStringLiteral("debug")) && !(folder.mkdir(QStringLiteral("debug")) && folder.cd(QStringLiteral("debug")))) {
        writeTraceLine(QString(), QStringLiteral("Error: could not open debug output folder!"));
        return false;
    }
    if (!openTraceFile(folder.filePath(QStringLiteral("rkv_trace.txt")))) {
        // openTraceFile has closed any earlier file, so this line joins the queue.
        writeTraceLine(QString(), QStringLiteral("Error: could not open debug output file!"));
        return false;
    }
    return true;
}

void traceMessage(const QString& message)
{
    // With trace mode off the message is dropped, not queued, even when g_bDebug is set.
    if (g_trace_mode)
        writeTraceLine(QString(), message);
}
