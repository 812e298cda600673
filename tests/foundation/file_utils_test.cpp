// Tests of the file and folder utilities: season images, comma lists, file names, sizes and number runs.
#include "foundation/version.h"
#include "foundation/file_utils.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

namespace {

TEST(FileBaseName, DropsFoldersAndEverythingFromTheFirstPoint)
{
    // The name starts after the last slash or backslash, whichever comes later, and ends before
    // its first point. Folders have to go first: in "a/b.c/d" the point belongs to a folder and
    // mustn't cut the name. A name that starts with a point has an empty base.
    const struct {
        const char* path;
        const char* base;
    } cases[] = {
        {"C:/data/logos/team_2005.png", "team_2005"},
        {"a/b.c/d", "d"},
        {"C:\\data\\logos\\team.tar.gz", "team"},
        {"dir\\sub/name.png", "name"},
        {"dir/sub\\name.png", "name"},
        {"plain", "plain"},
        {".hidden", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileBaseName(QString::fromLatin1(c.path)), QString::fromLatin1(c.base)) << c.path;
}

TEST(CommaLists, IntegerItemsAreSimplifiedAndTextItemsKeptAsTheyStand)
{
    // The 9 is there to show that items are added to the list, not put in its place. An empty item
    // and one that is no number both count as 0, so positions are kept: "1, 2,,x,3" adds five
    // numbers.
    QList<int32_t> numbers{9};
    parseIntegerList("1, 2,,x,3", numbers);
    EXPECT_EQ(numbers, (QList<int32_t>{9, 1, 2, 0, 0, 3}));

    // A comma at the end closes the item before it and opens no new one, so two numbers come out
    // and no 0 follows.
    numbers.clear();
    parseIntegerList("1,2,", numbers);
    EXPECT_EQ(numbers, (QList<int32_t>{1, 2}));

    numbers.clear();
    parseIntegerList(" -4 ,  ", numbers);  // a pending item of blanks still counts, as 0
    EXPECT_EQ(numbers, (QList<int32_t>{-4, 0}));

    // Empty and null texts add nothing, not even a 0, and leave what the list already holds.
    numbers = {5};
    parseIntegerList("", numbers);
    parseIntegerList(nullptr, numbers);
    EXPECT_EQ(numbers, QList<int32_t>{5});

    // Text items keep their blanks, so the second one is " b". An empty item between commas is
    // kept as an empty text, while a comma at the end adds none, as with numbers.
    QStringList texts;
    parseTextList("a, b", texts);
    EXPECT_EQ(texts, (QStringList{"a", " b"}));
    texts.clear();
    parseTextList("a,,b,", texts);
    EXPECT_EQ(texts, (QStringList{"a", "", "b"}));
    texts.clear();
    parseTextList(nullptr, texts);
    parseTextList("", texts);
    EXPECT_TRUE(texts.isEmpty());
}

// A folder of image versions; each case lists the files present, the name asked for, the season and the side.
class SeasonImageTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without its
    // folder.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Opening for writing is enough to make an empty file, which QFile closes at the end of each
    // round. The ASSERT needs a void function and leaves this helper alone, not the test that
    // called it.
    void create(const QStringList& files)
    {
        for (const QString& f : files) {
            QFile file(m_dir.filePath(f));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << f.toStdString();
        }
    }

    // Removes the folder and what is in it when the fixture goes, so each test starts with an
    // empty one.
    QTemporaryDir m_dir;
};

TEST_F(SeasonImageTest, ChoosesTheVersionThatFitsTheSeason)
{
    // The order of preference for 2005: its own year, then a range that holds it, then the latest
    // earlier year, so 1998 beats 1990 and even the plain name. A first season still to come, such
    // as 2010, doesn't fit, nor does a range that ended in 2004. Of two ranges that hold 2005, the
    // one from 2005 beats the one from 2000.
    const struct {
        QStringList files;
        const char* name;
        int16_t season;
        bool away;
        const char* chosen;  // nullptr: nothing fits
    } cases[] = {
        {{"team.png", "team_1990.png", "team_2000-2009.png"}, "team.png", 2005, false, "team_2000-2009.png"},
        {{"team.png", "team_1990.png", "team_2000-2009.png", "team_2005.png"}, "team.png", 2005, false,
         "team_2005.png"},
        {{"team.png"}, "team.png", 2005, false, "team.png"},
        {{"team_2010.png"}, "team.png", 2005, false, nullptr},
        {{"team_1990.png", "team_1998.png"}, "team.png", 2005, false, "team_1998.png"},
        {{"team_1998.png", "team_1990.png"}, "team.png", 2005, false, "team_1998.png"},
        {{"team_1998.png", "team_1990.png", "team.png"}, "team.png", 2005, false, "team_1998.png"},
        {{"team_2005-2009.png", "team_2000-2009.png"}, "team.png", 2005, false, "team_2005-2009.png"},  // 32
        {{"team_2000-2004.png", "team_2006-2009.png", "team.jpg"}, "team.png", 2005, false, "team.jpg"},
        {{"team_2000-2005.png"}, "team.png", 2005, false, "team_2000-2005.png"},  // the last season counts
        {{"team_2000-2009_alt.png"}, "team.png", 2005, false, "team_2000-2009_alt.png"},
        {{"team_1999_alt.png"}, "team.png", 2005, false, "team_1999_alt.png"},
        // Shaped like a first season but without its digits: no score, rather than "another version".
        {{"team_abcd.png"}, "team.png", 2005, false, nullptr},
        {{"team_20x0-2009.png"}, "team.png", 2005, false, nullptr},  // looks like a range but is none
        {{"team_other.png"}, "team.png", 2005, false, "team_other.png"},
        // The image of the name itself before another version of no season, in either order of the folder.
        {{"team_d.png", "team.png"}, "team.png", 2005, false, "team.png"},
        {{"team.png", "team_d.png"}, "team.png", 2005, false, "team.png"},
        {{"team_other.png", "team.png", "team_alt.png"}, "team.png", 2005, false, "team.png"},
        {{"teamster.png"}, "team.png", 2005, false, nullptr},
        {{"TEAM.PNG", "team.Png"}, "team.png", 2005, false, nullptr},  // the extension's letter case counts
        {{"TEAM.png"}, "team.png", 2005, false, "TEAM.png"},           // the name's does not
        {{"team.gif", "team.png.bak"}, "team.png", 2005, false, nullptr},
        {{"team_2005.png"}, "logos/team.png", 2005, false, "team_2005.png"},
        // Away: an away image beats the home image of the same kind, but not a better-fitting home image.
        {{"team_away_2000-2009.png", "team_2000-2009.png"}, "team_away.png", 2005, true, "team_away_2000-2009.png"},
        {{"team_2005.png", "team_away.png"}, "team_away.png", 2005, true, "team_2005.png"},
        {{"team.png", "team_away.png"}, "team_away.png", 2005, true, "team_away.png"},
        {{"team_2000.png", "team_away_1999.png"}, "team_away.png", 2005, true, "team_2000.png"},
        {{"team_1999.png", "team_away_2000.png"}, "team_away.png", 2005, true, "team_away_2000.png"},
        {{"team.png"}, "team_away.png", 2005, true, "team.png"},
        // "_away" is no season, so for the home side an away image is never taken as "another version".
        {{"team_away.png"}, "team.png", 2005, false, nullptr},
    };
    // Counts the rows so that a failure message can name the case, since many of them share the
    // same name and season.
    int index = 0;
    for (const auto& c : cases) {
        // Each case gets a folder of its own instead of m_dir, as files left from an earlier case
        // would compete with those of the next.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (const QString& f : c.files) {
            QFile file(dir.filePath(f));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // findSeasonImage reads the wanted name from this variable and writes its choice back, so
        // it is set anew for each case. The result is a bare file name: "logos/team.png" comes
        // back as "team_2005.png".
        QString name = QString::fromLatin1(c.name);
        const bool found = findSeasonImage(name, QDir(dir.path()), c.season, c.away);
        if (c.chosen) {
            EXPECT_TRUE(found) << "case " << index;
            EXPECT_EQ(name, QString::fromLatin1(c.chosen)) << "case " << index;
        } else {
            // When nothing fits, the name must come back unchanged, so a caller still has the one
            // it asked for.
            EXPECT_FALSE(found) << "case " << index;
            EXPECT_EQ(name, QString::fromLatin1(c.name)) << "case " << index;
        }
        ++index;
    }
}

TEST_F(SeasonImageTest, LeavesOutFoldersAndSymbolicLinks)
{
    create({"team.png"});
    // By name alone this folder would win for 2005 and the link to 2004 would come next, both
    // before the plain file. Getting "team.png" back therefore shows that both were passed over.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("team_2005.png")));
    ASSERT_TRUE(QFile::link(m_dir.filePath(QStringLiteral("team.png")), m_dir.filePath(QStringLiteral("team_2004.png"))));
    QString name = QStringLiteral("team.png");
    EXPECT_TRUE(findSeasonImage(name, QDir(m_dir.path()), 2005, false));
    EXPECT_EQ(name, QStringLiteral("team.png"));
}

TEST_F(SeasonImageTest, BracketsInTheNameAreNoPattern)
{
    // Read as a wildcard, [1] stands for the single character 1, so the pattern would match
    // "team1.png" but not the file that really has the brackets. teamX.png is there as a near miss
    // that mustn't be chosen.
    create({"team[1].png", "teamX.png"});
    QString name = QStringLiteral("team[1].png");
    EXPECT_TRUE(findSeasonImage(name, QDir(m_dir.path()), 2005, false));
    EXPECT_EQ(name, QStringLiteral("team[1].png"));
}

TEST_F(SeasonImageTest, FileExistsReplaceCopyAndFolders)
{
    create({"a.png"});
    QDir dir(m_dir.path());
    EXPECT_TRUE(fileExists(QStringLiteral("a.png"), dir));
    EXPECT_FALSE(fileExists(QStringLiteral("b.png"), dir));
    // As a wildcard this would match a.png, so false shows that the name is taken literally.
    EXPECT_FALSE(fileExists(QStringLiteral("a*.png"), dir));

    // A copy, because enterOrCreateFolder moves the QDir it is given. With false as the last
    // argument a folder that isn't there is not made, and the QDir stays where it was.
    QDir sub = dir;
    EXPECT_FALSE(enterOrCreateFolder(sub, QStringLiteral("uniforms"), false));
    EXPECT_EQ(sub.path(), dir.path());
    EXPECT_TRUE(enterOrCreateFolder(sub, QStringLiteral("uniforms"), true));
    EXPECT_EQ(sub.dirName(), QStringLiteral("uniforms"));
    // Starts again from the parent: the folder now exists, so it can be entered without leave to
    // create it.
    QDir again = dir;
    EXPECT_TRUE(enterOrCreateFolder(again, QStringLiteral("uniforms"), false));

    {
        // The inner block closes both files before the copy; QFile buffers what is written, so
        // with source still open the copy could miss its content.
        QFile old(sub.filePath(QStringLiteral("team_uniform.png")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // The target has to exist with other content: QFile::copy refuses to overwrite a file, so
        // reading "new image" back proves that the old one was replaced.
        old.write("old");
        QFile source(dir.filePath(QStringLiteral("a.png")));
        ASSERT_TRUE(source.open(QIODevice::WriteOnly));
        source.write("new image");
    }
    EXPECT_TRUE(replaceFileCopy(dir, QStringLiteral("a.png"), sub, QStringLiteral("team_uniform.png")));
    QFile copied(sub.filePath(QStringLiteral("team_uniform.png")));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), QByteArray("new image"));
    // A missing source is reported by false.
    EXPECT_FALSE(replaceFileCopy(dir, QStringLiteral("missing.png"), sub, QStringLiteral("x.png")));
}

TEST(FileSizeToString, StepsThroughBytesKilobytesMegabytesAndGigabytes)
{
    // The unit changes exactly at 1024, 1048576 and 1073741824. Kilobytes are cut to whole ones
    // before printing, so 1048575 / 1024 = 1023.999 shows as 1023.00, while larger units keep
    // their fraction: 1572864 / 1048576 = 1.5. The largest size is just under 2 GB and rounds to
    // 2.00. Zero and the negative size both read "0 byte".
    const struct {
        int32_t size;
        const char* text;
    } cases[] = {
        {-5, "0 byte"},           {0, "0 byte"},
        {1, "1 bytes"},           {1023, "1023 bytes"},
        {1024, "1.00 KB"},        {1536, "1.00 KB"},  // whole kilobytes only
        {1048575, "1023.00 KB"},  {1048576, "1.00 MB"},
        {1572864, "1.50 MB"},     {1073741824, "1.00 GB"},
        {INT32_MAX, "2.00 GB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileSizeToString(c.size), QString::fromLatin1(c.text)) << c.size;
}

TEST(SanitizeFileName, LowersTrimsAndReplacesUnsafeCharacters)
{
    // Blanks and tabs at the ends go first, so they leave no underscores. Inside, each replaced
    // character gives one underscore and neighbours aren't merged: the colon and blank in "B: C"
    // become two. Points and hyphens stay.
    const struct {
        QString text;
        QString name;
    } cases[] = {
        {QStringLiteral("  Harbor City Otters "), QStringLiteral("harbor_city_otters")},
        {QStringLiteral("A&B: C/D"), QStringLiteral("a_b__c_d")},
        {QStringLiteral("a\"b'c/d\\e:f*g?h<i>j|k&l,m\rn\no\tp"), QStringLiteral("a_b_c_d_e_f_g_h_i_j_k_l_m_n_o_p")},
        {QStringLiteral("a\tb\nc"), QStringLiteral("a_b_c")},
        {QStringLiteral("St. Louis-Nord"), QStringLiteral("st._louis-nord")},
        {QStringLiteral(""), QStringLiteral("")},
        {QStringLiteral("   \t "), QStringLiteral("")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sanitizeFileName(c.text), c.name) << c.text.toStdString();
}

TEST(NumberRuns, StoresUpToFourRunsAndCountsARunAtTheEnd)
{
    // Digits next to each other form one number and anything else ends it; a run at the very end
    // of the text counts too. A fifth run is dropped, leading zeros have no effect, and -1 marks a
    // run that wasn't found.
    const struct {
        const char* text;
        int32_t r[4];
    } cases[] = {
        {"hair_3_12.png", {3, 12, -1, -1}},
        {"hair_3_12", {3, 12, -1, -1}},
        {"1a2b3c4d5e", {1, 2, 3, 4}},
        {"no digits", {-1, -1, -1, -1}},
        {"", {-1, -1, -1, -1}},
        {"007x", {7, -1, -1, -1}},
    };
    for (const auto& c : cases) {
        // Filled with 9 so that a run left unwritten shows up: missing runs have to be set to -1,
        // not left alone.
        int32_t r[4] = {9, 9, 9, 9};
        parseNumberRuns(QString::fromLatin1(c.text), r[0], r[1], r[2], r[3]);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(r[i], c.r[i]) << c.text << " run " << i;
    }
}

TEST(CapitalizeLetterRuns, UpperCasesTheFirstLetterOfEveryRun)
{
    // Anything that isn't a letter starts a new run, so "2nd" becomes "2Nd" and "o'neil" becomes
    // "O'Neil". capitalizeWords differs here, as it splits at blanks alone and leaves "3rd" as it
    // is. Letters after the first keep their case.
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {QStringLiteral("goatee short"), QStringLiteral("Goatee Short")},
        {QStringLiteral("mcDONALD o'neil"), QStringLiteral("McDONALD O'Neil")},
        {QStringLiteral("2nd line-center"), QStringLiteral("2Nd Line-Center")},
        {QStringLiteral("\u00e9t\u00e9"), QStringLiteral("\u00c9t\u00e9")},
        {QString(), QString()},
    };
    // Taken by value because capitalizeLetterRuns changes its argument in place and the table is
    // const.
    for (auto c : cases) {
        capitalizeLetterRuns(c.in);
        EXPECT_EQ(c.in, c.out);
    }
}

TEST(AboutText, NamesTheProgramAndItsVersion)
{
    // The version is taken from versionText(), so a new version number needs no change here; the
    // comma after it makes sure that the number ends there.
    const QString text = aboutText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Rinkvale Version ") + versionText() + QStringLiteral(", ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Copyright")));
}

}  // namespace

TEST(SafeFolderName, OnlyASinglePlainNameMayNameAGameFolder)
{
    // Slashes, backslashes, colons, control characters, "." alone and two points at the start are
    // refused, but single points inside or in front are accepted. The limit is 255 bytes in UTF-8,
    // not characters: 128 letters of two bytes each make 256 and fail. A point or blank is refused
    // just as the last character, so "Season. .lg" passes.
    const struct {
        QString name;
        bool safe;
    } rows[] = {
        {QStringLiteral("Season1.lg"), true},
        {QStringLiteral("My Club 2026"), true},
        {QStringLiteral("M\u00e4lar\u00f6 IF.lg"), true},
        {QStringLiteral(".lg"), true},
        {QStringLiteral("a.b.c"), true},
        {QString(), false},
        {QStringLiteral(""), false},
        {QStringLiteral("."), false},
        {QStringLiteral(".."), false},
        {QStringLiteral("..lg"), false},
        {QStringLiteral("../../x.lg"), false},
        {QStringLiteral("a/b"), false},
        {QStringLiteral("/etc"), false},
        {QStringLiteral("a\\b"), false},
        {QStringLiteral("C:game"), false},
        {QStringLiteral("C:\\saves\\game.lg"), false},
        {QStringLiteral("tab\there"), false},
        {QStringLiteral("line\nbreak"), false},
        {QString(255, QLatin1Char('x')), true},
        {QString(256, QLatin1Char('x')), false},
        {QString(128, QChar(0x00e4)), false},  // 256 bytes in UTF-8
        {QStringLiteral("Season."), false},
        {QStringLiteral("Season "), false},
        {QStringLiteral("Season. .lg"), true},
    };
    for (const auto& row : rows)
        EXPECT_EQ(isSafeFolderName(row.name), row.safe) << row.name.toStdString();
}
