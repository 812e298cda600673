// The letters' texts a rolling backup keeps apart from the game folder: each generation's folder, the file naming
// it, and the second names a save gives a backup of the texts it is about to replace or remove.
#include "database/backup_texts.h"

#include "database/game_folder_layout.h"
#include "database/save_generation.h"
#include "foundation/trace_log.h"
#include "platform/durable_files.h"
#include "platform/folder_files.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

int32_t lettersInMessageFile(const QString& path);  // database.cpp

namespace BackupTexts
{
const QString kFolderName = QStringLiteral("letter_texts");
const QString kGenerationFile = QStringLiteral("letter_texts/generation");

namespace {

// A generation's folder is named by a plain number, which the generation file holds.
bool isGenerationName(const QString& name)
{
    if (name.isEmpty() || name.size() > 9)
        return false;
    return std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// The generations' folders of the slot by name, whatever the generation file names.
QStringList generationFolders(const QDir& slot)
{
    QStringList names;
    const QDir texts(slot.absoluteFilePath(kFolderName));
    if (!texts.exists())
        return names;
    for (const QString& name : texts.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        if (isGenerationName(name))
            names.append(name);
    return names;
}

// A number no generation folder of the slot has (one past the highest), so that a left-over folder of an interrupted
// refresh is never taken for the new one.
QString freshGenerationName(const QDir& slot)
{
    qint64 highest = 0;
    for (const QString& name : generationFolders(slot))
        highest = std::max(highest, name.toLongLong());
    return QString::number(highest + 1);
}

QString letterName(int32_t id)
{
    return QStringLiteral("message%1.txt").arg(id);
}

QString systemReason(int error)
{
    return error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : QCoreApplication::translate("DATABASE", "unknown error");
}

// Gives the slot an (empty) generation folder of its own and names it, for a slot written before slots kept texts:
// from now on the texts its letters were written with are kept there. The folder's name, or empty on failure.
QString startGeneration(const QDir& slot, int& error)
{
    const QString name = freshGenerationName(slot);
    const QString texts = slot.absoluteFilePath(kFolderName);
    const QString folder = QDir(texts).absoluteFilePath(name);
    const QString staged = slot.absoluteFilePath(stagedPathOf(kGenerationFile));
    error = 0;
    if (!QDir().mkpath(folder)) {
        error = errno;
        return QString();
    }
    if (!platform::syncFolder(texts) || !platform::writeFileSynced(staged, name.toLatin1()) ||
        !platform::renameReplacing(staged, slot.absoluteFilePath(kGenerationFile)) || !platform::syncFolder(texts)) {
        error = platform::lastStepErrorNumber() != 0 ? platform::lastStepErrorNumber() : errno;
        platform::removeFile(staged);
        QDir().rmdir(folder);
        return QString();
    }
    return folder;
}

// Puts a copy of `source` in the folder under `name`: written and synced under its staged name, then renamed, so
// that an interrupted copy never stands as the text. False with the error number when a step failed.
bool copyInto(const QString& source, const QString& folder, const QString& name, int& error)
{
    error = 0;
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        error = EIO;
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = EIO;
        return false;
    }
    const QString staged = QDir(folder).absoluteFilePath(kStagedFilePrefix + name);
    if (!platform::writeFileSynced(staged, bytes)) {
        error = platform::lastStepErrorNumber();
        platform::removeFile(staged);
        return false;
    }
    errno = 0;
    if (!platform::renameReplacing(staged, QDir(folder).absoluteFilePath(name))) {
        error = errno != 0 ? errno : platform::lastStepErrorNumber();
        platform::removeFile(staged);
        return false;
    }
    return true;
}

// Gives each game folder's text of the letters `ids` (in rising order) up to `letters` that the generation's folder
// does not hold of its own (`own`) a second name there, or a copy where the file system will not name a file twice,
// and syncs the folder. False, with what could not be kept and the error number, when one could not.
bool keepTexts(const QDir& gameTexts, const platform::FolderFiles& inGame, const QString& folder,
               const std::vector<int32_t>& own, int32_t letters, const std::vector<int32_t>& ids,
               std::vector<Kept>* made, QString& what, int& number)
{
    number = 0;
    bool any = false;
    for (const int32_t id : ids) {
        if (id > letters)
            break;
        if (std::binary_search(own.cbegin(), own.cend(), id))
            continue;  // the slot's own text already: the game folder's is a later save's
        const QString name = letterName(id);
        if (inGame.regularFileSize(name) < 0)
            continue;  // no text to keep
        const QString source = gameTexts.absoluteFilePath(name);
        const QString kept = QDir(folder).absoluteFilePath(name);
        if (!platform::linkAside(source, kept) && !copyInto(source, folder, name, number)) {
            what = QCoreApplication::translate("DATABASE", "the text of %1").arg(QStringLiteral("messages/") + name);
            return false;
        }
        if (made)
            made->push_back({id, kept});
        any = true;
    }
    if (any && !platform::syncFolder(folder)) {
        what = kFolderName;
        number = platform::lastStepErrorNumber();
        return false;
    }
    return true;
}

}  // namespace

QString generationFolder(const QDir& slot)
{
    QFile file(slot.absoluteFilePath(kGenerationFile));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString name = QString::fromLatin1(file.read(16)).trimmed();
    if (!isGenerationName(name))
        return QString();
    const QString folder = QDir(slot.absoluteFilePath(kFolderName)).absoluteFilePath(name);
    return QFileInfo(folder).isDir() ? folder : QString();
}

bool stageNewGeneration(const QDir& slot, QString& folder, QString& failedStep)
{
    const QString name = freshGenerationName(slot);
    const QString texts = slot.absoluteFilePath(kFolderName);
    folder = QDir(texts).absoluteFilePath(name);
    if (!QDir().mkpath(folder) || !platform::syncFolder(texts)) {
        failedStep = kFolderName + QLatin1Char('/') + name;
        QDir().rmdir(folder);
        folder.clear();
        return false;
    }
    if (!platform::writeFileSynced(slot.absoluteFilePath(stagedPathOf(kGenerationFile)), name.toLatin1())) {
        failedStep = kGenerationFile;
        platform::removeFile(slot.absoluteFilePath(stagedPathOf(kGenerationFile)));
        QDir().rmdir(folder);
        folder.clear();
        return false;
    }
    return true;
}

void dropStagedGeneration(const QString& folder)
{
    if (folder.isEmpty())
        return;
    // Only second names or copies of the game folder's texts were kept in it: the game folder's own stay.
    const QDir kept(folder);
    for (const QString& name : kept.entryList(QDir::Files | QDir::Hidden | QDir::System))
        platform::removeFile(kept.absoluteFilePath(name));
    QDir().rmdir(folder);
}

void dropOtherGenerations(const QDir& slot)
{
    const QString current = QFileInfo(generationFolder(slot)).fileName();
    const QDir texts(slot.absoluteFilePath(kFolderName));
    QStringList files;
    QStringList folders;
    for (const QString& name : generationFolders(slot)) {
        if (name == current)
            continue;
        const QDir folder(texts.absoluteFilePath(name));
        for (const QString& file : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
            files.append(folder.absoluteFilePath(file));
        folders.append(folder.absolutePath());
    }
    // A season's generation keeps thousands of texts: they go on the removals' thread, after the save.
    platform::removeFilesLater(files, folders);
}

std::vector<int32_t> ownTexts(const QString& generationFolder)
{
    std::vector<int32_t> ids;
    if (generationFolder.isEmpty())
        return ids;
    for (const platform::FolderFiles::NumberedSize& text :
         platform::FolderFiles(generationFolder).numberedRegularFileSizes("message", ".txt"))
        if (text.size >= 0 && text.number > 0 && text.number <= INT32_MAX)  // regular files only
            ids.push_back(int32_t(text.number));
    return ids;
}

bool keepBeforeChange(const QDir& game, const QStringList& backupSlots, const std::vector<int32_t>& ids, QString& error,
                      std::vector<Kept>* made)
{
    if (ids.empty())
        return true;
    const QDir gameTexts(game.absoluteFilePath(QLatin1String(GameFolderLayout::kMessages)));
    std::optional<platform::FolderFiles> inGame;
    for (const QString& slotName : backupSlots) {
        if (!QFileInfo(game.absoluteFilePath(slotName)).isDir())
            continue;
        const QDir slot(game.absoluteFilePath(slotName));
        // A refresh of this slot that was interrupted is finished or rolled back first: its generation file then
        // names the generation its world files are.
        QString recoverError;
        if (!recoverSaveFolder(slot, {kFolderName}, recoverError)) {
            // A slot that cannot be brought back to one generation cannot be opened either: it has nothing to keep.
            if (g_trace_mode)
                writeTraceLine(QStringLiteral("SaveGame"), QStringLiteral("backup %1 left: %2").arg(slotName, recoverError));
            continue;
        }
        const int32_t letters = lettersInMessageFile(slot.absoluteFilePath(QStringLiteral("messages.dat")));
        if (letters <= 0 || ids.front() > letters)
            continue;
        const auto failed = [&](const QString& what, int number) {
            error = QCoreApplication::translate("DATABASE",
                                                "The game could not be saved: the backup %1 could not keep %2 (%3). "
                                                "The previous save is kept.")
                        .arg(slotName, what, systemReason(number));
            return false;
        };
        QString folder = generationFolder(slot);
        if (folder.isEmpty()) {
            int number = 0;
            folder = startGeneration(slot, number);
            if (folder.isEmpty())
                return failed(kFolderName, number);
        }
        if (!inGame)
            inGame.emplace(gameTexts.absolutePath());
        QString what;
        int number = 0;
        if (!keepTexts(gameTexts, *inGame, folder, ownTexts(folder), letters, ids, made, what, number))
            return failed(what, number);
    }
    return true;
}

bool keepForNewGeneration(const QDir& game, const QString& folder, int32_t letters, const std::vector<int32_t>& ids,
                          QString& failedStep)
{
    if (ids.empty() || letters <= 0 || ids.front() > letters)
        return true;
    const QDir gameTexts(game.absoluteFilePath(QLatin1String(GameFolderLayout::kMessages)));
    const platform::FolderFiles inGame(gameTexts.absolutePath());
    int number = 0;
    if (!keepTexts(gameTexts, inGame, folder, {}, letters, ids, nullptr, failedStep, number)) {
        if (number != 0)
            failedStep += QStringLiteral(" (%1)").arg(systemReason(number));
        return false;
    }
    return true;
}
}
