// Tests of the player records' byte forms: the compact records of "retired.dat" against the stream form, the
// retired file of the stream form every earlier build wrote, damaged compact files, and the stream form read from
// a buffer, from a file and in another byte order.
#include "support/stream_form_players.h"
#include "world/players/player.h"
#include "world/players/player_record_form.h"
#include "world/players/record_codec.h"
#include "world/players/retired_players_file.h"
#include "world/stat_lines.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <QtCore/QFile>
#include <QtCore/QTemporaryFile>
#include <QtCore/QtAlgorithms>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace retired_records_test {

// A retired player whose record holds every kind of value at its edges: negative and large numbers, doubles, null,
// empty and non-Latin texts, invalid dates, several contracts, season lines of both kinds, a game line,
// transactions and streaks.
CPlayer* careerPlayer(int32_t id)
{
    auto* p = new CPlayer;
    p->id = id;
    p->firstNameId = 12 + id;
    p->lastNameId = 70000;
    p->birthDate = QDate(1981, 2, 28);
    p->nation = 3;
    p->secondNation = -1;
    p->teamId = -1;
    p->FranchiseId = -1;
    p->HistoricalId = QString();                           // null
    p->HistoricalName = QStringLiteral("");                // empty
    p->HistoricalTeam = QStringLiteral("Škoda Plzeň 東京");  // beyond Latin-1
    p->Nickname2 = QStringLiteral("Nuge");
    p->weight = 212;
    p->height = 74;
    p->Reputation = 65535;
    p->Greed = 1;
    p->Ambition = 20;
    p->GSkating = 999;
    p->Ability = 7.125;
    p->PotentialRating = -0.0;
    p->GrowthRates[2] = std::numeric_limits<double>::denorm_min();
    p->DeclineBalances[4] = -1234.5678;
    p->DevelopmentPoints[1] = 1e300;
    p->InjuryDate = QDate();  // invalid
    p->RetirementDate = QDate(2031, 6, 30);
    p->DraftHistory = {4, 1999, 1, 3, 11, 3, 11};
    p->DraftHistoryCount = 1;
    p->InjuryHistory = {2, 14, 2005, 11, 3};
    p->InjuryHistoryCount = 1;
    p->retired = true;
    p->Position = POSITION_CENTRE;
    for (int c = 0; c < 3; ++c) {
        p->AddContract();
        Contract& contract = p->Contracts.last();
        contract.TeamId = 10 + c;
        contract.Status = CONTRACT_STATUS_ENDED;
        contract.CreatedDate = QDate(2000 + 3 * c, 7, 1);
        contract.EndDate = QDate(2003 + 3 * c, 6, 30);
        contract.SetSalary(0, 0, 9500000 + c);
        contract.SetSalary(1, 1, 750000);
        contract.FixedCapHit = -1;
        contract.Demand = std::numeric_limits<int32_t>::min();
        contract.Score = std::numeric_limits<int32_t>::max();
        contract.NoTradeTeams = {4, 7, 31};
        contract.TwoWay = c == 1;
    }
    for (int year = 1999; year < 2012; ++year) {
        auto* line = new SkaterSeasonLine;
        line->year = uint16_t(year);
        line->teamId = uint16_t(10 + year % 3);
        line->gameKind = 1;
        line->competitionId = -1;
        line->gamesPlayed = 82;
        line->goals = uint16_t(year - 1960);
        line->plusMinus = int16_t(-41);
        line->timeOnIce = 123456789;
        line->shotsOnGoal = 65535;
        line->gameRating = 612.75;
        line->flags[1] = true;
        p->SkaterSeasonLines.append(line);
    }
    auto* goalie = new GoalieSeasonLine;
    goalie->year = 2001;
    goalie->gamesPlayed = 3;
    goalie->goalsAgainst = 11;
    goalie->gameRating = 3.25;
    goalie->extraValue = 9;
    p->GoalieSeasonLines.append(goalie);
    auto* game = new SkaterGameLine;
    game->year = 2011;
    game->goals = 2;
    game->ratingDoubles[0] = 0.5;
    p->SkaterStatLines.append(game);
    p->AddTransaction(TRANSACTION_DRAFTED, id, -1, 11, QStringLiteral("Round 1"), 5);
    p->AddTransaction(TRANSACTION_SIGNING, id, 11, 12, QStringLiteral("Signing"), -1);
    p->AddTransaction(TRANSACTION_RETIREMENT_ARCHIVED, id, -1, 12, QString(), -1);
    p->Transactions[0].Date = QDate(1999, 6, 26);
    StatusEntry streak;
    streak.LeagueId = 2;
    streak.Kind = STREAK_GOALS;
    streak.Count = 6;
    streak.StartDate = QDate(2004, 10, 20);
    p->StatusEntries.append(streak);
    p->InRetiredList = 1;
    return p;
}

