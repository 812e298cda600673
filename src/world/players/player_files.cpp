// The player files: "players.dat", "retired.dat" (compact, with its memo), "scouting.dat" and "line_chemistry.dat".
#include "world/players/player.h"
#include "world/players/contract_record.h"
#include "world/players/player_record_form.h"
#include "world/players/transaction_texts.h"
#include "world/players/player_file_parts.h"
#include "world/players/retired_players_file.h"

#include "foundation/globals.h"
#include "foundation/slot_pool.h"
#include "foundation/stream_utils.h"
#include "foundation/world_file_bytes.h"
#include "world/person_services.h"
#include "world/players/record_codec.h"
#include "world/teams/scout_report.h"
#include "world/stat_lines.h"
#include "world/world_file_frame.h"

#include <QtCore/QBuffer>
#include <QtCore/QDataStream>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QtAlgorithms>
#include <QtCore/QtEndian>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

const QString kPlayersFile = QStringLiteral("players.dat");
const QString kRetiredFile = QStringLiteral("retired.dat");
const QString kScoutingFile = QStringLiteral("scouting.dat");
const QString kLineChemistryFile = QStringLiteral("line_chemistry.dat");

// Far below the size of the smallest player record of either form; bounds the count of a damaged file (its frame
// is read before its version tells the form).
constexpr int64_t kMinCompactPlayerRecordBytes = 128;
static_assert(CPlayer::kRecordVersion < kUnpackedCompactFileVersion &&
                  kUnpackedCompactFileVersion < kUncodedTextsCompactFileVersion &&
                  kUncodedTextsCompactFileVersion < kCompactRetiredFileVersion,
              "the stream form's record versions lie below the compact file version");
constexpr int64_t kMinBlockBytes = 4;  // a block's own count
// The version of "scouting.dat" that holds its reports' texts once, in a table after the frame (then the reports'
// record version and the table); the versions up to CPlayer::kRecordVersion hold the texts in the reports.
constexpr int32_t kTextTableScoutingFileVersion = 100;
static_assert(CPlayer::kRecordVersion < kTextTableScoutingFileVersion, "the reports' record versions lie below it");
// From this many records on, a file has its records encoded on threads, in blocks of kRecordsInBlock records,
// kBlocksAtOnce at a time.
constexpr int kRecordsForParts = 4096;
constexpr int kRecordsInBlock = 256;
constexpr int kBlocksAtOnce = 3;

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

// ---- the memo of the retired file ----

// A fingerprint of a retired record in memory: its own bytes, and the sizes and bytes of what it owns. Any change
// of a value the record writes changes one of them (a list that grew or was given new room, a value changed in
// place), so an equal fingerprint means the bytes the record would write are the ones written last time.
class Fingerprint
{
public:
    void add(const void* data, size_t bytes)
    {
        const auto* at = static_cast<const unsigned char*>(data);
        // Four words at a time in four lanes, so that the multiplications do not wait on each other.
        uint64_t lanes[4] = {m_hash, m_hash ^ 0x9E3779B97F4A7C15ull, m_hash + 0xC2B2AE3D27D4EB4Full, ~m_hash};
        for (; bytes >= 32; at += 32, bytes -= 32) {
            for (int lane = 0; lane < 4; ++lane) {
                uint64_t word = 0;
                std::memcpy(&word, at + 8 * lane, 8);
                lanes[lane] = (lanes[lane] ^ word) * 0x9E3779B97F4A7C15ull;
                lanes[lane] ^= lanes[lane] >> 31;
            }
        }
        m_hash = lanes[0];
        for (int lane = 1; lane < 4; ++lane)
            mix(lanes[lane]);
        for (; bytes >= 8; at += 8, bytes -= 8) {
            uint64_t word = 0;
            std::memcpy(&word, at, 8);
            mix(word);
        }
        uint64_t tail = bytes;
        std::memcpy(&tail, at, bytes);
        mix(tail ^ (uint64_t(bytes) << 56));
    }
    void addCount(qsizetype count) { mix(uint64_t(count) ^ 0xa5a5a5a5u); }
    template <class T>
    void addValues(const T& values)
    {
        addCount(values.size());
        for (const auto& value : values)
            add(&value, sizeof value);
    }
    template <class T>
    void addOwned(const QList<T*>& items)
    {
        addCount(items.size());
        for (const T* item : items) {
            if (item)
                add(item, sizeof *item);
            else
                mix(0);
        }
    }
    uint64_t value() const { return m_hash; }

private:
    void mix(uint64_t word)
    {
        m_hash = (m_hash ^ word) * 0x9E3779B97F4A7C15ull;
        m_hash ^= m_hash >> 29;
    }
    uint64_t m_hash = 0x2545F4914F6CDD1Dull;
};

template <class T>
void addLines(Fingerprint& print, const T& lines)
{
    if constexpr (std::is_pointer<typename T::value_type>::value)
        print.addOwned(lines);
    else
        print.addValues(lines);
}

uint64_t fingerprintOf(const CPlayer* player)
{
    Fingerprint print;
    if (!player)
        return print.value();
    // Its own bytes without the values it holds for the moment and never writes (the names it is linked to, the
    // lists of the other files, the routines' scratch), so that a load's linking or a sort leaves it as it was.
    thread_local std::vector<unsigned char> own(sizeof(CPlayer));
    std::memcpy(own.data(), static_cast<const void*>(player), sizeof(CPlayer));
    const auto blankOut = [player](const auto& member) {
        const auto at =
            reinterpret_cast<const unsigned char*>(&member) - reinterpret_cast<const unsigned char*>(player);
        std::memset(own.data() + at, 0, sizeof member);
    };
    blankOut(player->firstName);
    blankOut(player->lastName);
    blankOut(player->nickName);
    blankOut(player->LineChemistry);
    blankOut(player->ScoutReports);
    blankOut(player->RunningGoalNumber);
    blankOut(player->RunningAssistNumber);
    blankOut(player->sortValue);
    blankOut(player->secondSortValue);
    blankOut(player->workScore);
    blankOut(player->listRank);
    blankOut(player->listRank2);
    blankOut(player->listValue);
    blankOut(player->listValue2);
    print.add(own.data(), own.size());
    print.addValues(player->Contracts);
    print.addValues(player->Transactions);
    print.addValues(player->Absences);
    print.addValues(player->StatusEntries);
    print.addValues(player->LeagueRights);
    print.addValues(player->OfferTeams);
    print.addValues(player->AskingSalaries);
    print.addValues(player->HappinessModifiers);
    print.addValues(player->PositionRatings);
    print.addValues(player->DraftHistory);
    print.addValues(player->InjuryHistory);
    addLines(print, player->SkaterSeasonLines);
    addLines(print, player->GoalieSeasonLines);
    addLines(print, player->SkaterStatLines);
    addLines(print, player->GoalieStatLines);
    // Lists a contract holds by reference: their values (a table changed in place keeps its address).
    for (const Contract& contract : player->Contracts) {
        print.addValues(contract.Salaries);
        print.addValues(contract.NoTradeTeams);
    }
    // Texts a record holds by reference: their characters.
    print.add(player->HistoricalName.constData(), size_t(player->HistoricalName.size()) * sizeof(QChar));
    print.add(player->HistoricalTeam.constData(), size_t(player->HistoricalTeam.size()) * sizeof(QChar));
    for (const PlayerTransaction& transaction : player->Transactions)
        print.add(transaction.Text.constData(), size_t(transaction.Text.size()) * sizeof(QChar));
    return print.value();
}

