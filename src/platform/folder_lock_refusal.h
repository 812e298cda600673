// Why a folder lock was refused without its holder being checked, and the tests' seam that makes a lock file refuse
// this process as another account's file or a file system without locks refuses it.
#pragma once

#include <QtCore/QString>

namespace platform {

// After a FolderLock::take() on this thread that gave Held: empty when the holder was seen running; otherwise why it
// could not be checked ("it runs on another computer, and ..."). Such a lock stays refused until the user, who can
// see whether that copy still runs, frees it by deleting refusedLockFile().
QString uncheckedLockReason();
// After a FolderLock::take() on this thread that gave Held: the lock file's path.
QString refusedLockFile();

// For tests, which run as one account that owns every file (often root, whom no permission bit stops): an existing
// lock file's open for writing fails as another account's file does, its open for reading too (`readRefused`), and
// the system lock fails with `lockError` (ENOLCK: a file system without locks) unless it is 0. For every lock the
// process takes from then on; FolderLockTestSeam() puts the real steps back.
struct FolderLockTestSeam {
    bool writeRefused = false;
    bool readRefused = false;
    int lockError = 0;
};
void setFolderLockTestSeam(const FolderLockTestSeam& seam);

}  // namespace platform
