// Tests of the player files: record round trips, older record versions, damaged files, scouting reports and
// line chemistry.
#include "foundation/globals.h"
#include "platform/durable_files.h"
#include "support/stream_form_players.h"
#include "world/players/player.h"
#include "world/players/player_file_parts.h"
#include "world/players/player_record_form.h"
#include "world/players/record_codec.h"
#include "world/players/retired_players_file.h"
#include "world/teams/scout_report.h"
#include "world/world_file_frame.h"
#include "world/stat_lines.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTemporaryFile>
#include <QtCore/QtAlgorithms>
#include <gtest/gtest.h>
#include <array>
#include <cerrno>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

namespace {

// A player with something in every list and many fields off their defaults.
void populatePlayerFiles(CPlayer& p)
{
    p.firstNameId = 3;
    p.lastNameId = 4;
    p.nickNameId = -1;
    p.birthDate = QDate(1996, 2, 29);
    p.nation = 1;
    p.secondNation = 2;
    p.birthCity = 5;
    p.personValue1 = 7;
    p.personValue3 = 9;
    p.teamId = 11;
    p.personValue4 = 13;
    p.contentment = 71;
    p.happiness = 64;
    p.id = 0;
    p.HistoricalId = QStringLiteral("abc01");
    p.HistoricalTeam = QStringLiteral("Prospectors");
    p.weight = 201;
    p.height = 74;
    p.Shoots = SHOOTS_LEFT;
    p.SetPositionRating(POSITION_CENTRE, 0, 20);
    p.SetPositionRating(POSITION_LEFT_WING, 1, 6);
    p.JerseyNumber = 97;
    p.FranchiseId = 11;
    p.RosterStatus = 2;
    p.Dressed = true;
    p.AddDraftHistoryRow();
    for (int c = 0; c < 7; ++c)
        p.SetDraftRecordValue(0, c, 100 + c);
    p.Fitness = 87;
    p.InjuryId = 6;
    p.InjuryDaysLeft = 12;
    p.InjuryDate = QDate(2017, 10, 3);
    p.InjuryRecovering = true;
    p.AddContract();
    Contract& c = p.Contracts[0];
    c.TeamId = 11;
    c.SetSalary(0, 0, 925000);
    c.SetSalary(0, 1, 70000);
    c.SetSalary(1, 0, 950000);
    c.NoTradeTeams = {2, 8};
    c.DemandedRole = 4;
    c.FixedCapHit = 912500;
    c.TwoWay = true;
    c.CreatedDate = QDate(2016, 7, 1);
    c.EndDate = QDate(2018, 6, 30);
    c.ScreenFlag = true;
    c.RoleComplaint = 3;  // not stored
    p.AddTryoutContract(5);
    p.StoredValueB = 3;
    p.DemandMode = 1;
    p.Greed = 14;
    p.Coachability = 19;
    p.Ambition = 2;
    p.Fighting = 17;
    p.Reflexes = 4;
    p.Screening = 12;
    p.DefensiveRead = 9;
    p.LowShots = 3;
    p.GSkating = 5;
    p.MentalToughness = 16;
    p.OffensivePotential = 777;
    p.DevelopmentCounters[9] = 44;
    p.ProneHead = 15;
    p.InjuryHistory = {6, 12, 2017, 10, 3};
    p.InjuryHistoryCount = 1;
    p.SetLeagueRightsTeam(2, 11);
    p.SetLeagueRightsTeam(3, RIGHTS_RELEASED);
    p.WaiverDate = QDate(2017, 9, 30);
    p.WaiverClaimTeam = 8;
    auto* season = new SkaterSeasonLine;
    season->year = 2017;
    season->goals = 31;
    p.SkaterSeasonLines.append(season);
    auto* goalieSeason = new GoalieSeasonLine;
    goalieSeason->wins = 3;
    p.GoalieSeasonLines.append(goalieSeason);
    auto* game = new SkaterGameLine;
    game->assists = 2;
    game->gameRating = 7.5;
    p.SkaterStatLines.append(game);
    auto* goalieGame = new GoalieGameLine;
    goalieGame->year = 2016;
    p.GoalieStatLines.append(goalieGame);
    p.SignedTeam = 11;
    p.JuniorStatus = JUNIOR_STATUS_COLLEGE;
    p.Position = POSITION_CENTRE;
    p.HistMental = 640;
    p.TemplateIndex = 12;
    p.GoalieLevel = 300;
    p.OfferTeams = {4, 5};
    p.WaiverFlags[1] = true;
    p.AskingSalaries = {1000000};
    p.LapsingCount = 2;
    p.LapsingCountDate = QDate(2017, 11, 1);
    p.DevelopmentRates[2] = 0.125;
    p.PendingTeam2 = 6;
    p.RetirementDate = QDate(2030, 1, 1);
    p.UnrestrictedAtEnd = false;
    p.Overall = 812;
    p.DefaultNumber = 19;
    p.Ability = 6.25;
    p.PotentialRating = 8.5;
    p.ScoutingError = -12;
    p.ReviewFlags[2] = true;
    p.LinkedId = 33;
    p.Training.SecondValues[4] = 9;
    p.Training.LastFlags[1] = true;
    p.pictureStatus = PICTURE_STATUS_HAS_PICTURE;
    p.faceEthnicity = 2;
    p.StoredValueC = 8;
    p.TemplateCounters[5] = 6;
    p.CreatedYear = 2015;
    p.GrowthRates[4] = 1.5;
    p.HappinessModifiers = {17, 90, 3, 9999};
    p.HappinessModifierCount = 2;
    p.DeclineBalances[0] = -0.5;
    p.PrimeAgeMonths = 300;
    p.AddTransaction(TRANSACTION_DRAFTED, 0, -1, 11, QStringLiteral("Round 1"), 5);
    p.Transactions[0].Date = QDate(2014, 6, 27);
    p.MoveReluctance = 90;
    p.Role = 2;
    p.SecondRole = 5;
    p.Condition = 93;
    p.JuniorValue = 400;
    p.BaseGrowthRates[1] = 2.25;
    p.RoleDate = QDate(2017, 1, 1);
    p.Absences.append({ABSENCE_UNFIT, 14});
    p.NationalTeamIndex = 1;
    StatusEntry streak;
    streak.LeagueId = 2;
    streak.Kind = STREAK_GOALS;
    streak.Count = 6;
    streak.StartDate = QDate(2017, 10, 20);
    p.StatusEntries.append(streak);
    p.InjuryStage = 2;
    p.PotentialSurprise = 1;
    p.SeasonFlag = true;
    p.StreakCounter = 4;
    p.PreferredNumber = 91;
    p.Nickname2 = QStringLiteral("Nuge");
    p.StoredValueD = 21;
    p.WaiverSeason = 2016;
    p.AgingGrowthStopped = true;
    p.PlacementMarker = 3;
    p.InjuryReplacement = 17;
    p.PostseasonCounter = 6;
    p.DevelopmentPoints[3] = 1.5;
    p.NumberProposal = 27;  // a request for another number not answered yet
}

// The stored parts compared field by field where a difference would be easy to miss.
void expectSameStored(const CPlayer& a, const CPlayer& b)
{
    EXPECT_EQ(a.firstNameId, b.firstNameId);
    EXPECT_EQ(a.birthDate, b.birthDate);
    EXPECT_EQ(a.secondNation, b.secondNation);
    EXPECT_EQ(a.personValue1, b.personValue1);
    EXPECT_EQ(a.personValue3, b.personValue3);
    EXPECT_EQ(a.personValue4, b.personValue4);
    EXPECT_EQ(a.contentment, b.contentment);
    EXPECT_EQ(a.HistoricalTeam, b.HistoricalTeam);
    EXPECT_EQ(a.PositionRatings, b.PositionRatings);
    EXPECT_EQ(a.DraftHistory, b.DraftHistory);
    EXPECT_EQ(a.InjuryDate, b.InjuryDate);
    ASSERT_EQ(a.Contracts.size(), b.Contracts.size());
    for (int i = 0; i < a.Contracts.size(); ++i) {
        EXPECT_EQ(a.Contracts[i].Salaries, b.Contracts[i].Salaries);
        EXPECT_EQ(a.Contracts[i].NoTradeTeams, b.Contracts[i].NoTradeTeams);
        EXPECT_EQ(a.Contracts[i].CreatedDate, b.Contracts[i].CreatedDate);
        EXPECT_EQ(a.Contracts[i].EndDate, b.Contracts[i].EndDate);
        EXPECT_EQ(a.Contracts[i].FixedCapHit, b.Contracts[i].FixedCapHit);
        EXPECT_EQ(a.Contracts[i].TwoWay, b.Contracts[i].TwoWay);
        EXPECT_EQ(a.Contracts[i].ScreenFlag, b.Contracts[i].ScreenFlag);
        EXPECT_EQ(a.Contracts[i].Type, b.Contracts[i].Type);
    }
    EXPECT_EQ(a.Greed, b.Greed);
    EXPECT_EQ(a.Coachability, b.Coachability);
    EXPECT_EQ(a.Ambition, b.Ambition);
    EXPECT_EQ(a.Reflexes, b.Reflexes);
    EXPECT_EQ(a.LowShots, b.LowShots);
    EXPECT_EQ(a.GSkating, b.GSkating);
    EXPECT_EQ(a.MentalToughness, b.MentalToughness);
    EXPECT_EQ(a.InjuryHistory, b.InjuryHistory);
    EXPECT_EQ(a.GetLeagueRightsCount(), b.GetLeagueRightsCount());
    EXPECT_EQ(a.GetLeagueRightsTeam(3), b.GetLeagueRightsTeam(3));
    EXPECT_EQ(a.WaiverDate, b.WaiverDate);
    ASSERT_EQ(b.SkaterSeasonLines.size(), 1);
    EXPECT_EQ(b.SkaterSeasonLines[0]->goals, a.SkaterSeasonLines[0]->goals);
    ASSERT_EQ(b.GoalieSeasonLines.size(), 1);
    EXPECT_EQ(b.GoalieSeasonLines[0]->wins, a.GoalieSeasonLines[0]->wins);
    ASSERT_EQ(b.SkaterStatLines.size(), 1);
    EXPECT_EQ(b.SkaterStatLines[0]->gameRating, a.SkaterStatLines[0]->gameRating);
    ASSERT_EQ(b.GoalieStatLines.size(), 1);
    EXPECT_EQ(b.GoalieStatLines[0]->year, a.GoalieStatLines[0]->year);
    EXPECT_EQ(a.Position, b.Position);
    EXPECT_EQ(a.HistMental, b.HistMental);
    EXPECT_EQ(a.OfferTeams, b.OfferTeams);
    EXPECT_EQ(a.WaiverFlags[1], b.WaiverFlags[1]);
    EXPECT_EQ(a.AskingSalaries, b.AskingSalaries);
    EXPECT_EQ(a.DevelopmentRates[2], b.DevelopmentRates[2]);
    EXPECT_EQ(a.RetirementDate, b.RetirementDate);
    EXPECT_EQ(a.UnrestrictedAtEnd, b.UnrestrictedAtEnd);
    EXPECT_EQ(a.DefaultNumber, b.DefaultNumber);
    EXPECT_EQ(a.PotentialRating, b.PotentialRating);
    EXPECT_EQ(a.ScoutingError, b.ScoutingError);
    EXPECT_EQ(a.ReviewFlags[2], b.ReviewFlags[2]);
    EXPECT_EQ(a.Training.SecondValues[4], b.Training.SecondValues[4]);
    EXPECT_EQ(a.Training.LastFlags[1], b.Training.LastFlags[1]);
    EXPECT_EQ(a.pictureStatus, b.pictureStatus);
    EXPECT_EQ(a.faceEthnicity, b.faceEthnicity);
    EXPECT_EQ(a.TemplateCounters[5], b.TemplateCounters[5]);
    EXPECT_EQ(a.CreatedYear, b.CreatedYear);
    EXPECT_EQ(a.HappinessModifiers, b.HappinessModifiers);
    EXPECT_EQ(a.HappinessModifierCount, b.HappinessModifierCount);
    EXPECT_EQ(a.PrimeAgeMonths, b.PrimeAgeMonths);
    ASSERT_EQ(b.Transactions.size(), 1);
    EXPECT_EQ(b.Transactions[0].Date, a.Transactions[0].Date);
    EXPECT_EQ(b.Transactions[0].Text, a.Transactions[0].Text);
    EXPECT_EQ(b.Transactions[0].ExtraValue, 5);
    EXPECT_EQ(b.Transactions[0].ToTeamId, 11);
    EXPECT_EQ(a.Condition, b.Condition);
    EXPECT_EQ(a.BaseGrowthRates[1], b.BaseGrowthRates[1]);
    EXPECT_EQ(a.RoleDate, b.RoleDate);
    ASSERT_EQ(b.Absences.size(), 1);
    EXPECT_EQ(b.Absences[0].Count, 14);
    ASSERT_EQ(b.StatusEntries.size(), 1);
    EXPECT_EQ(b.StatusEntries[0].StartDate, a.StatusEntries[0].StartDate);
    EXPECT_EQ(b.StatusEntries[0].Kind, STREAK_GOALS);
    EXPECT_EQ(a.InjuryStage, b.InjuryStage);
    EXPECT_EQ(a.PreferredNumber, b.PreferredNumber);
    EXPECT_EQ(a.Nickname2, b.Nickname2);
    EXPECT_EQ(a.StoredValueD, b.StoredValueD);
    EXPECT_EQ(a.WaiverSeason, b.WaiverSeason);
    EXPECT_EQ(a.AgingGrowthStopped, b.AgingGrowthStopped);
    EXPECT_EQ(a.PlacementMarker, b.PlacementMarker);
    EXPECT_EQ(a.InjuryReplacement, b.InjuryReplacement);
    EXPECT_EQ(a.PostseasonCounter, b.PostseasonCounter);
    EXPECT_EQ(a.DevelopmentPoints[3], b.DevelopmentPoints[3]);
    EXPECT_EQ(a.NumberProposal, b.NumberProposal);
}

QByteArray playersFileBytes(const QList<CPlayer*>& players)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    EXPECT_TRUE(writePlayersFile(out, players));
    return bytes;
}

