// CTournament: the average rating levels of the players taking part, set when a national-team or club tournament starts.
#include "world/tournaments/tournament.h"

#include "foundation/globals.h"
#include "world/players/player.h"
#include "world/rating_level_sums.h"
#include "world/teams/team.h"

void CTournament::CalculateRatingLevels()
{
    RatingLevelSums sums;
    for (const CTeam* team : qAsConst(m_lParticipants)) {
        if (!team)
            continue;
        // Type 81 finds its players by scanning the whole player list for the club's id; other
        // types read the national roster of each team.
        if (m_iType == 81) {
            for (const CPlayer* player : qAsConst(g_PlayerList))
                if (player && player->teamId == team->GetId())
                    sums.add(*player);
        } else {
            for (const CPlayer* player : team->nationalRoster)
                if (player)
                    sums.add(*player);
        }
    }
    const auto mean = &RatingLevelSums::roundedMean;
    // The divisors differ: the mental level is averaged over all counted players, offense,
    // physical and defense over the skaters. The goalie level is given the length of the
    // participant list, empty entries included.
    m_iEngineSetting[0] = mean(sums.offense, sums.skaters);
    m_iEngineSetting[1] = mean(sums.mental, sums.players);
    m_iEngineSetting[2] = mean(sums.physical, sums.skaters);
    m_iEngineSetting[3] = mean(sums.defense, sums.skaters);
    m_iEngineSetting[4] = sums.goalieLevel(m_lParticipants.size());
}
