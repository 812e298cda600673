// The program's data files of the user-data folder deleted one at a time: each reader takes the program's own
// copy and a notice names the file; without the program's copy either, the notice still names it.
#include "database/name_table_import.h"
#include "database/storyline_file.h"
#include "database/world_queries.h"
#include "foundation/folder_copy.h"
#include "foundation/globals.h"
#include "foundation/program_data_notices.h"
#include "news/storyline.h"
#include "support/test_environment.h"
#include "world/name_table.h"
#include "world/penalty_file.h"
#include "world/texts/text_engine.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The shipped default data as the program's own copy and as the user's installed copy.
class MissingProgramData : public ::testing::Test
{
protected:
    // Fills both places with the same shipped data, so a test can delete a file in one place and
    // still find identical content in the other. A failed ASSERT here makes gtest skip the test
    // body.
    void SetUp() override
    {
        const QString shipped = rkv_test::ProgramEnvironment::checkoutDataFolder() + QStringLiteral("/default_data");
        FolderCopyCounts counts;
        ASSERT_TRUE(QDir().mkpath(programCopy()));
        ASSERT_TRUE(copyFolder(shipped, programCopy(), counts, true, true));
        ASSERT_TRUE(copyFolder(shipped, folders.folder(DUDA_CUST_DATA), counts, true, true));
        // Drops whatever notices the setup may have left, because the tests count and search the
        // notices they take themselves.
        takeProgramDataNotices();
    }
    void TearDown() override
    {
        // ImportNameTable fills the global g_NameTable, which outlives the fixture; without this
        // the names would carry over into the next test.
        clearNameTable();
        takeProgramDataNotices();
    }
    QString programCopy() const { return folders.folder(DUDA_APP) + QStringLiteral("/default_data"); }

