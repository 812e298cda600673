// Time of a league's heaviest history fills on the shipped opening world after a season played by CONTINUE: the
// player index (every active and retired player's lines) and the career top 100 of the user's league. The world
// is played through the whole regular season and the change of season first (minutes of play); with
// RKV_LEAGUE_HISTORY_WEEK=1 in the environment only a week of it.
#include "../tests/support/new_game_workplace.h"
#include "../tests/support/new_user_play.h"
#include "../tests/support/opening_season.h"
#include "app/history/league_history_records.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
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
    static char name[] = "league_history_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// The opening world once per program, the manager on the first club of the top league, played on by CONTINUE.
CLeague* openingLeague()
{
    static std::unique_ptr<rkv_test::NewGameWorkplace> workplace;
    static CLeague* shown = nullptr;
    if (workplace)
        return shown;
    application();
    workplace = std::make_unique<rkv_test::NewGameWorkplace>();
    if (!QFile::link(QStringLiteral(RKV_OPENING_DAY_DIR), rkv_test::NewGameWorkplace::quickStartFolder()))
        return nullptr;
    g_Random.seed(20170815);
    const rkv_test::OpeningGame game = rkv_test::startOpeningGame(nullProgressSink(), nullUserMessages());
    CLeague* league = game.club ? CLeague::get(game.club->GetLeagueId()) : nullptr;
    if (!league)
        return nullptr;
    QDate first, last;
    for (const Game* g : league->m_lGames)
        if (g && g->m_nType == GAME_REGULAR_SEASON) {
            if (!first.isValid() || g->m_Date < first)
                first = g->m_Date;
            if (!last.isValid() || g->m_Date > last)
                last = g->m_Date;
        }
    if (!first.isValid())
        return nullptr;
    const bool wholeSeason = qEnvironmentVariableIntValue("RKV_LEAGUE_HISTORY_WEEK") != 1;
    const QDate until = wholeSeason ? QDate(first.year() + 1, 7, 2) : first.addDays(7);
    workplace->gameSettings.day_by_day = true;
    static rkv_test::UserScreens screens;
    screens.from = first;
    QString error;
    rkv_test::NewUserPlay play(*workplace, game.club);
    if (!play.continueUntil(until, screens, error))
        return nullptr;
    shown = league;
    return shown;
}

template <class Fill>
void run(benchmark::State& st, Fill fill)
{
    CLeague* league = openingLeague();
    if (!league) {
        st.SkipWithError("the opening world did not open");
        return;
    }
    // The rows of one fill, counted apart from the timed loop.
    const int rows = int(fill(league));
    for (auto _ : st) {
        auto shown = fill(league);
        benchmark::DoNotOptimize(shown);
    }
    st.counters["rows"] = rows;
    st.counters["players"] = g_PlayerList.size() + g_RetiredPlayerList.size();
}

void BM_LeaguePlayerIndexSkaters(benchmark::State& st)
{
    run(st, [](CLeague* league) { return leagueHistoryPlayerIndex(league, nullptr, false, 1).players.size(); });
}

void BM_LeaguePlayerIndexPlayoffGoalies(benchmark::State& st)
{
    run(st, [](CLeague* league) { return leagueHistoryPlayerIndex(league, nullptr, true, 5).players.size(); });
}

void BM_LeagueCareerPoints(benchmark::State& st)
{
    run(st, [](CLeague* league) { return leagueHistoryCareerTop(league, nullptr, 521).size(); });
}

void BM_LeagueCareerGoalsAgainstAverage(benchmark::State& st)
{
    run(st, [](CLeague* league) { return leagueHistoryCareerTop(league, nullptr, 605).size(); });
}

void BM_LeagueSeasonGoals(benchmark::State& st)
{
    run(st, [](CLeague* league) { return leagueHistorySeasonTop(league, nullptr, 518).size(); });
}

}  // namespace

BENCHMARK(BM_LeaguePlayerIndexSkaters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeaguePlayerIndexPlayoffGoalies)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeagueCareerPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeagueCareerGoalsAgainstAverage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeagueSeasonGoals)->Unit(benchmark::kMillisecond);
