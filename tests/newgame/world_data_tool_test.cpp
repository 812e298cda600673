// The world-data tool on broken sources: the build stops at the first bad row with its file, line and rule,
// leaves no quick start behind and empties the program's lists again.
#include "support/saved_game_folder.h"
#include "support/test_environment.h"
#include "support/test_files.h"
#include "world_data.h"

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using rkv_test::ProgramEnvironment;

// A copy of the committed sources and default data, made once; a case breaks one file and the next case finds
// it as committed again.
class BrokenSources : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, so all its tests share one copied folder. A
    // failed copy is only remembered in s_copied here; SetUp() turns it into a failure of each
    // test.
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        const QString data = ProgramEnvironment::checkoutDataFolder();
        // The second copy is tried only when the first succeeded. The two target folders have to
        // match what sources() and defaults() return, since the builds read from there.
        s_copied = copyTree(data + QStringLiteral("/world-src"), s_dir->filePath(QStringLiteral("world-src"))) &&
                   copyTree(data + QStringLiteral("/default_data/database"),
                            s_dir->filePath(QStringLiteral("default_data/database")));
    }
    static void TearDownTestSuite()
    {
        // Deleting the QTemporaryDir also removes the folder and everything in it from the disk,
        // so this has to wait until the last test is done.
        delete s_dir;
        s_dir = nullptr;
    }
    void SetUp() override
    {
        // A fatal failure here makes googletest skip the test body, so no build runs on a
        // half-copied tree. The restore() after it finds an empty m_changed in the new fixture
        // object and just clears the output folder.
        ASSERT_TRUE(s_copied);
        restore();
    }
    // The files outlive a test but m_changed belongs to its fixture object. Without restoring here
    // the saved bytes would be lost and the next test would start on broken sources.
    void TearDown() override { restore(); }

    // Puts back every file a case changed and removes what the builds wrote.
    void restore()
    {
        // Writing the saved bytes also brings back a file that removeFile() deleted. EXPECT rather
        // than ASSERT lets the remaining files be restored when one write fails.
        for (auto it = m_changed.begin(); it != m_changed.end(); ++it)
            EXPECT_TRUE(rkv_test::writeTestFile(it.key(), it.value()));
        // Once the files are as committed again, the next change in the same test has to record
        // its bytes afresh.
        m_changed.clear();
        QDir(s_dir->filePath(QStringLiteral("out"))).removeRecursively();
    }
    void change(const QString& path, const QByteArray& bytes)
    {
        // Only the first change of a path saves its bytes. Saving again on a second change would
        // record the already broken text as the one to restore. Paths are compared as text, so one
        // file should always be spelled the same way.
        if (!m_changed.contains(path))
            m_changed.insert(path, rkv_test::readTestFile(path));
        ASSERT_TRUE(rkv_test::writeTestFile(path, bytes));
    }
    void removeFile(const QString& path)
    {
        // The bytes have to be read before the removal, as restore() has nothing else to recreate
        // the file from.
        if (!m_changed.contains(path))
            m_changed.insert(path, rkv_test::readTestFile(path));
        ASSERT_TRUE(QFile::remove(path));
    }

    // Copies the files below one folder to the same relative places below another, and returns
    // false when any folder or file could not be made.
    static bool copyTree(const QString& from, const QString& to)
    {
        // Just files are listed, so a folder without files is not recreated in the copy.
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        bool ok = QDir().mkpath(to);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains(QLatin1String("node_modules")))
                continue;
            const QString target = QDir(to).filePath(QDir(from).relativeFilePath(path));
            // The folder is made first because QFile::copy does not create one. `ok` stands last
            // so that the copy is still attempted after an earlier failure, while a false result
            // stays false to the end.
            ok = QDir().mkpath(QFileInfo(target).absolutePath()) && QFile::copy(path, target) && ok;
        }
        return ok;
    }

    static QTemporaryDir* s_dir;
    static bool s_copied;
    // Path to the bytes the file held before this test first touched it.
    QMap<QString, QByteArray> m_changed;

    QString sources() const { return s_dir->filePath(QStringLiteral("world-src")); }
    QString defaults() const { return s_dir->filePath(QStringLiteral("default_data")); }
    // A folder despite its extension. The fixture never creates its parent "out", and restore()
    // removes it, so a build has to make the path itself.
    QString output() const { return s_dir->filePath(QStringLiteral("out/OpeningDay.quick")); }

    // Replaces the first line of the file that contains `find` (1-based line number returned; 0 when none).
    int replaceLine(const QString& file, const QString& find, const QString& replacement)
    {
        const QString path = QDir(sources()).filePath(file);
        QStringList lines = QString::fromUtf8(rkv_test::readTestFile(path)).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            if (!lines.at(i).contains(find))
                continue;
            // Null and empty differ here: a null replacement cuts each occurrence of the text out
            // of the line, so "a,find,b" becomes "a,,b", while an empty one would blank the whole
            // line.
            lines[i] = replacement.isNull() ? QString(lines.at(i)).replace(find, QString()) : replacement;
            // Writing through change() is what lets restore() undo the edit.
            change(path, lines.join(QLatin1Char('\n')).toUtf8());
            return i + 1;
        }
        return 0;
    }

    world_data::Options options() const
    {
        world_data::Options o;
        o.sourceFolder = sources();
        o.defaultDataFolder = defaults();
        o.outputFolder = output();
        // The pictures have tests of their own; these cases are about the tables.
        o.pictures = false;
        return o;
    }
};

