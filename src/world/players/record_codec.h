// Record writer and reader that give a QDataStream's own bytes for the plain values of a record at memory speed.
#pragma once

#include "foundation/stream_utils.h"
#include "world/person.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QtEndian>
#include <cstring>
#include <limits>
#include <type_traits>

// A stream call costs a device call, and a long career's player files hold millions of small values: the player
// record is encoded into one byte array and written with one call, and read straight from the bytes of the file in
// memory. The bytes are those of a QDataStream in its default encoding (big-endian, doubles in 64 bits, the forms of
// Qt 5 for strings and dates); a stream in any other encoding, or one not reading from a buffer, is served by the
// stream itself. Pieces read or written by code of their own (names, pictures, season lines) go through the
// stream, which the writer brings up to date first and the reader then follows.
namespace record_codec {

inline bool defaultEncoding(const QDataStream& stream)
{
    return stream.byteOrder() == QDataStream::BigEndian &&
           stream.floatingPointPrecision() == QDataStream::DoublePrecision && stream.version() >= QDataStream::Qt_5_0;
}

// The club ids held as counted fields are stored as 32-bit values.
template <class T>
struct IsCountedId : std::false_type {};
template <uint64_t* Changes, typename Names>
struct IsCountedId<CountedClubId<Changes, Names>> : std::true_type {};

class Writer
{
public:
    explicit Writer(QDataStream& out) : m_out(out) { m_bytes.reserve(8192); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    template <class T>
    Writer& operator<<(const T& value)
    {
        if constexpr (std::is_same<T, bool>::value) {
            put(uint8_t(value ? 1 : 0));
        } else if constexpr (std::is_enum<T>::value) {
            *this << typename std::underlying_type<T>::type(value);
        } else if constexpr (std::is_integral<T>::value) {
            put(typename std::make_unsigned<T>::type(value));
        } else if constexpr (std::is_same<T, double>::value) {
            quint64 bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            put(bits);
        } else if constexpr (std::is_same<T, QString>::value) {
            putString(value);
        } else if constexpr (std::is_same<T, QDate>::value) {
            put(quint64(value.toJulianDay()));
        } else if constexpr (IsCountedId<T>::value) {
            put(quint32(qint32(value.value())));
        } else {
            static_assert(sizeof(T) == 0, "a value the record writer does not know");
        }
        return *this;
    }

    // The stream, holding every byte written so far.
    QDataStream& stream()
    {
        flush();
        return m_out;
    }
    void flush()
    {
        if (!m_bytes.isEmpty()) {
            m_out.writeRawData(m_bytes.constData(), int(m_bytes.size()));
            m_bytes.resize(0);
        }
    }

private:
    template <class U>
    void put(U value)
    {
        const int at = m_bytes.size();
        m_bytes.resize(at + int(sizeof(U)));
        qToBigEndian(value, m_bytes.data() + at);
    }
    void putString(const QString& text)
    {
        if (text.isNull()) {
            put(quint32(0xFFFFFFFFu));
            return;
        }
        const int units = text.size();
        put(quint32(units) * 2u);
        const int at = m_bytes.size();
        m_bytes.resize(at + 2 * units);
        char* to = m_bytes.data() + at;
        const ushort* from = text.utf16();
        for (int i = 0; i < units; ++i)
            qToBigEndian(quint16(from[i]), to + 2 * i);
    }

    QDataStream& m_out;
    QByteArray m_bytes;
};

// Reads from the bytes of the buffer the stream reads from; the stream's device follows when the reader is done
// or hands over to the stream. A read past the end gives zero, and the stream's status then says why, as the
// stream's own reads would: past the end, or damaged.
class Reader
{
public:
    // The buffer a stream in the default encoding reads from, or null when the stream must read for itself.
    static QBuffer* bufferOf(QDataStream& in)
    {
        if (!defaultEncoding(in) || !streamOk(in))
            return nullptr;
        auto* buffer = qobject_cast<QBuffer*>(in.device());
        if (!buffer || !buffer->isReadable() || buffer->isSequential() || buffer->isTransactionStarted())
            return nullptr;
        return buffer;
    }

