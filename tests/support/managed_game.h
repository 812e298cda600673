// The fixture league ready for games with the human manager in charge of one club, for the lines editors' tests.
#pragma once

#include "support/sim_game_world.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <cstdint>

namespace rkv_test {

// The fixture league of `teamCount` clubs with the human manager in charge of one (a coach unless
// `generalManagerOnly`).
class ManagedGame
{
public:
    explicit ManagedGame(int managedTeam, bool generalManagerOnly = false, int teamCount = 4) : games(teamCount)
    {
        team = games.world.teams.at(managedTeam);
        manager = new CPersonal;
        manager->id = g_PersonalList.size();
        manager->teamId = team->id;
        manager->nationalTeamId = -1;
        manager->humanManager = true;
        manager->job = generalManagerOnly ? JOB_GENERAL_MANAGER : JOB_GM_HEAD_COACH;
        g_PersonalList.append(manager);
        team->humanTeam = true;
        team->generalManagerId = manager->id;
        m_previousManager = g_CurrentManagerIndex;
        g_CurrentManagerIndex = manager->id;
    }
    ~ManagedGame()
    {
        g_CurrentManagerIndex = m_previousManager;
        g_PersonalList.removeAll(manager);
        delete manager;
    }
    ManagedGame(const ManagedGame&) = delete;
    ManagedGame& operator=(const ManagedGame&) = delete;

    SimGameWorld games;
    CTeam* team = nullptr;
    CPersonal* manager = nullptr;

private:
    int32_t m_previousManager = 0;
};

}  // namespace rkv_test
