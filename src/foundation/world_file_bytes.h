// An open world file's bytes in memory as the device its records are read from, and a world file read from them.
#pragma once

#include "foundation/stream_utils.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <limits>

// Read whole rather than mapped: a file another program shortens while it is mapped would stop the game where its
// bytes are touched. A device costs more per value than the value itself, and the larger files hold hundreds of
// thousands of small values.
class WorldFileBytes
{
public:
    explicit WorldFileBytes(QFile& file) : m_device(&file)
    {
        const qint64 size = file.size();
        if (size <= 0 || size >= qint64(std::numeric_limits<int>::max()))
            return;  // nothing to read, or more than a byte array holds: read from the file itself
        // The bytes there are when read: a file cut short meanwhile is read as cut short.
        m_bytes = file.readAll();
        m_buffer.setBuffer(&m_bytes);
        if (m_buffer.open(QIODevice::ReadOnly))
            m_device = &m_buffer;
    }
    WorldFileBytes(const WorldFileBytes&) = delete;
    WorldFileBytes& operator=(const WorldFileBytes&) = delete;

    QIODevice* device() const { return m_device; }

private:
    QByteArray m_bytes;
    QBuffer m_buffer;
    QIODevice* m_device;
};

// What reading a world file came to, as a load's thread of its own tells it.
enum class AheadOutcome {
    NotOpened,  // the file could not be opened: the load reads it in place, and tells its problem from there
    Damaged,    // its records could not be read
    NotWhole,   // bytes follow the last record
    Read        // every record read
};

// Reads the file at `path` from its bytes in memory through `reader` (false when its records could not be read).
template <class Reader>
AheadOutcome readWorldFileBytes(const QString& path, Reader&& reader)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return AheadOutcome::NotOpened;
    const WorldFileBytes bytes(file);
    QDataStream in(bytes.device());
    if (!reader(in) || !streamOk(in))
        return AheadOutcome::Damaged;
    return in.atEnd() ? AheadOutcome::Read : AheadOutcome::NotWhole;
}
