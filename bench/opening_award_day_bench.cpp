// Time of the award day of the shipped opening world: every enabled award of every playable league names its
// finalists and its winners, after each rostered player was given a regular season's line in his league.
#include "opening_game_road.h"

#include "database/database.h"
#include "world/leagues/award.h"
#include "world/leagues/award_rules.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <benchmark/benchmark.h>

namespace {

// A season's made-up line of this year in the player's league for every player of a club of a playable league.
void giveSeasonLines()
{
    const uint16_t year = uint16_t(g_WorldState->current_year);
    int n = 0;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        const CTeam* team = player ? CTeam::get(player->teamId) : nullptr;
        const CLeague* league = team ? CLeague::get(team->GetLeagueId()) : nullptr;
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
    rkv_bench::application();
    rkv_test::NewGameWorkplace road;
    if (!rkv_bench::openOpeningGame(road) || !g_WorldState) {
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
