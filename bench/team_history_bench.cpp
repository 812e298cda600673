// Time of a club's heaviest history fills on the shipped opening world as a new user plays it: the season
// statistics table, the player index, the alumni, the jersey numbers and the single-season leaders of the user's
// club. The world is played by CONTINUE for a week of the regular season; with RKV_TEAM_HISTORY_SEASON=1 in the
// environment it is played through the whole season and the change of season first (minutes of play).
#include "../tests/support/new_game_workplace.h"
#include "../tests/support/new_user_play.h"
#include "../tests/support/opening_season.h"
#include "app/history/team_history.h"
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
    static char name[] = "team_history_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// The opening world once per program, the manager on the first club of the top league, played on by CONTINUE.
CTeam* openingClub()
{
    static std::unique_ptr<rkv_test::NewGameWorkplace> workplace;
    static CTeam* club = nullptr;
    if (workplace)
        return club;
    application();
    workplace = std::make_unique<rkv_test::NewGameWorkplace>();
    if (!QFile::link(QStringLiteral(RKV_OPENING_DAY_DIR), rkv_test::NewGameWorkplace::quickStartFolder()))
        return nullptr;
    g_Random.seed(20170815);
    const rkv_test::OpeningGame game = rkv_test::startOpeningGame(nullProgressSink(), nullUserMessages());
    CLeague* league = game.club ? DATABASE::GetLeague(game.club->GetLeagueId()) : nullptr;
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
    const bool wholeSeason = qEnvironmentVariableIntValue("RKV_TEAM_HISTORY_SEASON") == 1;
    const QDate until = wholeSeason ? QDate(first.year() + 1, 7, 2) : first.addDays(7);
    workplace->gameSettings.day_by_day = true;
    static rkv_test::UserScreens screens;
    screens.from = first;
    QString error;
    rkv_test::NewUserPlay play(*workplace, game.club);
    if (!play.continueUntil(until, screens, error))
        return nullptr;
    club = game.club;
    return club;
}

// The season the fills show: the finished one after a whole season, else the running one.
int shownSeason()
{
    const int year = g_WorldState ? g_WorldState->current_year : 0;
    return qEnvironmentVariableIntValue("RKV_TEAM_HISTORY_SEASON") == 1 ? year - 1 : year;
}

template <class Fill>
void run(benchmark::State& st, Fill fill)
{
    CTeam* club = openingClub();
    if (!club) {
        st.SkipWithError("the opening world did not open");
        return;
    }
    // The rows of one fill, counted apart from the timed loop.
    const int rows = int(fill(club));
    for (auto _ : st) {
        auto shown = fill(club);
        benchmark::DoNotOptimize(shown);
    }
    st.counters["rows"] = rows;
    st.counters["players"] = g_PlayerList.size() + g_RetiredPlayerList.size();
}

void BM_SeasonStatisticsTable(benchmark::State& st)
{
    run(st, [](CTeam* club) {
        return teamHistorySeasonStats(club, shownSeason(), false, 1, false, nullptr).rows.size();
    });
}

void BM_PlayerIndex(benchmark::State& st)
{
    run(st, [](CTeam* club) { return teamHistoryPlayerIndex(club, false, 1, false, QChar()).rows.size(); });
}

void BM_ActiveAlumni(benchmark::State& st)
{
    run(st, [](CTeam* club) { return teamHistoryActiveAlumni(club).size(); });
}

void BM_JerseyNumbers(benchmark::State& st)
{
    run(st, [](CTeam* club) { return teamHistoryJerseyNumbers(club).size(); });
}

void BM_SingleSeasonGoalLeaders(benchmark::State& st)
{
    run(st, [](CTeam* club) { return teamHistorySeasonTop(club, 518, false).size(); });
}

void BM_SeasonsOverview(benchmark::State& st)
{
    run(st, [](CTeam* club) { return teamHistorySeasons(club, false).rows.size(); });
}

}  // namespace

BENCHMARK(BM_SeasonStatisticsTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ActiveAlumni)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JerseyNumbers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SingleSeasonGoalLeaders)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeasonsOverview)->Unit(benchmark::kMillisecond);
