// A real league game for the match panels: prepared, initialised and stepped through the engine as the live game
// does, with the program settings and the human manager the panels read.
#pragma once

#include "database/database.h"
#include "foundation/globals.h"
#include "engine/sim.h"
#include "support/scoped_globals.h"
#include "support/sim_game_world.h"
#include "world/leagues/game.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <functional>

namespace rkv_test {

class MatchPanelsWorld : public SimGameWorld
{
public:
    MatchPanelsWorld() : m_previousManager(g_CurrentManagerIndex)
    {
        // No human manager unless a test adds one.
        g_CurrentManagerIndex = -1;
    }
    ~MatchPanelsWorld() { g_CurrentManagerIndex = m_previousManager; }

    // The first two clubs meet, ready for the first faceoff.
    Game* startGame(uint32_t seed) { return start(0, 1, seed, true); }

    // One engine step as the live game runs it: the penalties, both benches, the units on the ice, the step and
    // the work after it while the game goes on.
    void stepOnce()
    {
        if (sim.clockSeconds == -1)
            return;
        sim.penaltySituation();
        sim.manageBenchAway(false);
        sim.manageBenchHome(false);
        sim.putUnitsOnIce();
        lastLines = sim.gameStep();
        if (sim.clockSeconds != -1)
            sim.afterStep(false);
    }
    // The play-by-play lines of the last step.
    QStringList lastLines;
    // Steps until the condition holds or the game is over.
    void stepUntil(const std::function<bool()>& done)
    {
        for (int steps = 0; steps < CSim::kMaxGameSteps && sim.clockSeconds != -1 && !done(); ++steps)
            stepOnce();
    }
    void stepToTheEnd()
    {
        stepUntil([] { return false; });
    }

    // A player of the game serving a penalty; null when none is.
    CPlayer* penalised() const
    {
        for (CPlayer* player : sim.game->m_lPlayers)
            if (player && player->penaltySecondsLeft() != -1)
                return player;
        return nullptr;
    }

    // The human manager of the club, until removed.
    CPersonal* addManager(const CTeam* team)
    {
        auto* manager = new CPersonal;
        manager->teamId = team->GetId();
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        return manager;
    }
    void removeManager(CPersonal* manager)
    {
        g_PersonalList.removeAll(manager);
        delete manager;
        g_CurrentManagerIndex = -1;
    }

    ScopedSettings programSettings;

private:
    int32_t m_previousManager;
};

}  // namespace rkv_test