QTemporaryDir* BrokenSources::s_dir = nullptr;
bool BrokenSources::s_copied = false;

// The lists are global to the program, so whatever a build left in them would carry over into the
// next build of the same test run.
bool listsEmpty()
{
    return rkv_test::worldListsEmpty() && g_EthnicityList.isEmpty();
}

}  // namespace

TEST_F(BrokenSources, TheCommittedSourcesBuildAWholeQuickStart)
{
    SourceProblem problem;
    ASSERT_TRUE(world_data::buildOpeningDay(options(), problem)) << qPrintable(problem.text());
    const QDir quick(output());
    for (const char* file : {"info.dat", "continents.dat", "nations.dat", "template.dat", "player_roles.dat",
                             "tactics.dat", "tactic_templates.dat", "injuries.dat", "leagues.dat", "rules.dat",
                             "teams.dat", "arenas.dat", "names.dat", "world.dat", "players.dat", "personal.dat",
                             "nationalteams.dat", "allstarteams.dat", "draft.dat", "central_scouting.dat"})
        EXPECT_TRUE(quick.exists(QLatin1String(file))) << file;
    // Expected although options() switches the pictures off.
    EXPECT_TRUE(quick.exists(QStringLiteral("graphics")));
    // Nothing of the build is left beside the output.
    EXPECT_EQ(QDir(s_dir->filePath(QStringLiteral("out"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("OpeningDay.quick")});
    EXPECT_TRUE(listsEmpty());
}

TEST_F(BrokenSources, ABadRowStopsTheBuildWithItsFileLineAndRule)
{
    struct Case
    {
        const char* file;
        const char* find;         // the first line holding this text is replaced
        const char* replacement;  // null: the text is removed from the line
        const char* rule;         // a part of the rule the problem names
    };
    // Each row breaks one line of otherwise committed sources. For example, the row of arena 1 is
    // given the name "Harbourview Arena", which arena 0 already has; the problem has to point at
    // the line of arena 1, the later of the two, and name arena 0 in its rule.
    const Case cases[] = {
        {"roles.csv", "shooting_accuracy:13 getting_open:12", "0,Finisher,LW C RW,2,3,shooting_accuracy,13,bravery:13,a,b",
         "not attribute:value"},
        {"roles.csv", "Two-Way Pivot", "2,Two-Way Pivot,G,4,1,faceoffs,12,faceoffs:12,a,b", "no position"},
        {"tactics.csv", "Puck Possession", "0,Puck Possession,0,1,2,1 2 3 7 99|1 4 2 9 7|4 5 6 9 8,6,1,2,2,1,2,x",
         "carried by no role"},
        {"tactics.csv", "Crash The Net", "1,Crash The Net,0,2,0,3 2 6 7 10|3 4 6 9 10|6 5 3 10 8,40,9,0,0,2,3,x",
         "ideal_roles"},
        {"injury_types.csv", "Bruised Hand", "0,Bruised Hand,1,9,7,0,10 10 6 6 4 2", "above \"max_days\""},
        {"templates.csv", "StaPuc Goaltender", "StaPuc Goaltender,0", "not a whole number"},
        {"leagues.csv", "Svea Elite Series", "2,Svea Elite Series,SES,176,8,3,0,-1,1,0.62,52,0,0,,0:Svea,17,99,,extra",
         "fields where the header has"},
        {"leagues.csv", "Lakeland Hockey Series", "3,Lakeland Hockey Series,SES,57,8,3,0,-1,1,0.58,60,0,0,,0:Lakeland,17,99,",
         "abbreviation \"SES\" is taken"},
        {"leagues.csv", "Rhine Ice League", "7,Rhine Ice League,RIL,62,4711,3,0,-1,1,0.5,52,0,0,,0:Rhine,17,99",
         "no region 4711"},
        {"teams.csv", "New York City", "0,0,0,0,1,New York City,Wolves,0,", "no city 1"},
        {"teams.csv", "Toronto", "1,0,0,2,6167865,Toronto,Guardians,1,", "no division in slot 2"},
        {"teams.csv", "Baltimore", "31,1,0,0,4347778,Baltimore,Legionnaires,31,", "needs a parent club"},
        {"teams.csv", "Montréal", "2,0,0,0,6077243,Montréal,Crows,0,", "home of another club"},
        {"arenas.csv", "Harbourview Arena", "0,Harbourview Arena,170000000,2", "outside"},
        {"arenas.csv", "Stonebridge Coliseum", "1,Harbourview Arena,18231,3", "is the name of arena 0"},
        {"league_rules.csv", "60000 250000 600000 1200000",
         "2,22,30,50,60000,60000 250000,-1,-1,3 2 2 1 1 0,4 5 3,5 20", "\"salaries\" needs 4 numbers"},
        {"league_rules.csv", "80000 400000 1200000 3000000",
         "4,24,30,50,80000,80000 400000 1200000 3000000,-1,-1,2 2 2 1 1 0,4 5 3,5 20", "\"dressed\" is 24"},
        {"league_rules.csv", "40000 150000 350000 700000",
         "5,22,30,50,40000,150000 40000 350000 700000,-1,-1,3 2 2 1 1 0,4 5 3,5 20", "lowest to the top salary"},
        {"league_rules.csv", "70000 300000 700000 1300000",
         "6,22,30,50,70000,70000 300000 700000 1300000,-1,-1,3 2 2 1 1 0,4 5 3,5 0", "playoff game needs an overtime"},
        {"league_rules.csv", "550000", "0,20,23,50,550000,,44000000,64300000,2 2 2 1 1 0,4 5 3,5 20",
         "\"salary_floor\" is above \"salary_cap\""},
        {"roles.csv", "Finisher", "0,Finisher,LW C RW,2,3,shooting_accuracy,13,shooting_accuracy:13,a,b,shooting_accuracy:9",
         "not attribute:change"},
        {"league_rules.csv", "50000 200000 450000 900000",
         "3,22,30,50,50000,50000 200000 450000 900000,-1,-1,3 2 2 1 1 0,4 5 3,5 20,600,5.7,120,5.95",
         "\"goalie_pulls\" needs 2 numbers"},
        {"league_rules.csv", "30000 100000 220000 450000",
         "10,22,30,50,30000,30000 100000 220000 450000,-1,-1,3 2 2 1 1 0,4 5 3,5 20,600,many,120 180,5.95",
         "\"penalties_per_game\" is not a number"},
        {"league_rules.csv", "2 2 2 1 1 1", "9,20,30,50,0,,-1,-1,2 2 2 1 1 1,4 5 0,5 20,600,5.7,120 180,0.5",
         "\"goals_per_game\" is not a number"},
        {"league_rules.csv", ",3 1 -2 -2,",
         "0,20,23,60,550000,,64300000,44000000,2 2 2 1 1 0,3 5 3,5 20,600,5.7,120 180,5.95,3 1 -2,",
         "\"line_minutes\" needs 4 numbers"},
        {"league_rules.csv", ",3 1 -2 -2,",
         "0,20,23,60,550000,,64300000,44000000,2 2 2 1 1 0,3 5 3,5 20,600,5.7,120 180,5.95,3 1 -2 -2,0 0 11 0",
         "\"pair_minutes\" holds \"11\", not a whole number from -10 to 10"},
        {"central_scouts.csv", "0,12", "2,12", "league 2 has no entry draft"},
        {"central_scouts.csv", "0,13", "0,4711", "no region 4711"},
    };
    for (const Case& c : cases) {
        // All rows share the checks below, so the file and the searched text are added to each
        // failure message to tell which row failed.
        SCOPED_TRACE(c.file);
        SCOPED_TRACE(c.find);
        // SetUp() ran once for the whole table. Without this the previous row's fault would still
        // be there and could stop the build first; it also clears the output folder for the checks
        // below.
        restore();  // the committed sources again
        const int line = replaceLine(QLatin1String(c.file), QString::fromUtf8(c.find),
                                     c.replacement ? QString::fromUtf8(c.replacement) : QString());
        // Zero means the text was found nowhere and the sources are still good, so the checks
        // below would mean nothing. This ends the whole test, while a failed EXPECT lets the next
        // rows run.
        ASSERT_GT(line, 0);
        SourceProblem problem;
        EXPECT_FALSE(world_data::buildOpeningDay(options(), problem));
        EXPECT_EQ(problem.file, QLatin1String(c.file)) << qPrintable(problem.text());
        EXPECT_EQ(problem.line, line) << qPrintable(problem.text());
        // Just a part of the rule is compared, so the wording around it may change.
        EXPECT_TRUE(problem.rule.contains(QString::fromUtf8(c.rule))) << qPrintable(problem.text());
        EXPECT_FALSE(QFileInfo::exists(output()));
        // A missing folder lists as empty, so this holds whether the build never made "out" or
        // left it with nothing inside.
        EXPECT_TRUE(QDir(s_dir->filePath(QStringLiteral("out"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        EXPECT_TRUE(listsEmpty());
    }
}

TEST_F(BrokenSources, AFailedBuildLeavesAnEarlierQuickStartUntouchedOrNone)
{
    SourceProblem problem;
    ASSERT_TRUE(world_data::buildOpeningDay(options(), problem)) << qPrintable(problem.text());
    const QByteArray teams = rkv_test::readTestFile(QDir(output()).filePath(QStringLiteral("teams.dat")));
    // Two empty results would compare equal at the end, so the first build must really have
    // written something.
    ASSERT_FALSE(teams.isEmpty());
    // No restore() comes between the two builds, so the second one aims at the folder the first
    // one filled.
    replaceLine(QStringLiteral("teams.csv"), QStringLiteral("Toronto"), QStringLiteral("1,0,0,0,99,Toronto,x,1,"));
    EXPECT_FALSE(world_data::buildOpeningDay(options(), problem));
    // The earlier build stays whole: a failed run never replaces it with a partial folder.
    EXPECT_EQ(rkv_test::readTestFile(QDir(output()).filePath(QStringLiteral("teams.dat"))), teams);
}

// This file comes from the default data folder, not from the world sources, and is reported by its
// bare name. TearDown() writes it back from the saved bytes.
TEST_F(BrokenSources, AMissingPenaltyFileIsReportedNotPassedOver)
{
    removeFile(defaults() + QStringLiteral("/database/penalties.csv"));
    SourceProblem problem;
    EXPECT_FALSE(world_data::buildOpeningDay(options(), problem));
    EXPECT_EQ(problem.file, QStringLiteral("penalties.csv")) << qPrintable(problem.text());
    EXPECT_FALSE(QFileInfo::exists(output()));
}

TEST(NationalTeamCategory, SixteenInTheTopChampionshipThenTwelveInEachDivision)
{
    const struct
    {
        // Ranks count from 0, and most rows sit on the edge of a band: 0 to 15 is category 0, 16
        // to 27 is 1, 28 to 39 is 2, then 40, 52 and 64 open 3, 4 and 5. Category 5 is the last:
        // steps of twelve alone would put rank 200 in 16, but it stays in 5.
        int rank;
        int category;
    } rows[] = {{0, 0}, {15, 0}, {16, 1}, {27, 1}, {28, 2}, {39, 2}, {40, 3}, {52, 4}, {64, 5}, {200, 5}};
    for (const auto& row : rows)
        EXPECT_EQ(world_data::nationalTeamCategory(row.rank), row.category) << row.rank;
}
