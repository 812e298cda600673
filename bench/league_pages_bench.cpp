// Time of the league pages' refills on the shipped opening world as a new user plays it, after the first week of
// the top league's regular season: the statistics list of the top league (every player's season lines walked),
// its fourteen home boards and the four tables of the home page's information box.
#include "../tests/support/new_game_workplace.h"
#include "../tests/support/new_user_play.h"
#include "../tests/support/opening_season.h"
#include "app/league/league_home.h"
#include "app/league/league_stats.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/world_state.h"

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
    static char name[] = "league_pages_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// The opening world once per program: the modern road, the manager on the first club of the top league.
CLeague* openingLeague()
{
    static std::unique_ptr<rkv_test::NewGameWorkplace> workplace;
    static CLeague* league = nullptr;
    if (workplace)
        return league;
    application();
    workplace = std::make_unique<rkv_test::NewGameWorkplace>();
    if (!QFile::link(QStringLiteral(RKV_OPENING_DAY_DIR), rkv_test::NewGameWorkplace::quickStartFolder()))
        return nullptr;
    g_Random.seed(20170815);
    const rkv_test::OpeningGame game = rkv_test::startOpeningGame(nullProgressSink(), nullUserMessages());
    league = game.club ? DATABASE::GetLeague(game.club->GetLeagueId()) : nullptr;
    if (!league)
        return nullptr;
    // A week of the regular season, played by CONTINUE as the user plays it.
    QDate first;
    for (const Game* g : league->m_lGames)
        if (g && g->m_nType == GAME_REGULAR_SEASON && (!first.isValid() || g->m_Date < first))
            first = g->m_Date;
    workplace->gameSettings.day_by_day = true;
    static rkv_test::UserScreens screens;
    screens.from = first;
    QString error;
    rkv_test::NewUserPlay play(*workplace, game.club);
    if (!first.isValid() || !play.continueUntil(first.addDays(7), screens, error))
        league = nullptr;
    return league;
}

void BM_StatisticsListOfTheTopLeague(benchmark::State& st)
{
    CLeague* league = openingLeague();
    if (!league) {
        st.SkipWithError("the opening world did not open");
        return;
    }
    const LeagueStatsScope scope{league, nullptr};
    int rows = 0;
    for (auto _ : st) {
        const QList<CPlayer*> players = leagueStatsPlayers(scope, 0, 1, 0);
        rows = players.size();
        benchmark::DoNotOptimize(rows);
    }
    st.counters["rows"] = rows;
    st.counters["players"] = double(g_PlayerList.size());
}
BENCHMARK(BM_StatisticsListOfTheTopLeague)->Unit(benchmark::kMillisecond);

void BM_LeagueHomeBoards(benchmark::State& st)
{
    CLeague* league = openingLeague();
    if (!league) {
        st.SkipWithError("the opening world did not open");
        return;
    }
    for (auto _ : st)
        for (const LeagueHomeBoard& board : leagueHomeBoards())
            benchmark::DoNotOptimize(leagueHomeBoardFill(*league, board));
}
BENCHMARK(BM_LeagueHomeBoards)->Unit(benchmark::kMillisecond);

void BM_LeagueHomeInfoTables(benchmark::State& st)
{
    CLeague* league = openingLeague();
    if (!league) {
        st.SkipWithError("the opening world did not open");
        return;
    }
    const QDate today = g_WorldState->current_date;
    int transactions = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(leagueStandingsRows(*league, -1));
        const QList<LeagueEvent*>* events = leagueEventCalendar();
        if (events)
            benchmark::DoNotOptimize(leagueHomeEventRows(*league, *events, today));
        transactions = leagueTransactionRows(*league, false).size();
        benchmark::DoNotOptimize(leagueInjuryRows(*league));
    }
    st.counters["transaction_rows"] = transactions;
    st.counters["trades"] = double(g_TradeHistoryList.size());
}
BENCHMARK(BM_LeagueHomeInfoTables)->Unit(benchmark::kMillisecond);

}  // namespace
