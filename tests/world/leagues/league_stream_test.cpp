// Tests of the league record in "leagues.dat": round trips, older record versions and damaged files.
#include "world/leagues/league_test_helpers.h"

#include "world/leagues/award.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/penalty_type.h"
#include "world/stat_lines.h"

#include <gtest/gtest.h>

#include <memory>

using rkv_test::LeagueWorld;
using rkv_test::streamBytes;

namespace {

// Writes leagues to bytes, reads them back and compares, first for a single record and then for a
// whole file. The record tests fill a league, save it through streamBytes and load it with
// loadLeague; the damage tests cut or overwrite those bytes and expect the read to fail without
// touching what the caller had. A LeagueWorld has to be alive during loading, because player ids
// in a record are looked up in the global player list. Games made here are plain heap objects that
// the tests release themselves.
Game* makeGame(int32_t id, const QDate& date, uint16_t home, uint16_t away)
{
    auto* game = new Game;
    game->m_iId = id;
    game->m_Date = date;
    game->m_nHomeTeamId = home;
    game->m_nAwayTeamId = away;
    return game;
}

// A league with something in every container and non-default values in the scalar fields.
void populate(CLeague& league, LeagueWorld& world)
{
    league.m_iId = 0;
    league.m_bPlayable = true;
    league.m_bActive = true;
    league.m_bGeneric = true;
    league.m_sName = QStringLiteral("Test League");
    league.m_sAbbreviation = QStringLiteral("TL");
    league.m_sChampionshipName = QStringLiteral("TL Cup");
    league.m_vConferenceNames[0] = QStringLiteral("East");
    league.m_vDivisionNames[3] = QStringLiteral("Atlantic");
    // One row of the season table, filled with 9999 and given one real value in the first column,
    // so a value read from the wrong column shows up.
    league.m_vSeasonTable = QVector<uint16_t>(CLeague::kSeasonTableColumns, 9999);
    league.m_vSeasonTable[0] = 1999;
    league.m_nSeasonTableRows = 1;
    league.m_vHistoricalConferenceNames = {QStringLiteral("Wales"), QStringLiteral("W")};
    league.m_nHistoricalConferenceCount = 1;
    league.m_vHistoricalDivisionNames = {QStringLiteral("Adams"), QStringLiteral("ADA")};
    league.m_nHistoricalDivisionCount = 1;
    league.m_nRulesIndex = 3;
    league.m_dLevel = 0.5;
    league.m_iFinancialValueA = 11;
    league.m_iFinancialValueB = 12;
    for (int i = 0; i < CLeague::kEngineTargetCount; ++i)
        league.m_dEngineTargets[i] = 100.0 + i;
    league.m_iParentLeagueId = 2;
    league.m_nNationIndex = 7;
    league.m_iRegionId = 4;
    league.m_nSeasonPhase = SEASON_PLAYOFFS;
    league.m_FreeAgencyDate = QDate(2021, 7, 1);
    league.m_lGames.append(makeGame(0, QDate(2020, 10, 5), 1, 2));
    // The gap at position 1 and the id 7 at position 2 make stored ids differ from list positions,
    // so a loader that renumbered the games would be noticed.
    league.m_lGames.append(nullptr);
    league.m_lGames.append(makeGame(7, QDate(2020, 10, 6), 2, 1));
    league.m_vWaivers = {5, 6};
    league.m_nWaiverCount = 2;
    league.m_iDraftIndex = 1;
    league.m_iSecondDraftIndex = 2;
    for (int i = 0; i < CLeague::kRatingLevelCount; ++i)
        league.m_nRatingLevels[i] = uint16_t(300 + i);
    // The trading block holds pointers but the file holds player ids, so these must be real
    // entries of g_PlayerList for the loader to find them again.
    league.m_lTradingBlock = {world.addPlayer(), world.addPlayer()};
    league.m_iLeagueType = LEAGUE_COLLEGE;
    league.m_nTradeFrequency = 80;
    league.m_lTextsA = {QStringLiteral("Old Name")};
    league.m_lTextsB = {QStringLiteral("ON")};
    league.m_nRosterGoalies = 3;
    league.m_dTicketPrice = 42.5;
    auto* penalty = new PenaltyType;
    penalty->name = QStringLiteral("Hooking");
    penalty->minutes = 2;
    league.m_lPenaltyTypes.append(penalty);
    for (int i = 0; i < CLeague::kSalaryAnchorCount; ++i)
        league.m_iSalaryAnchors[i] = 1000 * (i + 1);
    league.m_nReserved2[17] = 17;
    auto* award = new Award;
    award->m_sName = QStringLiteral("MVP");
    award->AddWinner(2019, 4);
    award->AddNominee(2019, 5);
    league.m_lAwards.append(award);
    league.m_nDivisionGames = 24;
    league.m_dMaxGamesPerWeek = 4.0;
    league.m_FirstGameDate = QDate(2020, 10, 5);
    league.m_nLines = 4;
    league.m_bForeignByRegion = true;
    league.m_nAbilityLevels[4] = 44;
    league.m_iSharedRevenue = 1234567;
    league.m_nEntryRating = 55;
    league.m_nLevelGaps[2] = 120;
    league.m_dRoundAccrual = 0.25;
    league.m_nRoundsPlayed = 9;
    league.m_iInitialDraftIndex = 3;
    league.m_lLeagueRelations = {-1, -3};
    league.m_lAllStarGames.append(makeGame(0, QDate(2021, 1, 30), 10, 11));
    league.m_nPreseasonRounds = 5;
    league.m_iStayFigure = 66;
    league.m_nForwardShootingRange = 12;
    league.m_bPostseasonStarted = true;
    league.m_Date2 = QDate(2023, 3, 3);
    league.m_nReserved1 = 9;
    league.m_lReservedA = {1, 2, 3, 4};
    league.m_lReservedB = {5, 6, 7, 8};
    league.m_lLeagueOptions = {0, 1, 2};
    league.m_lScoutingLists[9].append(PlayerValueEntry{1, 7.5, 8.5});
    league.m_sTextC = QStringLiteral("C");
    league.m_sTextD = QStringLiteral("D");
    league.m_iReserved12 = 12;
}

void deleteGames(CLeague& league)
{
    // qDeleteAll leaves the pointers in the list, hence the clear after it, and it accepts the
    // null entry that populate puts in.
    qDeleteAll(league.m_lGames);
    league.m_lGames.clear();
    qDeleteAll(league.m_lAllStarGames);
    league.m_lAllStarGames.clear();
}

// Reads one league of the given record version from bytes; owned by the caller with its games.
std::unique_ptr<CLeague> loadLeague(const QByteArray& bytes, int32_t version, bool* ok = nullptr)
{
    auto league = std::make_unique<CLeague>();
    QDataStream in(bytes);
    const bool loaded = league->Load(in, version, CPlayer::kRecordVersion);
    if (ok)
        *ok = loaded;
    // The league is returned even after a failed load, so a test can check what state the failure
    // left it in.
    return league;
}

class LeagueStreamTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // TearDown runs before the members are destroyed. The second league is still null in a
        // test that stopped before reading one.
        deleteGames(saved);
        if (loaded)
            deleteGames(*loaded);
    }

    // Declared first so that it is destroyed last, after both leagues, whose trading blocks point
    // at its players.
    LeagueWorld world;
    CLeague saved;
    std::unique_ptr<CLeague> loaded;
};

