// The rules editor's structure edits without widgets: conference and division names and the clubs' places as the
// editor shows them until SAVE applies the recorded removals to the league.
#pragma once

#include "app/league/league_rules_form.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSharedPointer>
#include <QtCore/QString>
#include <QtCore/QVector>

class CLeague;
class CTeam;

// A club's place as the editor shows it; EditMark -1 none, -99999 marked for removal.
struct TeamEditBuffer
{
    int EditConference = -1;
    int EditDivision = -1;
    double EditMark = -1.0;
};

struct LeagueStructureEdit
{
    int leagueId = -1;
    QStringList conferenceNames;   // the non-empty conference names
    QVector<QString> divisionNames;  // all 32 slots; conference c owns slots 4c to 4c + 3
    QHash<int, TeamEditBuffer> teams;  // by club id, every club of the league and every new one
    // The clubs added in the editor. They never join the world's list of clubs: a reload or SAVE drops them.
    QList<QSharedPointer<CTeam>> newTeams;
    LeagueStructureRemovals removals;  // survive a reload, applied and emptied by SAVE

    // Fills names and buffers from the league; the recorded removals stay.
    void load(const CLeague& league);
    // "New Conference" in the first empty entry, or appended while fewer than 8; false when nothing changed.
    bool addConference();
    // "New Division" in the first empty slot of the conference; false when the conference is full.
    bool addDivision(int conference);
    // Records the removal and moves the later slots and the clubs' places down as SAVE will.
    bool removeConference(int conference);
    bool removeDivision(int division);
    // Marks a club of the league, or a new one, for removal; false for an id that names none.
    bool markTeam(int teamId);
    // A new club "Teamname" in the division slot, placed as far as the league has conferences and divisions. Its
    // id follows the world's clubs and the new clubs before it.
    CTeam* addTeam(int divisionSlot, int worldTeamCount);
    // Takes the new clubs with the id out of play (their active flag cleared); false when no new club has it.
    bool dropNewTeam(int teamId);
};
