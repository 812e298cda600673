// The central scouting screen's rules without a window: the league bureau's futures list, watch list and the
// regional midterm and final rankings as entries of existing players, numbered where the list ranks them.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

class CLeague;
class CPlayer;

enum CentralScoutingListKind { CENTRAL_FUTURES = 0, CENTRAL_WATCH = 1, CENTRAL_MIDTERM = 2, CENTRAL_FINAL = 3 };

struct CentralScoutingRow
{
    int rank = 0;          // 1-based in the bureau's list; 0 for the futures list (not ranked)
    CPlayer* player = nullptr;
    double firstEstimate = 0.0;   // the talent
    double secondEstimate = 0.0;  // the future talent
};

// The entries of a list (0 futures: its first 70, 1 watch: its first 180, 2 midterm and 3 final: the region's whole
// ranking, region 0 North American skaters, 1 North American goalies, 2 European skaters, 3 European goalies), in
// the bureau's order. Entries naming no player are left out. A list outside 0 to 3 gives nothing.
QList<CentralScoutingRow> centralScoutingRows(const CLeague* league, int list, int region);
// The players of those entries for the player table, each with the estimates (and, but on the futures list, the
// rank) the table shows and sorts by in his list fields.
QList<CPlayer*> centralScoutingTablePlayers(const CLeague* league, int list, int region);
// Whether the list is shown by region.
bool centralScoutingByRegion(int list);
// The region names of the region box.
QStringList centralScoutingRegions();
// The player table's kind of the list: the futures list 45, the watch list 46, a ranking's skaters 47 and its
// goalies 48 (regions 1 and 3).
int centralScoutingTableKind(int list, int region);
