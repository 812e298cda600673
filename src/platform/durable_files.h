// Files that survive a crash: whole files synced to disk, atomic renames, synced folders, and a seam that lets
// tests fail or stop any of these steps.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QIODevice>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <vector>

namespace platform {

// The steps a save is made of; each can fail on its own (a full disk, a removed medium, a crash).
enum class FileStep { Write, Sync, Rename };

// What the seam makes of a step: let it happen, make it fail, or stop the process there. After a stop every
// later file operation of this layer fails without touching the disk (removals included), as if the
// program had died; a stopped write leaves the first half of its bytes behind, as a torn write would.
enum class FileStepOutcome { Proceed, Fail, Stop };

using FileStepSeam = std::function<FileStepOutcome(FileStep step, const QString& path)>;

// Installs the seam (none by default) and clears a stop; returns the previous seam.
FileStepSeam setFileStepSeam(FileStepSeam seam);
// Whether a seam is installed. Its steps come in the order a caller takes them, so a caller that could take steps on
// threads of its own takes them in order while one is.
bool fileStepSeamInstalled();
// Told of each write step before it happens, on the thread that takes it, without changing what happens or in
// which order: a caller that writes on threads of its own goes on doing so (unlike with a seam). For tests that
// look at the folder as each file is about to be made; the watch must be safe to call from several threads.
using FileWriteWatch = std::function<void(const QString& path)>;
// Installs the watch (none by default); returns the previous one.
FileWriteWatch setFileWriteWatch(FileWriteWatch watch);
// True once the seam stopped a step.
bool fileLayerStopped();
// Whether sync steps wait for the disk (on by default). The test program turns the waiting off: no test can
// observe it, and thousands of saves would wait minutes. The steps still happen and reach the seam.
void setDiskSyncsWait(bool wait);

// The error number (errno) a step that the seam fails reports; 0 (the default) for none known. Lets tests make a
// step fail as a full disk would.
void setSeamFailureErrorNumber(int error);
// The error number of the last step of this layer that failed (0 when it failed without one, or none failed).
int lastStepErrorNumber();
// Whether the error number means that the disk, or the user's share of it, is full.
bool isDiskFullError(int error);

// Creates or replaces the file with the bytes and syncs it to disk (a write step, then a sync step).
bool writeFileSynced(const QString& path, const QByteArray& bytes);
// A file written whose sync is asked for later: its descriptor stays open until it is synced or let go, so that a
// write error the disk reports after the write still reaches the sync.
class WrittenFile
{
public:
    WrittenFile() = default;
    WrittenFile(WrittenFile&& other) noexcept;
    WrittenFile& operator=(WrittenFile&& other) noexcept;
    WrittenFile(const WrittenFile&) = delete;
    WrittenFile& operator=(const WrittenFile&) = delete;
    ~WrittenFile();  // lets the file go unsynced
    bool isOpen() const { return m_fd >= 0; }
    const QString& path() const { return m_path; }

private:
    friend WrittenFile writeFileLeftToSync(const QString& path, const std::vector<QByteArray>& parts);
    friend bool syncWrittenFile(WrittenFile& file);
    friend class FileBeingWritten;
    // A file whose bytes are all written, set on its way to the disk and held until its sync.
    static WrittenFile leftToSync(int fd, const QString& path);
    int m_fd = -1;
    QString m_path;
};
// Creates or replaces the file with the bytes, or the parts one after the other (a write step), and sets them on their way to the disk without
// waiting for it, so that the disk writes them while the caller goes on; a closed file when the write failed.
// Several files written so and synced afterwards wait for the disk about once, not once each.
WrittenFile writeFileLeftToSync(const QString& path, const std::vector<QByteArray>& parts);
WrittenFile writeFileLeftToSync(const QString& path, const QByteArray& bytes);
// A file written as its bytes are made: a device that gathers them in a bounded buffer and writes them out each
// time it fills, so that a large file never waits whole in memory. The file is created (a write step) when the
// first bytes leave the buffer, or at finish(). A write that fails leaves the file as it is and the device goes on
// taking bytes without writing them, so that the writer finishes and the file's whole size is still known (a full
// disk's message says how much the save needs).
class FileBeingWritten final : public QIODevice
{
public:
    explicit FileBeingWritten(const QString& path);
    ~FileBeingWritten() override;  // an unfinished file is closed as far as it was written
    FileBeingWritten(const FileBeingWritten&) = delete;
    FileBeingWritten& operator=(const FileBeingWritten&) = delete;