// Owns the players read in a test.
struct PlayerList {
    QList<CPlayer*> players;
    ~PlayerList() { qDeleteAll(players); }
};

TEST(PlayerFiles, PopulatedPlayerSurvivesTheRoundTrip)
{
    PlayerList written;
    written.players.append(new CPlayer);
    populatePlayerFiles(*written.players[0]);
    written.players.append(new CPlayer);
    written.players[1]->id = 1;

    const QByteArray bytes = playersFileBytes(written.players);
    QDataStream in(bytes);
    PlayerList read;
    int32_t version = -1;
    ASSERT_TRUE(readPlayersFile(in, read.players, true, &version));
    EXPECT_EQ(version, CPlayer::kRecordVersion);
    EXPECT_TRUE(in.atEnd());
    ASSERT_EQ(read.players.size(), 2);
    expectSameStored(*written.players[0], *read.players[0]);
    EXPECT_EQ(read.players[0]->InRetiredList, 1);
    EXPECT_EQ(read.players[0]->Contracts[0].RoleComplaint, 0);  // not stored

    // What was read writes the same bytes again.
    EXPECT_EQ(playersFileBytes(read.players), bytes);
}

// A long career's file written into memory has its records encoded in parts at once: the bytes are those a file
// written record by record holds, and they read back to the same records. A list with an empty place is written as
// one part, with the default record in that place.
TEST(PlayerFiles, ALongListWrittenInPartsGivesTheBytesOfOneWrite)
{
    PlayerList written;
    constexpr int kCount = 5003;
    for (int i = 0; i < kCount; ++i) {
        auto* player = new CPlayer;
        if (i % 97 == 0)
            populatePlayerFiles(*player);
        player->id = i;
        player->weight = uint16_t(150 + i % 101);
        player->JerseyNumber = uint16_t(i % 99);
        if (i % 7 == 0 && i % 97 != 0)
            player->AddTransaction(TRANSACTION_SIGNING, i, -1, 3, QStringLiteral("Sent Down"), -1);
        written.players.append(player);
    }
    // Into a file the records are written one after the other.
    const auto writtenToFile = [](const QList<CPlayer*>& players) {
        QTemporaryFile file;
        EXPECT_TRUE(file.open());
        QDataStream out(&file);
        EXPECT_TRUE(writePlayersFile(out, players));
        EXPECT_TRUE(file.seek(0));
        return file.readAll();
    };
    const QByteArray inParts = playersFileBytes(written.players);
    EXPECT_EQ(inParts, writtenToFile(written.players));

    QDataStream in(inParts);
    PlayerList read;
    ASSERT_TRUE(readPlayersFile(in, read.players, false));
    EXPECT_TRUE(in.atEnd());
    ASSERT_EQ(read.players.size(), kCount);
    for (int i = 0; i < kCount; ++i) {
        SCOPED_TRACE(i);
        if (i % 97 == 0) {
            expectSameStored(*written.players[i], *read.players[i]);
        } else {
            EXPECT_EQ(read.players[i]->id, i);
            EXPECT_EQ(read.players[i]->weight, written.players[i]->weight);
            EXPECT_EQ(read.players[i]->JerseyNumber, written.players[i]->JerseyNumber);
        }
    }
    EXPECT_EQ(playersFileBytes(read.players), inParts);

    // Written in an earlier compact form (each transaction's text in full, and then each double in its 64 bits too),
    // every part encoded beside the writer takes that form: the file reads back to the same records.
    for (const int32_t version : {kUncodedTextsCompactFileVersion, kUnpackedCompactFileVersion}) {
        SCOPED_TRACE(version);
        QByteArray earlier;
        {
            const CompactPlayerRecords uncodedTexts(false);
            std::optional<record_codec::UnpackedDoubles> unpacked;
            if (version == kUnpackedCompactFileVersion)
                unpacked.emplace();
            earlier = playersFileBytes(written.players);
        }
        EXPECT_GT(earlier.size(), inParts.size());
        QDataStream(&earlier, QIODevice::WriteOnly) << version;
        QDataStream old(earlier);
        PlayerList again;
        ASSERT_TRUE(readPlayersFile(old, again.players, false));
        EXPECT_EQ(playersFileBytes(again.players), inParts);
    }

    CPlayer* taken = written.players[2500];
    written.players[2500] = nullptr;
    const QByteArray withEmptyPlace = playersFileBytes(written.players);
    EXPECT_EQ(withEmptyPlace, writtenToFile(written.players));
    written.players[2500] = taken;
    EXPECT_NE(withEmptyPlace, inParts);
}

// The program-wide counts that building player records moves.
using ChangeCounts = std::array<uint64_t, 6>;

ChangeCounts changeCountsNow()
{
    return {g_clubChanges,       g_organisationChanges, g_contractClubChanges,
            g_rightsTeamChanges, g_playerSlotsFreed,    g_tryoutTypeChanges.load()};
}

