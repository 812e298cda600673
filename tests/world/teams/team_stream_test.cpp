// Tests of the team file record and the team files: round trips, older record versions and damaged files.
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/teams/team_files.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

QByteArray savedTeamStream(const CTeam& team)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    EXPECT_TRUE(team.Save(out));
    return bytes;
}

std::unique_ptr<CTeam> loadedTeamStream(const QByteArray& bytes, int32_t version, bool* ok = nullptr)
{
    QDataStream in(bytes);
    auto team = std::make_unique<CTeam>();
    const bool result = team->Load(in, version);
    if (ok)
        *ok = result;
    else
        EXPECT_TRUE(result);
    return team;
}

// A team with a value in every kind of stored field.
void populateTeamStream(CTeam& team)
{
    team.id = 3;
    team.databaseId = 33;
    team.abbreviation = "RIV";
    team.abbreviationKey = "RIV1";
    team.name = "Riverton";
    team.nickname = "Wolves";
    team.nicknameFirst = true;
    team.parentTeams[0] = 1;
    team.parentTeams[7] = 2;
    team.leagueId = 2;
    team.cityId = 4;
    team.market = 7;
    team.staffBudget = 2500000;
    team.arenaId = 6;
    auto* season = new TeamSeasonRecord(3);
    season->seasonYear = 2019;
    season->name = "Old Riverton";
    season->champion = true;
    season->points = 97;
    season->statLine.kind = 1;
    season->statLine.statCounters[8] = 44;
    season->furtherValues[4] = 5;
    team.seasonRecords << season << nullptr;  // the empty entry is not written
    team.currentStatLine.regulationWins = 12;
    team.currentStatLine.statCounters[14] = 15;
    team.currentStatLine.statTotals[1] = -4;
    auto* competition = new TeamStatLine;
    competition->season = 2018;
    competition->homeTies = 3;
    team.competitionRecords << competition;
    team.lastTenResults << 0 << 1 << 1;
    team.storedTextList << "a" << "b";
    team.SetForwardSlot(10, 0);
    team.SetGoalieSlot(11, 1);
    team.SetPenaltyKill3on4Role(4, 5);
    team.Set3on3DefensiveRole(2, 5);
    team.captain = 10;
    team.secondAlternateCaptain = 12;
    team.waiverClaims[9] = 20;
    for (int n = 0; n < 8; ++n)
        DraftPick{int16_t(2021 + n / 2), int16_t(n % 2 + 1), int16_t(n == 3 ? 7 : 3)}.AppendTo(team.draftPicks);
    team.pickCount = 8;
    DraftPick{2022, 1, 3}.AppendTo(team.draftTwoPicks);
    team.pickTwoCount = 1;
    team.expiringContracts << 40 << 41;
    team.capPenalties[27] = 100000;
    team.ticketPrice = 57.5;
    team.playerSalariesThisMonth = 1234.25;
    team.positionStrengths[5] = 2;
    team.freeAgentNeeds << 4 << 101;
    team.freeAgentNeedRows = 1;
    team.transferAgreements << 1 << 2 << 3;
    team.transferAgreementCount = 1;
    team.transferTargets << 5 << 6 << 7;
    team.transferTargetCount = 1;
    team.secondaryColour = QColor("#123456");
    team.defaultUniformColours[4] = QColor("#ABCDEF");
    team.tacticSettings[0] = 3;
    team.tacticSettings[60] = 2;
    team.offeredMoneySum = 5000;
    team.displayAbbreviation = "RV";
    team.weightedLeagueRowCounts[2] = 3;
    team.weightedLeagueLists[2][4] = 8;
    team.parentTeams[3] = 9;
    team.headCoachId = 14;
    team.generalManagerId = 15;
    team.tenEntryList[0] = 1;
    team.teamType = TEAM_TYPE_NATIONAL;
    team.codeTexts[0] = "EUR";
    team.fiveSlotTables[2][3] = 1;
    team.ageLimit = 20;
    team.nationalTeamCategory = 4;
    team.coachingStaffSlots[COACH_SLOT_GOALIE] = 16;
    team.storedValue9 = 12;
    team.tacticStyleWeights[1] = -3;
    team.tacticFamiliarity << TacticFamiliarity{2, 40, false};
    team.goalieRotationSettings[6] = 5;
    team.goalieRotationLock = true;
    UniformColours colours;
    colours.key = 2;
    for (int i = 0; i < 8; ++i)
        colours.colours[i] = QColor(10 * i, 5, 200);
    team.uniformColourSets << colours;
    team.retiredNumbers << RetiredNumber{2001, 99, RetiredNumber::Honoured, 8};
    team.furtherTexts[1] = "x";
    team.storedValue11 = 7;
    team.gmOnNotice = true;
    team.coachOnNotice = true;
    team.offerSheetTargets = {31, 2500000, 3, 32, 1800000, 1};
    team.offerSheetTargetCount = 2;
    team.prospectWeightMode = CTeam::kUseBestProspects;
    team.beardsAllowed = 0;
    team.lastPreseasonGameAtHome = true;
}

