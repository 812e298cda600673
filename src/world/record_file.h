// World files framed as a record version, a record count and the records, read all or nothing.
#pragma once

#include "app/trace_log.h"
#include "foundation/stream_utils.h"

#include <QtCore/QDataStream>
#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

// Reads a date; one read past the end comes out invalid (the stream alone would give day 0 of the
// Julian calendar, a valid date).
inline QDate readDate(QDataStream& in)
{
    QDate date;
    in >> date;
    return streamOk(in) ? date : QDate();
}

// Writes a trace line for a world file that could not be read, when tracing is on.
inline void traceRecordFileFailure(const QString& fileName, const QString& reason)
{
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("ERROR! Unable to read %1").arg(fileName), reason);
}

// Reads the record version, the count and that many records of type T (each made with its
// constructor and read with its Load) and appends them to the list. A version outside 0..newestVersion
// (a file of a later program), a damaged count or a stream that ends early leaves the list as it was,
// writes a trace line and gives false, so the caller never works on half a file.
template <class T>
bool readFramedRecords(QDataStream& in, QList<T*>& list, const QString& fileName, int32_t newestVersion,
                       int64_t minRecordBytes, int32_t* versionOut = nullptr)
{
    int32_t version = 0;
    in >> version;
    if (!streamOk(in)) {
        traceRecordFileFailure(fileName, QStringLiteral("the file holds no record version"));
        return false;
    }
    if (version < 0 || version > newestVersion) {
        in.setStatus(QDataStream::ReadCorruptData);
        traceRecordFileFailure(fileName, QStringLiteral("unknown record version %1").arg(version));
        return false;
    }
    const int32_t count = readCount(in, minRecordBytes);
    if (!streamOk(in)) {
        traceRecordFileFailure(fileName, QStringLiteral("damaged record count"));
        return false;
    }
    QList<T*> read;  // no reserve: on a sequential device the count is not bounded by the bytes left
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        T* record = new T;
        record->Load(in);
        read.append(record);
    }
    if (!streamOk(in)) {
        qDeleteAll(read);
        traceRecordFileFailure(fileName, QStringLiteral("the file ends inside its %1 records").arg(count));
        return false;
    }
    if (versionOut)
        *versionOut = version;
    list.append(read);
    return true;
}

// Writes the record version, the count and every record of the list with its Save; null elements
// cannot be written and are left out of the count.
template <class T>
bool writeFramedRecords(QDataStream& out, const QList<T*>& list, int32_t version)
{
    int32_t count = 0;
    for (const T* record : list)
        if (record)
            ++count;
    out << version << count;
    for (const T* record : list)
        if (record)
            record->Save(out);
    return streamOk(out);
}
