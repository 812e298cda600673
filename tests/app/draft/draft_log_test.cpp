// The draft log without a window: a past season's picks, active and retired, numbered and sorted by the pick shown,
// the round size, the season choices, the league-wide log of a historical game and rows of a removed draft.
#include "app/draft/draft_log.h"
#include "app/tables/player_table_list_cells.h"
#include "world/orders/player_table_orders.h"

#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

void addPick(CPlayer* player, int draftId, int year, int round, int pick, int teamId, int overall)
{
    player->AddDraftHistoryRow();
    const int row = player->GetDraftHistoryCount() - 1;
    const int values[7] = {draftId, year, round, pick, teamId, overall, -1};
    for (int column = 0; column < 7; ++column)
        player->SetDraftRecordValue(row, column, values[column]);
}

class DraftLog : public ::testing::Test
{
protected:
    DraftLog()
    {
        draft = new Draft;
        draft->m_iId = 0;
        draft->m_sName = QStringLiteral("Log Draft");
        draft->m_nPicksPerRound = 4;
        draft->m_Date = QDate(2019, 6, 25);
        g_DraftList << draft;
        world.league->m_iDraftIndex = 0;
        for (int i = 0; i < 6; ++i)
            players << world.addFictionalPlayer(world.teams.at(i % 4), 0, 3, 5, 20);
    }
    ~DraftLog() override
    {
        g_RetiredPlayerList.removeAll(retired);
        g_DraftList.clear();
        delete draft;
    }
    FixtureWorld world;
    Draft* draft = nullptr;
    QList<CPlayer*> players;
    CPlayer* retired = nullptr;
};

TEST_F(DraftLog, APastSeasonsPicksActiveAndRetiredInTheOrderShown)
{
    // The league has grown to six clubs since: the pick shown uses the draft's four picks a round.
    addPick(players.at(0), 0, 2019, 1, 2, world.teams.at(0)->id, 6);
    addPick(players.at(1), 0, 2019, 0, 0, world.teams.at(1)->id, 0);
    addPick(players.at(2), 0, 2018, 0, 1, world.teams.at(2)->id, 1);  // another season
    addPick(players.at(3), 0, 2019, 0, 3, 999, 3);                    // a club that is gone
    retired = players.at(4);
    g_PlayerList.removeAll(retired);
    g_RetiredPlayerList << retired;
    retired->InRetiredList = 1;
    addPick(retired, 0, 2019, 1, 0, world.teams.at(2)->id, 4);
    const QList<DraftLogEntry> entries = draftLogPlayers(draft, world.league, 2019);
    ASSERT_EQ(entries.size(), 4);
    EXPECT_TRUE(entries.last().retired);
    // The rows as the draft log's "Draft Info" view shows them, sorted by "PICK" under the ascending indicator.
    QList<CPlayer*> shown;
    for (const DraftLogEntry& entry : entries) {
        entry.player->listRank = entry.row;
        shown << entry.player;
    }
    const int roundSize = draftLogRoundSize(draft, 2019, world.league);
    EXPECT_EQ(roundSize, 4) << "no club has a record of the season: the draft's picks per round";
    PlayerTableSortContext sort;
    sort.kind = 40;
    sort.column = 1;
    sort.draftRoundSize = roundSize;
    ASSERT_TRUE(SortPlayerTable(shown, sort));
    QList<int> picks;
    for (const CPlayer* player : shown)
        picks << draftLogRowValues(*player, 40, roundSize).at(1).toInt();
    EXPECT_EQ(picks, (QList<int>{1, 4, 5, 7}));
    EXPECT_EQ(draftLogRowValues(*shown.at(1), 40, roundSize).at(8).toString(), QStringLiteral("-"));
    EXPECT_EQ(shown.at(2), retired);
    g_PlayerList.append(retired);  // the fixture frees its players from the player list
    retired->InRetiredList = 0;
}

TEST_F(DraftLog, TheRoundSizeIsTheLeaguesClubsOfTheSeasonOrTheOverallPick)
{
    // Three clubs kept a record of the 2019 season in the league, one of them in another league.
    for (int i = 0; i < 4; ++i) {
        auto* record = new TeamSeasonRecord(world.teams.at(i)->id);
        record->seasonYear = 2019;
        record->leagueId = i < 3 ? world.league->m_iId : world.league->m_iId + 7;
        world.teams.at(i)->seasonRecords.append(record);
    }
    EXPECT_EQ(draftLogRoundSize(draft, 2019, world.league), 3);
    EXPECT_EQ(draftLogRoundSize(draft, 2019, nullptr), 3) << "the league that holds the draft";
    EXPECT_EQ(draftLogRoundSize(draft, 2017, world.league), 4);
    EXPECT_EQ(draftLogRoundSize(nullptr, 2019, world.league), 0);
    draft->m_bExpansionDraft = true;
    EXPECT_EQ(draftLogRoundSize(draft, 2019, world.league), 0);
    draft->m_bExpansionDraft = false;
    const uint16_t mode = g_WorldState->game_mode;
    g_WorldState->game_mode = 2;
    EXPECT_EQ(draftLogRoundSize(draft, 2019, world.league), 0);
    g_WorldState->game_mode = mode;
    // Round 2, pick 3 of three clubs a round shows 6; with the overall pick alone, the overall pick plus 1.
    addPick(players.at(0), 0, 2019, 1, 2, world.teams.at(0)->id, 9);
    players.at(0)->listRank = 0;
    EXPECT_EQ(draftLogRowValues(*players.at(0), 40, 3).at(1).toInt(), 6);
    EXPECT_EQ(draftLogRowValues(*players.at(0), 41, 0).at(1).toInt(), 10);
    EXPECT_EQ(draftLogRowValues(*players.at(0), 42, 3).at(0).toInt(), 2);
    EXPECT_EQ(draftLogRowValues(*players.at(0), 40, 3).at(8).toString(), world.teams.at(0)->GetFullName(-1));
    EXPECT_EQ(draftLogRowValues(*players.at(0), 40, 3).at(9).toString(), QStringLiteral("-"));
}