TEST(TeamStream, PopulatedTeamComesBackUnchanged)
{
    CTeam team;
    populateTeamStream(team);
    const QByteArray bytes = savedTeamStream(team);
    auto back = loadedTeamStream(bytes, CTeam::kCurrentRecordVersion);
    EXPECT_EQ(savedTeamStream(*back), bytes);  // every stored field, in place

    ASSERT_EQ(back->seasonRecords.size(), 1);
    EXPECT_EQ(back->seasonRecords[0]->name, "Old Riverton");
    EXPECT_TRUE(back->seasonRecords[0]->champion);
    EXPECT_EQ(back->seasonRecords[0]->statLine.statCounters[8], 44);
    EXPECT_EQ(back->seasonRecords[0]->furtherValues[4], 5);
    ASSERT_EQ(back->competitionRecords.size(), 1);
    EXPECT_EQ(back->competitionRecords[0]->homeTies, 3);
    EXPECT_EQ(back->currentStatLine.statCounters[14], 15);
    EXPECT_EQ(back->GetForwardSlot(0), 10);
    EXPECT_EQ(back->GetGoalieSlot(1), 11);
    EXPECT_EQ(back->GetPenaltyKill3on4Role(5), 4);
    EXPECT_EQ(back->Get3on3DefensiveRole(5), 2);
    EXPECT_EQ(back->secondAlternateCaptain, 12);
    EXPECT_EQ(back->waiverClaims[9], 20);
    EXPECT_EQ(back->GetPickOwner(2022, 2), 7);
    EXPECT_EQ(back->pickTwoCount, 1);
    EXPECT_EQ(back->coachingStaffSlots[COACH_SLOT_GOALIE], 16);
    EXPECT_EQ(back->headCoachId, 14);
    EXPECT_EQ(back->secondaryColour, QColor("#123456"));
    EXPECT_EQ(back->uniformColourSets[0].colours[6], QColor(60, 5, 200));
    EXPECT_EQ(back->retiredNumbers[0].personId, 8);
    EXPECT_EQ(back->tacticFamiliarity[0].gap, 40);
    EXPECT_EQ(back->storedValue11, 7);
    EXPECT_TRUE(back->gmOnNotice);  // the owner's notice to both managers survives the save
    EXPECT_TRUE(back->coachOnNotice);
    EXPECT_EQ(back->offerSheetTargetCount, 2);  // the computer's offer sheets still to send
    EXPECT_EQ(back->offerSheetTargets, QList<int32_t>({31, 2500000, 3, 32, 1800000, 1}));
    EXPECT_EQ(back->offeredMoneySum, 5000);  // a computer team keeps its sum
    EXPECT_EQ(back->prospectWeightMode, CTeam::kUseBestProspects);
    EXPECT_EQ(back->beardsAllowed, 0);  // the club's rule on beards survives the save
    EXPECT_EQ(back->lines.lists[TeamLineSet::Forwards].size(), 12);
}

