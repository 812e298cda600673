// The frame shared by the world files (record version and record count) and the all-or-nothing record reader.
#pragma once

#include "foundation/stream_utils.h"

#include <QtCore/QDataStream>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QtAlgorithms>
#include <cstdint>
#include <optional>

struct WorldFileFrame
{
    int32_t version = 0;
    int32_t count = 0;
};

// Writes a trace line naming the file and the problem (trace mode only) and returns false, so a reader can
// end with `return worldFileFailure(...)`.
bool worldFileFailure(const QString& fileName, const QString& problem);

// Reads the record version and the record count. The version must lie in [oldestVersion, newestVersion]
// (a newer file is refused rather than misread) and the count must fit in what the stream still holds at
// minRecordBytes a record. False, with a trace line, otherwise.
bool readWorldFileFrame(QDataStream& in, const QString& fileName, int32_t oldestVersion, int32_t newestVersion,
                        int64_t minRecordBytes, WorldFileFrame& frame);

void writeWorldFileFrame(QDataStream& out, int32_t version, int32_t count);

// Reads `count` records with readOne(record) and appends them to `list` only when every record was read
// whole: a file cut short or damaged leaves the list as it was and reports the failure.
template <class T, class ReadOne>
bool readWorldRecords(QDataStream& in, const QString& fileName, int32_t count, QList<T*>& list, ReadOne readOne)
{
    QList<T*> read;  // no reserve: on a sequential device the count is not bounded by the bytes left
    for (int32_t i = 0; i < count; ++i) {
        T* record = new T;
        read.append(record);
        readOne(*record);
        if (!streamOk(in)) {
            qDeleteAll(read);
            return worldFileFailure(fileName, QStringLiteral("record %1 of %2 is damaged or cut short").arg(i).arg(count));
        }
    }
    list.append(read);
    return true;
}

// Writes the records of a world list in list order. A missing entry is written as a default record so that
// the positions, which other records store as references, stay as they are. The default record is made only for a
// list that misses one: a record made counts its club ids, and a save may write several lists at once on threads of
// its own.
template <class T>
bool writeWorldRecords(QDataStream& out, const QList<T*>& list)
{
    std::optional<T> blank;
    for (const T* record : list)
        (record ? *record : blank ? *blank : blank.emplace()).Save(out);
    return streamOk(out);
}

// Reads a whole file of T records framed by version and count (each record made with its constructor and
// read with T::Load) and appends them to the list; versions 0 to newestVersion are accepted. All or nothing.
template <class T>
bool readFramedRecords(QDataStream& in, QList<T*>& list, const QString& fileName, int32_t newestVersion,
                       int64_t minRecordBytes, int32_t* versionOut = nullptr)
{
    WorldFileFrame frame;
    if (!readWorldFileFrame(in, fileName, 0, newestVersion, minRecordBytes, frame))
        return false;
    if (!readWorldRecords(in, fileName, frame.count, list, [&in](T& record) { record.Load(in); }))
        return false;
    if (versionOut)
        *versionOut = frame.version;
    return true;
}

// Writes version, count and records for a list whose positions are not ids: empty slots are left out
// and not counted.
template <class T>
bool writeFramedRecords(QDataStream& out, const QList<T*>& list, int32_t version)
{
    int32_t count = 0;
    for (const T* record : list)
        if (record)
            ++count;
    writeWorldFileFrame(out, version, count);
    for (const T* record : list)
        if (record)
            record->Save(out);
    return streamOk(out);
}
