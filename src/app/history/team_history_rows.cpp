// The row pieces the club history pages share.
#include "app/history/team_history_rows.h"

#include "foundation/date_text.h"
#include "world/players/player_totals.h"

namespace team_history {

// The link flags are combined with a bitwise or, so an active player adds 0u and keeps just the
// name and career flags.
QString careerLink(const CPlayer& player, bool retired)
{
    return player.GetLinkHtml(LINK_FULL_NAME | LINK_CAREER | (retired ? LINK_RETIRED : 0u));
}

void appendCell(QVector<QString>& cells, QVector<double>& keys, const QString& text, double key)
{
    // Both vectors grow together: the text at an index has its sort value at the same index.
    // Appending to one alone would shift the sorting of the later columns.
    cells.append(text);
    keys.append(key);
}

void appendSkaterScoringCells(const SkaterTotals& s, QVector<QString>& cells, QVector<double>& keys)
{
    const int32_t figures[] = {s.GamesPlayed, s.Goals, s.Assists, s.Points, s.PenaltyMinutes, s.PlusMinus,
                               s.PowerPlayGoals, s.ShorthandedGoals, s.GameWinningGoals, s.Shots};
    for (int32_t figure : figures)
        appendCell(cells, keys, QString::number(figure), figure);
}

void appendGoalieRecordCells(const GoalieTotals& g, QVector<QString>& cells, QVector<double>& keys)
{
    appendCell(cells, keys, QString::number(g.GamesPlayed), g.GamesPlayed);
    // The time is shown as a clock text, but its key is the raw time played, so sorting compares
    // numbers and not strings.
    appendCell(cells, keys, clockText(g.TimePlayed, true), g.TimePlayed);
    const int32_t figures[] = {g.Wins, g.Losses, g.TiesOrOvertimeLosses};
    for (int32_t figure : figures)
        appendCell(cells, keys, QString::number(figure), figure);
}

}  // namespace team_history