// The fingerprints of a list's records in its order. A long career's retired list holds tens of thousands of
// records, whose walk through their owned lists waits on memory: the list is shared among a few threads, each
// fingerprinting a stretch of its own (the records are only read).
QVector<uint64_t> fingerprintsOf(const QList<CPlayer*>& players)
{
    constexpr int kRecordsForThreads = 4096;
    constexpr int kMostThreads = 4;
    QVector<uint64_t> prints(players.size());
    uint64_t* const into = prints.data();  // every stretch writes its own places of one array
    const auto fill = [&players, into](int from, int to) {
        for (int i = from; i < to; ++i)
            into[i] = fingerprintOf(players.at(i));
    };
    const int size = int(players.size());
    const int threads = size < kRecordsForThreads
                            ? 1
                            : std::max(1, std::min<int>(kMostThreads, int(std::thread::hardware_concurrency())));
    if (threads == 1) {
        fill(0, size);
        return prints;
    }
    std::vector<std::future<void>> stretches;
    const int each = (size + threads - 1) / threads;
    for (int from = each; from < size; from += each)
        stretches.push_back(std::async(std::launch::async, fill, from, std::min(size, from + each)));
    fill(0, std::min(size, each));
    for (std::future<void>& stretch : stretches)
        stretch.get();
    return prints;
}

// What a file of retired records holds, as written or read: the place the records start at, each record's end, the
// record it was and its fingerprint then.
struct RetiredRecordsMemo {
    qint64 start = -1;
    QVector<qint64> ends;
    QVector<const CPlayer*> records;
    QVector<uint64_t> prints;
    uint64_t bytesPrint = 0;  // of the file's record bytes
    void clear() { *this = RetiredRecordsMemo(); }
};

// The memo of the folder's file, and the file as it was then.
struct RetiredFileMemo {
    QString path;
    qint64 size = -1;
    qint64 modified = -1;
    RetiredRecordsMemo records;
};

// What is kept of each file a save may leave as it is (KeptRetiredFile), by the file's index.
struct KeptFileState {
    RetiredFileMemo memo;
    RetiredRecordsMemo written;  // by the last write or read, kept once its file is committed or the load complete
    QString source;
    int taken = 0;
    bool unchanged = false;
};
constexpr size_t kKeptRetiredFiles = 2;
KeptFileState g_keptRetired[kKeptRetiredFiles];

KeptFileState& keptState(KeptRetiredFile file)
{
    Q_ASSERT(file != KeptRetiredFile::None);
    return g_keptRetired[size_t(file)];
}

// Whether the list holds the records from its place `first` on, in their order.
bool listHoldsAt(const QVector<const CPlayer*>& records, const QList<CPlayer*>& players, int first)
{
    if (first < 0 || records.size() > players.size() - first)
        return false;
    for (int i = 0; i < records.size(); ++i)
        if (records.at(i) != players.at(first + i))
            return false;
    return true;
}

int g_retiredMainRecords = -1;    // the planned save's records of "retired.dat" (-1: no plan, all of them)
int g_retiredRecentRecords = -1;  // and of the recent file after them (-1: no plan of its own, all the rest)

// The file's size and time of last change, to tell whether it is still the file the memo knows.
bool fileStamp(const QString& path, qint64& size, qint64& modified)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    size = info.size();
    modified = info.lastModified().toMSecsSinceEpoch();
    return true;
}

// A file's bytes are checked a piece at a time, so that a check need not hold the whole file.
constexpr qint64 kCheckPieceBytes = qint64(1) << 20;

uint64_t bytesPrintOf(const char* data, qint64 size)
{
    Fingerprint print;
    for (qint64 at = 0; at < size; at += kCheckPieceBytes)
        print.add(data + at, size_t(std::min(kCheckPieceBytes, size - at)));
    return print.value();
}

bool readFully(QFile& file, char* into, qint64 bytes)
{
    for (qint64 got = 0; got < bytes;) {
        const qint64 read = file.read(into + got, bytes - got);
        if (read <= 0)
            return false;
        got += read;
    }
    return true;
}

// The memo's file opened, when it is still the one the memo knows and the writer may take records from it; null
// otherwise. The whole of the records' bytes is read and checked first, a piece at a time, so that a file changed
// behind its stamp is never taken from.
std::unique_ptr<QFile> checkedKeptFile(KeptRetiredFile file, qint64 start)
{
    const KeptFileState& state = keptState(file);
    const RetiredFileMemo& memo = state.memo;
    if (state.source.isEmpty() || state.source != memo.path || memo.records.start != start ||
        memo.records.ends.isEmpty())
        return nullptr;
    qint64 size = -1;
    qint64 modified = -1;
    if (!fileStamp(memo.path, size, modified) || size != memo.size || modified != memo.modified)
        return nullptr;
    auto opened = std::make_unique<QFile>(memo.path);
    if (!opened->open(QIODevice::ReadOnly) || !opened->seek(start))
        return nullptr;
    const qint64 all = memo.records.ends.last() - start;
    Fingerprint print;
    QByteArray piece(int(std::min(kCheckPieceBytes, all)), Qt::Uninitialized);
    for (qint64 left = all; left > 0;) {
        const qint64 want = std::min(kCheckPieceBytes, left);
        if (!readFully(*opened, piece.data(), want))
            return nullptr;
        print.add(piece.constData(), size_t(want));
        left -= want;
    }
    if (print.value() != memo.records.bytesPrint)
        return nullptr;
    return opened;
}

}  // namespace

bool retiredFileWrittenUnchanged(KeptRetiredFile file)
{
    return keptState(file).unchanged;
}

int retiredRecordsTakenFromFile(KeptRetiredFile file)
{
    return keptState(file).taken;
}

void setRetiredFileSource(const QString& path, KeptRetiredFile file)
{
    keptState(file).source = path;
    g_retiredMainRecords = -1;
    g_retiredRecentRecords = -1;
}

void keepWrittenRetiredFile(const QString& path, KeptRetiredFile file)
{
    KeptFileState& state = keptState(file);
    RetiredFileMemo memo;
    memo.path = path;
    if (state.written.start >= 0 && fileStamp(path, memo.size, memo.modified)) {
        memo.records = std::move(state.written);
        state.memo = std::move(memo);
    } else {
        state.memo = RetiredFileMemo();
    }
    state.written.clear();
}

