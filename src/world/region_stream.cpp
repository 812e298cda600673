// The region record in "regions.dat".
#include "world/region.h"

#include "foundation/globals.h"
#include "world/city.h"
#include "world/nation.h"
#include "world/state.h"
#include "world/world_file_frame.h"

#include <QtCore/QDataStream>

namespace {
const QString kRegionsFile = QStringLiteral("regions.dat");

// A linear search from the front, so of records sharing an id the first is taken.
template <class T>
T* findById(const QList<T*>& list, int32_t id)
{
    for (T* record : list)
        if (record && record->id == id)
            return record;
    return nullptr;
}

template <class T>
void writeIds(QDataStream& out, const QList<T*>& list)
{
    out << int32_t(list.size());
    // An empty entry is written as -1 so that the number of ids matches the count already written.
    for (const T* record : list)
        out << (record ? int32_t(record->id) : int32_t(-1));
}

template <class T>
void readIds(QDataStream& in, QList<T*>& list, const QList<T*>& lookIn)
{
    list.clear();
    const int32_t count = readCount(in, 4);
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = -1;
        in >> id;
        // Skipped ids close the gap: ids 5, 99 and 7 with no record 99 give a list of two, so
        // positions can differ from those saved.
        if (T* record = findById(lookIn, id))
            list.append(record);
    }
}

void writeShortList(QDataStream& out, const QList<uint16_t>& list)
{
    out << int32_t(list.size());
    for (uint16_t value : list)
        out << value;
}

void readShortList(QDataStream& in, QList<uint16_t>& list)
{
    list.clear();
    const int32_t count = readCount(in, 2);
    for (int32_t i = 0; i < count; ++i) {
        uint16_t value = 0;
        in >> value;
        list.append(value);
    }
}
}  // namespace

// The order of the items is the file format and must stay in step with Load. The result is true
// even after a failed write; the error stays in the stream's status.
bool Region::Save(QDataStream& out) const
{
    out << id << name;
    writeIds(out, nations);
    writeIds(out, states);
    out << byStates;
    writeShortList(out, regionListA);
    writeShortList(out, regionListB);
    writeShortList(out, regionListC);
    out << int32_t(cities.size());
    // Cities are stored by position, not by id, so the city list must have the same order when the
    // file is read back.
    for (const City* c : cities)
        out << (c ? c->index : int32_t(-1));
    return true;
}

bool Region::Load(QDataStream& in, int32_t version)
{
    // Versions 0 and 1 share this layout; version 0 only tells the loader to repair old Quebec regions.
    Q_UNUSED(version);
    in >> id >> name;
    // The nation, state and city lists must be filled before this runs, since references are
    // resolved at once and unmatched ones are not kept for later.
    readIds(in, nations, g_NationList);
    readIds(in, states, g_StateList);
    in >> byStates;
    readShortList(in, regionListA);
    readShortList(in, regionListB);
    readShortList(in, regionListC);
    cities.clear();
    const int32_t cityCount = readCount(in, 4);
    for (int32_t i = 0; i < cityCount; ++i) {
        int32_t cityIndex = -1;
        in >> cityIndex;
        cities.append(cityIndex >= 0 && cityIndex < g_CityList.size() ? g_CityList.at(cityIndex) : nullptr);
    }
    // True says nothing about short data; that shows in the stream's status.
    return true;
}

bool writeRegionsFile(QDataStream& out, const QList<Region*>& list)
{
    writeWorldFileFrame(out, Region::kFileVersion, list.size());
    return writeWorldRecords(out, list);
}

bool readRegionsFile(QDataStream& in, QList<Region*>& list, int32_t* fileVersion)
{
    WorldFileFrame frame;
    if (!readWorldFileFrame(in, kRegionsFile, Region::kOldestFileVersion, Region::kFileVersion,
                            Region::kMinRecordBytes, frame))
        return false;
    const int32_t version = frame.version;
    // The version comes from the frame, so the frame has to be read first and its version handed
    // to each record.
    if (!readWorldRecords(in, kRegionsFile, frame.count, list, [&in, version](Region& r) { r.Load(in, version); }))
        return false;
    // Set only after the records were read, so on failure the caller's variable keeps its earlier
    // value.
    if (fileVersion)
        *fileVersion = version;
    return true;
}
