// Readers and writers of the three team files of a saved game.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>
#include <vector>

class CPlayer;
class CTeam;
class QDataStream;

// The active-player references of team records read before the active players are (a load reads the team files on
// threads of their own beside the players' file): kept as the file gives them, and resolved once the players are
// read, as reading the records then would resolve them.
class TeamPlayerReferences
{
public:
    // The ids of one of a record's player lists (an id that names no active player is dropped); `shortlist`: the
    // free-agent shortlist, which also drops a free place and a retired player.
    void noteList(QList<CPlayer*>& list, const std::vector<int32_t>& ids, bool shortlist);
    // The human club's sum of its open offers, counted from the players' contracts.
    void noteOfferSum(CTeam& team);
    // Fills in every list and sum noted, from g_PlayerList, and forgets them.
    void resolve();

private:
    struct IdList {
        QList<CPlayer*>* list;
        size_t from;
        size_t to;
        bool shortlist;
    };
    std::vector<IdList> m_lists;
    std::vector<int32_t> m_ids;
    std::vector<CTeam*> m_offerSums;
};

extern const QString kTeamsFile;          // "teams.dat": g_TeamList
extern const QString kAllStarTeamsFile;   // "allstarteams.dat": g_AllStarTeamList
extern const QString kNationalTeamsFile;  // "nationalteams.dat": g_NationalTeamList

// Writes the record version, the count and every team in list order (a team's id is its position).
bool writeTeamFile(QDataStream& out, const QList<CTeam*>& list);
// Reads a whole team file of any record version up to the current one and appends its teams to the list.
// The active players must be read first: the teams' player references are looked up in g_PlayerList; or, with
// `pending`, they are kept there to be resolved once the players are read.
// A damaged or short file leaves the list as it was, writes a trace line naming fileName and returns false.
bool readTeamFile(QDataStream& in, QList<CTeam*>& list, const QString& fileName, int32_t* versionOut = nullptr,
                  TeamPlayerReferences* pending = nullptr);