void keepReadRetiredFile(const QString& path, const QList<CPlayer*>& players, KeptRetiredFile file)
{
    KeptFileState& state = keptState(file);
    RetiredRecordsMemo records = std::move(state.written);
    state.written.clear();
    RetiredFileMemo memo;
    memo.path = path;
    // The recent file's records follow the first file's, which its memo counts: without that memo the next save
    // writes every record into the first file, and the recent file's memo would serve nothing.
    const RetiredRecordsMemo& main = keptState(KeptRetiredFile::Main).memo.records;
    const bool recent = file == KeptRetiredFile::Recent;
    const int first = recent ? main.records.size() : 0;
    // The fingerprints are those the records had as read: whatever the load changed since is written anew.
    if (records.start < 0 || (recent && main.start < 0) || !listHoldsAt(records.records, players, first) ||
        !fileStamp(path, memo.size, memo.modified)) {
        state.memo = RetiredFileMemo();
        return;
    }
    memo.records = std::move(records);
    state.memo = std::move(memo);
}

const QString kRecentRetiredFileName = QStringLiteral("retired_recent.dat");
const QString kLatestRetiredFileName = QStringLiteral("retired_latest.dat");

namespace {

// The head every player file opens with: the frame of the compact form, then the record version of its fields.
void writeCompactFileHead(QDataStream& out, int32_t count)
{
    writeWorldFileFrame(out, kCompactRetiredFileVersion, count);
    out << CPlayer::kRecordVersion;
}

// How many records the file's memo knows from the list's place `first` on, when its folder's copy is the source and
// the list holds them there, in their order; -1 otherwise (a file without a memo among them).
int recordsKnownAt(KeptRetiredFile file, const QList<CPlayer*>& players, int first)
{
    const KeptFileState& state = keptState(file);
    const RetiredRecordsMemo& known = state.memo.records;
    if (state.source.isEmpty() || state.source != state.memo.path || known.start < 0 ||
        !listHoldsAt(known.records, players, first))
        return -1;
    return known.records.size();
}

}  // namespace

void planRetiredFiles(const QList<CPlayer*>& players)
{
    g_retiredMainRecords = -1;
    g_retiredRecentRecords = -1;
    const int size = players.size();
    const int main = recordsKnownAt(KeptRetiredFile::Main, players, 0);
    if (main <= 0 || size - main > main)
        return;
    g_retiredMainRecords = main;
    const int recent = recordsKnownAt(KeptRetiredFile::Recent, players, main);
    if (recent < 0 || size - main - recent > recent)
        return;
    g_retiredRecentRecords = recent;
}

int retiredRecordsInMainFile(const QList<CPlayer*>& players)
{
    return g_retiredMainRecords >= 0 && g_retiredMainRecords <= players.size() ? g_retiredMainRecords
                                                                               : int(players.size());
}

int retiredRecordsInRecentFile(const QList<CPlayer*>& players)
{
    const int rest = int(players.size()) - retiredRecordsInMainFile(players);
    return g_retiredMainRecords >= 0 && g_retiredRecentRecords >= 0 && g_retiredRecentRecords <= rest
               ? g_retiredRecentRecords
               : rest;
}

void forgetRetiredFileMemo()
{
    for (KeptFileState& state : g_keptRetired)
        state = KeptFileState();
    g_retiredMainRecords = -1;
    g_retiredRecentRecords = -1;
}

namespace {

// A record of either player file opens with the person's three name ids and birth date (year, month, day): six
// 32-bit numbers, most significant byte first. A place where the bytes read like that may be where a record starts;
// whether it is, the records read up to it tell.
bool mayStartRecord(const char* at, const char* end)
{
    if (end - at < 24)
        return false;
    const auto number = [at](int i) { return qFromBigEndian<qint32>(at + 4 * i); };
    for (int i = 0; i < 3; ++i)
        if (number(i) < -1 || number(i) > (1 << 24))
            return false;
    return number(3) >= 1800 && number(3) <= 2200 && number(4) >= 1 && number(4) <= 12 && number(5) >= 1 &&
           number(5) <= 31;
}

// The records of one of a player file's later parts, read on a thread of their own from the first place at or after
// the part's share of the bytes where a record may start, up to the place where the next part starts (or to the
// end): each with its end in the file and fingerprint, and the changes their building moved held.
struct LaterRecords {
    explicit LaterRecords(QDate today) : held(today) {}
    ~LaterRecords() { qDeleteAll(players); }
    std::atomic<qint64> start{kNotYet};  // where the thread reads from, once it found a place
    std::atomic<bool> unwanted{false};   // the part is not needed (an earlier reading passed its place, or failed)
    bool read = false;                   // every record up to `endsAt` read
    qint64 endsAt = -1;                  // where the part's last record ends
    QList<CPlayer*> players;
    QVector<qint64> ends;
    QVector<uint64_t> prints;
    HeldRecordChanges held;
    static constexpr qint64 kNotYet = -1;
    static constexpr qint64 kNone = -2;  // no place found: the part before reads on through this one's bytes
};

// How far past the middle the later part looks for a record's start.
constexpr qint64 kStartSearchBytes = 1 << 16;

// The settings of the stream the records are read or written with, taken once for the threads that read or encode
// a file's parts.
struct StreamSettings {
    explicit StreamSettings(const QDataStream& in)
        : order(in.byteOrder()), precision(in.floatingPointPrecision()), version(in.version())
    {
    }
    void applyTo(QDataStream& in) const
    {
        in.setByteOrder(order);
        in.setFloatingPointPrecision(precision);
        in.setVersion(version);
    }
    QDataStream::ByteOrder order;
    QDataStream::FloatingPointPrecision precision;
    int version;
};

// Besides a file of kRecordsForParts records or more, a file of this many bytes of records is read in parts, a part
// for each kBytesForAPart: the retirements of a few seasons are few records but long careers, and read alone they
// took longer than the rest of the load.
constexpr qint64 kBytesForParts = qint64(2) << 20;
constexpr qint64 kBytesForAPart = qint64(3) << 19;
// The parts a long file in memory is read in at once: two, and one more for each further share of records or of
// bytes, up to a part for every two of the processor's threads (both player files are read at once), and never more
// than eight (a file of the smallest long careers stays in two parts).
int recordPartsToRead(int32_t count, qint64 bytes)
{
    static const int most = std::max(4, std::min(8, int(std::thread::hardware_concurrency()) / 2));
    return std::min(most, std::max({2, int(count / 1536), int(bytes / kBytesForAPart)}));
}

// Reads a later part's records on its thread. `next` is the part after it (none for the last): the records stop at
// the place it starts from, once that is known; a part with no place of its own is read through.
void readLaterRecords(LaterRecords& later, const LaterRecords* next, QByteArray bytes, qint64 from,
                      StreamSettings settings, int32_t version, bool compact, bool unpacked, bool codedTexts,
                      bool retiredList, bool noteEnds)
{
    const HeldRecordChanges::Scope holding(later.held);
    // A retired player's record and season lines are kept for good and read by no day: ordinary pages serve them.
    const std::optional<SlotPool::KeptRecordsHere> kept =
        retiredList ? std::make_optional<SlotPool::KeptRecordsHere>() : std::nullopt;
    const SalaryTablesNearby tables;
    const TransactionTextsNearby texts;
    const std::optional<CompactPlayerRecords> form =
        compact ? std::make_optional<CompactPlayerRecords>(codedTexts) : std::nullopt;
    const std::optional<record_codec::UnpackedDoubles> doubles =
        unpacked ? std::make_optional<record_codec::UnpackedDoubles>() : std::nullopt;
    const char* const begin = bytes.constData();
    const char* const end = begin + bytes.size();
    const qint64 last = std::min<qint64>(bytes.size(), from + kStartSearchBytes);
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly)) {
        later.start.store(LaterRecords::kNone);
        return;
    }
    const auto readRecord = [&](QDataStream& in) {
        CPlayer* player = new CPlayer;
        later.players.append(player);
        player->Load(in, version);
        player->InRetiredList = retiredList ? 1 : 0;
        if (!streamOk(in))
            return false;
        if (noteEnds) {
            later.ends.append(buffer.pos());
            later.prints.append(fingerprintOf(player));
        }
        return true;
    };
    // A place is taken as the part's start once the first records from it read: the bytes inside a record can read
    // like a record's head, and the records from such a place soon fail. Then the search goes on past it. The first
    // records are tried on a window of the bytes alone: a count read at a false place is bounded by the bytes left,
    // and over the whole file it could send the reading through megabytes of records before it failed.
    constexpr int kRecordsToTrust = 3;
    constexpr qint64 kTrustWindowBytes = qint64(1) << 18;
    const auto trustedAt = [&](qint64 place) {
        QByteArray window =
            QByteArray::fromRawData(begin + place, int(std::min<qint64>(kTrustWindowBytes, bytes.size() - place)));
        QBuffer part(&window);
        if (!part.open(QIODevice::ReadOnly))
            return false;
        QDataStream probe(&part);
        settings.applyTo(probe);
        bool trusted = true;
        for (int i = 0; i < kRecordsToTrust && part.pos() < window.size() && trusted; ++i) {
            CPlayer player;
            player.Load(probe, version);
            trusted = streamOk(probe);
        }
        // What the records tried moved is let go with them; the reading below builds them again.
        later.held = HeldRecordChanges(later.held.today());
        return trusted;
    };
    qint64 at = from;
    for (;;) {
        while (at < last && !mayStartRecord(begin + at, end))
            ++at;
        if (at >= last) {
            later.start.store(LaterRecords::kNone);
            return;
        }
        if (trustedAt(at))
            break;
        ++at;
    }
    if (!buffer.seek(at)) {
        later.start.store(LaterRecords::kNone);
        return;
    }
    QDataStream in(&buffer);
    settings.applyTo(in);
    later.start.store(at);
    while (buffer.pos() < bytes.size()) {
        if (later.unwanted.load(std::memory_order_relaxed))
            return;
        if (next) {
            const qint64 stop = next->start.load();
            if (stop >= 0 && buffer.pos() >= stop)
                break;
        }
        if (!readRecord(in))
            return;
    }
    later.endsAt = buffer.pos();
    later.read = true;
}