TEST_F(LeagueStreamTest, PopulatedRecordSurvivesSaveAndLoad)
{
    populate(saved, world);
    const QByteArray bytes = streamBytes([this](QDataStream& out) { EXPECT_TRUE(saved.Save(out)); });
    bool ok = false;
    loaded = loadLeague(bytes, CLeague::kFileVersion, &ok);
    ASSERT_TRUE(ok);
    const CLeague& l = *loaded;

    EXPECT_TRUE(l.m_bPlayable && l.m_bActive && l.m_bGeneric);
    EXPECT_EQ(l.m_sName, QStringLiteral("Test League"));
    EXPECT_EQ(l.m_sChampionshipName, QStringLiteral("TL Cup"));
    EXPECT_EQ(l.m_vConferenceNames.size(), CLeague::kConferenceSlots);
    EXPECT_EQ(l.m_vDivisionNames.size(), CLeague::kDivisionSlots);
    EXPECT_EQ(l.GetConferenceName(0), QStringLiteral("East"));
    EXPECT_TRUE(l.GetConferenceName(1).isEmpty());
    EXPECT_EQ(l.GetDivisionName(3), QStringLiteral("Atlantic"));
    EXPECT_EQ(l.GetSeasonTableValue(0, 0), 1999);
    EXPECT_EQ(l.GetSeasonTableValue(0, 41), 9999);
    EXPECT_EQ(l.GetHistoricalConferenceName(0), QStringLiteral("Wales"));
    EXPECT_EQ(l.GetHistoricalDivisionName(0, 1), QStringLiteral("ADA"));
    EXPECT_EQ(l.m_nRulesIndex, 3);
    EXPECT_DOUBLE_EQ(l.m_dLevel, 0.5);
    for (int i = 0; i < 22; ++i)
        EXPECT_DOUBLE_EQ(l.m_dEngineTargets[i], 100.0 + i) << "engine value " << i;
    // The saved values were 122 to 124, so zeros here show that these three were not carried over
    // by the file.
    for (int i = 22; i < 25; ++i)
        EXPECT_EQ(l.m_dEngineTargets[i], 0.0) << "engine value " << i << " has no slot in the file";
    EXPECT_EQ(l.m_FreeAgencyDate, QDate(2021, 7, 1));
    // The empty schedule slot is not written; each game keeps its stored id.
    ASSERT_EQ(l.m_lGames.size(), 2);
    EXPECT_EQ(l.m_lGames.at(0)->m_iId, 0);
    EXPECT_EQ(l.m_lGames.at(1)->m_iId, 7);
    EXPECT_EQ(l.m_lGames.at(1)->m_Date, QDate(2020, 10, 6));
    EXPECT_EQ(l.m_vWaivers, (QVector<int32_t>{5, 6}));
    EXPECT_EQ(l.m_nRatingLevels[19], 319);
    // Equal lists of pointers mean that the ids were resolved to the same player objects, not to
    // copies.
    EXPECT_EQ(l.m_lTradingBlock, saved.m_lTradingBlock);
    EXPECT_EQ(l.m_iLeagueType, LEAGUE_COLLEGE);
    EXPECT_EQ(l.m_lTextsA, QList<QString>{QStringLiteral("Old Name")});
    ASSERT_EQ(l.m_lPenaltyTypes.size(), 1);
    EXPECT_EQ(l.m_lPenaltyTypes.at(0)->name, QStringLiteral("Hooking"));
    EXPECT_EQ(l.m_iSalaryAnchors[13], 14000);
    EXPECT_EQ(l.m_nReserved2[17], 17);
    ASSERT_EQ(l.m_lAwards.size(), 1);
    EXPECT_EQ(l.m_lAwards.at(0)->GetWinnerValue(0, 2), 4);
    EXPECT_EQ(l.m_lAwards.at(0)->GetNomineeValue(0, 2), 5);
    EXPECT_EQ(l.m_FirstGameDate, QDate(2020, 10, 5));
    EXPECT_TRUE(l.m_bForeignByRegion);
    EXPECT_EQ(l.m_nAbilityLevels[4], 44);
    EXPECT_EQ(l.m_iSharedRevenue, 1234567);
    EXPECT_EQ(l.m_nLevelGaps[2], 120);
    EXPECT_EQ(l.m_iInitialDraftIndex, 3);
    EXPECT_EQ(l.GetLeagueRelation(1), -3);
    ASSERT_EQ(l.m_lAllStarGames.size(), 1);
    EXPECT_EQ(l.m_lAllStarGames.at(0)->m_nHomeTeamId, 10);
    EXPECT_EQ(l.m_iStayFigure, 66);
    EXPECT_TRUE(l.m_bPostseasonStarted);
    EXPECT_EQ(l.m_Date2, QDate(2023, 3, 3));
    EXPECT_EQ(l.m_lReservedA, (QList<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(l.m_lReservedB, (QList<int32_t>{5, 6, 7, 8}));
    EXPECT_EQ(l.m_lLeagueOptions, (QList<uint16_t>{0, 1, 2}));
    ASSERT_EQ(l.m_lScoutingLists[9].size(), 1);
    EXPECT_DOUBLE_EQ(l.m_lScoutingLists[9].at(0).secondEstimate, 8.5);
    EXPECT_EQ(l.m_sTextD, QStringLiteral("D"));
    EXPECT_EQ(l.m_iReserved12, 12);

    // Written again, the loaded league gives the same bytes (the gap in the schedule was the only loss).
    saved.m_lGames.removeAt(1);
    EXPECT_EQ(streamBytes([&](QDataStream& out) { loaded->Save(out); }),
              streamBytes([&](QDataStream& out) { saved.Save(out); }));
}

TEST_F(LeagueStreamTest, TradingBlockIdsThatNameNoPlayerAreSkipped)
{
    saved.m_lTradingBlock = {world.addPlayer(), world.addPlayer()};
    const QByteArray bytes = streamBytes([this](QDataStream& out) { saved.Save(out); });
    // The bytes are taken before the player is deleted, since the saved league still points to him
    // and must not be written again afterwards. On loading, id 1 meets a list of one entry and is
    // dropped, while the record as a whole still loads.
    delete g_PlayerList.takeLast();  // the second id now lies beyond the list
    bool ok = false;
    loaded = loadLeague(bytes, CLeague::kFileVersion, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(loaded->m_lTradingBlock, QList<CPlayer*>{g_PlayerList.at(0)});
}

// Older records are the newest record without the items added since: built here by cutting the tail.
TEST_F(LeagueStreamTest, OlderRecordVersionsLeaveLaterItemsAtTheirDefaults)
{
    saved.m_lScoutingLists[0].append(PlayerValueEntry{3, 1.0, 2.0});
    saved.m_sTextC = QStringLiteral("C");
    saved.m_sTextD = QStringLiteral("D");
    saved.m_iReserved12 = 99;
    const QByteArray full = streamBytes([this](QDataStream& out) { saved.Save(out); });
    const int reserved12Bytes = 4;
    // Each text takes 4 bytes for its length and 2 bytes for its single UTF-16 character, 12 bytes
    // for the two.
    const int textBytes = streamBytes([](QDataStream& out) { out << QStringLiteral("C") << QStringLiteral("D"); }).size();
    // Ten lists with a count of 4 bytes each, and one entry with a 4-byte id and two 8-byte
    // doubles: 40 + 4 + 16 = 60 bytes. Another entry in the saved league would change this sum.
    const int scoutingBytes = 10 * 4 + 4 + 8 + 8;

    struct Case {
        int32_t version;
        int cut;
        bool hasScouting;
        bool hasTexts;
        int32_t reserved12;
    };
    // The cuts follow the order of the tail, newest item last: version 6 loses 4 bytes, version 5
    // loses 4 + 12 = 16, and version 1 loses 16 + 60 = 76. Versions 5 and 2 are cut alike, as are
    // 1 and 0, because no tested item was added between them.
    const Case cases[] = {
        {7, 0, true, true, 99},
        {6, reserved12Bytes, true, true, -1},
        {5, reserved12Bytes + textBytes, true, false, -1},
        {2, reserved12Bytes + textBytes, true, false, -1},
        {1, reserved12Bytes + textBytes + scoutingBytes, false, false, -1},
        {0, reserved12Bytes + textBytes + scoutingBytes, false, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const QByteArray bytes = full.left(full.size() - c.cut);
        QDataStream in(bytes);
        CLeague league;
        ASSERT_TRUE(league.Load(in, c.version, CPlayer::kRecordVersion));
        // Load must stop exactly at the end of the shortened record. In a file of several leagues
        // a byte too few or too many would shift the records that follow.
        EXPECT_TRUE(in.atEnd());
        EXPECT_EQ(league.m_lScoutingLists[0].size(), c.hasScouting ? 1 : 0);
        EXPECT_EQ(league.m_sTextC, c.hasTexts ? QStringLiteral("C") : QString());
        EXPECT_EQ(league.m_iReserved12, c.reserved12);
    }
}

TEST(LeaguesFileTest, WritesEveryPositionAndReadsThemBackInOrder)
{
    LeagueWorld world;
    QList<CLeague*> leagues = {new CLeague, nullptr, new CLeague};
    leagues[0]->m_sName = QStringLiteral("First");
    leagues[2]->m_sName = QStringLiteral("Third");
    const QByteArray bytes = streamBytes([&](QDataStream& out) { EXPECT_TRUE(writeLeaguesFile(out, leagues)); });
    qDeleteAll(leagues);

    QDataStream in(bytes);
    QList<CLeague*> read;
    int32_t version = -1;
    ASSERT_TRUE(readLeaguesFile(in, read, CPlayer::kRecordVersion, &version));
    EXPECT_EQ(version, CLeague::kFileVersion);
    ASSERT_EQ(read.size(), 3);  // the missing league keeps its place so the third keeps id 2
    EXPECT_EQ(read.at(0)->m_sName, QStringLiteral("First"));
    EXPECT_TRUE(read.at(1)->m_sName.isEmpty());
    EXPECT_EQ(read.at(2)->m_sName, QStringLiteral("Third"));
    qDeleteAll(read);
}

TEST(LeaguesFileTest, DamagedFilesFailAndLeaveTheListAlone)
{
    LeagueWorld world;
    CLeague league;
    league.m_sName = QStringLiteral("Only");
    league.m_lGames.append(makeGame(0, QDate(2020, 10, 5), 0, 1));
    auto* award = new Award;
    award->AddWinner(2019, 1);
    league.m_lAwards.append(award);
    // The same league is written twice, so the cuts fall in the second record as well as in the
    // first, and a good first record must not be kept when the second one fails.
    const QByteArray good = streamBytes([&](QDataStream& out) { writeLeaguesFile(out, {&league, &league}); });
    deleteGames(league);

    // The sentinel stands for leagues already in the caller's list. It has to be the same pointer
    // after the failed reads, so the reader may not clear or fill the list before it has
    // succeeded.
    CLeague* sentinel = new CLeague;
    QList<CLeague*> list = {sentinel};
    // Every cut-short file fails as a whole.
    for (int cut = 1; cut < good.size(); cut += 5) {
        QDataStream in(good.left(good.size() - cut));
        EXPECT_FALSE(readLeaguesFile(in, list, CPlayer::kRecordVersion)) << "cut " << cut;
        ASSERT_EQ(list.size(), 1);
    }
    // A newer version than this program knows, and a league count of two billion.
    QByteArray newer = good;
    // QDataStream writes integers big-endian by default, so byte 3 is the low byte of the version
    // in bytes 0 to 3. The league count follows in bytes 4 to 7.
    newer[3] = char(CLeague::kFileVersion + 1);
    QByteArray hugeCount = good;
    // This is the largest positive 32-bit integer, far more leagues than the bytes behind it can
    // fill.
    hugeCount.replace(4, 4, QByteArray::fromHex("7fffffff"));
    for (const QByteArray& bytes : {newer, hugeCount}) {
        QDataStream in(bytes);
        EXPECT_FALSE(readLeaguesFile(in, list, CPlayer::kRecordVersion));
        EXPECT_EQ(list.size(), 1);
    }
    EXPECT_EQ(list.at(0), sentinel);
    delete sentinel;
}

TEST(LeaguesFileTest, ContainerCountOfTwoBillionInsideARecordFails)
{
    LeagueWorld world;
    CLeague league;
    const QByteArray good = streamBytes([&](QDataStream& out) { league.Save(out); });
    // The conference-name count follows id (4), three flags (3) and four empty texts (4 x 4).
    const int countAt = 4 + 3 + 4 * 4;
    // The offset comes to 23. An empty text takes 4 bytes because just its length field is
    // written, and a field added to the record before the conference names would move the offset.
    QByteArray bad = good;
    bad.replace(countAt, 4, QByteArray::fromHex("7fffffff"));
    // Starts as true so that the false expected below must come from Load.
    bool ok = true;
    std::unique_ptr<CLeague> read = loadLeague(bad, CLeague::kFileVersion, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(read->m_vConferenceNames.size(), CLeague::kConferenceSlots);  // left as constructed
}

}  // namespace
