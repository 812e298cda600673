// Trade offers: pick and person lists, counts, the reset for reuse, the record stream; the history entry made
// from an executed offer and a player's retirement in it, and its record read from memory and through a file.
#include "ai/trade_history.h"
#include "ai/trade_offer.h"
#include "foundation/globals.h"
#include "world/teams/draft_pick.h"
#include "world/name_table.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QBuffer>
#include <QtCore/QDataStream>
#include <QtCore/QTemporaryFile>

#include <gtest/gtest.h>

#include <tuple>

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

// A history entry reads the same from the bytes of a file in memory as through a file's own device, one entry after
// another, and an entry cut short marks the stream either way.
TEST(TradeHistoryStream, EntriesReadTheSameFromBytesInMemoryAsThroughAFile)
{
    TradeHistoryEntry first;
    first.id = 7;
    first.date = QDate(2019, 2, 25);
    first.teamA = 3;
    first.teamB = 11;
    first.moneyFromA = 250000;
    first.playersToB = {4, 5};
    first.retiredToA = {9};
    first.rightsToA = {12, 13, 14};
    first.picksToB = {2, 3};
    first.pickRoundsToB = {1};
    first.isTransfer = true;
    TradeHistoryEntry second;
    second.id = 8;
    second.teamA = 1;
    second.teamB = 2;
    second.moneyFromB = -5;
    second.retiredRightsToB = {40};
    second.picksToA = {6, 1};
    second.pickRoundsToA = {2};
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        ASSERT_TRUE(first.Save(out));
        ASSERT_TRUE(second.Save(out));
    }
    const auto fieldsOf = [](const TradeHistoryEntry& e) {
        return std::make_tuple(e.id, e.date, e.teamA, e.teamB, e.moneyFromA, e.moneyFromB, e.playersToB, e.playersToA,
                               e.retiredToB, e.retiredToA, e.rightsToB, e.rightsToA, e.retiredRightsToB,
                               e.retiredRightsToA, e.picksToB, e.picksToA, e.isTransfer, e.pickRoundsToB,
                               e.pickRoundsToA);
    };
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    ASSERT_EQ(file.write(bytes), bytes.size());
    ASSERT_TRUE(file.seek(0));
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    for (QIODevice* device : {static_cast<QIODevice*>(&buffer), static_cast<QIODevice*>(&file)}) {
        QDataStream in(device);
        TradeHistoryEntry readFirst;
        TradeHistoryEntry readSecond;
        readFirst.Load(in, 1);
        readSecond.Load(in, 1);
        EXPECT_EQ(in.status(), QDataStream::Ok) << device->metaObject()->className();
        EXPECT_TRUE(in.atEnd()) << device->metaObject()->className();
        EXPECT_EQ(fieldsOf(readFirst), fieldsOf(first)) << device->metaObject()->className();
        EXPECT_EQ(fieldsOf(readSecond), fieldsOf(second)) << device->metaObject()->className();
    }

    QByteArray cut = bytes.left(bytes.size() - 3);
    QBuffer cutBuffer(&cut);
    ASSERT_TRUE(cutBuffer.open(QIODevice::ReadOnly));
    QDataStream in(&cutBuffer);
    TradeHistoryEntry readFirst;
    TradeHistoryEntry readSecond;
    readFirst.Load(in, 1);
    EXPECT_EQ(in.status(), QDataStream::Ok);
    readSecond.Load(in, 1);
    EXPECT_NE(in.status(), QDataStream::Ok);
    EXPECT_EQ(fieldsOf(readFirst), fieldsOf(first));
}

