// The orders of the player tables' columns: the key each kind and column sorts by, and the statistics pass first.
#pragma once

#include <QtCore/QList>

class CPlayer;
class CTournament;
class Draft;
class LeagueRules;

// What a player table's sort depends on besides its players: the column set (kind), the clicked column, the
// header's indicator, the context rules (those of the shown club's league) and the statistics scope of the rows.
struct PlayerTableSortContext {
    int kind = 0;
    int column = 0;
    bool ascending = true;
    const LeagueRules* rules = nullptr;
    int statsScope = 1;
    int statsLeagueId = -1;
    bool previousSeason = false;
    CTournament* scopeObject = nullptr;
    Draft* draftContext = nullptr;
};

// The rules a player table's sort consults: the league of the shown club's season record for the season year
// (0 or more and the record exists), else the club's current league; null without club, league or rules.
const LeagueRules* PlayerTableContextRules(int seasonYear);

// Runs the statistics pass of the kind, then sorts the players by the column's key under the indicator. Returns
// false, leaving the list in its order, when the column has no key.
bool SortPlayerTable(QList<CPlayer*>& players, const PlayerTableSortContext& context);
