// Record writers and readers at memory speed: a QDataStream's own bytes, or the compact form of the retired records.
#pragma once

#include "foundation/stream_utils.h"
#include "world/person.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <QtCore/QDate>
#include <QtCore/QLatin1String>
#include <QtCore/QString>
#include <QtCore/QtEndian>
#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

// A stream call costs a device call, and a long career's player files hold millions of small values: a player
// record is encoded into one byte array and written with one call, and read straight from the bytes of the file in
// memory.
//
// The stream form gives the bytes of a QDataStream in its default encoding (big-endian, doubles in 64 bits, the forms
// of Qt 5 for strings and dates); a stream in any other encoding, or one not reading from a buffer, is served by the
// stream itself. The compact form, of the player files' records, holds the same values in fewer bytes: integers as
// variable-length numbers (seven bits a byte, signed ones folded so that small negative numbers stay short), the
// characters of a text likewise, dates as their day numbers, and doubles packed: the count of the bytes of the
// double's 64 bits (most significant first) before the zero bytes that end them, then those bytes. Zero, which most
// of a record's doubles hold (the three unused of every season line among them), takes one byte; a whole number or
// a half a few; any other value nine. Files of the first compact version hold doubles as their 64 bits; their readers
// hold an UnpackedDoubles scope.
//
// Pieces read or written by code of their own (names, pictures, game lines) go through the stream, in the stream's
// encoding: the writer brings the stream up to date first, and the reader then follows the stream.
namespace record_codec {

inline bool defaultEncoding(const QDataStream& stream)
{
    return stream.byteOrder() == QDataStream::BigEndian &&
           stream.floatingPointPrecision() == QDataStream::DoublePrecision && stream.version() >= QDataStream::Qt_5_0;
}

// Held by a reader of compact records written before doubles were packed (their 64 bits each), on its thread; a
// writer holding it writes that form.
class UnpackedDoubles
{
public:
    UnpackedDoubles() : m_previous(s_active) { s_active = true; }
    ~UnpackedDoubles() { s_active = m_previous; }
    UnpackedDoubles(const UnpackedDoubles&) = delete;
    UnpackedDoubles& operator=(const UnpackedDoubles&) = delete;

    static bool active() { return s_active; }

private:
    inline static thread_local bool s_active = false;
    bool m_previous;
};

// The club ids held as counted fields are stored as 32-bit values.
template <class T>
struct IsCountedId : std::false_type {};
template <uint64_t* Changes, typename Names>
struct IsCountedId<CountedClubId<Changes, Names>> : std::true_type {};
template <>
struct IsCountedId<PersonClubId> : std::true_type {};

inline uint64_t folded(int64_t value)
{
    return (uint64_t(value) << 1) ^ uint64_t(value >> 63);
}

inline int64_t unfolded(uint64_t value)
{
    return int64_t(value >> 1) ^ -int64_t(value & 1);
}

template <bool Compact>
class BasicWriter
{
public:
    explicit BasicWriter(QDataStream& out) : m_out(out), m_bytes(scratch()) {}
    ~BasicWriter() { flush(); }
    BasicWriter(const BasicWriter&) = delete;
    BasicWriter& operator=(const BasicWriter&) = delete;