ChangeCounts changeCountsSince(const ChangeCounts& before)
{
    const ChangeCounts now = changeCountsNow();
    ChangeCounts moved{};
    for (size_t i = 0; i < moved.size(); ++i)
        moved[i] = now[i] - before[i];
    return moved;
}

// A long career's list: every 97th player with something in every list, every 13th a free place, the others
// plain records that differ in a few values. With `falseStart`, every record's last text reads like the head of a
// record.
void fillLongList(QList<CPlayer*>& players, int count, bool falseStart = false)
{
    // Three name ids and a birth date, as six 32-bit numbers most significant half first.
    const ushort head[] = {0, 3, 0, 4, 0xFFFF, 0xFFFF, 0, 1996, 0, 2, 0, 29};
    for (int i = 0; i < count; ++i) {
        auto* player = new CPlayer;
        if (i % 97 == 0)
            populatePlayerFiles(*player);
        player->id = i;
        player->weight = uint16_t(150 + i % 101);
        player->JerseyNumber = uint16_t(i % 99);
        if (i % 13 == 5)
            player->SetSlotFree(true);
        if (falseStart)
            player->Nickname2 = QString::fromUtf16(head, int(std::size(head)));
        players.append(player);
    }
}

// The bytes of the retired file a save writes for these players.
QByteArray retiredFileBytes(const QList<CPlayer*>& players)
{
    setRetiredFileSource(QString());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    EXPECT_TRUE(writeRetiredPlayersFile(out, players));
    return bytes;
}

QByteArray streamFormBytes(const QList<CPlayer*>& players)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    EXPECT_TRUE(rkv_test::writeStreamFormPlayersFile(out, players));
    return bytes;
}

// The forms a long players file comes in: the active players' file and the retired file of the compact form, and
// the active players' file of the stream form that every earlier build wrote.
struct FileForm {
    const char* name;
    bool retiredList;
    bool compact;
    QByteArray (*bytes)(const QList<CPlayer*>&);
};
const FileForm kFileForms[] = {
    {"players.dat", false, true, playersFileBytes},
    {"players.dat of the stream form", false, false, streamFormBytes},
    {"retired.dat", true, true, retiredFileBytes},
};

// The same bytes read from a file device: one reading, record after record.
bool readFromFile(const QByteArray& bytes, bool retiredList, QList<CPlayer*>& players)
{
    QTemporaryFile file;
    if (!file.open() || file.write(bytes) != bytes.size() || !file.seek(0))
        return false;
    QDataStream in(&file);
    PlayerFileReading reading;
    const bool read = readPlayersFile(in, players, retiredList, reading) && in.atEnd();
    EXPECT_EQ(reading.readBeside, 0);
    return read;
}

// Reads the bytes in memory, where a long file is read in parts, and from a file, one record after another: the same
// records in their order, and the same program-wide counts moved. The records read in memory go to `inParts`.
void expectReadInPartsAsAlone(const QByteArray& bytes, bool retiredList, int count, PlayerList& inParts,
                              PlayerFileReading& reading)
{
    PlayerList alone;
    ChangeCounts before = changeCountsNow();
    ASSERT_TRUE(readFromFile(bytes, retiredList, alone.players));
    const ChangeCounts movedAlone = changeCountsSince(before);

    before = changeCountsNow();
    QDataStream in(bytes);
    ASSERT_TRUE(readPlayersFile(in, inParts.players, retiredList, reading));
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(changeCountsSince(before), movedAlone);
    ASSERT_EQ(inParts.players.size(), count);
    EXPECT_EQ(playersFileBytes(inParts.players), playersFileBytes(alone.players));
}

// A long career's file in memory is read in two parts at once, the later one on a thread of its own. Both files'
// forms give the records, in their order, and the program-wide counts their building moves, of one reading.
TEST(PlayerFiles, ALongFileReadInPartsAtOnceGivesTheRecordsAndCountsOfOneReading)
{
    PlayerList written;
    constexpr int kCount = 5003;
    fillLongList(written.players, kCount);
    for (const FileForm& form : kFileForms) {
        SCOPED_TRACE(form.name);
        const bool retiredList = form.retiredList;
        const QByteArray bytes = form.bytes(written.players);

        PlayerList alone;
        ChangeCounts before = changeCountsNow();
        ASSERT_TRUE(readFromFile(bytes, retiredList, alone.players));
        const ChangeCounts movedAlone = changeCountsSince(before);

        PlayerList inParts;
        inParts.players.append(nullptr);  // what was there stays first
        before = changeCountsNow();
        QDataStream in(bytes);
        PlayerFileReading reading;
        ASSERT_TRUE(readPlayersFile(in, inParts.players, retiredList, reading));
        EXPECT_TRUE(in.atEnd());
        EXPECT_EQ(changeCountsSince(before), movedAlone);
        EXPECT_GT(reading.readBeside, 0);
        EXPECT_LT(reading.readBeside, kCount);
        ASSERT_EQ(inParts.players.size(), kCount + 1);
        EXPECT_EQ(inParts.players.takeFirst(), nullptr);

        EXPECT_EQ(playersFileBytes(inParts.players), playersFileBytes(alone.players));
        for (int i = 0; i < kCount; i += 97) {
            SCOPED_TRACE(i);
            expectSameStored(*written.players[i], *inParts.players[i]);
            EXPECT_EQ(inParts.players[i]->InRetiredList, retiredList ? 1 : 0);
        }
    }
}

// A longer file is read in four parts or more at once (more on a processor of more threads), each ending where the
// next starts: the records, in their order, and the counts are one reading's. Damaged in its second or its last part, it is refused whole as one reading refuses it.
TEST(PlayerFiles, ALongerFileReadInFourPartsOrMoreGivesTheRecordsAndCountsOfOneReading)
{
    PlayerList written;
    constexpr int kCount = 12300;
    fillLongList(written.players, kCount);
    for (const FileForm& form : kFileForms) {
        SCOPED_TRACE(form.name);
        const bool retiredList = form.retiredList;
        const QByteArray bytes = form.bytes(written.players);

        PlayerList inParts;
        PlayerFileReading reading;
        expectReadInPartsAsAlone(bytes, retiredList, kCount, inParts, reading);
        // Three parts or more read beside this one.
        EXPECT_GT(reading.readBeside, kCount / 2);
        EXPECT_LT(reading.readBeside, kCount);
        if (HasFatalFailure())
            return;
        for (int i = 0; i < kCount; i += 97 * 7) {
            SCOPED_TRACE(i);
            expectSameStored(*written.players[i], *inParts.players[i]);
        }

        for (const int at : {bytes.size() * 3 / 8, bytes.size() * 7 / 8}) {
            SCOPED_TRACE(at);
            QByteArray garbled = bytes;
            for (int i = at; i < at + 64; ++i)
                garbled[i] = char(0xFF);
            for (const QByteArray& damaged : {garbled, bytes.left(at)}) {
                PlayerList damagedAlone;
                const bool readAlone = readFromFile(damaged, retiredList, damagedAlone.players);
                PlayerList read;
                read.players.append(nullptr);
                QDataStream from(damaged);
                const bool readInParts = readPlayersFile(from, read.players, retiredList) && from.atEnd();
                EXPECT_EQ(readInParts, readAlone);
                if (damaged.size() < bytes.size() || form.compact) {
                    EXPECT_FALSE(readInParts);
                }
                if (!readInParts) {
                    EXPECT_EQ(read.players.size(), 1);
                } else {
                    read.players.removeFirst();
                    EXPECT_EQ(playersFileBytes(read.players), playersFileBytes(damagedAlone.players));
                }
            }
        }
    }
}

// The retirements of a few seasons are few records but long careers: a file of fewer records than a long list, but
// megabytes of them, is read in parts too, and gives the records and counts of one reading.
TEST(PlayerFiles, AFileOfFewLongCareersIsReadInPartsAsALongListIs)
{
    PlayerList written;
    constexpr int kCount = 1800;
    fillLongList(written.players, kCount);
    for (int i = 0; i < kCount; ++i) {
        CPlayer& player = *written.players[i];
        if (player.IsSlotFree())
            continue;
        for (int year = 1990; year < 2010; ++year) {
            auto* line = new SkaterSeasonLine;
            line->year = year;
            line->goals = (i + year) % 50;
            line->assists = (i * 3 + year) % 60;
            player.SkaterSeasonLines.append(line);
        }
    }
    for (const FileForm& form : kFileForms) {
        SCOPED_TRACE(form.name);
        const QByteArray bytes = form.bytes(written.players);
        ASSERT_GE(bytes.size(), 2 << 20) << "megabytes of records";
        PlayerList inParts;
        PlayerFileReading reading;
        expectReadInPartsAsAlone(bytes, form.retiredList, kCount, inParts, reading);
        EXPECT_GT(reading.readBeside, 0) << "later parts read beside the first";
        EXPECT_LT(reading.readBeside, kCount);
    }
}

// Where the bytes past the middle read like a record's head inside a record (a text of the stream form holds its
// characters as they are), the later part finds that the records from that place do not read and starts at a later
// place where they do: the first part meets it there, and the records and counts are those of one reading.
TEST(PlayerFiles, AFalseRecordHeadPastTheMiddleIsPassedOverByTheLaterPart)
{
    PlayerList written;
    constexpr int kCount = 4097;
    fillLongList(written.players, kCount, true);
    {
        const bool retiredList = false;
        const QByteArray bytes = streamFormBytes(written.players);
        PlayerList alone;
        ChangeCounts before = changeCountsNow();
        ASSERT_TRUE(readFromFile(bytes, retiredList, alone.players));
        const ChangeCounts movedAlone = changeCountsSince(before);

        PlayerList inParts;
        before = changeCountsNow();
        QDataStream in(bytes);
        PlayerFileReading reading;
        ASSERT_TRUE(readPlayersFile(in, inParts.players, retiredList, reading));
        EXPECT_TRUE(in.atEnd());
        EXPECT_GT(reading.readBeside, 0);
        EXPECT_LT(reading.readBeside, kCount);
        EXPECT_EQ(changeCountsSince(before), movedAlone);
        ASSERT_EQ(inParts.players.size(), kCount);
        EXPECT_EQ(playersFileBytes(inParts.players), playersFileBytes(alone.players));
    }
}

