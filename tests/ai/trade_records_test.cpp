// Trade offers: pick and person lists, counts, the reset for reuse, the record stream; the history entry made
// from an executed offer and a player's retirement in it.
#include "ai/trade_history.h"
#include "ai/trade_offer.h"
#include "foundation/globals.h"
#include "world/player.h"

#include <QtCore/QBuffer>
#include <QtCore/QDataStream>

#include <gtest/gtest.h>

namespace {

TEST(TradeOfferLists, PicksArePairsKeptOncePerList)
{
    TradeOffer offer;
    offer.AddProposerPick(5, 3);
    offer.AddProposerPick(5, 3);
    offer.AddProposerPick(5 + 65536, 3);  // the same pick on the low 16 bits
    EXPECT_EQ(offer.proposerPicks, QVector<int32_t>({5, 3}));
    EXPECT_EQ(offer.proposerPickCount, 1);
    offer.AddPartnerPick(5, 3);  // another list takes it
    EXPECT_EQ(offer.partnerPickCount, 1);
    offer.AddProposerSecondPick(1, 2);
    EXPECT_TRUE(offer.ContainsPick(5, 3, true));
    EXPECT_FALSE(offer.ContainsPick(5, 3, false));
    EXPECT_TRUE(offer.ContainsPick(1, 2, false));

    offer.RemoveProposerPick(9, 9);  // not there: nothing changes
    EXPECT_EQ(offer.proposerPickCount, 1);
    offer.RemoveProposerPick(5, 3);
    EXPECT_TRUE(offer.proposerPicks.isEmpty());
    EXPECT_EQ(offer.proposerPickCount, 0);
    EXPECT_TRUE(offer.ContainsPick(5, 3, true));  // still the partner's
}

TEST(TradeOfferLists, ItemsPersonsAndReset)
{
    TradeOffer offer;
    offer.proposerPlayers = {4, 7};
    offer.proposerRights = {9};
    offer.AddProposerPick(2, 1);
    offer.moneyFromProposer = 500000;
    EXPECT_EQ(offer.CountProposerItems(), 4);
    EXPECT_EQ(offer.CountPartnerItems(), 0);
    CPlayer rightsHolder;
    rightsHolder.id = 9;
    EXPECT_TRUE(offer.ContainsPlayer(rightsHolder));
    EXPECT_TRUE(offer.ContainsPerson(9, true));
    EXPECT_FALSE(offer.ContainsPerson(9, false));
    offer.RemoveProposerPlayer(4);
    EXPECT_EQ(offer.proposerPlayers, QVector<int32_t>({7}));

    offer.id = 12;
    offer.status = TRADE_STATUS_CLOSED;
    offer.date = QDate(2020, 2, 2);
    offer.refusedPlayerId = 7;
    offer.isTrade = false;
    offer.Reset();
    EXPECT_EQ(offer.id, 12);
    EXPECT_EQ(offer.date, QDate(2020, 2, 2));
    EXPECT_EQ(offer.refusedPlayerId, 7);
    EXPECT_EQ(offer.status, TRADE_STATUS_NEW);
    EXPECT_TRUE(offer.isTrade);
    EXPECT_EQ(offer.CountProposerItems(), 0);
    EXPECT_EQ(offer.moneyFromProposer, 0);
    EXPECT_EQ(offer.daysToConfirm, 14);
    EXPECT_TRUE(offer.IsOpen());
}

TEST(TradeOfferStream, ACutRecordMarksTheStream)
{
    TradeOffer offer;
    offer.proposerPlayers = {1, 2, 3};
    offer.AddPartnerSecondPick(4, 5);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        offer.Save(out);
    }
    QByteArray cut = bytes.left(bytes.size() - 1);
    QBuffer buffer(&cut);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    TradeOffer read;
    read.Load(in);
    EXPECT_NE(in.status(), QDataStream::Ok);

