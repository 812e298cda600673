// The record layouts of the master tables: one function per record moves its fields, in the file's order,
// between a world object and the stream (both ways: the world-data tool writes with them, the import reads).
#pragma once

#include "master_stream.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QVector>
#include <cstdint>

class Arena;
class NameEntry;
class City;
class CLeague;
class Continent;
class CPersonal;
class CPlayer;
class CTeam;
class CTournament;
class Draft;
class LeagueRules;
class Nation;
class PlayerTemplate;
class Region;
class State;

namespace master {

// The least bytes a record of each table takes (its fixed fields, every list empty, every text empty).
extern const int64_t kMinNationBytes, kMinStateBytes, kMinContinentBytes, kMinCityBytes, kMinRegionBytes,
    kMinLeagueBytes, kMinTeamBytes, kMinRulesBytes, kMinDraftBytes, kMinArenaBytes, kMinTournamentBytes,
    kMinTemplateBytes, kMinPlayerBytes, kMinStaffBytes;

// The name table by text, built once for an import (a search of the whole table per name would be slow).
class NameIndex
{
public:
    NameIndex();
    // The entry of that text, any kind; added as a last name, first name or nickname when missing. Null for an
    // empty text.
    enum Kind { LastName, FirstName, NickName };
    NameEntry* entry(const QString& text, Kind kind);

private:
    QHash<QString, NameEntry*> m_entries;
};

// What the import needs of a record beyond the object itself, and what it must look up once all is read.
struct RecordContext
{
    int32_t worldYear = 2016;
    bool openingDay = false;   // apply the opening-day variant of clubs, players and staff
    bool historical = false;   // the historical start
    int32_t leagueCount = 0;   // records of the league table (the length of a league's relation list)
    // Read from a league record, applied by the import.
    uint16_t salaryPercent = 100;
    QVector<int32_t> relationPairs;
    // Read from a tournament record: its first three participants (club positions, -1 none).
    int32_t participants[3] = {-1, -1, -1};
    NameIndex* names = nullptr;  // reading people
    // Read from a player record.
    bool hallOfFame = false;
    bool excluded = false;
    // Read from a staff record: its listed flag of the applied variant.
    bool listed = true;
};

void transferNation(Stream& s, Nation& nation);
void transferState(Stream& s, State& state);
void transferContinent(Stream& s, Continent& continent);
void transferCity(Stream& s, City& city);
// Regions keep their nations and states as positions in the nation and state lists: ids that name no
// record are dropped (reading needs the nation and state lists filled).
void transferRegion(Stream& s, Region& region);

void transferLeague(Stream& s, CLeague& league, RecordContext& context);
void transferTeam(Stream& s, CTeam& team, RecordContext& context);
// A historical rules record read names its league only once the import has settled it (rules of a running world
// keep -1).
constexpr int32_t kHistoricalLeagueUnsettled = -2;
void transferRules(Stream& s, LeagueRules& rules);
void transferDraft(Stream& s, Draft& draft);
void transferArena(Stream& s, Arena& arena);
void transferTournament(Stream& s, CTournament& tournament, RecordContext& context);
void transferTemplate(Stream& s, PlayerTemplate& playerTemplate);

// People: `teams` are the clubs read before them (a season line's or record's league is its club's).
void transferPlayer(Stream& s, CPlayer& player, RecordContext& context, const QList<CTeam*>& teams);
void transferStaff(Stream& s, CPersonal& staff, RecordContext& context, const QList<CTeam*>& teams);

// The class of a template by its name: 2 two-way kinds, 0 offensive, 1 defensive or physical, 3 the rest.
uint16_t templateClass(const QString& name);

}  // namespace master