// A long file damaged in its later part, or cut short there, reads as one reading reads it: refused whole, with the
// list as it was.
TEST(PlayerFiles, ALongFileDamagedInItsLaterPartIsRefusedWhole)
{
    PlayerList written;
    fillLongList(written.players, 4500);
    for (const FileForm& form : kFileForms) {
        SCOPED_TRACE(form.name);
        const bool retiredList = form.retiredList;
        const QByteArray good = form.bytes(written.players);
        QByteArray garbled = good;
        for (int i = good.size() * 3 / 4; i < good.size() * 3 / 4 + 64; ++i)
            garbled[i] = char(0xFF);
        for (const QByteArray& damaged : {good.left(good.size() - 1), garbled}) {
            PlayerList alone;
            const bool readAlone = readFromFile(damaged, retiredList, alone.players);
            PlayerList read;
            read.players.append(nullptr);
            QDataStream in(damaged);
            const size_t lines = liveSeasonLines() + liveGameLines();
            PlayerFileReading reading;
            const bool readInParts = readPlayersFile(in, read.players, retiredList, reading) && in.atEnd();
            EXPECT_EQ(readInParts, readAlone);
            if (damaged.size() < good.size() || form.compact) {
                EXPECT_FALSE(readInParts);  // cut short; a run of 0xFF is no number of the compact form
            }
            if (!readInParts) {
                // Every part's lines, and the room its reading took for lines it never read, went back.
                EXPECT_EQ(liveSeasonLines() + liveGameLines(), lines);
                EXPECT_EQ(read.players.size(), 1);
                EXPECT_EQ(reading.readBeside, 0);
            } else {
                read.players.removeFirst();
                EXPECT_EQ(playersFileBytes(read.players), playersFileBytes(alone.players));
            }
        }
    }
}

// The retired file read on a thread of its own: the records and the counts are the world's only when taken, and
// then they are those of reading the file in place. A damaged file, bytes past the records and a missing file take
// nothing.
TEST(PlayerFiles, TheRetiredFileReadAheadIsTakenWithTheCountsOfAReadingInPlace)
{
    PlayerList written;
    fillLongList(written.players, 4500);
    const QByteArray good = retiredFileBytes(written.players);
    PlayerList inPlace;
    ChangeCounts before = changeCountsNow();
    {
        QDataStream in(good);
        ASSERT_TRUE(readPlayersFile(in, inPlace.players, true));
    }
    const ChangeCounts movedInPlace = changeCountsSince(before);

    const auto writtenFile = [](QTemporaryFile& file, const QByteArray& bytes) {
        return file.open() && file.write(bytes) == bytes.size() && file.flush();
    };
    {
        QTemporaryFile file;
        ASSERT_TRUE(writtenFile(file, good));
        before = changeCountsNow();
        RetiredPlayersAhead ahead(file.fileName());
        PlayerList taken;
        int32_t version = -1;
        EXPECT_EQ(changeCountsSince(before), ChangeCounts{});  // the thread holds what it moves
        ASSERT_EQ(ahead.take(taken.players, &version), RetiredPlayersAhead::Outcome::Read);
        EXPECT_EQ(version, CPlayer::kRecordVersion);
        EXPECT_EQ(changeCountsSince(before), movedInPlace);
        EXPECT_EQ(playersFileBytes(taken.players), playersFileBytes(inPlace.players));
    }

    QByteArray garbled = good;
    for (int i = good.size() / 3; i < good.size() / 3 + 64; ++i)
        garbled[i] = char(0xFF);
    const std::pair<QByteArray, RetiredPlayersAhead::Outcome> cases[] = {
        {good.left(good.size() - 2), RetiredPlayersAhead::Outcome::Damaged},
        {garbled, RetiredPlayersAhead::Outcome::Damaged},
        {good + QByteArray(3, '\0'), RetiredPlayersAhead::Outcome::NotWhole},
    };
    for (const auto& c : cases) {
        QTemporaryFile file;
        ASSERT_TRUE(writtenFile(file, c.first));
        before = changeCountsNow();
        PlayerList taken;
        taken.players.append(nullptr);
        int32_t version = -1;
        {
            RetiredPlayersAhead ahead(file.fileName());
            EXPECT_EQ(ahead.take(taken.players, &version), c.second);
        }
        EXPECT_EQ(taken.players.size(), 1);
        EXPECT_EQ(version, -1);
        EXPECT_EQ(changeCountsSince(before), ChangeCounts{});
    }
    PlayerList none;
    RetiredPlayersAhead missing(QStringLiteral("/nonexistent/retired.dat"));
    EXPECT_EQ(missing.take(none.players, nullptr), RetiredPlayersAhead::Outcome::NotOpened);
    EXPECT_TRUE(none.players.isEmpty());
}

// A long career's retired list is fingerprinted on several threads, each over a stretch of its own: a save into the
// folder whose file holds the list takes every record unchanged since, encodes exactly those changed in any stretch
// (the first, a middle one's edges, the last), and writes the bytes of a save that encodes them all.
TEST(PlayerFiles, ALongRetiredListFingerprintedOnThreadsTakesOnlyItsUnchangedRecords)
{
    PlayerList retired;
    constexpr int kCount = 9001;
    fillLongList(retired.players, kCount);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("retired.dat"));
    // A save's write into its buffer from the folder's file named as its source (or none).
    const auto writtenFrom = [&](const QString& source) {
        setRetiredFileSource(source);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        EXPECT_TRUE(writeRetiredPlayersFile(out, retired.players));
        setRetiredFileSource(QString());
        return bytes;
    };
    const auto keptInFolder = [&](const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
        file.close();
        keepWrittenRetiredFile(path);
    };
    const QByteArray first = writtenFrom(QString());
    EXPECT_EQ(retiredRecordsTakenFromFile(), 0);
    keptInFolder(first);

    writtenFrom(path);
    EXPECT_TRUE(retiredFileWrittenUnchanged());
    EXPECT_EQ(retiredRecordsTakenFromFile(), kCount);

    // The stretches of four threads end near a quarter of the list each.
    const int changed[] = {0, kCount / 4 - 1, kCount / 4, kCount / 2 + 7, kCount - 1};
    for (int i : changed) {
        CPlayer* player = retired.players.at(i);
        player->weight = uint16_t(player->weight + 1);
        player->AddTransaction(TRANSACTION_SIGNING, player->id, -1, 0, QStringLiteral("Late entry"), -1);
    }
    const QByteArray second = writtenFrom(path);
    EXPECT_FALSE(retiredFileWrittenUnchanged());
    EXPECT_EQ(retiredRecordsTakenFromFile(), kCount - int(std::size(changed)));
    EXPECT_NE(second, first);
    EXPECT_EQ(second, retiredFileBytes(retired.players));

    // Kept as the folder's file, it is the source of the next save, which finds it whole again and leaves it.
    keptInFolder(second);
    writtenFrom(path);
    EXPECT_TRUE(retiredFileWrittenUnchanged());
    EXPECT_EQ(retiredRecordsTakenFromFile(), kCount);
    forgetRetiredFileMemo();
}

// The save writes the players' file as the parts it was encoded in, one after the other, never copied into one
// block: a long list's parts, with or without room given from the previous file's size, and a short list's one
// part are the bytes of one write.
TEST(PlayerFiles, TheSavesPartsAreTheBytesOfOneWrite)
{
    PlayerList written;
    for (int i = 0; i < 4500; ++i) {
        auto* player = new CPlayer;
        if (i % 61 == 0)
            populatePlayerFiles(*player);
        player->id = i;
        player->weight = uint16_t(160 + i % 71);
        written.players.append(player);
    }
    const auto joined = [](const std::vector<QByteArray>& parts) {
        QByteArray bytes;
        for (const QByteArray& part : parts)
            bytes.append(part);
        return bytes;
    };
    const QByteArray whole = playersFileBytes(written.players);
    std::vector<QByteArray> parts;
    ASSERT_TRUE(encodePlayersFileParts(written.players, parts));
    EXPECT_GT(parts.size(), size_t(2));  // the frame and the records' parts
    EXPECT_EQ(joined(parts), whole);
    ASSERT_TRUE(encodePlayersFileParts(written.players, parts, whole.size()));
    EXPECT_EQ(joined(parts), whole);
    ASSERT_TRUE(encodePlayersFileParts(written.players, parts, 64));  // room far too small: the parts grow
    EXPECT_EQ(joined(parts), whole);

    const QList<CPlayer*> few = written.players.mid(0, 40);
    ASSERT_TRUE(encodePlayersFileParts(few, parts, whole.size()));
    EXPECT_EQ(parts.size(), size_t(1));
    EXPECT_EQ(joined(parts), playersFileBytes(few));
}

// The bytes a writer gives the save's staged file as it encodes them, and whether the writer and the file took them.
struct WrittenIntoFile {
    bool encoded = false;
    bool failed = false;
    int error = 0;
    qint64 given = 0;
    QByteArray onDisk;
};