struct PlayerList {
    QList<CPlayer*> players;
    ~PlayerList() { qDeleteAll(players); }
};

QByteArray streamFormFile(const QList<CPlayer*>& players)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    EXPECT_TRUE(rkv_test::writeStreamFormPlayersFile(out, players));
    return bytes;
}

QByteArray compactFile(const QList<CPlayer*>& players)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    EXPECT_TRUE(writeRetiredPlayersFile(out, players));
    return bytes;
}

// Every stored value of a record, as the stream form writes it.
QByteArray recordBytes(const CPlayer& player)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    EXPECT_TRUE(player.Save(out));
    return bytes;
}

PlayerList careerPlayers()
{
    PlayerList list;
    for (int i = 0; i < 3; ++i)
        list.players.append(careerPlayer(i));
    list.players.append(nullptr);  // a missing record is written as a blank one
    return list;
}

int32_t fileVersion(const QByteArray& bytes)
{
    QDataStream in(bytes);
    int32_t version = -1;
    in >> version;
    return version;
}


TEST(RetiredRecords, CompactRecordsHoldEveryValueOfTheStreamFormInFewerBytes)
{
    const PlayerList written = careerPlayers();
    const QByteArray compact = compactFile(written.players);
    const QByteArray stream = streamFormFile(written.players);
    EXPECT_EQ(fileVersion(compact), kCompactRetiredFileVersion);
    EXPECT_EQ(fileVersion(stream), CPlayer::kRecordVersion);
    EXPECT_LT(compact.size(), stream.size() * 7 / 10);

    QDataStream in(compact);
    PlayerList read;
    int32_t version = -1;
    ASSERT_TRUE(readPlayersFile(in, read.players, true, &version));
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(version, CPlayer::kRecordVersion);  // the fields' version, as the stream form's file gives it
    ASSERT_EQ(read.players.size(), 4);
    const CPlayer blank;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(read.players[i], nullptr);
        EXPECT_EQ(read.players[i]->InRetiredList, 1);
        EXPECT_EQ(recordBytes(*read.players[i]), recordBytes(written.players[i] ? *written.players[i] : blank));
    }
    EXPECT_TRUE(read.players[0]->HistoricalId.isNull());
    EXPECT_FALSE(read.players[0]->HistoricalName.isNull());
    EXPECT_EQ(read.players[0]->HistoricalTeam, QStringLiteral("Škoda Plzeň 東京"));
    EXPECT_EQ(read.players[0]->SkaterSeasonLines.size(), 13);
    EXPECT_EQ(read.players[0]->SkaterSeasonLines[5]->plusMinus, -41);
    EXPECT_EQ(read.players[0]->Contracts[2].Demand, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(read.players[0]->Transactions[1].Text, QStringLiteral("Signing"));

    // What was read writes the same compact bytes again.
    EXPECT_EQ(compactFile(read.players), compact);
}

// The first compact files held each double in its 64 bits; the packed form gives most of a record's doubles (zeros,
// whole numbers, halves) a byte or a few. Every double reads back bit for bit, and a damaged count is refused.
TEST(RetiredRecords, PackedDoublesReadBackBitForBitAndADamagedOneIsRefused)
{
    const double values[] = {0.0,
                             -0.0,
                             1.0,
                             0.5,
                             612.75,
                             -1234.5678,
                             1e300,
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        record_codec::CompactWriter writer(out);
        for (double value : values)
            writer << value;
    }
    EXPECT_EQ(bytes.left(3), QByteArray("\x00\x01\x80", 3));  // zero takes a byte, minus zero two
    EXPECT_LT(bytes.size(), int(sizeof values));
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    QDataStream in(&buffer);
    {
        record_codec::CompactReader reader(in, buffer);
        for (double value : values) {
            double read = 1.0;
            reader >> read;
            EXPECT_EQ(std::memcmp(&read, &value, sizeof read), 0) << value;
        }
        EXPECT_EQ(reader.status(), QDataStream::Ok);
        EXPECT_EQ(reader.bytesLeft(), 0);
    }
    // A count past eight bytes, and a double cut short.
    for (const QByteArray& damaged :
         {QByteArray("\x09\x01\x02\x03\x04\x05\x06\x07\x08\x09", 10), QByteArray("\x03\x40", 2)}) {
        QByteArray copy = damaged;
        QBuffer from(&copy);
        ASSERT_TRUE(from.open(QIODevice::ReadOnly));
        QDataStream stream(&from);
        record_codec::CompactReader reader(stream, from);
        double read = 1.0;
        reader >> read;
        EXPECT_NE(reader.status(), QDataStream::Ok);
        EXPECT_EQ(read, 0.0);
    }
}