// The head of a players' file: its frame, the version its records were written with and which form they take.
struct PlayerFileHead {
    WorldFileFrame frame;
    int32_t version = 0;
    bool unpacked = false;    // the first compact files hold each double in its 64 bits
    bool codedTexts = false;  // those before the coded texts hold each transaction's text in full
    bool compact = false;
};

bool readPlayerFileHead(QDataStream& in, const QString& fileName, PlayerFileHead& head)
{
    WorldFileFrame& frame = head.frame;
    if (!readWorldFileFrame(in, fileName, 0, kCompactRetiredFileVersion, kMinCompactPlayerRecordBytes, frame))
        return false;
    head.unpacked = frame.version == kUnpackedCompactFileVersion;
    head.codedTexts = frame.version == kCompactRetiredFileVersion;
    head.compact = head.unpacked || head.codedTexts || frame.version == kUncodedTextsCompactFileVersion;
    head.version = frame.version;
    if (head.compact) {
        in >> head.version;
        if (!streamOk(in) || head.version < 0 || head.version > CPlayer::kRecordVersion) {
            in.setStatus(QDataStream::ReadCorruptData);
            return worldFileFailure(fileName, QStringLiteral("the record version of the compact records is damaged"));
        }
    } else if (head.version > CPlayer::kRecordVersion) {
        in.setStatus(QDataStream::ReadCorruptData);
        return worldFileFailure(fileName, QStringLiteral("unknown record version %1").arg(head.version));
    }
    return true;
}

// A file's records read in parts at once: the first by the reading that called, each later one on a thread of its
// own from a place where a record may start, up to where the next one starts. Declared in the order they go: the
// threads are waited for before the parts they read into.
struct PartsReading {
    std::vector<std::unique_ptr<LaterRecords>> later;
    std::vector<std::future<void>> reading;
    QList<CPlayer*> taken;  // the records read, in the file's order
    bool failed = false;
    size_t next = 0;        // the later part this reading may meet next
    size_t firstMet = 0;    // the first part met, when `met`
    bool met = false;
    int32_t readHere = 0;   // records this reading read itself

    // The parts are let go, their threads stopped and waited for.
    void stopAll()
    {
        for (auto& part : later)
            part->unwanted.store(true);
        for (auto& r : reading)
            r.wait();
    }
    // One more record read here into `taken`; false, with the records let go and the failure traced, when it is
    // damaged or cut short (`index` of `count`).
    template <class ReadOne>
    bool readRecord(QDataStream& from, const ReadOne& readOne, const QString& fileName, int32_t index, int32_t count)
    {
        CPlayer* record = new CPlayer;
        taken.append(record);
        readOne(*record);
        if (streamOk(from))
            return true;
        failed = true;
        qDeleteAll(taken);
        taken.clear();
        worldFileFailure(fileName, QStringLiteral("record %1 of %2 is damaged or cut short").arg(index).arg(count));
        return false;
    }
    // This reading reads on until it meets the parts from `next` on, one after another, to the end, or reads the
    // file's count of records, or fails.
    template <class ReadOne>
    void readToTheParts(QBuffer& whole, QDataStream& from, const ReadOne& readOne, const QString& fileName,
                        int32_t count)
    {
        const qint64 size = whole.size();
        while (!failed) {
            if (next < later.size()) {
                LaterRecords& part = *later[next];
                const qint64 start = part.start.load();
                const qint64 at = whole.pos();
                if (start >= 0 && at == start) {
                    reading[next].wait();
                    const qint64 bound = next + 1 < later.size() ? later[next + 1]->start.load() : size;
                    const bool joins = part.read && (part.endsAt == bound || part.endsAt == size);
                    if (joins) {
                        if (!met)
                            firstMet = next;
                        met = true;
                        whole.seek(part.endsAt);
                        ++next;
                        if (part.endsAt == size)
                            break;
                        continue;
                    }
                    part.unwanted.store(true);
                    if (met)
                        break;  // read on from the first part met, below
                    ++next;
                    continue;
                }
                if (start == LaterRecords::kNone || (start >= 0 && at > start)) {
                    part.unwanted.store(true);
                    if (met)
                        break;
                    ++next;
                    continue;
                }
            }
            if (met || taken.size() >= count)
                break;
            ++readHere;
            readRecord(from, readOne, fileName, readHere - 1, count);
        }
    }
    // The later parts' records follow, with their ends, and what their building moved is the world's now (or the
    // reading's that holds this thread's), part by part in the file's order.
    void takeMetParts(bool noteEnds, RetiredRecordsMemo& memo)
    {
        HeldRecordChanges* mine = HeldRecordChanges::current();
        for (size_t k = firstMet; k < next; ++k) {
            LaterRecords& part = *later[k];
            for (int i = 0; i < part.players.size(); ++i) {
                taken.append(part.players.at(i));
                if (noteEnds) {
                    memo.ends.append(part.ends.at(i));
                    memo.records.append(part.players.at(i));
                    memo.prints.append(part.prints.at(i));
                }
            }
            part.players.clear();
            if (mine)
                mine->absorb(part.held);
            else
                part.held.handOver();
        }
    }
};

