// The player tables' statistics views without widgets: columns, derived figures and the cells of a row.
#include "app/tables/player_table_statistics_cells.h"
#include "app/tables/player_table_text.h"

#include "foundation/date_text.h"
#include "foundation/number_text.h"
#include "world/players/player.h"
#include "world/players/player_totals.h"

namespace {

using namespace PlayerTableText;

// QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves the literal
// unchanged; the translation itself happens in statisticsViewColumns.
#define L(text) QT_TRANSLATE_NOOP("PlayerTable", text)

// The views' own labels after "DRE", "POS" and "NAME", untranslated.
QList<const char*> ownLabels(int kind)
{
    // The order and number of labels are binding for the cell functions below: label i heads cell
    // 3 + i, and the row is sized from the count. The summary has 16 labels, so its row has 19
    // cells, the last at index 18. A label added here needs its cell there, and the later indices
    // move.
    switch (kind) {
    case PLAYER_TABLE_STATS_SUMMARY:
        return {L("GP"),  L("G"),   L("A"),   L("P"),   L("+/-"), L("PIM"), L("PPG"),  L("PPP"),
                L("SHG"), L("SHP"), L("GWG"), L("S"),   L("S%"),  L("ATOI"), L("FO%"), L("GR")};
    case PLAYER_TABLE_STATS_OFFENSE:
        return {L("GP"),  L("G"),   L("A"),   L("P"),   L("PPG"), L("PPA"), L("PPP"),
                L("SHG"), L("SHA"), L("SHP"), L("GWG"), L("S"),   L("S%")};
    case PLAYER_TABLE_STATS_DEFENSE:
        return {L("GP"), L("HITS"), L("GvA"), L("TkA"), L("SB"), L("FO"), L("FO%"), L("FOW"), L("FOL")};
    case PLAYER_TABLE_STATS_PENALTIES:
        return {L("GP"), L("PIM"), L("PMIN"), L("PMAJ"), L("PMIS"), L("PGAM"), L("F"), L("FW")};
    // "S/G " keeps its blank: its tool tip (shifts per game) is not that of "S/G" (shots per game).
    case PLAYER_TABLE_STATS_ICE_TIME:
        return {L("GP"), L("SHIFTS"), L("TOIES"), L("TOIPP"), L("TOISH"), L("ATOI"), L("S/G "), L("AvgShft")};
    case PLAYER_TABLE_STATS_ADVANCED:
        return {L("GP"),      L("PDO"),     L("COR.ON"), L("COR.OFF"), L("COR.REL"), L("FEN.ON"),
                L("FEN.OFF"), L("FEN.REL"), L("GF60"),   L("GA60"),    L("SF60"),    L("SA60")};
    case PLAYER_TABLE_GOALIE_STATS:
        return {L("GP"), L("MIN"), L("W"),   L("L"),  L("OT"), L("SA"),
                L("GA"), L("ENG"), L("GAA"), L("SO"), L("SV"), L("SV%")};
    default: return {};
    }
}

#undef L

int sum16(uint16_t a, uint16_t b)
{
    // Returns an int, so the cell holds the same type as its neighbours and a sum above 65535 is
    // not cut off.
    return int(a) + int(b);
}

QString clockOfSeconds(double seconds)
{
    // The fraction of a second is dropped, not rounded: 1199.9 becomes 1199.
    return clockText(int32_t(seconds), false);
}

// Fills cells 3 to 17 only. The game rating in cell 18 is left to statisticsViewRow, because
// computing it can change the totals read here.
void skaterSummaryCells(QVector<QVariant>& v, const CPlayer& player)
{
    const SkaterTotals& t = player.SkaterTotals();
    // A goalie's games come from his goalie line, while his goals, assists and other figures still
    // come from the skater totals. This is why the function takes the player and not just the
    // totals.
    v[3] = player.IsSkater() ? int(t.GamesPlayed) : int(player.GoalieTotals().GamesPlayed);
    v[4] = int(t.Goals);
    v[5] = int(t.Assists);
    v[6] = int(t.Points);
    v[7] = int(t.PlusMinus);
    v[8] = int(t.PenaltyMinutes);
    v[9] = int(t.PowerPlayGoals);
    // Power-play points are not read from a field of their own but added up: 12 goals and 15
    // assists show 27. The shorthanded points below work the same way.
    v[10] = sum16(t.PowerPlayGoals, t.PowerPlayAssists);
    v[11] = int(t.ShorthandedGoals);
    v[12] = sum16(t.ShorthandedGoals, t.ShorthandedAssists);
    v[13] = int(t.GameWinningGoals);
    v[14] = int(t.Shots);
    v[15] = shootingPercentageText(t);
    v[16] = averageTimeOnIceText(t);
    v[17] = faceoffPercentageText(t);
}

void offenceCells(QVector<QVariant>& v, const SkaterTotals& t)
{
    v[3] = int(t.GamesPlayed);
    v[4] = int(t.Goals);
    v[5] = int(t.Assists);
    v[6] = int(t.Points);
    v[7] = int(t.PowerPlayGoals);
    v[8] = int(t.PowerPlayAssists);
    v[9] = sum16(t.PowerPlayGoals, t.PowerPlayAssists);
    v[10] = int(t.ShorthandedGoals);
    v[11] = int(t.ShorthandedAssists);
    v[12] = sum16(t.ShorthandedGoals, t.ShorthandedAssists);
    v[13] = int(t.GameWinningGoals);
    v[14] = int(t.Shots);
    v[15] = shootingPercentageText(t);
}

void defenceCells(QVector<QVariant>& v, const SkaterTotals& t)
{
    v[3] = int(t.GamesPlayed);
    v[4] = int(t.Hits);
    v[5] = int(t.Giveaways);
    v[6] = int(t.Takeaways);
    v[7] = int(t.ShotsBlocked);
    v[8] = int(t.Faceoffs);
    v[9] = faceoffPercentageText(t);
    v[10] = int(t.FaceoffsWon);
    // Lost faceoffs are derived: 20 taken and 12 won leave 8. The subtraction is done in int, so
    // inconsistent figures would show a negative number and not a huge one.
    v[11] = int(t.Faceoffs) - int(t.FaceoffsWon);
}

void penaltyCells(QVector<QVariant>& v, const SkaterTotals& t)
{
    v[3] = int(t.GamesPlayed);
    v[4] = int(t.PenaltyMinutes);
    v[5] = int(t.MinorPenalties);
    v[6] = int(t.MajorPenalties);
    v[7] = int(t.Misconducts);
    v[8] = int(t.GameMisconducts);
    v[9] = int(t.Fights);
    v[10] = int(t.FightsWon);
}

void iceTimeCells(QVector<QVariant>& v, const SkaterTotals& t)
{
    v[3] = int(t.GamesPlayed);
    v[4] = int(t.Shifts);
    // The three times share the test in iceTimeText, so they turn to dashes together with the
    // average below and never singly.
    v[5] = iceTimeText(t, t.EvenStrengthTime);
    v[6] = iceTimeText(t, t.PowerPlayTime);
    v[7] = iceTimeText(t, t.ShorthandedTime);
    v[8] = averageTimeOnIceText(t);
    v[9] = shiftsPerGameText(t);
    v[10] = averageShiftText(t);
}

void advancedCells(QVector<QVariant>& v, const SkaterTotals& t)
{
    v[3] = int(t.GamesPlayed);
    v[4] = pdoText(t);
    // This order must follow the labels after PDO in ownLabels. The ten rates fill cells 5 to 14,
    // and 14 is the last cell of the row.
    const OnIceRate rates[] = {OnIceRate::CorsiOn,      OnIceRate::CorsiOff,   OnIceRate::CorsiRelative,
                               OnIceRate::FenwickOn,    OnIceRate::FenwickOff, OnIceRate::FenwickRelative,
                               OnIceRate::GoalsFor,     OnIceRate::GoalsAgainst, OnIceRate::ShotsFor,
                               OnIceRate::ShotsAgainst};
    int column = 5;
    for (OnIceRate rate : rates)
        v[column++] = onIceRateText(t, rate);
}

void goalieCells(QVector<QVariant>& v, const GoalieTotals& t)
{
    v[3] = int(t.GamesPlayed);
    v[4] = goalieMinutesText(t);
    v[5] = int(t.Wins);
    v[6] = int(t.Losses);
    v[7] = int(t.TiesOrOvertimeLosses);
    v[8] = int(t.ShotsAgainst);
    v[9] = int(t.GoalsAgainst);
    v[10] = int(t.EmptyNetGoalsAgainst);
    v[11] = goalsAgainstAverageText(t);
    v[12] = int(t.Shutouts);
    v[13] = int(t.Saves);
    v[14] = savePercentageText(t);
}

}  // namespace

