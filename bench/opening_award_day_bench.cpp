// Time of the award day of the shipped opening world: every enabled award of every playable league names its
// finalists and its winners, after each rostered player was given a regular season's line in his league.
#include "../tests/support/new_game_workplace.h"
#include "../tests/support/test_files.h"
#include "app/start/modern_game_start.h"
#include "database/database.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "newgame/game_initialiser.h"
#include "newgame/manager_model.h"
#include "newgame/playable_leagues.h"
#include "world/leagues/award.h"
#include "world/leagues/award_rules.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <benchmark/benchmark.h>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif
#ifndef RKV_DATA_DIR
#error "RKV_DATA_DIR names the checkout's data folder"
#endif

namespace {

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "opening_award_day_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// The opening world as a new user's saved game; false when a step of the road fails.
bool openOpeningGame(const rkv_test::NewGameWorkplace& road)
{
    if (!rkv_test::copyTestTree(QStringLiteral(RKV_OPENING_DAY_DIR), road.quickStartFolder()) ||
        !rkv_test::copyTestTree(QStringLiteral(RKV_DATA_DIR "/default_data"), baseFolder(DUDA_CUST_DATA)))
        return false;
    g_Random.seed(20170815);
    ModernGameStart start;
    start.typedName = QStringLiteral("Awards");
    start.quickStartName = QStringLiteral("OpeningDay.quick");
    if (!startModernGame(start, nullProgressSink(), nullUserMessages()).ok)
        return false;
    PlayableLeagues::prepare(PlayableLeagues::shownLeagues(), g_DATABASE, nullProgressSink());
    ManagerModel model;
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team && team->active && team->leagueId == 0) {
            model.selectTeam(team->id);
            break;
        }
    model.saveChanges();
    GameInitRequest request;
    request.managerIndex = model.managerIndex();
    request.newJobTeam = model.teamId();
    return GameInitialiser(g_DATABASE, nullProgressSink(), nullUserMessages()).run(request).saved;
}

// A season's made-up line of this year in the player's league for every player of a club of a playable league.
void giveSeasonLines()
{
    const uint16_t year = uint16_t(g_WorldState->current_year);
    int n = 0;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        const CTeam* team = player ? DATABASE::GetTeam(player->teamId) : nullptr;
        const CLeague* league = team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr;
        if (!league || !league->m_bPlayable)
            continue;
        ++n;
        if (player->Position == POSITION_GOALIE) {
            auto* line = new GoalieSeasonLine;
            line->year = year;
            line->leagueId = uint16_t(league->m_iId);
            line->teamId = uint16_t(team->id);
            line->gameKind = 1;
            line->competitionId = -1;
            line->gamesPlayed = uint16_t(20 + n % 40);
            line->wins = uint16_t(n % 30);
            line->goalsAgainst = uint16_t(50 + n % 60);
            line->shotsAgainst = uint16_t(600 + n % 900);
            line->timePlayed = line->gamesPlayed * 3600;
            player->GoalieSeasonLines.append(line);
        } else {
            auto* line = new SkaterSeasonLine;
            line->year = year;
            line->leagueId = uint16_t(league->m_iId);
            line->teamId = uint16_t(team->id);
            line->gameKind = 1;
            line->competitionId = -1;
            line->gamesPlayed = uint16_t(30 + n % 52);
            line->goals = uint16_t(n % 41);
            line->assists = uint16_t(n % 53);
            player->SkaterSeasonLines.append(line);
        }
    }
}

void BM_OpeningWorldAwardDay(benchmark::State& st)
{
    application();
    rkv_test::NewGameWorkplace road;
    if (!openOpeningGame(road) || !g_WorldState) {
        st.SkipWithError("the opening world did not reach a saved game");
        return;
    }
    giveSeasonLines();
    QList<QPair<Award*, CLeague*>> awards;
    for (CLeague* league : qAsConst(g_LeagueList))
        if (league && league->m_bActive && league->m_bPlayable)
            for (Award* award : qAsConst(league->m_lAwards))
                if (award && award->m_bEnabled)
                    awards.append({award, league});
    for (auto _ : st) {
        for (const auto& entry : qAsConst(awards)) {
            computeAwardNominees(entry.first, entry.second);
            computeAwardWinners(entry.first, entry.second, nullptr);
        }
        // Every iteration decides the season afresh.
        st.PauseTiming();
        for (const auto& entry : qAsConst(awards)) {
            entry.first->m_lWinners.clear();
            entry.first->m_iWinnerRows = 0;
            entry.first->m_lNominees.clear();
            entry.first->m_iNomineeRows = 0;
        }
        st.ResumeTiming();
    }
    st.counters["awards"] = double(awards.size());
    st.counters["players"] = double(g_PlayerList.size());
}
BENCHMARK(BM_OpeningWorldAwardDay)->Unit(benchmark::kMillisecond);

}  // namespace