// A long career's file in memory is read in parts at once (PartsReading). The records read up to a part's place tell
// whether a record starts there; the parts are taken only when this reading meets them, each ends where the next
// starts, and the last at the end with the file's count of records. Otherwise this reading reads on through the
// rest, as one reading alone does. False when a record is damaged.
template <class ReadOne>
bool readRecordsInParts(QBuffer& whole, QDataStream& from, const PlayerFileHead& head, const QString& fileName,
                        bool retiredList, bool noteEnds, RetiredRecordsMemo& memo, const ReadOne& readOne,
                        QList<CPlayer*>& players, PlayerFileReading* told)
{
    const int32_t count = head.frame.count;
    const HeldRecordChanges* holder = HeldRecordChanges::current();
    const QDate today = holder ? holder->today() : worldCurrentDate();
    const QByteArray bytes = whole.data();
    const qint64 start = whole.pos();
    const int partCount = recordPartsToRead(count, whole.size() - whole.pos());
    PartsReading parts;
    for (int k = 1; k < partCount; ++k)
        parts.later.push_back(std::make_unique<LaterRecords>(today));
    for (size_t k = 0; k < parts.later.size(); ++k) {
        const qint64 share = start + (bytes.size() - start) * qint64(k + 1) / partCount;
        parts.reading.push_back(std::async(std::launch::async, readLaterRecords, std::ref(*parts.later[k]),
                                           k + 1 < parts.later.size() ? parts.later[k + 1].get() : nullptr, bytes,
                                           share, StreamSettings(from), head.version, head.compact, head.unpacked,
                                           head.codedTexts, retiredList, noteEnds));
    }
    parts.readToTheParts(whole, from, readOne, fileName, count);
    parts.stopAll();
    // The parts met are taken when, with this reading's records, they are the file's records to its end.
    qint64 fromParts = 0;
    if (parts.met) {
        for (size_t k = parts.firstMet; k < parts.next; ++k)
            fromParts += parts.later[k]->players.size();
        const bool complete = whole.pos() == bytes.size() && parts.readHere + fromParts == count;
        if (!complete) {
            parts.met = false;
            fromParts = 0;
            whole.seek(parts.later[parts.firstMet]->start.load());
        }
    }
    if (parts.met) {
        parts.takeMetParts(noteEnds, memo);
        if (told)
            told->readBeside = int(fromParts);
        whole.seek(bytes.size());
    } else if (!parts.failed) {
        // This reading reads on alone from where it is, to the file's count.
        for (int32_t i = parts.readHere; i < count; ++i)
            if (!parts.readRecord(from, readOne, fileName, i, count))
                break;
    }
    if (!parts.failed)
        players.append(parts.taken);
    return !parts.failed;
}