WrittenIntoFile writtenIntoFile(const QString& path, const std::function<bool(QDataStream&)>& writer)
{
    WrittenIntoFile written;
    {
        platform::FileBeingWritten device(path);
        QDataStream out(&device);
        written.encoded = writer(out);
        written.given = device.pos();
        platform::WrittenFile file = device.finish();
        written.failed = device.failed();
        written.error = device.error();
        EXPECT_EQ(file.isOpen(), !written.failed);
    }
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        written.onDisk = file.readAll();
    return written;
}

// A long list written straight into its file, its blocks encoded on threads and written in their order, holds the
// bytes of one write into memory. A disk that fills inside the file's second piece leaves the bytes that fit, the
// write fails as on a full disk, and the writer still gives every byte, so that the file's size is known.
TEST(PlayerFiles, ALongListWrittenIntoItsFileAsItIsEncodedHoldsTheBytesOfOneWrite)
{
    PlayerList written;
    fillLongList(written.players, 9907);
    const QByteArray whole = playersFileBytes(written.players);
    ASSERT_GT(whole.size(), 3 << 20);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("tmp_players.dat"));
    const auto writer = [&](QDataStream& out) { return writePlayersFile(out, written.players); };
    const WrittenIntoFile full = writtenIntoFile(path, writer);
    EXPECT_TRUE(full.encoded);
    EXPECT_FALSE(full.failed);
    EXPECT_EQ(full.given, whole.size());
    EXPECT_TRUE(full.onDisk == whole);

    const qint64 room = (qint64(1) << 20) + 4321;
    platform::setRoomOnDiskForFile(QStringLiteral("tmp_players.dat"), room);
    const WrittenIntoFile cut = writtenIntoFile(path, writer);
    platform::setRoomOnDiskForFile(QString(), -1);
    EXPECT_TRUE(cut.encoded);
    EXPECT_TRUE(cut.failed);
    EXPECT_EQ(cut.error, ENOSPC);
    EXPECT_EQ(cut.given, whole.size());
    EXPECT_TRUE(cut.onDisk == whole.left(int(room)));
}

// The retired file written straight into its staged file, taking its unchanged records from the folder's file, holds
// the bytes of a save into memory and leaves the same memo: kept as the folder's file, the next save finds it whole.
TEST(PlayerFiles, TheRetiredFileWrittenIntoItsFileAsItIsEncodedHoldsTheBytesAndMemoOfOneWriteIntoMemory)
{
    PlayerList retired;
    constexpr int kCount = 9001;
    fillLongList(retired.players, kCount);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("retired.dat"));
    const QString staged = folder.filePath(QStringLiteral("tmp_retired.dat"));
    const auto writer = [&](QDataStream& out) { return writeRetiredPlayersFile(out, retired.players); };
    const auto keptInFolder = [&](const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
        file.close();
        keepWrittenRetiredFile(path);
    };
    // Nothing to take from: every record encoded, in blocks, into the file.
    setRetiredFileSource(QString());
    const WrittenIntoFile first = writtenIntoFile(staged, writer);
    EXPECT_TRUE(first.encoded);
    EXPECT_EQ(retiredRecordsTakenFromFile(), 0);
    EXPECT_TRUE(first.onDisk == retiredFileBytes(retired.players));
    setRetiredFileSource(QString());
    keptInFolder(first.onDisk);

    // Records changed at the list's head, in its middle and at its end: the runs between them come from the file.
    for (int i : {0, 1, kCount / 3, kCount / 3 + 1, 2 * kCount / 3, kCount - 1}) {
        CPlayer* player = retired.players.at(i);
        player->weight = uint16_t(player->weight + 1);
        player->AddTransaction(TRANSACTION_SIGNING, player->id, -1, 0, QStringLiteral("Late entry"), -1);
    }
    setRetiredFileSource(path);
    const WrittenIntoFile second = writtenIntoFile(staged, writer);
    EXPECT_TRUE(second.encoded);
    EXPECT_FALSE(retiredFileWrittenUnchanged());
    EXPECT_EQ(retiredRecordsTakenFromFile(), kCount - 6);
    setRetiredFileSource(QString());
    EXPECT_TRUE(second.onDisk == retiredFileBytes(retired.players));

    // The second write's memo, kept for the folder's file it wrote: the next save finds every record there.
    setRetiredFileSource(path);
    writtenIntoFile(staged, writer);
    setRetiredFileSource(QString());
    keptInFolder(second.onDisk);
    setRetiredFileSource(path);
    const WrittenIntoFile third = writtenIntoFile(staged, writer);
    EXPECT_TRUE(third.encoded);
    EXPECT_TRUE(retiredFileWrittenUnchanged());
    EXPECT_EQ(retiredRecordsTakenFromFile(), kCount);
    setRetiredFileSource(QString());
    forgetRetiredFileMemo();
}

// A long career keeps every player's history for good: a loaded record holds its contracts, transactions, streaks,
// season lines and line chemistry at their number, each entry in its list's own array, with nothing left over.
TEST(PlayerFiles, ALoadedRecordHoldsItsHistoryAtItsLength)
{
    PlayerList written;
    written.players.append(new CPlayer);
    CPlayer& p = *written.players[0];
    populatePlayerFiles(p);
    for (int i = 0; i < 6; ++i) {
        p.AddContract();
        p.AddTransaction(TRANSACTION_SIGNING, 0, -1, 11 + i, QStringLiteral("Signing"), i);
        auto* line = new SkaterSeasonLine;
        line->year = uint16_t(2010 + i);
        line->gamesPlayed = uint16_t(60 + i);
        line->ratingDoubles[1] = 1.5 + i;
        line->flags[1] = i % 2 == 1;
        line->tailValues[0] = uint16_t(9 + i);
        p.SkaterSeasonLines.append(line);
    }
    for (int i = 0; i < 5; ++i)
        p.UpdateStreak(STREAK_POINTS, 40 + i, true);

    const QByteArray bytes = playersFileBytes(written.players);
    QDataStream in(bytes);
    PlayerList read;
    ASSERT_TRUE(readPlayersFile(in, read.players, false));
    ASSERT_EQ(read.players.size(), 1);
    const CPlayer& q = *read.players[0];
    ASSERT_EQ(q.Contracts.size(), p.Contracts.size());
    EXPECT_EQ(q.Contracts.capacity(), q.Contracts.size());
    ASSERT_EQ(q.Transactions.size(), p.Transactions.size());
    EXPECT_EQ(q.Transactions.capacity(), q.Transactions.size());
    EXPECT_EQ(q.Transactions.last().ToTeamId, 16);
    EXPECT_EQ(q.Transactions.last().ExtraValue, 5);
    ASSERT_EQ(q.StatusEntries.size(), p.StatusEntries.size());
    EXPECT_EQ(q.StatusEntries.capacity(), q.StatusEntries.size());
    EXPECT_EQ(q.LineChemistry.size(), CPlayer::kLineChemistrySlots);
    EXPECT_EQ(q.LineChemistry.capacity(), CPlayer::kLineChemistrySlots);
    ASSERT_EQ(q.SkaterSeasonLines.size(), p.SkaterSeasonLines.size());
    const SkaterSeasonLine& last = *q.SkaterSeasonLines.last();
    EXPECT_EQ(last.year, 2015);
    EXPECT_EQ(last.gamesPlayed, 65);
    EXPECT_EQ(last.ratingDoubles[1], 6.5);
    EXPECT_TRUE(last.flags[1]);
    EXPECT_EQ(last.tailValues[0], 14);
    EXPECT_EQ(playersFileBytes(read.players), bytes);
}

// Contracts hold the same few salary tables again and again: the contracts a load reads share one table for equal
// salaries, and a salary set on one of them changes only that contract.
TEST(PlayerFiles, EqualSalaryTablesShareOneTableAfterALoadAndPartAtAChange)
{
    PlayerList written;
    for (int i = 0; i < 3; ++i) {
        written.players.append(new CPlayer);
        written.players[i]->id = i;
        written.players[i]->AddContract();
        Contract& c = written.players[i]->Contracts.last();
        c.SetSalary(0, 0, i == 2 ? 800000 : 750000);
        c.SetSalary(1, 0, 775000);
    }
    // A new contract's unset table is one for all until its first salary.
    Contract fresh;
    Contract another;
    EXPECT_TRUE(fresh.Salaries.isSharedWith(another.Salaries));
    another.SetSalary(0, 0, 1);
    EXPECT_FALSE(fresh.Salaries.isSharedWith(another.Salaries));
    EXPECT_EQ(fresh.Salaries.value(0), -1);

    const QByteArray bytes = playersFileBytes(written.players);
    QDataStream in(bytes);
    PlayerList read;
    ASSERT_TRUE(readPlayersFile(in, read.players, false));
    ASSERT_EQ(read.players.size(), 3);
    Contract& first = read.players[0]->Contracts.last();
    Contract& second = read.players[1]->Contracts.last();
    const Contract& third = read.players[2]->Contracts.last();
    EXPECT_TRUE(first.Salaries.isSharedWith(second.Salaries));
    EXPECT_FALSE(first.Salaries.isSharedWith(third.Salaries));
    EXPECT_EQ(third.Salaries, written.players[2]->Contracts.last().Salaries);
    EXPECT_EQ(playersFileBytes(read.players), bytes);

    second.SetSalary(1, 0, 900000);
    EXPECT_FALSE(first.Salaries.isSharedWith(second.Salaries));
    EXPECT_EQ(first.Salaries, written.players[0]->Contracts.last().Salaries);
    EXPECT_NE(second.Salaries, first.Salaries);
}