TEST(TeamStream, LastTenResultsKeepTheNewestTen)
{
    CTeam team;
    for (uint16_t i = 0; i < 14; ++i)
        team.lastTenResults << i;
    auto back = loadedTeamStream(savedTeamStream(team), CTeam::kCurrentRecordVersion);
    ASSERT_EQ(back->lastTenResults.size(), 10);
    EXPECT_EQ(back->lastTenResults.first(), 4);
    EXPECT_EQ(back->lastTenResults.last(), 13);
}

TEST(TeamStream, StoredTacticIndexOutsideTheListKeepsTheConstructorsTactic)
{
    alignas(8) static char storage[5][8];  // stand-ins: the team never looks inside a tactic
    for (auto& slot : storage)
        g_TacticList.append(reinterpret_cast<CTactic*>(slot));
    CTeam team;
    team.defenceTactic = g_TacticList[4];
    team.powerPlayTactic = nullptr;  // written as -1
    QByteArray bytes = savedTeamStream(team);
    auto back = loadedTeamStream(bytes, CTeam::kCurrentRecordVersion);
    EXPECT_EQ(back->offenceTactic, g_TacticList[0]);
    EXPECT_EQ(back->defenceTactic, g_TacticList[4]);
    EXPECT_EQ(back->powerPlayTactic, g_TacticList[2]);
    g_TacticList.removeLast();  // index 4 now lies beyond the list
    back = loadedTeamStream(bytes, CTeam::kCurrentRecordVersion);
    EXPECT_EQ(back->defenceTactic, g_TacticList[1]);
    g_TacticList.clear();
}

// The summer's free-agent shortlist the change of season draws comes back from the save in its order; a player who
// has left the active list since (retired: his place holds a free record) is not written.
TEST(TeamStream, TheFreeAgentShortlistSurvivesTheSaveInItsOrder)
{
    std::vector<std::unique_ptr<CPlayer>> players;
    for (int i = 0; i < 4; ++i) {
        players.push_back(std::make_unique<CPlayer>());
        players.back()->id = i;
        g_PlayerList.append(players.back().get());
    }
    auto retired = std::make_unique<CPlayer>();
    retired->id = 0;  // his place in the retired list
    retired->retired = true;
    CTeam team;
    team.freeAgentShortlist = {g_PlayerList[3], retired.get(), g_PlayerList[1], g_PlayerList[2]};
    const QByteArray bytes = savedTeamStream(team);
    auto back = loadedTeamStream(bytes, CTeam::kCurrentRecordVersion);
    EXPECT_EQ(back->freeAgentShortlist, (QList<CPlayer*>{players[3].get(), players[1].get(), players[2].get()}));
    // A record from before the shortlist joined it (version 18) has none: the club waits for the next drawing, as
    // it did.
    back = loadedTeamStream(bytes, 17);
    EXPECT_TRUE(back->freeAgentShortlist.isEmpty());
    g_PlayerList.clear();
}

TEST(TeamStream, AProtectedPlayerMissingFromThePlayerListIsDroppedOnLoad)
{
    std::vector<std::unique_ptr<CPlayer>> players;
    for (int i = 0; i < 3; ++i) {
        players.push_back(std::make_unique<CPlayer>());
        players.back()->id = i;
        g_PlayerList.append(players.back().get());
    }
    CTeam team;
    team.protectedList = {g_PlayerList[2], g_PlayerList[0], g_PlayerList[1]};
    const QByteArray bytes = savedTeamStream(team);
    g_PlayerList[0] = nullptr;  // a freed slot
    g_PlayerList.removeLast();  // and an id beyond the list
    auto back = loadedTeamStream(bytes, CTeam::kCurrentRecordVersion);
    EXPECT_EQ(back->protectedList, QList<CPlayer*>{players[1].get()});
    g_PlayerList.clear();
}

// ---------------------------------------------------------------------------------------------------------
// Older record versions

