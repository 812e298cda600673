// Region: a group of nations and states, with its record in "regions.dat", its membership tests and random draws.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class QDataStream;
class City;
class Continent;
class Nation;
class State;

class Region
{
public:
    // The region at this index of g_RegionList; null outside the list.
    static Region* get(int32_t index);
    // The first region of g_RegionList whose own id is this one; null when none or for a negative id.
    static Region* find(int32_t id);

    static constexpr int32_t kFileVersion = 1;
    static constexpr int32_t kOldestFileVersion = 0;
    static constexpr int64_t kMinRecordBytes = 4 + 4 + 4 + 4 + 1 + 4 + 4 + 4 + 4;

    QString GetName() const { return name; }
    int32_t GetId() const { return id; }
    int GetNationCount() const { return nations.size(); }
    Nation* GetNation(int i) const { return nations.value(i, nullptr); }
    int GetStateCount() const { return states.size(); }
    State* GetState(int i) const { return states.value(i, nullptr); }
    // The position in g_RegionList of the region with this id; -1 when none.
    int32_t GetIndex() const;
    // The populations of its nations and of its states added up (64-bit: a world-wide region exceeds 32 bits).
    int64_t GetPopulation() const;
    Continent* GetContinent() const;

    bool ContainsNation(const Nation& nation) const;
    bool ContainsNationIndex(int32_t nationIndex) const;
    bool ContainsState(const State& state) const;
    bool ContainsCity(const City& city) const;
    bool Overlaps(const Region& other) const;

    // Index in g_CityList of one of the region's cities drawn by population; -1 when none qualifies.
    int32_t PickRandomCity(bool largeCitiesOnly) const;
    // Index in g_NationList of a nation of the region drawn by population (times its talent weight when
    // weightedByTalent); -1 when none.
    int32_t PickRandomNation(bool weightedByTalent) const;

    bool Save(QDataStream& out) const;
    // Nations and states are found by id (first match; unknown ids are skipped); a city index outside
    // g_CityList keeps its place as an empty entry. Version 0 files have the same layout as version 1.
    bool Load(QDataStream& in, int32_t version = kFileVersion);

    bool byStates = false;  // the region's extent is its state list, not whole nations
    QList<uint16_t> regionListA;
    QList<uint16_t> regionListB;
    QList<uint16_t> regionListC;
    QList<City*> cities;  // not owned; may hold empty entries
    int32_t id = -1;
    QString name;
    QList<Nation*> nations;  // not owned
    QList<State*> states;    // not owned
};

// "regions.dat": the record version (1; 0 is still read), the count and the records. On failure the list is
// left unchanged. The version read is returned through fileVersion for the loader's repair of old files.
bool writeRegionsFile(QDataStream& out, const QList<Region*>& list);
bool readRegionsFile(QDataStream& in, QList<Region*>& list, int32_t* fileVersion = nullptr);
