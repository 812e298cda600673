// The league-wide player lists without widgets: the six list kinds, their players, the column sets the content
// box offers (fewer under Fog of War), pages of 100 rows and the history state.
#pragma once

#include <QtCore/QList>
#include <QtCore/QVariant>

class CLeague;
class CPlayer;

// The list kinds in tab order: free agents, upcoming free agents, trading block, waivers, offer sheets, injuries.
const QList<int>& leagueRosterKinds();
// The kind an opener's argument names; anything else (0 from the key, say) keeps `current`, or free agents.
int leagueRosterKindFor(int asked, int current);

// The players of a kind (filtered by the player-list filter), in the source list's order; without a league only
// the free agents, which need none.
QList<CPlayer*> leagueRosterPlayers(int kind, const CLeague* league);

// One entry of the content box: a column set with its label, or a separator (columnSet -1).
struct LeagueRosterEntry
{
    int columnSet;
    const char* label;
    int idColumn;
    bool statistics;
};
QList<LeagueRosterEntry> leagueRosterEntries(bool fogOfWar);
// The set at a combo index (-1 for a separator or past the end) and the index of a set (0 when it has none).
int leagueRosterColumnSetAt(int index, bool fogOfWar);
int leagueRosterIndexOf(int columnSet, bool fogOfWar);
// The set the table shows: one the box does not offer (a detailed rating set under Fog of War, or a set restored
// from another game's history) falls back to "Info".
int leagueRosterEffectiveSet(int columnSet, bool fogOfWar);
// The id column of a set (19 for sets without an entry).
int leagueRosterIdColumn(int columnSet);

// The page shown of n rows: pages hold 100 rows, there are ceil(n / 100) of them and at least one.
int leagueRosterPage(int page, int rows);

struct LeagueRosterState
{
    int league = 0;
    int kind = -5;
    int columnSet = 0;
    int gameType = 1;
    int sortColumn = 16;
    bool ascending = true;
    int page = 0;
    int currentRow = 0;
};
QList<QVariant> leagueRosterStateValues(const LeagueRosterState& state);
// The sort column keeps its sign (-1 stays -1); values that do not fit fall back to their defaults.
LeagueRosterState leagueRosterStateFrom(const QList<QVariant>& values);
