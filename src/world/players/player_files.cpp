// The player files: "players.dat", "retired.dat" (its compact records too), "scouting.dat" and "line_chemistry.dat".
#include "world/players/player.h"
#include "world/players/player_record_form.h"
#include "world/players/retired_players_file.h"

#include "foundation/globals.h"
#include "foundation/stream_utils.h"
#include "world/players/record_codec.h"
#include "world/teams/scout_report.h"
#include "world/world_file_frame.h"

#include <QtCore/QBuffer>
#include <QtCore/QDataStream>
#include <QtCore/QtAlgorithms>
#include <QtCore/QtEndian>

#include <optional>

namespace {

const QString kPlayersFile = QStringLiteral("players.dat");
const QString kRetiredFile = QStringLiteral("retired.dat");
const QString kScoutingFile = QStringLiteral("scouting.dat");
const QString kLineChemistryFile = QStringLiteral("line_chemistry.dat");

// Far below the size of the smallest player record of any version; bounds the count of a damaged file.
constexpr int64_t kMinPlayerRecordBytes = 256;
constexpr int64_t kMinCompactPlayerRecordBytes = 128;
static_assert(CPlayer::kRecordVersion < kCompactRetiredFileVersion,
              "the stream form's record versions lie below the compact retired file's version");
constexpr int64_t kMinBlockBytes = 4;  // a block's own count

// The block count of a per-player file must match the list the blocks belong to.
bool readBlockCount(QDataStream& in, const QString& fileName, int32_t expected)
{
    const int32_t count = readCount(in, kMinBlockBytes);
    if (!streamOk(in))
        return worldFileFailure(fileName, QStringLiteral("the player count is damaged"));
    if (count != expected)
        return worldFileFailure(fileName,
                                QStringLiteral("holds %1 players where the game has %2").arg(count).arg(expected));
    return true;
}

}  // namespace

bool readPlayersFile(QDataStream& in, QList<CPlayer*>& players, bool retiredList, int32_t* versionOut)
{
    const QString& fileName = retiredList ? kRetiredFile : kPlayersFile;
    WorldFileFrame frame;
    if (!readWorldFileFrame(in, fileName, 0, retiredList ? kCompactRetiredFileVersion : CPlayer::kRecordVersion,
                            retiredList ? kMinCompactPlayerRecordBytes : kMinPlayerRecordBytes, frame))
        return false;
    const bool compact = frame.version == kCompactRetiredFileVersion;
    int32_t version = frame.version;
    if (compact) {
        in >> version;
        if (!streamOk(in) || version < 0 || version > CPlayer::kRecordVersion) {
            in.setStatus(QDataStream::ReadCorruptData);
            return worldFileFailure(fileName, QStringLiteral("the record version of the compact records is damaged"));
        }
    } else if (version > CPlayer::kRecordVersion) {
        in.setStatus(QDataStream::ReadCorruptData);
        return worldFileFailure(fileName, QStringLiteral("unknown record version %1").arg(version));
    }

    // The compact records are read from the file's bytes in memory: a stream on any other device has them copied,
    // and the device is put back after the records.
    QByteArray copied;
    QBuffer copy(&copied);
    QDataStream fromCopy(&copy);
    QDataStream* records = &in;
    QIODevice* device = in.device();
    qint64 start = -1;
    if (compact && !record_codec::CompactReader::bufferOf(in) && streamOk(in) && device) {
        start = device->isSequential() ? -1 : device->pos();
        copied = device->readAll();
        copy.open(QIODevice::ReadOnly);
        fromCopy.setByteOrder(in.byteOrder());
        fromCopy.setFloatingPointPrecision(in.floatingPointPrecision());
        fromCopy.setVersion(in.version());
        records = &fromCopy;
    }
    bool read = false;
    {
        const std::optional<CompactPlayerRecords> form =
            compact ? std::make_optional<CompactPlayerRecords>() : std::nullopt;
        QDataStream& from = *records;
        read = readWorldRecords(from, fileName, frame.count, players, [&from, version, retiredList](CPlayer& player) {
            player.Load(from, version);
            player.InRetiredList = retiredList ? 1 : 0;
        });
    }
    if (records != &in) {
        if (start >= 0)
            device->seek(start + copy.pos());  // the bytes after the records stay the stream's
        if (!read)
            in.setStatus(QDataStream::ReadCorruptData);
    }
    if (!read)
        return false;
    if (versionOut)
        *versionOut = version;
    return true;
}

