// The orders of the player tables' columns: the key each kind and column sorts by, and the statistics pass first.
#pragma once

#include <QtCore/QList>
#include <cstdint>

class CPlayer;
class CTournament;
class Draft;
class LeagueRules;
struct PlayerTableKey;

// What a player table's sort depends on besides its players: the column set (kind), the clicked column, the
// header's indicator, the context rules (those of the shown club's league), the statistics scope of the rows and
// what the table's screen shows (its club, draft and league).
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
    // The draft lists' round size of "PICK" (kinds 40 to 42): -1 the shown draft's picks per round, 0 the overall
    // pick, else the picks of a round the rows show.
    int draftRoundSize = -1;
    int32_t currentTeamId = -1;        // the club on view, -1 none
    int32_t currentDraftId = -1;       // the draft on view, -1 none
    uint16_t currentLeagueId = 0xFFFF; // the league on view, 0xFFFF none
};

// The rules a player table's sort consults: the league of the shown club's season record for the season year
// (0 or more and the record exists), else the club's current league; null without club, league or rules.
const LeagueRules* PlayerTableContextRules(int32_t teamId, int seasonYear);

// The key of the kind's column (the choice table of the player-list views, kinds 0, 1, 3 to 16, 18 to 21, 27 and
// 49, of one game's lines, kinds 22 to 25, of the history lists, kinds 28 to 31, 50 and 51, of the draft log, kinds
// 40 to 42, of a running game's lineup lists, kinds 43 and 44, and of central scouting, kinds 45 to 48), with the
// conditional entries decided by the context; false when the column has none.
bool PlayerTableKeyFor(const PlayerTableSortContext& context, PlayerTableKey& key);

// The statistics pass of the kind: each listed player's skater or goalie totals summed for the scope, once per
// player in list order. Kinds without a pass leave the totals as they are.
void RunPlayerTableStatisticsPass(const QList<CPlayer*>& players, const PlayerTableSortContext& context);

// Runs the statistics pass of the kind, then sorts the players by the column's key under the indicator. Returns
// false, leaving the list in its order, when the column has no key. Kind 11's "GR" column reads the league of
// the statistics (statsLeagueId) as the league on view.
bool SortPlayerTable(QList<CPlayer*>& players, const PlayerTableSortContext& context);
