// The world ranking of the national-team nations: the ranked nations, their latest results, totals, places and
// the change of place against the year before.
#pragma once

#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

class Nation;

struct WorldRankingRow
{
    int32_t nationIndex = -1;  // in g_NationList
    int place = 0;             // the row's position, 1 for the first; equal totals take consecutive places
    QString name;              // "England" reads "Great Britain"
    QString division;          // "WC" .. "DIV 3"
    uint16_t results[5] = {};
    uint16_t total = 0;
    QString change;  // "+3", "-3", or empty when the place is the same
};

struct WorldRanking
{
    QStringList resultHeadings;  // five, "WC 2021" / "OG 2022", empty ones left over
    QVector<WorldRankingRow> rows;
};

// Whether the nation takes part in the ranking: it has a national team of championship division 0 to 5 and is
// an IIHF member. The four home nations that play as one are ranked by none of these rows.
bool isRankedNation(const Nation& nation);
// The points of the n-th latest result (n from 1) of the year or before; later results are skipped; 0 without.
uint16_t latestResultPoints(const Nation& nation, uint16_t year, int n);
// The nation's place in the year: 1 plus the listed nations with a strictly higher total (0 when not listed).
int worldRankingPlace(const Nation& nation, uint16_t year);

// The ranking of the year, highest total first (equal totals in list order), each row placed by its position. The
// change column compares the shared ranks (worldRankingPlace) of the year and the year before. The headings follow
// "Canada", or the first nation when there is no Canada.
WorldRanking worldRanking(uint16_t year);
