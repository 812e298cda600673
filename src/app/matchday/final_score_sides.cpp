// The final score's two player boxes, side by side, from the figures of the recorded game.
#include "app/matchday/final_score_sides.h"

#include "app/matchday/final_score_figures.h"

#include <QtCore/QCoreApplication>

namespace {

// Qt looks up a text by context and source together, so "GameFinalScreen" and the English literals
// act as keys; a text without a translation comes back unchanged.
QString tr(const char* text)
{
    return QCoreApplication::translate("GameFinalScreen", text);
}

}  // namespace

MatchUpPlayerSide finalScoreGoalieSide(const FinalScoreSide& side)
{
    MatchUpPlayerSide shown = matchUpPlayerSide(side.team, const_cast<CPlayer*>(side.goalie.player), true);
    shown.captions = QStringList{tr("Result"), tr("Shots Against"), tr("Saves"), tr("Goals Against")};
    const FinalScoreGoalie& goalie = side.goalie;
    // The captions are already set here, so a side without a goalie of record still shows its row
    // labels.
    if (!goalie.player)
        return shown;
    const QString none = QStringLiteral("-");
    // The values pair with the captions by position. A winner without a line gives "W", "-", "-",
    // "-", which keeps missing figures apart from a real 0.
    shown.values = QStringList{goalie.decision, goalie.hasLine ? QString::number(goalie.shotsAgainst) : none,
                               goalie.hasLine ? QString::number(goalie.saves) : none,
                               goalie.hasLine ? QString::number(goalie.goalsAgainst) : none};
    return shown;
}

MatchUpPlayerSide finalScoreStarSide(const FinalScoreSide& side)
{
    MatchUpPlayerSide shown = matchUpPlayerSide(side.team, const_cast<CPlayer*>(side.star.player), false);
    shown.captions = QStringList{tr("GR"), tr("Goals"), tr("Assists"), tr("Points"), tr("+/-")};
    const FinalScoreSkater& star = side.star;
    if (!star.player)
        return shown;
    // Same order as the five captions. A positive plus-minus carries no sign: +2 reads "2", -2
    // reads "-2".
    shown.values = QStringList{QString::number(star.gameRating), QString::number(star.goals),
                               QString::number(star.assists), QString::number(star.points),
                               QString::number(star.plusMinus)};
    return shown;
}
