// Saving a game folder through temporary files with rolling backups, and loading a game folder or quick start.
#include "database/database.h"
#include "database/game_folder.h"

#include "ai/trade_history.h"
#include "ai/trade_offer.h"
#include "foundation/settings_file.h"
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/stream_utils.h"
#include "world/arena.h"
#include "world/city.h"
#include "world/continent.h"
#include "world/leagues/draft.h"
#include "world/face_data.h"
#include "world/game_settings.h"
#include "world/hist_challenges.h"
#include "world/injury_type.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/name_table.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_role.h"
#include "world/players/player_template.h"
#include "world/players/player_file_parts.h"
#include "world/players/retired_players_file.h"
#include "world/record_book.h"
#include "world/region.h"
#include "foundation/settings.h"
#include "world/state.h"
#include "world/teams/team.h"
#include "world/teams/team_files.h"
#include "world/tournaments/tournament.h"
#include "world/world_file_frame.h"
#include "world/world_state.h"
#include "world/save_slot_index.h"
#include "database/backup_texts.h"
#include "database/save_generation.h"
#include "database/storyline_file.h"
#include "news/storyline.h"
#include "news/message_text_bytes.h"
#include "world/texts/text_engine.h"
#include "foundation/free_memory.h"
#include "foundation/file_utils.h"
#include "foundation/folder_copy.h"
#include "foundation/program_data_notices.h"
#include "foundation/world_file_bytes.h"
#include "platform/durable_files.h"
#include "database/file_versions.h"
#include "database/load_completion.h"
#include "database/load_checks.h"
#include "database/message_text_check.h"
#include "platform/folder_files.h"
#include "platform/folder_lock_refusal.h"
#include "news/achievements.h"
#include "news/storyline.h"
#include "engine/tactic.h"
#include "engine/tactic_template.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDataStream>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

bool writeMessageFile(DATABASE& db, QDataStream& out);
bool readMessageFile(DATABASE& db, QDataStream& in);
// The count of letters a "messages.dat" holds, read from its head; -1 when it cannot be read.
int32_t lettersInMessageFile(const QString& path);  // database.cpp
// The changed letters' texts a save stages beside their files from a thread of its own: each is listed in
// db.m_lStagedMessageTexts (a failed save removes them and marks their letters changed again) and its title and body
// in `texts`, in the same order. The letters' changed flags are cleared, as the records written after them say.
void takeMessageTextsToStage(DATABASE& db, std::vector<std::pair<QString, QString>>& texts);  // database.cpp
void forgetLoadedGenerator();   // database.cpp
void restoreLoadedGenerator();
// The letters whose texts the next save writes (their ids, in rising order).
std::vector<int32_t> lettersWithChangedTexts(DATABASE& db);  // database.cpp
// The letters of a game opened from a backup whose texts the backup's generation keeps of its own (in
// `generationFolder`) take them into memory, each marked as changed so that the next save writes it into the game
// folder, whose text of that number is a later save's.
void takeBackupLetterTexts(DATABASE& db, const QString& generationFolder);  // database.cpp

namespace {

const QString kTmp = QStringLiteral("tmp_");
const QString kStorylinesFileName = QStringLiteral("storylines.dat");
const QString kTextStateFileName = QStringLiteral("text_state.dat");
constexpr int32_t kCentralScoutingVersion = 7;

// The record books of a game folder as a thread of the load read them: whether the file could be opened, whether its
// records were read, and whether they were all it holds; their references wait to be looked up.
struct RecordBooksRead {
    bool opened = false;
    bool read = false;
    bool whole = false;
    bool resolved = false;  // the references are looked up (they can be only once)
    RecordLists lists;
    RecordBookReferences references;
};

// Once the books are read, `playersWhole` says whether both lists of players became whole (the clubs and leagues
// are then whole too): their references are then looked up on the same thread.
std::unique_ptr<RecordBooksRead> readRecordBooks(const QString& path, const std::shared_future<bool>& playersWhole)
{
    auto books = std::make_unique<RecordBooksRead>();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return books;
    books->opened = true;
    {
        WorldFileBytes bytes(file);
        QDataStream in(bytes.device());
        books->read = loadRecordLists(in, books->lists, books->references) && streamOk(in);
        books->whole = in.atEnd();
    }
    // A long career's books name tens of thousands of holders.
    if (books->read && books->whole && playersWhole.get()) {
        books->references.resolve(books->lists);
        books->resolved = true;
    }
    return books;
}

// A world file that fills in records already in the world, read on a thread of its own from the step after which
// those records are all read, and waited for at the file's own place in the load's order. The files read in
// between touch none of what it fills in. A load that fails first waits for the thread before the world is taken
// down.
class WorldFileBeside
{
public:
    WorldFileBeside(const QString& path, std::function<bool(QDataStream&)> reader)
        : m_read(std::async(std::launch::async,
                            [path, reader = std::move(reader)] { return readWorldFileBytes(path, reader); }))
    {
    }
    ~WorldFileBeside()
    {
        if (m_read.valid())
            m_read.wait();
    }
    WorldFileBeside(const WorldFileBeside&) = delete;
    WorldFileBeside& operator=(const WorldFileBeside&) = delete;

    // Waits for the read and tells how it went.
    AheadOutcome take() { return m_read.valid() ? m_read.get() : AheadOutcome::NotOpened; }

private:
    std::future<AheadOutcome> m_read;
};

// A world file read on a thread of its own into records of its own kind R, apart from the world, and handed to the
// world at the file's own place in the load's order. Its reader reads nothing the main thread builds meanwhile;
// what the records name in the world is looked up where they are taken. A load that fails first waits for the
// thread, and R frees what it holds: none of it reached the world.
template <class R>
class FileRecordsAhead
{
public:
    using Reader = std::function<bool(QDataStream&, R&)>;

    FileRecordsAhead(const QString& path, Reader reader)
        : m_read(std::async(std::launch::async, [path, reader = std::move(reader)] {
              Read read;
              read.records = std::make_unique<R>();
              R& records = *read.records;
              read.outcome = readWorldFileBytes(path, [&](QDataStream& in) { return reader(in, records); });
              return read;
          }))
    {
    }
    ~FileRecordsAhead()
    {
        if (m_read.valid())
            m_read.wait();
    }
    FileRecordsAhead(const FileRecordsAhead&) = delete;
    FileRecordsAhead& operator=(const FileRecordsAhead&) = delete;

    // Waits for the read and tells how it went; when it read the whole file, `records` holds what it read.
    AheadOutcome take(std::unique_ptr<R>& records)
    {
        if (!m_read.valid())
            return AheadOutcome::NotOpened;
        Read read = m_read.get();
        if (read.outcome == AheadOutcome::Read)
            records = std::move(read.records);
        return read.outcome;
    }

private:
    struct Read {
        AheadOutcome outcome = AheadOutcome::NotOpened;
        std::unique_ptr<R> records;
    };
    std::future<Read> m_read;
};

// A team file's records read on a thread of their own before the active players are: their player references
// wait in `references` until the records are taken.
struct TeamFileRead {
    TeamFileRead() = default;
    ~TeamFileRead() { qDeleteAll(teams); }
    TeamFileRead(const TeamFileRead&) = delete;
    TeamFileRead& operator=(const TeamFileRead&) = delete;

    QList<CTeam*> teams;
    int32_t version = 0;
    TeamPlayerReferences references;
};

using TeamFileAhead = FileRecordsAhead<TeamFileRead>;

void startTeamFile(std::optional<TeamFileAhead>& ahead, const QString& path, const QString& fileName)
{
    ahead.emplace(path, [fileName](QDataStream& in, TeamFileRead& read) {
        return readTeamFile(in, read.teams, fileName, &read.version, &read.references);
    });
}

// Takes a team file read on its thread into `list`, its players looked up now that they are read.
AheadOutcome takeTeamFile(std::optional<TeamFileAhead>& ahead, QList<CTeam*>& list, int32_t& version)
{
    std::unique_ptr<TeamFileRead> read;
    const AheadOutcome outcome = ahead->take(read);
    ahead.reset();
    if (outcome != AheadOutcome::Read)
        return outcome;
    list.append(read->teams);
    read->teams.clear();
    read->references.resolve();
    version = read->version;
    return outcome;
}

// The leagues' file read on a thread of its own once the active players are read. The leagues do not own their
// games: leagues never taken go with theirs.
struct LeaguesFileRead {
    LeaguesFileRead() = default;
    ~LeaguesFileRead()
    {
        for (CLeague* league : qAsConst(leagues)) {
            qDeleteAll(league->m_lGames);
            qDeleteAll(league->m_lAllStarGames);
        }
        qDeleteAll(leagues);
    }
    LeaguesFileRead(const LeaguesFileRead&) = delete;
    LeaguesFileRead& operator=(const LeaguesFileRead&) = delete;

    QList<CLeague*> leagues;
    int32_t version = 0;
};

// The tournaments' file read on a thread of its own before the retired players are taken: their games' players wait
// in `players` until both lists of players are whole (or the records are taken).
struct TournamentsFileRead {
    TournamentsFileRead() = default;
    ~TournamentsFileRead() { discardTournamentRecords(tournaments); }
    TournamentsFileRead(const TournamentsFileRead&) = delete;
    TournamentsFileRead& operator=(const TournamentsFileRead&) = delete;

    QList<CTournament*> tournaments;
    int32_t version = 0;
    int32_t playerFileVersion = 0;  // the version the games were read with
    GamePlayerReferences players;  // looked up on the thread once both lists of players are whole
};

// Opens once what a thread of the load waits for is in the world, with what the thread goes on with; a load that
// stops before then opens it shut (the thread then takes nothing from the world). It opens shut when it goes at the
// latest, so it lives shorter than the threads that wait for it.
template <class T>
class LoadGate
{
public:
    explicit LoadGate(T shut) : m_shut(shut) {}
    ~LoadGate() { open(m_shut); }
    LoadGate(const LoadGate&) = delete;
    LoadGate& operator=(const LoadGate&) = delete;

    void open(T value)
    {
        if (m_opened)
            return;
        m_opened = true;
        m_promise.set_value(value);
    }
    void shut() { open(m_shut); }
    std::shared_future<T> waiter() const { return m_value; }

private:
    T m_shut;
    std::promise<T> m_promise;
    std::shared_future<T> m_value = m_promise.get_future().share();
    bool m_opened = false;
};

// The leagues taken into the world, with the file versions the tournaments are read with: the leagues' file's, and
// the players' file's, which the retired players' file shares.
struct LeaguesTaken {
    bool taken = false;
    int32_t leaguesFileVersion = 0;
    int32_t playerFileVersion = 0;
};

// The trade history read on a thread of its own once the players' step is over: its entries name players, clubs and
// picks by their ids alone.
struct TradeHistoryRead {
    TradeHistoryRead() = default;
    ~TradeHistoryRead() { qDeleteAll(entries); }
    TradeHistoryRead(const TradeHistoryRead&) = delete;
    TradeHistoryRead& operator=(const TradeHistoryRead&) = delete;

