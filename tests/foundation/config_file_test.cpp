// The key files of an installation: reading a key, rewriting the installed version, keeping the other keys.
#include "foundation/config_file.h"
#include "support/test_files.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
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
    }
}

TEST(ConfigFile, AFailedRewriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    write(dir.filePath("app.cfg"), "last_install_version\n\t3.9\n");
    // A folder where the backup must go: the old file cannot be moved aside, and stays as it was.
    QDir(dir.path()).mkdir("app.cfg.bak");
    QFile(dir.filePath("app.cfg.bak/x")).open(QIODevice::WriteOnly);
    EXPECT_FALSE(writeInstallVersion(dir.path(), "4.0 Build 35"));
    EXPECT_EQ(rkv_test::readTestFile(dir.filePath("app.cfg")), QByteArray("last_install_version\n\t3.9\n"));
}
