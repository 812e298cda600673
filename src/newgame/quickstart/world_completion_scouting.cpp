// The twelve scouting regions of an imported world, made of the states of the master data's regions, with the
// three orders in which a scout of each looks at the others.
#include "newgame/quickstart/world_completion.h"

#include "foundation/globals.h"
#include "foundation/trace_log.h"
#include "world/city.h"
#include "world/nation.h"
#include "world/region.h"
#include "world/state.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <algorithm>
#include <array>

namespace master {

namespace {

constexpr int kScoutingRegions = 12;

// A region of our master data a scouting region takes its states from; with `states` (abbreviations) only those
// of its states, where our master data has no region of that extent.
struct Source
{
    const char* region;
    const char* states;
};

struct ScoutingRegion
{
    const char* name;
    std::array<Source, 2> sources;
    // Entries k = 1..12 name scouting region k; 0 ends a list.
    std::array<uint8_t, 14> listA;
    std::array<uint8_t, 14> listB;
    std::array<uint8_t, 14> listC;
};

const char* const kEasternStates = "CT ME MA NH RI VT NY NJ PA DE MD DC VA WV NC SC GA FL KY TN AL MS";
const char* const kMidwestStates = "MN MI WI ND SD OH IL IN IA MO NE KS";
const char* const kWesternStates = "AK WA OR CA NV ID MT WY UT CO AZ NM TX OK AR LA HI";

const ScoutingRegion kScouting[kScoutingRegions] = {
    {"Ontario", {{{"Ontario", nullptr}, {}}},
     {2, 7, 3, 1, 6, 5, 4, 8, 11, 9, 10, 12},
     {2, 6, 7, 8, 9, 11, 1, 3, 4, 5, 10, 7, 12},
     {2, 1, 3, 4, 6, 7, 5, 8, 9, 11, 10, 12}},
    {"Western Canada", {{{"Western Canada", nullptr}, {}}},
     {1, 5, 6, 2, 7, 3, 4, 8, 11, 9, 10, 12},
     {1, 5, 6, 8, 9, 11, 2, 3, 4, 10, 7, 12},
     {1, 2, 3, 4, 6, 7, 5, 8, 9, 11, 10, 12}},
    {"Quebec", {{{"Quebec", nullptr}, {}}},
     {3, 2, 7, 1, 6, 5, 4, 8, 11, 9, 10, 12},
     {3, 4, 7, 6, 8, 9, 11, 1, 2, 1, 5, 10, 7, 12},
     {3, 4, 2, 1, 6, 7, 5, 8, 9, 11, 10, 12}},
    {"Atlantic Canada", {{{"Atlantic Canada", nullptr}, {}}},
     {4, 3, 7, 2, 6, 1, 5, 8, 11, 9, 10, 12},
     {4, 3, 7, 6, 8, 9, 11, 1, 2, 1, 5, 10, 7, 12},
     {4, 3, 2, 1, 6, 7, 5, 8, 9, 11, 10, 12}},
    {"Eastern USA", {{{"The United States", kEasternStates}, {}}},
     {7, 6, 2, 5, 1, 3, 4, 8, 11, 9, 10, 12},
     {7, 6, 5, 2, 3, 4, 1, 8, 9, 11, 10, 12},
     {7, 1, 2, 3, 6, 4, 5, 8, 9, 11, 10, 12}},
    {"Midwest USA", {{{"The United States", kMidwestStates}, {}}},
     {6, 5, 7, 1, 2, 3, 4, 8, 11, 9, 10, 12},
     {6, 5, 7, 1, 2, 4, 3, 8, 9, 11, 10, 12},
     {6, 1, 2, 3, 5, 4, 7, 8, 9, 11, 10, 12}},
    {"Western USA", {{{"The United States", kWesternStates}, {}}},
     {5, 6, 1, 7, 2, 3, 4, 8, 11, 9, 10, 12},
     {5, 6, 7, 1, 2, 4, 3, 8, 9, 11, 10, 12},
     {5, 1, 2, 3, 6, 4, 7, 8, 9, 11, 10, 12}},
    {"Nordic Europe", {{{"Scandinavia", nullptr}, {}}},
     {8, 9, 10, 11, 2, 7, 1, 6, 5, 3, 4, 12},
     {8, 9, 10, 11, 12, 2, 1, 6, 7, 5, 3, 4},
     {8, 9, 11, 10, 2, 1, 6, 7, 5, 3, 4, 12}},
    {"Former USSR", {{{"Eastern Europe", nullptr}, {}}},
     {11, 9, 8, 10, 2, 7, 1, 6, 5, 3, 4, 12},
     {11, 9, 8, 10, 2, 1, 7, 6, 5, 3, 4, 12},
     {11, 8, 9, 10, 2, 1, 7, 6, 5, 3, 4, 12}},
    {"Centr. Europe", {{{"Central Europe", nullptr}, {}}},
     {9, 8, 11, 10, 2, 7, 1, 6, 5, 3, 4, 12},
     {9, 11, 10, 8, 12, 2, 1, 7, 6, 5, 3, 4},
     {9, 11, 8, 10, 2, 1, 7, 6, 5, 3, 4, 12}},
    {"Western and Southern Europe", {{{"Western Europe", nullptr}, {}}},
     {10, 8, 9, 11, 2, 7, 1, 6, 5, 3, 4, 12},
     {10, 8, 9, 11, 12, 2, 1, 7, 6, 5, 3, 4},
     {10, 8, 9, 11, 2, 1, 7, 6, 5, 3, 4, 12}},
    {"Rest of World", {{{"Rest of World", nullptr}, {}}},
     {12, 2, 8, 9, 11, 1, 7, 6, 5, 3, 10, 4},
     {12, 11, 9, 8, 10, 2, 1, 7, 6, 5, 3, 4},
     {12, 11, 9, 8, 10, 2, 1, 7, 6, 5, 3, 4}},
};
constexpr int kRestOfWorld = kScoutingRegions - 1;

// The smallest region id from 0 to 9998 that no region of the list uses; -1 when every one is taken.
int32_t freeRegionId()
{
    QSet<int32_t> used;
    for (const Region* region : qAsConst(g_RegionList))
        if (region)
            used.insert(region->id);
    for (int32_t id = 0; id <= 9998; ++id)
        if (!used.contains(id))
            return id;
    return -1;
}

void appendStatesOfNation(Region& into, const Nation* nation, const QStringList& only)
{
    if (!nation)
        return;
    for (State* state : qAsConst(g_StateList))
        if (state && state->nationIndex == nation->index && (only.isEmpty() || only.contains(state->abbreviation)))
            into.states.append(state);
}

// Every nation outside the United States and Canada that no scouting region lists by nation.
QList<const Nation*> restOfWorldNations()
{
    QList<const Nation*> nations;
    for (const Nation* nation : qAsConst(g_NationList)) {
        if (!nation || nation->name == QLatin1String("The United States") || nation->name == QLatin1String("Canada"))
            continue;
        bool listed = false;
        for (const Region* region : qAsConst(g_RegionList))
            listed = listed || (region && region->byStates && region->ContainsNation(*nation));
        if (!listed)
            nations.append(nation);
    }
    return nations;
}

// The cities lie in a region by their state alone: each state is asked once and its cities follow in list order.
void appendCities(Region& region)
{
    QHash<int32_t, bool> byState;
    for (City* city : qAsConst(g_CityList)) {
        if (!city)
            continue;
        auto found = byState.find(city->stateIndex);
        if (found == byState.end())
            found = byState.insert(city->stateIndex, region.ContainsCity(*city));
        if (found.value())
            region.cities.append(city);
    }
}

void appendList(QList<uint16_t>& into, const std::array<uint8_t, 14>& entries, const int32_t (&ids)[kScoutingRegions])
{
    for (uint8_t k : entries)
        if (k >= 1 && k <= kScoutingRegions)
            into.append(uint16_t(ids[k - 1]));
}

}  // namespace

void addScoutingRegions()
{
    if (g_trace_mode)
        writeTraceLine(QString(), QStringLiteral("Scouting Regions"));
    Region* made[kScoutingRegions] = {};
    int32_t ids[kScoutingRegions] = {};
    for (int i = 0; i < kScoutingRegions; ++i) {
        const ScoutingRegion& row = kScouting[i];
        // A region of the master data by the same name is taken over in place rather than listed twice: it keeps
        // its id, so whatever names it (a scout's assignment, a club's home region, a draft) stays valid.
        Region* same = nullptr;
        for (Region* region : qAsConst(g_RegionList))
            if (region && !same && region->name == QLatin1String(row.name) &&
                std::find(made, made + i, region) == made + i)
                same = region;
        auto* region = new Region;
        region->id = same ? same->id : freeRegionId();
        region->name = QLatin1String(row.name);
        if (!same)
            g_RegionList.append(region);
        // Built only now that the eleven before it are in the list: nations they list by nation are not its own.
        const QList<const Nation*> extra = i == kRestOfWorld ? restOfWorldNations() : QList<const Nation*>();
        for (const Source& source : row.sources) {
            if (!source.region)
                continue;
            const QStringList only = source.states ? QString::fromLatin1(source.states).split(QLatin1Char(' '))
                                                   : QStringList();
            for (const Region* from : qAsConst(g_RegionList)) {
                // The region being made is never its own source; a master region it takes over is.
                if (!from || from == region || from->name != QLatin1String(source.region))
                    continue;
                for (State* state : from->states)
                    if (state && (only.isEmpty() || only.contains(state->abbreviation)))
                        region->states.append(state);
                for (const Nation* nation : from->nations)
                    appendStatesOfNation(*region, nation, only);
                for (const Nation* nation : extra)
                    appendStatesOfNation(*region, nation, only);
            }
        }
        // A state reached through two sources (a nation of the master region also among the extra ones) once.
        QSet<const State*> seen;
        QList<State*> distinct;
        for (State* state : qAsConst(region->states))
            if (!seen.contains(state)) {
                seen.insert(state);
                distinct.append(state);
            }
        region->states = distinct;
        if (same) {
            // The master region was read as a source above; now it becomes the scouting region.
            same->states = region->states;
            same->nations.clear();
            same->cities.clear();
            delete region;
            region = same;
        }
        region->byStates = true;
        appendCities(*region);
        made[i] = region;
        ids[i] = region->id;
    }
    // Filled once every id is known: an entry names the region itself, not a count of the regions before it.
    for (int i = 0; i < kScoutingRegions; ++i) {
        appendList(made[i]->regionListA, kScouting[i].listA, ids);
        appendList(made[i]->regionListB, kScouting[i].listB, ids);
        appendList(made[i]->regionListC, kScouting[i].listC, ids);
    }
}

}  // namespace master
