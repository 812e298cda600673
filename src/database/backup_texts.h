// The letters' texts a rolling backup keeps apart from the game folder: only those a later save replaced or removed.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <vector>

class QDir;

namespace BackupTexts
{
// The sub-folder of a backup slot that holds its texts: the file naming the generation's own folder, and one folder
// per generation ("letter_texts/generation" names "letter_texts/<n>").
extern const QString kFolderName;      // "letter_texts"
// The target, relative to the slot, of the file naming the generation's folder; committed with the slot's world files.
extern const QString kGenerationFile;  // "letter_texts/generation"

// The folder of the texts the slot's current generation keeps of its own; empty when the slot names none (a slot an
// older build wrote, or none at all).
QString generationFolder(const QDir& slot);

// The first step of a slot's refresh: makes an empty folder for the new generation and stages the file naming it, to
// be committed with the new generation's world files (as kGenerationFile); `folder` is the new folder. False, with the
// failed step, when either could not be made; nothing is left then.
bool stageNewGeneration(const QDir& slot, QString& folder, QString& failedStep);
// After a refresh that failed before its commit: the new generation's folder goes, with the second names of the texts
// kept in it (keepForNewGeneration).
void dropStagedGeneration(const QString& folder);
// After a refresh's commit: the generations' folders the slot no longer names go, with their texts, once the save
// is over.
void dropOtherGenerations(const QDir& slot);

// Before the game folder's texts of the letters `ids` (in rising order) are replaced or removed: each backup slot of
// the game folder whose generation names such a letter and holds no text of its own for it takes the game folder's
// file under a second name in its generation's folder (a copy where the file system will not name a file twice), so
// that the slot keeps the text it was written with. A letter without a text in the game folder has nothing to keep.
// False, with the user's message in `error`, when a slot could not take one: nothing of the game folder has changed
// then. Each second name or copy made is added to `made` with its letter, for a save that does not go through to
// take back those of texts it left unchanged.
struct Kept {
    int32_t id = 0;
    QString path;
};
bool keepBeforeChange(const QDir& game, const QStringList& backupSlots, const std::vector<int32_t>& ids, QString& error,
                      std::vector<Kept>* made = nullptr);

// A slot's refresh, staged once the save about to be made has staged its own files: the new generation is the game
// folder's save, whose `letters` letters read their texts from the game folder. Each game folder's text of the
// letters `ids` (in rising order) that the save replaces takes a second name (or a copy) in the new generation's
// folder `folder`, so that the generation keeps the texts its letters were written with. False, with the text that
// could not be kept and the reason in `failedStep`.
bool keepForNewGeneration(const QDir& game, const QString& folder, int32_t letters, const std::vector<int32_t>& ids,
                          QString& failedStep);

// The letters whose texts the slot's generation keeps of its own (their numbers, in rising order).
std::vector<int32_t> ownTexts(const QString& generationFolder);
}