    QList<TradeHistoryEntry*> entries;
};

// The settings a save writes: the game's own, or defaults made only when there are none. A settings object made
// needlessly would empty the face system's beard-style list (its construction starts a game's list afresh) and
// strand the styles the face system owns.
const GameSettings& settingsToSave(std::optional<GameSettings>& defaults)
{
    if (g_GameSettings)
        return *g_GameSettings;
    return defaults.emplace();
}

// Central scouting: per league the number of its central scouts, then their staff records.
bool writeCentralScouting(QDataStream& out)
{
    writeWorldFileFrame(out, kCentralScoutingVersion, int32_t(g_LeagueList.size()));
    const CPersonal blank;
    for (const CLeague* league : g_LeagueList) {
        const QList<CPersonal*> scouts = league ? league->m_lCentralScouts : QList<CPersonal*>();
        out << int32_t(scouts.size());
        for (const CPersonal* scout : scouts)
            (scout ? *scout : blank).Save(out);
    }
    return streamOk(out);
}

bool readCentralScouting(QDataStream& in)
{
    const QString name = QStringLiteral("central_scouting.dat");
    WorldFileFrame frame;
    if (!readWorldFileFrame(in, name, 0, kCentralScoutingVersion, 4, frame))
        return false;
    g_iLeagueFileVersion = frame.version;
    // A file of more leagues than the world's reads the blocks of the leagues there are; the rest is read past
    // and traced.
    if (frame.count > g_LeagueList.size() && g_trace_mode)
        writeTraceLine(QStringLiteral("Load Central Scouting - %1 blocks for %2 leagues ")
                           .arg(frame.count)
                           .arg(g_LeagueList.size()));
    for (int32_t i = 0; i < frame.count; ++i) {
        const int32_t n = readCount(in, 4);
        if (!streamOk(in))
            return worldFileFailure(name, QStringLiteral("damaged block %1").arg(i));
        CLeague* league = g_LeagueList.value(i, nullptr);
        // The block of an empty league slot is read past and its scouts dropped.
        QList<CPersonal*> dropped;
        if (!readWorldRecords(in, name, n, league ? league->m_lCentralScouts : dropped,
                              [&in](CPersonal& scout) { scout.Load(in); }))
            return false;
        if (!league && !dropped.isEmpty() && g_trace_mode)
            writeTraceLine(QStringLiteral("Load Central Scouting - league %1 -> NULL ").arg(i));
        qDeleteAll(dropped);
    }
    return true;
}

// The held game folder a game object last loaded or saved whole: its messages folder holds no staged texts, and
// the object's next save need not look through the letters' files for any.
struct FolderKnownWhole {
    const DATABASE* db = nullptr;
    QString folder;
};
FolderKnownWhole g_folderKnownWhole;

struct SaveFile {
    QString name;
    int step;  // 0: no progress report
    const char* text;
    std::function<bool(QDataStream&)> write;
    // The file's bytes in parts written one after the other, where its writer makes them so (none: `write`), given
    // the size of the previous save's file.
    std::function<bool(std::vector<QByteArray>&, qint64 previousBytes)> encodeParts = nullptr;
};

// A world file's bytes as its writer encoded them (in parts, written one after the other), and whether the writer
// and the stream succeeded.
struct EncodedFile {
    std::vector<QByteArray> parts;
    bool ok = false;
    qint64 size() const
    {
        qint64 bytes = 0;
        for (const QByteArray& part : parts)
            bytes += part.size();
        return bytes;
    }
};

// The retired file a save may leave as it is that the world file `name` is (none for any other file).
KeptRetiredFile keptRetiredFileNamed(const QString& name)
{
    if (name == QStringLiteral("retired.dat"))
        return KeptRetiredFile::Main;
    if (name == kRecentRetiredFileName)
        return KeptRetiredFile::Recent;
    return KeptRetiredFile::None;
}

// Whether the last write of the world file `name` found it as the folder holds it, so that it stays as it is: a
// retired file whose records are all unchanged (checked against the folder's copy).
bool writtenUnchanged(const QString& name)
{
    const KeptRetiredFile file = keptRetiredFileNamed(name);
    return file != KeptRetiredFile::None && retiredFileWrittenUnchanged(file);
}

// A file encoded on a thread of its own, and, unless the save takes every step on its main thread, written there
// under its staged name as well: a long career's largest files then reach the disk beside the main thread's work.
struct EncodedAside {
    EncodedFile encoded;
    bool writtenThere = false;  // written (or its write tried) on the thread; `encoded` then holds no bytes
    bool created = false;       // a staged file, whole or not, may be on the disk
    bool unchanged = false;     // a retired file found as the folder holds it: nothing written
    qint64 bytes = 0;
    int error = 0;  // the write's error number when it failed
    platform::WrittenFile file;
};

// From this size of the previous save's file on, the new one's bytes are given room for about as many at once: a
// buffer that grows step by step leaves the blocks it outgrew behind in the heap of the thread that encodes it.
constexpr qint64 kBytesForRoom = qint64(1) << 20;

EncodedFile encodeFile(const SaveFile& f, qint64 previousBytes = 0)
{
    EncodedFile encoded;
    if (f.encodeParts) {
        encoded.ok = f.encodeParts(encoded.parts, previousBytes);
        return encoded;
    }
    encoded.parts.emplace_back();
    if (previousBytes >= kBytesForRoom && previousBytes < qint64(std::numeric_limits<int>::max()) / 2)
        encoded.parts.front().reserve(int(previousBytes + previousBytes / 16));
    QBuffer buffer(&encoded.parts.front());
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    encoded.ok = f.write(out) && streamOk(out);
    return encoded;
}

// A world file encoded straight into its staged file, whose bytes leave for the disk a bounded piece at a time as
// they are made: none of a long career's large files waits whole in memory, however long the career.
EncodedAside streamFile(const SaveFile& f, const QString& path)
{
    EncodedAside done;
    done.writtenThere = true;
    platform::FileBeingWritten device(path);
    {
        QDataStream out(&device);
        done.encoded.ok = f.write(out) && streamOk(out);
    }
    done.bytes = device.pos();
    // A retired file that holds the records as they are (checked against it) stays as it is.
    done.unchanged = done.encoded.ok && writtenUnchanged(f.name);
    if (done.encoded.ok && !done.unchanged) {
        done.file = device.finish();
        done.error = done.file.isOpen() ? 0 : device.error();
    }
    done.created = device.created();
    if (done.unchanged && done.created) {
        // Only the file's head was written, and it may have reached the disk: the staged copy goes.
        device.close();
        platform::removeFile(path);
        done.created = false;
    }
    return done;
}

// The commit's targets of the staged letters' texts; a text written under its own name has nothing to put in place.
void appendStagedTextTargets(const QDir& game, const QList<DATABASE::StagedMessageText>& texts, QStringList& targets)
{
    for (const DATABASE::StagedMessageText& t : texts)
        if (t.staged != t.target)
            targets.append(game.relativeFilePath(t.target));
}

// Whether every place of the list holds a record: the writers make a default record for an empty place, and a made
// record counts its club ids in counts the main thread keeps too.
template <class T>
bool noPlaceEmpty(const QList<T*>& list)
{
    return std::all_of(list.cbegin(), list.cend(), [](const T* record) { return record != nullptr; });
}

// The world files whose writers only read the world and change nothing the others read or write (the retired
// file's writer keeps its own memo, read once it is done), so that they may be encoded on threads of their own
// while the main thread goes on with the other files. Each is one of the largest of a long career.
bool encodesAside(const QString& name)
{
    if (name == QStringLiteral("players.dat") || name == QStringLiteral("scouting.dat"))
        return noPlaceEmpty(g_PlayerList);
    if (name == QStringLiteral("retired.dat") || name == kRecentRetiredFileName || name == kLatestRetiredFileName)
        return noPlaceEmpty(g_RetiredPlayerList);
    if (name == QStringLiteral("line_chemistry.dat"))
        return noPlaceEmpty(g_PlayerList) && noPlaceEmpty(g_RetiredPlayerList);
    if (name == QStringLiteral("personal.dat"))
        return noPlaceEmpty(g_PersonalList);
    if (name == QStringLiteral("tournaments.dat"))
        return noPlaceEmpty(g_TournamentList);
    // The clubs' and the other teams' files grow with every season's history they keep, as the trade history does.
    if (name == QStringLiteral("teams.dat"))
        return noPlaceEmpty(g_TeamList);
    if (name == QStringLiteral("allstarteams.dat"))
        return noPlaceEmpty(g_AllStarTeamList);
    if (name == QStringLiteral("nationalteams.dat"))
        return noPlaceEmpty(g_NationalTeamList);
    if (name == QStringLiteral("trade_history.dat"))
        return noPlaceEmpty(g_TradeHistoryList);
    return name == QStringLiteral("records.dat");
}

// The committed files of a game folder: not its sub-folders, staged files, commit record or the lock file of the
// program that holds it (no part of a save: a slot's copy of it would be a lock file nobody holds).
QStringList committedFiles(const QDir& folder)
{
    QStringList names;
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
        if (!name.startsWith(kTmp) && name != kSaveCommitRecordName && name != DATABASE::GameLockFileName())
            names.append(name);
    return names;
}

// Whether the two files hold the same bytes (read a MiB at a time; false when either cannot be read).
bool sameFileBytes(const QString& one, const QString& other)
{
    QFile a(one), b(other);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size())
        return false;
    constexpr qint64 kPart = qint64(1) << 20;
    while (!a.atEnd()) {
        const QByteArray partA = a.read(kPart);
        if (partA.isEmpty() || partA != b.read(kPart))
            return false;
    }
    return b.atEnd();
}

// A backup slot's refresh with a copy of the game folder's files, as one generation: the slot holds either its
// previous copy or the new one, never a mix. It is staged only once the save about to be made has staged and synced
// its own files, and committed only once that save's commit record is in place: a save that fails, whatever the
// step, leaves every backup as it was.
// The files named in `replacedWhole` are the world files the save replaces whole, by a rename over them, and that
// nothing writes in place: the slot takes each as a second name of the game folder's file (platform::linkAside)
// rather than a copy, which the save's rename then leaves to the slot alone. A long career's world files are tens of
// MiB, and copying and syncing them was most of a save. The others, and any the file system will not name twice, are
// copied.
// The letters' texts stay in the game folder: the new generation starts with a folder of texts of its own
// (BackupTexts) holding the texts the save replaces, and later takes only the texts the saves after it replace or
// remove; the generation it replaces goes with its texts once the commit is over.
struct BackupRefresh {
    QString slotName;
    QStringList targets;  // the slot's staged files, the lead first; empty: nothing to commit
    QString textsFolder;  // the new generation's folder of texts
};

// Stages the refresh of the slot. False, with the slot as it was and the failed step, when a step failed; true with
// no targets when the game folder holds no save yet.
bool stageBackupRefresh(const QDir& game, const QString& slotName, const QSet<QString>& replacedWhole,
                        int32_t letters, const std::vector<int32_t>& replacedTexts, BackupRefresh& refresh,
                        QString& failedStep)
{
    refresh = BackupRefresh{slotName, {}, {}};
    if (!game.exists(slotName) && !game.mkdir(slotName)) {
        failedStep = slotName;
        return false;
    }
    const QDir slot(game.filePath(slotName));
    QString error;
    if (!recoverSaveFolder(slot, {BackupTexts::kFolderName}, error)) {
        failedStep = error;
        return false;
    }
    QStringList names = committedFiles(game);
    if (names.isEmpty())
        return true;  // nothing saved yet
    // The lead is staged first and its staged copy removed last: while it is staged nothing was renamed.
    if (names.contains(kGenerationLeadName))
        names.move(names.indexOf(kGenerationLeadName), 0);
    const auto removeStaged = [&slot](const QStringList& targets) {
        for (auto it = targets.crbegin(); it != targets.crend(); ++it)
            platform::removeFile(slot.absoluteFilePath(stagedPathOf(*it)));
    };
    for (const QString& name : qAsConst(names)) {
        if (replacedWhole.contains(name)) {
            if (platform::linkAside(game.absoluteFilePath(name), slot.absoluteFilePath(kTmp + name)))
                continue;
        } else if (sameFileBytes(game.filePath(name), slot.filePath(name))) {
            // A file the slot already holds as it stands (the retired players' first file, which stays as it is
            // for seasons, is tens of MiB) keeps the slot's own copy: the commit passes over a target with nothing
            // staged.
            continue;
        }
        QFile source(game.filePath(name));
        if (!source.open(QIODevice::ReadOnly) ||
            !platform::writeFileSynced(slot.absoluteFilePath(kTmp + name), source.readAll())) {
            failedStep = name;
            removeStaged(names);
            return false;
        }
    }
    QString textsFolder;
    if (!BackupTexts::stageNewGeneration(slot, textsFolder, failedStep)) {
        removeStaged(names);
        return false;
    }
    names.append(BackupTexts::kGenerationFile);
    if (!BackupTexts::keepForNewGeneration(game, textsFolder, letters, replacedTexts, failedStep) ||
        !platform::syncFolder(slot.absolutePath())) {
        if (failedStep.isEmpty())
            failedStep = slotName;
        removeStaged(names);
        BackupTexts::dropStagedGeneration(textsFolder);
        return false;
    }
    refresh.targets = names;
    refresh.textsFolder = textsFolder;
    return true;
}

// The staged refresh goes, the slot's previous generation stays (a save that did not commit).
void dropBackupRefresh(const QDir& game, BackupRefresh& refresh)
{
    if (refresh.targets.isEmpty())
        return;
    const QDir slot(game.filePath(refresh.slotName));
    for (auto it = refresh.targets.crbegin(); it != refresh.targets.crend(); ++it)
        platform::removeFile(slot.absoluteFilePath(stagedPathOf(*it)));
    BackupTexts::dropStagedGeneration(refresh.textsFolder);
    refresh.targets.clear();
}

// Puts the staged refresh in place, once the save's own commit record is: false, with the failed step, when the
// slot's commit did not go through (the slot keeps its previous generation when its record was not in place).
bool commitBackupRefresh(const QDir& game, BackupRefresh& refresh, QString& failedStep)
{
    if (refresh.targets.isEmpty())
        return true;
    const QDir slot(game.filePath(refresh.slotName));
    bool committed = false;
    const bool complete = commitGeneration(slot, refresh.targets, committed, failedStep,
                                           QDir(replacedFilesFolderOf(game)).absoluteFilePath(refresh.slotName));
    if (!committed)
        BackupTexts::dropStagedGeneration(refresh.textsFolder);
    if (complete)
        BackupTexts::dropOtherGenerations(slot);
    refresh.targets.clear();
    return complete;
}

