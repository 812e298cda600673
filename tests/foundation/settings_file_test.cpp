// Tests of the settings file: writing and reading it back, a missing or damaged file, and a write that fails
// part-way leaving the old file in place.
#include "foundation/program_data_notices.h"
#include "foundation/settings_file.h"
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "support/test_environment.h"
#include "foundation/settings.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>
#include <memory>

namespace {

// A settings object behind g_CSettings, the program folders in a temporary place and the trace log in a file of
// its own, all put back afterwards.
class SettingsFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousSettings = g_CSettings;
        m_settings = std::make_unique<CSettings>();
        g_CSettings = m_settings.get();
        m_trace = g_trace_mode;
        m_logo = g_LogoCacheMode;
        m_face = g_FaceRenderMode;
        g_trace_mode = true;
        ASSERT_TRUE(m_traceFolder.isValid());
        ASSERT_TRUE(openTraceFile(m_traceFolder.filePath(QStringLiteral("trace.txt"))));
    }
    void TearDown() override
    {
        closeTraceFile();
        g_CSettings = m_previousSettings;
        g_trace_mode = m_trace;
        g_LogoCacheMode = m_logo;
        g_FaceRenderMode = m_face;
    }

    QString settingsPath() const { return m_folders.folder(DUDA_PREF_DATA) + QStringLiteral("/settings.dat"); }

    void writeRaw(const QByteArray& bytes) const
    {
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray readRaw() const
    {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString traceText()
    {
        closeTraceFile();
        QFile file(m_traceFolder.filePath(QStringLiteral("trace.txt")));
        const QString text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        EXPECT_TRUE(openTraceFile(m_traceFolder.filePath(QStringLiteral("trace-after.txt"))));
        return text;
    }

    rkv_test::ScopedProgramFolders m_folders;
    std::unique_ptr<CSettings> m_settings;

private:
    CSettings* m_previousSettings = nullptr;
    QTemporaryDir m_traceFolder;
    bool m_trace = false;
    int32_t m_logo = 1;
    uint16_t m_face = 0;
};

TEST_F(SettingsFileTest, WrittenSettingsReadBack)
{
    m_settings->currency = 2;
    m_settings->last_game = QStringLiteral("Quick start");
    m_settings->rolling_saves = 5;
    ASSERT_TRUE(writeSettingsFile());
    EXPECT_EQ(QDir(m_folders.folder(DUDA_PREF_DATA)).entryList(QDir::Files), QStringList{"settings.dat"});

    m_settings = std::make_unique<CSettings>();
    g_CSettings = m_settings.get();
    ASSERT_TRUE(readSettingsFile());
    EXPECT_EQ(m_settings->currency, 2);
    EXPECT_EQ(m_settings->last_game, QStringLiteral("Quick start"));
    EXPECT_EQ(m_settings->rolling_saves, 5);
}

TEST_F(SettingsFileTest, MissingFileFailsWithTheDefaultsAndATraceLine)
{
    EXPECT_FALSE(readSettingsFile());
    EXPECT_EQ(m_settings->window_size, QStringLiteral("1440 * 900"));
    EXPECT_TRUE(traceText().contains(
        QStringLiteral("Error: settings.dat file does not exist at %1 (g_FolderList[DUDA_PREF_DATA] is %2)")
            .arg(settingsPath(), m_folders.folder(DUDA_PREF_DATA))));
}

TEST_F(SettingsFileTest, NoTraceLineOutsideTraceMode)
{
    g_trace_mode = false;
    EXPECT_FALSE(readSettingsFile());
    g_trace_mode = true;
    EXPECT_FALSE(traceText().contains(QStringLiteral("settings.dat")));
}

// Empty, cut and garbage files: a clean failure with the defaults in place, never a crash or a hang.
TEST_F(SettingsFileTest, DamagedFileFailsAndKeepsTheDefaults)
{
    const QByteArray garbage[] = {
        QByteArray(),
        QByteArray("\x00\x00", 2),
        QByteArray("\xff\xff\xff\xfe", 4),  // a string length of four billion
        QByteArray("\x7f\xff\xff\xff garbage", 12),
        QByteArray("\x00\x00\x00\x03xyz", 7),  // an odd string length
    };
    for (const QByteArray& bytes : garbage) {
        writeRaw(bytes);
        m_settings = std::make_unique<CSettings>();
        g_CSettings = m_settings.get();
        EXPECT_FALSE(readSettingsFile()) << bytes.toHex().constData();
        EXPECT_EQ(m_settings->window_size, QStringLiteral("1440 * 900")) << bytes.toHex().constData();
        EXPECT_EQ(m_settings->currency, 0);
        EXPECT_TRUE(m_settings->page_help.size() == 13 && m_settings->page_help.at(0));
    }
    EXPECT_TRUE(traceText().contains(QStringLiteral("Error: could not read settings from settings.dat file!")));
}

TEST_F(SettingsFileTest, CutFileKeepsTheValuesReadBeforeTheCut)
{
    m_settings->window_size = QStringLiteral("Maximized");
    m_settings->currency = 1;
    ASSERT_TRUE(writeSettingsFile());
    writeRaw(readRaw().left(4 + 2 * 9 + 2 + 1));

    m_settings = std::make_unique<CSettings>();
    g_CSettings = m_settings.get();
    EXPECT_FALSE(readSettingsFile());
    EXPECT_EQ(m_settings->window_size, QStringLiteral("Maximized"));
    EXPECT_EQ(m_settings->currency, 1);
    EXPECT_EQ(m_settings->date_format, 0);
}

TEST_F(SettingsFileTest, WriteIntoAMissingFolderFailsWithATraceLine)
{
    const QString prefs = m_folders.folder(DUDA_PREF_DATA);
    ASSERT_TRUE(QDir(prefs).removeRecursively());
    EXPECT_FALSE(writeSettingsFile());
    EXPECT_TRUE(traceText().contains(
        QStringLiteral("Error: could not open settings.dat file for writing at %1 (g_FolderList[DUDA_PREF_DATA] is %2)")
            .arg(settingsPath(), prefs)));
}

// The disk fills up while the new settings are written: the previous file must survive untouched.
TEST_F(SettingsFileTest, WriteThatFailsPartWayLeavesTheOldFileIntact)
{
    m_settings->last_game = QStringLiteral("Old game");
    ASSERT_TRUE(writeSettingsFile());
    const QByteArray before = readRaw();
    ASSERT_FALSE(before.isEmpty());

    // A file-size limit makes every write past 16 bytes fail as a full disk would, whoever runs the test.
    m_settings->last_game = QStringLiteral("A new game with a long enough name to pass the limit");
    const bool written = rkv_test::writeUnderSizeLimit(16, [] { return writeSettingsFile(); });

    EXPECT_FALSE(written);
    EXPECT_EQ(readRaw(), before);
    EXPECT_EQ(QDir(m_folders.folder(DUDA_PREF_DATA)).entryList(QDir::Files), QStringList{"settings.dat"});
    EXPECT_TRUE(traceText().contains(QStringLiteral("Error: could not write settings to settings.dat file!")));

    m_settings = std::make_unique<CSettings>();
    g_CSettings = m_settings.get();
    ASSERT_TRUE(readSettingsFile());
    EXPECT_EQ(m_settings->last_game, QStringLiteral("Old game"));
}

}  // namespace

