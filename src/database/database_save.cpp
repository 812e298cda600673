// Saving a game folder: every world file written under a staged name, then committed as one generation with a
// rolling backup refreshed beside it; and the game folder's lock.
#include "database/database.h"

#include "database/backup_refresh.h"
#include "database/backup_texts.h"
#include "database/game_folder.h"
#include "database/game_folder_layout.h"
#include "database/load_checks.h"
#include "database/save_generation.h"
#include "database/world_files.h"
#include "foundation/file_utils.h"
#include "foundation/globals.h"
#include "foundation/program_data_notices.h"
#include "foundation/settings.h"
#include "foundation/settings_file.h"
#include "foundation/stream_utils.h"
#include "foundation/trace_log.h"
#include "platform/durable_files.h"
#include "platform/folder_lock_refusal.h"
#include "world/game_settings.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/retired_players_file.h"
#include "world/save_slot_index.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QBuffer>
#include <QtCore/QDataStream>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <future>
#include <limits>
#include <optional>
#include <vector>

namespace {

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

EncodedFile encodeFile(const WorldFile& f, qint64 previousBytes = 0)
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
EncodedAside streamFile(const WorldFile& f, const QString& path)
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


// The changed letters' texts, written and synced from a thread of their own.
struct TextsWritten {
    bool ok = true;
    int failed = -1;  // the first staged text not written or synced
    int error = 0;
    QString notKept;  // a backup could not keep a text the save replaces: the user's message
};

// The retired records a save may take from the folder's files where they have not changed; the files' sources are
// let go when the save is over.
struct RetiredSources {
    std::pair<KeptRetiredFile, QString> files[2];
    RetiredSources(const QDir& game, bool whole)
        : files{{KeptRetiredFile::Main, game.absoluteFilePath(QStringLiteral("retired.dat"))},
                {KeptRetiredFile::Recent, game.absoluteFilePath(kRecentRetiredFileName)}}
    {
        for (const auto& [file, path] : files)
            setRetiredFileSource(whole ? path : QString(), file);
    }
    ~RetiredSources()
    {
        for (const KeptRetiredFile file : {KeptRetiredFile::Main, KeptRetiredFile::Recent})
            setRetiredFileSource(QString(), file);
    }
    RetiredSources(const RetiredSources&) = delete;
    RetiredSources& operator=(const RetiredSources&) = delete;
};

}  // namespace

// One save of the game folder, step by step. Every file is written and synced under its staged name first; the
// previous save stays whole until the commit record of the new one is in place. The members are declared in the
// order they must go in: the threads (the futures) are waited for before the lists they read and the retired files'
// sources are let go.
struct DATABASE::SaveRun {
    SaveRun(DATABASE& database, const QDir& folder, bool textsWhole);

    DATABASE& db;
    QDir game;
    std::optional<GameSettings> defaults;
    const QList<WorldFile> files;
    // The rolling backup slot this save refreshes with the previous save (0: none). The refresh is staged once the
    // save's own files are, and committed after the save's commit record: a save that fails leaves every backup as
    // it was. A backup that cannot be refreshed keeps its older copy whole and does not stop the save itself.
    int backupSlot = 0;
    RetiredSources retired;
    qint64 stagedBytes = 0;
    // The staged world files, synced together once all are written: the disk writes each while the next ones are
    // encoded, and the save waits for it about once rather than once a file. `stagedInOrder` holds their names in
    // the order of writing, the lead first.
    std::vector<std::pair<int, platform::WrittenFile>> written;
    QStringList stagedInOrder;
    std::vector<char> staged;
    // The files encoded and written on threads of their own (startAside).
    std::vector<std::future<EncodedAside>> encodedAside;
    std::vector<char> aside;
    // A test's write fault or file-step seam sees every step in the order of the list, so then the main thread
    // takes every step itself, in that order.
    const bool writeOnThreads;
    // Every letter's text this save replaces or writes anew that a backup still names from the game folder is kept
    // by that backup first, under a second name, before any text is written: the backup holds its letters' texts
    // whatever the save does, and one that cannot keep a text stops the save. On the letters' thread that is its
    // first step; otherwise it comes before the letters' file, whose writer writes the texts. (Declared before the
    // thread's future, which waits for the thread as it goes.)
    std::vector<int32_t> changedTexts;
    // Those the refreshed backup keeps in its new generation (the texts of the previous save the save replaces).
    std::vector<int32_t> replacedTexts;
    std::vector<BackupTexts::Kept> keptTexts;
    std::future<TextsWritten> textsAside;
    QString failure;  // the user's message for the step that failed
    BackupRefresh backup;

