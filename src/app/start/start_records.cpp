// Laying out the achievement cards and summing the user's careers for the rankings.
#include "app/start/start_records.h"

#include "foundation/display_words.h"
#include "world/stat_lines.h"
#include "world/user_career.h"

#include <algorithm>

// Computes card rectangles and the content height for two achievement pages, and turns careers
// into ranking rows. Both grids fill three columns from left to right and then move down, but they
// work out their heights differently.
CardGrid startPageCardGrid(int cards)
{
    CardGrid grid;
    // The remainder picks the column and the quotient the row: card 4 stands at x 310, y 140.
    for (int n = 0; n < cards; ++n)
        grid.cards.append(QRect(10 + 300 * (n % 3), 140 * (n / 3), 290, 130));
    // Rounds up, so four cards make two rows and a height of 280.
    const int rows = (cards + 2) / 3;
    // The last row's cards end 130 below its top; the content takes the row's full pitch, so no row is cut.
    grid.contentHeight = rows == 0 ? 94 : 140 * rows;
    return grid;
}

CardGrid achievementsScreenCardGrid(int cards)
{
    CardGrid grid;
    for (int n = 0; n < cards; ++n)
        grid.cards.append(QRect(420 * (n % 3), 150 * (n / 3), 410, 140));
    // Rounds down: four cards give 290, just where the second row ends (150 + 140).
    grid.contentHeight = 140 + 150 * (cards / 3);
    return grid;
}

QList<RankingRow> rankingRows(const QList<UserCareer*>& careers)
{
    QList<RankingRow> rows;
    for (const UserCareer* career : careers) {
        if (!career)
            continue;
        const CareerSums sums = sumCareer(career->seasons);
        RankingRow row;
        row.name = career->name;
        row.reputation = reputationText(int16_t(career->reputation), false);
        // Without a counted season there is no first or last year to print.
        row.fromTo = sums.seasons == 0 ? QStringLiteral("-")
                                       : QStringLiteral("%1-%2").arg(sums.firstYear).arg(sums.lastYear);
        row.years = sums.seasons;
        row.score = sums.score;
        row.championships = sums.championships;
        row.games = sums.games;
        row.wins = sums.wins;
        row.losses = sums.losses;
        row.overtimeLosses = sums.overtimeLosses;
        rows.append(row);
    }
    // Careers of 5, 2 and 5 years come out as 2, 5, 5, the two equal ones in their given order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const RankingRow& a, const RankingRow& b) { return a.years < b.years; });
    return rows;
}