bool writePlayersFile(QDataStream& out, const QList<CPlayer*>& players)
{
    writeWorldFileFrame(out, CPlayer::kRecordVersion, players.size());
    return writeWorldRecords(out, players);
}

bool writeRetiredPlayersFile(QDataStream& out, const QList<CPlayer*>& players)
{
    writeWorldFileFrame(out, kCompactRetiredFileVersion, players.size());
    out << CPlayer::kRecordVersion;
    const CompactPlayerRecords form;
    return writeWorldRecords(out, players);
}

bool readScoutingFile(QDataStream& in, const QList<CPlayer*>& players)
{
    WorldFileFrame frame;
    if (!readWorldFileFrame(in, kScoutingFile, 0, CPlayer::kRecordVersion, kMinBlockBytes, frame))
        return false;
    if (frame.count != players.size())
        return worldFileFailure(kScoutingFile, QStringLiteral("holds %1 players where the game has %2")
                                                   .arg(frame.count)
                                                   .arg(players.size()));

    // Reports are appended in place; on failure the ones added are taken off again.
    QVector<int> sizesBefore;
    sizesBefore.reserve(players.size());
    CPlayer scratch;  // reads the block of a missing player
    bool ok = true;
    int read = 0;
    for (; read < players.size() && ok; ++read) {
        CPlayer* player = players.at(read) ? players.at(read) : &scratch;
        sizesBefore.append(player->ScoutReports.size());
        ok = player->LoadScoutReports(in, frame.version);
    }
    if (ok)
        return true;
    for (int i = 0; i < read; ++i) {
        CPlayer* player = players.at(i) ? players.at(i) : &scratch;
        while (player->ScoutReports.size() > sizesBefore.at(i))
            delete player->ScoutReports.takeLast();
    }
    return worldFileFailure(kScoutingFile, QStringLiteral("the block of player %1 is damaged or cut short").arg(read - 1));
}

bool writeScoutingFile(QDataStream& out, const QList<CPlayer*>& players)
{
    writeWorldFileFrame(out, CPlayer::kRecordVersion, players.size());
    const CPlayer blank;
    for (const CPlayer* player : players)
        (player ? player : &blank)->SaveScoutReports(out);
    return streamOk(out);
}

namespace {

// A line chemistry entry in the file: the mate's list (retired or not, as a byte), his id and the value.
constexpr int kChemistryEntryBytes = 1 + 4 + 1;

// Whether the stream writes the values as the blocks below do (the stream's own form of a bool, an int32 and a
// byte, big-endian).
bool chemistryBlockForm(const QDataStream& stream)
{
    return stream.byteOrder() == QDataStream::BigEndian;
}

// A player's line chemistry as one block of bytes: its count, then the entries. Every player of a long career's
// lists has his ten entries, and one stream call each would cost more than the bytes.
void writeChemistryBlock(QDataStream& out, const CPlayer& player, QByteArray& bytes)
{
    const QVector<ChemistryEntry>& entries = player.LineChemistry;
    bytes.resize(4 + kChemistryEntryBytes * entries.size());
    char* at = bytes.data();
    qToBigEndian(quint32(entries.size()), at);
    at += 4;
    for (const ChemistryEntry& entry : entries) {
        const bool mateRetired = entry.LineMate && entry.LineMate->InRetiredList != 0;
        const int32_t mateId = entry.LineMate ? entry.LineMate->id : -1;
        *at++ = char(mateRetired ? 1 : 0);
        qToBigEndian(quint32(mateId), at);
        at += 4;
        *at++ = char(entry.Value);
    }
    out.writeRawData(bytes.constData(), bytes.size());
}

// Reads a player's block into the flat list of entries (bytes of kChemistryEntryBytes each) and his count.
bool readChemistryBlock(QDataStream& in, QByteArray& entries, QVector<int32_t>& counts)
{
    const int32_t count = readCount(in, kChemistryEntryBytes);
    if (!streamOk(in))
        return false;
    const int at = entries.size();
    entries.resize(at + kChemistryEntryBytes * count);
    if (in.readRawData(entries.data() + at, kChemistryEntryBytes * count) != kChemistryEntryBytes * count)
        return false;
    counts.append(count);
    return true;
}

ChemistryEntry chemistryEntryAt(const char* at)
{
    const bool mateRetired = at[0] != 0;
    const int32_t mateId = int32_t(qFromBigEndian<quint32>(at + 1));
    ChemistryEntry entry;
    entry.Value = uint8_t(at[5]);
    // An id outside the list gives an entry without a line mate.
    entry.LineMate = (mateRetired ? g_RetiredPlayerList : g_PlayerList).value(mateId, nullptr);
    return entry;
}

// Gives the player the entries read. A list of as many entries (every player holds his ten) takes them in its own
// places: a long career's tens of thousands of players would otherwise give up and take again ten entries each.
void takeChemistry(CPlayer& player, const char* at, int32_t count)
{
    QVector<ChemistryEntry>& list = player.LineChemistry;
    if (list.size() != count) {
        list.clear();
        list.reserve(count);
        for (int32_t i = 0; i < count; ++i, at += kChemistryEntryBytes)
            list.append(chemistryEntryAt(at));
        return;
    }
    for (int32_t i = 0; i < count; ++i, at += kChemistryEntryBytes)
        list[i] = chemistryEntryAt(at);
}

}  // namespace

