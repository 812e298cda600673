// The end-of-season awards page without widgets: one card per award winner of the manager's league in the season,
// with the figures that earned the award, and where each card stands.
#pragma once

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QString>

class CLeague;
class CPlayer;

struct AwardCard
{
    QString awardName;
    CPlayer* winner = nullptr;
    bool retired = false;  // the winner is in the retired players' list
    QString winnerName;
    QString statLine;
    QRect frame;  // the card's frame in the page's content
};

// The cards of the league's awards won in that season, in the order of the awards and their winner rows. The
// general manager's award (its winner is no player) has no card; a row naming nobody in its list is skipped.
QList<AwardCard> seasonAwardCards(const CLeague* league, int season);
// The statistics line of an award type for a winner whose season (or, for the playoff MVP, playoff) totals are
// summed; empty for a type without one.
QString awardStatLine(int awardType, CPlayer& winner, const CLeague& league, int season);
// Cards 220 x 133 from (25, 5), 240 apart, four to a row, rows 176 apart; the content's height takes the last
// row (0 without a card).
QRect awardCardFrame(int n);
int awardCardsContentHeight(int cards);