    bool fail(const QString& message);
    // Removes what the save staged, and fails with the message.
    bool discardAndFail(const QString& message);
    QString writeFailure(int index, const QString& name, qint64 bytes, int knownError = -1) const;
    void takeBackKeptTexts();
    void discard();
    bool stage(int i, const EncodedFile& encoded);
    bool stageWrittenAside(int i, EncodedAside& done);
    qint64 previousBytes(int i) const { return QFileInfo(game.filePath(files.at(i).name)).size(); }
    bool stageReadyAside(bool wait);

    // The steps SaveGame walks, each false (with the message set and the staged files removed) when it fails.
    bool stageLead(bool& leadStaged);
    void startTextsAside();
    void startAside();
    bool stageFiles(bool leadStaged);
    bool syncStaged();
    bool stagedTextTargets(QStringList& targets);
    void stageBackup();
    bool commit(const QStringList& targets);
    bool writeProgramFiles();
};

DATABASE::SaveRun::SaveRun(DATABASE& database, const QDir& folder, bool textsWhole)
    : db(database),
      game(folder),
      files(worldFiles(WorldFileUse{database, &settingsToSave(defaults)})),
      retired(folder, textsWhole),
      staged(size_t(files.size()), 0),
      encodedAside(size_t(files.size())),
      aside(size_t(files.size()), 0),
      writeOnThreads(!database.m_WriteFault && !platform::fileStepSeamInstalled())
{
    if (db.m_bKeepBackupsOnNextSave) {
        // This game was opened from a backup slot: the folder's own files are the damaged ones, and copying them
        // into a slot would replace a good copy.
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("SaveGame"), QStringLiteral("rolling backup left as it is after a load from a backup"));
    } else if (g_CSettings && g_CSettings->rolling_saves != 0) {
        const uint16_t next = g_CSettings->rolling_save_slot;
        backupSlot = next == 1 || next == 2 ? next : 1;  // a damaged settings file names no slot folder
    }
    planRetiredFiles(g_RetiredPlayerList);
    written.reserve(size_t(files.size()));
    changedTexts = lettersWithChangedTexts(db);
    if (backupSlot != 0)
        replacedTexts = changedTexts;
}

bool DATABASE::SaveRun::fail(const QString& message)
{
    db.m_sLastError = message;
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("SaveGame"), message);
    return false;
}

bool DATABASE::SaveRun::discardAndFail(const QString& message)
{
    discard();
    return fail(message);
}

// The user's message for a file the disk did not take: a full disk says how much the save needs (the files written
// so far, this one, and the rest as large as in the previous save), another failure the system's reason. The
// previous save is kept in every case.
QString DATABASE::SaveRun::writeFailure(int index, const QString& name, qint64 bytes, int knownError) const
{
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
}

// A save that does not go through takes back the second names of the texts it left as they were: those of the
// letters the folder's save holds, whose texts were only staged. A text written under its own name replaced the
// folder's file, which the backup's second name now holds alone.
void DATABASE::SaveRun::takeBackKeptTexts()
{
    for (const BackupTexts::Kept& kept : keptTexts)
        if (db.m_iLettersInFolder < 0 || kept.id <= db.m_iLettersInFolder)
            platform::removeFile(kept.path);
    keptTexts.clear();
}

// The staged lead (the first file written) goes last: while it is there, the folder's own files are the save.
void DATABASE::SaveRun::discard()
{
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
    db.DiscardStagedMessageTexts();
    takeBackKeptTexts();
    for (auto it = stagedInOrder.crbegin(); it != stagedInOrder.crend(); ++it)
        platform::removeFile(game.absoluteFilePath(kTmp + *it));
}

// Writes an encoded file under its staged name; false, with the failure's message, when it could not be written.
bool DATABASE::SaveRun::stage(int i, const EncodedFile& encoded)
{
    const WorldFile& f = files.at(i);
    bool ok = encoded.ok;
    if (ok && db.m_WriteFault && !db.m_WriteFault(f.name))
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
}