// A damaged file is not thrown away by the next write: it is kept as "settings.dat.damaged", and the user is told
// once.
TEST_F(SettingsFileTest, ADamagedFileIsKeptAsideAndToldOnce)
{
    takeProgramDataNotices();
    const QByteArray damaged("\x7f\xff\xff\xff garbage", 12);
    writeRaw(damaged);
    EXPECT_FALSE(readSettingsFile());
    QFile aside(settingsPath() + QStringLiteral(".damaged"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), damaged);
    aside.close();
    EXPECT_FALSE(QFile::exists(settingsPath()));
    const QStringList notices = takeProgramDataNotices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices.first().contains(QStringLiteral("settings.dat.damaged"))) << notices.first().toStdString();
    EXPECT_TRUE(takeProgramDataNotices().isEmpty());

    // The start writes the defaults; the next start reads them and tells nothing.
    ASSERT_TRUE(writeSettingsFile());
    EXPECT_TRUE(readSettingsFile());
    EXPECT_TRUE(takeProgramDataNotices().isEmpty());
    // A missing file is no damage: nothing is kept aside or told.
    QFile::remove(settingsPath());
    QFile::remove(settingsPath() + QStringLiteral(".damaged"));
    EXPECT_FALSE(readSettingsFile());
    EXPECT_FALSE(QFile::exists(settingsPath() + QStringLiteral(".damaged")));
    EXPECT_TRUE(takeProgramDataNotices().isEmpty());
}