// The older forms are read by the record's own reader and the next save writes them in the current compact form:
// "retired.dat" of the stream form, as every build before the compact form wrote it (record version 26 and before),
// a file of the first compact form, which held each double in its 64 bits, and one of the second, which wrote each
// transaction's text in full (the current one is the smallest).
TEST(RetiredRecords, TheOlderFormsAreReadAndSavedInTheCurrentCompactForm)
{
    const PlayerList written = careerPlayers();
    const QByteArray current = compactFile(written.players);
    QByteArray firstCompact;
    QByteArray secondCompact;
    {
        const CompactPlayerRecords uncodedTexts(false);
        secondCompact = compactFile(written.players);
        const record_codec::UnpackedDoubles unpacked;
        firstCompact = compactFile(written.players);
    }
    QDataStream(&firstCompact, QIODevice::WriteOnly) << kUnpackedCompactFileVersion;
    QDataStream(&secondCompact, QIODevice::WriteOnly) << kUncodedTextsCompactFileVersion;
    EXPECT_LT(current.size(), secondCompact.size());
    EXPECT_LT(secondCompact.size(), firstCompact.size() * 9 / 10);
    EXPECT_EQ(fileVersion(current), kCompactRetiredFileVersion);

    for (const auto& [form, file] : {std::make_pair("stream form", streamFormFile(written.players)),
                                     std::make_pair("first compact form", firstCompact),
                                     std::make_pair("second compact form", secondCompact)}) {
        SCOPED_TRACE(form);
        QDataStream in(file);
        PlayerList read;
        int32_t version = -1;
        ASSERT_TRUE(readPlayersFile(in, read.players, true, &version));
        EXPECT_TRUE(in.atEnd());
        EXPECT_EQ(version, CPlayer::kRecordVersion);
        ASSERT_EQ(read.players.size(), 4);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(recordBytes(*read.players[i]), recordBytes(*written.players[i]));
        EXPECT_EQ(compactFile(read.players), current);
    }
}

TEST(RetiredRecords, ADamagedCompactFileIsRefusedWholeAndTheListStaysAsItWas)
{
    const PlayerList written = careerPlayers();
    const QByteArray good = compactFile(written.players);

    std::vector<std::pair<const char*, QByteArray>> cases;
    for (int cut : {4, 8, 10, 12, 40, good.size() / 3, good.size() / 2, good.size() - 1})
        cases.emplace_back("cut short", good.left(cut));
    QByteArray hugeCount = good;
    QDataStream(&hugeCount, QIODevice::WriteOnly) << kCompactRetiredFileVersion << int32_t(2000000000);
    cases.emplace_back("two billion players", hugeCount);
    QByteArray newerFields = good;
    QDataStream(&newerFields, QIODevice::WriteOnly)
        << kCompactRetiredFileVersion << int32_t(4) << int32_t(CPlayer::kRecordVersion + 1);
    cases.emplace_back("fields of a newer version", newerFields);
    QByteArray between = good;
    QDataStream(&between, QIODevice::WriteOnly) << int32_t(CPlayer::kRecordVersion + 1);
    cases.emplace_back("a version between the forms", between);
    QByteArray endless = good;
    for (int i = 40; i < 70; ++i)
        endless[i] = char(0xFF);  // numbers that never end, past the names and the birth date
    cases.emplace_back("numbers past 64 bits", endless);
    cases.emplace_back("garbage", QByteArray(4096, '\xff'));

    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        QDataStream in(c.second);
        PlayerList read;
        read.players.append(nullptr);  // what was there stays
        EXPECT_FALSE(readPlayersFile(in, read.players, true));
        EXPECT_NE(in.status(), QDataStream::Ok);
        EXPECT_EQ(read.players.size(), 1);
    }

    // Read as the active players' file, the damaged files are refused too.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        QDataStream in(c.second);
        PlayerList active;
        EXPECT_FALSE(readPlayersFile(in, active.players, false));
        EXPECT_TRUE(active.players.isEmpty());
    }
}

