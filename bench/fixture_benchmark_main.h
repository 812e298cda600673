// The entry of a benchmark program that builds fixture worlds: the application object those worlds need must end
// before the program does, so such a program has an entry of its own, which calls this.
#pragma once

#include "support/fixture_world.h"

#include <benchmark/benchmark.h>

inline int runFixtureBenchmarks(int argc, char** argv)
{
    rkv_test::FixtureApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