    // Writes what is gathered and sets the bytes on their way to the disk without waiting for it, as
    // writeFileLeftToSync does; the file for its later sync, closed when a step failed.
    WrittenFile finish();
    // Whether a step failed, and its error number (0 when none is known).
    bool failed() const { return m_failed; }
    int error() const { return m_error; }
    // Whether the file may be on the disk under its path (it was created, or its creation tried).
    bool created() const { return m_created; }
    bool isSequential() const override { return false; }  // pos() counts the bytes taken

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool writeOut(const char* data, qint64 size);
    void fail(int error);
    QString m_path;
    int m_fd = -1;
    QByteArray m_gathered;
    qint64 m_used = 0;
    qint64 m_room = -1;  // the bytes the disk still takes (a test's full disk); negative: no limit
    bool m_created = false;
    bool m_failed = false;
    int m_error = 0;
};
// Lets a test fill the disk partway through a file: a FileBeingWritten named `fileName` writes `bytes` at most, and
// its next write fails as on a full disk (ENOSPC). An empty name lifts the limit.
void setRoomOnDiskForFile(const QString& fileName, qint64 bytes);
// Syncs a file written by writeFileLeftToSync to disk and closes it (a sync step); closed in either case.
bool syncWrittenFile(WrittenFile& file);
// Syncs files of one folder written by other code to disk (a sync step for each, in order). Many of them (a save of
// a long career stages thousands of small letter texts) are synced with one sync of their file system, which also
// writes what other programs left to write there, rather than one wait for the disk's journal a file. On failure
// `failed` is the index of the path whose step or sync failed (the last one when the file system's sync failed).
bool syncFilesOfFolder(const QStringList& paths, int& failed);
// Creates (or replaces) each file of one folder with its bytes, then syncs them as syncFilesOfFolder does (a sync
// step for each, in order). A file replaced is removed and made anew, never written into: another name of it keeps
// the old bytes. The writes are no steps of the seam, as a letter's text written by other code is none.
// On failure `failed` is the index of the first file that could not be written, or the one syncFilesOfFolder names;
// the files written stay (the caller removes what it staged).
bool writeFilesSynced(const QStringList& paths, const std::vector<QByteArray>& bytes, int& failed);
// Renames the file over the target in one step, so a reader sees either the old or the new file (a rename
// step).
bool renameReplacing(const QString& from, const QString& to);
// Syncs the folder's entries, so that renames and new files in it survive a power loss (a sync step).
bool syncFolder(const QString& folder);
// Removes the file; true when it is gone. Not a step of its own: leftovers are tidied on the next load.
bool removeFile(const QString& path);

// Gives the file at `path` a second name, `aside` (a hard link, on the same file system), so that renaming another
// file over `path` only takes a name away and the file's bytes stay until `aside` goes too: the system then lets go
// of the replaced file's pages and blocks (about half a millisecond a MiB) at that removal rather than in the rename.
// False when the file system has no such names or the step seam stops the files; nothing was made then.
bool linkAside(const QString& path, const QString& aside);
// Removes the files on a thread of its own, after any removal still running, then the folders named that are empty
// by then, in order. The program's end waits for it.
void removeFilesLater(const QStringList& paths, const QStringList& foldersAfter = {});
// Waits for the removals removeFilesLater started.
void waitForFilesRemovedLater();
// While one is held, removeFilesLater keeps what it is given, and the last one's end starts its removal: a save holds
// one, so that the removal's work on the file system does not fall on the files it still writes after its commit.
class RemovalsHeld
{
public:
    RemovalsHeld();
    ~RemovalsHeld();
    RemovalsHeld(const RemovalsHeld&) = delete;
    RemovalsHeld& operator=(const RemovalsHeld&) = delete;
};

}  // namespace platform
