// The master databases' files: paths, info file, table head and the checks of every read.
#include "master_stream.h"

#include "foundation/globals.h"
#include "foundation/stream_utils.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace master {

// Finds, reads and writes the files of a master database. Table paths are derived from the info
// file's path, and a table starts with a record count and a layout version. TableReader checks
// this head before any record is read, and Stream then moves the fields and stops at the first
// failure. A caller checks open(), reads count() records with recordRead() after each, and ends
// with finish(). Writing goes through a temporary file that replaces the real one only on commit.
const char* const kTableWords[14] = {"nations", "states", "continents", "cities", "regions", "player", "leagues",
                                     "teams", "template", "rules", "draft", "arenas", "staff", "tournament"};

QStringList infoPaths()
{
    const QString data = baseFolder(DUDA_APP_DATA);
    return {QDir(data).filePath(QStringLiteral("database/master/master_info.dat")),
            QDir(data).filePath(QStringLiteral("database/master_2014/master_info.dat"))};
}

QString tablePath(const QString& infoPath, const QString& word)
{
    const QFileInfo info(infoPath);
    QString name = info.fileName();
    // Works on the file name alone: master_info.dat with the word "player" gives master_player.dat
    // in the same folder.
    name.replace(QLatin1String("info"), word);
    return info.dir().filePath(name);
}

bool readInfo(const QString& path, Info& info, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1 cannot be opened").arg(QFileInfo(path).fileName());
        return false;
    }
    QDataStream in(&file);
    in.setVersion(kStreamVersion);
    // Reading into a local leaves the caller's info unchanged when the file turns out to be
    // damaged.
    Info read;
    in >> read.name >> read.author >> read.description;
    // An empty name counts as damage too, even if all three texts could be read.
    if (in.status() != QDataStream::Ok || read.name.isEmpty()) {
        error = QStringLiteral("%1 is damaged").arg(QFileInfo(path).fileName());
        return false;
    }
    info = read;
    return true;
}

// QSaveFile writes to a temporary file, so an existing info file stays in place when a step before
// the commit fails.
bool writeInfo(const QString& path, const Info& info, QString& error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("%1 cannot be written").arg(path);
        return false;
    }
    QDataStream out(&file);
    out.setVersion(kStreamVersion);
    out << info.name << info.author << info.description;
    // The flush before the commit: a write error that first shows when the buffer is flushed inside commit() is not
    // reported by it, and the cut file would replace the whole one.
    if (out.status() != QDataStream::Ok || !file.flush() || !file.commit()) {
        error = QStringLiteral("%1 cannot be written").arg(path);
        return false;
    }
    return true;
}

// Returns the number of elements the caller should now move. On a failed stream that is 0, so the
// caller's loop does not run.
int32_t Stream::countI32(int32_t count, int64_t minBytes)
{
    if (!ok())
        return 0;
    if (m_writing) {
        m_s << count;
        return count;
    }
    return readCount(m_s, minBytes);
}

int32_t Stream::countU16(int32_t count, int64_t minBytes)
{
    if (!ok())
        return 0;
    // The file holds only 16 bits while the full count is returned, so a caller must not pass more
    // than 65535 elements.
    uint16_t n = uint16_t(count);
    if (m_writing) {
        m_s << n;
        return count;
    }
    m_s >> n;
    QIODevice* device = m_s.device();
    // Ten lines of 58 bytes need 580 bytes; with 300 left the stream is marked corrupt and the
    // count becomes 0. The product is taken in 64 bits so that it cannot overflow.
    if (ok() && device && minBytes > 0 && int64_t(n) * minBytes > device->bytesAvailable()) {
        m_s.setStatus(QDataStream::ReadCorruptData);
        return 0;
    }
    return ok() ? n : 0;
}

void Stream::i32List(QVector<int32_t>& v)
{
    const int32_t n = countI32(v.size(), 4);
    // Reading replaces the old content: a count that fails yields 0 and empties the list.
    if (!m_writing)
        v.resize(n);
    for (int32_t i = 0; i < n && ok(); ++i)
        i32(v[i]);
}