// Every world file of a saved game in the order of writing, with its progress report and writer.
QList<SaveFile> worldFiles(DATABASE& db, const GameSettings& settings)
{
    QList<SaveFile> files = {
        {QStringLiteral("continents.dat"), 1, "Save Continents ...", [](QDataStream& o) { return writeContinentsFile(o, g_ContinentList); }},
        {QStringLiteral("nations.dat"), 2, "Save Nations ...", [](QDataStream& o) { return writeNationsFile(o, g_NationList); }},
        {QStringLiteral("states.dat"), 3, "Save States ...", [](QDataStream& o) { return writeStatesFile(o, g_StateList); }},
        {QStringLiteral("cities.dat"), 4, "Save Cities ...", [](QDataStream& o) { return writeCitiesFile(o, g_CityList); }},
        {QStringLiteral("regions.dat"), 4, "Save Regions ...", [](QDataStream& o) { return writeRegionsFile(o, g_RegionList); }},
        {QStringLiteral("leagues.dat"), 5, "Save Leagues ...", [](QDataStream& o) { return writeLeaguesFile(o, g_LeagueList); }},
        {QStringLiteral("teams.dat"), 6, "Save Teams ...", [](QDataStream& o) { return writeTeamFile(o, g_TeamList); }},
        {QStringLiteral("tactic_templates.dat"), 0, "", [](QDataStream& o) { return writeTacticTemplatesFile(o, g_TacticTemplateList); }},
        {QStringLiteral("allstarteams.dat"), 6, "Save All-Star Teams ...", [](QDataStream& o) { return writeTeamFile(o, g_AllStarTeamList); }},
        {QStringLiteral("nationalteams.dat"), 6, "Save National Teams ...", [](QDataStream& o) { return writeTeamFile(o, g_NationalTeamList); }},
        {QStringLiteral("players.dat"), 7, "Save Players ...", [](QDataStream& o) { return writePlayersFile(o, g_PlayerList); },
         [](std::vector<QByteArray>& parts, qint64 previousBytes) {
             return encodePlayersFileParts(g_PlayerList, parts, previousBytes);
         }},
        {QStringLiteral("template.dat"), 7, "Save Templates ...", [](QDataStream& o) { return writePlayerTemplatesFile(o, g_PlayerTemplateList); }},
        {QStringLiteral("personal.dat"), 8, "Save Personnel ...", [](QDataStream& o) { return writePersonalFile(o); }},
        {QStringLiteral("retired.dat"), 9, "Save Retired Players ...", [](QDataStream& o) {
             return writeRetiredPlayersFile(o, g_RetiredPlayerList.mid(0, retiredRecordsInMainFile(g_RetiredPlayerList)));
         }},
        {kRecentRetiredFileName, 0, "", [](QDataStream& o) {
             return writeRetiredPlayersFile(o, g_RetiredPlayerList.mid(retiredRecordsInMainFile(g_RetiredPlayerList),
                                                                       retiredRecordsInRecentFile(g_RetiredPlayerList)),
                                            KeptRetiredFile::Recent);
         }},
        {kLatestRetiredFileName, 0, "", [](QDataStream& o) {
             return writeRecentRetiredPlayersFile(o, g_RetiredPlayerList,
                                                  retiredRecordsInMainFile(g_RetiredPlayerList) +
                                                      retiredRecordsInRecentFile(g_RetiredPlayerList));
         }},
        {QStringLiteral("line_chemistry.dat"), 9, "Save Line Chemistry ...", [](QDataStream& o) { return writeLineChemistryFile(o, g_PlayerList, g_RetiredPlayerList); }},
        {QStringLiteral("rules.dat"), 10, "Save Rules ...", [](QDataStream& o) { return writeLeagueRulesFile(o, g_RulesList); }},
        {QStringLiteral("tournaments.dat"), 11, "Save Tournaments ...", [](QDataStream& o) { return writeTournamentsFile(o, g_TournamentList); }},
        {QStringLiteral("arenas.dat"), 12, "Save Arenas ...", [](QDataStream& o) { return writeArenasFile(o, g_ArenaList); }},
        {QStringLiteral("injuries.dat"), 12, "Save Injuries ...", [](QDataStream& o) { return writeInjuryTypes(o, g_InjuryTypeList); }},
        {QStringLiteral("draft.dat"), 12, "Save Drafts ...", [](QDataStream& o) { return writeDraftFile(o, g_DraftList); }},
        {QStringLiteral("trade.dat"), 12, "Save Trades ...", [](QDataStream& o) { return writeTradeOffersFile(o, g_TradeOfferList); }},
        {QStringLiteral("trade_history.dat"), 0, "", [](QDataStream& o) { return writeTradeHistoryFile(o, g_TradeHistoryList); }},
        {QStringLiteral("world.dat"), 13, "Save World ...", [&db](QDataStream& o) { return db.WriteWorld(o); }},
        {QStringLiteral("game_settings.dat"), 13, "Save Game Settings ...", [&settings](QDataStream& o) { return settings.Save(o) && streamOk(o); }},
        {QStringLiteral("scouting.dat"), 13, "Save Scouting Reports ...", [](QDataStream& o) { return writeScoutingFile(o, g_PlayerList); }},
        {QStringLiteral("central_scouting.dat"), 13, "Save Central Scouting ...", [](QDataStream& o) { return writeCentralScouting(o); }},
        {QStringLiteral("league_event.dat"), 14, "Save Events ...", [&db](QDataStream& o) { return writeLeagueEvents(o, db.m_lLeagueEvents); }},
        {QStringLiteral("tactics.dat"), 14, "Save Tactics ...", [](QDataStream& o) { return writeTacticsFile(o, g_TacticList); }},
        {QStringLiteral("player_roles.dat"), 14, "Save Roles ...", [](QDataStream& o) { return writePlayerRolesFile(o, g_PlayerRoleList); }},
        {QStringLiteral("messages.dat"), 15, "Save News ...", [&db](QDataStream& o) { return writeMessageFile(db, o); }},
        {QStringLiteral("names.dat"), 0, "", [](QDataStream& o) { return saveNameTable(o); }},
        {QStringLiteral("faces_players.dat"), 16, "Save Face Data ...", [](QDataStream& o) { return saveFaces(o, g_PlayerList); }},
        {QStringLiteral("faces_personnel.dat"), 0, "", [](QDataStream& o) { return saveFaces(o, g_PersonalList); }},
        {QStringLiteral("records.dat"), 16, "Save Records ...", [](QDataStream& o) { return saveRecordLists(o, g_RecordLists); }},
        {QStringLiteral("storyline_stories.dat"), 0, "", [&db](QDataStream& o) { return db.WriteOngoingStories(o); }},
    };
    // The storylines with their usage counters and last-used dates, once the game's load filled the engine (a
    // game that never loaded them, or has them off, keeps the file it has).
    if (db.m_pStorylineEngine && !db.m_pStorylineEngine->storylines.isEmpty())
        files.append({kStorylinesFileName, 0, "", [&db](QDataStream& o) {
                          return writeStorylines(*db.m_pStorylineEngine, o, kSavedStorylinesVersion);
                      }});
    // The text engine's selection state, so that a loaded game picks the texts the game played on picks.
    if (g_TextEngine && !g_TextEngine->Categories().isEmpty())
        files.append({kTextStateFileName, 0, "", [](QDataStream& o) { return g_TextEngine->WriteSelectionState(o); }});
    return files;
}

// Older saves could leave a club's staff slots naming the human manager after he moved on, or a head coach
// who works elsewhere.
void reconcileTeamsAndManagers()
{
    CPersonal* manager = nullptr;
    for (CPersonal* staff : g_PersonalList)
        if (staff && staff->humanManager && !staff->retired) {
            manager = staff;
            break;
        }
    for (CTeam* team : g_TeamList) {
        if (!team)
            continue;
        const CPersonal* gm = CPersonal::get(team->generalManagerId);
        const bool humanGm = gm && gm->humanManager;
        if (!humanGm && !team->IsHumanControlled())
            continue;
        if (manager && (!humanGm || manager->GetTeamId() != team->id)) {
            if (team->generalManagerId == manager->id)
                team->generalManagerId = -1;
            if (team->headCoachId == manager->id)
                team->headCoachId = -1;
        }
        const CPersonal* coach = CPersonal::get(team->headCoachId);
        if (coach && coach->GetTeamId() != team->id)
            team->headCoachId = -1;
    }
    // A national team's coach holds the post through his national-team id; a head coach slot naming anyone
    // else (a club's coach of the same id) would give the games that coach's hand.
    for (CTeam* team : g_NationalTeamList) {
        const CPersonal* coach = team ? CPersonal::get(team->headCoachId) : nullptr;
        if (coach && coach->nationalTeamId != team->id)
            team->headCoachId = -1;
    }
}

// Older saves could repeat the first player of the list in a franchise roster; the repeats go, his own
// entry stays.
void removeRepeatedFirstPlayer()
{
    for (CTeam* team : g_TeamList) {
        if (!team)
            continue;
        bool seen = false;
        for (int i = 0; i < team->franchiseRoster.size();) {
            const CPlayer* player = team->franchiseRoster.at(i);
            if (player && player->id == 0) {
                if (seen) {
                    team->franchiseRoster.removeAt(i);
                    continue;
                }
                seen = true;
            }
            ++i;
        }
    }
}

}  // namespace

const QString& DATABASE::GameLockFileName()
{
    static const QString name = QStringLiteral("game.lock");
    return name;
}

bool DATABASE::takeGameLock()
{
    m_bGameHeld = false;
    if (!isSafeFolderName(m_sGameFolder) || baseFolder(DUDA_SAVEDGAMES).isEmpty())
        return true;
    const QString folder = QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(m_sGameFolder);
    if (m_gameLock && m_sLockedFolder == folder)
        return true;
    if (!QFileInfo(folder).isDir())
        return true;
    // A game saved under another name holds its new folder from then on; the old one is let go once the new one
    // is held.
    auto lock = std::make_unique<platform::FolderLock>();
    switch (lock->take(folder, GameLockFileName())) {
    case platform::FolderLock::Outcome::Taken:
        // While the folder was not held another copy may have staged files in it.
        g_folderKnownWhole = FolderKnownWhole();
        if (lock->tookOverStale() && g_trace_mode)
            writeTraceLine(QStringLiteral("GameLock"),
                           QStringLiteral("took over the lock of %1 left by a program that ended").arg(m_sGameFolder));
        m_gameLock = std::move(lock);
        m_sLockedFolder = folder;
        return true;
    case platform::FolderLock::Outcome::Held: {
        m_bGameHeld = true;
        const QString name = m_sGameFolder.endsWith(QStringLiteral(".lg")) ? m_sGameFolder.chopped(3) : m_sGameFolder;
        const QString unchecked = platform::uncheckedLockReason();
        if (unchecked.isEmpty())
            m_sLastError = tr("The game %1 is open in another copy of the program (%2). Close it there first; this "
                              "copy neither opens nor saves it.")
                               .arg(name, lock->holder());
        else
            // The lock stays until the user, who can see whether that copy runs, frees it.
            m_sLastError = tr("The game %1 may be open in another copy of the program (%2), which this copy cannot "
                              "check: %3. Close it there first; if no copy has it open, delete the file %4 and open "
                              "the game again. Until then this copy neither opens nor saves it.")
                               .arg(name, lock->holder(), unchecked,
                                    QDir::toNativeSeparators(platform::refusedLockFile()));
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("GameLock"), m_sLastError);
        return false;
    }
    case platform::FolderLock::Outcome::Failed:
        break;
    }
    return true;
}