// The active players' file holds its records in the compact form too: they are read as the records written, as
// active players, and written again to the same bytes.
TEST(RetiredRecords, TheActivePlayersFileOfCompactRecordsHoldsEveryValueAndReadsAsActivePlayers)
{
    const PlayerList written = careerPlayers();
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        ASSERT_TRUE(writePlayersFile(out, written.players));
    }
    EXPECT_EQ(fileVersion(bytes), kCompactRetiredFileVersion);
    EXPECT_LT(bytes.size(), streamFormFile(written.players).size() * 7 / 10);
    QDataStream in(bytes);
    PlayerList read;
    int32_t version = -1;
    ASSERT_TRUE(readPlayersFile(in, read.players, false, &version));
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(version, CPlayer::kRecordVersion);
    ASSERT_EQ(read.players.size(), written.players.size());
    const CPlayer blank;
    for (int i = 0; i < read.players.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(read.players[i], nullptr);
        EXPECT_EQ(read.players[i]->InRetiredList, 0);
        EXPECT_EQ(recordBytes(*read.players[i]), recordBytes(written.players[i] ? *written.players[i] : blank));
    }
    QByteArray again;
    {
        QDataStream out(&again, QIODevice::WriteOnly);
        ASSERT_TRUE(writePlayersFile(out, read.players));
    }
    EXPECT_TRUE(again == bytes);
}

// A stream on a file reads the compact records from a copy of the rest of the file; what follows them stays the
// stream's to read.
TEST(RetiredRecords, CompactRecordsReadFromAFileLeaveTheBytesAfterThem)
{
    const PlayerList written = careerPlayers();
    QByteArray bytes = compactFile(written.players);
    {
        QDataStream out(&bytes, QIODevice::WriteOnly | QIODevice::Append);
        out << int32_t(77);
    }
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    ASSERT_EQ(file.write(bytes), bytes.size());
    ASSERT_TRUE(file.seek(0));
    QDataStream in(&file);
    PlayerList read;
    ASSERT_TRUE(readPlayersFile(in, read.players, true));
    ASSERT_EQ(read.players.size(), 4);
    EXPECT_EQ(recordBytes(*read.players[1]), recordBytes(*written.players[1]));
    int32_t after = 0;
    in >> after;
    EXPECT_EQ(after, 77);
    EXPECT_TRUE(in.atEnd());
}

// The stream form is read straight from a buffer's bytes, by the stream from a file, and by the stream in another
// byte order: the same values each way.
TEST(RetiredRecords, TheStreamFormReadsTheSameFromABufferAFileAndInAnotherByteOrder)
{
    const PlayerList written = careerPlayers();
    const QByteArray bytes = streamFormFile(written.players);

    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    ASSERT_EQ(file.write(bytes), bytes.size());
    ASSERT_TRUE(file.seek(0));
    QDataStream fromFile(&file);
    PlayerList readFromFile;
    ASSERT_TRUE(readPlayersFile(fromFile, readFromFile.players, false));
    EXPECT_TRUE(fromFile.atEnd());
    ASSERT_EQ(readFromFile.players.size(), 4);
    EXPECT_EQ(streamFormFile(readFromFile.players), bytes);

    QByteArray little;
    {
        QDataStream out(&little, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        ASSERT_TRUE(rkv_test::writeStreamFormPlayersFile(out, written.players));
    }
    EXPECT_EQ(little.size(), bytes.size());
    EXPECT_NE(little, bytes);
    QDataStream in(little);
    in.setByteOrder(QDataStream::LittleEndian);
    PlayerList readLittle;
    ASSERT_TRUE(readPlayersFile(in, readLittle.players, false));
    ASSERT_EQ(readLittle.players.size(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(recordBytes(*readLittle.players[i]), recordBytes(*written.players[i]));
}

}  // namespace retired_records_test