// Bytes of the items every record version holds: the current record without the versioned tail of a team
// whose versioned lists and texts are empty (107 bytes).
QByteArray baseRecord(const CTeam& team)
{
    EXPECT_TRUE(team.tacticFamiliarity.isEmpty() && team.uniformColourSets.isEmpty() && team.retiredNumbers.isEmpty());
    QByteArray bytes = savedTeamStream(team);
    bytes.chop(112);  // every item of the later record versions: the empty shortlist's count, the beard flag's and
                      // the pre-season side's byte
    return bytes;
}

// The versioned tail as a file of `version` holds it, with recognisable values.
void appendTail(QByteArray& bytes, int version)
{
    QDataStream out(&bytes, QIODevice::WriteOnly | QIODevice::Append);
    if (version >= 1)
        out << int32_t(21) << int32_t(22) << int32_t(23) << int32_t(24) << int32_t(25);
    if (version >= 4)
        out << uint16_t(81) << uint16_t(91) << uint16_t(101);
    if (version >= 5)
        for (int i = 0; i < 12; ++i)
            out << uint16_t(4 - i % 4);
    if (version >= 6)
        out << int32_t(61) << int32_t(62);
    if (version >= 7)
        out << int32_t(1) << int32_t(0) << uint16_t(70) << false;
    if (version >= 9) {
        for (int i = 0; i < 7; ++i)
            out << uint16_t(90 + i);
        out << true;
    }
    if (version >= 10) {
        out << int32_t(1) << uint16_t(10);
        for (int i = 0; i < 8; ++i)
            out << QColor(i, i, i);
    }
    if (version >= 11)
        out << int32_t(1) << uint16_t(1999) << uint16_t(11) << uint16_t(0) << int32_t(110);
    if (version >= 12)
        out << QString("t1") << QString("t2");
    if (version >= 13)
        out << uint16_t(13);
    if (version >= 14)
        out << true;
    if (version >= 15)
        out << true << false;  // the general manager on notice, the head coach not
    if (version >= 16)
        out << uint16_t(1) << int32_t(3) << int32_t(7) << int32_t(900000) << int32_t(2);
    if (version >= 17)
        out << uint16_t(CTeam::kUseBestProspects);
    if (version >= 18)
        out << int32_t(0);  // an empty free-agent shortlist
    if (version >= 19)
        out << uint8_t(0);  // the club keeps its players clean-shaven
    if (version >= 20)
        out << true;  // the club's last pre-season game was at home
}

