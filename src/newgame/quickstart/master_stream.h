// The master databases' files: where they lie, the table head and the one stream that reads and writes a record.
#pragma once

#include <QtCore/QDataStream>
#include <QtCore/QDate>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtGui/QColor>
#include <cstdint>
#include <memory>

namespace master {

// The stream version every table is written and read with.
constexpr int kStreamVersion = QDataStream::Qt_4_6;  // 12
// The layout version, kept in the 16-bit value after a table's record count; a table of another one is refused.
constexpr uint16_t kLayoutVersion = 1;

// The tables of a master database, in the order the import reads them.
extern const char* const kTableWords[14];

// The two info files below the program's data folder: the opening world's database, then the smaller one.
QStringList infoPaths();
// The file of a table: the info file's name with "info" replaced by the table word; the folders above it keep
// their names whatever they hold.
QString tablePath(const QString& infoPath, const QString& word);

// The info file: three texts.
struct Info
{
    QString name;
    QString author;
    QString description;
};
// False with the reason when the file is missing or damaged.
bool readInfo(const QString& path, Info& info, QString& error);
bool writeInfo(const QString& path, const Info& info, QString& error);

// Reads or writes the fields of a record in their order: each call moves one field between the stream and the
// variable. A read that fails leaves the stream failed; every later call does nothing.
class Stream
{
public:
    Stream(QDataStream& stream, bool writing) : m_s(stream), m_writing(writing) {}

    bool writing() const { return m_writing; }
    bool ok() const { return m_s.status() == QDataStream::Ok; }
    QDataStream& data() { return m_s; }

    void i32(int32_t& v) { move(v); }
    void u16(uint16_t& v) { move(v); }
    void boolean(bool& v) { move(v); }
    void real(double& v) { move(v); }
    void text(QString& v) { move(v); }
    void colour(QColor& v) { move(v); }
    void date(QDate& v)
    {
        move(v);
        if (!m_writing && !ok())
            v = QDate();
    }
    // A field of the layout that nothing keeps: written as zero, read and dropped.
    void skipI32() { int32_t v = 0; i32(v); }
    void skipU16() { uint16_t v = 0; u16(v); }
    void skipBool() { bool v = false; boolean(v); }
    void skipReal() { double v = 0; real(v); }
    void skipText() { QString v; text(v); }
    // 16-bit values kept in a wider field (the layout's width is 16 bits).
    template <class T>
    void asU16(T& v)
    {
        uint16_t w = uint16_t(v);
        u16(w);
        if (!m_writing)
            v = T(w);
    }
    template <class T>
    void asI32(T& v)
    {
        int32_t w = int32_t(v);
        i32(w);
        if (!m_writing)
            v = T(w);
    }

    // A count of the given width (i32 or u16) followed by that many elements of at least minBytes each; a read
    // count the rest of the file cannot hold fails the stream instead of being used.
    int32_t countI32(int32_t count, int64_t minBytes);
    int32_t countU16(int32_t count, int64_t minBytes);

    // Lists counted by an i32: of i32, of u16, of texts.
    void i32List(QVector<int32_t>& v);
    void u16List(QVector<uint16_t>& v);
    void textList(QVector<QString>& v);

private:
    template <class T>
    void move(T& v)
    {
        if (!ok())
            return;
        if (m_writing)
            m_s << v;
        else
            m_s >> v;
    }

    QDataStream& m_s;
    bool m_writing;
};

// One table file being read: the open, the head (count, layout version) and the checks after each record.
class TableReader
{
public:
    // Opens the table of `word` beside the info file. minRecordBytes: the least a record of the table takes.
    TableReader(const QString& infoPath, const char* word, int64_t minRecordBytes);

    bool open() const { return m_error.isEmpty(); }
    int32_t count() const { return m_count; }
    Stream& stream() { return *m_stream; }
    // After a record: false, with the error set, when the stream failed.
    bool recordRead(int32_t index);
    // After the last record: false when bytes are left over (the file and its count disagree).
    bool finish();
    QString error() const { return m_error; }
    QString fileName() const { return m_fileName; }

private:
    QString m_fileName;
    QFile m_file;
    QDataStream m_data;
    std::unique_ptr<Stream> m_stream;
    int32_t m_count = 0;
    QString m_error;
};

// One table file being written: under a temporary name until finish() has written it whole.
class TableWriter
{
public:
    TableWriter(const QString& infoPath, const char* word, int32_t count);

    Stream& stream() { return *m_stream; }
    bool finish(QString& error);

private:
    QString m_path;
    QSaveFile m_file;
    QDataStream m_data;
    std::unique_ptr<Stream> m_stream;
    bool m_openFailed = false;
};

}  // namespace master
