// The computer's choice of each player's primary training focus for a club whose training it runs.
#include "world/teams/team_roster_support.h"

#include "foundation/random_generator.h"
#include "world/club_members.h"
#include "world/personal.h"

namespace {

// One draw of the program-wide generator: a skater gets one of the six skater areas, a goalie one of the two
// goalie areas. The position-learning focuses are never chosen by the computer.
void drawTrainingFocus(CPlayer& player)
{
    const double u = g_Random.rand();
    if (player.GetBestPosition() == POSITION_GOALIE) {
        player.SetTrainingFocus(u <= 0.5 ? 4 : 5);
        return;
    }
    // e runs from 1 to 6; a draw of exactly 1 gives 7, which shares the last area.
    static const int32_t kSkaterFocus[6] = {2, 3, 0, 1, 6, 7};
    const int e = int(6.0 * u + 1.0);
    player.SetTrainingFocus(kSkaterFocus[std::min(e, 6) - 1]);
}

const CPersonal* staffMember(int32_t staffId)
{
    return staffId >= 0 && staffId < g_PersonalList.size() ? g_PersonalList.at(staffId) : nullptr;
}

}  // namespace

void CTeam::KiAssignTraining(bool onlyUnset)
{
    const CPersonal* manager = staffMember(GetGeneralManager());
    if (manager && manager->humanManager && !IsAiControlled(TASK_TRAINING))
        return;
    // The club's players in list order (the draws follow it), from the lists by club.
    for (const int32_t place : playerPlacesOfClub(id)) {
        CPlayer* player = g_PlayerList.at(place);
        if (!player || player->retired || player->teamId != id)
            continue;
        const bool injured = player->InjuryId >= 0;
        if (!onlyUnset || injured)
            player->SetTrainingFocus(-1);
        if (injured || (onlyUnset && player->GetTrainingFocus() != -1))
            continue;
        drawTrainingFocus(*player);
    }
}

void CTeam::KiAssignPlayerTraining(CPlayer* player)
{
    if (!player)
        return;
    player->SetTrainingFocus(-1);
    // Any manager who keeps the training task keeps it for newcomers too, human or not.
    if (GetGeneralManager() >= 0 && !IsAiControlled(TASK_TRAINING))
        return;
    if (player->retired || player->teamId != id)
        return;
    drawTrainingFocus(*player);
}