// A long career holds the same few transaction texts hundreds of thousands of times: each is kept once, for the
// transactions the game records and for those a load reads.
TEST(PlayerFiles, EqualTransactionTextsShareOneStringInPlayAndAfterALoad)
{
    PlayerList written;
    for (int i = 0; i < 2; ++i) {
        written.players.append(new CPlayer);
        written.players[i]->id = i;
        // Built afresh each time, as a translated text is.
        const QString text = QStringLiteral("Sent") + QStringLiteral(" Down");
        written.players[i]->AddTransaction(TRANSACTION_SIGNING, i, -1, 11, text, 0);
        written.players[i]->AddTransaction(TRANSACTION_SIGNING, i, 11, 12, QString::number(40 + i), 0);
    }
    const QString& first = written.players[0]->Transactions[0].Text;
    EXPECT_EQ(first, QStringLiteral("Sent Down"));
    EXPECT_TRUE(first.isSharedWith(written.players[1]->Transactions[0].Text));
    EXPECT_EQ(written.players[1]->Transactions[1].Text, QStringLiteral("41"));  // other texts stay themselves
    EXPECT_FALSE(written.players[0]->Transactions[1].Text.isSharedWith(written.players[1]->Transactions[1].Text));

    const QByteArray bytes = playersFileBytes(written.players);
    QDataStream in(bytes);
    PlayerList read;
    ASSERT_TRUE(readPlayersFile(in, read.players, true, nullptr));
    ASSERT_EQ(read.players.size(), 2);
    ASSERT_EQ(read.players[1]->Transactions.size(), 2);
    EXPECT_EQ(read.players[1]->Transactions[0].Text, QStringLiteral("Sent Down"));
    EXPECT_TRUE(read.players[1]->Transactions[0].Text.isSharedWith(first));
    EXPECT_EQ(read.players[0]->Transactions[1].Text, QStringLiteral("40"));
    EXPECT_EQ(playersFileBytes(read.players), bytes);
}

TEST(PlayerFiles, LoadingFixesDraftHistoryRightsAndFreeSlots)
{
    CPlayer source;
    source.DraftHistory = QVector<int32_t>(25, 4);
    source.DraftHistory[2] = -7;
    source.DraftHistory[24] = -9;
    source.DraftHistoryCount = 3;
    source.LeagueRights = {
        {2, RightsTeamIdField(11)}, {5, RightsTeamIdField(RIGHTS_NOBODY)}, {2, RightsTeamIdField(12)}};
    source.SetSlotFree(true);
    source.InjuryHistory = {0x10005, 3};  // only the low 16 bits are kept

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    source.Save(out);
    QDataStream in(bytes);
    CPlayer loaded;
    ASSERT_TRUE(loaded.Load(in, CPlayer::kRecordVersion));
    ASSERT_EQ(loaded.DraftHistory.size(), 21);
    EXPECT_EQ(loaded.DraftHistory[2], -1);
    EXPECT_EQ(loaded.GetLeagueRightsCount(), 1);
    EXPECT_EQ(loaded.GetLeagueRightsTeam(2), 12);
    EXPECT_EQ(loaded.GetLeagueRightsTeam(5), RIGHTS_NOBODY);
    EXPECT_TRUE(loaded.IsSlotFree());
    EXPECT_FALSE(loaded.InUse);
    EXPECT_EQ(loaded.InjuryHistory, (QVector<int32_t>{5, 3}));
}

// Writes a player record in the layout of an older record version, item by item as the files of that version
// hold it, with distinct marker values, the dropped items included.
QByteArray oldRecord(int32_t version)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    const auto u16 = [&out](uint16_t v) { out << v; };
    const auto i32 = [&out](int32_t v) { out << v; };
    const auto flag = [&out](bool v) { out << v; };
    const auto dbl = [&out](double v) { out << v; };
    i32(21), i32(22), i32(-1);                       // name ids
    i32(1999), i32(4), i32(9);                        // birth date
    u16(2), u16(9999), u16(9999);                     // nationalities
    for (int i = 0; i < 6; ++i)                       // birth city, team preferences, team, person value
        i32(-1);
    u16(55), i32(50), i32(8);                         // contract mood, happiness, id
    out << QString() << QString() << QString();        // historical texts
    u16(180), u16(72), u16(SHOOTS_RIGHT);
    i32(2), u16(0), u16(0);                           // two position-rating values
    u16(6), u16(44);                                  // position count, jersey number
    flag(true), i32(-1), i32(0), flag(false);         // in use, franchise, roster status, dressed
    i32(0), u16(0), u16(100), u16(100);               // draft history, its count, reputation, fitness
    i32(-1), u16(0), out << QDate(1900, 1, 1), flag(false);
    if (version < 10)
        u16(0xBEEF);
    flag(false);                                      // injury on hold
    i32(0);                                           // contracts
    u16(0), i32(-1), i32(-1), flag(true), flag(false), u16(2);
    for (int i = 0; i < 9 + 8 + 7 + 2 + 7 + 7 + 9 + 2; ++i)  // every attribute
        u16(uint16_t(i + 1));
    i32(500), i32(600), i32(700);                     // potentials
    for (int i = 0; i < 10; ++i)
        u16(0);
    for (int i = 0; i < 5; ++i)
        u16(8);
    i32(0), u16(0), u16(1), u16(0);                   // injury history, its count, contract state, reserve
    i32(0), i32(1900), i32(1), i32(1), i32(-1);       // rights, waiver date, claim team
    i32(0), i32(0), i32(0), i32(0);                   // stat lines
    i32(-1), u16(0), flag(false), flag(false), i32(POSITION_RIGHT_DEFENCE);
    for (int i = 0; i < 8; ++i)
        u16(0);
    i32(0), i32(0), i32(-1);                          // physical and mental history, template
    for (int i = 0; i < 5; ++i)
        u16(0);
    i32(0), flag(false), flag(false), flag(false), i32(0), i32(0), out << QDate(1900, 1, 1);
    dbl(0), dbl(0), dbl(0), i32(-1), i32(-1), out << QDate(1900, 1, 1);
    flag(true), i32(-1), flag(false), u16(0), u16(0), u16(0), i32(0), dbl(0), dbl(0), i32(0), flag(false);
    if (version < 2) {
        ScoutReport report;
        report.teamId = 6;
        report.level = 3;
        i32(1);
        report.reportIndex = 0;
        out << report.reportIndex << report.playerId << int32_t(0xABCD);  // the value version 1 still kept
        out << int32_t(2010) << int32_t(5) << int32_t(6) << report.reliable << report.perceivedAbility
            << report.perceivedPotential << report.teamId << report.level << report.abilityError
            << report.potentialError;
        for (const QString& text : report.texts)
            out << text;
    }
    flag(false), flag(false), flag(false), u16(0), i32(-1), i32(-1);
    for (int i = 0; i < 5; ++i)
        flag(false);
    u16(0), u16(0);
    for (int i = 0; i < 5; ++i)
        flag(false);
    for (int i = 0; i < 5; ++i)
        u16(0);
    flag(false), flag(false);
    out << uint8_t(0) << uint8_t(0) << false << uint8_t(3);  // picture status, source, lock, face group
    if (version < 17) {
        i32(1), i32(2), i32(77), i32(78);
    }
    u16(0);
    if (version < 9)
        dbl(3.5);
    for (int i = 0; i < 6; ++i)
        u16(0);
    u16(2010);
    for (int i = 0; i < 5; ++i)
        dbl(0);
    u16(0), i32(0);                                   // happiness modifiers
    for (int i = 0; i < 5; ++i)
        dbl(0);
    u16(0), u16(0), u16(0), u16(0);
    i32(0);                                           // transactions
    u16(0), u16(120), flag(true);
    if (version < 21)
        flag(true);
    u16(3), u16(0), u16(96), flag(false), i32(-1);
    for (int i = 0; i < 5; ++i)
        dbl(0);
    flag(false), flag(false), out << QDate(2010, 1, 1);
    i32(0);                                           // absences
    if (version >= 1)
        i32(4);
    if (version >= 4)
        i32(0);
    if (version >= 6)
        u16(2);
    if (version >= 7)
        u16(1);
    if (version >= 8)
        flag(true);
    if (version >= 12)
        u16(5);
    if (version >= 13)
        u16(66);
    if (version >= 16)
        out << QStringLiteral("Nick");
    if (version >= 20)
        u16(20);
    if (version >= 22)
        u16(2015);
    if (version >= 23)
        flag(true), i32(2);
    if (version >= 24)
        i32(-2), i32(3);
    if (version >= 25)
        for (int i = 0; i < 5; ++i)
            dbl(0.5 * i);
    if (version >= 26)
        i32(31);
    return bytes;
}

