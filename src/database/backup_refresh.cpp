// Refreshing a rolling backup slot with the game folder's files as one generation, beside a save.
#include "database/backup_refresh.h"

#include "database/backup_texts.h"
#include "database/database.h"
#include "database/save_generation.h"
#include "database/world_files.h"
#include "platform/durable_files.h"

#include <QtCore/QFile>

namespace {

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

}  // namespace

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

