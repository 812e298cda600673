// Putting a whole generation of a folder's files in place at once: staged "tmp_" files, a commit record that
// names them, and finishing or rolling back an interrupted commit.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

class QDir;

// The commit record of a folder whose staged files are being put in place.
extern const QString kSaveCommitRecordName;  // "save_commit.dat"
// The prefix of a staged file: "tmp_players.dat" becomes "players.dat".
extern const QString kStagedFilePrefix;  // "tmp_"

// The staged name of a target given relative to the folder: "messages/message3.txt" gives
// "messages/tmp_message3.txt".
QString stagedPathOf(const QString& target);

// Puts the staged files of the targets (relative to the folder, at most one sub-folder deep) in place. The
// files must already be written and synced. First the commit record is written, synced and renamed into
// place: from then on the generation counts as saved, and an interrupted commit is finished by
// recoverSaveFolder. Then every staged file is renamed over its target, the folders are synced and the record
// is removed. True only when every step succeeded. On a failure before the record was in place the staged
// files are removed and `committed` is false.
bool commitGeneration(const QDir& folder, const QStringList& targets, bool& committed, QString& failedStep);

// Brings a folder back to one whole generation: finishes a commit whose record is in place, then removes the
// staged files of a generation that never got one (in the folder and in the sub-folders named). A record that
// cannot be read rolls back: the staged files and the record are removed, the folder's own files stand, and a
// trace line tells it. False, with a message naming the file, when a step failed.
bool recoverSaveFolder(const QDir& folder, const QStringList& subFolders, QString& error);