// Each of the four stored pick counts must agree with its list of (pick, club) pairs; a file in which one does not
// is refused whole, with the fault named, and the offers already loaded stay as they were.
TEST(TradeOfferStream, AStoredPickCountThatDisagreesWithItsListIsRefused)
{
    struct Case
    {
        const char* name;
        void (*damage)(TradeOffer&);
        const char* problem;  // empty: the record is sound
    };
    const Case cases[] = {
        {"sound", [](TradeOffer&) {}, ""},
        {"proposer count above its list", [](TradeOffer& o) { o.proposerPickCount = 3; },
         "the proposer pick count is 3 but the list holds 1 picks"},
        {"partner count below its list", [](TradeOffer& o) { o.partnerPickCount = 0; },
         "the partner pick count is 0 but the list holds 1 picks"},
        {"proposer second count without a list", [](TradeOffer& o) { o.proposerSecondPickCount = 1; },
         "the proposer second-draft pick count is 1 but the list holds 0 picks"},
        {"partner second list with an odd tail", [](TradeOffer& o) { o.partnerSecondPicks.append(9); },
         "the partner second-draft pick list holds 5 values, not (pick, club) pairs"},
        {"counts wrapped below zero", [](TradeOffer& o) { o.partnerSecondPickCount = uint16_t(-1); },
         "the partner second-draft pick count is 65535 but the list holds 2 picks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TradeOffer offer;
        offer.proposerTeamId = 0;
        offer.partnerTeamId = 1;
        offer.AddProposerPick(2, 0);
        offer.AddPartnerPick(3, 1);
        offer.AddPartnerSecondPick(4, 1);
        offer.AddPartnerSecondPick(5, 1);
        c.damage(offer);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            ASSERT_TRUE(writeTradeOffersFile(out, {&offer}));
        }
        const bool sound = QString::fromLatin1(c.problem).isEmpty();

        QDataStream recordIn(bytes.mid(8));  // past the version and the count
        TradeOffer read;
        QString problem;
        EXPECT_EQ(read.Load(recordIn, &problem), sound);
        EXPECT_EQ(recordIn.status() == QDataStream::Ok, sound);
        EXPECT_EQ(problem, QString::fromLatin1(c.problem));

        auto* kept = new TradeOffer;
        QList<TradeOffer*> list{kept};
        QDataStream fileIn(bytes);
        EXPECT_EQ(readTradeOffersFile(fileIn, list), sound);
        ASSERT_EQ(list.size(), sound ? 2 : 1);
        EXPECT_EQ(list.first(), kept);
        if (sound) {
            EXPECT_EQ(list.last()->partnerSecondPicks, QVector<int32_t>({4, 1, 5, 1}));
        }
        qDeleteAll(list);
    }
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

// Two clubs that renamed themselves since last season, three named players (one of them retired since) and
// a staff member in the player list; club 0 holds a 2nd-round pick at index 1 of its first table.
class TradeHistoryTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousState = g_WorldState;
        m_state.current_year = 2020;
        g_WorldState = &m_state;
        const char* names[][2] = {{"Adam", "Berg"}, {"Carl", "Dahl"}, {"Erik", "Falk"}, {"Gus", "Holm"}};
        for (int i = 0; i < 4; ++i) {
            auto* first = new NameEntry;
            first->name = QString::fromLatin1(names[i][0]);
            auto* last = new NameEntry;
            last->name = QString::fromLatin1(names[i][1]);
            m_names << first << last;
            auto* player = new CPlayer;
            player->id = i;
            player->firstName = first;
            player->lastName = last;
            (i == 3 ? g_RetiredPlayerList : g_PlayerList) << player;
        }
        g_PlayerList[2]->job = 1;  // a staff member
        for (int t = 0; t < 2; ++t) {
            auto* team = new CTeam;
            team->id = t;
            team->name = t == 0 ? QStringLiteral("Riverton") : QStringLiteral("Lakeside");
            team->nickname = QStringLiteral("Bears");
            auto* old = new TeamSeasonRecord(t);
            old->seasonYear = 2019;
            old->name = t == 0 ? QStringLiteral("Old Riverton") : QStringLiteral("Old Lakeside");
            old->nickname = QStringLiteral("Cubs");
            team->seasonRecords << old;
            g_TeamList << team;
        }
        DraftPick{2020, 1, 0}.AppendTo(g_TeamList[0]->draftPicks);
        DraftPick{2020, 2, 0}.AppendTo(g_TeamList[0]->draftPicks);
    }
    void TearDown() override
    {
        qDeleteAll(g_PlayerList);
        g_PlayerList.clear();
        qDeleteAll(g_RetiredPlayerList);
        g_RetiredPlayerList.clear();
        qDeleteAll(g_TeamList);
        g_TeamList.clear();
        qDeleteAll(m_names);
        g_WorldState = m_previousState;
    }
    static QString team(int id, const char* name)
    {
        return QStringLiteral("<a href=team#%1 style=\"color: #3EC6EF;text-decoration:none\">%2</a> get ")
            .arg(id)
            .arg(QString::fromLatin1(name));
    }
    static QString person(const char* kind, int id, const char* name, bool retired = false)
    {
        return QStringLiteral("<a href=%1#%2 style=\"color: %3;text-decoration:none\">%4</a>")
            .arg(QString::fromLatin1(kind))
            .arg(id)
            .arg(retired ? QStringLiteral("#6FD0FC") : QStringLiteral("#3EC6EF"))
            .arg(QString::fromLatin1(name));
    }

    WorldState m_state;
    WorldState* m_previousState = nullptr;
    QList<NameEntry*> m_names;
};

