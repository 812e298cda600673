// A fixture world ready for whole games, with the program-wide simulation driver and game settings pointed at its
// own, and the roads by which the tests schedule, prepare, start and play one of its league games.
#pragma once

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/world_state.h"

#include <QtCore/QtAlgorithms>
#include <cstdint>

namespace rkv_test {

class SimGameWorld
{
public:
    explicit SimGameWorld(int teamCount = 4) : world(teamCount), m_previousSim(g_CSim), m_previousSettings(g_GameSettings)
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        world.generateRosters();
        world.readyForGames();
    }
    ~SimGameWorld()
    {
        qDeleteAll(world.league->m_lGames);
        world.league->m_lGames.clear();
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }
    SimGameWorld(const SimGameWorld&) = delete;
    SimGameWorld& operator=(const SimGameWorld&) = delete;

    // A regular-season game of the fixture league today between two clubs (indexes into world.teams), appended
    // to the league's games.
    Game* schedule(int home, int away)
    {
        auto* game = new Game;
        game->m_iId = world.league->m_lGames.size();
        game->m_iLeagueId = world.league->m_iId;
        game->m_Date = g_WorldState->current_date;
        game->m_nHomeTeamId = uint16_t(world.teams.at(home)->id);
        game->m_nAwayTeamId = uint16_t(world.teams.at(away)->id);
        game->m_nType = GAME_REGULAR_SEASON;
        world.league->m_lGames.append(game);
        return game;
    }

    // The game scheduled, the generator seeded and the game prepared, as the match day does before the preview.
    Game* prepare(int home, int away, uint32_t seed, bool texts = false)
    {
        Game* game = schedule(home, away);
        prepareScheduled(game, seed, texts);
        return game;
    }
    void prepareScheduled(Game* game, uint32_t seed, bool texts = false)
    {
        g_Random.seed(seed);
        g_Random.reload();
        sim.game = game;
        sim.league = world.league;
        sim.tournament = nullptr;
        sim.leagueRules = world.rules;
        sim.textOn = texts;
        sim.prepareGame();
    }

    // Prepared and initialised as playGame does, ready to be stepped.
    Game* start(int home, int away, uint32_t seed, bool texts = false)
    {
        Game* game = prepare(home, away, seed, texts);
        sim.initGame();
        return game;
    }

    // Played through at once and recorded, as the day simulation plays it.
    Game* play(int home, int away, uint32_t seed)
    {
        Game* game = schedule(home, away);
        g_Random.seed(seed);
        g_Random.reload();
        sim.playGame(world.league, game, nullptr, false, true);
        return game;
    }

    FixtureWorld world;
    CSim sim;
    GameSettings settings;

private:
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
};

}  // namespace rkv_test