void Stream::u16List(QVector<uint16_t>& v)
{
    const int32_t n = countI32(v.size(), 2);
    if (!m_writing)
        v.resize(n);
    for (int32_t i = 0; i < n && ok(); ++i)
        u16(v[i]);
}

void Stream::textList(QVector<QString>& v)
{
    // Four bytes is the least a text takes, since QDataStream puts a 32-bit length before its
    // characters.
    const int32_t n = countI32(v.size(), 4);
    if (!m_writing)
        v.resize(n);
    for (int32_t i = 0; i < n && ok(); ++i)
        text(v[i]);
}

TableReader::TableReader(const QString& infoPath, const char* word, int64_t minRecordBytes)
    : m_fileName(QFileInfo(tablePath(infoPath, QLatin1String(word))).fileName()),
      m_file(tablePath(infoPath, QLatin1String(word)))
{
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("%1 is missing or cannot be read").arg(m_fileName);
        // Returning here leaves m_stream null, so stream() may be used only after open() has
        // returned true.
        return;
    }
    m_data.setDevice(&m_file);
    m_data.setVersion(kStreamVersion);
    // The stream exists from here on even if the head is refused below; m_error is what tells a
    // caller to stop.
    m_stream.reset(new Stream(m_data, false));
    int32_t count = 0;
    uint16_t version = 0;
    m_data >> count >> version;
    if (m_data.status() != QDataStream::Ok) {
        m_error = QStringLiteral("%1 is damaged: it ends within its head").arg(m_fileName);
    } else if (version != kLayoutVersion) {
        m_error = QStringLiteral("%1 is of layout version %2, not %3").arg(m_fileName).arg(version).arg(kLayoutVersion);
    } else if (count < 0 || int64_t(count) * minRecordBytes > m_file.bytesAvailable()) {
        m_error = QStringLiteral("%1 is damaged: it cannot hold the %2 records it counts").arg(m_fileName).arg(count);
    } else {
        // The count is set only after all head checks pass; in the other cases it stays 0.
        m_count = count;
    }
}

bool TableReader::recordRead(int32_t index)
{
    if (m_stream && m_stream->ok())
        return true;
    // The first error is kept, so a later call does not replace the record where reading broke
    // off.
    if (m_error.isEmpty())
        m_error = QStringLiteral("%1 is damaged: record %2 of %3 cannot be read").arg(m_fileName).arg(index).arg(m_count);
    return false;
}

// Call after the last record. An earlier error makes it fail without looking at the file's end.
bool TableReader::finish()
{
    if (!m_error.isEmpty())
        return false;
    if (!m_file.atEnd()) {
        m_error = QStringLiteral("%1 is damaged: bytes follow its last record").arg(m_fileName);
        return false;
    }
    return true;
}

TableWriter::TableWriter(const QString& infoPath, const char* word, int32_t count)
    : m_path(tablePath(infoPath, QLatin1String(word))), m_file(m_path)
{
    if (!m_file.open(QIODevice::WriteOnly)) {
        m_openFailed = true;
        // The failed status turns later Stream calls into no-ops, so a caller can run its whole
        // write loop and learn of the failure from finish().
        m_data.setStatus(QDataStream::WriteFailed);
    } else {
        m_data.setDevice(&m_file);
        m_data.setVersion(kStreamVersion);
        // The count is fixed before any record is written, so the caller must write exactly that
        // many; otherwise the reader runs out of data or finds bytes left over.
        m_data << count << kLayoutVersion;
    }
    m_stream.reset(new Stream(m_data, true));
}

bool TableWriter::finish(QString& error)
{
    // Until the commit the data lies in the temporary file, so a writer dropped without finish()
    // leaves an existing table as it was.
    if (m_openFailed || m_data.status() != QDataStream::Ok || !m_file.commit()) {
        error = QStringLiteral("%1 cannot be written").arg(m_path);
        return false;
    }
    return true;
}

}  // namespace master
