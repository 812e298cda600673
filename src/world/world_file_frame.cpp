// Reading and writing the frame of a world file.
#include "world/world_file_frame.h"

#include "foundation/trace_log.h"

#include <QtCore/QDataStream>

// Checks a world file's version and count before its records are read, with each refusal going
// through one helper that traces the problem and returns false.
bool worldFileFailure(const QString& fileName, const QString& problem)
{
    if (g_trace_mode)
        writeTraceLine(fileName, problem);
    return false;
}

bool readWorldFileFrame(QDataStream& in, const QString& fileName, int32_t oldestVersion, int32_t newestVersion,
                        int64_t minRecordBytes, WorldFileFrame& frame)
{
    frame = WorldFileFrame();
    int32_t version = 0;
    in >> version;
    if (!streamOk(in))
        return worldFileFailure(fileName, QStringLiteral("no record version"));
    if (version < oldestVersion || version > newestVersion) {
        // The number itself was read without error, so the status is set by hand; code that looks
        // only at the stream then sees the refusal too.
        in.setStatus(QDataStream::ReadCorruptData);
        return worldFileFailure(fileName, QStringLiteral("unknown record version %1").arg(version));
    }
    const int32_t count = readCount(in, minRecordBytes);
    if (!streamOk(in))
        return worldFileFailure(fileName, QStringLiteral("missing or impossible record count"));
    // Filled only after both checks, so a refused file leaves the frame at version 0 and count 0.
    frame.version = version;
    frame.count = count;
    return true;
}

void writeWorldFileFrame(QDataStream& out, int32_t version, int32_t count)
{
    out << version << count;
}
