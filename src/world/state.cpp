// The state record, "states.dat" and the random choices within a state.
#include "world/state.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/city.h"
#include "world/region.h"
#include "world/weighted_draw.h"
#include "world/world_file_frame.h"

#include <QtCore/QDataStream>
#include <cmath>

namespace {
const QString kStatesFile = QStringLiteral("states.dat");
}

// Matching is by id rather than by pointer, so a copy of a listed state also gets an index, and
// with duplicate ids the first one wins.
int32_t State::GetIndex() const
{
    for (int32_t i = 0; i < g_StateList.size(); ++i) {
        const State* s = g_StateList.at(i);
        if (s && s->id == id)
            return i;
    }
    return -1;
}

// Draws in two passes: the first adds up the weights, the second walks the same cities until the
// running sum passes r. Weights 100 and 300 with a random value of 0.5 give r = 200; the sum goes
// 100, then 400, so the second city is returned. A city of fewer than 10 people weighs 0 and is
// never returned.
int32_t State::PickRandomCity(bool largeCitiesOnly) const
{
    int32_t minimum = 0;
    if (largeCitiesOnly) {
        // Both limits are strict: at a population of 50000000 or less the minimum stays 0 and the
        // flag changes nothing.
        if (population > 100000000)
            minimum = 400000;
        else if (population > 50000000)
            minimum = 100000;
    }
    const int32_t stateIndex = GetIndex();
    auto qualifies = [&](const City* c) { return c && c->stateIndex == stateIndex && c->population >= minimum; };

    uint32_t total = 0;
    for (const City* c : g_CityList)
        if (qualifies(c))
            total += uint32_t(c->population / 10);
    const uint32_t r = limitDrawToTotal(uint32_t(std::trunc(double(total) * g_Random.rand())), total);

    uint32_t running = 0;
    for (int32_t i = 0; i < g_CityList.size(); ++i) {
        const City* c = g_CityList.at(i);
        // A state outside g_StateList has index -1, which matches cities whose own stateIndex is
        // -1. The range test drops those, so the answer is -1.
        if (!qualifies(c) || c->stateIndex < 0 || c->stateIndex >= g_StateList.size())
            continue;
        running += uint32_t(c->population / 10);
        if (r < running)
            return i;
    }
    return -1;
}

Region* State::PickRandomRegion() const
{
    QList<Region*> candidates;
    for (Region* region : g_RegionList)
        if (region && region->byStates && region->ContainsState(*this))
            candidates.append(region);
    if (candidates.isEmpty())
        return nullptr;
    const int position = int(std::trunc(double(candidates.size()) * g_Random.rand()));
    // Three candidates and a random value of 0.7 give position 2; qMin keeps a product that
    // reaches the size inside the list.
    return candidates.at(qMin(position, candidates.size() - 1));
}

Region* State::GetRegion() const
{
    for (Region* region : g_RegionList)
        if (region && region->byStates && region->ContainsState(*this))
            return region;
    return nullptr;
}

bool State::Save(QDataStream& out) const
{
    // Load reads the fields back in exactly this order, so the two must change together.
    out << id << nationIndex << name << abbreviation << population << ethnicPairCount;
    out << int32_t(ethnicMix.size());
    for (int32_t value : ethnicMix)
        out << value;
    return true;
}

bool State::Load(QDataStream& in)
{
    in >> id >> nationIndex >> name >> abbreviation >> population >> ethnicPairCount;
    ethnicMix.clear();
    const int32_t values = readCount(in, 4);
    for (int32_t i = 0; i < values; ++i) {
        int32_t value = 0;
        in >> value;
        ethnicMix.append(value);
    }
    return true;
}

bool writeStatesFile(QDataStream& out, const QList<State*>& list)
{
    writeWorldFileFrame(out, State::kFileVersion, list.size());
    return writeWorldRecords(out, list);
}

bool readStatesFile(QDataStream& in, QList<State*>& list)
{
    WorldFileFrame frame;
    // The smallest record has seven 4-byte values: id, nation, two string lengths, population,
    // pair count and mix count.
    if (!readWorldFileFrame(in, kStatesFile, 0, State::kFileVersion, State::kMinRecordBytes, frame))
        return false;
    return readWorldRecords(in, kStatesFile, frame.count, list, [&in](State& s) { s.Load(in); });
}
