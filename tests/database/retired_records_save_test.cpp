// The retired players' compact records through the game's own save and load: players who end their careers by the
// game's road are saved, loaded and saved again to the same files; a save of the stream form every earlier build
// wrote loads and is saved compact; a damaged retired file fails the load and loses nothing; players retired since
// the first file was written go to the recent file, until they outnumber the first file's, and those retired since the
// recent file was written to the latest file, until they outnumber the recent file's.
#include "database/database.h"
#include "foundation/globals.h"
#include "platform/durable_files.h"
#include "support/saved_game_folder.h"
#include "support/stream_form_players.h"
#include "world/players/player.h"
#include "world/players/player_record_form.h"
#include "world/players/record_codec.h"
#include "world/players/retired_players_file.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <QtCore/QBuffer>
#include <QtCore/QDataStream>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <gtest/gtest.h>

namespace retired_records_save_test {

using FolderBytes = QMap<QString, QByteArray>;

const QString kRetiredFile = QStringLiteral("retired.dat");
const QString kRecentFile = QStringLiteral("retired_recent.dat");
const QString kPlayersFile = QStringLiteral("players.dat");

FolderBytes worldFiles(const QDir& dir)
{
    FolderBytes files;
    for (const QString& name : dir.entryList({QStringLiteral("*.dat")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            files.insert(name, file.readAll());
    }
    return files;
}

bool writeFile(const QDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The names of the files that differ between two folders' files.
QStringList differingFiles(const FolderBytes& a, const FolderBytes& b)
{
    QStringList names;
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        if (b.value(it.key()) != it.value())
            names.append(it.key());
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        if (!a.contains(it.key()))
            names.append(it.key());
    return names;
}

int32_t fileVersion(const QByteArray& bytes)
{
    QDataStream in(bytes);
    int32_t version = -1;
    in >> version;
    return version;
}

// The records a retired file's frame counts.
int32_t fileRecords(const QByteArray& bytes)
{
    QDataStream in(bytes);
    int32_t version = -1;
    int32_t count = -1;
    in >> version >> count;
    return count;
}

// A player of the active list ends his career after a season with his club, by the game's own road.
void retireAfterASeason(int place)
{
    CPlayer* player = g_PlayerList.value(place, nullptr);
    ASSERT_NE(player, nullptr);
    ASSERT_FALSE(player->IsSlotFree());
    auto* line = new SkaterSeasonLine;
    line->year = 2019;
    line->leagueId = 0;
    line->gameKind = 1;
    line->gamesPlayed = uint16_t(40 + place);
    player->SkaterSeasonLines.append(line);
    const int before = g_RetiredPlayerList.size();
    player->ArchiveRetiredPlayer(g_TeamList.value(player->teamId, nullptr), true);
    ASSERT_EQ(g_RetiredPlayerList.size(), before + 1);
}

// Every stored value of each record of the list, in the stream form (nothing for an empty place).
QList<QByteArray> recordsOf(const QList<CPlayer*>& list)
{
    QList<QByteArray> records;
    for (const CPlayer* player : list) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        if (player)
            player->Save(out);
        records.append(bytes);
    }
    return records;
}

// Every stored value of each retired player; the list has no empty place.
QList<QByteArray> retiredRecords()
{
    EXPECT_FALSE(g_RetiredPlayerList.contains(nullptr));
    return recordsOf(g_RetiredPlayerList);
}

QList<QByteArray> activeRecords()
{
    return recordsOf(g_PlayerList);
}

class RetiredRecordsSaveTest : public ::testing::Test
{
protected:
    // The first players of the world end their careers after seasons with their clubs, by the game's own road.
    void SetUp() override
    {
        const int before = g_RetiredPlayerList.size();
        for (int i = 0; i < 3; ++i) {
            CPlayer* player = g_PlayerList.value(i, nullptr);
            ASSERT_NE(player, nullptr);
            CTeam* team = g_TeamList.value(player->teamId, nullptr);
            ASSERT_NE(team, nullptr);
            for (int year = 2015; year < 2020; ++year) {
                auto* line = new SkaterSeasonLine;
                line->year = uint16_t(year);
                line->teamId = uint16_t(team->id);
                line->leagueId = 0;
                line->gameKind = 1;
                line->gamesPlayed = 80;
                line->goals = uint16_t(10 + i + year % 7);
                line->plusMinus = int16_t(-7 + i);
                line->timeOnIce = 80 * 1100;
                line->gameRating = 480.5;
                player->SkaterSeasonLines.append(line);
            }
            player->AddTransaction(TRANSACTION_SIGNING, player->id, -1, team->id, QStringLiteral("Signing"), -1);
            player->ArchiveRetiredPlayer(team, true);
        }
        ASSERT_EQ(g_RetiredPlayerList.size(), before + 3);
        ASSERT_GE(g_RetiredPlayerList.last()->SkaterSeasonLines.size(), 5);
    }

    QDir gameDir() const { return m_game.gameDir(); }

    rkv_test::SavedGameFolder m_game;
};


// The first load leaves the placeholders of the retired players' places as the load reads a free place (not in
// use); from the first save of a loaded game on, a save, a load and a save give the same files.
TEST_F(RetiredRecordsSaveTest, RetiredPlayersAreSavedCompactAndASaveOfTheLoadedGameGivesTheSameFiles)
{
    ASSERT_TRUE(m_game.db->SaveGame());
    EXPECT_EQ(fileVersion(worldFiles(gameDir()).value(kRetiredFile)), kCompactRetiredFileVersion);
    ASSERT_TRUE(m_game.reload());
    ASSERT_TRUE(m_game.db->SaveGame());
    const FolderBytes first = worldFiles(gameDir());
    EXPECT_EQ(fileVersion(first.value(kRetiredFile)), kCompactRetiredFileVersion);

    ASSERT_TRUE(m_game.reload());
    const QList<QByteArray> loaded = retiredRecords();
    ASSERT_EQ(loaded.size(), 4);  // the saved world's own retired player and the three of this test
    for (int i = 0; i < g_RetiredPlayerList.size(); ++i) {
        EXPECT_EQ(g_RetiredPlayerList.at(i)->InRetiredList, 1);
        EXPECT_EQ(g_RetiredPlayerList.at(i)->id, i);
    }
    ASSERT_GE(g_RetiredPlayerList.last()->SkaterSeasonLines.size(), 5);
    EXPECT_EQ(g_RetiredPlayerList.last()->SkaterSeasonLines.last()->year, 2019);
    EXPECT_EQ(g_RetiredPlayerList.last()->SkaterSeasonLines.last()->plusMinus, -5);

    ASSERT_TRUE(m_game.db->SaveGame());
    EXPECT_EQ(differingFiles(worldFiles(gameDir()), first), QStringList());
    ASSERT_TRUE(m_game.reload());
    EXPECT_EQ(retiredRecords(), loaded);
}

// Every build before the compact form wrote "retired.dat" in the stream form, and the earlier compact forms held
// the doubles or the transactions' texts in full: each such file loads to the same players, and the next save
// writes it as a save of the world never saved so does (the retired files whole, in the current form; the save
// after it leaves them as they are).
TEST_F(RetiredRecordsSaveTest, ASaveWithTheRetiredFileOfAnOlderFormLoadsAndIsSavedInTheCurrentForm)
{
    ASSERT_TRUE(m_game.db->SaveGame());
    ASSERT_TRUE(m_game.reload());
    ASSERT_TRUE(m_game.db->SaveGame());
    const FolderBytes compact = worldFiles(gameDir());
    const QList<QByteArray> loaded = retiredRecords();

    QByteArray streamForm;
    {
        QDataStream out(&streamForm, QIODevice::WriteOnly);
        ASSERT_TRUE(rkv_test::writeStreamFormPlayersFile(out, g_RetiredPlayerList));
    }
    EXPECT_EQ(fileVersion(streamForm), CPlayer::kRecordVersion);
    EXPECT_GT(streamForm.size(), compact.value(kRetiredFile).size());
    // The first compact form held each double in its 64 bits; the second wrote each transaction's text in full.
    QByteArray firstCompact;
    QByteArray secondCompact;
    {
        const CompactPlayerRecords uncodedTexts(false);
        {
            QDataStream out(&secondCompact, QIODevice::WriteOnly);
            ASSERT_TRUE(writeRetiredPlayersFile(out, g_RetiredPlayerList));
        }
        const record_codec::UnpackedDoubles unpacked;
        QDataStream out(&firstCompact, QIODevice::WriteOnly);
        ASSERT_TRUE(writeRetiredPlayersFile(out, g_RetiredPlayerList));
    }
    QDataStream(&firstCompact, QIODevice::WriteOnly) << kUnpackedCompactFileVersion;
    QDataStream(&secondCompact, QIODevice::WriteOnly) << kUncodedTextsCompactFileVersion;
    EXPECT_GT(firstCompact.size(), compact.value(kRetiredFile).size());
    EXPECT_GT(secondCompact.size(), compact.value(kRetiredFile).size());

    for (const auto& [form, file] : {std::make_pair("stream form", streamForm),
                                     std::make_pair("first compact form", firstCompact),
                                     std::make_pair("second compact form", secondCompact)}) {
        SCOPED_TRACE(form);
        ASSERT_TRUE(writeFile(gameDir(), kRetiredFile, file));
        ASSERT_TRUE(m_game.reload());
        EXPECT_EQ(retiredRecords(), loaded);
        ASSERT_TRUE(m_game.db->SaveGame());
        EXPECT_EQ(differingFiles(worldFiles(gameDir()), compact), QStringList());
        ASSERT_TRUE(m_game.db->SaveGame());
        EXPECT_EQ(differingFiles(worldFiles(gameDir()), compact), QStringList());
    }
}

// Every earlier build wrote "players.dat" in the stream form too: such a save loads to the same players, and its
// next save writes them compact, in fewer bytes, as a save of the world never saved in the stream form does.
TEST_F(RetiredRecordsSaveTest, ASaveWithThePlayersFileOfTheStreamFormLoadsAndIsSavedCompact)
{
    ASSERT_TRUE(m_game.db->SaveGame());
    ASSERT_TRUE(m_game.reload());
    ASSERT_TRUE(m_game.db->SaveGame());
    const FolderBytes compact = worldFiles(gameDir());
    EXPECT_EQ(fileVersion(compact.value(kPlayersFile)), kCompactRetiredFileVersion);
    const QList<QByteArray> loaded = activeRecords();

    QByteArray streamForm;
    {
        QDataStream out(&streamForm, QIODevice::WriteOnly);
        ASSERT_TRUE(rkv_test::writeStreamFormPlayersFile(out, g_PlayerList));
    }
    EXPECT_EQ(fileVersion(streamForm), CPlayer::kRecordVersion);
    EXPECT_GT(streamForm.size(), compact.value(kPlayersFile).size() * 3 / 2);
    ASSERT_TRUE(writeFile(gameDir(), kPlayersFile, streamForm));

    ASSERT_TRUE(m_game.reload());
    EXPECT_EQ(activeRecords(), loaded);
    ASSERT_TRUE(m_game.db->SaveGame());
    EXPECT_EQ(differingFiles(worldFiles(gameDir()), compact), QStringList());
}

TEST_F(RetiredRecordsSaveTest, ADamagedCompactRetiredFileFailsTheLoadAndLosesNothing)
{
    ASSERT_TRUE(m_game.db->SaveGame());
    const FolderBytes saved = worldFiles(gameDir());
    const QByteArray good = saved.value(kRetiredFile);
    ASSERT_GT(good.size(), 64);

    QByteArray garbled = good;
    for (int i = good.size() / 2; i < good.size() / 2 + 16; ++i)
        garbled[i] = char(0xFF);
    for (const QByteArray& damaged : {good.left(good.size() - 3), good.left(20), garbled}) {
        ASSERT_TRUE(writeFile(gameDir(), kRetiredFile, damaged));
        EXPECT_FALSE(m_game.reload());
        EXPECT_TRUE(m_game.db->LastError().contains(kRetiredFile)) << m_game.db->LastError().toStdString();
        EXPECT_TRUE(rkv_test::worldListsEmpty());
        // The failed load wrote nothing into the folder.
        FolderBytes after = worldFiles(gameDir());
        EXPECT_EQ(after.take(kRetiredFile), damaged);
        FolderBytes others = saved;
        others.remove(kRetiredFile);
        EXPECT_EQ(differingFiles(after, others), QStringList());
    }

    ASSERT_TRUE(writeFile(gameDir(), kRetiredFile, good));
    ASSERT_TRUE(m_game.reload());
    EXPECT_EQ(g_RetiredPlayerList.size(), 4);
}

// The retired file is read on a thread of its own while the files before it are read. Bytes after its last record
// fail the load with that message, and a damaged file read before it fails the load with its own message while the
// thread runs: either way nothing is left loaded, nothing in the folder is written, and the good folder loads again.
TEST_F(RetiredRecordsSaveTest, ARetiredFileReadBesideTheOthersFailsTheLoadByItsOwnProblemOrTheirs)
{
    ASSERT_TRUE(m_game.db->SaveGame());
    const FolderBytes saved = worldFiles(gameDir());
    const QByteArray good = saved.value(kRetiredFile);
    const QString teamsFile = QStringLiteral("teams.dat");
    ASSERT_TRUE(saved.contains(teamsFile));

    ASSERT_TRUE(writeFile(gameDir(), kRetiredFile, good + QByteArray(5, '\0')));
    EXPECT_FALSE(m_game.reload());
    EXPECT_TRUE(m_game.db->LastError().contains(QStringLiteral("%1 holds more than its records").arg(kRetiredFile)))
        << m_game.db->LastError().toStdString();
    EXPECT_TRUE(rkv_test::worldListsEmpty());
    ASSERT_TRUE(writeFile(gameDir(), kRetiredFile, good));

    ASSERT_TRUE(writeFile(gameDir(), teamsFile, saved.value(teamsFile).left(40)));
    EXPECT_FALSE(m_game.reload());
    EXPECT_TRUE(m_game.db->LastError().contains(teamsFile)) << m_game.db->LastError().toStdString();
    EXPECT_FALSE(m_game.db->LastError().contains(kRetiredFile));
    EXPECT_TRUE(rkv_test::worldListsEmpty());
    EXPECT_TRUE(g_RetiredPlayerList.isEmpty());
    FolderBytes after = worldFiles(gameDir());
    EXPECT_EQ(after.take(teamsFile), saved.value(teamsFile).left(40));
    FolderBytes others = saved;
    others.remove(teamsFile);
    EXPECT_EQ(differingFiles(after, others), QStringList());

    ASSERT_TRUE(writeFile(gameDir(), teamsFile, saved.value(teamsFile)));
    ASSERT_TRUE(m_game.reload());
    EXPECT_EQ(g_RetiredPlayerList.size(), 4);
    EXPECT_EQ(retiredRecords().size(), 4);
}

// The retired list's first `count` records (all: -1) as a save with nothing to take from a file writes them.
QByteArray encodedRetiredFile(int count = -1)
{
    setRetiredFileSource(QString());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    EXPECT_TRUE(writeRetiredPlayersFile(out, g_RetiredPlayerList.mid(0, count)));
    EXPECT_EQ(retiredRecordsTakenFromFile(), 0);
    return bytes;
}

// The retired list's records from `first` on (`count` of them; all: -1) as a later retired file holds them.
QByteArray encodedRecentFile(int first, int count = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    EXPECT_TRUE(writeRecentRetiredPlayersFile(out, g_RetiredPlayerList.mid(0, count < 0 ? -1 : first + count), first));
    return bytes;
}

// A save into the folder a game loaded or saved takes the retired records that did not change from the file, and
// writes the bytes a save that encodes them all writes.
TEST_F(RetiredRecordsSaveTest, ASaveTakesTheUnchangedRetiredRecordsFromTheFolderAndWritesTheSameBytes)
{
    ASSERT_TRUE(m_game.db->SaveGame());
    ASSERT_TRUE(m_game.reload());
    // Nothing changed since the load: the retired file is neither staged nor renamed, the rest of the save is.
    QStringList stepsOnRetired;
    int stagedOthers = 0;
    platform::setFileStepSeam([&](platform::FileStep, const QString& path) {
        if (path.endsWith(kRetiredFile))
            stepsOnRetired.append(path);
        else if (path.endsWith(QStringLiteral("tmp_players.dat")))
            ++stagedOthers;
        return platform::FileStepOutcome::Proceed;
    });
    ASSERT_TRUE(m_game.db->SaveGame());
    platform::setFileStepSeam(nullptr);
    EXPECT_EQ(retiredRecordsTakenFromFile(), g_RetiredPlayerList.size());
    EXPECT_TRUE(retiredFileWrittenUnchanged());
    EXPECT_EQ(stepsOnRetired, QStringList());
    EXPECT_GT(stagedOthers, 0);
    const FolderBytes first = worldFiles(gameDir());
    EXPECT_EQ(first.value(kRetiredFile), encodedRetiredFile());
    ASSERT_TRUE(m_game.reload());
    EXPECT_EQ(g_RetiredPlayerList.size(), 4);
    EXPECT_EQ(worldFiles(gameDir()), first);

    // One record changes, one more player retires: those two are encoded, the others taken.
    ASSERT_EQ(g_RetiredPlayerList.size(), 4);
    CPlayer* changed = g_RetiredPlayerList.at(1);
    changed->AddTransaction(TRANSACTION_SIGNING, changed->id, -1, 0, QStringLiteral("Late entry"), -1);
    changed->Reputation = uint16_t(changed->Reputation + 3);
    CPlayer* leaving = g_PlayerList.value(5, nullptr);
    ASSERT_NE(leaving, nullptr);
    auto* line = new SkaterSeasonLine;
    line->year = 2019;
    line->gamesPlayed = 60;
    leaving->SkaterSeasonLines.append(line);
    leaving->ArchiveRetiredPlayer(g_TeamList.value(leaving->teamId, nullptr), true);
    ASSERT_EQ(g_RetiredPlayerList.size(), 5);

    ASSERT_TRUE(m_game.db->SaveGame());
    EXPECT_EQ(retiredRecordsTakenFromFile(), 3);
    EXPECT_FALSE(retiredFileWrittenUnchanged());
    const QByteArray saved = worldFiles(gameDir()).value(kRetiredFile);
    EXPECT_NE(saved, first.value(kRetiredFile));
    // The player who retired since goes to the recent file; the first file keeps its four.
    EXPECT_EQ(saved, encodedRetiredFile(4));
    EXPECT_EQ(worldFiles(gameDir()).value(kRecentFile), encodedRecentFile(4));
    const QList<QByteArray> records = retiredRecords();
    ASSERT_TRUE(m_game.reload());
    EXPECT_EQ(retiredRecords(), records);
    EXPECT_EQ(g_RetiredPlayerList.at(1)->Transactions.last().Text, QStringLiteral("Late entry"));
}

// A retired file changed behind the game's back, even to the same size and time, is never copied from.
TEST_F(RetiredRecordsSaveTest, ARetiredFileChangedSinceTheLastSaveIsNotCopiedFrom)
{
    ASSERT_TRUE(m_game.db->SaveGame());
    ASSERT_TRUE(m_game.reload());
    ASSERT_TRUE(m_game.db->SaveGame());
    const QString path = gameDir().filePath(kRetiredFile);
    QByteArray bytes = worldFiles(gameDir()).value(kRetiredFile);
    ASSERT_GT(bytes.size(), 64);
    QDateTime modified;
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        modified = file.fileTime(QFileDevice::FileModificationTime);
        bytes[bytes.size() - 10] = char(bytes.at(bytes.size() - 10) ^ 0x5A);
        ASSERT_TRUE(file.seek(0));
        ASSERT_EQ(file.write(bytes), bytes.size());
        file.close();
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(m_game.db->SaveGame());
    EXPECT_EQ(retiredRecordsTakenFromFile(), 0);
    EXPECT_EQ(worldFiles(gameDir()).value(kRetiredFile), encodedRetiredFile());
    ASSERT_TRUE(m_game.reload());
    EXPECT_EQ(g_RetiredPlayerList.size(), 4);
}

// Players retired since the folder's retired file was written go to the recent file, and the first file is neither
// staged nor renamed; once they outnumber its records, one save writes them all into the first file again. Each
// state loads as the same list, in the same order, with each player's id his place.
// A recent file of a long career's many retirements is encoded in blocks on threads of their own: its bytes are
// the records' own, one after another in list order, and it reads back whole.
TEST_F(RetiredRecordsSaveTest, ARecentFileOfManyRecordsHoldsEachRecordInListOrder)
{
    const int retired = g_RetiredPlayerList.size();
    const QByteArray few = encodedRecentFile(0);
    const int head = encodedRecentFile(retired).size();  // the frame of a file without records
    const QByteArray records = few.mid(head);
    ASSERT_FALSE(records.isEmpty());
    // The records read back again and again: a list of several blocks.
    QList<CPlayer*> many;
    for (int copy = 0; copy < 150; ++copy) {
        QDataStream in(few);
        ASSERT_TRUE(readRecentRetiredPlayersFile(in, many));
    }
    ASSERT_EQ(many.size(), 150 * retired);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        EXPECT_TRUE(writeRecentRetiredPlayersFile(out, many, 0));
    }
    EXPECT_EQ(bytes.left(head).mid(8), few.left(head).mid(8)) << "the frame past its version and count";
    EXPECT_TRUE(bytes.mid(head) == records.repeated(150)) << bytes.size() << " bytes";
    QList<CPlayer*> read;
    QDataStream in(bytes);
    EXPECT_TRUE(readRecentRetiredPlayersFile(in, read));
    EXPECT_EQ(read.size(), many.size());
    qDeleteAll(many);
    qDeleteAll(read);
}

TEST_F(RetiredRecordsSaveTest, PlayersRetiredSinceTheFirstFileGoToTheRecentFileUntilTheyOutnumberIt)
{
    ASSERT_TRUE(m_game.db->SaveGame());
    ASSERT_TRUE(m_game.reload());
    ASSERT_TRUE(m_game.db->SaveGame());
    const QByteArray firstFile = worldFiles(gameDir()).value(kRetiredFile);
    ASSERT_EQ(fileRecords(firstFile), 4);
    EXPECT_EQ(fileRecords(worldFiles(gameDir()).value(kRecentFile)), 0);

    QStringList stepsOnRetired;
    platform::setFileStepSeam([&](platform::FileStep, const QString& path) {
        if (path.endsWith(kRetiredFile))
            stepsOnRetired.append(path);
        return platform::FileStepOutcome::Proceed;
    });
    // Four retired (the world's own and SetUp's three): three more are recent, two each time.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        retireAfterASeason(3 + round);
        if (round == 1)
            retireAfterASeason(6);
        const QList<QByteArray> records = retiredRecords();
        ASSERT_TRUE(m_game.db->SaveGame()) << m_game.db->LastError().toStdString();
        EXPECT_TRUE(retiredFileWrittenUnchanged());
        EXPECT_EQ(stepsOnRetired, QStringList());
        const FolderBytes saved = worldFiles(gameDir());
        EXPECT_EQ(saved.value(kRetiredFile), firstFile);
        EXPECT_EQ(fileRecords(saved.value(kRecentFile)), g_RetiredPlayerList.size() - 4);
        EXPECT_EQ(saved.value(kRecentFile), encodedRecentFile(4));
        ASSERT_TRUE(m_game.reload());
        EXPECT_EQ(retiredRecords(), records);
        for (int i = 0; i < g_RetiredPlayerList.size(); ++i)
            EXPECT_EQ(g_RetiredPlayerList.at(i)->id, i);
        EXPECT_EQ(g_RetiredPlayerList.last()->SkaterSeasonLines.last()->gamesPlayed, round == 0 ? 43 : 46);
    }
    platform::setFileStepSeam(nullptr);

    // A fifth recent player outnumbers the first file's four: the first file holds all nine, the recent one none.
    retireAfterASeason(7);
    retireAfterASeason(8);
    ASSERT_EQ(g_RetiredPlayerList.size(), 9);
    const QList<QByteArray> records = retiredRecords();
    ASSERT_TRUE(m_game.db->SaveGame());
    EXPECT_EQ(retiredRecordsTakenFromFile(), 4);
    const FolderBytes merged = worldFiles(gameDir());
    EXPECT_EQ(fileRecords(merged.value(kRetiredFile)), 9);
    EXPECT_EQ(merged.value(kRetiredFile), encodedRetiredFile());
    EXPECT_EQ(fileRecords(merged.value(kRecentFile)), 0);
    ASSERT_TRUE(m_game.reload());
    EXPECT_EQ(retiredRecords(), records);
    ASSERT_TRUE(m_game.db->SaveGame());
    const FolderBytes again = worldFiles(gameDir());
    EXPECT_EQ(again.value(kRetiredFile), merged.value(kRetiredFile)) << "a save of the loaded game writes the same";
    EXPECT_EQ(again.value(kRecentFile), merged.value(kRecentFile));
}

// Once the recent file holds players, those retired since go to the latest file while the recent one stays as it is,
// untouched by the save; once the latest file's outnumber the recent file's, the recent file takes them all, its own
// records copied from it, and the latest holds none. Every save loads to the same records.
TEST_F(RetiredRecordsSaveTest, PlayersRetiredSinceTheRecentFileGoToTheLatestFileUntilTheyOutnumberIt)
{
    const QString latestFile = QStringLiteral("retired_latest.dat");
    // Ten retired players in the first file, so that the later files' few never outnumber it.
    ASSERT_TRUE(m_game.db->SaveGame());
    ASSERT_TRUE(m_game.reload());
    for (int place = 3; place < 9; ++place)
        retireAfterASeason(place);
    ASSERT_TRUE(m_game.db->SaveGame());
    ASSERT_EQ(fileRecords(worldFiles(gameDir()).value(kRetiredFile)), 10);
    const QByteArray firstFile = worldFiles(gameDir()).value(kRetiredFile);

    QStringList stepsOnKept;
    platform::setFileStepSeam([&](platform::FileStep, const QString& path) {
        if (path.endsWith(kRetiredFile) || path.endsWith(kRecentFile))
            stepsOnKept.append(path);
        return platform::FileStepOutcome::Proceed;
    });
    struct Round {
        QList<int> retiring;  // the active places whose players end their careers before the save
        int recent;           // the records the recent file then holds
        int latest;           // and the latest file
        bool recentAsItWas;   // the recent file left as it is
    };
    const QList<Round> rounds = {
        {{9, 10, 11}, 3, 0, false},  // the first players since the first file: into the recent file
        {{12}, 3, 1, true},          // one more: the latest file
        {{13, 14}, 3, 3, true},      // as many as the recent file's: still the latest
        {{15}, 7, 0, false},         // more: all into the recent file, its three taken from it
        {{}, 7, 0, true},            // none: nothing changes
    };
    QByteArray recentBefore;
    for (int r = 0; r < rounds.size(); ++r) {
        SCOPED_TRACE(r);
        const Round& round = rounds.at(r);
        for (int place : round.retiring)
            retireAfterASeason(place);
        const QList<QByteArray> records = retiredRecords();
        stepsOnKept.clear();
        ASSERT_TRUE(m_game.db->SaveGame()) << m_game.db->LastError().toStdString();
        const FolderBytes saved = worldFiles(gameDir());
        EXPECT_EQ(saved.value(kRetiredFile), firstFile);
        EXPECT_EQ(fileRecords(saved.value(kRecentFile)), round.recent);
        EXPECT_EQ(fileRecords(saved.value(latestFile)), round.latest);
        EXPECT_EQ(retiredFileWrittenUnchanged(KeptRetiredFile::Recent), round.recentAsItWas);
        if (round.recentAsItWas) {
            EXPECT_EQ(saved.value(kRecentFile), recentBefore);
            EXPECT_EQ(stepsOnKept, QStringList()) << "neither kept file is staged, written or renamed";
        }
        if (r == 3) {
            EXPECT_EQ(retiredRecordsTakenFromFile(KeptRetiredFile::Recent), 3);
        }
        // Each file holds its records as a save that encodes them all writes them.
        EXPECT_EQ(saved.value(kRecentFile), encodedRecentFile(10, round.recent));
        EXPECT_EQ(saved.value(latestFile), encodedRecentFile(10 + round.recent));
        recentBefore = saved.value(kRecentFile);
        // What the save wrote loads to the same records, and a save of the loaded game leaves both kept files as
        // they are.
        ASSERT_TRUE(m_game.reload());
        EXPECT_EQ(retiredRecords(), records);
        for (int i = 0; i < g_RetiredPlayerList.size(); ++i)
            EXPECT_EQ(g_RetiredPlayerList.at(i)->id, i);
        stepsOnKept.clear();
        ASSERT_TRUE(m_game.db->SaveGame());
        EXPECT_TRUE(retiredFileWrittenUnchanged(KeptRetiredFile::Main));
        EXPECT_TRUE(retiredFileWrittenUnchanged(KeptRetiredFile::Recent));
        EXPECT_EQ(stepsOnKept, QStringList());
        const FolderBytes again = worldFiles(gameDir());
        for (const QString& name : {kRetiredFile, kRecentFile, latestFile})
            EXPECT_EQ(again.value(name), saved.value(name)) << name.toStdString();
    }
    platform::setFileStepSeam(nullptr);
}

// A folder saved before the recent file was written loads as it is, and its next save writes the recent file too;
// a damaged recent file fails the load with its own name, leaving nothing loaded and the folder as it was.
TEST_F(RetiredRecordsSaveTest, AFolderWithoutTheRecentFileLoadsAndADamagedOneFailsTheLoad)
{
    ASSERT_TRUE(m_game.db->SaveGame());
    ASSERT_TRUE(m_game.reload());
    retireAfterASeason(3);
    ASSERT_TRUE(m_game.db->SaveGame());
    const FolderBytes saved = worldFiles(gameDir());
    const QByteArray recent = saved.value(kRecentFile);
    ASSERT_EQ(fileRecords(recent), 1);
    const QList<QByteArray> records = retiredRecords();

    for (const QByteArray& damaged : {recent.left(recent.size() - 3), recent.left(10), recent + QByteArray(2, '\0')}) {
        ASSERT_TRUE(writeFile(gameDir(), kRecentFile, damaged));
        EXPECT_FALSE(m_game.reload());
        EXPECT_TRUE(m_game.db->LastError().contains(kRecentFile)) << m_game.db->LastError().toStdString();
        EXPECT_TRUE(rkv_test::worldListsEmpty());
        EXPECT_TRUE(g_RetiredPlayerList.isEmpty());
        FolderBytes after = worldFiles(gameDir());
        EXPECT_EQ(after.take(kRecentFile), damaged);
        FolderBytes others = saved;
        others.remove(kRecentFile);
        EXPECT_EQ(differingFiles(after, others), QStringList());
    }

    // Without a recent file that held a player, the line chemistry no longer fits the retired list: the failure
    // names the missing file too.
    ASSERT_TRUE(QFile::remove(gameDir().filePath(kRecentFile)));
    EXPECT_FALSE(m_game.reload());
    EXPECT_TRUE(m_game.db->LastError().contains(kRecentFile)) << m_game.db->LastError().toStdString();
    EXPECT_TRUE(rkv_test::worldListsEmpty());

    // The older form: every retired player in the first file, no recent file.
    ASSERT_TRUE(writeFile(gameDir(), kRecentFile, recent));
    ASSERT_TRUE(m_game.reload());
    EXPECT_EQ(retiredRecords(), records);
    const QByteArray whole = encodedRetiredFile();
    ASSERT_TRUE(QFile::remove(gameDir().filePath(kRecentFile)));
    ASSERT_TRUE(writeFile(gameDir(), kRetiredFile, whole));
    ASSERT_TRUE(m_game.reload()) << m_game.db->LastError().toStdString();
    EXPECT_EQ(retiredRecords(), records);
    ASSERT_TRUE(m_game.db->SaveGame());
    const FolderBytes resaved = worldFiles(gameDir());
    EXPECT_EQ(resaved.value(kRetiredFile), whole);
    EXPECT_EQ(fileRecords(resaved.value(kRecentFile)), 0);
}

}  // namespace retired_records_save_test
