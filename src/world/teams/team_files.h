// Readers and writers of the three team files of a saved game.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class CTeam;
class QDataStream;

extern const QString kTeamsFile;          // "teams.dat": g_TeamList
extern const QString kAllStarTeamsFile;   // "allstarteams.dat": g_AllStarTeamList
extern const QString kNationalTeamsFile;  // "nationalteams.dat": g_NationalTeamList

// Writes the record version, the count and every team in list order (a team's id is its position).
bool writeTeamFile(QDataStream& out, const QList<CTeam*>& list);
// Reads a whole team file of any record version up to the current one and appends its teams to the list.
// The active players must be read first: the teams' player references are looked up in g_PlayerList.
// A damaged or short file leaves the list as it was, writes a trace line naming fileName and returns false.
bool readTeamFile(QDataStream& in, QList<CTeam*>& list, const QString& fileName, int32_t* versionOut = nullptr);
