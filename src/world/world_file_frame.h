// The frame shared by the world files (record version and record count) and the all-or-nothing record reader.
#pragma once

#include "foundation/stream_utils.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QtAlgorithms>
#include <cstdint>

class QDataStream;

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
    QList<T*> read;
    read.reserve(count);  // the count has already been checked against the stream's size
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
// the positions, which other records store as references, stay as they are.
template <class T>
bool writeWorldRecords(QDataStream& out, const QList<T*>& list)
{
    const T blank;
    for (const T* record : list)
        (record ? *record : blank).Save(out);
    return streamOk(out);
}
