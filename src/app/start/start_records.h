// The start screen's record pages and the achievements screen without widgets: where the achievement cards stand,
// how high their content is, and the rows of the user's careers.
#pragma once

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QVector>

class UserCareer;

struct CardGrid
{
    QVector<QRect> cards;  // one per card, in list order
    int contentHeight = 0;
};

// The start screen's achievements page: three cards of 290 x 130 to a row at x 10, 310 and 610, rows 140 apart.
// The content holds the last row whole; an empty list keeps a content 94 high.
CardGrid startPageCardGrid(int cards);
// The achievements screen: three cards of 410 x 140 to a row at x 0, 420 and 840, rows 150 apart; the content is
// 140 high plus 150 for every completed row of three.
CardGrid achievementsScreenCardGrid(int cards);

// One row of the start screen's rankings: a career's name, reputation and regular-season sums.
struct RankingRow
{
    QString name;
    QString reputation;  // the reputation's label form
    QString fromTo;      // "first-last", "-" for a career without a regular season
    int years = 0;       // the regular seasons counted
    int score = 0;
    int championships = 0;
    int games = 0;
    int wins = 0;
    int losses = 0;
    int overtimeLosses = 0;
};

// The careers' rows in list order, then ordered by YEARS, fewest first (careers of equal length keep their order).
QList<RankingRow> rankingRows(const QList<UserCareer*>& careers);
