// The block of what only a player in play keeps (the running game's state, the scratch sums, the training factors,
// the aging's ages): a retired record gives it up at the archive and on a load, reads its defaults, writes the
// same bytes, and makes it again, once, at its first write.
#include "ai/trade_history.h"
#include "ai/trade_offer.h"
#include "foundation/globals.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/retired_players_file.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include "support/world_date_hook.h"
#include "world/leagues/league_test_helpers.h"

#include <QtCore/QBuffer>
#include <QtCore/QDataStream>
#include <gtest/gtest.h>

#include <thread>
#include <utility>

namespace {

using rkv_test::LeagueWorld;

// Empties the world lists a retirement writes to that the league world does not own.
struct ArchiveLists
{
    ~ArchiveLists()
    {
        qDeleteAll(g_RetiredPlayerList);
        g_RetiredPlayerList.clear();
        qDeleteAll(g_TradeHistoryList);
        g_TradeHistoryList.clear();
        qDeleteAll(g_TradeOfferList);
        g_TradeOfferList.clear();
        qDeleteAll(g_DraftList);
        g_DraftList.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        StaffFromRetiredPlayers = 0;
    }
};

// A skater of a playable league's club with two seasons behind him, ready to be archived.
struct RetiringSkater
{
    LeagueWorld world;
    rkv_test::WorldDateHook hook;
    ArchiveLists lists;
    CLeague* league = nullptr;
    CTeam* club = nullptr;
    CPlayer* player = nullptr;

    RetiringSkater()
    {
        world.state.current_date = QDate(2020, 6, 30);
        league = world.addLeague(10);
        league->m_bPlayable = true;
        league->m_dLevel = 1.0;
        club = world.addTeam(league->m_iId);
        world.addPlayer(club->id);
        player = world.addPlayer(-1);
        player->birthDate = QDate(1999, 1, 1);  // 21: never a staff member
        player->Position = POSITION_CENTRE;
        player->retired = true;
        for (uint16_t year : {uint16_t(2018), uint16_t(2019)}) {
            auto* line = new SkaterSeasonLine;
            line->year = year;
            line->teamId = uint16_t(club->id);
            line->leagueId = uint16_t(league->m_iId);
            line->gameKind = 1;
            line->gamesPlayed = 40;
            line->goals = uint16_t(year - 2000);
            line->assists = 3;
            player->SkaterSeasonLines.append(line);
        }
    }
};

QByteArray streamBytes(const CPlayer& player)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    EXPECT_TRUE(player.Save(out));
    return bytes;
}

void expectDefaults(const CPlayer& player)
{
    const PlayerActiveState& state = player.active();
    EXPECT_EQ(state.GameRating, 50.0);
    EXPECT_EQ(state.GameEnergy, 100);
    EXPECT_EQ(state.GameEnduranceLeft, 100);
    EXPECT_EQ(state.GameStateValueA, -1);
    EXPECT_EQ(state.GameStateValueB, -1);
    EXPECT_EQ(state.GameAttributes[7], 0);
    EXPECT_EQ(state.TrainingFactors[2], 1.0);
    EXPECT_EQ(state.GameTeam, nullptr);
    EXPECT_EQ(state.GameSkaterLine, nullptr);
    EXPECT_FALSE(state.outOfGame);
    EXPECT_EQ(player.skaterTotals().Goals, 0);
    EXPECT_EQ(player.goalieTotals().GamesPlayed, 0);
    EXPECT_EQ(player.penaltySecondsLeft(), -1);
    EXPECT_FALSE(player.ServesPenalty());
}

