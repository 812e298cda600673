// One program to a game: a second copy of the program (a process of its own, of this account or another) neither
// opens nor saves a game the first holds, and the first's saves stay whole; the lock goes with the close.
#include "database/database.h"
#include "database/save_generation.h"
#include "support/saved_game_folder.h"
#include "world/players/player.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QSysInfo>
#include <cstdio>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace {

const char* const kSecondCopyFolders = "RKV_SECOND_COPY_FOLDERS";

// The changes a day of play makes, spread over several world files.
void playADay(int day)
{
    g_WorldState->current_date = g_WorldState->current_date.addDays(1);
    g_PlayerList.first()->JerseyNumber = uint16_t(10 + day);
}

// No staged file or commit record beside the world files.
bool nothingStaged(const QDir& game)
{
    for (const QString& name : rkv_test::folderFiles(game).keys())
        if (name.contains(kStagedFilePrefix) || name.contains(kSaveCommitRecordName))
            return false;
    return true;
}

// The second copy, run by the test below as a process of its own on the first copy's folders: it tries to open
// the game and then to save a world of its own over it. Skipped when not run that way.
TEST(GameLockSecondCopy, OpensAndSavesNothingOfAGameTheFirstCopyHolds)
{
    const QByteArray folders = qgetenv(kSecondCopyFolders);
    if (folders.isEmpty())
        GTEST_SKIP() << "run as the second copy by GameLock.TwoCopiesOnOneSaveTheSecondIsRefusedAndNothingMixes";
    rkv_test::SavedGameFolder g;
    const QStringList own = g_FolderList;
    g_FolderList = QString::fromUtf8(folders).split(QLatin1Char('\n'));
    const bool loaded = g.reload();
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(g.db->LastRefusalWasHeldGame());
    EXPECT_TRUE(g.db->LastError().contains(QStringLiteral("another copy of the program")))
        << g.db->LastError().toStdString();
    // Its own world, saved under the same game's name.
    g.db->CloseGame(false);
    rkv_test::buildSavedWorld(*g.db);
    playADay(90);
    const bool saved = g.db->SaveGame();
    EXPECT_FALSE(saved);
    EXPECT_TRUE(g.db->LastRefusalWasHeldGame());
    std::printf("second copy: load %s, save %s\n", loaded ? "done" : "refused", saved ? "done" : "refused");
    g.db->CloseGame(false);
    g_FolderList = own;
}

TEST(GameLock, TwoCopiesOnOneSaveTheSecondIsRefusedAndNothingMixes)
{
    rkv_test::SavedGameFolder g;
    ASSERT_TRUE(g.db->SaveGame()) << g.db->LastError().toStdString();
    ASSERT_TRUE(g.gameDir().exists(DATABASE::GameLockFileName()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kSecondCopyFolders), g_FolderList.join(QLatin1Char('\n')));

    constexpr int kRuns = 20;
    int refused = 0;
    int mixed = 0;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(testing::Message() << "run " << run);
        ASSERT_TRUE(g.reload()) << g.db->LastError().toStdString();
        QProcess second;
        second.setProcessEnvironment(environment);
        second.setProcessChannelMode(QProcess::MergedChannels);
        second.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=GameLockSecondCopy.*")});
        ASSERT_TRUE(second.waitForStarted(30000));
        // The first copy plays and saves on while the second tries.
        for (int day = 0; day < 3; ++day) {
            playADay(run * 3 + day);
            EXPECT_TRUE(g.db->SaveGame()) << g.db->LastError().toStdString();
        }
        // The days' work may run the event loop, which hears a second copy that has already ended.
        if (second.state() != QProcess::NotRunning) {
            ASSERT_TRUE(second.waitForFinished(120000));
        }
        ASSERT_EQ(second.exitStatus(), QProcess::NormalExit);
        const QByteArray told = second.readAll();
        if (second.exitCode() == 0 && told.contains("second copy: load refused, save refused"))
            ++refused;
        else
            ADD_FAILURE() << told.toStdString();
        const rkv_test::WorldSummary played = rkv_test::summarizeWorld();
        ASSERT_TRUE(g.reload()) << g.db->LastError().toStdString();
        if (!(rkv_test::summarizeWorld() == played) || !nothingStaged(g.gameDir()))
            ++mixed;
    }
    EXPECT_EQ(refused, kRuns);
    EXPECT_EQ(mixed, 0);
    std::printf("two copies on one save, %d runs: the second refused %d times, %d mixed folders\n", kRuns, refused,
                mixed);

    // Closed, the game is free again: its lock file goes with it.
    g.db->CloseGame(false);
    EXPECT_FALSE(g.gameDir().exists(DATABASE::GameLockFileName()));
}

const char* const kOtherAccountFolders = "RKV_OTHER_ACCOUNT_FOLDERS";
const char* const kOtherAccountHolder = "RKV_OTHER_ACCOUNT_HOLDER";

