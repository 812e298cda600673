// The commit record of a folder's file generation: writing it, finishing an interrupted commit and removing the
// staged files of one that never committed.
#include "database/save_generation.h"

#include "foundation/trace_log.h"
#include "foundation/file_utils.h"
#include "foundation/stream_utils.h"
#include "platform/durable_files.h"
#include "platform/folder_files.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QSet>

const QString kSaveCommitRecordName = QStringLiteral("save_commit.dat");
const QString kStagedFilePrefix = QStringLiteral("tmp_");

namespace {

constexpr int32_t kCommitRecordVersion = 1;
constexpr int32_t kMaxCommitTargets = 1 << 20;

// FNV-1a over the record's bytes: a record damaged on disk is told from a whole one.
quint64 checksumOf(const QByteArray& bytes)
{
    quint64 h = 14695981039346656037ull;
    for (const char c : bytes) {
        h ^= quint8(c);
        h *= 1099511628211ull;
    }
    return h;
}

QByteArray recordBytes(const QStringList& targets)
{
    QByteArray body;
    {
        QBuffer buffer(&body);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        out << kCommitRecordVersion << int32_t(targets.size());
        for (const QString& target : targets)
            out << target;
    }
    QByteArray bytes = body;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::Append);
    QDataStream out(&buffer);
    out << checksumOf(body);
    return bytes;
}

// A target a record may name: a file of the folder or of one sub-folder, each part a plain name.
bool isSafeTarget(const QString& target)
{
    const QStringList parts = target.split(QLatin1Char('/'));
    if (parts.size() > 2)
        return false;
    for (const QString& part : parts)
        if (!isSafeFolderName(part))
            return false;
    return !parts.last().startsWith(kStagedFilePrefix) && parts.last() != kSaveCommitRecordName;
}

bool readRecord(const QString& path, QStringList& targets)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 16)
        return false;
    const QByteArray body = bytes.left(bytes.size() - 8);
    QDataStream tail(bytes.right(8));
    quint64 checksum = 0;
    tail >> checksum;
    if (checksum != checksumOf(body))
        return false;
    QDataStream in(body);
    int32_t version = 0;
    int32_t count = 0;
    in >> version >> count;
    if (version != kCommitRecordVersion || count < 0 || count > kMaxCommitTargets)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        QString target;
        in >> target;
        if (!streamOk(in) || !isSafeTarget(target))
            return false;
        targets.append(target);
    }
    return streamOk(in) && in.atEnd();
}

QString parentOf(const QDir& folder, const QString& target)
{
    const int slash = target.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? folder.absolutePath() : folder.absoluteFilePath(target.left(slash));
}

// The targets in the order they are renamed: the lead first, the rest as listed.
QStringList inRenameOrder(QStringList targets)
{
    const int lead = targets.indexOf(kGenerationLeadName);
    if (lead > 0)
        targets.move(lead, 0);
    return targets;
}

// A replaced file of the folder itself this large keeps a second name through its rename (platform::linkAside), and
// its bytes are let go on a thread once the commit is over: a long career's player files are tens of MiB, and the
// system frees a replaced file's pages in the rename that replaces it, on the save's way.
constexpr qint64 kBytesLetGoLater = qint64(1) << 20;

// The folders a second name made in `asideFolder` leaves behind, innermost first, up to the hidden folder of them all:
// each is removed once empty.
QStringList asideFoldersUpFrom(const QString& asideFolder)
{
    QStringList folders;
    QString at = QDir::cleanPath(asideFolder);
    for (int depth = 0; depth < 4 && !at.isEmpty(); ++depth) {
        folders.append(at);
        if (QFileInfo(at).fileName() == kReplacedFilesFolderName)
            break;
        at = QFileInfo(at).absolutePath();
    }
    return folders;
}

// Removes the second names an interrupted commit (or a program ended before its thread was done) left for a game's
// folder and its backup slots.
void removeAsideFiles(const QDir& folder)
{
    platform::waitForFilesRemovedLater();
    const QString aside = replacedFilesFolderOf(folder);
    if (!QFileInfo(aside).isDir())
        return;
    QDir(aside).removeRecursively();
    QDir().rmdir(QFileInfo(aside).absolutePath());  // the hidden folder, once no game's second names are left in it
}

