// LeagueEvent: a dated event of a league, and the "league_event.dat" file of the events.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class QDataStream;

class LeagueEvent
{
public:
    LeagueEvent();

    // Both always true; a record cut short reads its missing items as zero, false or empty, and an
    // impossible stored date leaves the date invalid.
    bool Load(QDataStream& in);
    bool Save(QDataStream& out) const;

    int32_t league;  // -1: every league
    QDate date;
    int32_t type;
    bool flag_a;  // held: the day tests ignore the event
    bool done;    // removed: its slot may be reused
    QString text;
    int32_t value_b;
    bool fixed;  // set for the types 2, 7 and 8 when they are added
    int32_t parameter;
    int32_t index;  // position in the event list; not stored
};

// The record version written into "league_event.dat".
constexpr int32_t kLeagueEventFileVersion = 0;

// Reads "league_event.dat" (version, count, records) and appends the events to the list, each with its
// index set to its position. False, with the list unchanged and a trace line, for a damaged, short or
// later-version file.
bool readLeagueEvents(QDataStream& in, QList<LeagueEvent*>& list, int32_t* versionOut = nullptr);
bool writeLeagueEvents(QDataStream& out, const QList<LeagueEvent*>& list);