// A file written as it was encoded (on its thread, or on this one) is taken into the save's lists as stage() takes
// one it writes itself.
bool DATABASE::SaveRun::stageWrittenAside(int i, EncodedAside& done)
{
    const WorldFile& f = files.at(i);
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
}

// Takes the files the threads have written (all of them, waiting, when `wait`).
bool DATABASE::SaveRun::stageReadyAside(bool wait)
{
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
}

// The staged lead is on the disk before any thread stages a file: a save stopped while the threads write (a crash, a
// power cut) must leave it there, since a folder whose other files are staged without it reads as one whose renames
// had begun, and the next load would put their half-written files in place of the previous save.
bool DATABASE::SaveRun::stageLead(bool& leadStaged)
{
    leadStaged = false;
    if (!writeOnThreads || files.isEmpty() || files.first().name != kGenerationLeadName ||
        encodesAside(files.first().name))
        return true;
    const WorldFile& lead = files.first();
    if (lead.saveStep > 0)
        db.progress(lead.saveStep, tr(lead.saveText));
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
    if (!ok)
        return discardAndFail(failure);
    leadStaged = true;
    return true;
}

// The letters' texts changed since the last save (a season's news makes thousands) are taken first, and a thread of
// their own writes them under their staged names and syncs them (many of them with one sync of their file system, as
// syncFilesOfFolder does) while the main thread goes on: that wait mostly passes beside the world files. Under a seam
// or fault the message file's writer stages them, on the main thread, as it always did.
void DATABASE::SaveRun::startTextsAside()
{
    if (!writeOnThreads)
        return;
    std::vector<std::pair<QString, QString>> texts;
    const int before = int(db.m_lStagedMessageTexts.size());
    takeMessageTextsToStage(db, texts);
    QStringList paths;
    for (int i = before; i < db.m_lStagedMessageTexts.size(); ++i)
        paths.append(db.m_lStagedMessageTexts.at(i).staged);
    if (paths.isEmpty())
        return;
    textsAside = std::async(std::launch::async, [paths = std::move(paths), texts = std::move(texts), before, game = game,
                                                 changedTexts = std::move(changedTexts), &keptTexts = keptTexts] {
        TextsWritten done;
        if (!BackupTexts::keepBeforeChange(game, BackupSlots(), changedTexts, done.notKept, &keptTexts)) {
            done.ok = false;
            return done;
        }
        // The bytes are made here from the texts' own copies.
        std::vector<QByteArray> bytes;
        bytes.reserve(texts.size());
        for (const auto& [title, body] : texts)
            bytes.push_back(letterTextFileBytes(title, body));
        done.ok = platform::writeFilesSynced(paths, bytes, done.failed);
        if (!done.ok) {
            done.error = platform::lastStepErrorNumber();
            done.failed += before;
        }
        return done;
    });
}

// The larger files that only read the world are encoded on threads of their own from the start, beside the main
// thread's encoding and writing of the others. Every file is encoded straight into its staged file, so that its bytes
// leave memory a bounded piece at a time and the disk takes them while the encoding goes on: the save's memory does
// not grow with the career. The main thread takes each thread's file into the save's lists as soon as it is between
// two of its own files; the threads are waited for before the save returns. Under a test's write fault or file-step
// seam the main thread encodes every file into memory and writes it itself, in the list's order, as it takes it.
void DATABASE::SaveRun::startAside()
{
    for (int i = 0; i < files.size(); ++i)
        if ((aside[size_t(i)] = encodesAside(files.at(i).name)))
            encodedAside[size_t(i)] = std::async(
                std::launch::async, [&f = files.at(i), bytes = previousBytes(i), onThreads = writeOnThreads,
                                     path = game.absoluteFilePath(kTmp + files.at(i).name)] {
                    if (onThreads)
                        return streamFile(f, path);
                    EncodedAside done;
                    done.encoded = encodeFile(f, bytes);
                    return done;
                });
}

