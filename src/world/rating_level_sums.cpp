// The sums of the players' rating groups behind the average rating levels of leagues and tournaments.
#include "world/rating_level_sums.h"

#include "world/players/player.h"

#include <algorithm>
#include <cmath>
#include <functional>

// Keeps running sums and counts that roundedMean can turn into levels; goalie ratings are stored
// singly because goalieLevel must pick out the best.
void RatingLevelSums::add(const CPlayer& player)
{
    ++players;
    mental += player.GetMentalRating(false);
    if (player.GetBestPosition() == 0) {
        goalieRatings.append(player.GetGoalieRating(false));
        return;
    }
    ++skaters;
    offense += player.GetOffensiveRating(false);
    defense += player.GetDefensiveRating(false);
    physical += player.GetPhysicalRating(false);
    // Splits by Position, not by the best position tested above; forwards plus defencemen always
    // equals skaters.
    if (player.Position >= 3) {
        ++forwards;
        forwardRange += player.ShootingRange;
    } else {
        ++defencemen;
        defenceRange += player.ShootingRange;
    }
}

uint16_t RatingLevelSums::goalieLevel(int64_t clubs)
{
    std::sort(goalieRatings.begin(), goalieRatings.end(), std::greater<uint16_t>());
    // With 30 clubs and 45 goalies, all 45 count and the sum is divided by 45, not 60.
    const int64_t counted = std::min<int64_t>(2 * clubs, goalieRatings.size());
    double sum = 0.0;
    for (int64_t i = 0; i < counted; ++i)
        sum += goalieRatings.at(int(i));
    return roundedMean(sum, counted);
}

uint16_t RatingLevelSums::roundedMean(double sum, int64_t count)
{
    // Zero would divide by zero; a negative count arrives when goalieLevel is given negative
    // clubs.
    if (count <= 0)
        return 0;
    return uint16_t(std::floor(sum / double(count) + 0.5));
}
