// Small questions about the open world: teams and playable leagues, team nickname draw, birth places, region ids, distances, name searches.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

class CPersonal;
class CPlayer;
class CTeam;
class QDate;

// The first team of g_TeamList whose abbreviation key equals the text (case counts); null when none.
CTeam* findTeamByAbbreviationKey(const QString& key);
// Whether a team of the list has the id.
bool isTeamInList(int32_t teamId, const QList<CTeam*>& teams);
// The lowest level among the playable leagues; never above 1.0 (the top level).
double lowestPlayableLevel();
// Positions in g_PlayerList, in list order, of the players who have not retired and are, for kind -2, held by
// the team id's organisation (-1: without one), for kind -7, held elsewhere while the existing team holds their
// rights in its league. Any other kind gives none.
QVector<int32_t> teamPlayerIndexes(int32_t teamId, int32_t kind);
// Whether a league in use belongs to the nation (and, with playableOnly, is playable).
bool nationHasLeague(int32_t nationIndex, bool playableOnly);
// Leagues in use that are generic leagues.
uint16_t countOtherLeagues();
// The first staff member whose commissioner mode is on; null when none.
CPersonal* findCommissionerModePerson();
// Active teams of g_TeamList whose league exists and is playable.
uint16_t countPlayableTeams();
// Leagues both active and playable.
uint16_t countPlayableLeagues();

// A nickname drawn from "nick_names.txt" in the "database" folder of the custom-data folder: the first
// comma-separated field of a line drawn at random (one draw). Empty when the file is missing or empty.
QString drawTeamNickname();
// The same draw from the file at `path` (read afresh on every call).
QString drawTeamNicknameFrom(const QString& path);

// Index in g_StateList of a state of the nation (one draw); a state of nation 174 when the nation has none;
// -1 when neither has a state.
int32_t randomStateOfNation(int32_t nationIndex);
// Index in g_CityList of a city of the state drawn by population (one draw); -1 when none can be drawn.
int32_t randomCityOfState(int32_t stateIndex);
// The smallest region id from 0 to 9998 that no region of g_RegionList uses; -1 when all are taken.
int32_t firstFreeRegionId();
// Kilometres between two places given in degrees (haversine, Earth's radius 6372.797 km).
double greatCircleDistance(double latitude1, double longitude1, double latitude2, double longitude2);

// The text in canonical decomposition without its combining marks: accented letters become plain ones.
QString stripDiacritics(const QString& text);
// Appends the active players (player flag clear) whose full name contains the text, accents and letter case
// ignored, with their SortFlag set to 0; then, with `withRetired`, the retired players that match, SortFlag 1.
void searchPlayersByName(QList<CPlayer*>& found, const QString& text, bool withRetired);
// Appends the staff members (player flag clear) whose full name contains the text, letter case ignored.
void searchStaffByName(QList<CPersonal*>& found, const QString& text);

// Whether the date lies from 1 July of the season year to 30 June of the next year.
bool isDateInSeason(const QDate& date, int16_t seasonYear);
