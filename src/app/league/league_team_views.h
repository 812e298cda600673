// The league statistics page's two team views without widgets: the clubs listed, the league-or-conference
// filter and the attendance rows.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class CLeague;
class CTeam;
class CTournament;

// The filter box: the league's name, then its conference names.
QStringList leagueTeamFilterEntries(const CLeague& league);
// The active clubs of the league in list order; filter k (1 or more) keeps those of conference k - 1.
QList<CTeam*> leagueTeamViewClubs(const CLeague& league, int filter);
// The national teams that take part in the tournament, in list order.
QList<CTeam*> tournamentTeamViewTeams(const CTournament& tournament);

struct LeagueAttendanceRow
{
    CTeam* team = nullptr;
    QString name;
    int gamesPlayed = 0;
    int homeTotal = 0;
    int awayTotal = 0;
    int homeAverage = 0;
    int awayAverage = 0;
    int selloutsHome = 0;
    int selloutsAway = 0;
    int capacityUse = 0;
};
// One row per listed club, smallest home average first (ties by full name).
QList<LeagueAttendanceRow> leagueAttendanceRows(const CLeague& league, int filter);
