// State: a state or province of a nation, with its record in "states.dat" and its random city and region.
#pragma once

#include "world/unmarked_name.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class QDataStream;
class Region;

class State
{
public:
    // The state at this index of g_StateList; null outside the list.
    static State* get(int32_t index);
    // The first state of g_StateList whose own id is this one; null when none.
    static State* find(int32_t id);

    static constexpr int32_t kFileVersion = 0;
    static constexpr int64_t kMinRecordBytes = 4 * 7;

    QString GetName() const { return name; }
    QString GetAbbreviation() const { return abbreviation; }
    // The name without its accents, which a region named after the state matches.
    const QString& unmarkedName() const { return m_unmarkedName.of(name); }

    // The position in g_StateList of the state with this state's id; -1 when none.
    int32_t GetIndex() const;
    // Index in g_CityList of a city of this state drawn by population; -1 when none qualifies.
    int32_t PickRandomCity(bool largeCitiesOnly) const;
    // A region made of states that contains this state, drawn uniformly; null when there is none.
    Region* PickRandomRegion() const;
    // The first region made of states that contains this state; null when there is none. Draws nothing.
    Region* GetRegion() const;

    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in);

    QList<int32_t> ethnicMix;  // (ethnicity, weight) pairs stored flat
    int32_t ethnicPairCount = 0;
    int32_t id = -1;
    int32_t nationIndex = -1;
    QString name;
    QString abbreviation;
    int32_t population = 0;

private:
    UnmarkedName m_unmarkedName;
};

// "states.dat": the record version, the count and the records; on failure the list is left unchanged.
bool writeStatesFile(QDataStream& out, const QList<State*>& list);
bool readStatesFile(QDataStream& in, QList<State*>& list);
