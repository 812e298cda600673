// The player profile's season statistics page without widgets: the regular season in his club's league, each
// figure over all games ("Total"), home games ("Home") and away games ("Away"), in four skater or two goalie tables.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVector>

class CPlayer;

// One row: its label and one value per column after the label. Counts are integers, rates, times and fractions
// preformatted texts; without a club every value is the integer 0.
struct SeasonStatsRow
{
    QString label;
    QVector<QVariant> values;
};

// One table: the widths (the first, the split label, stretches) and the captions ("SPLIT" first), and its rows
// "Total", "Home" and "Away".
struct SeasonStatsTable
{
    QList<int> widths;
    QStringList captions;
    QVector<SeasonStatsRow> rows;
};

struct SeasonStatsPage
{
    bool goalie = false;              // two tables; a skater has four
    QVector<SeasonStatsTable> tables;  // empty without a player
};

// A goalie here is a player whose best position rating is the goalie's; a player without position ratings is
// a skater.
bool seasonStatsShowsGoalie(const CPlayer& player);

// The three game kinds of the rows: 1 every regular-season game, 6 the home games, 7 the away games.
constexpr int kSeasonStatsRowKinds[3] = {1, 6, 7};

// The page of the player (null: no tables). Each row sums his game lines of its kind in the league of his
// current club (CPlayer::SumSkaterStats / SumGoalieStats), so his working totals are left holding the "Away"
// sum.
SeasonStatsPage seasonStatsPage(CPlayer* player);
