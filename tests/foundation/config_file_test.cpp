// The key files of an installation: reading a key, rewriting the installed version, keeping the other keys.
#include "foundation/config_file.h"
#include "platform/durable_files.h"
#include "support/test_files.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {
void write(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(rkv_test::writeTestFile(path, bytes));
}
}  // namespace

TEST(ConfigFile, ReadingAKey)
{
    struct Case
    {
        const char* text;
        bool read;
        const char* value;
    };
    const Case cases[] = {
        {"last_install_version\n\t4.0 Build 35\n", true, "4.0 Build 35"},
        {"  LAST_INSTALL_VERSION \n   4.0 Build 35   \n", true, "4.0 Build 35"},
        {"other\nvalue\nlast_install_version\nfirst\nlast_install_version\nsecond\n", true, "first"},
        {"other\nvalue\nlast_install_version", true, ""},
        {"nothing here\n", true, ""},
        {"", true, ""},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        write(dir.filePath("app.cfg"), c.text);
        QString value = QStringLiteral("stale");
        EXPECT_EQ(readConfigValue(dir.path(), "app.cfg", "last_install_version", value), c.read) << c.text;
        EXPECT_EQ(value, QString::fromLatin1(c.value)) << c.text;
    }
    QTemporaryDir empty;
    QString value = QStringLiteral("stale");
    EXPECT_FALSE(readConfigValue(empty.path(), "app.cfg", "last_install_version", value));
    EXPECT_TRUE(value.isEmpty());
}

TEST(ConfigFile, WritingTheVersionKeepsTheOtherKeys)
{
    struct Case
    {
        const char* before;  // null: no file
        const char* after;
    };
    const Case cases[] = {
        {nullptr, "last_install_version\n\t4.0 Build 35\n"},
        {"last_install_version\n\t3.9 Build 1\n", "last_install_version\n\t4.0 Build 35\n"},
        {"\n\nkey_a\n\tvalue a\nLast_Install_Version\n\t3.9\n\nkey_b\n\n",
         "key_a\n\tvalue a\nkey_b\n\nlast_install_version\n\t4.0 Build 35\n"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        if (c.before)
            write(dir.filePath("app.cfg"), c.before);
        EXPECT_TRUE(writeInstallVersion(dir.path(), "4.0 Build 35"));
        EXPECT_EQ(rkv_test::readTestFile(dir.filePath("app.cfg")), QByteArray(c.after)) << (c.before ? c.before : "(none)");
        EXPECT_FALSE(QFile::exists(dir.filePath("app.cfg.bak")));
        EXPECT_FALSE(QFile::exists(dir.filePath("app.cfg.tmp")));
    }
}

TEST(ConfigFile, AFailedRewriteKeepsTheOldFile)
{
    // Each step of the rewrite failing, or the program stopping there: the old file stays as it was and the
    // next start compares against the old version again.
    const platform::FileStep steps[] = {platform::FileStep::Write, platform::FileStep::Sync,
                                        platform::FileStep::Rename};
    for (const platform::FileStepOutcome outcome : {platform::FileStepOutcome::Fail, platform::FileStepOutcome::Stop}) {
        for (const platform::FileStep step : steps) {
            QTemporaryDir dir;
            write(dir.filePath("app.cfg"), "key_a\n\tvalue a\nlast_install_version\n\t3.9\n");
            const platform::FileStepSeam previous =
                platform::setFileStepSeam([step, outcome](platform::FileStep s, const QString&) {
                    return s == step ? outcome : platform::FileStepOutcome::Proceed;
                });
            const bool written = writeInstallVersion(dir.path(), "4.0 Build 35");
            platform::setFileStepSeam(previous);
            EXPECT_FALSE(written) << int(step);
            EXPECT_EQ(rkv_test::readTestFile(dir.filePath("app.cfg")),
                      QByteArray("key_a\n\tvalue a\nlast_install_version\n\t3.9\n")) << int(step);
            QString value;
            EXPECT_TRUE(readConfigValue(dir.path(), "app.cfg", "last_install_version", value));
            EXPECT_EQ(value, QStringLiteral("3.9"));
            if (outcome == platform::FileStepOutcome::Fail) {
                EXPECT_FALSE(QFile::exists(dir.filePath("app.cfg.tmp"))) << int(step);
            }
        }
    }
}

TEST(ConfigFile, AnUnreadableOldFileIsLeftAlone)
{
    QTemporaryDir dir;
    // A folder where the file should be: nothing can be read, so nothing is written over it.
    QDir(dir.path()).mkdir("app.cfg");
    EXPECT_FALSE(writeInstallVersion(dir.path(), "4.0 Build 35"));
    EXPECT_TRUE(QFileInfo(dir.filePath("app.cfg")).isDir());
}

// Away from Windows the platform settings go into the installation's "app.cfg" of the preferences folder: no
// settings file of its own appears anywhere else, and the version line is kept.
TEST(ConfigFile, ThePlatformSettingsJoinTheKeyFileOfThePreferencesFolder)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the registry holds them on Windows";
#else
    QTemporaryDir prefs;
    ASSERT_TRUE(writeInstallVersion(prefs.path(), "4.0 Build 35"));
    storePlatformSetting(prefs.path(), "user_data", "/home/user/Documents/Tallgrove/Rinkvale 4");
    storePlatformSetting(prefs.path(), "app_path", "/opt/rinkvale");
    storePlatformSetting(prefs.path(), "user_data", "/home/user/Other");  // a later value replaces the first
    storePlatformSetting(prefs.path(), "cust_data", QString());           // nothing without a value
    storePlatformSetting(prefs.path(), QString(), "/x");                  // nor without a key
    storePlatformSetting(QString(), "pref_data", "/y");                   // nor without the folder
    EXPECT_EQ(rkv_test::readTestFile(prefs.filePath("app.cfg")),
              QByteArray("last_install_version\n\t4.0 Build 35\napp_path\n\t/opt/rinkvale\nuser_data\n\t/home/user/Other\n"));
    EXPECT_EQ(QDir(prefs.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"app.cfg"});
    QString value;
    EXPECT_TRUE(readConfigValue(prefs.path(), "app.cfg", "last_install_version", value));
    EXPECT_EQ(value, QStringLiteral("4.0 Build 35"));
#endif
}