// Renames every staged file that is still there over its target, syncs the folders and removes the record.
// Repeating it after an interruption is harmless: targets already in place have no staged file any more. With an
// aside folder, a large replaced file of the folder itself keeps a second name there through its rename.
bool finishCommit(const QDir& folder, const QStringList& listed, QString& failedStep, const QString& asideFolder)
{
    const QStringList targets = inRenameOrder(listed);
    QSet<QString> parents;
    QStringList letGo;  // the replaced files' second names, removed on a thread once the renames are over
    // However the renames end, the names made aside go, and their folders once empty: the targets hold the files
    // the folder needs.
    struct LetGo {
        QStringList& names;
        const QString& folder;
        ~LetGo()
        {
            if (!names.isEmpty())
                platform::removeFilesLater(names, asideFoldersUpFrom(folder));
        }
    } letGoAtEnd{letGo, asideFolder};
    platform::waitForFilesRemovedLater();  // the last commit's second names are gone before any is made again
    for (const QString& target : targets) {
        const QString staged = folder.absoluteFilePath(stagedPathOf(target));
        parents.insert(parentOf(folder, target));
        if (!QFile::exists(staged))
            continue;
        const QString placed = folder.absoluteFilePath(target);
        if (!asideFolder.isEmpty() && !target.contains(QLatin1Char('/'))) {
            const QFileInfo old(placed);
            if (old.isFile() && old.size() >= kBytesLetGoLater && QDir().mkpath(asideFolder)) {
                const QString aside = QDir(asideFolder).absoluteFilePath(target);
                if (QFileInfo::exists(aside))
                    platform::removeFile(aside);  // left by a commit that was interrupted
                if (platform::linkAside(placed, aside))
                    letGo.append(aside);
            }
        }
        if (!platform::renameReplacing(staged, placed)) {
            failedStep = target;
            return false;
        }
    }
    for (const QString& parent : qAsConst(parents)) {
        if (!platform::syncFolder(parent)) {
            failedStep = parent;
            return false;
        }
    }
    if (!platform::removeFile(folder.absoluteFilePath(kSaveCommitRecordName)) ||
        !platform::syncFolder(folder.absolutePath())) {
        failedStep = kSaveCommitRecordName;
        return false;
    }
    return true;
}

// The messages folder of a long career holds tens of thousands of files: one pass over the names.
QStringList stagedFilesOf(const QDir& folder)
{
    return platform::FolderFiles(folder.absolutePath()).regularFilesStartingWith(kStagedFilePrefix);
}

// The lead's staged file goes last: while it is there, the folder's own files are the previous generation.
// `staged` is the folder's staged files when they were just listed.
void removeStagedFiles(const QDir& folder, const QStringList* staged = nullptr)
{
    const QString lead = kStagedFilePrefix + kGenerationLeadName;
    const QStringList listed = staged ? *staged : stagedFilesOf(folder);
    for (const QString& name : listed)
        if (name != lead)
            platform::removeFile(folder.absoluteFilePath(name));
    if (folder.exists(lead))
        platform::removeFile(folder.absoluteFilePath(lead));
}

// Without a record to read, the staged files still there are the targets the commit had not yet put in place
// (every target was staged before the record, and an interrupted earlier save's leftovers were removed before
// this one staged anything): renaming each over its target gives the new generation whole.
bool finishStagedFiles(const QDir& folder, const QStringList& subFolders, QString& failedStep)
{
    QStringList targets;
    for (const QString& name : stagedFilesOf(folder))
        if (name != kStagedFilePrefix + kSaveCommitRecordName)
            targets.append(name.mid(kStagedFilePrefix.size()));
    for (const QString& sub : subFolders) {
        if (!folder.exists(sub))
            continue;
        for (const QString& name : stagedFilesOf(QDir(folder.absoluteFilePath(sub))))
            targets.append(sub + QLatin1Char('/') + name.mid(kStagedFilePrefix.size()));
    }
    for (const QString& target : qAsConst(targets))
        if (!isSafeTarget(target)) {
            failedStep = target;
            return false;
        }
    return finishCommit(folder, targets, failedStep, QString());
}

}  // namespace

const QString kGenerationLeadName = QStringLiteral("continents.dat");
const QString kReplacedFilesFolderName = QStringLiteral(".replaced_files");

QString stagedPathOf(const QString& target)
{
    const int slash = target.lastIndexOf(QLatin1Char('/'));
    return target.left(slash + 1) + kStagedFilePrefix + target.mid(slash + 1);
}

QString replacedFilesFolderOf(const QDir& gameFolder)
{
    const QString parent = QFileInfo(gameFolder.absolutePath()).absolutePath();
    return QDir(parent).absoluteFilePath(kReplacedFilesFolderName + QLatin1Char('/') + gameFolder.dirName());
}

