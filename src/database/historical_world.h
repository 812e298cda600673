// The working state and the phases of building a historical season's world from the all-seasons database.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class CLeague;
class CPlayer;
class CTeam;
class CPersonal;
class Arena;
class Draft;
class DATABASE;
class TeamSeasonRecord;

namespace historical_world {

// The four leagues of the historical database, by their position in it.
constexpr int kTopLeague = 0;
constexpr int kSeventiesLeague = 1;   // plays 1972-1978
constexpr int kWesternLeague = 2;     // plays 1917-1925
constexpr int kReserveLeague = 3;     // active, never played
constexpr int kHistoricalLeagues = 4;
constexpr int kFirstSeventiesSeason = 1972;
constexpr int kLastSeventiesSeason = 1978;
constexpr int kFirstWesternSeason = 1917;
constexpr int kLastWesternSeason = 1925;
// The seasons a historical game can start in.
constexpr int kFirstSeason = 1917;
constexpr int kLastSeason = 2016;

// Whether the league at that position plays the season (league 3 never does).
bool leaguePlaysSeason(int position, int year);

// A player's career span as the historical data gives it: first and last season (0 unknown).
int careerFirstSeason(const CPlayer& player);
int careerLastSeason(const CPlayer& player);
// The season record's city (a city's id, -1 none), arena (index, -1 none) and further id (-1 none).
struct SeasonPlace
{
    int32_t cityId = -1;
    int32_t arenaIndex = -1;
    int32_t furtherId = -1;
};
SeasonPlace seasonPlaceOf(const TeamSeasonRecord& record);
// The season's conference and division names of the league, from its season table; none without an entry.
void setSeasonNames(CLeague& league, int year);
// The index in the city list of the city with that id (a season record's city); -1 none.
int32_t cityIndexOf(int32_t cityId);
// The club's conference and division of the season record: the slots of its league whose names are the record's
// historical names (-1 when the league has no such names or none matches); a record without one keeps the club's.
void placeInSeasonStructure(CTeam& team, const TeamSeasonRecord& record);
// A draft's league and year as the historical database keeps them.
int32_t draftLeagueOf(const Draft& draft);
int draftYearOf(const Draft& draft);
// The entry draft of the same league a year later (each year has a draft of its own); null when there is none or
// the draft is an expansion draft.
Draft* nextYearsDraft(const Draft& draft);

// What the selection keeps between its phases; discarded at the end.
struct Work
{
    int year = 0;
    QList<CPlayer*> oldPlayers;  // the active players, then the retired ones
    QList<CTeam*> oldTeams;
    QList<CLeague*> oldLeagues;
    QList<CPersonal*> oldStaff;
    QList<Arena*> oldArenas;
    QList<int32_t> oldHallOfFame;  // pairs {player id, year}
    QHash<int32_t, int32_t> teamIds;      // old team index -> new id
    QHash<int32_t, int32_t> playerIds;    // old position -> new active id
    QHash<int32_t, int32_t> retiredIds;   // old position -> new retired id
    QHash<int32_t, int32_t> oldLeagueOfTeam;  // old team index -> its league in the season (kept) or as loaded
    QList<CTeam*> droppedTeams;
    int oldActivePlayers = 0;
};

// The progress reports of the operation, through the open database's signals.
void openProgress(int maximum);
void stepProgress(int step, const QString& text);
void closeProgress();
QString tr(const char* text);

// Season selection and renumbering.
void takeWorldAside(Work& work);
void linkCurrentDrafts(const Work& work);
void selectSeason(Work& work);
void deleteDroppedTeams(Work& work);
void renumberReferences(Work& work);
void rebuildCareerLines(const Work& work);
// Rules, schedules, attributes and contracts.
void linkSeasonRules(const Work& work);
void buildSchedules(const Work& work);
void generateAttributes(const Work& work);
void createContracts(const Work& work);
// His nationality when none is recorded and a birth city in a random state of it.
void assignNationAndBirthplace(CPlayer& player);
// A few unsigned players of every position for each playing league.
void addFreePlayers();
// Staff and the teams' set-up.
void generateStaff(const Work& work);
void addPhilosophies();
void finishFolderAndTables(DATABASE& db);
void setStaffContracts();
void runTeamAi(const Work& work);
void trimTeamHistory(const Work& work, const QString& gameName);
void orderRosters();
// Calendar, the initial draft, awards and the record books.
void setSeasonCalendar(const Work& work);
void createLeagueEvents(DATABASE& db, const Work& work);
void createInitialDraft(DATABASE& db);
void addDefaultAwards();

}  // namespace historical_world