// Every file in the list's order past the lead, the threads' files taken between them.
bool DATABASE::SaveRun::stageFiles(bool leadStaged)
{
    for (int i = leadStaged ? 1 : 0; i < files.size(); ++i) {
        const WorldFile& f = files.at(i);
        if (f.saveStep > 0)
            db.progress(f.saveStep, tr(f.saveText));
        if (!writeOnThreads && f.name == QStringLiteral("messages.dat")) {
            QString notKept;
            if (!BackupTexts::keepBeforeChange(game, BackupSlots(), changedTexts, notKept, &keptTexts))
                return discardAndFail(notKept);
        }
        if (!aside[size_t(i)]) {
            bool ok = false;
            if (writeOnThreads) {
                EncodedAside done = streamFile(f, game.absoluteFilePath(kTmp + f.name));
                ok = stageWrittenAside(i, done);
            } else {
                ok = stage(i, encodeFile(f, previousBytes(i)));
            }
            if (!ok)
                return discardAndFail(failure);
        }
        if (!stageReadyAside(false))
            return discardAndFail(failure);
    }
    if (!stageReadyAside(true))
        return discardAndFail(failure);
    return true;
}

// Every staged world file on the disk before the letters' texts and the commit.
bool DATABASE::SaveRun::syncStaged()
{
    for (auto& [index, file] : written) {
        if (!platform::syncWrittenFile(file)) {
            // Every file is written by now: a full disk needs what they hold.
            return discardAndFail(writeFailure(-1, files.at(index).name, 0));
        }
    }
    written.clear();
    return true;
}

// The changed message texts were staged beside their files, on their own thread or while messages.dat was written:
// their targets join the new generation's, and they and the folders are on the disk.
bool DATABASE::SaveRun::stagedTextTargets(QStringList& targets)
{
    if (textsAside.valid()) {
        const TextsWritten done = textsAside.get();
        if (!done.notKept.isEmpty()) {
            // Nothing of the letters' texts was written: a text under its own name is the game folder's file that
            // the backup could not keep, and stays.
            for (StagedMessageText& t : db.m_lStagedMessageTexts)
                if (t.staged == t.target)
                    t.staged.clear();
            return discardAndFail(done.notKept);
        }
        if (!done.ok) {
            const QString target = game.relativeFilePath(db.m_lStagedMessageTexts.value(done.failed).target);
            return discardAndFail(writeFailure(-1, target, 0, done.error));
        }
        appendStagedTextTargets(game, db.m_lStagedMessageTexts, targets);
    } else {
        QStringList stagedTexts;
        stagedTexts.reserve(db.m_lStagedMessageTexts.size());
        for (const StagedMessageText& t : qAsConst(db.m_lStagedMessageTexts))
            stagedTexts.append(t.staged);
        int failed = -1;
        if (!platform::syncFilesOfFolder(stagedTexts, failed)) {
            const QString target = game.relativeFilePath(db.m_lStagedMessageTexts.value(failed).target);
            return discardAndFail(tr("The game could not be saved: %1 could not be written.").arg(target));
        }
        appendStagedTextTargets(game, db.m_lStagedMessageTexts, targets);
    }
    if (!platform::syncFolder(game.absolutePath()) ||
        (db.m_pMessagesDir && !db.m_lStagedMessageTexts.isEmpty() &&
         !platform::syncFolder(db.m_pMessagesDir->absolutePath())))
        return discardAndFail(tr("The game could not be saved: the game folder could not be written."));
    return true;
}

// The save's own files are staged and on the disk: now the backup slot's refresh is staged beside them. It takes the
// folder's files as they stand (the previous save), and only the commit decides whether it is put in place.
void DATABASE::SaveRun::stageBackup()
{
    if (backupSlot == 0)
        return;
    // Every world file the save writes is staged and renamed over its target, and every one but the retired players'
    // first and recent files is written by every save: the slot's second name of it stands alone once the save is
    // over. Those two stay as they are while their records do, so the slot's copy of each stays a copy of its own, on
    // blocks of its own.
    QSet<QString> replacedWhole;
    for (const WorldFile& f : files)
        if (keptRetiredFileNamed(f.name) == KeptRetiredFile::None)
            replacedWhole.insert(f.name);
    QString failedStep;
    if (!stageBackupRefresh(game, BackupSlots().at(backupSlot - 1), replacedWhole, db.m_iLettersInFolder,
                            replacedTexts, backup, failedStep) &&
        g_trace_mode)
        writeTraceLine(QStringLiteral("SaveGame"), QStringLiteral("rolling backup not refreshed: %1").arg(failedStep));
}