bool commitGeneration(const QDir& folder, const QStringList& targets, bool& committed, QString& failedStep,
                      const QString& replacedFilesFolder, const std::function<void()>& onceCommitted)
{
    committed = false;
    const QString staged = folder.absoluteFilePath(kStagedFilePrefix + kSaveCommitRecordName);
    const QString record = folder.absoluteFilePath(kSaveCommitRecordName);
    if (!platform::writeFileSynced(staged, recordBytes(targets)) || !platform::renameReplacing(staged, record)) {
        failedStep = kSaveCommitRecordName;
        platform::removeFile(staged);
        const QStringList ordered = inRenameOrder(targets);
        for (auto it = ordered.crbegin(); it != ordered.crend(); ++it)
            platform::removeFile(folder.absoluteFilePath(stagedPathOf(*it)));
        return false;
    }
    committed = true;
    if (onceCommitted)
        onceCommitted();
    // The record is in place: whatever fails now is finished by the next recovery. One retry here mends a
    // passing failure at once.
    return finishCommit(folder, targets, failedStep, replacedFilesFolder) ||
           finishCommit(folder, targets, failedStep, replacedFilesFolder);
}

bool folderHoldsNothingStaged(const QDir& folder)
{
    return !QFile::exists(folder.absoluteFilePath(kSaveCommitRecordName)) && stagedFilesOf(folder).isEmpty();
}

bool recoverSaveFolder(const QDir& folder, const QStringList& subFolders, QString& error)
{
    if (!folder.exists())
        return true;
    removeAsideFiles(folder);
    const QString record = folder.absoluteFilePath(kSaveCommitRecordName);
    const bool recordThere = QFile::exists(record);
    QStringList targets;
    if (!recordThere || !readRecord(record, targets)) {
        // No record to read. The lead is renamed first and its staged file removed last: while the staged
        // lead is there (or nothing is staged) the folder's own files are the previous generation whole; once
        // it is gone with other files still staged, in the folder or in a sub-folder (whose files are renamed
        // last), the renames had begun, and only the new generation is whole again.
        // A sub-folder's listing is kept for the removal below: the messages folder of a long career holds tens
        // of thousands of files.
        QHash<QString, QStringList> listedSubFolders;
        bool anyStaged = !stagedFilesOf(folder).isEmpty();
        for (const QString& sub : subFolders)
            if (!anyStaged && folder.exists(sub)) {
                const QStringList staged = stagedFilesOf(QDir(folder.absoluteFilePath(sub)));
                listedSubFolders.insert(sub, staged);
                anyStaged = !staged.isEmpty();
            }
        const bool renamesBegun = anyStaged && !folder.exists(kStagedFilePrefix + kGenerationLeadName) &&
                                  folder.exists(kGenerationLeadName);
        QString failedStep;
        if (renamesBegun && !finishStagedFiles(folder, subFolders, failedStep)) {
            error = QCoreApplication::translate("DATABASE",
                                                "The saved game is damaged: a save was interrupted and %1 could not "
                                                "be put in place.")
                        .arg(failedStep);
            return false;
        }
        if (!renamesBegun) {
            removeStagedFiles(folder);
            for (const QString& sub : subFolders) {
                const auto listed = listedSubFolders.constFind(sub);
                if (listed != listedSubFolders.cend() && listed->isEmpty())
                    continue;  // just listed: nothing staged there
                if (folder.exists(sub))
                    removeStagedFiles(QDir(folder.absoluteFilePath(sub)),
                                      listed != listedSubFolders.cend() ? &*listed : nullptr);
            }
        }
        if (recordThere && (!platform::removeFile(record) || !platform::syncFolder(folder.absolutePath()))) {
            error = QCoreApplication::translate("DATABASE", "The saved game is damaged: %1 could not be read.")
                        .arg(kSaveCommitRecordName);
            return false;
        }
        if (g_trace_mode && (recordThere || renamesBegun))
            writeTraceLine(QStringLiteral("Save"),
                           renamesBegun ? QStringLiteral("%1 in %2 is missing or damaged after the save's renames "
                                                         "began: the staged files were put in place, the new "
                                                         "save stands").arg(kSaveCommitRecordName, folder.path())
                                        : QStringLiteral("%1 in %2 could not be read: the staged files were "
                                                         "removed, the previous save stands")
                                              .arg(kSaveCommitRecordName, folder.path()));
        return true;
    }
    {
        QString failedStep;
        if (!finishCommit(folder, targets, failedStep, QString())) {
            error = QCoreApplication::translate("DATABASE", "The saved game cannot be completed: %1 could not be put in place.")
                        .arg(failedStep);
            return false;
        }
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("Save"), QStringLiteral("finished an interrupted save in %1").arg(folder.path()));
    }
    removeStagedFiles(folder);
    for (const QString& sub : subFolders)
        if (folder.exists(sub))
            removeStagedFiles(QDir(folder.absoluteFilePath(sub)));
    return true;
}