// The copy of another account, run by the test below as a process of another user (or, where the tests do not run as
// root, of this one with the holder's lock file made read-only) on the first copy's shared folders: it cannot open
// the holder's lock file for writing, and must still neither open the game nor save over it. Skipped when not run
// that way.
TEST(GameLockOtherAccount, OpensAndSavesNothingOfAGameAnotherAccountsCopyHolds)
{
    const QByteArray folders = qgetenv(kOtherAccountFolders);
    if (folders.isEmpty())
        GTEST_SKIP() << "run as the other account's copy by GameLock.ACopyOfAnotherAccountIsRefusedWithTheHolderNamed";
    rkv_test::SavedGameFolder g;
    const QStringList own = g_FolderList;
    g_FolderList = QString::fromUtf8(folders).split(QLatin1Char('\n'));
    const bool loaded = g.reload();
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(g.db->LastRefusalWasHeldGame());
    const QString expected = QStringLiteral("The game Season1 is open in another copy of the program (%1).")
                                 .arg(QString::fromUtf8(qgetenv(kOtherAccountHolder)));
    EXPECT_TRUE(g.db->LastError().startsWith(expected)) << g.db->LastError().toStdString();
    g.db->CloseGame(false);
    rkv_test::buildSavedWorld(*g.db);
    playADay(90);
    const bool saved = g.db->SaveGame();
    EXPECT_FALSE(saved);
    EXPECT_TRUE(g.db->LastRefusalWasHeldGame());
    std::printf("other account: load %s, save %s\n", loaded ? "done" : "refused", saved ? "done" : "refused");
    g.db->CloseGame(false);
    g_FolderList = own;
}

// Two accounts on one shared folder: the holder's lock file (0644, its own) is one the other account's copy cannot
// open for writing. That copy is refused all the same, naming the holder, and the holder's game stays as it saved it.
TEST(GameLock, ACopyOfAnotherAccountIsRefusedWithTheHolderNamed)
{
    rkv_test::SavedGameFolder g;
    ASSERT_TRUE(g.db->SaveGame()) << g.db->LastError().toStdString();
    const QString lockFile = g.gameDir().filePath(DATABASE::GameLockFileName());
    ASSERT_TRUE(QFileInfo(lockFile).isFile());
    // The folders are shared: every folder is open to both accounts, the holder's lock file its own.
    const QString root = QFileInfo(g_FolderList.first()).absolutePath();
    const QFileDevice::Permissions open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(root, open));
    QDirIterator folders(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (folders.hasNext())
        ASSERT_TRUE(QFile::setPermissions(folders.next(), open));
    const bool asRoot = ::getuid() == 0;
    QString holder = QStringLiteral("process %1 on host %2").arg(qint64(::getpid())).arg(QSysInfo::machineHostName());
    QString program = QCoreApplication::applicationFilePath();
    QStringList arguments = {QStringLiteral("--gtest_filter=GameLockOtherAccount.*")};
    if (asRoot) {
        // Root opens any file: the other account is the system's "nobody", who must reach the test program and the
        // game's folders through every folder above them.
        const auto othersReach = [](const QString& path) {
            for (QDir dir = QFileInfo(path).absoluteDir();; ) {
                if (!(QFileInfo(dir.absolutePath()).permissions() & QFileDevice::ExeOther))
                    return false;
                if (dir.isRoot() || !dir.cdUp())
                    return true;
            }
        };
        if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty() || !othersReach(program) ||
            !othersReach(root))
            GTEST_SKIP() << "another account cannot run the test program here (no setpriv, or a closed folder above "
                            "the build or the game's folders)";
        const struct passwd* self = ::getpwuid(::getuid());
        ASSERT_NE(self, nullptr);
        holder = QStringLiteral("process %1 of the user %2 on host %3")
                     .arg(qint64(::getpid()))
                     .arg(QString::fromLocal8Bit(self->pw_name), QSysInfo::machineHostName());
        arguments = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                QStringLiteral("--clear-groups"), QStringLiteral("--"), program} +
                    arguments;
        program = QStringLiteral("setpriv");
    } else {
        // This account cannot open a file for writing that it made read-only, as the other account cannot open it.
        ASSERT_TRUE(QFile::setPermissions(lockFile, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                        QFileDevice::ReadOther));
    }
    const rkv_test::FolderFiles before = rkv_test::folderFiles(g.gameDir());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kOtherAccountFolders), g_FolderList.join(QLatin1Char('\n')));
    environment.insert(QLatin1String(kOtherAccountHolder), holder);
    QProcess other;
    other.setProcessEnvironment(environment);
    other.setProcessChannelMode(QProcess::MergedChannels);
    other.start(program, arguments);
    ASSERT_TRUE(other.waitForStarted(30000));
    ASSERT_TRUE(other.waitForFinished(120000));
    const QByteArray told = other.readAll();
    EXPECT_EQ(other.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(other.exitCode(), 0) << told.toStdString();
    EXPECT_TRUE(told.contains("other account: load refused, save refused")) << told.toStdString();
    EXPECT_EQ(rkv_test::folderFiles(g.gameDir()), before);

    // The holder saves on and its game loads as it saved it.
    playADay(1);
    ASSERT_TRUE(g.db->SaveGame()) << g.db->LastError().toStdString();
    const rkv_test::WorldSummary played = rkv_test::summarizeWorld();
    ASSERT_TRUE(g.reload()) << g.db->LastError().toStdString();
    EXPECT_TRUE(rkv_test::summarizeWorld() == played);
    EXPECT_TRUE(nothingStaged(g.gameDir()));
}

}  // namespace