TEST(PlayerFiles, EveryOlderRecordVersionReadsToTheEnd)
{
    for (int32_t version : {0, 1, 2, 3, 4, 6, 8, 9, 10, 12, 16, 17, 20, 21, 22, 23, 24, 25, 26}) {
        SCOPED_TRACE(version);
        const QByteArray bytes = oldRecord(version);
        QDataStream in(bytes);
        CPlayer player;
        ASSERT_TRUE(player.Load(in, version));
        EXPECT_TRUE(in.atEnd());
        EXPECT_EQ(player.JerseyNumber, 44);
        EXPECT_EQ(player.Position, POSITION_RIGHT_DEFENCE);
        EXPECT_EQ(player.GSkating, 51);  // the last of the 51 attributes
        EXPECT_EQ(player.GoaliePotential, 700);
        EXPECT_EQ(player.faceEthnicity, 3);
        EXPECT_EQ(player.CreatedYear, 2010);
        EXPECT_EQ(player.Condition, 96);
        EXPECT_EQ(player.RoleDate, QDate(2010, 1, 1));
        EXPECT_EQ(player.NationalTeamIndex, version >= 1 ? 4 : -1);
        EXPECT_EQ(player.InjuryStage, version >= 6 ? 2 : 0);
        EXPECT_EQ(player.StreakCounter, version >= 12 ? 5 : 0);
        EXPECT_EQ(player.Nickname2, version >= 16 ? QStringLiteral("Nick") : QString());
        EXPECT_EQ(player.StoredValueD, version >= 20 ? 20 : 0);
        EXPECT_EQ(player.WaiverSeason, version >= 22 ? 2015 : 9999);
        EXPECT_EQ(player.AgingGrowthStopped, version >= 23);
        EXPECT_EQ(player.PlacementMarker, version >= 23 ? 2 : -1);
        EXPECT_EQ(player.InjuryReplacement, version >= 24 ? -2 : -1);  // a recall still linked to him
        EXPECT_EQ(player.PostseasonCounter, version >= 24 ? 3 : 0);
        EXPECT_EQ(player.DevelopmentPoints[2], version >= 25 ? 1.0 : 0.0);
        EXPECT_EQ(player.NumberProposal, version >= 26 ? 31 : 0);  // no request kept before version 26
        ASSERT_EQ(player.ScoutReports.size(), version < 2 ? 1 : 0);
        if (version < 2) {
            EXPECT_EQ(player.ScoutReports[0]->teamId, 6);
            EXPECT_EQ(player.ScoutReports[0]->level, 3);
            EXPECT_EQ(player.ScoutReports[0]->updateDate, QDate(2010, 5, 6));
        }
    }
}

TEST(PlayerFiles, OlderFileVersionIsReadThroughTheFrame)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << int32_t(9) << int32_t(1);
    bytes.append(oldRecord(9));
    QDataStream in(bytes);
    PlayerList read;
    int32_t version = -1;
    ASSERT_TRUE(readPlayersFile(in, read.players, false, &version));
    EXPECT_EQ(version, 9);
    ASSERT_EQ(read.players.size(), 1);
    EXPECT_EQ(read.players[0]->InRetiredList, 0);
    EXPECT_EQ(read.players[0]->JerseyNumber, 44);
}

// Damaged files: nothing is added to the list and the reader says so.
TEST(PlayerFiles, DamagedPlayersFilesAreRefusedWhole)
{
    PlayerList written;
    for (int i = 0; i < 2; ++i) {
        written.players.append(new CPlayer);
        populatePlayerFiles(*written.players[i]);
    }
    const QByteArray good = playersFileBytes(written.players);

    std::vector<std::pair<const char*, QByteArray>> cases;
    for (int cut : {0, 3, 8, 40, good.size() / 2, good.size() - 1})
        cases.emplace_back("cut short", good.left(cut));
    QByteArray hugeCount = good;
    QDataStream(&hugeCount, QIODevice::WriteOnly) << int32_t(CPlayer::kRecordVersion) << int32_t(2000000000);
    cases.emplace_back("two billion players", hugeCount);
    QByteArray newer = good;
    QDataStream(&newer, QIODevice::WriteOnly) << int32_t(CPlayer::kRecordVersion + 1);
    cases.emplace_back("a newer version", newer);
    cases.emplace_back("garbage", QByteArray(4096, '\xff'));

    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        QDataStream in(c.second);
        PlayerList read;
        read.players.append(nullptr);  // what was there stays
        // The lines of the records read before the damage, and the room taken for lines not read, go back.
        const size_t lines = liveSeasonLines() + liveGameLines();
        EXPECT_FALSE(readPlayersFile(in, read.players, false));
        EXPECT_EQ(read.players.size(), 1);
        EXPECT_EQ(liveSeasonLines() + liveGameLines(), lines);
    }
}

// Patches one 32-bit value of a saved player record found by the bytes before it.
TEST(PlayerFiles, OutOfRangeValuesMakeARecordDamaged)
{
    CPlayer source;
    source.Position = POSITION_LEFT_WING;
    source.AddContract();

    const auto saved = [&source]() {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        source.Save(out);
        return bytes;
    };
    const auto loads = [](const QByteArray& bytes) {
        QDataStream in(bytes);
        CPlayer player;
        return player.Load(in, CPlayer::kRecordVersion);
    };
    ASSERT_TRUE(loads(saved()));

    source.Position = 9;
    EXPECT_FALSE(loads(saved()));
    source.Position = -2;
    EXPECT_FALSE(loads(saved()));
    source.Position = -1;
    EXPECT_TRUE(loads(saved()));

    // A salary table past fourteen slots.
    source.Contracts[0].Salaries.append(5);
    EXPECT_FALSE(loads(saved()));
}

TEST(ContractStream, RoundTripAndOversizedSalaryTable)
{
    Contract contract;
    contract.SetSalary(4, 1, 33);
    contract.LastAnsweredAverage = 123;
    contract.MajorRole = 3;
    contract.NoTradeTeams = {7};
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    contract.Save(out);
    QDataStream in(bytes);
    Contract loaded;
    ASSERT_TRUE(loaded.Load(in));
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(loaded.Salaries, contract.Salaries);
    EXPECT_EQ(loaded.LastAnsweredAverage, 123);
    EXPECT_EQ(loaded.MajorRole, 3);
    EXPECT_EQ(loaded.NoTradeTeams, QList<int32_t>{7});

    // A shorter stored table overwrites only its own values.
    contract.Salaries = {100, 50};
    bytes.clear();
    QDataStream shortOut(&bytes, QIODevice::WriteOnly);
    contract.Save(shortOut);
    QDataStream shortIn(bytes);
    Contract partial;
    ASSERT_TRUE(partial.Load(shortIn));
    EXPECT_EQ(partial.Salaries.size(), 28);
    EXPECT_EQ(partial.GetSalary(0, 0), 100);
    EXPECT_EQ(partial.GetSalary(1, 0), -1);
}

// Scouting reports and line chemistry.

struct TwoLists {
    TwoLists()
    {
        for (int i = 0; i < 3; ++i) {
            auto* p = new CPlayer;
            p->id = i;
            g_PlayerList.append(p);
        }
        auto* r = new CPlayer;
        r->id = 0;
        r->InRetiredList = 1;
        g_RetiredPlayerList.append(r);
    }
    ~TwoLists()
    {
        qDeleteAll(g_PlayerList);
        qDeleteAll(g_RetiredPlayerList);
        g_PlayerList.clear();
        g_RetiredPlayerList.clear();
    }
};

// The three blank players a scouting file of TwoLists is read into.
void addThreeBlankPlayers(PlayerList& target)
{
    for (int i = 0; i < 3; ++i)
        target.players.append(new CPlayer);
}

TEST(PlayerFiles, ScoutingReportsRoundTripAndDamage)
{
    TwoLists lists;
    auto* report = new ScoutReport;
    report->teamId = 4;
    report->perceivedAbility = 5.5;
    report->texts[5] = QStringLiteral("depth<br>");
    report->volatility = 2;
    report->scoutLeagueIndex = 1;
    report->scoutIndex = 3;
    report->updateDate = QDate(2017, 12, 1);
    g_PlayerList[1]->ScoutReports.append(report);
    g_PlayerList[1]->ScoutReports.append(new ScoutReport);

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    ASSERT_TRUE(writeScoutingFile(out, g_PlayerList));

    PlayerList target;
    addThreeBlankPlayers(target);
    {
        QDataStream in(bytes);
        ASSERT_TRUE(readScoutingFile(in, target.players));
        EXPECT_TRUE(in.atEnd());
    }
    ASSERT_EQ(target.players[1]->ScoutReports.size(), 2);
    const ScoutReport* loaded = target.players[1]->ScoutReports[0];
    EXPECT_EQ(loaded->teamId, 4);
    EXPECT_EQ(loaded->perceivedAbility, 5.5);
    EXPECT_EQ(loaded->texts[5], QStringLiteral("depth<br>"));
    EXPECT_EQ(loaded->volatility, 2);
    EXPECT_EQ(loaded->scoutIndex, 3);
    EXPECT_EQ(loaded->updateDate, QDate(2017, 12, 1));

    // Cut short: the reports read before the damage are taken off again.
    QDataStream cut(bytes.left(bytes.size() - 5));
    EXPECT_FALSE(readScoutingFile(cut, target.players));
    EXPECT_EQ(target.players[1]->ScoutReports.size(), 2);
    // A block count that does not match the players.
    target.players.append(nullptr);
    QDataStream mismatch(bytes);
    EXPECT_FALSE(readScoutingFile(mismatch, target.players));
    target.players.removeLast();
}

