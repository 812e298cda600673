// The draft log without a window: a past season's picks, active and retired, numbered and sorted by the pick shown,
// the season choices, the league-wide log of a historical game and rows of a removed draft.
#include "app/draft/draft_log.h"

#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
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
    const QList<DraftLogRow> rows = draftLogRows(entries);
    QList<int> picks;
    for (const DraftLogRow& row : rows)
        picks << row.pick;
    EXPECT_EQ(picks, (QList<int>{1, 4, 5, 7}));
    EXPECT_EQ(rows.at(1).draftedBy, QStringLiteral("-"));
    EXPECT_TRUE(rows.at(2).retired);
    g_PlayerList.append(retired);  // the fixture frees its players from the player list
    retired->InRetiredList = 0;

    // Every order of the rows is a strict weak order: irreflexive and asymmetric over all pairs.
    for (const DraftLogRow& a : rows) {
        EXPECT_FALSE(draftLogRowBefore(a, a));
        for (const DraftLogRow& b : rows)
            EXPECT_FALSE(draftLogRowBefore(a, b) && draftLogRowBefore(b, a));
    }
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
    // The removed draft's row shows with its recorded overall pick.
    const QList<DraftLogRow> rows = draftLogRows({{players.at(3), 0, false}});
    EXPECT_EQ(rows.first().pick, 1);
    EXPECT_EQ(rows.first().draftName, QStringLiteral("-"));
    g_DraftList.removeAll(second);
    g_DraftList.removeAll(expansion);
    delete second;
    delete expansion;
}

}  // namespace