bool DATABASE::SaveGame(void*)
{
    if (m_sGameName.isEmpty() || !isSafeFolderName(m_sGameFolder))
        return false;
    // The replaced files' bytes are let go once the save is over, not while its last files are still written.
    const platform::RemovalsHeld removalsAfterTheSave;
    QDir game(baseFolder(DUDA_SAVEDGAMES));
    if (baseFolder(DUDA_SAVEDGAMES).isEmpty() || !game.cd(m_sGameFolder)) {
        m_sLastError = tr("The game folder cannot be opened.");
        return false;
    }
    auto fail = [this](const QString& message) {
        m_sLastError = message;
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("SaveGame"), message);
        return false;
    };
    // A world that would not load again is not saved: the previous save stays the one the user can open.
    {
        QString fileName;
        QString problem;
        if (!checkLoadedWorld(true, fileName, problem))
            return fail(tr("The game could not be saved: %1: %2. The previous save is kept.").arg(fileName, problem));
    }
    // Another running copy that holds the game would mix its files with this one's: nothing is written.
    if (!takeGameLock())
        return false;
    // An earlier save that was interrupted is finished (or its leftovers removed) before anything is copied. A
    // folder this object loaded or saved whole, and has held since, has no staged letter texts to look for among
    // the tens of thousands of a long career.
    const bool textsWhole =
        m_gameLock && g_folderKnownWhole.db == this && g_folderKnownWhole.folder == game.absolutePath();
    g_folderKnownWhole = FolderKnownWhole();
    QString error;
    if (!recoverSaveFolder(game, textsWhole ? QStringList() : QStringList{QStringLiteral("messages")}, error))
        return fail(error);
    // The folder now holds one saved game whole: the letters beyond those its messages file holds are no part of it.
    m_iLettersInFolder = lettersInMessageFile(game.absoluteFilePath(QStringLiteral("messages.dat")));
    struct LettersInFolderEnd {
        int32_t& letters;
        ~LettersInFolderEnd() { letters = -1; }
    } lettersInFolderEnd{m_iLettersInFolder};

    std::optional<GameSettings> defaults;
    const QList<SaveFile> files = worldFiles(*this, settingsToSave(defaults));

    // The rolling backup slot this save refreshes with the previous save (0: none). The refresh is staged once the
    // save's own files are, and committed after the save's commit record: a save that fails leaves every backup as
    // it was. A backup that cannot be refreshed keeps its older copy whole and does not stop the save itself.
    int backupSlot = 0;
    if (m_bKeepBackupsOnNextSave) {
        // This game was opened from a backup slot: the folder's own files are the damaged ones, and copying them
        // into a slot would replace a good copy.
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("SaveGame"), QStringLiteral("rolling backup left as it is after a load from a backup"));
    } else if (g_CSettings && g_CSettings->rolling_saves != 0) {
        const uint16_t next = g_CSettings->rolling_save_slot;
        backupSlot = next == 1 || next == 2 ? next : 1;  // a damaged settings file names no slot folder
    }
    // The retired records this object wrote or read last into the folder it has held since are taken from its file
    // where they have not changed.
    const std::pair<KeptRetiredFile, QString> keptRetired[] = {
        {KeptRetiredFile::Main, game.absoluteFilePath(QStringLiteral("retired.dat"))},
        {KeptRetiredFile::Recent, game.absoluteFilePath(kRecentRetiredFileName)}};
    for (const auto& [file, path] : keptRetired)
        setRetiredFileSource(textsWhole ? path : QString(), file);
    planRetiredFiles(g_RetiredPlayerList);
    struct SourceEnd {
        ~SourceEnd()
        {
            for (const KeptRetiredFile file : {KeptRetiredFile::Main, KeptRetiredFile::Recent})
                setRetiredFileSource(QString(), file);
        }
    } sourceEnd;

    // Every file is written and synced under its staged name first; the previous save stays whole until the
    // commit record of the new one is in place.
    qint64 stagedBytes = 0;
    // The staged world files, synced together once all are written: the disk writes each while the next ones are
    // encoded, and the save waits for it about once rather than once a file. `stagedInOrder` holds their names in
    // the order of writing, the lead first.
    std::vector<std::pair<int, platform::WrittenFile>> written;
    written.reserve(size_t(files.size()));
    QStringList stagedInOrder;
    std::vector<char> staged(size_t(files.size()), 0);
    // The user's message for a file the disk did not take: a full disk says how much the save needs (the files
    // written so far, this one, and the rest as large as in the previous save), another failure the system's
    // reason. The previous save is kept in every case.
    auto writeFailure = [&](int index, const QString& name, qint64 bytes, int knownError = -1) {
        const int error = knownError >= 0 ? knownError : platform::lastStepErrorNumber();
        if (platform::isDiskFullError(error)) {
            qint64 needed = stagedBytes + bytes;
            for (int rest = 0; rest < files.size(); ++rest)
                if (rest != index && !staged[size_t(rest)])
                    needed += QFileInfo(game.filePath(files.at(rest).name)).size();
            return tr("There is not enough disk space to save the game (%1 needed). The previous save is kept.")
                .arg(fileSizeToString(int32_t(qMin<qint64>(needed, INT32_MAX))));
        }
        if (error != 0)
            return tr("The game could not be saved: %1 could not be written (%2). The previous save is kept.")
                .arg(name, QString::fromLocal8Bit(std::strerror(error)));
        return tr("The game could not be saved: %1 could not be written.").arg(name);
    };
    // The files encoded and written on threads of their own (see below).
    std::vector<std::future<EncodedAside>> encodedAside(size_t(files.size()));
    std::vector<char> aside(size_t(files.size()), 0);
    // A test's write fault or file-step seam sees every step in the order of the list, so then the main thread
    // takes every step itself, in that order.
    const bool writeOnThreads = !m_WriteFault && !platform::fileStepSeamInstalled();
    // The changed letters' texts, written and synced from a thread of their own (see below).
    struct TextsWritten {
        bool ok = true;
        int failed = -1;  // the first staged text not written or synced
        int error = 0;
        QString notKept;  // a backup could not keep a text the save replaces: the user's message
    };
    // Every letter's text this save replaces or writes anew that a backup still names from the game folder is kept
    // by that backup first, under a second name, before any text is written: the backup holds its letters' texts
    // whatever the save does, and one that cannot keep a text stops the save. On the letters' thread that is its
    // first step; otherwise it comes before the letters' file, whose writer writes the texts. (Declared before the
    // thread's future, which waits for the thread as it goes.)
    std::vector<int32_t> changedTexts = lettersWithChangedTexts(*this);
    // Those the refreshed backup keeps in its new generation (the texts of the previous save the save replaces).
    const std::vector<int32_t> replacedTexts = backupSlot != 0 ? changedTexts : std::vector<int32_t>();
    std::vector<BackupTexts::Kept> keptTexts;
    std::future<TextsWritten> textsAside;
    // A save that does not go through takes back the second names of the texts it left as they were: those of the
    // letters the folder's save holds, whose texts were only staged. A text written under its own name replaced the
    // folder's file, which the backup's second name now holds alone.
    const auto takeBackKeptTexts = [&]() {
        for (const BackupTexts::Kept& kept : keptTexts)
            if (m_iLettersInFolder < 0 || kept.id <= m_iLettersInFolder)
                platform::removeFile(kept.path);
        keptTexts.clear();
    };
    // The staged lead (the first file written) goes last: while it is there, the folder's own files are the save.
    auto discard = [&]() {
        // The letters' thread ends before their staged texts are removed.
        if (textsAside.valid())
            textsAside.wait();
        // A file a thread wrote that the main thread had not yet taken is staged too, and goes before the lead.
        for (int i = 0; i < files.size(); ++i) {
            if (!aside[size_t(i)] || staged[size_t(i)] || !encodedAside[size_t(i)].valid())
                continue;
            EncodedAside left = encodedAside[size_t(i)].get();
            left.file = platform::WrittenFile();
            if (left.created)
                stagedInOrder.append(files.at(i).name);
        }
        written.clear();
        DiscardStagedMessageTexts();
        takeBackKeptTexts();
        for (auto it = stagedInOrder.crbegin(); it != stagedInOrder.crend(); ++it)
            platform::removeFile(game.absoluteFilePath(kTmp + *it));
    };
    // Writes an encoded file under its staged name; the failure's message when it could not be written.
    QString failure;
    auto stage = [&](int i, const EncodedFile& encoded) {
        const SaveFile& f = files.at(i);
        bool ok = encoded.ok;
        if (ok && m_WriteFault && !m_WriteFault(f.name))
            ok = false;
        if (!ok) {
            failure = tr("The game could not be saved: %1 could not be written.").arg(f.name);
            return false;
        }
        staged[size_t(i)] = 1;
        // A retired file that holds the records as they are (checked against it) stays as it is and is no part of
        // the new generation's renames.
        if (writtenUnchanged(f.name)) {
            stagedBytes += QFileInfo(game.filePath(f.name)).size();  // see stageWrittenAside
            return true;
        }
        stagedInOrder.append(f.name);
        platform::WrittenFile file = platform::writeFileLeftToSync(game.absoluteFilePath(kTmp + f.name), encoded.parts);
        if (!file.isOpen()) {
            failure = writeFailure(i, f.name, encoded.size());
            return false;
        }
        written.emplace_back(i, std::move(file));
        stagedBytes += encoded.size();
        return true;
    };
    // A file written as it was encoded (on its thread, or on this one) is taken into the save's lists as stage()
    // takes one it writes itself.
    auto stageWrittenAside = [&](int i, EncodedAside& done) {
        const SaveFile& f = files.at(i);
        if (!done.writtenThere)
            return stage(i, done.encoded);
        // A staged file on the disk, whole or not, goes with a failed save.
        if (done.created)
            stagedInOrder.append(f.name);
        if (!done.encoded.ok) {
            failure = tr("The game could not be saved: %1 could not be written.").arg(f.name);
            return false;
        }
        staged[size_t(i)] = 1;
        if (done.unchanged) {
            // Counted at its size as a file not yet taken is: what a full disk tells the user must not depend on
            // whether this file's thread was done when another file met the full disk.
            stagedBytes += QFileInfo(game.filePath(f.name)).size();
            return true;
        }
        if (!done.file.isOpen()) {
            failure = writeFailure(i, f.name, done.bytes, done.error);
            return false;
        }
        written.emplace_back(i, std::move(done.file));
        stagedBytes += done.bytes;
        return true;
    };
    // The size of the file in the previous save, which the new one is about as large as.
    const auto previousBytes = [&](int i) { return QFileInfo(game.filePath(files.at(i).name)).size(); };
    // The larger files that only read the world are encoded on threads of their own from the start, beside the
    // main thread's encoding and writing of the others. Every file is encoded straight into its staged file, so that
    // its bytes leave memory a bounded piece at a time and the disk takes them while the encoding goes on: the save's
    // memory does not grow with the career. The main thread takes each thread's file into the save's lists as soon
    // as it is between two of its own files; the threads are waited for before the save returns. Under a test's write
    // fault or file-step seam the main thread encodes every file into memory and writes it itself, in the list's
    // order, as it takes it.
    //
    // The letters' texts changed since the last save (a season's news makes thousands) are taken first, and a thread
    // of their own writes them under their staged names and syncs them (many of them with one sync of their file
    // system, as syncFilesOfFolder does) while the main thread goes on: that wait mostly passes beside the world
    // files.
    // Under a seam or fault the message file's writer stages them, on the main thread, as it always did.
    //
    // The staged lead is on the disk before any thread stages a file: a save stopped while the threads write (a
    // crash, a power cut) must leave it there, since a folder whose other files are staged without it reads as one
    // whose renames had begun, and the next load would put their half-written files in place of the previous save.
    bool leadStaged = false;
    if (writeOnThreads && !files.isEmpty() && files.first().name == kGenerationLeadName &&
        !encodesAside(files.first().name)) {
        const SaveFile& lead = files.first();
        if (lead.step > 0)
            progress(lead.step, tr(lead.text));
        EncodedAside done = streamFile(lead, game.absoluteFilePath(kTmp + lead.name));
        bool ok = stageWrittenAside(0, done);
        for (auto it = written.begin(); ok && it != written.end(); ++it)
            if (it->first == 0) {
                ok = platform::syncWrittenFile(it->second) && platform::syncFolder(game.absolutePath());
                if (!ok)
                    failure = writeFailure(0, lead.name, 0);
                written.erase(it);
                break;
            }
        if (!ok) {
            discard();
            return fail(failure);
        }
        leadStaged = true;
    }
    if (writeOnThreads) {
        std::vector<std::pair<QString, QString>> texts;
        const int before = int(m_lStagedMessageTexts.size());
        takeMessageTextsToStage(*this, texts);
        QStringList paths;
        for (int i = before; i < m_lStagedMessageTexts.size(); ++i)
            paths.append(m_lStagedMessageTexts.at(i).staged);
        if (!paths.isEmpty())
            textsAside = std::async(std::launch::async, [paths = std::move(paths), texts = std::move(texts), before,
                                                         game, changedTexts = std::move(changedTexts),
                                                         &keptTexts] {
                TextsWritten done;
                if (!BackupTexts::keepBeforeChange(game, BackupSlots(), changedTexts, done.notKept, &keptTexts)) {
                    done.ok = false;
                    return done;
                }
                // The bytes are made here from the texts' own copies.
                std::vector<QByteArray> bytes;
                bytes.reserve(texts.size());
                for (const auto& [title, body] : texts)
                    bytes.push_back(messageTextBytes(title, body));
                done.ok = platform::writeFilesSynced(paths, bytes, done.failed);
                if (!done.ok) {
                    done.error = platform::lastStepErrorNumber();
                    done.failed += before;
                }
                return done;
            });
    }
    for (int i = 0; i < files.size(); ++i)
        if ((aside[size_t(i)] = encodesAside(files.at(i).name)))
            encodedAside[size_t(i)] = std::async(
                std::launch::async,
                [&f = files.at(i), bytes = previousBytes(i), writeOnThreads, path = game.absoluteFilePath(kTmp + files.at(i).name)] {
                    if (writeOnThreads)
                        return streamFile(f, path);
                    EncodedAside done;
                    done.encoded = encodeFile(f, bytes);
                    return done;
                });
    const auto stageReadyAside = [&](bool wait) {
        for (int i = 0; i < files.size(); ++i) {
            std::future<EncodedAside>& encoded = encodedAside[size_t(i)];
            if (!aside[size_t(i)] || staged[size_t(i)] || !encoded.valid())
                continue;
            if (!wait && encoded.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                continue;
            EncodedAside done = encoded.get();
            if (!stageWrittenAside(i, done))
                return false;
        }
        return true;
    };
    for (int i = leadStaged ? 1 : 0; i < files.size(); ++i) {
        const SaveFile& f = files.at(i);
        if (f.step > 0)
            progress(f.step, tr(f.text));
        if (!writeOnThreads && f.name == QStringLiteral("messages.dat")) {
            QString notKept;
            if (!BackupTexts::keepBeforeChange(game, BackupSlots(), changedTexts, notKept, &keptTexts)) {
                discard();
                return fail(notKept);
            }
        }
        if (!aside[size_t(i)]) {
            bool ok = false;
            if (writeOnThreads) {
                EncodedAside done = streamFile(f, game.absoluteFilePath(kTmp + f.name));
                ok = stageWrittenAside(i, done);
            } else {
                ok = stage(i, encodeFile(f, previousBytes(i)));
            }
            if (!ok) {
                discard();
                return fail(failure);
            }
        }
        if (!stageReadyAside(false)) {
            discard();
            return fail(failure);
        }
    }
    if (!stageReadyAside(true)) {
        discard();
        return fail(failure);
    }
    // Every staged world file on the disk before the letters' texts and the commit.
    for (auto& [index, file] : written) {
        if (!platform::syncWrittenFile(file)) {
            // Every file is written by now: a full disk needs what they hold.
            const QString message = writeFailure(-1, files.at(index).name, 0);
            discard();
            return fail(message);
        }
    }
    written.clear();
    // The new generation's files in the order of the list, the retired file only when it was written anew.
    QStringList targets;
    for (const SaveFile& f : files)
        if (stagedInOrder.contains(f.name))
            targets.append(f.name);
    // The changed message texts were staged beside their files, on their own thread or while messages.dat was
    // written.
    if (textsAside.valid()) {
        const TextsWritten done = textsAside.get();
        if (!done.notKept.isEmpty()) {
            // Nothing of the letters' texts was written: a text under its own name is the game folder's file that
            // the backup could not keep, and stays.
            for (StagedMessageText& t : m_lStagedMessageTexts)
                if (t.staged == t.target)
                    t.staged.clear();
            discard();
            return fail(done.notKept);
        }
        if (!done.ok) {
            const QString target = game.relativeFilePath(m_lStagedMessageTexts.value(done.failed).target);
            const QString message = writeFailure(-1, target, 0, done.error);
            discard();
            return fail(message);
        }
        appendStagedTextTargets(game, m_lStagedMessageTexts, targets);
    } else {
        QStringList staged;
        staged.reserve(m_lStagedMessageTexts.size());
        for (const StagedMessageText& t : qAsConst(m_lStagedMessageTexts))
            staged.append(t.staged);
        int failed = -1;
        if (!platform::syncFilesOfFolder(staged, failed)) {
            const QString target = game.relativeFilePath(m_lStagedMessageTexts.value(failed).target);
            discard();
            return fail(tr("The game could not be saved: %1 could not be written.").arg(target));
        }
        appendStagedTextTargets(game, m_lStagedMessageTexts, targets);
    }
    if (!platform::syncFolder(game.absolutePath()) ||
        (m_pMessagesDir && !m_lStagedMessageTexts.isEmpty() && !platform::syncFolder(m_pMessagesDir->absolutePath()))) {
        discard();
        return fail(tr("The game could not be saved: the game folder could not be written."));
    }
    // The save's own files are staged and on the disk: now the backup slot's refresh is staged beside them. It takes
    // the folder's files as they stand (the previous save), and only the commit below decides whether it is put in
    // place.
    BackupRefresh backup;
    if (backupSlot != 0) {
        // Every world file the save writes is staged and renamed over its target, and every one but the retired
        // players' first and recent files is written by every save: the slot's second name of it stands alone once
        // the save is over. Those two stay as they are while their records do, so the slot's copy of each stays a
        // copy of its own, on blocks of its own.
        QSet<QString> replacedWhole;
        for (const SaveFile& f : files)
            if (keptRetiredFileNamed(f.name) == KeptRetiredFile::None)
                replacedWhole.insert(f.name);
        QString failedStep;
        if (!stageBackupRefresh(game, BackupSlots().at(backupSlot - 1), replacedWhole, m_iLettersInFolder,
                                replacedTexts, backup, failedStep) &&
            g_trace_mode)
            writeTraceLine(QStringLiteral("SaveGame"), QStringLiteral("rolling backup not refreshed: %1").arg(failedStep));
    }
    bool committed = false;
    QString failedStep;
    // Once the save's commit record is in place the save stands (an interrupted rename is finished by the next
    // load): the backup then takes the previous save, before the renames replace the folder's files. A stop before
    // the backup's own record leaves it as it was.
    const auto refreshTheBackup = [&]() {
        QString backupStep;
        if (!commitBackupRefresh(game, backup, backupStep) && g_trace_mode)
            writeTraceLine(QStringLiteral("SaveGame"), QStringLiteral("rolling backup not refreshed: %1").arg(backupStep));
    };
    const bool complete =
        commitGeneration(game, targets, committed, failedStep, replacedFilesFolderOf(game), refreshTheBackup);
    if (committed) {
        m_lStagedMessageTexts.clear();  // they belong to the committed messages.dat
        m_bKeepBackupsOnNextSave = false;  // the folder's own files are whole again
        if (backupSlot != 0)
            g_CSettings->rolling_save_slot =
                backupSlot < g_CSettings->rolling_saves ? uint16_t(backupSlot + 1) : uint16_t(1);
    } else {
        const QString message = writeFailure(files.size(), failedStep, 0);
        dropBackupRefresh(game, backup);
        DiscardStagedMessageTexts();
        takeBackKeptTexts();
        return fail(message);
    }
    if (!complete) {
        forgetRetiredFileMemo();
        return fail(tr("The game was saved but not completed: %1 could not be put in place. It is completed when "
                       "the game is loaded.").arg(failedStep));
    }
    for (const auto& [file, path] : keptRetired)
        keepWrittenRetiredFile(path, file);
    g_folderKnownWhole = FolderKnownWhole{this, game.absolutePath()};
    ReleaseSavedMessageTexts();
    // A new world's first save is whole in its working folder: now the folder takes the game's name.
    if (!m_sNameAfterFirstSave.isEmpty() && !takeNameOfNewGame(game))
        return fail(m_sLastError);

    progress(16, tr("Save Settings ..."));
    // Without the program's index or settings objects (no start-up ran) there is nothing of them to write.
    const bool indexWritten = !g_SaveSlotIndex || WriteIndexEntry();
    const bool settingsWritten = !g_CSettings || writeSettingsFile();
    const QString customData = baseFolder(DUDA_CUST_DATA);
    if (!customData.isEmpty()) {
        // Reached achievements outlive the game: they are kept with the installation. An empty list (the
        // start-up did not run) would wipe the user's file, so it is not written. They are the user's, not the
        // game's: one that cannot be written leaves the save done, and the user is told.
        const QString achievements = achievementFilePath();
        if (!g_AchievementList.isEmpty() && !writeAchievementFile(achievements, g_AchievementList))
            addProgramDataNotice(tr("The achievements reached could not be kept: %1 could not be written.")
                                     .arg(QDir::toNativeSeparators(achievements)));
        const QString challenges = QDir(customData).filePath(QStringLiteral("database/hist_challenges.dat"));
        if (!writeHistChallengeFile(challenges, g_HistChallengeList))
            addProgramDataNotice(tr("The historical challenges completed could not be kept: %1 could not be "
                                    "written.").arg(QDir::toNativeSeparators(challenges)));
    }
    if (!indexWritten)
        return fail(tr("The game was saved, but %1 could not be written.").arg(kSaveSlotIndexFileName));
    if (!settingsWritten)
        return fail(tr("The game was saved, but %1 could not be written.").arg(QStringLiteral("settings.dat")));
    return true;
}