// The commit of the new generation. Once the save's commit record is in place the save stands (an interrupted rename
// is finished by the next load): the backup then takes the previous save, before the renames replace the folder's
// files. A stop before the backup's own record leaves it as it was.
bool DATABASE::SaveRun::commit(const QStringList& targets)
{
    bool committed = false;
    QString failedStep;
    const auto refreshTheBackup = [this]() {
        QString backupStep;
        if (!commitBackupRefresh(game, backup, backupStep) && g_trace_mode)
            writeTraceLine(QStringLiteral("SaveGame"), QStringLiteral("rolling backup not refreshed: %1").arg(backupStep));
    };
    const bool complete =
        commitGeneration(game, targets, committed, failedStep, replacedFilesFolderOf(game), refreshTheBackup);
    if (!committed) {
        const QString message = writeFailure(files.size(), failedStep, 0);
        dropBackupRefresh(game, backup);
        db.DiscardStagedMessageTexts();
        takeBackKeptTexts();
        return fail(message);
    }
    db.m_lStagedMessageTexts.clear();  // they belong to the committed messages.dat
    db.m_bKeepBackupsOnNextSave = false;  // the folder's own files are whole again
    if (backupSlot != 0)
        g_CSettings->rolling_save_slot = backupSlot < g_CSettings->rolling_saves ? uint16_t(backupSlot + 1) : uint16_t(1);
    if (!complete) {
        forgetRetiredFileMemo();
        return fail(tr("The game was saved but not completed: %1 could not be put in place. It is completed when "
                       "the game is loaded.").arg(failedStep));
    }
    for (const auto& [file, path] : retired.files)
        keepWrittenRetiredFile(path, file);
    g_folderKnownWhole = FolderKnownWhole{&db, game.absolutePath()};
    db.ReleaseSavedMessageTexts();
    // A new world's first save is whole in its working folder: now the folder takes the game's name.
    if (!db.m_sNameAfterFirstSave.isEmpty() && !db.takeNameOfNewGame(game))
        return fail(db.m_sLastError);
    return true;
}

// The saved-games index, the program's settings and what the user reached outlive the game's files.
bool DATABASE::SaveRun::writeProgramFiles()
{
    db.progress(16, tr("Save Settings ..."));
    // Without the program's index or settings objects (no start-up ran) there is nothing of them to write.
    const bool indexWritten = !g_SaveSlotIndex || db.WriteIndexEntry();
    const bool settingsWritten = !g_CSettings || writeSettingsFile();
    keepAchievementsAndChallenges();
    if (!indexWritten)
        return fail(tr("The game was saved, but %1 could not be written.").arg(kSaveSlotIndexFileName));
    if (!settingsWritten)
        return fail(tr("The game was saved, but %1 could not be written.").arg(QStringLiteral("settings.dat")));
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
    const auto fail = [this](const QString& message) {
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
    if (!recoverSaveFolder(game, textsWhole ? QStringList() : QStringList{QLatin1String(GameFolderLayout::kMessages)}, error))
        return fail(error);
    // The folder now holds one saved game whole: the letters beyond those its messages file holds are no part of it.
    m_iLettersInFolder = lettersInMessageFile(game.absoluteFilePath(QStringLiteral("messages.dat")));
    struct LettersInFolderEnd {
        int32_t& letters;
        ~LettersInFolderEnd() { letters = -1; }
    } lettersInFolderEnd{m_iLettersInFolder};

    SaveRun run(*this, game, textsWhole);
    bool leadStaged = false;
    if (!run.stageLead(leadStaged))
        return false;
    run.startTextsAside();
    run.startAside();
    if (!run.stageFiles(leadStaged) || !run.syncStaged())
        return false;
    // The new generation's files in the order of the list, the retired file only when it was written anew; then the
    // changed letters' texts.
    QStringList targets;
    for (const WorldFile& f : run.files)
        if (run.stagedInOrder.contains(f.name))
            targets.append(f.name);
    if (!run.stagedTextTargets(targets))
        return false;
    run.stageBackup();
    return run.commit(targets) && run.writeProgramFiles();
}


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