TEST(TeamStream, VersionZeroRecordLeavesEveryLaterItemAtItsDefault)
{
    CTeam source;
    source.name = "Old";
    QByteArray bytes = baseRecord(source);
    bool ok = false;
    auto team = loadedTeamStream(bytes, 0, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(team->name, "Old");
    for (int32_t slot : team->coachingStaffSlots)
        EXPECT_EQ(slot, -1);
    EXPECT_EQ(team->storedValue8, 50);
    const uint16_t lastTwelve[12] = {1, 2, 3, 4, 3, 2, 1, 4, 3, 2, 1, 4};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(team->tacticSettings[49 + i], lastTwelve[i]);
    EXPECT_EQ(team->goalieRotationSettings[0], 0);
    EXPECT_TRUE(team->uniformColourSets.isEmpty());
    EXPECT_TRUE(team->retiredNumbers.isEmpty());
    EXPECT_EQ(team->storedValue11, 2);
}

TEST(TeamStream, EachRecordVersionReadsExactlyItsItems)
{
    for (int version = 0; version <= CTeam::kCurrentRecordVersion; ++version) {
        SCOPED_TRACE(version);
        CTeam source;
        QByteArray bytes = baseRecord(source);
        appendTail(bytes, version);
        QDataStream in(bytes);
        CTeam team;
        ASSERT_TRUE(team.Load(in, version));
        EXPECT_TRUE(in.atEnd());  // nothing left over, nothing missing
        EXPECT_EQ(team.coachingStaffSlots[4], version >= 1 ? 25 : -1);
        EXPECT_EQ(team.storedValue10, version >= 4 ? 101 : 50);
        EXPECT_EQ(team.tacticSettings[49], version >= 5 ? 4 : 1);
        EXPECT_EQ(team.tacticStyleWeights[1], version >= 6 ? 62 : 0);
        EXPECT_EQ(team.tacticFamiliarity.size(), version >= 7 ? 1 : 0);
        EXPECT_EQ(team.goalieRotationLock, version >= 9);
        EXPECT_EQ(team.uniformColourSets.size(), version >= 10 ? 1 : 0);
        if (version >= 10) {
            EXPECT_EQ(team.uniformColourSets[0].colours[6], QColor(3, 3, 3));  // stored fourth
        }
        EXPECT_EQ(team.retiredNumbers.size(), version >= 11 ? 1 : 0);
        EXPECT_EQ(team.furtherTexts[1], version >= 12 ? QString("t2") : QString());
        EXPECT_EQ(team.storedValue11, version >= 13 ? 13 : 2);
        EXPECT_EQ(team.rosterChanged, version >= 14);  // a roster check still due survives the save
        EXPECT_EQ(team.gmOnNotice, version >= 15);  // an owner's notice survives the save; older: none
        EXPECT_FALSE(team.coachOnNotice);
        // An older record has no offer-sheet list: the club starts with none.
        EXPECT_EQ(team.offerSheetTargets, version >= 16 ? QList<int32_t>({7, 900000, 2}) : QList<int32_t>());
        EXPECT_EQ(team.offerSheetTargetCount, version >= 16 ? 1 : 0);
        // An older record has no player usage for its farm club: the best players play, as they always did.
        EXPECT_EQ(team.prospectWeightMode, version >= 17 ? CTeam::kUseBestProspects : CTeam::kUseBestPlayers);
        // An older record has no beard flag: the club lets beards be worn, as every club did.
        EXPECT_EQ(team.beardsAllowed, version >= 19 ? 0 : 1);
        // An older record has no side of the last pre-season game: the club counts as having played it away.
        EXPECT_EQ(team.lastPreseasonGameAtHome, version >= 20);
    }
}

// A damaged offer-sheet list keeps its whole rows only, and its count follows them.
TEST(TeamStream, AnOfferSheetListWithABrokenRowKeepsItsWholeRows)
{
    CTeam source;
    QByteArray bytes = baseRecord(source);
    appendTail(bytes, 15);
    {
        QDataStream out(&bytes, QIODevice::WriteOnly | QIODevice::Append);
        out << uint16_t(9) << int32_t(5) << int32_t(7) << int32_t(900000) << int32_t(2) << int32_t(8)
            << int32_t(100);
    }
    QDataStream in(bytes);
    CTeam team;
    ASSERT_TRUE(team.Load(in, 16));
    EXPECT_EQ(team.offerSheetTargets, QList<int32_t>({7, 900000, 2}));
    EXPECT_EQ(team.offerSheetTargetCount, 1);
}

TEST(TeamStream, SeasonRecordVersionsCarryTheirDroppedAndFurtherValues)
{
    struct Case
    {
        int version;
        bool dropped;
        bool further;
    };
    for (const Case& c : {Case{1, true, false}, Case{2, true, true}, Case{3, false, true}, Case{13, false, true}}) {
        SCOPED_TRACE(c.version);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << int32_t(2015) << QString("N") << QString("K") << QString("A");
        out << int32_t(5) << int32_t(-1) << int32_t(2) << int32_t(0) << int32_t(1);
        out << true << false << true;
        if (c.dropped)
            out << true;
        for (uint16_t v = 1; v <= 11; ++v)
            out << v;
        if (c.dropped)
            out << int16_t(-7);
        out << true << false << int32_t(-1) << int32_t(0) << int32_t(9000);
        out << uint16_t(1) << int32_t(-1);
        for (uint16_t v = 0; v < 9; ++v)
            out << uint16_t(30 + v);
        if (c.further)
            out << uint16_t(3) << uint16_t(4) << uint16_t(5);
        QDataStream in(bytes);
        TeamSeasonRecord record(5);
        ASSERT_TRUE(record.Load(in, c.version));
        EXPECT_TRUE(in.atEnd());
        EXPECT_EQ(record.standingsPosition, 1);
        EXPECT_EQ(record.points, 9);
        EXPECT_EQ(record.furtherValues[1], 11);
        EXPECT_TRUE(record.storedFlag);
        EXPECT_FALSE(record.champion);
        EXPECT_EQ(record.averageAttendance, 9000);
        EXPECT_EQ(record.statLine.statCounters[8], 38);
        EXPECT_EQ(record.furtherValues[2], c.further ? 3 : 0);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Team files and damaged input

QByteArray teamFile(const QList<CTeam*>& teams)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    EXPECT_TRUE(writeTeamFile(out, teams));
    return bytes;
}

class TeamFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_trace_mode = true;
        for (int i = 0; i < 2; ++i) {
            teams << new CTeam;
            teams[i]->id = i;
            teams[i]->name = QString("Team %1").arg(i);
        }
        populateTeamStream(*teams[1]);
        teams[1]->id = 1;
    }
    void TearDown() override
    {
        qDeleteAll(teams);
        qDeleteAll(read);
        g_trace_mode = false;
    }
    // Reads bytes into `read`, which starts with one team that must survive a failure.
    bool readBack(const QByteArray& bytes)
    {
        if (read.isEmpty())
            read << new CTeam;
        QBuffer buffer(const_cast<QByteArray*>(&bytes));
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        return readTeamFile(in, read, kTeamsFile);
    }
    QList<CTeam*> teams;
    QList<CTeam*> read;
};