bool DATABASE::takeNameOfNewGame(const QDir& work)
{
    GameFolder::CreateResult made;
    made.ok = true;
    made.name = m_sNameAfterFirstSave;
    made.folder = work.absolutePath();
    // The working folder's lock file goes before the rename: the game's folder is held anew under its own name.
    m_gameLock.reset();
    m_sLockedFolder.clear();
    QString gameFolder;
    QString error;
    if (!GameFolder::finishGameWorkFolder(made, baseFolder(DUDA_SAVEDGAMES), &gameFolder, &error)) {
        (void)takeGameLock();  // the working folder stays this game's until a later save gives it its name
        m_sLastError = tr("The game was saved, but it could not take its name: %1").arg(tr(error.toUtf8().constData()));
        return false;
    }
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("SaveGame"), QStringLiteral("the new game took its name %1").arg(made.name));
    const bool textsHere = g_pMessageTextDir && g_pMessageTextDir == m_pMessagesDir;
    m_sGameFolder = m_sNameAfterFirstSave;
    m_sNameAfterFirstSave.clear();
    CreateGameFolders();
    if (textsHere)
        g_pMessageTextDir = m_pMessagesDir;
    g_folderKnownWhole = FolderKnownWhole{this, QDir(gameFolder).absolutePath()};
    // Just made, the folder is held by nobody else; a refusal would leave it to the next save, which asks again.
    (void)takeGameLock();
    return true;
}

bool DATABASE::failLoad(const QString& message)
{
    m_sLastError = QuickStartCopyLoad::toldAsQuickStart(message);
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("LoadGame"), message);
    CloseGame(false);
    ClearMessages();
    qDeleteAll(m_lLeagueEvents);
    m_lLeagueEvents.clear();
    g_OlympicHostCityList.clear();
    return false;
}

