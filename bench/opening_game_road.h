// The benchmarks' road into the shipped opening world: a new user's saved game with a manager on a top-league club.
#pragma once

#include "../tests/support/new_game_workplace.h"
#include "../tests/support/opening_season.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif

namespace rkv_bench {

// The one application object of a benchmark program, made on first use.
inline QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "rinkvale_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// The opening world as a new user's saved game (the tests' road, seeded): the quick start linked into the road's
// workplace, the manager on the first club of the top league. False when a step of the road fails.
inline bool openOpeningGame(const rkv_test::NewGameWorkplace& road)
{
    if (!QFile::link(QStringLiteral(RKV_OPENING_DAY_DIR), road.quickStartFolder()))
        return false;
    g_Random.seed(20170815);
    return rkv_test::startOpeningGame(nullProgressSink(), nullUserMessages()).club != nullptr;
}

}  // namespace rkv_bench