    template <class T>
    BasicWriter& operator<<(const T& value)
    {
        if constexpr (std::is_same<T, bool>::value) {
            put(uint8_t(value ? 1 : 0));
        } else if constexpr (std::is_enum<T>::value) {
            *this << typename std::underlying_type<T>::type(value);
        } else if constexpr (std::is_integral<T>::value) {
            if constexpr (!Compact)
                put(typename std::make_unsigned<T>::type(value));
            else if constexpr (std::is_signed<T>::value)
                putNumber(folded(int64_t(value)));
            else
                putNumber(uint64_t(value));
        } else if constexpr (std::is_same<T, double>::value) {
            quint64 bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            if (Compact && !UnpackedDoubles::active())
                putPackedDouble(bits);
            else
                put(bits);
        } else if constexpr (std::is_same<T, QString>::value) {
            putString(value);
        } else if constexpr (std::is_same<T, QDate>::value) {
            *this << qint64(value.toJulianDay());
        } else if constexpr (IsCountedId<T>::value) {
            *this << qint32(value.value());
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
        if (m_size > 0) {
            m_out.writeRawData(m_bytes.data(), int(m_size));
            m_size = 0;
        }
    }

private:
    // The bytes of the records being written, kept for the next record of the thread.
    static std::vector<char>& scratch()
    {
        thread_local std::vector<char> bytes(8192);
        return bytes;
    }
    char* room(size_t bytes)
    {
        if (m_size + bytes > m_bytes.size())
            m_bytes.resize(std::max(2 * m_bytes.size(), m_size + bytes));
        char* at = m_bytes.data() + m_size;
        m_size += bytes;
        return at;
    }
    template <class U>
    void put(U value)
    {
        qToBigEndian(value, room(sizeof(U)));
    }
    void putNumber(uint64_t value)
    {
        char* at = room(10);
        size_t size = 0;
        while (value >= 0x80) {
            at[size++] = char(uint8_t(value) | 0x80);
            value >>= 7;
        }
        at[size++] = char(uint8_t(value));
        m_size -= 10 - size;
    }
    void putPackedDouble(quint64 bits)
    {
        const int bytes = bits == 0 ? 0 : 8 - __builtin_ctzll(bits) / 8;
        char* at = room(1 + size_t(bytes));
        at[0] = char(bytes);
        for (int i = 0; i < bytes; ++i)
            at[1 + i] = char(uint8_t(bits >> (56 - 8 * i)));
    }
    void putString(const QString& text)
    {
        const int units = text.size();
        const ushort* from = text.utf16();
        if constexpr (Compact) {
            putNumber(text.isNull() ? 0 : uint64_t(units) + 1);  // 0 a null text, else the length and one
            for (int i = 0; i < units; ++i)
                putNumber(from[i]);
            return;
        }
        if (text.isNull()) {
            put(quint32(0xFFFFFFFFu));
            return;
        }
        put(quint32(units) * 2u);
        char* to = room(2 * size_t(units));
        for (int i = 0; i < units; ++i)
            qToBigEndian(quint16(from[i]), to + 2 * i);
    }

    QDataStream& m_out;
    std::vector<char>& m_bytes;
    size_t m_size = 0;
};

using Writer = BasicWriter<false>;
using CompactWriter = BasicWriter<true>;

// Reads from the bytes of the buffer the stream reads from; the stream's device follows when the reader is done
// or hands over to the stream. A read past the end gives zero, and the stream's status then says why, as the
// stream's own reads would: past the end, or damaged.
template <bool Compact>
class BasicReader
{
public:
    // The buffer a stream reads from, when the reader may read it (the stream form only in the default encoding);
    // null when the stream must read for itself.
    static QBuffer* bufferOf(QDataStream& in)
    {
        if ((!Compact && !defaultEncoding(in)) || !streamOk(in))
            return nullptr;
        auto* buffer = qobject_cast<QBuffer*>(in.device());
        if (!buffer || !buffer->isReadable() || buffer->isSequential() || buffer->isTransactionStarted())
            return nullptr;
        return buffer;
    }

    BasicReader(QDataStream& in, QBuffer& buffer) : m_in(in), m_buffer(buffer) { resume(); }
    ~BasicReader() { stream(); }
    BasicReader(const BasicReader&) = delete;
    BasicReader& operator=(const BasicReader&) = delete;

