// The nation record in "nations.dat".
#include "world/nation.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "world/city.h"
#include "world/world_file_frame.h"

#include <QtCore/QDataStream>

namespace {
// Writes and reads the nation records as a plain sequence of values without field tags, so Save
// and Load must keep the same fields in the same order. Cities are stored as indexes and turned
// back into pointers through g_CityList. The flag picture is not part of the record; LoadFlag
// builds its path from the abbreviation, so it has to run after Load.
const QString kNationsFile = QStringLiteral("nations.dat");

void readIntList(QDataStream& in, QList<int32_t>& list)
{
    list.clear();
    const int32_t count = readCount(in, 4);
    for (int32_t i = 0; i < count; ++i) {
        int32_t value = 0;
        in >> value;
        list.append(value);
    }
}

void writeIntList(QDataStream& out, const QList<int32_t>& list)
{
    out << int32_t(list.size());
    for (int32_t value : list)
        out << value;
}
}  // namespace

bool Nation::Save(QDataStream& out) const
{
    out << id << continentIndex << name << abbreviation << thirdText << population;
    for (double share : talentShares)
        out << share;
    out << ethnicPairCount;
    writeIntList(out, ethnicMix);
    out << furtherValue;

    // Null cities are left out of the count as well as the list; otherwise the reader would take
    // the values that follow for city indexes.
    int32_t cityCount = 0;
    for (const City* c : cities)
        if (c)
            ++cityCount;
    out << cityCount;
    for (const City* c : cities)
        if (c)
            out << c->index;

    writeIntList(out, valueList);
    out << index;
    out << int32_t(results.size());
    for (const NationResult& result : results)
        out << result.points << result.year << result.flag << result.value;
    return true;
}

bool Nation::Load(QDataStream& in)
{
    in >> id >> continentIndex >> name >> abbreviation >> thirdText >> population;
    for (double& share : talentShares)
        in >> share;
    in >> ethnicPairCount;
    readIntList(in, ethnicMix);
    in >> furtherValue;

    cities.clear();
    const int32_t cityCount = readCount(in, 4);
    for (int32_t i = 0; i < cityCount; ++i) {
        int32_t cityIndex = -1;
        in >> cityIndex;
        // The index has already been read when it is tested, so dropping an unknown city leaves
        // the stream at the next one.
        if (cityIndex >= 0 && cityIndex < g_CityList.size() && g_CityList.at(cityIndex))
            cities.append(g_CityList.at(cityIndex));
        else if (g_trace_mode && streamOk(in))
            writeTraceLine(QStringLiteral("Nation::Load"), QStringLiteral("%1: no city %2").arg(name).arg(cityIndex));
    }

    readIntList(in, valueList);
    in >> index;
    results.clear();
    // One result takes 9 bytes: two 16-bit numbers, a one-byte bool and an int32.
    const int32_t resultCount = readCount(in, 2 + 2 + 1 + 4);
    for (int32_t i = 0; i < resultCount; ++i) {
        NationResult result;
        in >> result.points >> result.year >> result.flag >> result.value;
        results.append(result);
    }
    return true;
}

bool writeNationsFile(QDataStream& out, const QList<Nation*>& list)
{
    writeWorldFileFrame(out, Nation::kFileVersion, list.size());
    return writeWorldRecords(out, list);
}

bool readNationsFile(QDataStream& in, QList<Nation*>& list)
{
    WorldFileFrame frame;
    // kMinRecordBytes comes to 178, a record with empty texts and lists: 128 bytes of talent
    // shares and 50 for the other numbers, text lengths and counts.
    if (!readWorldFileFrame(in, kNationsFile, 0, Nation::kFileVersion, Nation::kMinRecordBytes, frame))
        return false;
    return readWorldRecords(in, kNationsFile, frame.count, list, [&in](Nation& n) { n.Load(in); });
}