bool DATABASE::LoadGame(bool fromHistoricalQuickStart)
{
    // The records are built on several threads at once: their arenas grow in large steps, not waiting on each other.
    const HeapGrowthInLargeSteps largeSteps;
    g_folderKnownWhole = FolderKnownWhole();
    forgetRetiredFileMemo();
    forgetLoadedGenerator();
    m_sLastError.clear();
    m_bOtherDataVersion = false;
    // A failed load of the historical start names that quick start, not a saved game.
    std::optional<QuickStartCopyLoad> historical;
    if (fromHistoricalQuickStart)
        historical.emplace(QStringLiteral("Historical.quick"));
    QDir source(baseFolder(fromHistoricalQuickStart ? DUDA_CUST_DATA : DUDA_SAVEDGAMES));
    if (fromHistoricalQuickStart) {
        source.cd(QStringLiteral("quickstart_games"));
        source.cd(QStringLiteral("Historical.quick"));
    } else if (!isSafeFolderName(m_sGameFolder)) {
        m_sLastError = tr("The game folder cannot be opened.");
        return false;
    } else if (!source.cd(m_sGameFolder)) {
        source.setPath(source.filePath(m_sGameFolder));  // missing: nothing is read, the version check fails
    }
    const bool saved = !fromHistoricalQuickStart;
    const bool fromSlot = saved && !m_sLoadSlot.isEmpty();
    if (fromSlot) {
        if (!BackupSlots().contains(m_sLoadSlot)) {
            m_sLastError = tr("The game folder cannot be opened.");
            return false;
        }
        source.setPath(source.filePath(m_sLoadSlot));
    }

    // A save that was interrupted after its commit is finished first, and the staged files of one interrupted
    // before it are removed: the folder then holds one whole save.
    const QString textFolder = saved && m_pMessagesDir ? m_pMessagesDir->absolutePath() : QString();
    // When the game folder itself holds nothing staged, what an interrupted save may have left among the letters'
    // texts touches those texts alone, which the load reads only when a letter is opened: that folder, of tens of
    // thousands of files in a long career, is looked at once, beside the decoding, in the pass that reads the
    // texts' sizes. A test's file-step seam sees the steps in their order on this thread.
    bool textsRecoveredAside = false;
    if (saved) {
        // Another running copy holding the game may be in the middle of a save: its staged files are not an
        // interrupted save, and the game is not opened a second time.
        if (!takeGameLock())
            return false;
        textsRecoveredAside = !fromSlot && !textFolder.isEmpty() && !platform::fileStepSeamInstalled() &&
                              QFileInfo(textFolder) == QFileInfo(source.absoluteFilePath(QStringLiteral("messages"))) &&
                              folderHoldsNothingStaged(source);
        QString error;
        // A slot's own sub-folder is that of its letters' texts (BackupTexts).
        const QStringList subFolders = fromSlot              ? QStringList{BackupTexts::kFolderName}
                                       : textsRecoveredAside ? QStringList()
                                                             : QStringList{QStringLiteral("messages")};
        if (!recoverSaveFolder(source, subFolders, error))
            return failLoad(error);
    }
    // The sizes of the letters' texts, which the load checks once the letters are read, are read beside the
    // decoding: a long career keeps tens of thousands of them.
    struct TextsAside {
        std::vector<platform::FolderFiles::NumberedSize> sizes;
        QString error;  // the letters' folder could not be brought back to one save
    };
    std::future<TextsAside> textSizes;
    if (!textFolder.isEmpty())
        textSizes = std::async(std::launch::async, [textFolder, textsRecoveredAside, game = source.absolutePath()] {
            TextsAside texts;
            bool staged = false;
            texts.sizes = platform::FolderFiles(textFolder)
                              .numberedRegularFileSizes("message", ".txt", textsRecoveredAside ? "tmp_" : nullptr,
                                                        &staged);
            if (staged) {
                // Rare: an interrupted save's texts, finished or removed as the whole folder's recovery does it.
                if (!recoverSaveFolder(QDir(game), {QStringLiteral("messages")}, texts.error))
                    return texts;
                texts.sizes = platform::FolderFiles(textFolder).numberedRegularFileSizes("message", ".txt");
            }
            return texts;
        });

    // Data version first: a folder of another data version loads nothing.
    {
        progress(15, tr("Load Continents ..."));
        QFile file(source.filePath(QStringLiteral("continents.dat")));
        QString version;
        const bool present = file.exists();
        if (file.open(QIODevice::ReadOnly)) {
            QDataStream in(&file);
            in >> version;
        }
        if (version != g_DataVersion) {
            // Only a version text of another build is another version; a missing or damaged file is damage.
            m_bOtherDataVersion = isDataVersionText(version);
            if (m_bOtherDataVersion)
                m_sLastError = tr("Invalid Database Version!");
            else if (!present)
                m_sLastError = tr("The saved game is damaged: %1 is missing.").arg(QStringLiteral("continents.dat"));
            else
                m_sLastError = tr("The saved game is damaged: %1 could not be read.").arg(QStringLiteral("continents.dat"));
            m_sLastError = QuickStartCopyLoad::toldAsQuickStart(m_sLastError);
            if (g_trace_mode)
                writeTraceLine(QStringLiteral("%1 - %2").arg(version, g_DataVersion), m_sLastError);
            return false;
        }
    }

    struct LoadFile {
        QString name;
        int step;  // 0: no progress report
        const char* text;
        bool savedOnly;
        std::function<bool(QDataStream&)> read;
    };
    // The version leagues.dat was read with: the tournaments' awards are read with it. The central scouting file,
    // read between the two, leaves its own version in the world's league file version.
    int32_t leaguesFileVersionRead = -1;
    const QList<LoadFile> files = {
        {QStringLiteral("continents.dat"), 0, "", false, [](QDataStream& i) { return readContinentsFile(i, g_ContinentList); }},
        {QStringLiteral("cities.dat"), 16, "Load Cities ...", false, [](QDataStream& i) { return readCitiesFile(i, g_CityList); }},
        {QStringLiteral("states.dat"), 17, "Load States ...", false, [](QDataStream& i) { return readStatesFile(i, g_StateList); }},
        {QStringLiteral("tactics.dat"), 18, "Load Tactics ...", false, [](QDataStream& i) { return readTacticsFile(i, g_TacticList); }},
        {QStringLiteral("player_roles.dat"), 19, "Load Player Roles ...", false, [](QDataStream& i) { return readPlayerRolesFile(i, g_PlayerRoleList, &g_iPlayerRoleFileVersion); }},
        {QStringLiteral("nations.dat"), 20, "Load Nations ...", false, [](QDataStream& i) {
             if (!readNationsFile(i, g_NationList))
                 return false;
             // The flags live beside the data, not in the world: without them every NAT column stays empty.
             for (Nation* nation : qAsConst(g_NationList))
                 if (nation)
                     nation->LoadFlag();  // a missing flag leaves the nation without one
             return true;
         }},
        {QStringLiteral("regions.dat"), 21, "Load Regions ...", false, [](QDataStream& i) { return readRegionsFile(i, g_RegionList, &g_iRegionFileVersion); }},
        {QStringLiteral("players.dat"), 22, "Load Players ...", false, [](QDataStream& i) { return readPlayersFile(i, g_PlayerList, false, &g_iPlayerFileVersion); }},
        {QStringLiteral("template.dat"), 23, "Load Templates ...", false, [](QDataStream& i) { return readPlayerTemplatesFile(i, g_PlayerTemplateList, &g_iTemplateFileVersion); }},
        {QStringLiteral("world.dat"), 0, "", false, [this, saved](QDataStream& i) { return ReadWorld(i, !saved); }},
        {QStringLiteral("game_settings.dat"), 0, "", true, [](QDataStream& i) { return !g_GameSettings || (g_GameSettings->Load(i) && streamOk(i)); }},
        {QStringLiteral("teams.dat"), 34, "Load Teams ...", false, [](QDataStream& i) { return readTeamFile(i, g_TeamList, kTeamsFile, &g_iTeamFileVersion); }},
        {QStringLiteral("tactic_templates.dat"), 0, "", false, [](QDataStream& i) { return readTacticTemplatesFile(i, g_TacticTemplateList); }},
        {QStringLiteral("allstarteams.dat"), 0, "", false, [](QDataStream& i) { return readTeamFile(i, g_AllStarTeamList, kAllStarTeamsFile, &g_iAllStarTeamFileVersion); }},
        {QStringLiteral("nationalteams.dat"), 0, "", false, [](QDataStream& i) { return readTeamFile(i, g_NationalTeamList, kNationalTeamsFile, &g_iTeamFileVersion); }},
        {QStringLiteral("leagues.dat"), 24, "Load Leagues ...", false, [](QDataStream& i) { return readLeaguesFile(i, g_LeagueList, g_iPlayerFileVersion, &g_iLeagueFileVersion); }},
        {QStringLiteral("personal.dat"), 25, "Load Personal ...", false, [](QDataStream& i) { return readPersonalFile(i); }},
        // Read for both sources: active players' line chemistry can name retired players.
        {QStringLiteral("retired.dat"), 44, "Load Retired Players ...", false, [](QDataStream& i) { return readPlayersFile(i, g_RetiredPlayerList, true, &g_iPlayerFileVersion); }},
        // Those retired since the first file was written follow its records, and those retired since the recent
        // file was written follow them (the players' file version is the first file's).
        {kRecentRetiredFileName, 0, "", false, [](QDataStream& i) { return readRecentRetiredPlayersFile(i, g_RetiredPlayerList, KeptRetiredFile::Recent); }},
        {kLatestRetiredFileName, 0, "", false, [](QDataStream& i) { return readRecentRetiredPlayersFile(i, g_RetiredPlayerList); }},
        {QStringLiteral("rules.dat"), 27, "Load Rules ...", false, [](QDataStream& i) { return readLeagueRulesFile(i, g_RulesList, GetCurrentYear(), &g_iRulesFileVersion); }},
        {QStringLiteral("arenas.dat"), 29, "Load Arenas ...", false, [](QDataStream& i) { return readArenasFile(i, g_ArenaList); }},
        // After players.dat: a draft's picks name players.
        {QStringLiteral("draft.dat"), 30, "Load Drafts ...", false, [](QDataStream& i) { return readDraftFile(i, g_DraftList); }},
        {QStringLiteral("trade.dat"), 31, "Load Trades ...", false, [](QDataStream& i) { return readTradeOffersFile(i, g_TradeOfferList); }},
        {QStringLiteral("injuries.dat"), 32, "Load Injuries ...", false, [](QDataStream& i) { return readInjuryTypes(i, g_InjuryTypeList, &g_iInjuryFileVersion); }},
        {QStringLiteral("trade_history.dat"), 0, "", false, [](QDataStream& i) { return readTradeHistoryFile(i, g_TradeHistoryList); }},
        {QStringLiteral("central_scouting.dat"), 33, "Load Central Scouting ...", false, [](QDataStream& i) { return readCentralScouting(i); }},
        {QStringLiteral("scouting.dat"), 34, "Load Scouting Reports ...", false, [](QDataStream& i) { return readScoutingFile(i, g_PlayerList); }},
        {QStringLiteral("league_event.dat"), 36, "Load Events ...", false, [this](QDataStream& i) { return readLeagueEvents(i, m_lLeagueEvents, &g_iLeagueEventFileVersion); }},
        {QStringLiteral("messages.dat"), 37, "Load News ...", true, [this](QDataStream& i) { g_pMessageTextDir = m_pMessagesDir; return readMessageFile(*this, i); }},
        {QStringLiteral("names.dat"), 61, "Import Names ...", false, [](QDataStream& i) { return loadNameTable(i); }},
        {QStringLiteral("faces_players.dat"), 62, "Load Face Data ...", true, [](QDataStream& i) { return loadFaces(i, g_PlayerList, QStringLiteral("faces_players.dat")); }},
        {QStringLiteral("faces_personnel.dat"), 0, "", true, [](QDataStream& i) { return loadFaces(i, g_PersonalList, QStringLiteral("faces_personnel.dat")); }},
        // The two files read on threads of their own from the retired players' step on come last: the files above are
        // read here meanwhile, and none of them touches a player's line chemistry or resolves a tournament. The record
        // books come last too: none of the files above reads them, and what they name is all read by then.
        // Both player lists are read by the retired players' step, so chemistry line mates can be resolved there.
        {QStringLiteral("line_chemistry.dat"), 62, "Load Line Chemistry ...", false, [](QDataStream& i) { return readLineChemistryFile(i, g_PlayerList, g_RetiredPlayerList); }},
        {QStringLiteral("tournaments.dat"), 62, "Load Tournaments ...", false, [&leaguesFileVersionRead](QDataStream& i) { return readTournamentsFile(i, g_TournamentList, leaguesFileVersionRead, g_iPlayerFileVersion, &g_iTournamentFileVersion); }},
        {QStringLiteral("records.dat"), 62, "Load Records ...", false, [](QDataStream& i) { return loadRecordLists(i, g_RecordLists); }},
    };

    // The retired players' records are read on a thread of their own from the start, and taken into the world at
    // their place in the order above.
    const QString retiredName = QStringLiteral("retired.dat");
    std::optional<RetiredPlayersAhead> retiredAhead;
    retiredAhead.emplace(source.filePath(retiredName));
    std::optional<RetiredPlayersAhead> recentRetiredAhead;
    recentRetiredAhead.emplace(source.filePath(kRecentRetiredFileName), KeptRetiredFile::Recent);
    std::optional<RetiredPlayersAhead> latestRetiredAhead;
    latestRetiredAhead.emplace(source.filePath(kLatestRetiredFileName), KeptRetiredFile::None);
    // So are the staff records; the players they name are sifted once the players are read, where they are taken.
    const QString staffName = QStringLiteral("personal.dat");
    std::optional<StaffFileAhead> staffAhead;
    staffAhead.emplace(source.filePath(staffName));
    // The trade history names players, clubs and picks by their ids alone: it is read on a thread of its own once the
    // players' step is over. The tournaments name clubs, leagues and the players of both lists: their file is read
    // into memory from the start, its records once the leagues are taken, and their games' players are looked up
    // once both lists are whole. Each is taken at its file's place in the order above.
    const QString tradeHistoryName = QStringLiteral("trade_history.dat");
    std::optional<FileRecordsAhead<TradeHistoryRead>> tradeHistoryAhead;
    const QString tournamentsName = QStringLiteral("tournaments.dat");
    std::optional<FileRecordsAhead<TournamentsFileRead>> tournamentsAhead;
    // The line chemistry fills in the players of both lists: its thread starts at the same step.
    const QString chemistryName = QStringLiteral("line_chemistry.dat");
    std::optional<WorldFileBeside> chemistryBeside;
    // The scouting reports and the letters name what they name by ids and places alone: both are read on threads
    // of their own from the start, and the reports' scouts are looked up where they are taken.
    const QString scoutingName = QStringLiteral("scouting.dat");
    std::optional<FileRecordsAhead<ScoutingFileRead>> scoutingAhead;
    scoutingAhead.emplace(source.filePath(scoutingName), readScoutingRecords);
    const QString messagesName = QStringLiteral("messages.dat");
    std::optional<FileRecordsAhead<MessageFileRecords>> messagesAhead;
    if (saved)
        messagesAhead.emplace(source.filePath(messagesName), readMessageRecords);
    // The three team files read the tactics, and keep their player references until they are taken: their threads
    // start once the tactics are read.
    std::optional<TeamFileAhead> teamsAhead;
    std::optional<TeamFileAhead> allStarTeamsAhead;
    std::optional<TeamFileAhead> nationalTeamsAhead;
    // The leagues name active players, and retired ones in their games, whose list is taken after theirs: their
    // thread starts once the active players are read, with the version of their file.
    const QString leaguesName = QStringLiteral("leagues.dat");
    std::optional<FileRecordsAhead<LeaguesFileRead>> leaguesAhead;
    // The record books name clubs, leagues and players by their places alone: they are read on a thread of their own
    // from the start, and what they name is looked up on it once the players are whole (or where they are taken).
    const QString recordsName = QStringLiteral("records.dat");
    std::future<std::unique_ptr<RecordBooksRead>> recordsAhead;
    // Both lists of players are whole from the retired players' last file on; the threads of the tournaments and the
    // record books look up what they name from then, beside the files read here meanwhile (none of which changes
    // either list). The clubs are all taken before the leagues. Declared after the threads that wait for them, the
    // gates open (shut, if not yet open) before those are waited for.
    LoadGate<bool> playerListsWhole(false);
    LoadGate<LeaguesTaken> leaguesTaken(LeaguesTaken{});
    recordsAhead = std::async(std::launch::async, readRecordBooks, source.filePath(recordsName),
                              playerListsWhole.waiter());
    tournamentsAhead.emplace(source.filePath(tournamentsName),
                             [leagues = leaguesTaken.waiter(), whole = playerListsWhole.waiter()](
                                 QDataStream& i, TournamentsFileRead& read) {
                                 const LeaguesTaken taken = leagues.get();
                                 if (!taken.taken)
                                     return false;
                                 read.playerFileVersion = taken.playerFileVersion;
                                 bool ok = false;
                                 {
                                     const GamePlayerReferences::Scope pending(read.players);
                                     ok = readTournamentsFile(i, read.tournaments, taken.leaguesFileVersion,
                                                              taken.playerFileVersion, &read.version);
                                 }
                                 // A long career's tournaments keep every game they played.
                                 if (ok && whole.get())
                                     read.players.resolve();
                                 return ok;
                             });
    // The line chemistry's file while its thread, past the file's place in the order, is not yet waited for.
    const LoadFile* chemistryAwaited = nullptr;
    // Waits for those threads (and lets go of what they read and was not taken), the line chemistry's once it is
    // no longer awaited.
    const auto endReadingAhead = [&] {
        playerListsWhole.shut();
        leaguesTaken.shut();
        retiredAhead.reset();
        recentRetiredAhead.reset();
        latestRetiredAhead.reset();
        staffAhead.reset();
        tradeHistoryAhead.reset();
        tournamentsAhead.reset();
        if (!chemistryAwaited)
            chemistryBeside.reset();
        scoutingAhead.reset();
        messagesAhead.reset();
        teamsAhead.reset();
        allStarTeamsAhead.reset();
        nationalTeamsAhead.reset();
        leaguesAhead.reset();
    };
    // A load that fails waits for them before the world they read beside is taken down.
    // The retired players' files a folder may lack (a save of an older build has none): when a file read after
    // them fails, the one missing is named too, as its records are what the later file misses.
    QStringList retiredFilesMissing;
    // What reading a file came to, as the load tells it (empty: read whole): the outcome of a thread's reading, or
    // the file read here. The records are read from the file's bytes in memory: a file device costs more per value
    // than the value itself, and the larger files hold hundreds of thousands of small values.
    const auto readProblem = [saved](const LoadFile& f, QFile& file, AheadOutcome ahead, bool readHere) {
        if (ahead == AheadOutcome::Damaged)
            return tr("The saved game is damaged: %1 could not be read.").arg(f.name);
        if (ahead == AheadOutcome::NotWhole)
            return tr("The saved game is damaged: %1 holds more than its records.").arg(f.name);
        if (!readHere)
            return QString();
        WorldFileBytes bytes(file);
        QDataStream in(bytes.device());
        if (!f.read(in) || !streamOk(in))
            return tr("The saved game is damaged: %1 could not be read.").arg(f.name);
        // Bytes after the last record mean the counts do not describe the file (a quick start reads only the head
        // of its world.dat).
        const bool readsWhole = saved || f.name != QStringLiteral("world.dat");
        if (readsWhole && !in.atEnd())
            return tr("The saved game is damaged: %1 holds more than its records.").arg(f.name);
        return QString();
    };
    // Waits for the line chemistry's thread when it is awaited, and tells its file's problem (empty: none).
    const auto chemistryProblem = [&]() {
        if (!chemistryAwaited)
            return QString();
        const LoadFile& f = *chemistryAwaited;
        chemistryAwaited = nullptr;
        const AheadOutcome outcome = chemistryBeside->take();
        chemistryBeside.reset();
        QFile file(source.filePath(f.name));
        if (outcome == AheadOutcome::NotOpened && !file.open(QIODevice::ReadOnly))
            return tr("The saved game cannot be read: %1 cannot be opened.").arg(f.name);
        return readProblem(f, file, outcome, outcome == AheadOutcome::NotOpened);
    };
    // A file's problem is told after the line chemistry's, whose file comes before any file still read once its
    // thread is awaited.
    const auto failReading = [this, &endReadingAhead, &retiredFilesMissing, &chemistryProblem](
                                 const QString& message) {
        const QString earlier = chemistryProblem();
        endReadingAhead();
        const QString told = earlier.isEmpty() ? message : earlier;
        if (retiredFilesMissing.isEmpty())
            return failLoad(told);
        return failLoad(told + QLatin1Char(' ') +
                        tr("(%1 is missing.)").arg(retiredFilesMissing.join(QStringLiteral(", "))));
    };
    // The same for a problem of the loaded world, found once every file is read.
    const auto failLoaded = [this, &failReading, &chemistryProblem](const QString& message) {
        const QString earlier = chemistryProblem();
        return earlier.isEmpty() ? failLoad(message) : failReading(earlier);
    };
    // Once both lists of players are whole.
    const auto startChemistry = [&chemistryBeside, &source, &chemistryName, &playerListsWhole] {
        playerListsWhole.open(true);
        chemistryBeside.emplace(source.filePath(chemistryName), [](QDataStream& i) {
            return readLineChemistryFile(i, g_PlayerList, g_RetiredPlayerList);
        });
    };
    ClearMessages();
    for (const LoadFile& f : files) {
        if (f.step > 0 && (saved || !f.savedOnly || f.name == QStringLiteral("messages.dat")))
            progress(f.step, tr(f.text));
        if (f.savedOnly && !saved)
            continue;
        QFile file(source.filePath(f.name));
        if (!file.exists()) {
            // A game without one of its world files would load as a different world (no clubs, the first
            // default date) and is refused; only the optional ones may be missing.
            if (isOptionalWorldFile(f.name, fromHistoricalQuickStart || QuickStartCopyLoad::active())) {
                if (f.name == kRecentRetiredFileName || f.name == kLatestRetiredFileName)
                    retiredFilesMissing.append(f.name);
                if (f.name == kLatestRetiredFileName)
                    startChemistry();
                continue;
            }
            return failReading(tr("The saved game is damaged: %1 is missing.").arg(f.name));
        }
        if (!file.open(QIODevice::ReadOnly))
            return failReading(tr("The saved game cannot be read: %1 cannot be opened.").arg(f.name));
        if (f.name == recordsName && recordsAhead.valid()) {
            playerListsWhole.open(true);  // already open: the retired players' files come before
            const std::unique_ptr<RecordBooksRead> ahead = recordsAhead.get();
            if (ahead->opened) {
                if (!ahead->read)
                    return failReading(tr("The saved game is damaged: %1 could not be read.").arg(f.name));
                if (!ahead->whole)
                    return failReading(tr("The saved game is damaged: %1 holds more than its records.").arg(f.name));
                if (!ahead->resolved)
                    ahead->references.resolve(ahead->lists);
                g_RecordLists.swap(ahead->lists);
                continue;
            }
        }
        // The files read on threads of their own are taken here, at their places in the order.
        AheadOutcome fileAhead = AheadOutcome::NotOpened;
        bool staffTaken = false;
        if (f.name == retiredName && retiredAhead) {
            fileAhead = retiredAhead->take(g_RetiredPlayerList, &g_iPlayerFileVersion);
            retiredAhead.reset();
        } else if (f.name == kRecentRetiredFileName && recentRetiredAhead) {
            fileAhead = recentRetiredAhead->take(g_RetiredPlayerList, nullptr);
            recentRetiredAhead.reset();
        } else if (f.name == kLatestRetiredFileName && latestRetiredAhead) {
            fileAhead = latestRetiredAhead->take(g_RetiredPlayerList, nullptr);
            latestRetiredAhead.reset();
        } else if (f.name == staffName && staffAhead) {
            staffTaken = staffAhead->take();
            staffAhead.reset();
        } else if (f.name == tradeHistoryName && tradeHistoryAhead) {
            std::unique_ptr<TradeHistoryRead> read;
            fileAhead = tradeHistoryAhead->take(read);
            tradeHistoryAhead.reset();
            if (read) {
                g_TradeHistoryList.append(read->entries);
                read->entries.clear();
            }
        } else if (f.name == tournamentsName && tournamentsAhead) {
            playerListsWhole.open(true);  // already open: the retired players' files come before
            std::unique_ptr<TournamentsFileRead> read;
            fileAhead = tournamentsAhead->take(read);
            tournamentsAhead.reset();
            // Read with the players' file version the retired players' step leaves; a folder whose two player files
            // differ in it has the file read here instead.
            if (read && read->playerFileVersion != g_iPlayerFileVersion)
                fileAhead = AheadOutcome::NotOpened;
            else if (read) {
                g_TournamentList.append(read->tournaments);
                read->tournaments.clear();
                read->players.resolve();
                g_iTournamentFileVersion = read->version;
            }
        } else if (f.name == chemistryName && chemistryBeside) {
            // Its thread is waited for once the loaded world is checked: the files read after it, the checks and the
            // names' links touch no player's line chemistry, nor either list of players.
            chemistryAwaited = &f;
            continue;
        } else if (f.name == kTeamsFile && teamsAhead) {
            fileAhead = takeTeamFile(teamsAhead, g_TeamList, g_iTeamFileVersion);
        } else if (f.name == kAllStarTeamsFile && allStarTeamsAhead) {
            fileAhead = takeTeamFile(allStarTeamsAhead, g_AllStarTeamList, g_iAllStarTeamFileVersion);
        } else if (f.name == kNationalTeamsFile && nationalTeamsAhead) {
            fileAhead = takeTeamFile(nationalTeamsAhead, g_NationalTeamList, g_iTeamFileVersion);
        } else if (f.name == leaguesName && leaguesAhead) {
            std::unique_ptr<LeaguesFileRead> read;
            fileAhead = leaguesAhead->take(read);
            leaguesAhead.reset();
            if (read) {
                g_LeagueList.append(read->leagues);
                read->leagues.clear();
                g_iLeagueFileVersion = read->version;
            }
        } else if (f.name == scoutingName && scoutingAhead) {
            std::unique_ptr<ScoutingFileRead> read;
            fileAhead = scoutingAhead->take(read);
            scoutingAhead.reset();
            // A file of blocks for another number of players is damaged, as reading it here finds.
            if (read && !takeScoutingRecords(*read, g_PlayerList))
                fileAhead = AheadOutcome::Damaged;
        } else if (f.name == messagesName && messagesAhead) {
            std::unique_ptr<MessageFileRecords> read;
            fileAhead = messagesAhead->take(read);
            messagesAhead.reset();
            if (read) {
                g_pMessageTextDir = m_pMessagesDir;
                takeMessageRecords(*this, *read);
            }
        }
        const QString problem = readProblem(f, file, fileAhead, fileAhead != AheadOutcome::Read && !staffTaken);
        if (!problem.isEmpty())
            return failReading(problem);

        if (f.name == QStringLiteral("regions.dat") && g_iRegionFileVersion == 0) {
            // Older saves kept Quebec's states only in the provinces' regions.
            for (Region* quebec : g_RegionList) {
                if (!quebec || quebec->name != QStringLiteral("Quebec") || !quebec->states.isEmpty())
                    continue;
                for (Region* r : g_RegionList) {
                    if (!r || !r->name.contains(QStringLiteral("CANADIAN PROVINCE: Qu")))
                        continue;
                    quebec->states.append(r->states);
                    for (Nation* nation : r->nations)
                        for (State* state : g_StateList)
                            if (state && nation && state->nationIndex == g_NationList.indexOf(nation))
                                quebec->states.append(state);
                }
            }
        }
        if (f.name == QStringLiteral("teams.dat")) {
            // A saved signing queue names clubs of this list only.
            if (saved && g_WorldState)
                g_WorldState->DropUnknownSigningClubs(g_TeamList.size());
        }
        if (f.name == QStringLiteral("tactics.dat")) {
            startTeamFile(teamsAhead, source.filePath(kTeamsFile), kTeamsFile);
            startTeamFile(allStarTeamsAhead, source.filePath(kAllStarTeamsFile), kAllStarTeamsFile);
            startTeamFile(nationalTeamsAhead, source.filePath(kNationalTeamsFile), kNationalTeamsFile);
        }
        if (f.name == QStringLiteral("players.dat")) {
            tradeHistoryAhead.emplace(source.filePath(tradeHistoryName), [](QDataStream& i, TradeHistoryRead& read) {
                return readTradeHistoryFile(i, read.entries);
            });
            leaguesAhead.emplace(source.filePath(leaguesName),
                                 [players = g_iPlayerFileVersion](QDataStream& i, LeaguesFileRead& read) {
                                     return readLeaguesFile(i, read.leagues, players, &read.version);
                                 });
        }
        if (f.name == leaguesName) {
            // The file versions the records are read with are the ones reading them at the retired players' step
            // would see: the leagues' file's, and the players' file's, which the retired players' file shares.
            leaguesTaken.open(LeaguesTaken{true, g_iLeagueFileVersion, g_iPlayerFileVersion});
        }
        if (f.name == leaguesName)
            leaguesFileVersionRead = g_iLeagueFileVersion;
        if (f.name == kLatestRetiredFileName)
            startChemistry();
    }
    endReadingAhead();
    // The letters' folder is whole (or the load fails) before anything reads it.
    TextsAside texts;
    if (textSizes.valid()) {
        texts = textSizes.get();
        if (!texts.error.isEmpty())
            return failLoaded(texts.error);
    }
    if (saved) {
        g_HallOfFame.ResolveLoaded();
        applyLoadedManagerMarks();
    }
    {
        QString fileName;
        QString problem;
        if (!checkLoadedWorld(saved, fileName, problem))
            return failLoaded(tr("The saved game is damaged: %1: %2.").arg(fileName, problem));
    }
    if (saved)
        reconcileTeamsAndManagers();
    LinkPersonNames();
    if (saved)
        loadDefaultPictures(*this);
    // The players are whole from here on.
    {
        const QString problem = chemistryProblem();
        if (!problem.isEmpty())
            return failReading(problem);
    }
    progress(38, tr("Check Players ..."));
    if (saved)
        removeRepeatedFirstPlayer();
    progress(39, tr("Finished Loading ..."));
    installWorldServices();
    if (saved) {
        // After the world services: the job that ends is dated with the loaded game's date.
        releaseComputerManagersOfHumanTeams();
        dropOrphanScoutReports();
        dropStaleWaiverClaims();
        // Only the new game made from a quick start fills the pools: the world it saves holds them, and a later
        // load gives the world that was saved, which the national teams' own routines have since changed.
        if (QuickStartCopyLoad::active())
            topUpNationalTeamPools();
        initHumanTacticKnowledge();
    }
    if (saved && m_bStorylinesOn) {
        if (fromSlot) {
            // A game opened from a backup reads the slot's storyline file and writes nothing into the damaged
            // folder (nor into the slot: without a file there, or with a damaged one, the storylines are imported
            // afresh and kept in memory).
            loadStorylines(m_pStorylineEngine, source.absolutePath(), m_bStorylinesOn, true);
            m_lDataProblems = m_pStorylineEngine ? m_pStorylineEngine->import_errors : QStringList();
        } else {
            load_storylines();  // a storyline file that cannot be read is kept aside and the storylines imported
        }
        // The running stories go on where they stood; a save of an older build has none, and a damaged file
        // loses only them.
        const QString storiesName = QStringLiteral("storyline_stories.dat");
        QFile stories(source.filePath(storiesName));
        if (stories.exists() && stories.open(QIODevice::ReadOnly)) {
            QDataStream in(&stories);
            if (!ReadOngoingStories(in) && m_pStorylineEngine) {
                // The next save writes the file anew: its damaged bytes are kept beside it (a backup opened writes
                // nothing into its slot), and the user is told.
                stories.close();
                QString told = tr("The saved game's running stories (%1) could not be read: the storylines go on "
                                  "without them.")
                                   .arg(storiesName);
                const QString kept = fromSlot ? QString() : keepDamagedFile(stories.fileName(), false);
                if (!kept.isEmpty())
                    told += QLatin1Char(' ') + tr("The damaged file is kept as %1.").arg(QFileInfo(kept).fileName());
                m_lDataProblems.append(told);
            }
        }
        RelinkOngoingStories();
    }
    if (saved && g_TextEngine && !QuickStartCopyLoad::active()) {
        // A save of an older build has no selection state, and a damaged one loses only it: the texts then start
        // afresh as they do in a new session.
        QFile state(source.filePath(kTextStateFileName));
        if (state.exists() && state.open(QIODevice::ReadOnly)) {
            QDataStream in(&state);
            if (!g_TextEngine->ReadSelectionState(in) && g_trace_mode)
                writeTraceLine(QStringLiteral("LoadGame"),
                               QStringLiteral("%1 could not be read").arg(kTextStateFileName));
        }
    }
    // Letters whose texts are gone still load (they show empty), and the user is told which.
    if (saved) {
        // A backup's letters whose texts a later save replaced or removed in the game folder read the backup's own.
        if (fromSlot)
            takeBackupLetterTexts(*this, BackupTexts::generationFolder(source));
        QString letters;
        if (!textFolder.isEmpty() && m_pMessagesDir && m_pMessagesDir->absolutePath() == textFolder) {
            const std::vector<platform::FolderFiles::NumberedSize>& sizes = texts.sizes;
            size_t from = 0;
            letters = messageTextProblem(m_lMessages, [&sizes, &from](int id) {
                return platform::FolderFiles::sizeOfNumber(sizes, id, from);
            });
            // A save writes a new letter's text under its own name before its commit; one stopped before the commit
            // leaves texts of letters the saved game never held. They go, so that the folder holds the loaded save
            // alone and a later letter of that number starts from nothing.
            // Only a letters' file read says which texts are the save's: a folder that lost it keeps every text (a
            // backup's letters' file put back finds them), and the user is told.
            const bool lettersRead = QFileInfo::exists(source.filePath(messagesName));
            // A backup whose letters name such a text keeps it first; one that cannot leaves the texts in place (a
            // later letter of that number replaces its text by a file of its own).
            if (!fromSlot && lettersRead) {
                const QDir textDir(textFolder);
                std::vector<int32_t> beyond;
                for (auto it = sizes.crbegin(); it != sizes.crend() && it->number > m_lMessages.size(); ++it)
                    beyond.insert(beyond.begin(), int32_t(it->number));
                QString keepError;
                if (BackupTexts::keepBeforeChange(source, BackupSlots(), beyond, keepError)) {
                    for (const int32_t id : beyond)
                        platform::removeFile(textDir.absoluteFilePath(QStringLiteral("message%1.txt").arg(id)));
                } else if (g_trace_mode) {
                    writeTraceLine(QStringLiteral("LoadGame"), keepError);
                }
            }
            if (!lettersRead && !sizes.empty())
                m_lDataProblems.append(tr("The saved game's letters (%1) are missing: the inbox starts empty, and the "
                                          "letters' texts are kept in its messages folder.")
                                           .arg(messagesName));
        } else {
            letters = MessageTextProblem();
        }
        if (!letters.isEmpty()) {
            m_lDataProblems.append(letters);
            if (g_trace_mode)
                writeTraceLine(QStringLiteral("LoadGame"), letters);
        }
    }
    restoreLoadedGenerator();
    // The load finished or removed whatever an interrupted save had staged in the folder it holds.
    g_folderKnownWhole = saved && !fromSlot ? FolderKnownWhole{this, source.absolutePath()} : FolderKnownWhole();
    if (saved && !fromSlot) {
        // The first file's memo first: the recent file's records follow those it counts.
        keepReadRetiredFile(source.absoluteFilePath(QStringLiteral("retired.dat")), g_RetiredPlayerList,
                            KeptRetiredFile::Main);
        keepReadRetiredFile(source.absoluteFilePath(kRecentRetiredFileName), g_RetiredPlayerList,
                            KeptRetiredFile::Recent);
    } else {
        forgetRetiredFileMemo();
    }
    m_bKeepBackupsOnNextSave = fromSlot;
    if (fromSlot && g_trace_mode)
        writeTraceLine(QStringLiteral("LoadGame"), QStringLiteral("loaded the backup %1 of %2").arg(m_sLoadSlot, m_sGameFolder));
    return true;
}

