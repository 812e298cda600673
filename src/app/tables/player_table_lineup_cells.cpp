// The lineup pools' columns and cells: which form a window shows, the check-box rule and the texts of each row.
#include "app/tables/player_table_lineup_cells.h"
#include "app/tables/player_table_text.h"

#include "app/tables/player_table_statistics_cells.h"
#include "database/database.h"
#include "foundation/number_text.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QStringList>

namespace {

using namespace PlayerTableText;

// This rests on the enum's numbering, where each wide form is even and its narrow form is the odd
// number after it. A kind added without its partner would turn the answer round for those after
// it. The answer means something only for a pool kind.
bool isNarrow(int kind)
{
    return kind % 2 == 1;
}

}  // namespace

bool isLineupPoolKind(int kind)
{
    // The kinds must stay contiguous: one added before the first or after the last is not a pool
    // until these bounds move.
    return kind >= PLAYER_TABLE_LINEUP_STATUS && kind <= PLAYER_TABLE_LINEUP_GOALIES_NARROW;
}

// A text's position is its entry number, which lineupPoolKind() turns into a kind, so this order
// must follow the order of the enum's pairs.
QStringList lineupPoolEntryTexts()
{
    return {tr("Info"), tr("Offense Stats"), tr("Defense Stats"), tr("Goalie Stats")};
}

int lineupPoolKind(int entry, bool narrow)
{
    if (entry < 0 || entry > 3)
        entry = 0;
    // Each entry owns two consecutive kinds: entry 2 (defense) in its narrow form is 32 + 4 + 1 =
    // 37.
    return PLAYER_TABLE_LINEUP_STATUS + 2 * entry + (narrow ? 1 : 0);
}

int lineupPoolEntry(int kind)
{
    // The reverse of lineupPoolKind(): integer division drops the narrow bit, so 36 and 37 both
    // give entry 2.
    return isLineupPoolKind(kind) ? (kind - PLAYER_TABLE_LINEUP_STATUS) / 2 : 0;
}

bool lineupPoolNarrow(int windowWidth, bool pregame)
{
    return pregame && windowWidth < kLineupPoolWideFrom;
}

bool lineupPoolUsesLeagueStatistics(int kind)
{
    // The pool test supplies the upper bound; without it a kind of 40 or above would pass the
    // comparison.
    return isLineupPoolKind(kind) && kind >= PLAYER_TABLE_LINEUP_SCORING;
}

QList<PlayerTableColumn> lineupPoolColumns(int kind)
{
    if (!isLineupPoolKind(kind))
        return {};
    const bool narrow = isNarrow(kind);
    // The comparison is enough because kinds below the pools have already returned.
    const bool status = kind <= PLAYER_TABLE_LINEUP_STATUS_NARROW;
    const Qt::Alignment early = status ? kCentre : kRight;  // columns 3 and 4
    QList<PlayerTableColumn> columns = {
        {QString(), kind == PLAYER_TABLE_LINEUP_STATUS ? -23 : -25, kLeft, kLeft},
        {tr("NAME"), narrow ? -100 : kind == PLAYER_TABLE_LINEUP_STATUS ? -115 : -120, kLeft, kLeft},
        {tr("POS"), kind == PLAYER_TABLE_LINEUP_STATUS_NARROW ? -65 : -70, kLeft, kLeft},
    };
    // A case may leave the widths empty; the loop below then gives each of its labels width 1.
    QStringList labels;
    QList<int> widths;
    switch (kind) {
    case PLAYER_TABLE_LINEUP_STATUS:
        labels = QStringList{tr("HAP"), tr("FIT"), tr("GR"), tr("ABI")};
        widths = {1, 1, 1, 1};
        break;
    case PLAYER_TABLE_LINEUP_STATUS_NARROW:
        // Without "HAP" the fitness moves to column 3. lineupPoolCells() leaves out its empty
        // first cell for this kind, and the two must change together or the figures slip under the
        // wrong headings.
        labels = QStringList{tr("FIT"), tr("GR"), tr("ABI")};
        widths = {2, 3, 2};
        break;
    case PLAYER_TABLE_LINEUP_SCORING:
    case PLAYER_TABLE_LINEUP_SCORING_NARROW:
        labels = QStringList{tr("GP"), tr("G"), tr("A"), tr("P")};
        if (!narrow)
            labels.append(tr("S%"));
        break;
    case PLAYER_TABLE_LINEUP_DEFENSE:
    case PLAYER_TABLE_LINEUP_DEFENSE_NARROW:
        // Both forms keep all five figures; only the name narrows.
        labels = QStringList{tr("GP"), tr("HITS"), tr("TkA"), tr("SB"), tr("F%")};
        break;
    // Just the two goalie kinds arrive here, as other kinds either have a case or were turned away
    // at the top.
    default:
        labels = QStringList{tr("GP"), tr("W"), tr("L"), tr("OT")};
        if (!narrow)
            labels.append(tr("GAA"));
        break;
    }
    // Three columns are already in place, so label 0 is column 3. In the wide status form "HAP"
    // and "FIT" (3 and 4) are centred, and "GR" and "ABI" (5 and 6) are set right.
    for (int i = 0; i < labels.size(); ++i) {
        const int column = 3 + i;
        const Qt::Alignment alignment = column <= 4 ? early : kRight;
        columns.append({labels.at(i), i < widths.size() ? widths.at(i) : 1, alignment, alignment});
    }
    return columns;
}