    // A list count larger than the file is refused before anything is allocated for it.
    QByteArray huge;
    {
        QDataStream out(&huge, QIODevice::WriteOnly);
        out << int32_t(0) << int32_t(2020) << int32_t(1) << int32_t(1) << int32_t(-1) << int32_t(-1) << int32_t(-1)
            << uint16_t(0) << int32_t(-1) << int32_t(1000000000);
    }
    QBuffer hugeBuffer(&huge);
    hugeBuffer.open(QIODevice::ReadOnly);
    QDataStream hugeIn(&hugeBuffer);
    TradeOffer damaged;
    damaged.Load(hugeIn);
    EXPECT_NE(hugeIn.status(), QDataStream::Ok);
    EXPECT_TRUE(damaged.proposerPlayers.isEmpty());
}

class TradeHistoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 6; ++i) {
            auto* player = new CPlayer;
            player->id = i;
            g_PlayerList << player;
        }
    }
    void TearDown() override
    {
        qDeleteAll(g_PlayerList);
        g_PlayerList.clear();
    }
};

TEST_F(TradeHistoryTest, FillKeepsWhatEachSideReceived)
{
    TradeOffer trade;
    trade.date = QDate(2021, 1, 3);
    trade.proposerTeamId = 1;
    trade.partnerTeamId = 2;
    trade.proposerPlayers = {0, 1};
    trade.partnerPlayers = {2};
    trade.partnerRights = {5};
    trade.AddPartnerPick(3, 2);
    trade.AddProposerSecondPick(70000, 1);  // indexes are kept as 16-bit values
    trade.moneyFromPartner = 100;
    TradeHistoryEntry entry;
    entry.Fill(trade);
    EXPECT_EQ(entry.teamA, 1);
    EXPECT_EQ(entry.teamB, 2);
    EXPECT_EQ(entry.playersToB, QList<int32_t>({0, 1}));
    EXPECT_EQ(entry.playersToA, QList<int32_t>({2}));
    EXPECT_EQ(entry.rightsToA, QList<int32_t>({5}));
    EXPECT_EQ(entry.picksToA, QList<int32_t>({3}));
    EXPECT_EQ(entry.picksToB, QList<int32_t>({70000 - 65536}));
    EXPECT_EQ(entry.moneyFromB, 100);
    EXPECT_FALSE(entry.isTransfer);
    EXPECT_TRUE(entry.ContainsPlayer(*g_PlayerList[1]));   // left side A
    EXPECT_FALSE(entry.ContainsPlayer(*g_PlayerList[2]));  // joined side A
    EXPECT_EQ(entry.GetMovedPlayers(), QList<CPlayer*>({g_PlayerList[0], g_PlayerList[1], g_PlayerList[2]}));

    // Player 1 retires as retired player 0: he moves to the retired list and is found only there.
    entry.MarkRetired(1, 0);
    EXPECT_EQ(entry.playersToB, QList<int32_t>({0}));
    EXPECT_EQ(entry.retiredToB, QList<int32_t>({0}));
    EXPECT_FALSE(entry.InvolvesPlayer(*g_PlayerList[1], false, false));
    CPlayer retired;
    retired.id = 0;
    EXPECT_TRUE(entry.InvolvesPlayer(retired, false, true));
    EXPECT_TRUE(entry.InvolvesPlayer(*g_PlayerList[5], true, false));
    EXPECT_FALSE(entry.InvolvesPlayer(*g_PlayerList[5], false, false));
}

TEST_F(TradeHistoryTest, ATransferKeepsOnlyThePlayerBought)
{
    TradeOffer transfer;
    transfer.isTrade = false;
    transfer.mainPlayerId = 4;
    transfer.partnerPlayers = {4};
    transfer.moneyFromProposer = 750000;
    TradeHistoryEntry entry;
    entry.Fill(transfer);
    EXPECT_TRUE(entry.isTransfer);
    EXPECT_EQ(entry.playersToA, QList<int32_t>({4}));
    EXPECT_TRUE(entry.playersToB.isEmpty());
    EXPECT_EQ(entry.moneyFromA, 750000);

    TradeOffer unknown;  // a transfer of a player who is no longer an active player
    unknown.isTrade = false;
    unknown.mainPlayerId = 40;
    TradeHistoryEntry none;
    none.Fill(unknown);
    EXPECT_TRUE(none.playersToA.isEmpty());
}

}  // namespace