TEST_F(TradeHistoryTextTest, TheLineNamesWhatEachSideReceived)
{
    TradeHistoryEntry trade;
    trade.date = QDate(2020, 8, 10);  // this season: the clubs' current names
    trade.teamA = 0;
    trade.teamB = 1;
    trade.playersToA = {1};
    trade.picksToA = {1};
    trade.playersToB = {0};
    trade.retiredToB = {0};  // retired since
    trade.rightsToB = {2};
    EXPECT_EQ(trade.GetText(), QStringLiteral("TRADE: ") + team(0, "Riverton Bears") + person("player", 1, "C. Dahl") +
                                   QStringLiteral(", 2nd round pick  /  ") + team(1, "Lakeside Bears") +
                                   person("player", 0, "A. Berg") + QStringLiteral(", ") +
                                   person("player_retired", 0, "G. Holm", true) + QStringLiteral(", Rights: ") +
                                   person("personal", 2, "E. Falk"));

    // Only rights, only picks, and a pick index beyond the table.
    TradeHistoryEntry small;
    small.date = QDate(2020, 9, 1);
    small.teamA = 0;
    small.teamB = 1;
    small.rightsToA = {1};
    small.picksToB = {0};
    EXPECT_EQ(small.GetText(), QStringLiteral("TRADE: ") + team(0, "Riverton Bears") + QStringLiteral("Rights: ") +
                                   person("player", 1, "C. Dahl") + QStringLiteral("  /  ") +
                                   team(1, "Lakeside Bears") + QStringLiteral("draft pick"));
    small.rightsToA.clear();
    small.picksToA = {0, 7};
    EXPECT_TRUE(small.GetText().startsWith(QStringLiteral("TRADE: ") + team(0, "Riverton Bears") +
                                           QStringLiteral("1st round pick, draft pick  /  ")));
}