bool isStatisticsViewKind(int kind)
{
    // The goalie statistics lie outside the contiguous range of the skater views and need a test
    // of their own.
    return (kind >= PLAYER_TABLE_STATS_SUMMARY && kind <= PLAYER_TABLE_STATS_ADVANCED) ||
           kind == PLAYER_TABLE_GOALIE_STATS;
}

QList<PlayerTableColumn> statisticsViewColumns(int kind, int windowWidth, int firstColumnMode)
{
    if (!isStatisticsViewKind(kind))
        return {};
    // These three views give the first column 50 instead of 40.
    const bool wideFirst =
        kind == PLAYER_TABLE_STATS_SUMMARY || kind == PLAYER_TABLE_STATS_DEFENSE || kind == PLAYER_TABLE_STATS_ADVANCED;
    QList<PlayerTableColumn> columns = {
        playerTableFirstColumn(firstColumnMode, wideFirst ? -50 : -40),
        {tr("POS"), -50, Qt::AlignLeft, Qt::AlignLeft},
        {tr("NAME"), windowWidth >= 1360 ? -175 : -135, Qt::AlignLeft, Qt::AlignLeft},
    };
    for (const char* label : ownLabels(kind))
        columns.append({tr(label), 1, Qt::AlignRight, Qt::AlignRight});
    return columns;
}

