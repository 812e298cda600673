// The tiny test world of mini_world.h.
#include "support/mini_world.h"

#include "foundation/globals.h"
#include "world/city.h"
#include "world/continent.h"
#include "world/nation.h"
#include "world/region.h"
#include "world/state.h"

#include <QtCore/QtAlgorithms>
#include <gtest/gtest.h>

namespace rkv_test {

namespace {

// Fills the global geography lists with linked records for tests and frees them again. The add
// helpers allocate a record, append it to its list and return the pointer, which the constructor
// keeps in a member and passes on to later calls. Most links are list positions, so parents must
// be added before children. The lists own the records; the members are plain pointers that dangle
// once clearGeography() has run.
Continent* addContinent(uint16_t id, const QString& name)
{
    auto* c = new Continent;
    c->id = id;
    c->name = name;
    g_ContinentList.append(c);
    return c;
}

// The index is the list size before the append, so it equals the nation's position: Canada gets 0,
// Sweden 2. The continent argument is a position too, which works because the continents are added
// with ids equal to theirs.
Nation* addNation(int32_t id, const QString& name, const QString& abbreviation, uint16_t continent, int32_t people)
{
    auto* n = new Nation;
    n->id = id;
    n->index = g_NationList.size();
    n->name = name;
    n->abbreviation = abbreviation;
    n->continentIndex = continent;
    n->population = people;
    g_NationList.append(n);
    return n;
}

State* addState(int32_t id, const QString& name, const QString& abbreviation, Nation* nation, int32_t people)
{
    auto* s = new State;
    s->id = id;
    s->name = name;
    s->abbreviation = abbreviation;
    s->nationIndex = nation->index;
    s->population = people;
    g_StateList.append(s);
    return s;
}

// The state must already be in g_StateList, since indexOf gives -1 otherwise. The nation is passed
// separately and must be the one the state belongs to; nothing here compares them. The city is
// also entered in the nation's own list, which holds the same pointer as g_CityList.
City* addCity(int32_t id, const QString& name, State* state, Nation* nation, int32_t people, double latitude,
              double longitude)
{
    auto* c = new City;
    c->index = g_CityList.size();
    c->id = id;
    c->stateIndex = g_StateList.indexOf(state);
    c->name = name;
    c->population = people;
    c->latitude = latitude;
    c->longitude = longitude;
    g_CityList.append(c);
    nation->cities.append(c);
    return c;
}

Region* addRegion(int32_t id, const QString& name)
{
    auto* r = new Region;
    r->id = id;
    r->name = name;
    g_RegionList.append(r);
    return r;
}

}  // namespace

MiniWorld::MiniWorld()
{
    // A failed EXPECT_TRUE marks the test as failed but lets the constructor go on, so with
    // leftovers in a list the new records would sit at shifted positions.
    EXPECT_TRUE(g_ContinentList.isEmpty() && g_NationList.isEmpty() && g_StateList.isEmpty() &&
                g_CityList.isEmpty() && g_RegionList.isEmpty())
        << "MiniWorld needs empty geography lists";

    northAmerica = addContinent(0, QStringLiteral("North America"));
    europe = addContinent(1, QStringLiteral("Europe"));

    canada = addNation(10, QStringLiteral("Canada"), QStringLiteral("CAN"), 0, 38000000);
    usa = addNation(20, QStringLiteral("The United States"), QStringLiteral("USA"), 0, 330000000);
    sweden = addNation(30, QStringLiteral("Sweden"), QStringLiteral("SWE"), 1, 10400000);

    quebec = addState(100, QStringLiteral("Qu\u00e9bec"), QStringLiteral("QC"), canada, 8500000);
    ontario = addState(101, QStringLiteral("Ontario"), QStringLiteral("ON"), canada, 14000000);
    newYork = addState(200, QStringLiteral("New York"), QStringLiteral("NY"), usa, 19500000);
    stockholmCounty = addState(300, QStringLiteral("Stockholm County"), QStringLiteral("AB"), sweden, 2400000);

    montreal = addCity(1000, QStringLiteral("Montr\u00e9al"), quebec, canada, 1780000, 45.5, -73.6);
    quebecCity = addCity(1001, QStringLiteral("Quebec City"), quebec, canada, 540000, 46.8, -71.2);
    toronto = addCity(1002, QStringLiteral("Toronto"), ontario, canada, 2800000, 43.7, -79.4);
    buffalo = addCity(2000, QStringLiteral("Buffalo"), newYork, usa, 278000, 42.9, -78.9);
    newYorkCity = addCity(2001, QStringLiteral("New York"), newYork, usa, 8400000, 40.7, -74.0);
    stockholm = addCity(3000, QStringLiteral("Stockholm"), stockholmCounty, sweden, 975000, 59.3, 18.1);

    iihf = addRegion(1, QStringLiteral("IIHF members"));
    iihf->nations = {canada, usa, sweden};
    quebecRegion = addRegion(2, QStringLiteral("Quebec"));
    // This region is described by states rather than nations, and its cities are the two added for
    // that state.
    quebecRegion->byStates = true;
    quebecRegion->states = {quebec};
    quebecRegion->cities = {montreal, quebecCity};
    northAmericaRegion = addRegion(3, QStringLiteral("North America"));
    northAmericaRegion->nations = {canada, usa};
}

MiniWorld::~MiniWorld()
{
    clearGeography();
}

void clearGeography()
{
    // qDeleteAll frees the records but leaves their pointers in the list, so each list is cleared
    // straight after. That also makes a second call harmless, as when a test calls this before a
    // MiniWorld is destroyed.
    qDeleteAll(g_RegionList);
    g_RegionList.clear();
    qDeleteAll(g_CityList);
    g_CityList.clear();
    qDeleteAll(g_StateList);
    g_StateList.clear();
    qDeleteAll(g_NationList);
    g_NationList.clear();
    qDeleteAll(g_ContinentList);
    g_ContinentList.clear();
}

}  // namespace rkv_test
