// The scout assignment dialog without widgets: the choices read from a scout's assignment row, the entries of its
// boxes, the rules between the area choices, and the row that OK stores.
#pragma once

#include "commands/scout_job.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

class CPersonal;

// One entry of a choice box: its text, its number and whether it lies in the scout's scouting area (green).
struct ScoutJobEntry
{
    QString text;
    int32_t value = -1;
    bool inArea = false;
};


// The choice for the scout: his assignment row when he has one, else the defaults. currentYear is the latest
// birth year offered.
ScoutJobChoice scoutJobChoiceFor(const CPersonal& scout, int currentYear);
// The same from a bare row (20 or 21 numbers; a shorter row counts as no assignment).
ScoutJobChoice scoutJobChoiceFromRow(const QList<double>& row, bool hasAssignment, int currentYear);

// The area choices: a region clears league and team, a league clears region and team, a team clears the region
// and keeps its league. The shortlist and the free agents exclude each other and clear the area.
void chooseScoutRegion(ScoutJobChoice& choice, int32_t region);
void chooseScoutLeague(ScoutJobChoice& choice, int32_t league);
void chooseScoutTeam(ScoutJobChoice& choice, int32_t team);
void chooseScoutShortlist(ScoutJobChoice& choice, bool on);
void chooseScoutFreeAgents(ScoutJobChoice& choice, bool on);
// A new length; "End of Assignment" becomes "8 Weeks" when the length becomes permanent.
void chooseScoutLength(ScoutJobChoice& choice, int length);

// The texts of the length box (17) and of the report box (4, or 5 for a finite length).
QStringList scoutJobLengthTexts();
QStringList scoutJobReportTexts(int length);
QStringList scoutJobPositionTexts();

// The box entries, sorted by text, " - " (-1) first. Regions: none in a historical game; leagues: the active
// ones; teams: the active teams of the league (with none chosen, those of no league); drafts: the drafts of the
// league of the scout's club.
QVector<ScoutJobEntry> scoutJobRegions(const CPersonal& scout);
QVector<ScoutJobEntry> scoutJobLeagues(const CPersonal& scout);
QVector<ScoutJobEntry> scoutJobTeams(int32_t league);
QVector<ScoutJobEntry> scoutJobDrafts(const CPersonal& scout);