    Reader(QDataStream& in, QBuffer& buffer) : m_in(in), m_buffer(buffer) { resume(); }
    ~Reader() { stream(); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    template <class T>
    Reader& operator>>(T& value)
    {
        if constexpr (std::is_same<T, bool>::value) {
            value = take<uint8_t>() != 0;
        } else if constexpr (std::is_enum<T>::value) {
            typename std::underlying_type<T>::type raw{};
            *this >> raw;
            value = T(raw);
        } else if constexpr (std::is_integral<T>::value) {
            value = T(take<typename std::make_unsigned<T>::type>());
        } else if constexpr (std::is_same<T, double>::value) {
            const quint64 bits = take<quint64>();
            double read = 0.0;
            std::memcpy(&read, &bits, sizeof read);
            value = read;
        } else if constexpr (std::is_same<T, QString>::value) {
            takeString(value);
        } else if constexpr (std::is_same<T, QDate>::value) {
            const qint64 day = qint64(take<quint64>());
            value = QDate::fromJulianDay(day);
        } else if constexpr (IsCountedId<T>::value) {
            value = qint32(take<quint32>());
        } else {
            static_assert(sizeof(T) == 0, "a value the record reader does not know");
        }
        return *this;
    }

    QDataStream::Status status() const { return m_status; }
    void setStatus(QDataStream::Status status)
    {
        if (m_status == QDataStream::Ok)
            m_status = status;
    }
    int64_t bytesLeft() const { return int64_t(m_end - m_at); }

    // The stream, its device at the reader's place, for a piece read by code of its own; resume() follows it.
    QDataStream& stream()
    {
        m_buffer.seek(qint64(m_at - m_begin));
        if (m_status != QDataStream::Ok) {
            m_buffer.seek(m_buffer.size());
            m_in.setStatus(m_status);
        }
        return m_in;
    }
    void resume()
    {
        const QByteArray& data = m_buffer.data();
        m_begin = data.constData();
        m_end = m_begin + data.size();
        m_at = m_begin + std::min<qint64>(m_buffer.pos(), data.size());
        if (m_in.status() != QDataStream::Ok)
            setStatus(m_in.status());
    }

private:
    template <class U>
    U take()
    {
        if (m_status != QDataStream::Ok)
            return U(0);
        if (m_end - m_at < qint64(sizeof(U))) {
            setStatus(QDataStream::ReadPastEnd);
            m_at = m_end;
            return U(0);
        }
        const U value = qFromBigEndian<U>(m_at);
        m_at += sizeof(U);
        return value;
    }
    void takeString(QString& text)
    {
        const quint32 bytes = take<quint32>();
        if (m_status != QDataStream::Ok || bytes == 0xFFFFFFFFu) {
            text = QString();
            return;
        }
        if (bytes & 1u) {
            setStatus(QDataStream::ReadCorruptData);
            text = QString();
            return;
        }
        if (quint64(m_end - m_at) < bytes) {
            setStatus(QDataStream::ReadPastEnd);
            m_at = m_end;
            text = QString();
            return;
        }
        const int units = int(bytes / 2u);
        if (units == 0) {
            text = QString(QLatin1String(""));  // empty, not null, as the stream reads it
            return;
        }
        text = QString(units, Qt::Uninitialized);
        ushort* to = reinterpret_cast<ushort*>(text.data());
        for (int i = 0; i < units; ++i)
            to[i] = qFromBigEndian<quint16>(m_at + 2 * i);
        m_at += bytes;
    }

    QDataStream& m_in;
    QBuffer& m_buffer;
    const char* m_begin = nullptr;
    const char* m_end = nullptr;
    const char* m_at = nullptr;
    QDataStream::Status m_status = QDataStream::Ok;
};

inline bool streamOk(const Reader& in)
{
    return in.status() == QDataStream::Ok;
}

// As readCount of a stream: a negative count, or more than the bytes left hold, marks the record damaged.
inline int32_t readCount(Reader& in, int64_t minBytesPerItem = 1)
{
    int32_t count = 0;
    in >> count;
    if (!streamOk(in))
        return 0;
    if (count < 0 || (minBytesPerItem > 0 && int64_t(count) * minBytesPerItem > in.bytesLeft())) {
        in.setStatus(QDataStream::ReadCorruptData);
        return 0;
    }
    return count;
}

inline QDate readDate(Reader& in)
{
    QDate date;
    in >> date;
    return streamOk(in) ? clampedFileDate(date) : QDate();
}

// A piece read or written by code of its own goes through the stream; the reader then follows the stream.
inline QDataStream& streamOf(QDataStream& stream)
{
    return stream;
}
inline QDataStream& streamOf(Writer& out)
{
    return out.stream();
}
inline QDataStream& streamOf(Reader& in)
{
    return in.stream();
}
inline void resumeAfter(QDataStream&) {}
inline void resumeAfter(Reader& in)
{
    in.resume();
}

}  // namespace record_codec
