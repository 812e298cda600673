// Time of the search screen's name search over the shipped opening world's active and retired players: a common
// piece of a name, a full name typed without accents, and the empty search that lists everybody.
#include "app/roster/player_search.h"
#include "foundation/globals.h"
#include "opening_game_road.h"
#include "world/players/player.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The opening world once per program, by the modern road.
bool openingWorld()
{
    static std::unique_ptr<rkv_test::NewGameWorkplace> workplace;
    static bool open = false;
    if (workplace)
        return open;
    rkv_bench::application();
    workplace = std::make_unique<rkv_test::NewGameWorkplace>();
    open = rkv_bench::openOpeningGameClub(*workplace) != nullptr && !g_PlayerList.isEmpty();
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