// A pick table rolls on with the drafts and a second draft keeps a table of its own: the line names each pick by the
// round it had in its own table on the day of the deal, also once the tables have changed and after a save and load.
// An entry of a file that kept no rounds reads them from the club's first table, as before.
TEST_F(TradeHistoryTextTest, APicksRoundIsTheOneItHadInItsOwnTableOnTheDayOfTheDeal)
{
    CTeam& riverton = *g_TeamList[0];
    CTeam& lakeside = *g_TeamList[1];
    DraftPick{2020, 3, 1}.AppendTo(lakeside.draftPicks);
    DraftPick{2020, 1, 1}.AppendTo(lakeside.draftTwoPicks);  // a second draft of one round a year
    DraftPick{2021, 1, 1}.AppendTo(lakeside.draftTwoPicks);
    TradeOffer offer;
    offer.date = QDate(2020, 8, 10);
    offer.proposerTeamId = 0;
    offer.partnerTeamId = 1;
    offer.proposerPlayers = {1};
    offer.AddPartnerPick(0, 1);        // Lakeside's 3rd-round pick of the first draft
    offer.AddPartnerSecondPick(1, 1);  // and its 1st-round pick of the second draft's next year
    offer.AddProposerPick(1, 0);       // Riverton's 2nd-round pick
    TradeHistoryEntry trade;
    trade.Fill(offer);
    EXPECT_EQ(trade.pickRoundsToA, QList<int32_t>({3, 1}));
    EXPECT_EQ(trade.pickRoundsToB, QList<int32_t>({2}));
    const QString received = QStringLiteral("TRADE: ") + team(0, "Riverton Bears") +
                             QStringLiteral("3rd round pick, 1st round pick  /  ") + team(1, "Lakeside Bears") +
                             person("player", 1, "C. Dahl") + QStringLiteral(", 2nd round pick");
    EXPECT_EQ(trade.GetText(), received);
    // The tables change: Riverton's first table now holds other picks at those places, Lakeside's is gone.
    riverton.draftPicks.clear();
    DraftPick{2021, 2, 0}.AppendTo(riverton.draftPicks);
    DraftPick{2021, 3, 0}.AppendTo(riverton.draftPicks);
    lakeside.draftPicks.clear();
    EXPECT_EQ(trade.GetText(), received);

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        ASSERT_TRUE(writeTradeHistoryFile(out, {&trade}));
    }
    QList<TradeHistoryEntry*> read;
    {
        QDataStream in(bytes);
        int32_t version = -1;
        ASSERT_TRUE(readTradeHistoryFile(in, read, &version));
        EXPECT_EQ(version, 1);
        EXPECT_TRUE(in.atEnd());
    }
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.first()->pickRoundsToA, trade.pickRoundsToA);
    EXPECT_EQ(read.first()->pickRoundsToB, trade.pickRoundsToB);
    EXPECT_EQ(read.first()->GetText(), received);
    qDeleteAll(read);
    read.clear();

    // The same entry in a file of version 0: the record without the two lists of rounds at its end.
    TradeHistoryEntry old = trade;
    old.pickRoundsToA.clear();
    old.pickRoundsToB.clear();
    QByteArray oldBytes;
    {
        QDataStream out(&oldBytes, QIODevice::WriteOnly);
        ASSERT_TRUE(writeTradeHistoryFile(out, {&old}));
    }
    oldBytes.chop(8);                               // the two empty lists' counts
    oldBytes.replace(0, 4, QByteArray(4, '\0'));   // the file version
    {
        QDataStream in(oldBytes);
        int32_t version = -1;
        ASSERT_TRUE(readTradeHistoryFile(in, read, &version));
        EXPECT_EQ(version, 0);
        EXPECT_TRUE(in.atEnd());
    }
    ASSERT_EQ(read.size(), 1);
    EXPECT_TRUE(read.first()->pickRoundsToA.isEmpty());
    EXPECT_EQ(read.first()->picksToA, trade.picksToA);
    EXPECT_EQ(read.first()->GetText(), QStringLiteral("TRADE: ") + team(0, "Riverton Bears") +
                                           QStringLiteral("2nd round pick, 3rd round pick  /  ") +
                                           team(1, "Lakeside Bears") + person("player", 1, "C. Dahl") +
                                           QStringLiteral(", draft pick"));
    qDeleteAll(read);
}

TEST_F(TradeHistoryTextTest, ATransferHasOneSideAndAnOldEntryTheOldNames)
{
    TradeHistoryEntry transfer;
    transfer.isTransfer = true;
    transfer.date = QDate(2020, 4, 2);  // in the season that began in July 2019
    transfer.teamA = 1;
    transfer.teamB = 0;
    transfer.playersToA = {0};
    EXPECT_EQ(transfer.GetText(),
              QStringLiteral("TRANSFER: ") + team(1, "Old Lakeside Cubs") + person("player", 0, "A. Berg"));
    transfer.date = QDate(2018, 11, 2);  // a season without a record: the current name
    EXPECT_EQ(transfer.GetText(),
              QStringLiteral("TRANSFER: ") + team(1, "Lakeside Bears") + person("player", 0, "A. Berg"));
}

}  // namespace