// A fixed translation from the view's scope numbers to the competition argument of
// GetAverageGameRating. The two numberings differ: scope 2 becomes 4, scope 4 becomes 1, and any
// scope not listed becomes 2.
int statisticsGameRatingCompetition(int statsScope)
{
    switch (statsScope) {
    case 4: return 1;
    case 5: return 3;
    case 2: return 4;
    default: return 2;
    }
}

QString shootingPercentageText(const SkaterTotals& totals)
{
    // Without a shot the stored percentage is ignored and zero is shown. The faceoff, PDO,
    // goals-against and save figures guard their denominators in the same way.
    return numberText(1, totals.Shots != 0 ? totals.ShootingPercentage : 0.0);
}

QString faceoffPercentageText(const SkaterTotals& totals)
{
    return numberText(1, totals.Faceoffs != 0 ? totals.FaceoffPercentage : 0.0);
}

bool recordsIceTime(const SkaterTotals& totals)
{
    // A player without games counts as recorded, so he shows a zero clock; the dash is kept for
    // lines with games but no time at all. The first cast makes the whole sum 64-bit, so three
    // large 32-bit times cannot overflow.
    return totals.GamesPlayed == 0 ||
           int64_t(totals.EvenStrengthTime) + totals.PowerPlayTime + totals.ShorthandedTime > 0;
}

QString averageTimeOnIceText(const SkaterTotals& totals)
{
    if (!recordsIceTime(totals))
        return QStringLiteral("-");
    // A negative average is treated like no games and shown as zero.
    return clockOfSeconds(totals.GamesPlayed != 0 && totals.AverageTimeOnIce > 0.0 ? totals.AverageTimeOnIce : 0.0);
}

QString iceTimeText(const SkaterTotals& totals, int32_t seconds)
{
    // The test looks at all three times together: a player with even-strength time but no
    // power-play time gets a zero clock for the latter, not a dash.
    if (!recordsIceTime(totals))
        return QStringLiteral("-");
    return clockText(seconds, false);
}

QString shiftsPerGameText(const SkaterTotals& totals)
{
    if (totals.GamesPlayed == 0)
        return QStringLiteral("0");
    // The cast keeps the fraction: 50 shifts in 4 games give 12.5, where whole-number division
    // would give 12.
    return numberText(1, double(totals.Shifts) / totals.GamesPlayed);
}

QString averageShiftText(const SkaterTotals& totals)
{
    // Also keeps the division below from dividing by zero.
    if (totals.Shifts == 0)
        return QStringLiteral("0.0");
    // Whole-number division of the even-strength seconds: 1000 seconds over 30 shifts give 33, the
    // remainder being dropped.
    return clockText(totals.EvenStrengthTime / int32_t(totals.Shifts), false);
}

QString pdoText(const SkaterTotals& totals)
{
    // Both shot counts are needed: with shots on one side only, the cell still shows zero.
    const bool counted = totals.OnIceShotsFor != 0 && totals.OnIceShotsAgainst != 0;
    return numberText(0, counted ? totals.PDO : 0.0);
}