TEST_F(DraftLog, EveryFigureARowShowsIsASumOfTheLeaguesSeasons)
{
    // A goalie in the skater view and a skater in the goalie view show sums of the league, never what an earlier
    // sum of another scope left in their totals.
    CPlayer* skater = players.at(0);
    CPlayer* goalie = players.at(1);
    goalie->Position = POSITION_GOALIE;
    for (CPlayer* p : {skater, goalie}) {
        p->EditSkaterTotals().Goals = 41;
        p->EditGoalieTotals().Wins = 17;
        p->EditGoalieTotals().GamesPlayed = 30;
        addPick(p, 0, 2019, 0, 0, world.teams.at(0)->id, 0);
        p->listRank = 0;
    }
    auto* line = new SkaterSeasonLine;
    line->year = 2019;
    line->teamId = uint16_t(world.teams.at(0)->id);
    line->leagueId = uint16_t(world.league->m_iId);
    line->gameKind = 1;
    line->competitionId = -1;
    line->gamesPlayed = 12;
    line->goals = 3;
    skater->SkaterSeasonLines.append(line);
    sumDraftLogTotals({skater, goalie, nullptr}, world.league->m_iId);
    EXPECT_EQ(draftLogRowValues(*skater, 41, 4).at(5).toInt(), 12);
    EXPECT_EQ(draftLogRowValues(*skater, 41, 4).at(6).toInt(), 3);
    EXPECT_EQ(draftLogRowValues(*goalie, 41, 4).at(6).toInt(), 0);
    EXPECT_EQ(draftLogRowValues(*skater, 42, 4).at(7).toInt(), 0);
    EXPECT_EQ(draftLogRowValues(*goalie, 42, 4).at(5).toInt(), 0) << "a goalie's games are his goalie games";
    EXPECT_EQ(draftLogRowValues(*skater, 40, 4).at(7).toInt(), 12);
}

TEST_F(DraftLog, SeasonChoicesAndTheLeagueWideLogOfAHistoricalGame)
{
    g_WorldState->current_year = 2020;
    world.league->m_nSeasonTableRows = 2;
    world.league->m_vSeasonTable = QVector<uint16_t>(2 * CLeague::kSeasonTableColumns, 0);
    world.league->m_vSeasonTable[0] = 2018;
    world.league->m_vSeasonTable[CLeague::kSeasonTableColumns] = 2019;
    QList<DraftLogSeason> seasons = draftLogSeasons(world.league);
    ASSERT_EQ(seasons.size(), 3);
    EXPECT_EQ(seasons.first().text, QStringLiteral("2018/2019"));
    EXPECT_EQ(seasons.first().value, 2019);
    int season = 2021;
    EXPECT_EQ(draftLogSeasonIndex(seasons, season), 2);
    season = 2023;
    EXPECT_EQ(draftLogSeasonIndex(seasons, season), 0);
    EXPECT_EQ(season, 2023);

    // A historical game's entry-draft log lists every draft of the league but its expansion drafts.
    auto* second = new Draft;
    second->m_iId = 1;
    second->m_Date = QDate(2019, 6, 26);
    auto* expansion = new Draft;
    expansion->m_iId = 2;
    expansion->m_bExpansionDraft = true;
    g_DraftList << second << expansion;
    world.league->m_iSecondDraftIndex = 1;
    addPick(players.at(0), 0, 2019, 0, 0, world.teams.at(0)->id, 0);
    addPick(players.at(1), 1, 2019, 0, 0, world.teams.at(1)->id, 0);
    addPick(players.at(2), 2, 2019, 0, 0, world.teams.at(2)->id, 0);
    addPick(players.at(3), 7, 2019, 0, 0, world.teams.at(2)->id, 0);  // a removed draft
    const uint16_t mode = g_WorldState->game_mode;
    g_WorldState->game_mode = 2;
    EXPECT_EQ(draftLogPlayers(draft, world.league, 2019).size(), 2);
    EXPECT_EQ(draftLogPlayers(nullptr, world.league, 2019).size(), 2);
    g_WorldState->game_mode = mode;
    EXPECT_EQ(draftLogPlayers(draft, world.league, 2019).size(), 1);
    // The removed draft's row shows: round and pick of the row, the club that is gone as "-".
    players.at(3)->listRank = 0;
    const QVector<QVariant> row = draftLogRowValues(*players.at(3), 40, draftLogRoundSize(nullptr, 2019, world.league));
    EXPECT_EQ(row.at(0).toInt(), 1);
    EXPECT_EQ(row.at(1).toInt(), 1);
    g_DraftList.removeAll(second);
    g_DraftList.removeAll(expansion);
    delete second;
    delete expansion;
}

}  // namespace
