// Deleting a saved game: which index folder names are refused, and that nothing outside the game folder goes.
#include "database/database.h"
#include "database/saved_game_removal.h"
#include "platform/folder_lock.h"
#include "support/other_program_lock.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh fixture, so it starts from an intact Game.lg two folder levels deep. The
// folder to protect is itself named keep.lg, so the suffix alone cannot be what refuses it.
class SavedGameRemovalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no removal is tried on a
        // path without a valid root.
        ASSERT_TRUE(m_root.isValid());
        m_saved = m_root.filePath(QStringLiteral("saved"));
        ASSERT_TRUE(QDir().mkpath(m_saved + QStringLiteral("/Game.lg/graphics/player_pics")));
        touch(m_saved + QStringLiteral("/Game.lg/world.dat"));
        touch(m_saved + QStringLiteral("/Game.lg/graphics/player_pics/1.png"));
        // Something the user keeps beside the saved games, which no index entry may reach.
        ASSERT_TRUE(QDir().mkpath(m_root.filePath(QStringLiteral("keep.lg"))));
        touch(m_root.filePath(QStringLiteral("keep.lg/precious.txt")));
    }

    // The parent folder must exist already, since opening a file for writing does not create it. A
    // failed assertion here returns from touch only; the caller goes on.
    static void touch(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }

    QTemporaryDir m_root;
    QString m_saved;
};

}  // namespace

TEST_F(SavedGameRemovalTest, RefusesEveryNameThatIsNotOneGameFolderInTheSavedGames)
{
    // Link.lg has the right suffix and leads to an existing folder, so only its being a link sets
    // it apart from a real game.
    ASSERT_TRUE(QFile::link(m_root.filePath(QStringLiteral("keep.lg")), m_saved + QStringLiteral("/Link.lg")));
    ASSERT_TRUE(QDir().mkpath(m_saved + QStringLiteral("/NoSuffix")));
    touch(m_saved + QStringLiteral("/File.lg"));
    // Several entries resolve to real folders: from saved, "../keep.lg" is the protected folder
    // and "Game.lg/.." is saved itself. Refusing only missing paths would let these through.
    const QString names[] = {
        QString(),
        QStringLiteral(".lg"),
        QStringLiteral("NoSuffix"),
        QStringLiteral("../keep.lg"),
        QStringLiteral(".."),
        QStringLiteral("Game.lg/.."),
        QStringLiteral("Game.lg/graphics.lg"),
        QStringLiteral("sub\\Game.lg"),
        m_root.filePath(QStringLiteral("keep.lg")),  // absolute
        QStringLiteral("Missing.lg"),
        QStringLiteral("File.lg"),  // a file, not a folder
        QStringLiteral("Link.lg"),  // a symbolic link is never followed
    };
    for (const QString& name : names) {
        // An empty string means accepted or removed, and any text is the refusal. Removal is
        // called even though the check has just refused the name, so it must refuse on its own as
        // well.
        EXPECT_FALSE(SavedGameRemoval::checkFolderName(m_saved, name).isEmpty()) << name.toStdString();
        EXPECT_FALSE(SavedGameRemoval::removeSavedGame(m_saved, name).isEmpty()) << name.toStdString();
    }
    EXPECT_TRUE(QFile::exists(m_root.filePath(QStringLiteral("keep.lg/precious.txt"))));
    EXPECT_TRUE(QFile::exists(m_saved + QStringLiteral("/Game.lg/world.dat")));
    // isSymLink looks at the link itself, whereas an exists check would follow it to keep.lg.
    EXPECT_TRUE(QFileInfo(m_saved + QStringLiteral("/Link.lg")).isSymLink());
}

TEST_F(SavedGameRemovalTest, RemovesTheWholeTreeButNotWhatItsLinksPointTo)
{
    ASSERT_TRUE(QFile::link(m_root.filePath(QStringLiteral("keep.lg")),
                            m_saved + QStringLiteral("/Game.lg/graphics/outside")));
    EXPECT_TRUE(SavedGameRemoval::checkFolderName(m_saved, QStringLiteral("Game.lg")).isEmpty());
    EXPECT_TRUE(SavedGameRemoval::removeSavedGame(m_saved, QStringLiteral("Game.lg")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(m_saved + QStringLiteral("/Game.lg")));
    EXPECT_TRUE(QFile::exists(m_root.filePath(QStringLiteral("keep.lg/precious.txt"))));
}

TEST_F(SavedGameRemovalTest, AFolderThatCannotBeRemovedIsReported)
{
    const QString inner = m_saved + QStringLiteral("/Game.lg/graphics");
    // Without write permission on graphics its entry player_pics cannot be unlinked, so the
    // removal has to fail partway down the tree.
    QFile::setPermissions(inner, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // A user such as root ignores permission bits. The probe then opens, and the test is skipped
    // after the permissions are put back.
    if (QFile(inner + QStringLiteral("/probe")).open(QIODevice::WriteOnly)) {
        QFile::setPermissions(inner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "permissions do not bind this user";
    }
    EXPECT_FALSE(SavedGameRemoval::removeSavedGame(m_saved, QStringLiteral("Game.lg")).isEmpty());
    // Write permission must return before the temporary folder is cleaned up, or that cleanup
    // would fail on the same entry. The expectation above is non-fatal, so this line runs even
    // when it fails.
    QFile::setPermissions(inner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(QFileInfo::exists(m_saved + QStringLiteral("/Game.lg")));
}

namespace {

// A game another running copy of the program has open: the system's flock tool holds its lock file.
TEST_F(SavedGameRemovalTest, AGameAnotherCopyHasOpenIsNotDeleted)
{
    rkv_test::OtherProgramLock other(m_saved + QStringLiteral("/Game.lg/") + DATABASE::GameLockFileName());
    ASSERT_TRUE(other.holds());
    EXPECT_EQ(SavedGameRemoval::removeSavedGame(m_saved, QStringLiteral("Game.lg")),
              QStringLiteral("This saved game is open in another copy of the program and cannot be deleted!"));
    // The refusal has to come before the first file is deleted, not halfway through.
    EXPECT_TRUE(QFile::exists(m_saved + QStringLiteral("/Game.lg/world.dat")));
    other.end();
    EXPECT_TRUE(SavedGameRemoval::removeSavedGame(m_saved, QStringLiteral("Game.lg")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(m_saved + QStringLiteral("/Game.lg")));
}

// The game this program has open (its game object holds the lock file from the load to the close) stays too.
TEST_F(SavedGameRemovalTest, TheGameThisProgramHasOpenIsNotDeleted)
{
    platform::FolderLock open;
    ASSERT_EQ(open.take(m_saved + QStringLiteral("/Game.lg"), DATABASE::GameLockFileName()),
              platform::FolderLock::Outcome::Taken);
    // The text differs from the one for another copy, so the removal must tell a lock held by this
    // process from a foreign one.
    EXPECT_EQ(SavedGameRemoval::removeSavedGame(m_saved, QStringLiteral("Game.lg")),
              QStringLiteral("This saved game is open and cannot be deleted! Load another game first."));
    EXPECT_TRUE(QFile::exists(m_saved + QStringLiteral("/Game.lg/world.dat")));
    // A refused deletion must leave the lock with its holder.
    EXPECT_TRUE(open.held());
    open.release();
    EXPECT_TRUE(SavedGameRemoval::removeSavedGame(m_saved, QStringLiteral("Game.lg")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(m_saved + QStringLiteral("/Game.lg")));
}

}  // namespace