bool lineupPoolRowChecks(int kind, const CPlayer& player, bool clubTeam)
{
    if (kind >= PLAYER_TABLE_LINEUP_GOALIES)
        return true;
    // In the status and skater views an undressed player of a club gets no box, while a team that
    // is not a club offers one for everybody.
    return player.IsDressed() || !clubTeam;
}

QString lineupPoolFitnessText(const CPlayer& player)
{
    // The lines editor reads the player's health as the roster does.
    return player.GetHealthText();
}

// The cells follow the labels of lineupPoolColumns() one for one, including the figure a narrow
// form drops. The player is not const because averaging his rating changes his totals for a
// moment.
QVector<QVariant> lineupPoolCells(CPlayer& player, int kind, int statsLeagueId, const CTeam* managerTeam)
{
    QVector<QVariant> v;
    const SkaterTotals& s = player.SkaterTotals();
    const GoalieTotals& g = player.GoalieTotals();
    switch (kind) {
    case PLAYER_TABLE_LINEUP_STATUS:
    case PLAYER_TABLE_LINEUP_STATUS_NARROW: {
        if (kind == PLAYER_TABLE_LINEUP_STATUS)
            v.append(QVariant());  // "HAP" is the mood picture
        v.append(lineupPoolFitnessText(player));
        // The average sums his lines into the totals: they are put back so the statistics views stay as summed.
        const ::SkaterTotals skaters = player.SkaterTotals();
        const ::GoalieTotals goalies = player.GoalieTotals();
        v.append(numberText(0, player.GetAverageGameRating(0, statsLeagueId, -1)));
        // Both copies were taken by value before the average ran, and must be, since afterwards
        // the earlier totals could no longer be read back.
        player.RestoreSkaterTotals(skaters);
        player.RestoreGoalieTotals(goalies);
        const CLeague* league = managerTeam ? CLeague::get(managerTeam->GetLeagueId()) : nullptr;
        // The stars as a number ("3.5"): the narrow column has no room for star pictures, and the letter of the
        // scouting report that the text ends with means nothing to a reader of this list.
        QString stars = starRatingText(&player, managerTeam, player.GetPerceivedAbility(managerTeam, league));
        // Letters are cut from the end until another character or an empty text is reached: "3.5B"
        // becomes "3.5". The empty test comes first because back() may not be called on an empty
        // string.
        while (!stars.isEmpty() && stars.back().isLetter())
            stars.chop(1);
        v.append(stars);
        break;
    }
    case PLAYER_TABLE_LINEUP_SCORING:
    case PLAYER_TABLE_LINEUP_SCORING_NARROW:
        v = {int(s.GamesPlayed), int(s.Goals), int(s.Assists), int(s.Points)};
        if (kind == PLAYER_TABLE_LINEUP_SCORING)
            v.append(shootingPercentageText(s));
        break;
    case PLAYER_TABLE_LINEUP_DEFENSE:
    case PLAYER_TABLE_LINEUP_DEFENSE_NARROW:
        v = {int(s.GamesPlayed), int(s.Hits), int(s.Takeaways), int(s.ShotsBlocked), faceoffPercentageText(s)};
        break;
    case PLAYER_TABLE_LINEUP_GOALIES:
    case PLAYER_TABLE_LINEUP_GOALIES_NARROW:
        v = {int(g.GamesPlayed), int(g.Wins), int(g.Losses), int(g.TiesOrOvertimeLosses)};
        if (kind == PLAYER_TABLE_LINEUP_GOALIES)
            v.append(goalsAgainstAverageText(g));
        break;
    // A kind outside the pools gives no cells, just as it gives no columns.
    default:
        break;
    }
    return v;
}

int lineupPoolIdColumn(int kind)
{
    // The widest pool shows eight columns (0 to 7), so column 17 does not collide with a visible
    // one.
    return isLineupPoolKind(kind) ? kLineupPoolIdColumn : -1;
}
