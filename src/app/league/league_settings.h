// The league settings page without widgets: the league's rating levels on the 20-point scale and writing the
// game engine targets into the league and its rules.
#pragma once

#include "commands/command_result.h"

#include <QtCore/QList>

class CLeague;

struct LeagueSettingsLevelRow
{
    const char* caption;  // untranslated; empty for a separator row
    const char* object;   // the value label's object name; empty for a separator row
    int group;            // RatingGroup, -1 for a separator row
    int column;           // RatingColumn
};
// The 24 rows of the abilities box: four per group, an empty row between groups.
const QList<LeagueSettingsLevelRow>& leagueSettingsLevelRows();
// A stored level (0-1000) as the page shows it: divided by 50 and rounded, halves upward.
int leagueSettingsLevel(const CLeague& league, int group, int column);

struct LeagueEngineTargets
{
    double goalsPerGame = 0.0;
    double assistsPerGoal = 1.72;
    double penaltiesPerGame = 6.27;
};
// The targets of the league's rules record; false (targets unchanged) without the league or its rules.
bool leagueEngineTargets(int leagueIndex, LeagueEngineTargets& targets);
// Writes the targets into the rules record and the league; refused, nothing written, without either or for targets
// the match engine cannot play (commands::setLeagueEngineTargets).
CommandResult saveLeagueEngineTargets(int leagueIndex, const LeagueEngineTargets& targets);
