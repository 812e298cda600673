// Putting a whole generation of a folder's files in place at once: staged "tmp_" files, a commit record that
// names them, and finishing or rolling back an interrupted commit.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class QDir;

// The commit record of a folder whose staged files are being put in place.
extern const QString kSaveCommitRecordName;  // "save_commit.dat"
// The prefix of a staged file: "tmp_players.dat" becomes "players.dat".
extern const QString kStagedFilePrefix;  // "tmp_"

// The target a commit renames first and whose staged file a roll-back removes last (a saved game's first
// file): without a record to read, its staged file tells whether the renames had begun.
extern const QString kGenerationLeadName;  // "continents.dat"

// The hidden folder beside the saved games' folders where a large file a commit replaces keeps a second name through
// the rename, until a thread removes it once the commit is over: the replaced file's pages and blocks are let go
// there rather than in the rename, on the save's way. A recovery of the game's folder removes those left.
extern const QString kReplacedFilesFolderName;  // ".replaced_files"
// The folder in it of a saved game's second names: "<saved games>/.replaced_files/<game>" (its backup slots' in
// sub-folders of it named after them).
QString replacedFilesFolderOf(const QDir& gameFolder);

// The staged name of a target given relative to the folder: "messages/message3.txt" gives
// "messages/tmp_message3.txt".
QString stagedPathOf(const QString& target);

// Puts the staged files of the targets (relative to the folder, at most one sub-folder deep) in place. The
// files must already be written and synced. First the commit record is written, synced and renamed into
// place: from then on the generation counts as saved, and an interrupted commit is finished by
// recoverSaveFolder. Then every staged file is renamed over its target (the lead first), the folders are synced and the record
// is removed. True only when every step succeeded. On a failure before the record was in place the staged
// files are removed and `committed` is false. With `replacedFilesFolder` the large files the renames replace keep a
// second name there (replacedFilesFolderOf) until a thread removes it once the commit is over. `onceCommitted`, when
// given, runs once the record is in place and before the first rename: a step that may only follow a commit that is
// sure (a backup slot's refresh with the folder's files as they stand).
bool commitGeneration(const QDir& folder, const QStringList& targets, bool& committed, QString& failedStep,
                      const QString& replacedFilesFolder = QString(),
                      const std::function<void()>& onceCommitted = std::function<void()>());

// Brings a folder back to one whole generation: finishes a commit whose record is in place, then removes the
// staged files of a generation that never got one (in the folder and in the sub-folders named). Without a
// record that can be read (damaged or missing), the staged lead tells the two apart: while it is there nothing
// was renamed, the staged files and the record go and the folder's own files stand; once it was renamed, the
// staged files still there (in the folder or in a sub-folder named, whose files are renamed last) are put in
// place and the new generation stands. Either is told by a trace line.
// False, with a message naming the file, when a step failed.
bool recoverSaveFolder(const QDir& folder, const QStringList& subFolders, QString& error);

// True when the folder itself holds neither a commit record nor a staged file (its sub-folders are not looked at):
// then recovering one of its sub-folders touches that sub-folder's files alone.
bool folderHoldsNothingStaged(const QDir& folder);
