// Installing the shipped default data onto an empty, an equal and an older user-data folder, and an install
// that fails part way.
#include "foundation/program_switches.h"
#include "services/default_data.h"
#include "foundation/version.h"
#include "foundation/config_file.h"
#include "foundation/globals.h"
#include "foundation/program_data_notices.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "support/test_files.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <gtest/gtest.h>

namespace {

class DefaultDataInstall : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_bInstallDefaultData = false;
        shipped = QDir(folders.folder(DUDA_APP)).filePath("default_data");
        user = folders.folder(DUDA_USER_DATA);
        prefs = folders.folder(DUDA_PREF_DATA);
        ship("database/penalties.csv", "Roughing,0,2,9999,0,0,0,1,1,1\n");
        ship("database/nick_names.txt", "Hawks\n");
        ship("text/english.xml", "<texts/>\n");
        ship("quickstart_games/OpeningDay.quick/info.dat", "new world");
    }
    void TearDown() override { g_bInstallDefaultData = false; }

    void ship(const QString& relative, const QByteArray& bytes)
    {
        ASSERT_TRUE(rkv_test::writeTestFile(QDir(shipped).filePath(relative), bytes));
    }
    void userFile(const QString& relative, const QByteArray& bytes)
    {
        ASSERT_TRUE(rkv_test::writeTestFile(QDir(user).filePath(relative), bytes));
    }
    QByteArray installed(const QString& relative) const
    {
        return rkv_test::readTestFile(QDir(user).filePath(relative));
    }
    QString installedVersion() const
    {
        QString value;
        readConfigValue(prefs, "app.cfg", "last_install_version", value);
        return value;
    }
    // The user folder as an earlier version of the program left it.
    void installOlder(const char* version)
    {
        userFile("database/penalties.csv", "old penalties\n");
        userFile("database/nick_names.txt", "old nicknames\n");
        userFile("text/english.xml", "old texts\n");
        userFile("database/my_own.txt", "the user's own file\n");
        ASSERT_TRUE(rkv_test::writeTestFile(QDir(prefs).filePath("app.cfg"),
                                            QByteArray("window\n\tlarge\nlast_install_version\n\t") + version + "\n"));
        settings.settings.version_major = 3;
        settings.settings.version_minor = 9;
        settings.settings.version_build = 1;
    }

    rkv_test::ScopedProgramFolders folders;
    rkv_test::ScopedSettings settings;
    QString shipped;
    QString user;
    QString prefs;
};

}  // namespace

TEST_F(DefaultDataInstall, AnEmptyUserFolderReceivesEverythingAndTheVersion)
{
    decideDefaultDataInstall();
    EXPECT_TRUE(g_bInstallDefaultData);
    const DefaultDataInstallResult result = installDefaultData();
    EXPECT_TRUE(result.attempted);
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.filesFound, 4);
    EXPECT_EQ(result.counts.filesCopied, 4);
    EXPECT_EQ(installed("database/penalties.csv"), QByteArray("Roughing,0,2,9999,0,0,0,1,1,1\n"));
    EXPECT_EQ(installed("quickstart_games/OpeningDay.quick/info.dat"), QByteArray("new world"));
    EXPECT_EQ(installedVersion(), versionText());
    EXPECT_EQ(settings.settings.version_build, kVersionBuild);

    // The next start finds the same version and installs nothing.
    g_bInstallDefaultData = false;
    decideDefaultDataInstall();
    EXPECT_FALSE(g_bInstallDefaultData);
}

TEST_F(DefaultDataInstall, AnEqualFolderIsLeftAsTheUserHasIt)
{
    userFile("database/penalties.csv", "edited by the user\n");
    userFile("text/english.xml", "<texts/>\n");
    ASSERT_TRUE(writeInstallVersion(prefs, versionText()));
    settings.settings.version_major = kVersionMajor;
    settings.settings.version_minor = kVersionMinor;
    settings.settings.version_build = kVersionBuild;

    decideDefaultDataInstall();
    EXPECT_FALSE(g_bInstallDefaultData);
    const DefaultDataInstallResult result = installDefaultData();
    EXPECT_FALSE(result.attempted);
    EXPECT_EQ(installed("database/penalties.csv"), QByteArray("edited by the user\n"));
    EXPECT_FALSE(QFile::exists(QDir(user).filePath("database/nick_names.txt")));
}

