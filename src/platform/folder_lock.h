// A lock on a folder that one running copy of the program holds: a lock file inside it, locked by the system for
// as long as its holder lives, naming the holder (process, host, start) for the others' messages.
#pragma once

#include <QtCore/QString>

namespace platform {

class FolderLock
{
public:
    enum class Outcome
    {
        Taken,  // this process holds the lock now (or already held it)
        Held,   // another running program holds it: holder() names it
        Failed  // the lock file cannot be made (the folder is missing or cannot be written)
    };

    FolderLock() = default;
    ~FolderLock() { release(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock file `name` inside `folder`. A lock file left by a program that ended without releasing it
    // (a crash) is taken over: the system lock died with its holder, and where the system gives no lock on the
    // file the holder's process, host and start time written in it tell a live holder from a dead one. Within one
    // process the same lock is shared: the second take succeeds and the file goes with the last release.
    Outcome take(const QString& folder, const QString& name);
    // Releases the lock (removing the lock file when this was its last holder in the process).
    void release();
    bool held() const { return !m_path.isEmpty(); }
    // After Held: who holds it, "process 123 on host box (started 2026-12-31 06:40)", or a plain phrase when the
    // lock file names nobody.
    const QString& holder() const { return m_holder; }
    // After Taken: whether a lock file of a program that had ended was taken over.
    bool tookOverStale() const { return m_tookOver; }
    // After Taken: whether another holder in this process held the lock already (the game this program has open).
    bool sharedInProcess() const { return m_shared; }
    // Whether another holder in this process holds the same lock at this moment (the lock would stay on release).
    bool heldByOthersInProcess() const;

private:
    QString m_path;
    QString m_holder;
    bool m_tookOver = false;
    bool m_shared = false;
};

}  // namespace platform