bool readLineChemistryFile(QDataStream& in, const QList<CPlayer*>& active, const QList<CPlayer*>& retired)
{
    int32_t version = 0;
    in >> version;
    if (!streamOk(in))
        return worldFileFailure(kLineChemistryFile, QStringLiteral("the header is damaged or cut short"));
    if (version < 0 || version > CPlayer::kRecordVersion)
        return worldFileFailure(kLineChemistryFile, QStringLiteral("record version %1 is not known").arg(version));

    // In the stream's own form the whole file is read before any player's list changes: a damaged file changes
    // nothing.
    if (chemistryBlockForm(in)) {
        QByteArray entries;
        QVector<int32_t> counts;
        for (const QList<CPlayer*>* players : {&active, &retired}) {
            if (!readBlockCount(in, kLineChemistryFile, players->size()))
                return false;
            for (int i = 0; i < players->size(); ++i)
                if (!readChemistryBlock(in, entries, counts))
                    return worldFileFailure(kLineChemistryFile,
                                            QStringLiteral("a player block is damaged or cut short"));
        }
        const char* at = entries.constData();
        int block = 0;
        for (const QList<CPlayer*>* players : {&active, &retired})
            for (CPlayer* player : *players) {
                const int32_t count = counts.at(block++);
                if (player)
                    takeChemistry(*player, at, count);
                at += kChemistryEntryBytes * count;
            }
        return true;
    }
    // Each block replaces the player's list; the old lists come back if the file turns out damaged.
    QList<CPlayer*> touched;
    QList<QVector<ChemistryEntry>> previous;
    CPlayer scratch;  // reads the block of a missing player
    auto readBlocks = [&](const QList<CPlayer*>& players) {
        if (!readBlockCount(in, kLineChemistryFile, players.size()))
            return false;
        for (CPlayer* listed : players) {
            CPlayer* player = listed ? listed : &scratch;
            touched.append(player);
            previous.append(player->LineChemistry);
            player->LineChemistry.clear();
            if (!player->LoadLineChemistry(in))
                return worldFileFailure(kLineChemistryFile, QStringLiteral("a player block is damaged or cut short"));
        }
        return true;
    };
    if (readBlocks(active) && readBlocks(retired))
        return true;
    for (int i = 0; i < touched.size(); ++i)
        touched.at(i)->LineChemistry = previous.at(i);
    return false;
}

bool writeLineChemistryFile(QDataStream& out, const QList<CPlayer*>& active, const QList<CPlayer*>& retired)
{
    out << CPlayer::kRecordVersion;
    const CPlayer blank;
    const bool blocks = chemistryBlockForm(out);
    QByteArray bytes;
    for (const QList<CPlayer*>* players : {&active, &retired}) {
        out << int32_t(players->size());
        for (const CPlayer* player : *players) {
            if (blocks)
                writeChemistryBlock(out, player ? *player : blank, bytes);
            else
                (player ? player : &blank)->SaveLineChemistry(out);
        }
    }
    return streamOk(out);
}
