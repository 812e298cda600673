// CTeam: the per-tactic familiarity list that a team's head coach starts it with.
#include "world/teams/team.h"

#include "foundation/globals.h"
#include "world/personal.h"

#include <algorithm>

void CTeam::InitTacticKnowledge()
{
    const CPersonal* coach =
        headCoachId >= 0 && headCoachId < g_PersonalList.size() ? g_PersonalList.at(headCoachId) : nullptr;
    for (int32_t i = 0; i < g_TacticList.size(); ++i) {
        if (!g_TacticList.at(i))
            continue;
        TacticFamiliarity entry;
        entry.tacticId = i;
        if (coach) {
            // With ratings of 0 to 20 the gap lies between 20 and 100.
            const uint16_t gap = uint16_t((50 - int(coach->tactics) - int(coach->playerManagement)) * 2);
            entry.gap = std::max<uint16_t>(gap, 10);
        } else {
            entry.gap = 100;
        }
        entry.flag = false;
        tacticFamiliarity.append(entry);
    }
}
