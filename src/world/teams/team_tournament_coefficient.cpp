// CTeam's coefficient in a club competition, built from its competition records of the last three seasons.
#include "world/teams/team.h"

#include "foundation/globals.h"
#include "world/stat_lines.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

namespace {

// The bonus for the round a club reached: the final 4, the semi-finals 3, the quarter-finals 2, the round of
// sixteen 1.
int32_t roundBonus(int32_t finishingRound)
{
    switch (finishingRound) {
    case 0:
    case 1: return 4;
    case 2: return 3;
    case 3: return 2;
    case 4: return 1;
    default: return 0;
    }
}

}  // namespace

uint16_t CTeam::GetTournamentCoefficient(const CTournament* tournament) const
{
    if (!tournament || !g_WorldState)
        return 0;
    const int32_t year = g_WorldState->current_year;
    uint16_t total = 0;
    for (const TeamStatLine* record : competitionRecords) {
        if (!record)
            continue;
        const CTournament* edition = g_TournamentList.value(record->tournamentId, nullptr);
        if (!edition || edition->m_iKey != tournament->m_iKey)
            continue;
        const int32_t age = year - int32_t(record->season);
        if (age < 1 || age > 3)
            continue;  // this season's record and older ones count for nothing
        const int32_t value = int32_t(record->points) + roundBonus(edition->GetFinishingRound(id));
        const int32_t weight = age == 1 ? 100 : age == 2 ? 66 : 33;
        total = uint16_t(total + weight * value / 100);
    }
    return total;
}
