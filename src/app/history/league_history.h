// A league's or national-team tournament's history without widgets: the subject on view and the rows of its pages.
#pragma once

#include <QtCore/QString>
#include <QtCore/QVector>

class CLeague;
class CTeam;
class CTournament;

// What the league history pages show: a league in the league view, a tournament in the national-teams view;
// either may be null when the selection names nothing.
struct LeagueHistorySubject {
    bool tournamentView = false;
    CLeague* league = nullptr;
    CTournament* tournament = nullptr;
};
LeagueHistorySubject leagueHistorySubject();
// Lookups that never read past a list: null for an index outside it.
CLeague* leagueHistoryLeagueAt(int index);
CTournament* leagueHistoryTournamentAt(int index);