    template <class T>
    BasicReader& operator>>(T& value)
    {
        if constexpr (std::is_same<T, bool>::value) {
            value = take<uint8_t>() != 0;
        } else if constexpr (std::is_enum<T>::value) {
            typename std::underlying_type<T>::type raw{};
            *this >> raw;
            value = T(raw);
        } else if constexpr (std::is_integral<T>::value) {
            if constexpr (!Compact)
                value = T(take<typename std::make_unsigned<T>::type>());
            else if constexpr (std::is_signed<T>::value)
                value = T(unfolded(takeNumber()));
            else
                value = T(takeNumber());
        } else if constexpr (std::is_same<T, double>::value) {
            const quint64 bits = Compact && !UnpackedDoubles::active() ? takePackedDouble() : take<quint64>();
            double read = 0.0;
            std::memcpy(&read, &bits, sizeof read);
            value = read;
        } else if constexpr (std::is_same<T, QString>::value) {
            takeString(value);
        } else if constexpr (std::is_same<T, QDate>::value) {
            qint64 day = 0;
            *this >> day;
            value = QDate::fromJulianDay(day);
        } else if constexpr (IsCountedId<T>::value) {
            qint32 id = -1;
            *this >> id;
            value = id;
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
    quint64 takePackedDouble()
    {
        const uint8_t bytes = take<uint8_t>();
        if (m_status != QDataStream::Ok)
            return 0;
        if (bytes > 8) {  // no double the writer made
            setStatus(QDataStream::ReadCorruptData);
            return 0;
        }
        if (m_end - m_at < bytes) {
            setStatus(QDataStream::ReadPastEnd);
            m_at = m_end;
            return 0;
        }
        quint64 bits = 0;
        for (int i = 0; i < bytes; ++i)
            bits |= quint64(uint8_t(m_at[i])) << (56 - 8 * i);
        m_at += bytes;
        return bits;
    }
    uint64_t takeNumber()
    {
        uint64_t value = 0;
        for (int shift = 0; m_status == QDataStream::Ok; shift += 7) {
            if (m_at == m_end) {
                setStatus(QDataStream::ReadPastEnd);
                return 0;
            }
            const uint8_t byte = uint8_t(*m_at++);
            if (shift == 63 && byte > 1) {  // more than 64 bits: no number the writer made
                setStatus(QDataStream::ReadCorruptData);
                return 0;
            }
            value |= uint64_t(byte & 0x7F) << shift;
            if (!(byte & 0x80))
                return value;
        }
        return 0;
    }
    void takeString(QString& text)
    {
        text = QString();
        if constexpr (Compact) {
            const uint64_t lengthAndOne = takeNumber();
            if (m_status != QDataStream::Ok || lengthAndOne == 0)
                return;
            const uint64_t units = lengthAndOne - 1;
            if (units > uint64_t(bytesLeft())) {  // each character takes a byte at least
                setStatus(QDataStream::ReadCorruptData);
                return;
            }
            if (units == 0) {
                text = QString(QLatin1String(""));  // empty, not null
                return;
            }
            QString read(int(units), Qt::Uninitialized);
            ushort* to = reinterpret_cast<ushort*>(read.data());
            for (uint64_t i = 0; i < units; ++i)
                to[i] = ushort(takeNumber());
            if (m_status == QDataStream::Ok)
                text = read;
            return;
        }
        const quint32 bytes = take<quint32>();
        if (m_status != QDataStream::Ok || bytes == 0xFFFFFFFFu)
            return;
        if (bytes & 1u) {
            setStatus(QDataStream::ReadCorruptData);
            return;
        }
        if (quint64(m_end - m_at) < bytes) {
            setStatus(QDataStream::ReadPastEnd);
            m_at = m_end;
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

using Reader = BasicReader<false>;
using CompactReader = BasicReader<true>;

// Calls `fields` with a reader of the bytes of the buffer the stream reads from, where the reader may read them
// (Reader::bufferOf), else with the stream itself, and gives back what it returns: a record read value by value
// through the stream costs a device call a value.
template <class Fields>
decltype(auto) readFields(QDataStream& in, Fields&& fields)
{
    if (QBuffer* buffer = Reader::bufferOf(in)) {
        Reader reader(in, *buffer);
        return fields(reader);
    }
    return fields(in);
}

template <bool Compact>
bool streamOk(const BasicReader<Compact>& in)
{
    return in.status() == QDataStream::Ok;
}

// As readCount of a stream: a negative count, or more than the bytes left hold, marks the record damaged. An item
// of the compact form may take a single byte.
template <bool Compact>
int32_t readCount(BasicReader<Compact>& in, int64_t minBytesPerItem = 1)
{
    int32_t count = 0;
    in >> count;
    if (!streamOk(in))
        return 0;
    const int64_t minBytes = Compact ? std::min<int64_t>(minBytesPerItem, 1) : minBytesPerItem;
    if (count < 0 || (minBytes > 0 && int64_t(count) * minBytes > in.bytesLeft())) {
        in.setStatus(QDataStream::ReadCorruptData);
        return 0;
    }
    return count;
}

template <bool Compact>
QDate readDate(BasicReader<Compact>& in)
{
    QDate date;
    in >> date;
    if (!streamOk(in))
        return QDate();
    // Most dates lie well inside the allowed years: their day number says so without working out the year.
    static const qint64 firstDay = QDate(kFirstFileYear, 1, 1).toJulianDay();
    static const qint64 lastDay = QDate(kLastFileYear, 12, 31).toJulianDay();
    const qint64 day = date.toJulianDay();
    return day >= firstDay && day <= lastDay ? date : clampedFileDate(date);
}

// A piece read or written by code of its own goes through the stream; the reader then follows the stream.
inline QDataStream& streamOf(QDataStream& stream)
{
    return stream;
}
template <bool Compact>
QDataStream& streamOf(BasicWriter<Compact>& out)
{
    return out.stream();
}
template <bool Compact>
QDataStream& streamOf(BasicReader<Compact>& in)
{
    return in.stream();
}
inline void resumeAfter(QDataStream&) {}
template <bool Compact>
void resumeAfter(BasicReader<Compact>& in)
{
    in.resume();
}

template <class Stream>
struct IsCompact : std::false_type {};
template <>
struct IsCompact<CompactWriter> : std::true_type {};
template <>
struct IsCompact<CompactReader> : std::true_type {};

}  // namespace record_codec