    // Every file of the shipped data, relative to its folder ("database/penalties.csv").
    static QStringList shippedFiles()
    {
        const QDir shipped(rkv_test::ProgramEnvironment::checkoutDataFolder() + QStringLiteral("/default_data"));
        QStringList files;
        QDirIterator it(shipped.absolutePath(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(shipped.relativeFilePath(it.next()));
        // QDirIterator promises no order; sorting makes the files come in the same sequence on
        // every machine.
        files.sort();
        return files;
    }

    rkv_test::ScopedProgramFolders folders;
};

TEST_F(MissingProgramData, EveryDeletedDataFileIsToldByNameAndTheProgramsCopyIsUsed)
{
    const QStringList files = shippedFiles();
    // An empty or nearly empty list would let the loop below pass without checking anything.
    ASSERT_GE(files.size(), 10);
    for (const QString& relative : files) {
        SCOPED_TRACE(relative.toStdString());
        const QString name = QFileInfo(relative).fileName();
        const QString user = QDir(folders.folder(DUDA_CUST_DATA)).filePath(relative);
        // The spare is taken from the program's copy, which holds the same content as the user's
        // file. QFile::copy never overwrites, so a leftover .kept file would fail here.
        ASSERT_TRUE(QFile::copy(QDir(programCopy()).filePath(relative), user + QStringLiteral(".kept")));
        ASSERT_TRUE(QFile::remove(user));
        // Only files under database/ are looked up through programDataFile here. Files of other
        // folders, such as text/english.xml, are just removed and put back; the next test runs
        // their readers.
        if (relative.startsWith(QStringLiteral("database/"))) {
            EXPECT_EQ(programDataFile(relative), QDir(programCopy()).filePath(relative));
            const QStringList notices = takeProgramDataNotices();
            // Exactly one notice: the list was emptied in SetUp and is taken again in each
            // database/ round, so an earlier file's notice cannot be counted here.
            ASSERT_EQ(notices.size(), 1);
            EXPECT_TRUE(notices.first().contains(name)) << notices.first().toStdString();
            EXPECT_TRUE(notices.first().contains(QStringLiteral("own copy"))) << notices.first().toStdString();
        }
        // QFile::rename does not replace an existing file, so this also fails if the lookup had
        // put a file back at the user's path.
        ASSERT_TRUE(QFile::rename(user + QStringLiteral(".kept"), user));
    }
}

TEST_F(MissingProgramData, EachReaderOfADeletedFileReadsTheProgramsCopyAndTellsIt)
{
    struct Case {
        const char* file;
        std::function<bool(QString&)> read;  // true when the data came; the notice it gives
        const char* toldWithoutCopies = nullptr;  // what the notice names without either copy (null: the file)
    };
    const Case cases[] = {
        {"database/penalties.csv",
         [](QString& notice) {
             // The read comes first because it is what raises the notice taken on the next line.
             const bool read = !readPenaltyFile(penaltyFilePath()).isEmpty();
             notice = takeProgramDataNotices().join(QLatin1Char(' '));
             return read;
         }},
        {"database/first_names.txt",
         [](QString& notice) {
             const bool read = ImportNameTable() && !g_NameTable.isEmpty();
             notice = takeProgramDataNotices().join(QLatin1Char(' '));
             return read;
         }},
        {"database/names.txt",
         [](QString& notice) {
             const bool read = ImportNameTable();
             notice = takeProgramDataNotices().join(QLatin1Char(' '));
             return read;
         }},
        {"database/nick_names.txt",
         [](QString& notice) {
             const bool read = !drawTeamNickname().isEmpty();
             notice = takeProgramDataNotices().join(QLatin1Char(' '));
             return read;
         }},
        {"text/english.xml",
         [](QString& notice) {
             // A new engine for each call, so texts and a load problem from an earlier call cannot
             // pass for this one's result.
             TextEngine engine;
             const bool read = engine.Load() && !engine.Categories().isEmpty();
             notice = engine.LoadProblem();
             return read;
         }},
        {"storylines/rinkvale_stories.xml",
         [](QString& notice) {
             STORYLINE_ENGINE engine;
             const bool read = loadStorylines(&engine, QString(), true) && !engine.storylines.isEmpty();
             notice = engine.import_errors.join(QLatin1Char(' '));
             // With neither copy left, the notice speaks of the storyline files as a group and not
             // of rinkvale_stories.xml.
             return read;
         },
         "storyline files"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString relative = QLatin1String(c.file);
        const QString name = QFileInfo(relative).fileName();
        const QString user = QDir(folders.folder(DUDA_CUST_DATA)).filePath(relative);
        const QString program = QDir(programCopy()).filePath(relative);
        ASSERT_TRUE(QFile::exists(user));
        QString notice;
        // Baseline with both copies in place: the reader must succeed silently, or the notices
        // checked below would prove nothing about the deletion.
        ASSERT_TRUE(c.read(notice));
        EXPECT_TRUE(notice.isEmpty()) << "the whole data says nothing: " << notice.toStdString();

        ASSERT_TRUE(QFile::remove(user));
        EXPECT_TRUE(c.read(notice)) << "the program's copy stands in";
        EXPECT_TRUE(notice.contains(name)) << notice.toStdString();
        EXPECT_TRUE(notice.contains(QStringLiteral("own copy"))) << notice.toStdString();

        // Without the program's copy as well, the notice still names the file.
        ASSERT_TRUE(QFile::rename(program, program + QStringLiteral(".kept")));
        // The result is ignored on purpose: with both copies gone only the notice is checked,
        // whether or not the reader still finds some data.
        c.read(notice);
        EXPECT_TRUE(notice.contains(c.toldWithoutCopies ? QLatin1String(c.toldWithoutCopies) : name))
            << notice.toStdString();
        EXPECT_TRUE(notice.contains(QStringLiteral("missing"))) << notice.toStdString();
        // The program's copy must return first, since the user's file is restored from it. Both
        // are back before the next case, whose baseline needs the whole data.
        ASSERT_TRUE(QFile::rename(program + QStringLiteral(".kept"), program));
        ASSERT_TRUE(QFile::copy(program, user));
    }
}

}  // namespace