// The file holds each text of its reports once, in a table before them; a file of the earlier form, which held the
// texts in every report, reads to the same reports (null and empty texts kept apart), and a damaged table or a place
// outside it is refused.
TEST(PlayerFiles, TheScoutingFileHoldsEachTextOnceAndReadsItsEarlierFormAlike)
{
    TwoLists lists;
    for (int i = 0; i < 60; ++i) {
        auto* report = new ScoutReport;
        report->teamId = i;
        report->perceivedPotential = 6.25;
        for (int t = 0; t < 4; ++t)
            report->texts[t] =
                QStringLiteral("The scout's comment number %1 on what he has seen of the player.").arg(t);
        report->texts[4] = QStringLiteral("");  // empty; text 5 stays null
        g_PlayerList[i % 3]->ScoutReports.append(report);
    }
    QByteArray tabled;
    {
        QDataStream out(&tabled, QIODevice::WriteOnly);
        ASSERT_TRUE(writeScoutingFile(out, g_PlayerList));
    }
    QByteArray earlier;
    {
        QDataStream out(&earlier, QIODevice::WriteOnly);
        writeWorldFileFrame(out, CPlayer::kRecordVersion, g_PlayerList.size());
        for (const CPlayer* player : qAsConst(g_PlayerList))
            ASSERT_TRUE(player->SaveScoutReports(out));
    }
    EXPECT_LT(tabled.size(), earlier.size() / 4);

    for (const auto& [form, bytes] : {std::make_pair("text table", tabled), std::make_pair("earlier form", earlier)}) {
        SCOPED_TRACE(form);
        PlayerList target;
        addThreeBlankPlayers(target);
        QDataStream in(bytes);
        ASSERT_TRUE(readScoutingFile(in, target.players));
        EXPECT_TRUE(in.atEnd());
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(target.players[i]->ScoutReports.size(), 20);
            for (int r = 0; r < 20; ++r) {
                const ScoutReport& read = *target.players[i]->ScoutReports[r];
                const ScoutReport& wrote = *g_PlayerList[i]->ScoutReports[r];
                EXPECT_EQ(read.teamId, wrote.teamId);
                EXPECT_EQ(read.perceivedPotential, 6.25);
                for (int t = 0; t < 6; ++t) {
                    EXPECT_EQ(read.texts[t], wrote.texts[t]);
                    EXPECT_EQ(read.texts[t].isNull(), wrote.texts[t].isNull()) << t;
                }
            }
        }
    }

    // The table's count past the file's bytes, a text of the table cut short, a report's place outside the table.
    const int tableAt = 3 * 4;  // the frame's version and count, then the reports' version
    QByteArray hugeTable = tabled;
    {
        QDataStream patch(&hugeTable, QIODevice::ReadWrite);
        patch.device()->seek(tableAt);
        patch << int32_t(1 << 30);
    }
    int32_t tabledVersion = -1;
    QDataStream(tabled) >> tabledVersion;
    QByteArray outside;
    {
        QDataStream out(&outside, QIODevice::WriteOnly);
        writeWorldFileFrame(out, tabledVersion, 3);
        out << CPlayer::kRecordVersion << int32_t(1) << QStringLiteral("a");
        ScoutReport report;
        report.texts[0] = QStringLiteral("a");
        const QHash<QString, int32_t> places{{QStringLiteral("a"), 1}};  // the table holds one text
        out << int32_t(1);
        ASSERT_TRUE(report.Save(out, &places));
        out << int32_t(0) << int32_t(0);
        // A text the table lacks fails the write rather than being lost.
        QByteArray lost;
        QDataStream lossy(&lost, QIODevice::WriteOnly);
        const QHash<QString, int32_t> noPlaces;
        EXPECT_FALSE(report.Save(lossy, &noPlaces));
        EXPECT_NE(lossy.status(), QDataStream::Ok);
    }
    for (const QByteArray& damaged : {hugeTable, tabled.left(tableAt + 40), outside}) {
        PlayerList target;
        addThreeBlankPlayers(target);
        QDataStream in(damaged);
        EXPECT_FALSE(readScoutingFile(in, target.players));
        for (const CPlayer* player : qAsConst(target.players))
            EXPECT_TRUE(player->ScoutReports.isEmpty());
    }
}

// The reports of a long career say the same few texts over and over: the reports a load reads keep each once.
TEST(PlayerFiles, EqualScoutingTextsShareOneStringAfterALoad)
{
    TwoLists lists;
    for (int i = 0; i < 2; ++i) {
        auto* report = new ScoutReport;
        report->texts[0] = QStringLiteral("The strongest part of his game is his skating.");
        report->texts[1] = i == 0 ? QStringLiteral("He shoots well.") : QStringLiteral("He passes well.");
        g_PlayerList[i]->ScoutReports.append(report);
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    ASSERT_TRUE(writeScoutingFile(out, g_PlayerList));

    PlayerList target;
    addThreeBlankPlayers(target);
    QDataStream in(bytes);
    ASSERT_TRUE(readScoutingFile(in, target.players));
    ASSERT_EQ(target.players[0]->ScoutReports.size(), 1);
    ASSERT_EQ(target.players[1]->ScoutReports.size(), 1);
    ScoutReport& first = *target.players[0]->ScoutReports[0];
    const ScoutReport& second = *target.players[1]->ScoutReports[0];
    EXPECT_EQ(first.texts[0], QStringLiteral("The strongest part of his game is his skating."));
    EXPECT_TRUE(first.texts[0].isSharedWith(second.texts[0]));
    EXPECT_EQ(first.texts[1], QStringLiteral("He shoots well."));
    EXPECT_EQ(second.texts[1], QStringLiteral("He passes well."));
    EXPECT_FALSE(first.texts[1].isSharedWith(second.texts[1]));

    // A text written again is the report's own.
    first.texts[0] += QStringLiteral(" And his hands.");
    EXPECT_EQ(second.texts[0], QStringLiteral("The strongest part of his game is his skating."));
}

TEST(ScoutReportStream, OlderVersionsLayout)
{
    struct Case {
        int32_t version;
        bool extraBeforeDate, extraAfterTexts, scoutRef, volatility;
    };
    const Case cases[] = {{1, true, false, false, false}, {2, false, true, false, false},
                          {6, false, false, true, false}, {7, false, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << int32_t(2) << int32_t(15);
        if (c.extraBeforeDate)
            out << int32_t(99);
        out << int32_t(2015) << int32_t(3) << int32_t(4) << true << 4.5 << 7.0 << int32_t(9) << uint16_t(4) << 1.0
            << 2.0;
        for (int i = 0; i < 6; ++i)
            out << QStringLiteral("t%1").arg(i);
        if (c.extraAfterTexts)
            out << true << int32_t(5);
        if (c.scoutRef)
            out << int32_t(-1) << int32_t(12);
        if (c.volatility)
            out << uint16_t(3);
        QDataStream in(bytes);
        ScoutReport report;
        ASSERT_TRUE(report.Load(in, c.version));
        EXPECT_TRUE(in.atEnd());
        EXPECT_EQ(report.playerId, 15);
        EXPECT_EQ(report.updateDate, QDate(2015, 3, 4));
        EXPECT_EQ(report.teamId, 9);
        EXPECT_EQ(report.texts[5], QStringLiteral("t5"));
        EXPECT_EQ(report.scoutIndex, c.scoutRef ? 12 : -1);
        EXPECT_EQ(report.volatility, c.volatility ? 3 : 0);
    }
}

TEST(PlayerFiles, LineChemistryRoundTripWithActiveAndRetiredMates)
{
    TwoLists lists;
    CPlayer* first = g_PlayerList[0];
    first->LineChemistry[0] = {g_PlayerList[2], 88};
    first->LineChemistry[1] = {g_RetiredPlayerList[0], 51};
    g_RetiredPlayerList[0]->LineChemistry[9] = {g_PlayerList[1], 70};

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    ASSERT_TRUE(writeLineChemistryFile(out, g_PlayerList, g_RetiredPlayerList));

    for (CPlayer* p : g_PlayerList + g_RetiredPlayerList)
        p->ResetLineChemistry();
    QDataStream in(bytes);
    ASSERT_TRUE(readLineChemistryFile(in, g_PlayerList, g_RetiredPlayerList));
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(first->LineChemistry.size(), 10);  // replaced, not appended to the ten empty entries
    EXPECT_EQ(first->GetLineChemistry(g_PlayerList[2]), 88);
    EXPECT_EQ(first->GetLineChemistry(g_RetiredPlayerList[0]), 51);
    EXPECT_EQ(g_RetiredPlayerList[0]->GetLineChemistry(g_PlayerList[1]), 70);

    // Damaged: everybody keeps what he had.
    QDataStream cut(bytes.left(bytes.size() - 3));
    EXPECT_FALSE(readLineChemistryFile(cut, g_PlayerList, g_RetiredPlayerList));
    EXPECT_EQ(first->GetLineChemistry(g_PlayerList[2]), 88);
    EXPECT_EQ(g_RetiredPlayerList[0]->LineChemistry.size(), 10);
    // Blocks for another number of players.
    QDataStream mismatch(bytes);
    EXPECT_FALSE(readLineChemistryFile(mismatch, g_PlayerList.mid(1), g_RetiredPlayerList));
    EXPECT_EQ(first->GetLineChemistry(g_PlayerList[2]), 88);
}

TEST(PlayerFiles, LineMateIdsOutsideTheListsGiveEmptyEntries)
{
    TwoLists lists;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << int32_t(3) << true << int32_t(5) << uint8_t(60) << false << int32_t(-1) << uint8_t(10) << false
        << int32_t(1) << uint8_t(75);
    CPlayer player;
    player.LineChemistry.clear();
    QDataStream in(bytes);
    ASSERT_TRUE(player.LoadLineChemistry(in));
    ASSERT_EQ(player.LineChemistry.size(), 3);
    EXPECT_EQ(player.LineChemistry[0].LineMate, nullptr);
    EXPECT_EQ(player.LineChemistry[1].LineMate, nullptr);
    EXPECT_EQ(player.LineChemistry[2].LineMate, g_PlayerList[1]);
    EXPECT_EQ(player.LineChemistry[2].Value, 75);

    // A block claiming two billion entries allocates nothing and fails.
    QByteArray huge;
    QDataStream(&huge, QIODevice::WriteOnly) << int32_t(2000000000);
    QDataStream hugeIn(huge);
    EXPECT_FALSE(player.LoadLineChemistry(hugeIn));
    EXPECT_EQ(player.LineChemistry.size(), 3);
}

}  // namespace
