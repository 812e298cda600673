// Time of the search screen's name search over the shipped opening world's active and retired players: a common
// piece of a name, a full name typed without accents, and the empty search that lists everybody.
#include "../tests/support/new_game_workplace.h"
#include "../tests/support/opening_season.h"
#include "app/roster/player_search.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "world/players/player.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <benchmark/benchmark.h>
#include <memory>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif

namespace {

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "player_search_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// The opening world once per program, by the modern road.
bool openingWorld()
{
    static std::unique_ptr<rkv_test::NewGameWorkplace> workplace;
    static bool open = false;
    if (workplace)
        return open;
    application();
    workplace = std::make_unique<rkv_test::NewGameWorkplace>();
    if (!QFile::link(QStringLiteral(RKV_OPENING_DAY_DIR), rkv_test::NewGameWorkplace::quickStartFolder()))
        return false;
    g_Random.seed(20170815);
    const rkv_test::OpeningGame game = rkv_test::startOpeningGame(nullProgressSink(), nullUserMessages());
    open = game.club != nullptr && !g_PlayerList.isEmpty();
    return open;
}

void search(benchmark::State& st, const QString& text)
{
    if (!openingWorld()) {
        st.SkipWithError("the opening world did not open");
        return;
    }
    for (auto _ : st) {
        runPlayerSearch(text);
        benchmark::DoNotOptimize(g_PlayerSearchList.size());
    }
    st.counters["hits"] = double(g_PlayerSearchList.size());
    st.counters["players"] = double(g_PlayerList.size() + g_RetiredPlayerList.size());
}

void BM_SearchAPieceOfAName(benchmark::State& st)
{
    search(st, QStringLiteral("son"));
}
BENCHMARK(BM_SearchAPieceOfAName)->Unit(benchmark::kMillisecond);

// Both sides are folded: the text once, every name of the lists.
void BM_SearchAFullNameWithoutAccents(benchmark::State& st)
{
    search(st, QStringLiteral("ake sjostrom"));
}
BENCHMARK(BM_SearchAFullNameWithoutAccents)->Unit(benchmark::kMillisecond);

void BM_SearchEverybody(benchmark::State& st)
{
    search(st, QString());
}
BENCHMARK(BM_SearchEverybody)->Unit(benchmark::kMillisecond);

}  // namespace