// Reads the player records of either file into `players`; the ends of the compact retired records go to `written`.
bool readPlayerRecords(QDataStream& in, QList<CPlayer*>& players, bool retiredList, int32_t* versionOut,
                       RetiredRecordsMemo& written, PlayerFileReading* told = nullptr)
{
    if (told)
        *told = PlayerFileReading();
    const QString& fileName = retiredList ? kRetiredFile : kPlayersFile;
    PlayerFileHead head;
    if (!readPlayerFileHead(in, fileName, head))
        return false;
    const WorldFileFrame& frame = head.frame;
    const bool unpacked = head.unpacked;
    const bool codedTexts = head.codedTexts;
    const bool compact = head.compact;
    const int32_t version = head.version;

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
    // Where each compact record ends in the file, for the memo of the folder's file. A file of an earlier compact
    // form keeps none: its records' bytes are not the ones a save writes, so the next save writes them all.
    RetiredRecordsMemo memo;
    QBuffer* const whole = records == &in ? qobject_cast<QBuffer*>(device) : nullptr;
    const bool noteEnds = codedTexts && retiredList && (whole ? whole->pos() >= 0 : start >= 0);
    const auto fileOffset = [&]() { return whole ? whole->pos() : start + copy.pos(); };
    if (noteEnds) {
        memo.start = fileOffset();
        memo.ends.reserve(frame.count);
        memo.records.reserve(frame.count);
        memo.prints.reserve(frame.count);
    }
    {
        // A retired player's record and season lines are kept for good and read by no day: ordinary pages serve them.
        const std::optional<SlotPool::KeptRecordsHere> kept =
            retiredList ? std::make_optional<SlotPool::KeptRecordsHere>() : std::nullopt;
        // Threads read records beside this one: the shared tables and texts are found through memos of its own.
        const SalaryTablesNearby tables;
        const TransactionTextsNearby texts;
        const std::optional<CompactPlayerRecords> form =
            compact ? std::make_optional<CompactPlayerRecords>(codedTexts) : std::nullopt;
        const std::optional<record_codec::UnpackedDoubles> doubles =
            unpacked ? std::make_optional<record_codec::UnpackedDoubles>() : std::nullopt;
        QDataStream& from = *records;
        const auto readOne = [&from, version, retiredList, noteEnds, &memo, &fileOffset](CPlayer& player) {
            player.Load(from, version);
            player.InRetiredList = retiredList ? 1 : 0;
            if (noteEnds) {
                memo.ends.append(fileOffset());
                memo.records.append(&player);
                memo.prints.append(fingerprintOf(&player));
            }
        };
        const qint64 recordBytes = whole ? whole->size() - whole->pos() : 0;
        if (whole && (frame.count >= kRecordsForParts || recordBytes >= kBytesForParts) &&
            from.byteOrder() == QDataStream::BigEndian && streamOk(from)) {
            read = readRecordsInParts(*whole, from, head, fileName, retiredList, noteEnds, memo, readOne, players,
                                      told);
        } else {
            read = readWorldRecords(from, fileName, frame.count, players, readOne);
        }
    }
    written.clear();
    if (read && noteEnds && !memo.ends.isEmpty()) {
        const QByteArray& bytes = whole ? whole->data() : copied;
        const qint64 base = whole ? 0 : start;
        memo.bytesPrint = bytesPrintOf(bytes.constData() + (memo.start - base), memo.ends.last() - memo.start);
        written = std::move(memo);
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

}  // namespace

namespace {

bool readPlayersFileTelling(QDataStream& in, QList<CPlayer*>& players, bool retiredList, int32_t* versionOut,
                            PlayerFileReading* reading)
{
    RetiredRecordsMemo written;
    const bool read = readPlayerRecords(in, players, retiredList, versionOut, written, reading);
    if (retiredList)
        keptState(KeptRetiredFile::Main).written = std::move(written);
    return read;
}

}  // namespace

bool readPlayersFile(QDataStream& in, QList<CPlayer*>& players, bool retiredList, int32_t* versionOut)
{
    return readPlayersFileTelling(in, players, retiredList, versionOut, nullptr);
}

bool readPlayersFile(QDataStream& in, QList<CPlayer*>& players, bool retiredList, PlayerFileReading& reading)
{
    return readPlayersFileTelling(in, players, retiredList, nullptr, &reading);
}

bool readRecentRetiredPlayersFile(QDataStream& in, QList<CPlayer*>& players, KeptRetiredFile file)
{
    RetiredRecordsMemo written;
    const bool read = readPlayerRecords(in, players, true, nullptr, written);
    if (file != KeptRetiredFile::None)
        keptState(file).written = std::move(written);
    return read;
}

// What the thread of a RetiredPlayersAhead read: the records in a list of their own, and what reading them in the
// world would have changed, held until they are taken.
struct RetiredPlayersAhead::Read {
    explicit Read(QDate today) : held(today) {}
    Outcome outcome = Outcome::NotOpened;
    QList<CPlayer*> players;
    int32_t version = 0;
    RetiredRecordsMemo written;
    HeldRecordChanges held;
    ~Read() { qDeleteAll(players); }
};

RetiredPlayersAhead::RetiredPlayersAhead(const QString& path, KeptRetiredFile file) : m_file(file)
{
    m_read = std::async(std::launch::async, [path, today = worldCurrentDate()] {
        auto read = std::make_unique<Read>(today);
        // From the file's bytes in memory, as the load reads its other files.
        read->outcome = readWorldFileBytes(path, [&read](QDataStream& in) {
            const HeldRecordChanges::Scope holding(read->held);
            return readPlayerRecords(in, read->players, true, &read->version, read->written);
        });
        return read;
    });
}

RetiredPlayersAhead::~RetiredPlayersAhead()
{
    if (m_read.valid())
        m_read.wait();  // the records it read are let go with it; nothing of them reached the world
}

RetiredPlayersAhead::Outcome RetiredPlayersAhead::take(QList<CPlayer*>& players, int32_t* versionOut)
{
    if (!m_read.valid())
        return Outcome::NotOpened;
    const std::unique_ptr<Read> read = m_read.get();
    if (read->outcome != Outcome::Read)
        return read->outcome;
    // Here, in the load's order, as reading the file here would have left them.
    read->held.handOver();
    if (m_file != KeptRetiredFile::None)
        keptState(m_file).written = std::move(read->written);
    if (versionOut)
        *versionOut = read->version;
    players.append(read->players);
    read->players.clear();
    return Outcome::Read;
}
namespace {

// Whether a list is encoded in parts on threads of their own: a long career's (at least `fewest` records), with no
// empty place (the default record written for an empty place counts its club ids, which the save's other threads
// may count too).
bool encodesInParts(const QList<CPlayer*>& players, int fewest = kRecordsForParts)
{
    return players.size() >= fewest &&
           std::none_of(players.cbegin(), players.cend(), [](const CPlayer* player) { return player == nullptr; });
}

// The form a thread encoding records beside the writer's takes: the writer's own.
struct RecordForm {
    bool compact = CompactPlayerRecords::active();
    bool codedTexts = CompactPlayerRecords::codedTransactionTexts();
    bool unpackedDoubles = record_codec::UnpackedDoubles::active();
};

// The records [from, to) of the list in the stream settings and the writer's form; false with the bytes so far when
// a record could not be encoded.
std::pair<bool, QByteArray> encodeRecordPart(const QList<CPlayer*>& players, int from, int to,
                                             const StreamSettings& like, qint64 room, RecordForm recordForm)
{
    std::optional<CompactPlayerRecords> form;  // the player files' compact form, taken on this thread too
    if (recordForm.compact)
        form.emplace(recordForm.codedTexts);
    std::optional<record_codec::UnpackedDoubles> doubles;
    if (recordForm.unpackedDoubles)
        doubles.emplace();
    std::pair<bool, QByteArray> part;
    if (room > 0 && room < qint64(std::numeric_limits<int>::max()) / 2)
        part.second.reserve(int(room));
    QBuffer buffer(&part.second);
    buffer.open(QIODevice::WriteOnly);
    QDataStream records(&buffer);
    records.setByteOrder(like.order);
    records.setFloatingPointPrecision(like.precision);
    records.setVersion(like.version);
    for (int i = from; i < to && streamOk(records); ++i)
        players.at(i)->Save(records);
    part.first = streamOk(records);
    return part;
}

// The list's records in blocks of kRecordsInBlock, in list order, each encoded on a thread of its own, a few at once,
// and handed to `take` in list order as soon as it is done: a record's bytes depend on the record alone, and the
// blocks leave memory as they are taken, so that however long the list only a few of them are held. `recordBytes` is
// about what the records take (0: not known), so that each block is given its room at once. False when a record
// could not be encoded or `take` refused a block; the blocks after it are not handed on.
bool encodeRecordBlocks(const QList<CPlayer*>& players, const QDataStream& stream,
                        const std::function<bool(QByteArray&&)>& take, qint64 recordBytes = 0)
{
    const RecordForm form;
    const StreamSettings like(stream);
    const int size = players.size();
    const qint64 room =
        recordBytes > 0 && size > 0 ? recordBytes * kRecordsInBlock / size + recordBytes * kRecordsInBlock / size / 16 : 0;
    std::deque<std::future<std::pair<bool, QByteArray>>> running;
    int next = 0;
    const auto startNext = [&]() {
        const int from = next;
        const int to = std::min(size, from + kRecordsInBlock);
        running.push_back(std::async(std::launch::async, [&players, &like, from, to, room, form] {
            return encodeRecordPart(players, from, to, like, room, form);
        }));
        next = to;
    };
    while (next < size && int(running.size()) < kBlocksAtOnce)
        startNext();
    bool ok = true;
    while (!running.empty()) {
        std::pair<bool, QByteArray> block = running.front().get();
        running.pop_front();
        // The next block starts before this one is taken, so that the threads stay busy while it is written.
        if (ok && block.first && next < size)
            startNext();
        ok = ok && block.first && take(std::move(block.second));
    }
    return ok;
}

// The list's records written to the stream in list order, encoded in blocks (encodeRecordBlocks); false, the stream
// failed, when a record could not be encoded or written.
bool writeRecordBlocks(QDataStream& out, const QList<CPlayer*>& players)
{
    const bool ok = encodeRecordBlocks(players, out, [&out](QByteArray&& block) {
        return out.writeRawData(block.constData(), block.size()) == block.size();
    });
    if (!ok)
        out.setStatus(QDataStream::WriteFailed);
    return ok && streamOk(out);
}

// A player file of the compact form: its head, then the list's records, encoded in blocks on threads of their own
// and written in list order, each as it is done, when the list holds at least `fewest` records and no empty place;
// else as they stand.
bool writeCompactPlayerFile(QDataStream& out, const QList<CPlayer*>& players, int fewest)
{
    writeCompactFileHead(out, players.size());
    const CompactPlayerRecords form;
    if (!streamOk(out) || !encodesInParts(players, fewest))
        return writeWorldRecords(out, players);
    return writeRecordBlocks(out, players);
}

}  // namespace

bool writePlayersFile(QDataStream& out, const QList<CPlayer*>& players)
{
    // In the compact form, as the retired files: a long career's file in about three fifths of the stream form's
    // bytes, which every save writes and every load reads.
    return writeCompactPlayerFile(out, players, kRecordsForParts);
}

bool encodePlayersFileParts(const QList<CPlayer*>& players, std::vector<QByteArray>& parts, qint64 previousBytes)
{
    parts.clear();
    parts.emplace_back();
    QBuffer buffer(&parts.front());
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    if (!encodesInParts(players))
        return writePlayersFile(out, players) && streamOk(out);
    writeCompactFileHead(out, players.size());
    const CompactPlayerRecords form;
    return streamOk(out) && encodeRecordBlocks(
                                players, out,
                                [&parts](QByteArray&& block) {
                                    parts.push_back(std::move(block));
                                    return true;
                                },
                                previousBytes);
}

bool writeRecentRetiredPlayersFile(QDataStream& out, const QList<CPlayer*>& players, int first)
{
    const QList<CPlayer*> recent = players.mid(std::clamp(first, 0, int(players.size())));
    // Every save writes this file, and a long career's holds the retirements of several seasons: its records are
    // encoded in blocks on threads of their own, as the active players' are, when it holds more than one block.
    return writeCompactPlayerFile(out, recent, kRecordsInBlock + 1);
}

namespace {

// The retired records' bytes on their way to the file, gathered in pieces of kCheckPieceBytes from the records'
// start: each full piece is added to the fingerprint of the file's record bytes (the pieces bytesPrintOf and the
// check of the kept file take) and written out, so that however long the list only one piece is held.
class RecordPieces
{
public:
    RecordPieces(QDataStream& out, qint64 start)
        : m_out(out), m_at(start), m_piece(int(kCheckPieceBytes), Qt::Uninitialized)
    {
    }
    // The place in the file after the bytes given so far.
    qint64 end() const { return m_at + m_used; }
    void add(const char* data, qint64 size)
    {
        while (size > 0) {
            const qint64 take = std::min(size, kCheckPieceBytes - m_used);
            std::memcpy(m_piece.data() + m_used, data, size_t(take));
            m_used += take;
            data += take;
            size -= take;
            if (m_used == kCheckPieceBytes)
                writePiece();
        }
    }
    // The file's next `size` bytes from its place, read straight into the pieces.
    bool addFromFile(QFile& file, qint64 size)
    {
        while (size > 0) {
            const qint64 take = std::min(size, kCheckPieceBytes - m_used);
            if (!readFully(file, m_piece.data() + m_used, take))
                return false;
            m_used += take;
            size -= take;
            if (m_used == kCheckPieceBytes)
                writePiece();
        }
        return true;
    }
    // Writes the last piece; the fingerprint of every byte given.
    uint64_t finish()
    {
        if (m_used > 0)
            writePiece();
        return m_print.value();
    }

private:
    void writePiece()
    {
        m_print.add(m_piece.constData(), size_t(m_used));
        m_out.writeRawData(m_piece.constData(), int(m_used));
        m_at += m_used;
        m_used = 0;
    }
    QDataStream& m_out;
    qint64 m_at;
    QByteArray m_piece;
    qint64 m_used = 0;
    Fingerprint m_print;
};

// New records are encoded into a block of about this size before they join the pieces.
constexpr qint64 kEncodedBlockBytes = qint64(1) << 16;

}  // namespace

bool writeRetiredPlayersFile(QDataStream& out, const QList<CPlayer*>& players, KeptRetiredFile file)
{
    KeptFileState& state = keptState(file);
    state.written.clear();
    state.taken = 0;
    state.unchanged = false;
    writeCompactFileHead(out, players.size());
    const CompactPlayerRecords form;
    QIODevice* const device = out.device();
    if (!device || device->isSequential() || !streamOk(out))
        return writeWorldRecords(out, players);
    // Into a device that counts its place (memory, or the staged file as it is written) each record's end is noted;
    // the records the folder's file holds unchanged are copied from it.
    RetiredRecordsMemo memo;
    memo.start = device->pos();
    memo.ends.reserve(players.size());
    memo.records.reserve(players.size());
    memo.prints.reserve(players.size());
    const RetiredRecordsMemo& known = state.memo.records;
    // The folder's file is checked whole before anything is taken from it, beside the fingerprints: both only read.
    std::future<std::unique_ptr<QFile>> checking =
        std::async(std::launch::async, [file, start = memo.start] { return checkedKeptFile(file, start); });
    const QVector<uint64_t> prints = fingerprintsOf(players);
    bool allKnown = !state.source.isEmpty() && players.size() == known.records.size();
    for (int i = 0; allKnown && i < players.size(); ++i)
        allKnown = known.records.at(i) == players.at(i) && known.prints.at(i) == prints.at(i);
    const std::unique_ptr<QFile> kept = checking.get();
    if (allKnown && kept) {
        // Nothing changed since the folder's file was written or read: it stays as it is, and no byte is copied.
        state.taken = players.size();
        state.unchanged = true;
        state.written = known;
        return true;
    }
    const int knownCount = kept ? std::min<int>(players.size(), known.ends.size()) : 0;
    std::optional<CPlayer> blank;  // made for a missing entry only (see writeWorldRecords)
    RecordPieces pieces(out, memo.start);
    // The records to encode are encoded into a block of their own, which joins the pieces once it is large or a run
    // of kept records comes.
    QByteArray block;
    QBuffer blockBuffer(&block);
    blockBuffer.open(QIODevice::WriteOnly);
    QDataStream records(&blockBuffer);
    StreamSettings(out).applyTo(records);
    const auto writeBlock = [&]() {
        pieces.add(block.constData(), blockBuffer.pos());
        blockBuffer.seek(0);
    };
    // A run of records kept from the file is copied at once, when the first record to encode (or the end) comes.
    qint64 runFrom = -1;
    qint64 runTo = -1;
    bool copied = true;
    const auto writeRun = [&]() {
        if (runFrom >= 0) {
            writeBlock();
            copied = copied && kept->seek(runFrom) && pieces.addFromFile(*kept, runTo - runFrom);
        }
        runFrom = runTo = -1;
    };
    for (int i = 0; i < players.size() && streamOk(records) && copied; ++i) {
        const CPlayer* player = players.at(i);
        const uint64_t print = prints.at(i);
        if (i < knownCount && known.records.at(i) == player && known.prints.at(i) == print) {
            const qint64 from = i == 0 ? known.start : known.ends.at(i - 1);
            if (runFrom < 0)
                runFrom = from;
            runTo = known.ends.at(i);
            ++state.taken;
            memo.ends.append(pieces.end() + blockBuffer.pos() + (runTo - runFrom));
        } else {
            writeRun();
            (player ? *player : blank ? *blank : blank.emplace()).Save(records);
            memo.ends.append(pieces.end() + blockBuffer.pos());
            if (blockBuffer.pos() >= kEncodedBlockBytes)
                writeBlock();
        }
        memo.records.append(player);
        memo.prints.append(print);
    }
    writeRun();
    writeBlock();
    const uint64_t bytesPrint = pieces.finish();
    if (!copied || !streamOk(records) || !streamOk(out)) {
        out.setStatus(QDataStream::WriteFailed);
        return false;
    }
    if (!memo.ends.isEmpty()) {
        memo.bytesPrint = bytesPrint;
        state.written = std::move(memo);
    }
    return true;
}

ScoutingFileRead::~ScoutingFileRead() { qDeleteAll(reports); }

bool readScoutingRecords(QDataStream& in, ScoutingFileRead& read)
{
    WorldFileFrame frame;
    if (!readWorldFileFrame(in, kScoutingFile, 0, kTextTableScoutingFileVersion, kMinBlockBytes, frame))
        return false;
    read.version = frame.version;
    // The file of the text table: the reports' record version, then the table; every earlier file holds its texts
    // in the reports.
    QVector<QString> table;
    const bool tabled = frame.version == kTextTableScoutingFileVersion;
    if (tabled) {
        in >> read.version;
        const int32_t texts = readCount(in, 4);
        if (!streamOk(in) || read.version < 0 || read.version > CPlayer::kRecordVersion) {
            in.setStatus(QDataStream::ReadCorruptData);
            return worldFileFailure(kScoutingFile, QStringLiteral("the head of the text table is damaged"));
        }
        table.reserve(std::min<int32_t>(texts, 4096));  // a damaged count is not trusted with much room
        for (int32_t i = 0; i < texts && streamOk(in); ++i) {
            QString text;
            in >> text;
            table.append(sharedScoutReportText(text));
        }
        if (!streamOk(in))
            return worldFileFailure(kScoutingFile, QStringLiteral("the text table is damaged or cut short"));
    } else if (frame.version > CPlayer::kRecordVersion) {
        in.setStatus(QDataStream::ReadCorruptData);
        return worldFileFailure(kScoutingFile, QStringLiteral("unknown record version %1").arg(frame.version));
    }
    for (int32_t block = 0; block < frame.count; ++block) {
        // As a player's own reports are read: the smallest report takes 60 bytes, its texts' places as many as
        // its null texts.
        const int32_t count = readCount(in, 60);
        for (int32_t i = 0; i < count && streamOk(in); ++i) {
            auto* report = new ScoutReport;
            read.reports.append(report);
            report->Load(in, read.version, false, tabled ? &table : nullptr);
        }
        if (!streamOk(in))
            return worldFileFailure(kScoutingFile,
                                    QStringLiteral("the block of player %1 is damaged or cut short").arg(block));
        read.blockEnds.append(read.reports.size());
    }
    return true;
}

bool takeScoutingRecords(ScoutingFileRead& read, const QList<CPlayer*>& players)
{
    if (read.blockEnds.size() != players.size())
        return worldFileFailure(kScoutingFile, QStringLiteral("holds %1 players where the game has %2")
                                                   .arg(read.blockEnds.size())
                                                   .arg(players.size()));
    // Version 3 on names the scout, looked up now that the staff lists are read.
    const bool scouts = read.version > 2;
    int from = 0;
    for (int i = 0; i < players.size(); ++i) {
        CPlayer* player = players.at(i);
        const int to = read.blockEnds.at(i);
        for (int r = from; r < to; ++r) {
            ScoutReport* report = read.reports.at(r);
            if (!player) {
                delete report;  // the block of a missing player is read past
                continue;
            }
            if (scouts)
                report->ResolveScout();
            player->ScoutReports.append(report);
        }
        from = to;
    }
    read.reports.clear();
    read.blockEnds.clear();
    return true;
}

bool readScoutingFile(QDataStream& in, const QList<CPlayer*>& players)
{
    ScoutingFileRead read;
    return readScoutingRecords(in, read) && takeScoutingRecords(read, players);
}

bool writeScoutingFile(QDataStream& out, const QList<CPlayer*>& players)
{
    // The reports of a long career say a few hundred texts between them, thousands of times: the file holds each
    // once, in a table before the reports, and the reports their places in it.
    QVector<QString> table;
    QHash<QString, int32_t> places;
    for (const CPlayer* player : players) {
        if (!player)
            continue;
        for (const ScoutReport* report : player->ScoutReports) {
            if (!report)
                continue;
            for (const QString& text : report->texts)
                if (!text.isNull() && !places.contains(text)) {
                    places.insert(text, table.size());
                    table.append(text);
                }
        }
    }
    writeWorldFileFrame(out, kTextTableScoutingFileVersion, players.size());
    out << CPlayer::kRecordVersion << int32_t(table.size());
    for (const QString& text : qAsConst(table))
        out << text;
    std::optional<CPlayer> blank;  // made for a missing entry only (see writeWorldRecords)
    for (const CPlayer* player : players)
        (player ? *player : blank ? *blank : blank.emplace()).SaveScoutReports(out, &places);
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
    std::optional<CPlayer> blank;  // made for a missing entry only (see writeWorldRecords)
    const bool blocks = chemistryBlockForm(out);
    QByteArray bytes;
    for (const QList<CPlayer*>* players : {&active, &retired}) {
        out << int32_t(players->size());
        for (const CPlayer* player : *players) {
            const CPlayer& record = player ? *player : blank ? *blank : blank.emplace();
            if (blocks)
                writeChemistryBlock(out, record, bytes);
            else
                record.SaveLineChemistry(out);
        }
    }
    return streamOk(out);
}
