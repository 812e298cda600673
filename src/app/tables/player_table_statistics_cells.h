// The player tables' statistics views without widgets: their columns and the cells and derived figures of a row.
#pragma once

#include "app/tables/player_table_cells.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtCore/QVector>
#include <QtGui/QColor>

struct GoalieTotals;
struct SkaterTotals;

// True for the seven statistics views: kinds 11 to 16 and 18.
bool isStatisticsViewKind(int kind);

// The columns of a statistics view: "DRE" ("CTR" from first-column mode 2), "POS", "NAME" at fixed widths (the
// first 50 pixels in kinds 11, 13 and 16, else 40; the name 175 pixels from a window of 1360 on, else 135), then
// the view's own labels with a share of 1 each; the first three left-aligned, the figures right-aligned. Empty for
// another kind.
QList<PlayerTableColumn> statisticsViewColumns(int kind, int windowWidth, int firstColumnMode);

// The game-rating competition of the summary view's "GR" for the statistics scope: pre-season (4) 1, playoffs
// (5) 3, All-Star game (2) 4, any other scope the regular season 2.
int statisticsGameRatingCompetition(int statsScope);

// The derived figures as the views show them. A zero base never divides: it shows the text given.
// "S%": the shooting percentage with 1 decimal; "0.0" without shots.
QString shootingPercentageText(const SkaterTotals& totals);
// "FO%": the faceoff percentage with 1 decimal; "0.0" without faceoffs.
QString faceoffPercentageText(const SkaterTotals& totals);
// Whether his games carry a recorded time on the ice: a season taken over from a league's history has games but
// none, and shows no time figures rather than zero times.
bool recordsIceTime(const SkaterTotals& totals);
// "ATOI": the average seconds on the ice per game cut to whole seconds, as "mm:ss"; "00:00" without games;
// "-" for games without a recorded time.
QString averageTimeOnIceText(const SkaterTotals& totals);
// A sum of seconds on the ice as "mm:ss"; "-" as above when the games carry no recorded time.
QString iceTimeText(const SkaterTotals& totals, int32_t seconds);
// "S/G ": shifts per game with 1 decimal; "0" without games.
QString shiftsPerGameText(const SkaterTotals& totals);
// "AvgShft": even-strength seconds per shift cut to whole seconds, as "mm:ss"; "0.0" without shifts.
QString averageShiftText(const SkaterTotals& totals);
// "PDO" with no decimals; "0" unless both shots for and shots against were counted on the ice.
QString pdoText(const SkaterTotals& totals);
// The on-ice rates per 60 even-strength minutes ("COR.ON" to "SA60") with their decimals; 0 in that form
// without even-strength time.
enum class OnIceRate { CorsiOn, CorsiOff, CorsiRelative, FenwickOn, FenwickOff, FenwickRelative, GoalsFor,
                       GoalsAgainst, ShotsFor, ShotsAgainst };
QString onIceRateText(const SkaterTotals& totals, OnIceRate rate);
// "MIN": the whole minutes played.
QString goalieMinutesText(const GoalieTotals& totals);
// "GAA": goals against per 60 minutes with 2 decimals; "0.00" without time played.
QString goalsAgainstAverageText(const GoalieTotals& totals);
// "SV%": saves per shot against as thousandths (".915", "1.000"); ".000" without shots against.
QString savePercentageText(const GoalieTotals& totals);

// What a row of a statistics view needs besides the player.
struct StatisticsRowOptions {
    int kind = PLAYER_TABLE_STATS_SUMMARY;
    int firstColumnMode = 0;
    int rowNumber = 1;  // 1 for the first row of every page
    bool showTeamInName = false;
    int nameLeague = -1;  // the league of the name's club in brackets (the league screens show); -1 none
    int statsLeagueId = -1;
    int statsScope = 1;
};

// The cells of one row: counts as numbers, formatted figures as texts.
struct StatisticsRowCells {
    QVector<QVariant> values;  // display data per visible column
    QColor nameColour;         // of column 2; invalid: the table's own colour
    bool dressedIcon = false;  // first column mode 0
};

// Reads his skater or goalie totals as they stand. The summary view's "GR" comes last: it sums his lines of the
// statistics league and competition again, which replaces his skater totals.
StatisticsRowCells statisticsViewRow(CPlayer& player, const StatisticsRowOptions& options,
                                     const PlayerTableContext& context);

// The goalie view's total of empty-net goals over a page, as the trace line writes it.
QString emptyNetGoalsTraceText(const QList<CPlayer*>& players);