const QStringList& DATABASE::BackupSlots()
{
    static const QStringList names = {QStringLiteral("rs_one"), QStringLiteral("rs_two")};
    return names;
}

namespace {

// Copies the files of one folder (`path` inside the two roots) into the other; files already there are kept
// (QFile::copy never replaces). Answers the path of the first file that is neither copied nor there (empty: all
// are), which `fault`, when set, may also refuse by that path.
QString copyFiles(const QDir& fromRoot, const QDir& toRoot, const QString& path,
                  const std::function<bool(const QString&)>& fault)
{
    const QDir from(fromRoot.filePath(path));
    if (!from.exists())
        return QString();
    for (const QString& name : from.entryList(QDir::Files, QDir::Name)) {
        const QString file = path + QLatin1Char('/') + name;
        const QString target = toRoot.filePath(file);
        const bool copied = (!fault || fault(file)) && (QFile::copy(from.filePath(name), target) ||
                                                         QFileInfo(target).isFile());
        if (!copied)
            return file;
    }
    return QString();
}

}  // namespace

namespace {

// Clears what a quick-start save of this name that stopped half-way left in the quick-start folder: the staging
// folder goes; a folder set aside while the new quick start took its place comes back when the place is empty (the
// new one never took it), and goes when the new one did. False when one of them cannot be cleared.
bool clearQuickStartWork(QDir& base, const QString& folderName, const QString& stagingName, const QString& asideName)
{
    if (base.exists(asideName)) {
        const bool restored = !base.exists(folderName) && base.rename(asideName, folderName);
        if (!restored && !QDir(base.filePath(asideName)).removeRecursively())
            return false;
    }
    return !base.exists(stagingName) || QDir(base.filePath(stagingName)).removeRecursively();
}

}  // namespace

