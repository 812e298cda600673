// City: a city of a state, with its record in "cities.dat", its place texts and the distance between cities.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class Nation;
class QDataStream;
class State;

class City
{
public:
    // The city with this id (its index in g_CityList); null for any other id.
    static City* get(int32_t id);

    static constexpr int32_t kFileVersion = 0;
    static constexpr int64_t kMinRecordBytes = 4 + 4 + 4 + 4 + 4 + 8 + 8;

    QString GetName() const { return name; }
    // The state at stateIndex, or null when the index is not valid.
    State* GetState() const;
    // The nationIndex of the city's state; -1 when the state index is not valid or the state is missing.
    int32_t GetNationIndex() const;
    // "name, state abbreviation"; an unknown state shows as an empty abbreviation.
    QString GetNameWithState() const;
    // "name, state abbreviation, nation abbreviation".
    QString GetFullName() const;

    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in);

    int32_t index = -1;  // position in g_CityList, set when the list is read; not stored
    int32_t id = -1;
    int32_t stateIndex = -1;
    QString name;
    QString secondName;
    int32_t population = 0;
    double latitude = 0.0;
    double longitude = 0.0;
};

// Distance in whole miles between two cities (from's position first); 1099 when either has no position.
int32_t distanceMiles(const City& from, const City& to);

// The nation of the city at that index of g_CityList, through its state; null when a link is missing.
Nation* NationOfCity(int32_t cityIndex);

// "cities.dat": the record version, the count and the records. Reading gives each city its index, its
// position in the list; on failure the list is left unchanged.
bool writeCitiesFile(QDataStream& out, const QList<City*>& list);
bool readCitiesFile(QDataStream& in, QList<City*>& list);
