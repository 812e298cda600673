// Time of the in-game card's two longest pages on the shipped opening world as a new user plays it: the career
// table (regular season, basic and expanded columns; a goalie's table) and the complete history of the player with
// the most season lines. The world is played by CONTINUE for a week of the regular season; with
// RKV_GAME_CARD_SEASONS=2 in the environment it is played through two whole seasons and their changes first
// (minutes of play).
#include "../tests/support/new_game_workplace.h"
#include "../tests/support/new_user_play.h"
#include "../tests/support/opening_season.h"
#include "app/player/career_table_rows.h"
#include "app/player/player_history_lines.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"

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
    static char name[] = "game_card_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// The opening world once per program, the manager on the first club of the top league, played on by CONTINUE.
bool playedOpeningWorld()
{
    static std::unique_ptr<rkv_test::NewGameWorkplace> workplace;
    static bool played = false;
    if (workplace)
        return played;
    application();
    workplace = std::make_unique<rkv_test::NewGameWorkplace>();
    if (!QFile::link(QStringLiteral(RKV_OPENING_DAY_DIR), rkv_test::NewGameWorkplace::quickStartFolder()))
        return false;
    g_Random.seed(20170815);
    const rkv_test::OpeningGame game = rkv_test::startOpeningGame(nullProgressSink(), nullUserMessages());
    CLeague* league = game.club ? CLeague::get(game.club->GetLeagueId()) : nullptr;
    if (!league)
        return false;
    QDate first;
    for (const Game* g : league->m_lGames)
        if (g && g->m_nType == GAME_REGULAR_SEASON && (!first.isValid() || g->m_Date < first))
            first = g->m_Date;
    if (!first.isValid())
        return false;
    const int seasons = qEnvironmentVariableIntValue("RKV_GAME_CARD_SEASONS");
    const QDate until = seasons > 0 ? QDate(first.year() + seasons, 7, 2) : first.addDays(7);
    workplace->gameSettings.day_by_day = true;
    static rkv_test::UserScreens screens;
    screens.from = first;
    QString error;
    rkv_test::NewUserPlay play(*workplace, game.club);
    played = play.continueUntil(until, screens, error);
    return played;
}

// The active player of the wanted kind with the most season lines: the longest career the card can show.
CPlayer* longestCareer(bool goalie)
{
    CPlayer* best = nullptr;
    int most = -1;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->retired || player->IsSkater() == goalie)
            continue;
        const int lines = goalie ? player->GoalieSeasonLines.size() : player->SkaterSeasonLines.size();
        if (lines > most) {
            most = lines;
            best = player;
        }
    }
    return best;
}

template <class Fill>
void run(benchmark::State& st, bool goalie, Fill fill)
{
    if (!playedOpeningWorld()) {
        st.SkipWithError("the opening world did not open");
        return;
    }
    CPlayer* player = longestCareer(goalie);
    if (!player) {
        st.SkipWithError("no player");
        return;
    }
    const int rows = int(fill(player));
    for (auto _ : st) {
        auto shown = fill(player);
        benchmark::DoNotOptimize(shown);
    }
    st.counters["rows"] = rows;
    st.counters["seasonLines"] = goalie ? player->GoalieSeasonLines.size() : player->SkaterSeasonLines.size();
}

void BM_CareerBasic(benchmark::State& st)
{
    run(st, false, [](CPlayer* player) { return careerTable(player, kCareerRegularSeason, 0).rows.size(); });
}

void BM_CareerExpanded(benchmark::State& st)
{
    run(st, false, [](CPlayer* player) { return careerTable(player, kCareerRegularSeason, 1).rows.size(); });
}

void BM_CareerPlayoffs(benchmark::State& st)
{
    run(st, false, [](CPlayer* player) { return careerTable(player, kCareerPlayoffs, 0).rows.size(); });
}

void BM_GoalieCareer(benchmark::State& st)
{
    run(st, true, [](CPlayer* player) { return careerTable(player, kCareerRegularSeason, 0).rows.size(); });
}

void BM_CompleteHistory(benchmark::State& st)
{
    run(st, false, [](CPlayer* player) { return completeHistoryLines(player, false).size(); });
}

}  // namespace

BENCHMARK(BM_CareerBasic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CareerExpanded)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CareerPlayoffs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GoalieCareer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CompleteHistory)->Unit(benchmark::kMicrosecond);
