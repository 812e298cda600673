// CTournament: the average rating levels of the players taking part, set when a national-team or club tournament starts.
#include "world/tournament.h"

#include "foundation/globals.h"
#include "world/player.h"
#include "world/team.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Nearest whole number, halves up; 0 for an empty group.
uint16_t roundedMean(double sum, int64_t count)
{
    if (count <= 0)
        return 0;
    return uint16_t(std::floor(sum / double(count) + 0.5));
}

}  // namespace

void CTournament::CalculateRatingLevels()
{
    double mentalSum = 0.0, physicalSum = 0.0, offenseSum = 0.0, defenseSum = 0.0;
    int64_t players = 0, skaters = 0;
    QVector<uint16_t> goalieRatings;
    const auto add = [&](const CPlayer* player) {
        if (!player)
            return;
        ++players;
        mentalSum += player->GetMentalRating(false);
        if (player->GetBestPosition() == 0) {
            goalieRatings.append(player->GetGoalieRating(false));
            return;
        }
        ++skaters;
        offenseSum += player->GetOffensiveRating(false);
        defenseSum += player->GetDefensiveRating(false);
        physicalSum += player->GetPhysicalRating(false);
    };
    for (const CTeam* team : qAsConst(m_lParticipants)) {
        if (!team)
            continue;
        if (m_iType == 81) {
            for (const CPlayer* player : qAsConst(g_PlayerList))
                if (player && player->teamId == team->GetId())
                    add(player);
        } else {
            for (const CPlayer* player : team->nationalRoster)
                add(player);
        }
    }
    // Only two goalies per team would dress; the best ones set the level, whatever their order among equals.
    std::sort(goalieRatings.begin(), goalieRatings.end(), std::greater<uint16_t>());
    const int64_t counted = std::min<int64_t>(2 * int64_t(m_lParticipants.size()), goalieRatings.size());
    double goalieSum = 0.0;
    for (int64_t i = 0; i < counted; ++i)
        goalieSum += goalieRatings.at(int(i));

    m_iEngineSetting[0] = roundedMean(offenseSum, skaters);
    m_iEngineSetting[1] = roundedMean(mentalSum, players);
    m_iEngineSetting[2] = roundedMean(physicalSum, skaters);
    m_iEngineSetting[3] = roundedMean(defenseSum, skaters);
    m_iEngineSetting[4] = roundedMean(goalieSum, counted);
}
