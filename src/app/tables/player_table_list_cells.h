// The player tables' draft log views (kinds 40 to 42) and central scouting views (kinds 45 to 48) without widgets:
// their columns, the round size and pick of a draft row, the sums the rows show and the texts of a row.
#pragma once

#include "app/tables/player_table_cells.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtCore/QVector>

class CLeague;
class CPlayer;
class Draft;

// The visible columns of the kind; empty for another kind.
QList<PlayerTableColumn> draftLogViewColumns(int kind);
QList<PlayerTableColumn> centralScoutingViewColumns(int kind);

// The picks of a round the draft log shows for the draft in the season: 0 (the overall pick alone) in a historical
// game or for an expansion draft; otherwise the clubs of the draft's league in that season (the context league, or
// the last league that holds the draft as its first or second draft when the context league does not), counted from
// the clubs' season records of the year; when no record names the year, the draft's picks per round, else the
// league's clubs of today. Without a draft: 0.
int draftLogRoundSize(const Draft* draft, int seasonYear, const CLeague* contextLeague);

// The figures of the drafted players, summed once for the log: every season's regular-season lines in the league,
// skater and goalie lines alike, so that every figure a row shows or a column sorts by is a sum of that league.
void sumDraftLogTotals(const QList<CPlayer*>& players, int32_t leagueId);

// The cells of a draft log row, one per visible column; the columns that hold a widget (the stars and the flag)
// stay null. The player's draft-history row is his listRank.
QVector<QVariant> draftLogRowValues(const CPlayer& player, int kind, int roundSize);

// The grade of a watch list place: "A" up to 30, "B" up to 90, "C" after.
QString centralScoutingGrade(int place);

// The cells of a central scouting row, one per visible column; column 0 (the running number), "Nat" and the two
// star columns stay null. "TEAM" reads "Free Agent" without a team; "LEAGUE", "Av. GR" and "Last 5" read "-" when
// his team has no league, and so do the statistics of kinds 47 and 48 for a player without a team (the sort does
// not sum them for him). The game-rating average leaves his totals as they were.
QVector<QVariant> centralScoutingRowValues(CPlayer& player, int kind);