TEST_F(TeamFiles, FileRoundTrip)
{
    int32_t version = -1;
    const QByteArray bytes = teamFile(teams);
    QBuffer buffer(const_cast<QByteArray*>(&bytes));
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    ASSERT_TRUE(readTeamFile(in, read, kNationalTeamsFile, &version));
    EXPECT_EQ(version, CTeam::kCurrentRecordVersion);
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0]->name, "Team 0");
    EXPECT_EQ(savedTeamStream(*read[1]), savedTeamStream(*teams[1]));
}

TEST_F(TeamFiles, DamagedFilesFailCleanlyWithATraceLine)
{
    const QByteArray good = teamFile(teams);
    QByteArray truncated = good.left(good.size() - 40);
    QByteArray garbage(600, '\x5a');
    QByteArray hugeCount = good;
    hugeCount[4] = '\x7f';  // the record count becomes two billion
    QByteArray hugeSeasonCount = good;
    // The first team's season record count follows 78 bytes of its record (all its texts are empty but the name).
    const int seasonCountAt = 8 + 78 + 2 * int(QString("Team 0").size());
    hugeSeasonCount[seasonCountAt] = '\x77';
    QByteArray newerVersion = good;
    newerVersion[3] = char(CTeam::kCurrentRecordVersion + 1);
    QByteArray lineCountTooLong = good;
    // The forwards' count follows the stat lines and the empty lists of the first team: 124 bytes on.
    const int forwardsCountAt = seasonCountAt + 124;
    ASSERT_EQ(uint8_t(lineCountTooLong[forwardsCountAt + 3]), 12u);
    lineCountTooLong[forwardsCountAt + 3] = 13;

    for (const QByteArray& bytes : {truncated, garbage, hugeCount, hugeSeasonCount, newerVersion, lineCountTooLong}) {
        const int tracesBefore = pendingTraceLineCount();
        EXPECT_FALSE(readBack(bytes));
        EXPECT_EQ(read.size(), 1);  // the list is left as it was
        EXPECT_GT(pendingTraceLineCount(), tracesBefore);
    }
}

}  // namespace
