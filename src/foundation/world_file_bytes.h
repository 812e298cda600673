// An open world file's bytes in memory as the device its records are read from.
#pragma once

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QFile>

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
