// The player profile's season statistics page: the tables' columns and the Total, Home and Away rows.
#include "app/player/player_profile_season_stats.h"

#include "app/tables/player_table_statistics_cells.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "world/players/player.h"
#include "world/players/player_totals.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

namespace {

// Builds the season statistics page as data: two tables for a goalie or four for a skater, each
// with a Total, Home and Away row. seasonStatsPage lays out empty tables from the constant shapes,
// then for each row has the player sum his stats for the club's league and copies the totals into
// that row of every table. Captions and values live apart, in the shapes and in skaterValues or
// goalieValues, and are matched by position alone.
QString tr(const char* text)
{
    return QCoreApplication::translate("PlayerInfoScreen", text);
}

// Only marks a text for extraction; tr looks it up when a table is built. Undefined after the
// shapes so that the short name does not reach the code below.
#define L(text) QT_TRANSLATE_NOOP("PlayerInfoScreen", text)

constexpr int kStretch = -1;

// In step with kSeasonStatsRowKinds: both are indexed by the same row number, so their order must
// change together.
const char* const kRowLabels[3] = {L("Total"), L("Home"), L("Away")};

struct TableShape
{
    int width;
    QList<const char*> captions;  // after "SPLIT"
};

// Table i takes its values from case i of skaterValues, so a column added here needs its value at
// the same place there; the four shapes hold 12, 9, 6 and 11 captions.
const TableShape kSkaterTables[4] = {
    {50, {L("GP"), L("G"), L("A"), L("PTS"), L("+/-"), L("PIM"), L("PPG"), L("PPA"), L("SHG"), L("SHA"), L("GvA"),
          L("TkA")}},
    {50, {L("FO"), L("FO%"), L("S"), L("S%"), L("SB"), L("SHIFT"), L("HITS"), L("F"), L("FW")}},
    {60, {L("GWG"), L("S/OG"), L("GT ES"), L("GT PP"), L("GT SH"), L("ATOI")}},
    {55, {L("PDO"), L("Cor. ON"), L("Cor. OFF"), L("Cor. Rel."), L("Fen. ON"), L("Fen. OFF"), L("Fen. Rel."),
          L("GF60"), L("GA60"), L("SF60"), L("SA60")}},
};

const TableShape kGoalieTables[2] = {
    {50, {L("GP"), L("GS"), L("W"), L("L"), L("OT"), L("SA"), L("GA"), L("GAA"), L("SO")}},
    {50, {L("Sv"), L("Sv%"), L("G"), L("A"), L("PIM"), L("MIN")}},
};

#undef L

SeasonStatsTable emptyTable(const TableShape& shape)
{
    SeasonStatsTable table;
    table.widths.append(kStretch);
    table.captions.append(tr("SPLIT"));
    for (const char* caption : shape.captions) {
        table.widths.append(shape.width);
        table.captions.append(tr(caption));
    }
    return table;
}

QVector<QVariant> skaterValues(int table, const SkaterTotals& t)
{
    switch (table) {
    case 0:
        return {int(t.GamesPlayed),      int(t.Goals),           int(t.Assists),          int(t.Points),
                int(t.PlusMinus),        int(t.PenaltyMinutes),  int(t.PowerPlayGoals),   int(t.PowerPlayAssists),
                int(t.ShorthandedGoals), int(t.ShorthandedAssists), int(t.Giveaways),     int(t.Takeaways)};
    case 1:
        return {int(t.Faceoffs),     faceoffPercentageText(t), int(t.Shots),  shootingPercentageText(t),
                int(t.ShotsBlocked), int(t.Shifts),            int(t.Hits),   int(t.Fights),
                int(t.FightsWon)};
    case 2:
        return {int(t.GameWinningGoals),           int(t.ShootoutGoals),
                iceTimeText(t, t.EvenStrengthTime), iceTimeText(t, t.PowerPlayTime),
                iceTimeText(t, t.ShorthandedTime),  averageTimeOnIceText(t)};
    // Table 3, and any other number: PDO and ten rates, listed in the order of their captions.
    default: {
        QVector<QVariant> values = {pdoText(t)};
        for (OnIceRate rate : {OnIceRate::CorsiOn, OnIceRate::CorsiOff, OnIceRate::CorsiRelative,
                               OnIceRate::FenwickOn, OnIceRate::FenwickOff, OnIceRate::FenwickRelative,
                               OnIceRate::GoalsFor, OnIceRate::GoalsAgainst, OnIceRate::ShotsFor,
                               OnIceRate::ShotsAgainst})
            values.append(onIceRateText(t, rate));
        return values;
    }
    }
}

QVector<QVariant> goalieValues(int table, const GoalieTotals& t)
{
    if (table == 0)
        return {int(t.GamesPlayed), int(t.GamesStarted), int(t.Wins),         int(t.Losses),
                int(t.TiesOrOvertimeLosses), int(t.ShotsAgainst), int(t.GoalsAgainst), goalsAgainstAverageText(t),
                int(t.Shutouts)};
    return {int(t.Saves),   savePercentageText(t), int(t.Goals), int(t.Assists), int(t.PenaltyMinutes),
            clockText(t.TimePlayed, false)};
}

}  // namespace

bool seasonStatsShowsGoalie(const CPlayer& player)
{
    return player.GetBestPosition() == POSITION_GOALIE;
}

SeasonStatsPage seasonStatsPage(CPlayer* player)
{
    SeasonStatsPage page;
    // No player gives a page without tables, so callers must not count on a first table.
    if (!player)
        return page;
    page.goalie = seasonStatsShowsGoalie(*player);
    // Must not exceed the lengths of kGoalieTables and kSkaterTables, which the loop below indexes
    // without a check.
    const int tableCount = page.goalie ? 2 : 4;
    for (int i = 0; i < tableCount; ++i)
        page.tables.append(emptyTable(page.goalie ? kGoalieTables[i] : kSkaterTables[i]));

    // Rows outside, tables inside: one sum serves all the tables of a row, and its totals are read
    // before the next split is summed.
    for (int row = 0; row < 3; ++row) {
        // Looked up for every row, as a sum may run the world's game look-ups.
        const CTeam* club = CTeam::get(player->GetTeamId());
        if (club) {
            if (page.goalie)
                player->SumGoalieStats(club->GetLeagueId(), -1, -1, kSeasonStatsRowKinds[row], -1);
            else
                player->SumSkaterStats(club->GetLeagueId(), -1, -1, kSeasonStatsRowKinds[row], -1);
        }
        for (int i = 0; i < tableCount; ++i) {
            SeasonStatsTable& table = page.tables[i];
            SeasonStatsRow line;
            line.label = tr(kRowLabels[row]);
            // Without a club nothing is summed and each column gets 0, text columns too. SPLIT
            // holds the label, so the 13 widths of the first skater table give 12 zeros.
            if (club)
                line.values = page.goalie ? goalieValues(i, player->GoalieTotals()) : skaterValues(i, player->SkaterTotals());
            else
                line.values = QVector<QVariant>(table.widths.size() - 1, QVariant(0));
            table.rows.append(line);
        }
    }
    return page;
}