bool DATABASE::SaveQuickStart(const QString& name, const QString& description, const QStringList& leftOut)
{
    m_sLastError.clear();
    // The name becomes a folder name inside the quick-start folder: nothing that leads out of it, nothing the
    // start would refuse to open.
    const QString nameReason = GameFolder::checkQuickStartName(name);
    if (!nameReason.isEmpty()) {
        m_sLastError = tr(nameReason.toUtf8().constData());
        return false;
    }
    const QString folderName = name + QStringLiteral(".quick");
    {
        QString fileName;
        QString problem;
        if (!checkLoadedWorld(false, fileName, problem)) {
            m_sLastError = tr("The quickstart could not be saved: %1: %2.").arg(fileName, problem);
            return false;
        }
    }
    const QString customData = baseFolder(DUDA_CUST_DATA);
    QDir base(customData);
    if (customData.isEmpty() || !base.mkpath(QStringLiteral("quickstart_games")) ||
        !base.cd(QStringLiteral("quickstart_games"))) {
        m_sLastError = tr("The quickstart folder cannot be made.");
        return false;
    }
    // The quick start is made whole in a staging folder and takes its name last: whenever the save stops, there is
    // either no quick start of that name or a complete one.
    const QString stagingName = GameFolder::quickStartStagingFolderName(name);
    const QString asideName = GameFolder::quickStartAsideFolderName(name);
    if (!clearQuickStartWork(base, folderName, stagingName, asideName)) {
        m_sLastError = tr("The quickstart could not be saved: %1 left by an earlier save cannot be removed.")
                           .arg(QDir::toNativeSeparators(base.filePath(stagingName)));
        return false;
    }
    if (base.exists(folderName + QStringLiteral("/players.dat"))) {
        m_sLastError = tr("This quickstart name already exists!");
        return false;
    }
    emit OpenProgressBar(18);
    progress(1, tr("Copy Graphics"));
    if (!base.mkdir(stagingName)) {
        m_sLastError = tr("The quickstart folder cannot be made.");
        return false;
    }
    QDir quick(base.filePath(stagingName));
    // A save that fails leaves no half quick start behind, and the folder that was there (if any) as it was.
    const auto fail = [this, &quick](const QString& message) {
        m_sLastError = message;
        quick.removeRecursively();
        return false;
    };
    // A folder that stood at the place without a world (an earlier copy of the pictures) keeps its files: they are
    // the new quick start's first ones, and the copies below never replace them.
    const bool hadFolder = base.exists(folderName);
    if (hadFolder) {
        FolderCopyCounts counts;
        if (!copyFolder(base.filePath(folderName), quick.absolutePath(), counts, false, true) || counts.fileErrors > 0 ||
            counts.folderErrors > 0)
            return fail(tr("The quickstart could not be saved: %1 could not be copied.").arg(folderName));
    }
    const QDir source(QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(m_sGameName + QStringLiteral(".lg")));

    // The tournaments' logos, the arenas' pictures and the portraits too: a game started from the quick start shows
    // the pictures the game it was saved from showed.
    const QStringList graphics = {QStringLiteral("logo_leagues"),  QStringLiteral("logo_teams"),
                                  QStringLiteral("screen_backgrounds"), QStringLiteral("award_pics"),
                                  QStringLiteral("trophy_pics"),   QStringLiteral("jersey_pics"),
                                  QStringLiteral("helmet_pics"),   QStringLiteral("logo_tournaments"),
                                  QStringLiteral("arena_background"), QStringLiteral("player_pics"),
                                  QStringLiteral("personnel_pics")};
    // A picture or sound that cannot be copied (a full disk, a file that cannot be read) stops the save as a world
    // file does: the quick start would otherwise be made without it, and said to be saved.
    const auto copyMedia = [&](const QString& path) {
        const QString failed = quick.mkpath(path) ? copyFiles(source, quick, path, m_WriteFault) : path;
        return failed.isEmpty() || fail(tr("The quickstart could not be saved: %1 could not be copied.").arg(failed));
    };
    for (const QString& sub : graphics) {
        if (!copyMedia(QStringLiteral("graphics/") + sub))
            return false;
        if (sub == graphics.first())
            progress(2, tr("Copy Graphics"));
    }
    progress(3, tr("Copy Sounds"));
    for (const QString& sub : {QStringLiteral("background_sounds"), QStringLiteral("goal_horns")})
        if (!copyMedia(QStringLiteral("sounds/") + sub))
            return false;

    // The world files of a saved game without its news and record books, each written whole before it
    // takes its name.
    std::optional<GameSettings> defaults;
    QStringList worldPaths;  // the quick start's world files, synced before it takes its name
    for (const SaveFile& f : worldFiles(*this, settingsToSave(defaults))) {
        if (f.name == QStringLiteral("messages.dat") || f.name == QStringLiteral("records.dat") ||
            f.name == kStorylinesFileName || f.name == kTextStateFileName || leftOut.contains(f.name))
            continue;
        if (f.step > 0)
            progress(f.step == 1 ? 2 : f.step, tr(f.text));
        const QString tmp = quick.filePath(kTmp + f.name);
        QFile file(tmp);
        bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        if (ok) {
            QDataStream out(&file);
            ok = f.write(out) && streamOk(out) && file.flush();
            file.close();
        }
        if (ok && m_WriteFault && !m_WriteFault(f.name))
            ok = false;
        if (!ok || !platform::renameReplacing(tmp, quick.filePath(f.name)))
            return fail(tr("The quickstart could not be saved: %1 could not be written.").arg(f.name));
        worldPaths << quick.filePath(f.name);
    }
    {
        QByteArray info;
        QDataStream out(&info, QIODevice::WriteOnly);
        out << description << name;
        if (!streamOk(out) || !writeFileWhole(quick.filePath(QStringLiteral("info.dat")), info))
            return fail(tr("The quickstart could not be saved: info.dat could not be written."));
        worldPaths << quick.filePath(QStringLiteral("info.dat"));
    }
    // On the disk before the quick start takes its name: after a power loss the name holds a whole quick start or
    // none, never one whose files the disk had not yet written.
    int unsynced = -1;
    if (!platform::syncFilesOfFolder(worldPaths, unsynced) || !platform::syncFolder(quick.absolutePath()))
        return fail(tr("The quickstart could not be saved: %1 could not be written.")
                        .arg(unsynced >= 0 && unsynced < worldPaths.size() ? QFileInfo(worldPaths.at(unsynced)).fileName()
                                                                           : folderName));
    progress(16, tr("Save Settings ..."));
    // The saved-games index and the program's settings are written as a save writes them. One that cannot be
    // written is told, before the quick start takes its name: a quick start said to be missing is not there.
    if (g_SaveSlotIndex && !WriteIndexEntry())
        return fail(tr("The quickstart could not be saved: %1 could not be written.").arg(kSaveSlotIndexFileName));
    if (g_CSettings && !writeSettingsFile())
        return fail(tr("The quickstart could not be saved: %1 could not be written.").arg(QStringLiteral("settings.dat")));

    // The folder that stood at the place waits aside while the new quick start takes its name, and comes back if
    // the new one cannot.
    if (hadFolder && !base.rename(folderName, asideName))
        return fail(tr("The quickstart could not be saved: %1 cannot be replaced.").arg(folderName));
    if (!base.rename(stagingName, folderName)) {
        if (hadFolder)
            base.rename(asideName, folderName);
        return fail(tr("The quickstart could not be saved: %1 could not be written.").arg(folderName));
    }
    if (hadFolder)
        QDir(base.filePath(asideName)).removeRecursively();  // a folder left here goes at the next save of the name
    (void)platform::syncFolder(base.absolutePath());  // the new name itself; a failure here leaves it whole all the same
    return true;
}
