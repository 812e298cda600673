// The number the human manager sees of a stored rating.
#include "app/player/seen_ratings.h"

#include "world/personal.h"
#include "world/players/player.h"

#include <algorithm>
#include <climits>

int seenRatingValue(const CPlayer& player, const CPersonal* manager, const CTeam* club, double value)
{
    // A player of the retired list keeps no scouting report: what he was is on record.
    if ((manager && manager->SeesAllRatings()) || player.retired || player.InRetiredList) {
        if (!(value == value))
            return 0;
        return int(std::clamp(value, double(INT_MIN), double(INT_MAX)));
    }
    return player.GetScoutedValue(club, value);
}
