// Fixed runs of plain values written and read as one block in a stream's default form (big-endian, doubles in 64 bits).
#pragma once

#include <QtCore/QDataStream>
#include <QtCore/QtEndian>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace value_block {

// Whether a stream writes plain values as the blocks do; any other stream gets them one by one. A record of tens
// of thousands (season lines, messages, games) costs less as one block than as one stream call a value.
inline bool fits(const QDataStream& stream)
{
    return stream.byteOrder() == QDataStream::BigEndian &&
           stream.floatingPointPrecision() == QDataStream::DoublePrecision;
}

// Collects values of at most Capacity bytes, each in the bytes the stream would write for it.
template <int Capacity>
class Writer
{
public:
    template <class T>
    void operator()(const T& value)
    {
        static_assert(std::is_integral<T>::value || std::is_same<T, double>::value, "a plain stream value");
        if constexpr (std::is_same<T, bool>::value) {
            m_bytes[m_size++] = char(value ? 1 : 0);
        } else if constexpr (std::is_same<T, double>::value) {
            quint64 bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            put(bits);
        } else {
            put(typename std::make_unsigned<T>::type(value));
        }
    }
    template <class T, std::size_t N>
    void operator()(const T (&values)[N])
    {
        for (const T& value : values)
            (*this)(value);
    }
    int size() const { return m_size; }
    void writeTo(QDataStream& out) const { out.writeRawData(m_bytes, m_size); }

private:
    template <class U>
    void put(U value)
    {
        qToBigEndian(value, m_bytes + m_size);
        m_size += int(sizeof(U));
    }
    char m_bytes[Capacity];
    int m_size = 0;
};

// Reads a block of values a Writer wrote.
template <int Capacity>
class Reader
{
public:
    // Reads the block of `size` bytes; a short stream leaves the rest zero (and the stream failed).
    Reader(QDataStream& in, int size)
    {
        std::memset(m_bytes, 0, sizeof m_bytes);
        in.readRawData(m_bytes, std::min(size, int(sizeof m_bytes)));
    }
    template <class T>
    void operator()(T& value)
    {
        static_assert(std::is_integral<T>::value || std::is_same<T, double>::value, "a plain stream value");
        if constexpr (std::is_same<T, bool>::value) {
            value = m_bytes[m_pos++] != 0;
        } else if constexpr (std::is_same<T, double>::value) {
            const quint64 bits = take<quint64>();
            std::memcpy(&value, &bits, sizeof value);
        } else {
            value = T(take<typename std::make_unsigned<T>::type>());
        }
    }
    template <class T, std::size_t N>
    void operator()(T (&values)[N])
    {
        for (T& value : values)
            (*this)(value);
    }

private:
    template <class U>
    U take()
    {
        const U value = qFromBigEndian<U>(m_bytes + m_pos);
        m_pos += int(sizeof(U));
        return value;
    }
    char m_bytes[Capacity];
    int m_pos = 0;
};

// Counts the bytes of a run of values.
class Size
{
public:
    template <class T>
    void operator()(const T&)
    {
        m_size += std::is_same<T, bool>::value ? 1 : int(sizeof(T));
    }
    template <class T, std::size_t N>
    void operator()(const T (&values)[N])
    {
        for (const T& value : values)
            (*this)(value);
    }
    int size() const { return m_size; }

private:
    int m_size = 0;
};

}  // namespace value_block
