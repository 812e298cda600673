// Reading and checking the world's readable sources: the geography tables of "world-src" and the default
// database files a new world reads.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

class City;
class Continent;
class Nation;
class Region;
class State;

// Where a source breaks a rule: its file, its line (1 the first; 0 the file as a whole) and the rule.
struct SourceProblem
{
    QString file;
    int line = 0;
    QString rule;

    // "file:line: rule", or "file: rule" for the file as a whole.
    QString text() const;
};

// The geography read from the sources. It owns its records; the links between them (a nation's cities, a
// region's nations, states and cities) point into its own lists.
class WorldGeography
{
public:
    WorldGeography() = default;
    ~WorldGeography();
    WorldGeography(const WorldGeography&) = delete;
    WorldGeography& operator=(const WorldGeography&) = delete;

    // Deletes every record.
    void clear();

    QList<Continent*> continents;
    QList<Nation*> nations;
    QList<State*> states;
    QList<City*> cities;
    QList<Region*> regions;
};

// Reads "continents.csv", "nations.csv", "states.csv", "cities.csv" and "regions.csv" of the folder into
// records: a nation's id and index are its row's id, a city's state index is the position of the state
// with the row's state id, a nation lists its cities in file order, and a region lists the cities of its
// states and nations. A missing file, a row with a missing or unreadable field, or a reference to a
// missing record stops the reading: the problem says where, and `out` is left empty.
bool readWorldGeography(const QString& folder, WorldGeography& out, SourceProblem& problem);

// The rules the geography of a new world keeps (the nations and regions the game's rules look up by name,
// ids equal to positions, talent shares, ethnic mixes, every nation and state with a city, cities largest
// first, valid places). `flagFolder`, when not empty, must hold "<abbreviation in lower case>.svg" for every
// nation. Returns every problem found; none when all rules hold.
QList<SourceProblem> checkWorldGeography(const WorldGeography& world, const QString& flagFolder);

// The rules of the default database files of a folder: "penalties.csv", "teamcolours.csv",
// "nick_names.txt", "first_names.txt", "names.txt" and "ethnicities.txt". With a geography, every
// ethnicity of an ethnic mix must have first and last names. Returns every problem found.
QList<SourceProblem> checkDefaultDatabase(const QString& folder, const WorldGeography* world);
