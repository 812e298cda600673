// Speed of the per-event player calls of the match engine: the performance-rating update and energy/fatigue.
#include "engine/sim.h"
#include "foundation/random_generator.h"
#include "world/players/game_rating_event.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"
#include "world/players/player_role.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>

namespace {

// One home centre on the first line of a running game, with roles under both tactics and on the power play.
struct RunningGame {
    // The sim keeps raw pointers to the roles and to the centre held in this same object, so a
    // RunningGame must stay where it was built: a copy's sim would still point into the original.
    RunningGame()
    {
        for (int i = 0; i < int(roles.size()); ++i)
            roles[i].id = i;
        centre.id = 1;
        centre.Position = POSITION_CENTRE;
        centre.GameIsHome = 1;
        goalie.id = 2;
        goalie.Position = POSITION_GOALIE;
        sim.playersOnIce[SIDE_HOME][1] = &centre;
        sim.homeUnitCodes[UNIT_CODE_SPECIAL_FORWARDS] = 4;
        sim.homeUnitCodes[UNIT_CODE_SPECIAL_DEFENCE] = 29;
        for (int list = 0; list < UNIT_ROLE_LIST_COUNT; ++list) {
            // The step of 7 shares no factor with 32, so the twelve roles of a list are all
            // different: list 0 takes 0, 7, 14, 21, 28, 3, 10 and so on, and list 1 the same
            // shifted by one.
            for (int i = 0; i < 12; ++i)
                sim.unitRoles[SIDE_HOME][list].append(&roles[(i * 7 + list) % 32]);
        }
        std::fill(std::begin(centre.GameAttributes), std::end(centre.GameAttributes), uint16_t(14));
        std::fill(std::begin(goalie.GameAttributes), std::end(goalie.GameAttributes), uint16_t(14));
        // The measured player calls are given no sim, so the global has to point at this one. The
        // destructor puts the old pointer back before the members go, which works for nested games
        // only if the last one built is destroyed first.
        previous = g_CSim;
        g_CSim = &sim;
    }
    ~RunningGame() { g_CSim = previous; }

    CSim sim;
    std::array<PlayerRole, 32> roles;
    CPlayer centre;
    CPlayer goalie;
    CSim* previous = nullptr;
};

void BM_UpdateGameRating_Skater(benchmark::State& state)
{
    RunningGame game;
    // Each Arg of the registration arrives here, so the benchmark runs once at five on five and
    // once at five on four.
    game.sim.strengthSituation = int32_t(state.range(0));
    uint16_t kind = 0;
    for (auto _ : state) {
        game.centre.UpdateGameRating(kind);
        // Walks through every event kind from 0 to GAME_EVENT_KIND_COUNT - 1 and starts again, so
        // the time is an average over the kinds.
        kind = kind == GAME_EVENT_KIND_COUNT - 1 ? 0 : kind + 1;
        // Keep the ratings off their bounds so every call does the full work.
        if (game.centre.GameRating < 10 || game.centre.GameRating > 90)
            game.centre.GameRating = 50;
    }
    benchmark::DoNotOptimize(game.centre.GameRating);
}
BENCHMARK(BM_UpdateGameRating_Skater)->Arg(STRENGTH_5_ON_5)->Arg(STRENGTH_5_ON_4);

void BM_UpdateGameRating_Goalie(benchmark::State& state)
{
    RunningGame game;
    uint16_t kind = GAME_EVENT_SAVE;
    for (auto _ : state) {
        game.goalie.UpdateGameRating(kind);
        // Only the kinds from GAME_EVENT_SAVE to GAME_EVENT_SAVE_STOPPAGE, both included, take
        // turns here.
        kind = kind == GAME_EVENT_SAVE_STOPPAGE ? GAME_EVENT_SAVE : kind + 1;
        if (game.goalie.GameRating < 10 || game.goalie.GameRating > 90)
            game.goalie.GameRating = 50;
    }
    benchmark::DoNotOptimize(game.goalie.GameRating);
}
BENCHMARK(BM_UpdateGameRating_Goalie);

void BM_EnergyAndFatigue_PerStep(benchmark::State& state)
{
    RunningGame game;
    CPlayer& player = game.centre;
    int32_t energy = 100;
    for (auto _ : state) {
        // Energy is set anew on each pass, from 100 down to -100 and back to 100, which makes a
        // cycle of 201 steps that does not depend on what the restore call left behind.
        player.GameEnergy = energy;
        player.ApplyGameFatigue();
        player.RestoreGameEnergy(2, false);
        energy = energy <= -100 ? 100 : energy - 1;
        // Checking alone decides when the attributes are refilled, but the refill sets all of them
        // to 14.
        if (player.GameAttributes[GAME_CHECKING] < 3)
            std::fill(std::begin(player.GameAttributes), std::end(player.GameAttributes), uint16_t(14));
    }
    benchmark::DoNotOptimize(player.GameAttributes);
}
BENCHMARK(BM_EnergyAndFatigue_PerStep);

void BM_ShotContest(benchmark::State& state)
{
    RunningGame game;
    uint16_t side = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.goalie.GetSaveValue(side, side == 2));
        benchmark::DoNotOptimize(game.centre.GetShotValue(side == 1));
        // Three cases take turns: side 0 with both flags false, side 1 with the shot's flag true,
        // side 2 with the save's flag true.
        side = side == 2 ? 0 : side + 1;
    }
}
BENCHMARK(BM_ShotContest);

void BM_RollInjuryProneness(benchmark::State& state)
{
    RunningGame game;
    // A fixed seed gives every run the same sequence of draws.
    g_Random.seed(5489);
    g_Random.reload();
    for (auto _ : state)
        benchmark::DoNotOptimize(game.centre.RollInjuryProneness());
}
BENCHMARK(BM_RollInjuryProneness);

}  // namespace
