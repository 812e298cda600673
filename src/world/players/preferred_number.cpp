// The 1 July return of the number a player wore through his last three seasons as his preferred number.
#include "world/players/preferred_number.h"

#include "world/players/player.h"

namespace {

// Reads the lines from the newest backwards, noting the number of each of the four seasons before seasonYear;
// the reading stops once all four are known and not 0.
template <class Line>
uint16_t sameNumberOfThreeSeasons(const QList<Line*>& lines, int seasonYear)
{
    uint16_t worn[4] = {0, 0, 0, 0};
    for (int i = lines.size() - 1; i >= 0; --i) {
        const Line* line = lines.at(i);
        if (!line || line->gameKind != 1 || line->competitionId != -1)
            continue;
        const int back = seasonYear - int(line->year);
        if (back < 1 || back > 4)
            continue;
        worn[back - 1] = numberWorn(*line);
        if (worn[0] && worn[1] && worn[2] && worn[3])
            break;
    }
    // The season four years back is read but takes no part in the test.
    return worn[0] != 0 && worn[0] == worn[1] && worn[1] == worn[2] ? worn[0] : uint16_t(0);
}

}  // namespace

uint16_t numberWornThreeSeasons(const CPlayer& player, int seasonYear)
{
    return player.IsSkater() ? sameNumberOfThreeSeasons(player.SkaterSeasonLines, seasonYear)
                             : sameNumberOfThreeSeasons(player.GoalieSeasonLines, seasonYear);
}

void restorePreferredNumber(CPlayer& player, int seasonYear)
{
    const uint16_t number = numberWornThreeSeasons(player, seasonYear);
    if (number != 0)
        player.PreferredNumber = number;
}
