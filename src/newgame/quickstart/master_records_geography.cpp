// The master records of the geography, the arenas and the player templates.
#include "master_records.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "world/arena.h"
#include "world/city.h"
#include "world/continent.h"
#include "world/nation.h"
#include "world/players/player_template.h"
#include "world/region.h"
#include "world/state.h"

namespace master {

const int64_t kMinNationBytes = 4 + 2 + 3 * 4 + 4 + 16 * 8 + 4 + 4;
const int64_t kMinStateBytes = 4 + 4 + 2 * 4 + 4 + 4 + 4;
const int64_t kMinContinentBytes = 2 + 3 * 4 + 4;
const int64_t kMinCityBytes = 4 + 4 + 2 * 4 + 4 + 8 + 8;
const int64_t kMinRegionBytes = 4 + 4 + 2 + 2;
const int64_t kMinArenaBytes = 4 + 4 + 2 + 4 + 2;
const int64_t kMinTemplateBytes = 4 + 4 + 52 * 2;

namespace {

// The ethnic mix of a nation or state travels in the record's id list, as its (ethnicity, weight) pairs.
void transferEthnicMix(Stream& s, QList<int32_t>& mix, int32_t& pairCount)
{
    QVector<int32_t> values = mix.toVector();
    s.i32List(values);
    if (!s.writing()) {
        mix = values.toList();
        pairCount = int32_t(values.size() / 2);
    }
}

}  // namespace

void transferNation(Stream& s, Nation& n)
{
    s.i32(n.id);
    s.u16(n.continentIndex);  // the record's code value: the nation's continent
    s.text(n.name);
    s.text(n.abbreviation);
    s.text(n.thirdText);
    s.i32(n.population);
    for (double& share : n.talentShares)
        s.real(share);
    s.i32(n.furtherValue);
    transferEthnicMix(s, n.ethnicMix, n.ethnicPairCount);
}

void transferState(Stream& s, State& st)
{
    s.i32(st.id);
    s.i32(st.nationIndex);
    s.text(st.name);
    s.text(st.abbreviation);
    s.i32(st.population);
    s.skipI32();
    transferEthnicMix(s, st.ethnicMix, st.ethnicPairCount);
}

void transferContinent(Stream& s, Continent& c)
{
    s.u16(c.id);
    s.text(c.name);
    s.text(c.secondText);
    s.text(c.thirdText);
    s.i32(c.fourthValue);
}

void transferCity(Stream& s, City& c)
{
    s.i32(c.id);
    s.i32(c.stateIndex);
    s.text(c.name);
    s.text(c.secondName);
    s.i32(c.population);
    s.real(c.latitude);
    s.real(c.longitude);
}

void transferRegion(Stream& s, Region& r)
{
    s.i32(r.id);
    s.text(r.name);
    // Nations and states by their position in the lists; on reading, a position that names nothing is dropped
    // (an empty entry would break every walk over the region's members).
    const int32_t nations = s.countU16(r.nations.size(), 4);
    QList<Nation*> readNations;
    for (int32_t i = 0; i < nations && s.ok(); ++i) {
        int32_t index = s.writing() ? (r.nations.at(i) ? r.nations.at(i)->index : -1) : -1;
        if (s.writing() && index < 0)
            index = int32_t(g_NationList.indexOf(r.nations.at(i)));
        s.i32(index);
        if (!s.writing())
            if (Nation* nation = Nation::get(index))
                readNations.append(nation);
    }
    const QList<State*> ownStates = r.byStates ? r.states : QList<State*>();
    const int32_t states = s.countU16(ownStates.size(), 4);
    QList<State*> readStates;
    for (int32_t i = 0; i < states && s.ok(); ++i) {
        int32_t index = s.writing() ? int32_t(g_StateList.indexOf(ownStates.at(i))) : -1;
        s.i32(index);
        if (!s.writing())
            if (State* state = State::get(index))
                readStates.append(state);
    }
    if (!s.writing()) {
        r.nations = readNations;
        r.states = readStates;
        // A region is made of states exactly when it names some.
        r.byStates = !readStates.isEmpty();
    }
}

void transferArena(Stream& s, Arena& a)
{
    s.asI32(a.id);
    s.text(a.name);
    s.u16(a.quality);
    s.i32(a.capacity);
    s.u16(a.extraCapacity);
}

uint16_t templateClass(const QString& name)
{
    for (const char* key : {"TecTwo", "PhyTwo", "BalTwo", "BalChe", "TecChe"})
        if (name.contains(QLatin1String(key)))
            return 2;
    if (name.contains(QLatin1String("Off")))
        return 0;
    for (const char* key : {"Def", "PhyChe", "Enf"})
        if (name.contains(QLatin1String(key)))
            return 1;
    return 3;
}

void transferTemplate(Stream& s, PlayerTemplate& t)
{
    // The slots the record's values go to, in the record's order; slot 17 is not in the record.
    static const int kSlots[51] = {2,  1,  0,  3,  4,  16, 14, 5,  6,  7,  8,  15, 10, 11, 12, 13, 9,
                                   18, 19, 20, 21, 22, 23, 24, 25, 26, 34, 35, 36, 37, 38, 39, 40, 30,
                                   27, 29, 28, 31, 32, 33, 44, 45, 42, 43, 41, 46, 47, 48, 49, 50, 51};
    s.asI32(t.number);
    s.text(t.name);
    for (int slot : kSlots)
        s.u16(t.values[slot]);
    uint16_t kind = templateClass(t.name);
    s.u16(kind);  // the class follows from the name when read
    if (!s.writing())
        t.values[17] = t.values[6];
}

}  // namespace master
