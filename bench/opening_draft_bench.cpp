// Time of the shipped opening world's entry draft on the draft screen: the screen's refresh (the club on the clock,
// the players shown, the order and pick rows, the action states and the draft file's lines) with the top league's
// full class, "CPU Finish Draft" of the whole draft (once: it uses the class up) with its end, then the draft log's
// fill of that draft and central scouting's fill of the futures list (the players, their sums, the sort and the
// row texts).
#include "opening_game_road.h"

#include "app/draft/draft_board.h"
#include "app/draft/draft_log.h"
#include "app/draft/draft_pick_flow.h"
#include "app/scouting/central_scouting.h"
#include "app/tables/player_table_list_cells.h"
#include "database/database.h"
#include "sim/draft_days.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/orders/player_table_orders.h"
#include "world/players/player.h"
#include "world/world_state.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The opening world with the top league's entry draft on today's date and its order built, once per program.
Draft* openingDraft()
{
    static std::unique_ptr<rkv_test::NewGameWorkplace> road;
    static Draft* draft = nullptr;
    if (road)
        return draft;
    rkv_bench::application();
    road = std::make_unique<rkv_test::NewGameWorkplace>();
    if (!rkv_bench::openOpeningGame(*road) || !g_WorldState || g_LeagueList.isEmpty())
        return nullptr;
    CLeague* top = g_LeagueList.first();
    draft = Draft::get(top->m_iDraftIndex);
    if (!draft)
        return nullptr;
    draft->m_Date = g_WorldState->current_date;
    const QList<CLeague*> others = otherLeaguesOfDraft(*top, draft->m_iId);
    draft->buildDraftOrder(top, others.value(0, nullptr), others.value(1, nullptr));
    return draft;
}

void BM_OpeningDraftScreenRefresh(benchmark::State& st)
{
    Draft* draft = openingDraft();
    if (!draft) {
        st.SkipWithError("the opening world has no entry draft");
        return;
    }
    const int32_t leagueId = g_LeagueList.first()->m_iId;
    for (auto _ : st) {
        const DraftBoardContext context = draftBoardContext(leagueId, draft->m_iId);
        benchmark::DoNotOptimize(draftShownPlayers(context, 0, {}).size());
        benchmark::DoNotOptimize(draftOrderRows(*draft, context.league).size());
        benchmark::DoNotOptimize(draftPickRows(*draft, g_WorldState->current_date.year()).size());
        benchmark::DoNotOptimize(draftActionStates(context, false).nextPick);
        benchmark::DoNotOptimize(draftCsvLines(*draft, context.league).size());
    }
    st.counters["pool"] = double(draft->m_lPool.size());
    st.counters["players"] = double(g_PlayerList.size());
}
BENCHMARK(BM_OpeningDraftScreenRefresh)->Unit(benchmark::kMillisecond);

void BM_OpeningDraftCpuFinish(benchmark::State& st)
{
    Draft* draft = openingDraft();
    if (!draft) {
        st.SkipWithError("the opening world has no entry draft");
        return;
    }
    DraftFlowState flow;
    flow.leagueId = g_LeagueList.first()->m_iId;
    flow.draftId = draft->m_iId;
    const int slotCount = int(draft->m_nRounds) * int(draft->m_nPicksPerRound);
    for (auto _ : st)
        benchmark::DoNotOptimize(cpuFinishDraft(flow).ended);
    st.counters["picks"] = double(slotCount);
}
BENCHMARK(BM_OpeningDraftCpuFinish)->Unit(benchmark::kMillisecond)->Iterations(1);

// After the draft above: its log in "Draft Info" sorted by the pick.
void BM_OpeningDraftLogFill(benchmark::State& st)
{
    Draft* draft = openingDraft();
    if (!draft) {
        st.SkipWithError("the opening world has no entry draft");
        return;
    }
    CLeague* top = g_LeagueList.first();
    const int season = draftLogDefaultSeason(draft, top);
    int shown = 0;
    for (auto _ : st) {
        QList<CPlayer*> players;
        for (const DraftLogEntry& entry : draftLogPlayers(draft, top, season)) {
            entry.player->listRank = entry.row;
            players << entry.player;
        }
        sumDraftLogTotals(players, top->m_iId);
        PlayerTableSortContext sort;
        sort.kind = 40;
        sort.column = 1;
        sort.draftRoundSize = draftLogRoundSize(draft, season, top);
        SortPlayerTable(players, sort);
        for (const CPlayer* player : players)
            benchmark::DoNotOptimize(draftLogRowValues(*player, 40, sort.draftRoundSize).size());
        shown = players.size();
    }
    st.counters["rows"] = double(shown);
}
BENCHMARK(BM_OpeningDraftLogFill)->Unit(benchmark::kMillisecond);

// Central scouting's futures list of the top league, sorted by age, its rows' texts.
void BM_OpeningCentralScoutingFill(benchmark::State& st)
{
    if (!openingDraft()) {
        st.SkipWithError("the opening world has no entry draft");
        return;
    }
    CLeague* top = g_LeagueList.first();
    top->UpdateCentralScouting();
    int shown = 0;
    for (auto _ : st) {
        QList<CPlayer*> players;
        for (const CentralScoutingRow& row : centralScoutingRows(top, CENTRAL_FUTURES, 0)) {
            row.player->listValue = row.secondEstimate;
            row.player->listValue2 = row.firstEstimate;
            players << row.player;
        }
        PlayerTableSortContext sort;
        sort.kind = 45;
        sort.column = 6;
        SortPlayerTable(players, sort);
        for (CPlayer* player : players)
            benchmark::DoNotOptimize(centralScoutingRowValues(*player, 45).size());
        shown = players.size();
    }
    st.counters["rows"] = double(shown);
}
BENCHMARK(BM_OpeningCentralScoutingFill)->Unit(benchmark::kMillisecond);

}  // namespace
