// Clean-up of a team's line slots and captaincy.
#include "world/team.h"

void CTeam::ClearLines()
{
    lines.Clear();
}

void CTeam::RemoveFromLines(int32_t playerId)
{
    // Role lists keep their values: a slot's role stays with the slot.
    for (int list = 0; list < TeamLineSet::kPlayerListCount; ++list)
        for (int32_t& slot : lines.lists[list])
            if (slot == playerId)
                slot = -1;
}

void CTeam::RemoveCaptain(int32_t playerId)
{
    for (int32_t* post : {&captain, &firstAlternateCaptain, &secondAlternateCaptain})
        if (*post == playerId)
            *post = -1;
}
