// The figures the history boards rank players by, shared by the league's and the club's boards.
#include "app/history/leader_values.h"

#include "foundation/number_text.h"
#include "world/players/player.h"
#include "world/players/player_totals.h"

#include <QtCore/QCoreApplication>

namespace leaderValues {

// Maps a stat code to its figure, its text and its ranking order, so that a board needs to know
// only the code. valueOf reads the player's totals as they stand; the caller has to sum the wanted
// seasons into them first.
bool goalieCode(int code)
{
    return code >= 600;
}

double valueOf(const CPlayer& p, int code)
{
    const SkaterTotals& s = p.SkaterTotals();
    const GoalieTotals& g = p.GoalieTotals();
    switch (code) {
    case 502: return s.FaceoffsWon;
    case 510: return s.PlusMinus;
    case 511: return s.PenaltyMinutes;
    case 512: return s.Hits;
    case 518: return s.Goals;
    case 519: return s.Assists;
    case 520: return s.GamesPlayed;
    case 521: return s.Points;
    case 528: return s.PowerPlayGoals;
    case 529: return s.ShorthandedGoals;
    case 601: return g.Wins;
    case 602: return g.Losses;
    case 605: return g.GoalsAgainstAverage;
    case 606: return g.SavePercentage;
    case 607: return g.Shutouts;
    case 608: return g.Goals;
    case 609: return g.Assists;
    case 611: return g.GamesPlayed;
    default: return 0.0;
    }
}

QString valueText(double value, int code)
{
    // The two averages must be caught before the whole-number text below, which would cut 0.915 to
    // 0.
    if (code == 606)
        return fractionText(value);
    if (code == 605)
        return numberText(2, value);
    return QString::number(qint64(value));
}

bool averageCode(int code)
{
    return code == 605 || code == 606;
}

QString averageMinimumText(int minimumGames)
{
    return QCoreApplication::translate("LeagueHistoryLeaderboardsScreen", "min. %1 GP").arg(minimumGames);
}

QString averageNobodyText(int minimumGames)
{
    return QCoreApplication::translate("LeagueHistoryLeaderboardsScreen", "No goalie with %1 GP yet").arg(minimumGames);
}

bool better(double a, double b, int code)
{
    // Strict both ways, so equal values never lead each other and enterBoard keeps the earlier row
    // ahead. For code 605 a 2.10 leads a 2.35; for the others 50 leads 40.
    return code == 605 ? a < b : a > b;
}

}  // namespace leaderValues