QString onIceRateText(const SkaterTotals& totals, OnIceRate rate)
{
    // One condition covers all ten rates: without even-strength time each of them shows zero,
    // whatever the totals hold.
    const bool timed = totals.EvenStrengthTime > 0;
    double value = 0.0;
    int decimals = 2;
    switch (rate) {
    case OnIceRate::CorsiOn: value = totals.CorsiOn; break;
    case OnIceRate::CorsiOff: value = totals.CorsiOff; break;
    case OnIceRate::CorsiRelative: value = totals.CorsiRelative; break;
    case OnIceRate::FenwickOn: value = totals.FenwickOn; break;
    case OnIceRate::FenwickOff: value = totals.FenwickOff; break;
    case OnIceRate::FenwickRelative: value = totals.FenwickRelative; break;
    case OnIceRate::GoalsFor: value = totals.GoalsForPer60; break;
    case OnIceRate::GoalsAgainst: value = totals.GoalsAgainstPer60; break;
    // The comma operator sets value and decimals in one statement. Shot rates get one decimal, the
    // other rates keep two.
    case OnIceRate::ShotsFor: value = totals.ShotsForPer60, decimals = 1; break;
    case OnIceRate::ShotsAgainst: value = totals.ShotsAgainstPer60, decimals = 1; break;
    }
    return numberText(decimals, timed ? value : 0.0);
}

QString goalieMinutesText(const GoalieTotals& totals)
{
    // A negative time is shown as zero. This is the one clock text here that passes true to
    // clockText; the skater times pass false.
    return clockText(totals.TimePlayed > 0 ? totals.TimePlayed : 0, true);
}

QString goalsAgainstAverageText(const GoalieTotals& totals)
{
    return numberText(2, totals.TimePlayed > 0 ? totals.GoalsAgainstAverage : 0.0);
}

QString savePercentageText(const GoalieTotals& totals)
{
    return fractionText(totals.ShotsAgainst != 0 ? totals.SavePercentage : 0.0);
}

StatisticsRowCells statisticsViewRow(CPlayer& player, const StatisticsRowOptions& options,
                                     const PlayerTableContext& context)
{
    StatisticsRowCells cells;
    if (!isStatisticsViewKind(options.kind))
        return cells;
    // The three extra cells are the lead columns. The size must match statisticsViewColumns, which
    // adds the same labels to the same three columns.
    cells.values.resize(ownLabels(options.kind).size() + 3);
    QVector<QVariant>& v = cells.values;
    cells.dressedIcon = fillPlayerLeadCells(v, player, options.firstColumnMode, options.rowNumber,
                                            options.showTeamInName, options.nameLeague, context);
    // Follows the same rule and green as profileViewRow, but applies to every row, as no
    // statistics row ends early.
    if (rightsHeldByManager(player, context.managerTeam))
        cells.nameColour = QColor(0, 150, 0);

    const SkaterTotals& skater = player.SkaterTotals();
    switch (options.kind) {
    case PLAYER_TABLE_STATS_SUMMARY:
        // Must run before the rating below is computed, so that all the summary cells come from
        // one and the same set of totals.
        skaterSummaryCells(v, player);
        // Last: for a skater the call sums his lines again and replaces the totals read above.
        v[18] = numberText(0, player.GetAverageGameRating(statisticsGameRatingCompetition(options.statsScope),
                                                          options.statsLeagueId, 0));
        break;
    case PLAYER_TABLE_STATS_OFFENSE: offenceCells(v, skater); break;
    case PLAYER_TABLE_STATS_DEFENSE: defenceCells(v, skater); break;
    case PLAYER_TABLE_STATS_PENALTIES: penaltyCells(v, skater); break;
    case PLAYER_TABLE_STATS_ICE_TIME: iceTimeCells(v, skater); break;
    case PLAYER_TABLE_STATS_ADVANCED: advancedCells(v, skater); break;
    // The only view that reads nothing from the skater totals; a skater put in it shows his goalie
    // line.
    case PLAYER_TABLE_GOALIE_STATS: goalieCells(v, player.GoalieTotals()); break;
    default: break;
    }
    return cells;
}

QString emptyNetGoalsTraceText(const QList<CPlayer*>& players)
{
    // The 64-bit sum leaves room for any realistic list of players. Null entries are skipped, and
    // an empty list gives "0".
    int64_t sum = 0;
    for (const CPlayer* player : players) {
        if (player)
            sum += player->GoalieTotals().EmptyNetGoalsAgainst;
    }
    return QString::number(sum);
}
