// Speed of the program-wide generator's draws against the standard library's Mersenne Twister.
#include "foundation/random_generator.h"

#include <benchmark/benchmark.h>
#include <random>

// Times single draws from RandomGenerator and std::mt19937, each seeded with 5489 before its timed
// loop so that set-up is not counted. DoNotOptimize keeps the compiler from dropping the unused
// results.
static void BM_RandomGenerator_randInt(benchmark::State& state)
{
    RandomGenerator g;
    g.seed(5489);
    g.reload();
    for (auto _ : state)
        benchmark::DoNotOptimize(g.randInt());
}
BENCHMARK(BM_RandomGenerator_randInt);

static void BM_RandomGenerator_rand(benchmark::State& state)
{
    RandomGenerator g;
    g.seed(5489);
    g.reload();
    for (auto _ : state)
        benchmark::DoNotOptimize(g.rand());
}
BENCHMARK(BM_RandomGenerator_rand);

static void BM_std_mt19937(benchmark::State& state)
{
    std::mt19937 g(5489);
    for (auto _ : state)
        benchmark::DoNotOptimize(g());
}
BENCHMARK(BM_std_mt19937);

static void BM_std_mt19937_canonical(benchmark::State& state)
{
    std::mt19937 g(5489);
    // A double takes 53 random bits and mt19937 gives 32 a call, so each value costs two engine
    // draws.
    std::uniform_real_distribution<double> d(0.0, 1.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(d(g));
}
BENCHMARK(BM_std_mt19937_canonical);