TEST(PlayerActiveState, AnActivePlayerHoldsHisBlockAndTheArchiveGivesItUpWithoutChangingWhatIsStored)
{
    RetiringSkater w;
    ASSERT_TRUE(w.player->HoldsActiveState());
    w.player->active().GameRating = 71.5;
    w.player->active().GameStateValueA = 120;
    w.player->active().TrainingFactors[2] = 1.3;
    w.player->SumCareerSkaterStats(-1, 1, -1, -1);
    EXPECT_EQ(w.player->skaterTotals().Goals, 18 + 19);
    EXPECT_TRUE(w.player->ServesPenalty());

    w.player->ArchiveRetiredPlayer(w.club, true);
    ASSERT_EQ(g_RetiredPlayerList.size(), 1);
    ASSERT_EQ(g_RetiredPlayerList.first(), w.player);
    EXPECT_FALSE(w.player->HoldsActiveState());
    expectDefaults(std::as_const(*w.player));
    EXPECT_FALSE(w.player->HoldsActiveState());  // reading made no block

    // The block is never stored: the record writes the same bytes with it as without it.
    const QByteArray without = streamBytes(*w.player);
    w.player->active().GameRating = 63.0;
    EXPECT_TRUE(w.player->HoldsActiveState());
    EXPECT_EQ(streamBytes(*w.player), without);
    w.player->ReleaseActiveState();
    EXPECT_EQ(streamBytes(*w.player), without);

    // A career sum of the retired record makes the block again and sums his lines as before.
    w.player->SumCareerSkaterStats(-1, 1, -1, -1);
    EXPECT_TRUE(w.player->HoldsActiveState());
    EXPECT_EQ(w.player->skaterTotals().Goals, 18 + 19);
    EXPECT_EQ(w.player->skaterTotals().Assists, 6);
    EXPECT_EQ(w.player->skaterTotals().GamesPlayed, 80);
    EXPECT_EQ(w.player->active().GameRating, 50.0);  // made at its defaults
}

TEST(PlayerActiveState, TheRetiredListReadFromItsFileHoldsNoBlocksAndTheSameRecords)
{
    RetiringSkater w;
    w.player->ArchiveRetiredPlayer(w.club, true);
    ASSERT_EQ(g_RetiredPlayerList.size(), 1);
    const QByteArray stored = streamBytes(*g_RetiredPlayerList.first());

    QByteArray file;
    {
        QDataStream out(&file, QIODevice::WriteOnly);
        ASSERT_TRUE(writeRetiredPlayersFile(out, g_RetiredPlayerList));
    }
    QList<CPlayer*> read;
    {
        QDataStream in(file);
        ASSERT_TRUE(readPlayersFile(in, read, true));
    }
    ASSERT_EQ(read.size(), 1);
    EXPECT_FALSE(read.first()->HoldsActiveState());
    expectDefaults(std::as_const(*read.first()));
    EXPECT_EQ(streamBytes(*read.first()), stored);

    // The active list keeps its blocks.
    QByteArray active;
    {
        QDataStream out(&active, QIODevice::WriteOnly);
        ASSERT_TRUE(writePlayersFile(out, g_PlayerList));
    }
    QList<CPlayer*> activeRead;
    {
        QDataStream in(active);
        ASSERT_TRUE(readPlayersFile(in, activeRead, false));
    }
    ASSERT_FALSE(activeRead.isEmpty());
    for (const CPlayer* player : qAsConst(activeRead))
        EXPECT_TRUE(player->HoldsActiveState());
    qDeleteAll(read);
    qDeleteAll(activeRead);
}

// A game's thread may write to a retired line mate's block while another reads or writes it: one block is made.
TEST(PlayerActiveState, ThreadsMakingTheBlockAtOnceShareOne)
{
    for (int round = 0; round < 50; ++round) {
        CPlayer player;
        player.ReleaseActiveState();
        PlayerActiveState* seen[4] = {};
        std::thread threads[4];
        for (int i = 0; i < 4; ++i)
            threads[i] = std::thread([&player, &seen, i]() { seen[i] = &player.active(); });
        for (std::thread& thread : threads)
            thread.join();
        ASSERT_TRUE(player.HoldsActiveState());
        for (PlayerActiveState* state : seen)
            EXPECT_EQ(state, &player.active());
    }
}

}  // namespace
