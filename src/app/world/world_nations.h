// The world's nations list: each nation with its continent, population, IIHF membership and how many active
// leagues, clubs and players (by birth) it has.
#pragma once

#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

struct WorldNationRow
{
    int32_t nationIndex = -1;
    QString name;
    QString abbreviation;
    QString continent;  // "-" for an index outside the continent list
    QString population;
    QString iihfMember;  // "Yes" / "No"
    int leagues = 0;
    int teams = 0;
    int players = 0;
};

// One row per nation of g_NationList, in its order. A club or player whose city or state names nothing counts for
// no nation; retired and out-of-play players are not counted.
QVector<WorldNationRow> worldNationRows();