TEST_F(DefaultDataInstall, AnOlderFolderIsOverwrittenAndKeepsTheUsersOwnFiles)
{
    struct Case
    {
        const char* version;
        bool settingsCurrent;  // the settings already carry the current numbers: app.cfg alone decides
    };
    const Case cases[] = {{"3.9 Build 1", false}, {"3.9 Build 1", true}, {"4.0 Build 34", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        QDir(user).removeRecursively();
        QDir().mkpath(user);
        g_bInstallDefaultData = false;
        installOlder(c.version);
        if (c.settingsCurrent) {
            settings.settings.version_major = kVersionMajor;
            settings.settings.version_minor = kVersionMinor;
            settings.settings.version_build = kVersionBuild;
        }
        decideDefaultDataInstall();
        EXPECT_TRUE(g_bInstallDefaultData);
        const DefaultDataInstallResult result = installDefaultData();
        EXPECT_TRUE(result.complete);
        EXPECT_EQ(installed("database/penalties.csv"), QByteArray("Roughing,0,2,9999,0,0,0,1,1,1\n"));
        EXPECT_EQ(installed("database/nick_names.txt"), QByteArray("Hawks\n"));
        EXPECT_EQ(installed("database/my_own.txt"), QByteArray("the user's own file\n"));
        EXPECT_EQ(installedVersion(), versionText());
        QString window;
        EXPECT_TRUE(readConfigValue(prefs, "app.cfg", "window", window));
        EXPECT_EQ(window, QStringLiteral("large"));
        EXPECT_EQ(settings.settings.version_build, kVersionBuild);
    }
}

TEST_F(DefaultDataInstall, AnInstallThatFailsPartWayIsNotRecordedAndIsTriedAgain)
{
    installOlder("3.9 Build 1");
    // A folder where a shipped file must go: that file cannot be copied.
    QFile::remove(QDir(user).filePath("database/nick_names.txt"));
    QDir(user).mkpath("database/nick_names.txt/inside");

    decideDefaultDataInstall();
    ASSERT_TRUE(g_bInstallDefaultData);
    const DefaultDataInstallResult result = installDefaultData();
    EXPECT_TRUE(result.attempted);
    EXPECT_FALSE(result.complete);
    EXPECT_GT(result.counts.fileErrors, 0);
    EXPECT_EQ(installedVersion(), QStringLiteral("3.9 Build 1"));
    EXPECT_EQ(settings.settings.version_major, 3);

    // The next start sees the old version and installs again; once the obstacle is gone it completes.
    QDir(QDir(user).filePath("database/nick_names.txt")).removeRecursively();
    g_bInstallDefaultData = false;
    decideDefaultDataInstall();
    EXPECT_TRUE(g_bInstallDefaultData);
    EXPECT_TRUE(installDefaultData().complete);
    EXPECT_EQ(installed("database/nick_names.txt"), QByteArray("Hawks\n"));
    EXPECT_EQ(installedVersion(), versionText());
}

// A later install replaces only the program's own unchanged copies: a file the user changed since the install that
// wrote it stays as he left it, one the program removed is copied again, and each kept file is named to the user.
TEST_F(DefaultDataInstall, ALaterInstallKeepsTheFilesTheUserChangedAndReplacesOnlyItsOwnCopies)
{
    decideDefaultDataInstall();
    ASSERT_TRUE(installDefaultData().complete);
    takeProgramDataNotices();
    userFile("database/penalties.csv", "Roughing,0,2,9999,0,0,0,1,1,1\nMy own penalty,1,2\n");
    ASSERT_TRUE(QFile::remove(QDir(user).filePath("text/english.xml")));
    // The next version ships new nick names; the copy in the user's folder is still the program's own.
    ship("database/nick_names.txt", "Hawks\nOwls\n");
    ASSERT_TRUE(writeInstallVersion(prefs, "4.0 Build 34"));

    g_bInstallDefaultData = false;
    decideDefaultDataInstall();
    ASSERT_TRUE(g_bInstallDefaultData);
    const DefaultDataInstallResult result = installDefaultData();
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(installed("database/penalties.csv"), QByteArray("Roughing,0,2,9999,0,0,0,1,1,1\nMy own penalty,1,2\n"));
    EXPECT_EQ(installed("database/nick_names.txt"), QByteArray("Hawks\nOwls\n"));
    EXPECT_EQ(installed("text/english.xml"), QByteArray("<texts/>\n"));
    EXPECT_EQ(result.keptFiles, QStringList{QStringLiteral("database/penalties.csv")});
    EXPECT_TRUE(result.keptBeside.isEmpty());
    const QStringList told = takeProgramDataNotices();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().contains(QStringLiteral("database/penalties.csv"))) << told.first().toStdString();

    // Installed again, the user's file is still his, and still told; the program's copies are left alone.
    g_bInstallDefaultData = true;
    EXPECT_EQ(installDefaultData().keptFiles, QStringList{QStringLiteral("database/penalties.csv")});
    EXPECT_EQ(installed("database/penalties.csv"), QByteArray("Roughing,0,2,9999,0,0,0,1,1,1\nMy own penalty,1,2\n"));
    takeProgramDataNotices();
}

// A folder an install without the list left (an older program's) cannot say which differing files are the user's:
// each is kept beside under a name of its own before the shipped file takes its place, and named to the user.
TEST_F(DefaultDataInstall, AFolderWithoutTheListKeepsEachDifferingFileBeside)
{
    installOlder("3.9 Build 1");
    userFile("database/penalties.csv.changed", "kept by an earlier install\n");
    takeProgramDataNotices();
    decideDefaultDataInstall();
    const DefaultDataInstallResult result = installDefaultData();
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(installed("database/penalties.csv"), QByteArray("Roughing,0,2,9999,0,0,0,1,1,1\n"));
    EXPECT_EQ(installed("database/penalties.csv.changed2"), QByteArray("old penalties\n"));
    EXPECT_EQ(installed("database/penalties.csv.changed"), QByteArray("kept by an earlier install\n"));
    EXPECT_EQ(installed("database/nick_names.txt.changed"), QByteArray("old nicknames\n"));
    EXPECT_EQ(installed("text/english.xml.changed"), QByteArray("old texts\n"));
    EXPECT_EQ(result.keptBeside.size(), 3);
    const QStringList told = takeProgramDataNotices();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().contains(QStringLiteral("database/penalties.csv (penalties.csv.changed2)")))
        << told.first().toStdString();
    // The list now vouches for the installed copies: the next install replaces nothing and keeps nothing.
    g_bInstallDefaultData = true;
    const DefaultDataInstallResult again = installDefaultData();
    EXPECT_TRUE(again.keptFiles.isEmpty());
    EXPECT_TRUE(again.keptBeside.isEmpty());
}
