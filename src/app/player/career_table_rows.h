// The player profile's career table without widgets: the season rows of one game type in one column set, the
// "Total " rows of seasons with several clubs of one league, a total row per league (per competition for the
// playoffs) and the career total.
#pragma once

#include "app/player/profile_table.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtCore/Qt>

class CPlayer;

// The game types of the career table: the kind its season lines carry.
enum CareerSplit
{
    kCareerRegularSeason = 1,
    kCareerAllStarGame = 2,
    kCareerPreSeason = 4,
    kCareerPlayoffs = 5,
    kCareerInternational = 10,
};

// The column sets: the three of a skater (career-statistics view 0, 1, 2) and the two of a goalie (view 0, and
// views 1 and 2 alike).
enum class CareerColumnSet
{
    None,  // nothing to show: no player, a view out of range
    Basic,
    Expanded1,
    Expanded2,
    Goalie,
    GoalieExpanded,
};

struct CareerTableRow
{
    enum Kind
    {
        Season,       // one season line
        SeasonTotal,  // "Total ": the clubs of one league in one season
        Separator,    // the empty row before the league totals
        LeagueTotal,  // a league's (the playoffs: a competition's) name and sums
        CareerTotal,  // "TOTAL"
    };
    Kind kind = Season;
    QVector<ProfileTableCell> cells;  // one per column (a text is display data); none for the separator
};

struct CareerTable
{
    CareerColumnSet set = CareerColumnSet::None;
    // With a column set: the widths (below 1 the column stretches), the header texts and their alignments.
    QList<int> widths;
    QStringList headers;
    QVector<Qt::Alignment> headerAlignments;
    QVector<CareerTableRow> rows;
};

// The column set of a player and a career-statistics view; a goalie is a player whose position is the goalie's.
CareerColumnSet careerColumnSet(const CPlayer* player, int view);

// Every cell of every set: column 0 left, 1 right, 2 and 3 left, the figures right; all vertically centred.
Qt::Alignment careerCellAlignment(int column);

// The table of the player's season lines of the game type `split` in the set of `view`. The rows come in this
// order: the seasons (oldest first, a season's clubs in the order he joined them, each multi-club season
// followed by its "Total " row), an empty row and a total per league (per competition for the playoffs) that
// still exists, and "TOTAL". The player's working totals are used for each line and are zero afterwards.
CareerTable careerTable(CPlayer* player, int split, int view);
