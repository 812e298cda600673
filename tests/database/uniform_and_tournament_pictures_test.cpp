// Uniform pictures of teams, tournament logos and the logo counters: file names, loading from the game's graphics
// folders, the cache, the random tournament logo and the counters' trace lines.
#include "foundation/trace_log.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/test_environment.h"
#include "support/test_pictures.h"
#include "world/logo_counters.h"
#include "foundation/settings.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

using rkv_test::colourOf;
using rkv_test::solid;
using rkv_test::writePng;

// An open game with its graphics folders in a temporary program folder tree; the logo cache mode is restored
// afterwards.
class PicturesTest : public ::testing::Test
{
protected:
    // The old world state and cache mode are saved before the first ASSERT. A fatal failure in
    // SetUp skips the test body but still runs TearDown, which then has the right values to put
    // back. Mode 1 keeps loaded pictures in memory; a test that wants them read from disk each
    // time sets mode 0 itself.
    void SetUp() override
    {
        m_previousState = g_WorldState;
        state.current_date = QDate(2020, 10, 1);
        state.current_year = 2020;
        g_WorldState = &state;
        m_previousCacheMode = g_LogoCacheMode;
        g_LogoCacheMode = 1;
        m_db = std::make_unique<DATABASE>(QStringLiteral("Pictures.lg"));
        g_DATABASE = m_db.get();
        m_db->CreateGameFolders();
        ASSERT_NE(m_db->m_pJerseyPicsDir, nullptr);
        ASSERT_NE(m_db->m_pHelmetPicsDir, nullptr);
        ASSERT_NE(m_db->m_pTournamentLogoDir, nullptr);
        ASSERT_TRUE(m_db->m_pJerseyPicsDir->exists());
        ASSERT_TRUE(m_db->m_pHelmetPicsDir->exists());
        ASSERT_TRUE(m_db->m_pTournamentLogoDir->exists());
        team.id = 0;
        team.name = QStringLiteral("Riverton");
        team.nickname = QStringLiteral("Wolves");
    }
    // The global is cleared before the database is destroyed, so it never points at a dead object.
    // The world state goes back last, because `state` is a member that dies with the fixture.
    void TearDown() override
    {
        g_DATABASE = nullptr;
        m_db.reset();
        g_LogoCacheMode = m_previousCacheMode;
        g_WorldState = m_previousState;
    }

    // These hand out the database's own directory objects. The pointers are valid only while a
    // game is held in m_db, and they are read anew at each call because a test may replace the
    // member.
    QDir* jerseys() const { return m_db->m_pJerseyPicsDir; }
    QDir* helmets() const { return m_db->m_pHelmetPicsDir; }
    QDir* tournamentLogos() const { return m_db->m_pTournamentLogoDir; }

    // Declared ahead of m_db so that the temporary folders exist before SetUp creates the game's
    // folders in them, and are removed only after the other members are gone.
    rkv_test::ScopedProgramFolders m_folders;
    WorldState state;
    std::unique_ptr<DATABASE> m_db;
    CTeam team;

private:
    WorldState* m_previousState = nullptr;
    int32_t m_previousCacheMode = 1;
};

TEST(UniformFileNames, EveryPictureKind)
{
    CTeam blues;
    blues.name = QStringLiteral("St. Louis");
    blues.nickname = QStringLiteral("Blues");
    CTeam plain;
    plain.name = QStringLiteral(" Riverton ");
    CTeam odd;
    odd.name = QStringLiteral("Kärpät: Oulu");
    odd.nickname = QStringLiteral("A/B");

    struct Case {
        const char* label;
        QString actual;
        const char* expected;
    };
    // The four flags of GetHelmetFileName are, in order: with extension, nickname only, away,
    // goalie. Each character that does not fit becomes its own underscore, so the dot and the
    // space of "St. Louis" give st__louis. The leading space of " Riverton " also turns into one,
    // which explains the double underscore in jersey__riverton, while the trailing space leaves
    // nothing. Accented letters stay.
    const Case cases[] = {
        {"jersey with extension", blues.GetJerseyFileName(true), "jersey_st__louis_blues.png"},
        {"jersey without extension", blues.GetJerseyFileName(false), "jersey_st__louis_blues"},
        {"jacket always has the extension", blues.GetJacketFileName(), "jacket_st__louis_blues.png"},
        {"cap always has the extension", blues.GetCapFileName(), "cap_st__louis_blues.png"},
        {"home helmet", blues.GetHelmetFileName(true, false, false, false), "helmet_st__louis_blues.png"},
        {"away helmet without extension", blues.GetHelmetFileName(false, false, true, false),
         "helmet_st__louis_blues_away"},
        {"goalie helmet", blues.GetHelmetFileName(true, false, false, true), "helmet_g_st__louis_blues.png"},
        {"away goalie helmet by nickname", blues.GetHelmetFileName(true, true, true, true), "helmet_g_blues_away.png"},
        {"home helmet by nickname", blues.GetHelmetFileName(false, true, false, false), "helmet_blues"},
        {"no nickname: no trailing underscore", plain.GetJerseyFileName(true), "jersey__riverton.png"},
        {"no nickname: cap", plain.GetCapFileName(), "cap__riverton.png"},
        {"characters a file name cannot hold", odd.GetJerseyFileName(true), "jersey_kärpät__oulu_a_b.png"},
    };
    // The expected names are read as UTF-8 because one of them holds "ä".
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, QString::fromUtf8(c.expected)) << c.label;
}

TEST_F(PicturesTest, UniformPicturesComeFromTheirFoldersUnderTheirNames)
{
    // Each file has a colour of its own, so the colour of a loaded image tells which file it came
    // from. Yellow marks the two files that must not be picked.
    ASSERT_TRUE(writePng(jerseys(), QStringLiteral("jersey_riverton_wolves.png"), Qt::red));
    ASSERT_TRUE(writePng(helmets(), QStringLiteral("helmet_riverton_wolves.png"), Qt::green));
    ASSERT_TRUE(writePng(helmets(), QStringLiteral("helmet_g_riverton_wolves.png"), Qt::blue));
    // Neither an away helmet nor a jersey in the wrong folder stands in for a missing picture.
    ASSERT_TRUE(writePng(helmets(), QStringLiteral("helmet_riverton_wolves_away.png"), Qt::yellow));
    ASSERT_TRUE(writePng(helmets(), QStringLiteral("jersey_riverton_wolves.png"), Qt::yellow));

    QImage jersey;
    QImage helmet;
    QImage goalieHelmet;
    EXPECT_TRUE(team.GetJerseyImage(jersey));
    EXPECT_TRUE(team.GetHelmetImage(helmet));
    EXPECT_TRUE(team.GetGoalieHelmetImage(goalieHelmet));
    EXPECT_EQ(colourOf(jersey), QColor(Qt::red));
    EXPECT_EQ(colourOf(helmet), QColor(Qt::green));
    EXPECT_EQ(colourOf(goalieHelmet), QColor(Qt::blue));
    // The slots are 0 for the jersey, 1 for the helmet and 2 for the goalie helmet; each get above
    // filled its own.
    ASSERT_TRUE(team.uniformPixmaps[0] && team.uniformPixmaps[1] && team.uniformPixmaps[2]);
    EXPECT_EQ(colourOf(*team.uniformPixmaps[2]), QColor(Qt::blue));

    // A cached picture is handed out without reading the disk again.
    ASSERT_TRUE(QFile::remove(jerseys()->filePath(QStringLiteral("jersey_riverton_wolves.png"))));
    QImage again;
    EXPECT_TRUE(team.GetJerseyImage(again));
    EXPECT_EQ(colourOf(again), QColor(Qt::red));

    // The away helmet is never what the helmet get shows.
    CTeam away;
    // A second team with the same names is needed here: `team` already holds its helmet in slot 1
    // and would answer from memory. This one has empty slots and must go to the disk, where the
    // home helmet no longer exists.
    away.name = QStringLiteral("Riverton");
    away.nickname = QStringLiteral("Wolves");
    ASSERT_TRUE(QFile::remove(helmets()->filePath(QStringLiteral("helmet_riverton_wolves.png"))));
    QImage none;
    EXPECT_FALSE(away.GetHelmetImage(none));
    EXPECT_TRUE(none.isNull());
    EXPECT_FALSE(away.uniformPixmaps[1]);
}

TEST_F(PicturesTest, WithoutCachingEveryGetReadsTheFileAgain)
{
    // The mode is read at the time of the get, so switching it after SetUp is enough. TearDown
    // puts the earlier value back.
    g_LogoCacheMode = 0;
    ASSERT_TRUE(writePng(jerseys(), QStringLiteral("jersey_riverton_wolves.png"), Qt::red));
    QImage jersey;
    EXPECT_TRUE(team.GetJerseyImage(jersey));
    EXPECT_EQ(colourOf(jersey), QColor(Qt::red));
    EXPECT_FALSE(team.uniformPixmaps[0]) << "nothing is kept while caching is off";

    // Overwriting the file under the same name separates a fresh read from a kept picture: a
    // cached jersey would still be red.
    ASSERT_TRUE(writePng(jerseys(), QStringLiteral("jersey_riverton_wolves.png"), Qt::green));
    EXPECT_TRUE(team.GetJerseyImage(jersey));
    EXPECT_EQ(colourOf(jersey), QColor(Qt::green));

    // With no game open the get fails and hands out what the shared picture last held.
    g_DATABASE = nullptr;
    QImage shared;
    EXPECT_FALSE(team.LoadJerseyImage());
    // A false return does not imply an empty image in this mode: the caller's image comes back
    // green, the colour of the last successful read. Callers have to look at the return value.
    EXPECT_FALSE(team.GetJerseyImage(shared));
    EXPECT_EQ(colourOf(shared), QColor(Qt::green));
}

TEST_F(PicturesTest, MissingOrDamagedPicturesFailAndLeaveTheSlotEmpty)
{
    // The file has the right name but cannot be decoded, which covers the damaged case. The goalie
    // helmet further down has no file at all and covers the missing one.
    QFile damaged(jerseys()->filePath(QStringLiteral("jersey_riverton_wolves.png")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a picture");
    damaged.close();

    // The image starts out red and non-null, so the null check proves that a failed get overwrites
    // what the caller passed in instead of leaving it alone.
    QImage jersey = solid(Qt::red);
    EXPECT_FALSE(team.GetJerseyImage(jersey));
    EXPECT_TRUE(jersey.isNull());
    EXPECT_FALSE(team.uniformPixmaps[0]);
    QImage goalieHelmet = solid(Qt::red);
    EXPECT_FALSE(team.GetGoalieHelmetImage(goalieHelmet));
    EXPECT_TRUE(goalieHelmet.isNull());

    // A game without the picture folders loads nothing.
    delete m_db->m_pHelmetPicsDir;
    // The member is set to null straight after the delete because the database lives on until
    // TearDown and must not keep a dangling pointer. Both helmet loads use this one folder, so
    // both have to fail.
    m_db->m_pHelmetPicsDir = nullptr;
    EXPECT_FALSE(team.LoadHelmetImage());
    EXPECT_FALSE(team.LoadGoalieHelmetImage());
}

TEST(UniformHelmetTemplate, HomeAndAwayAreKeptApart)
{
    // The second argument selects the away value. Home 12 survives the later change of away from
    // -1 to 7, so neither write spills into the other, and -1 is stored as it is.
    CTeam team;
    team.SetHelmetTemplate(12, false);
    team.SetHelmetTemplate(-1, true);
    EXPECT_EQ(team.GetStoredIntegerPair1(false), 12);
    EXPECT_EQ(team.GetStoredIntegerPair1(true), -1);
    team.SetHelmetTemplate(7, true);
    EXPECT_EQ(team.GetStoredIntegerPair1(false), 12);
    EXPECT_EQ(team.GetStoredIntegerPair1(true), 7);
    EXPECT_EQ(team.GetStoredIntegerPair2(false), 0) << "the jersey templates are not touched";
}

TEST(TournamentLogoFileName, YearWordsDropped)
{
    struct Case {
        const char* name;
        const char* withExtension;
    };
    // A word that is a year or a span of years is dropped, wherever it stands: "2024 Riverton Cup"
    // and "Nordic Trophy 2019-20" lose theirs, while "U-20" is no such word and stays. The double
    // space in "St. Anne  Trophy" yields a single underscore before trophy, but the dot and space
    // after "St" yield two. A name made of nothing but a year leaves an empty stem.
    const Case cases[] = {
        {"Riverton Cup", "riverton_cup.png"},
        {"2024 Riverton Cup", "riverton_cup.png"},
        {"Nordic Trophy 2019-20", "nordic_trophy.png"},
        {"Nordic Trophy 2019-2020", "nordic_trophy.png"},
        {"St. Anne  Trophy", "st__anne_trophy.png"},
        {"U-20 Challenge", "u-20_challenge.png"},
        {"2024", ".png"},
    };
    for (const Case& c : cases) {
        CTournament tournament;
        tournament.m_sName = QString::fromUtf8(c.name);
        QString name;
        tournament.GetLogoFileName(name, true);
        EXPECT_EQ(name, QString::fromUtf8(c.withExtension)) << c.name;
        // The same string is passed again while it still holds the first result, so this also
        // shows that the call replaces the content and does not append to it.
        tournament.GetLogoFileName(name, false);
        EXPECT_EQ(name + QStringLiteral(".png"), QString::fromUtf8(c.withExtension)) << c.name;
    }
}

TEST_F(PicturesTest, TournamentLogoIsSharedByEveryEditionAndCached)
{
    ASSERT_TRUE(writePng(tournamentLogos(), QStringLiteral("riverton_cup.png"), Qt::red));
    // The two names differ only in the year, which the file name drops, so both editions look for
    // riverton_cup.png.
    CTournament edition2019;
    edition2019.m_sName = QStringLiteral("Riverton Cup 2019");
    CTournament edition2020;
    edition2020.m_sName = QStringLiteral("Riverton Cup 2020");
    EXPECT_EQ(colourOf(edition2019.GetLogo()), QColor(Qt::red));
    EXPECT_EQ(colourOf(edition2020.GetLogo()), QColor(Qt::red));
    ASSERT_NE(edition2019.m_pLogo, nullptr);

    // The file turns green while the 2019 edition still holds the red logo. Only DropLogo makes
    // that edition go back to the disk, so replacing a logo file has to be followed by a drop to
    // become visible.
    ASSERT_TRUE(writePng(tournamentLogos(), QStringLiteral("riverton_cup.png"), Qt::green));
    EXPECT_EQ(colourOf(edition2019.GetLogo()), QColor(Qt::red)) << "the cached logo stays";
    edition2019.DropLogo();
    EXPECT_EQ(colourOf(edition2019.GetLogo()), QColor(Qt::green)) << "a dropped logo is read again";
}

TEST_F(PicturesTest, TournamentLogoWithoutCachingOrGame)
{
    g_LogoCacheMode = 0;
    ASSERT_TRUE(writePng(tournamentLogos(), QStringLiteral("riverton_cup.png"), Qt::red));
    CTournament tournament;
    tournament.m_sName = QStringLiteral("Riverton Cup");
    EXPECT_EQ(colourOf(tournament.GetLogo()), QColor(Qt::red));
    // With the mode at 0 the get still returns the logo but m_pLogo stays null, so nothing is tied
    // to the tournament.
    EXPECT_EQ(tournament.m_pLogo, nullptr);

    g_DATABASE = nullptr;
    EXPECT_FALSE(tournament.LoadLogo());
    EXPECT_TRUE(tournament.GetLogo().isNull()) << "no game, no logo, not the last one shown";
}

TEST_F(PicturesTest, MissingTournamentLogoIsCreatedFromTheTemplates)
{
    // The pair the next draw asks for: layer A grey (tinted white), layer B black on its right half.
    const uint32_t seed = 99;
    // The logo is picked by a random draw, so the test makes the same draw first to learn which
    // template pair to provide. The formula scales the integer to a number from 1 up: a draw of 0
    // gives pair 1, a draw of 2147483648 gives 50 + 1 = 51. It has to match the one behind
    // GetLogo, and no other draw may come before it.
    g_Random.seed(seed);
    g_Random.reload();
    const uint32_t pair = 1 + uint32_t(100.0 * double(g_Random.randInt()) / 4294967295.0);
    // The generator is put back to the start of the same sequence, since the draw above used up
    // its first number.
    g_Random.seed(seed);
    g_Random.reload();
    QDir templates(baseFolder(DUDA_CUST_DATA));
    ASSERT_TRUE(templates.mkpath(QStringLiteral("logo_templates")));
    ASSERT_TRUE(templates.cd(QStringLiteral("logo_templates")));
    // The number is padded to four digits: pair 7 gives logo_0007_A.png and logo_0007_B.png.
    const QString stem = QStringLiteral("logo_%1_").arg(pair, 4, 10, QLatin1Char('0'));
    ASSERT_TRUE(solid(QColor(128, 128, 128), 8).save(templates.filePath(stem + "A.png")));
    // Layer B is transparent on the left, so layer A shows through there. Pixel (0, 0) then checks
    // the tint of A, and pixel (7, 0) checks that B lies on top.
    QImage layerB(8, 8, QImage::Format_ARGB32);
    layerB.fill(Qt::transparent);
    for (int y = 0; y < 8; ++y)
        for (int x = 4; x < 8; ++x)
            layerB.setPixel(x, y, qRgba(0, 0, 0, 255));
    ASSERT_TRUE(layerB.save(templates.filePath(stem + "B.png")));

    CTournament tournament;
    tournament.m_sName = QStringLiteral("Harbour Classic 2021");
    const QImage& logo = tournament.GetLogo();
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.size(), QSize(8, 8));
    EXPECT_EQ(QColor(logo.pixel(0, 0)), QColor(Qt::white));
    EXPECT_EQ(QColor(logo.pixel(7, 0)), QColor(Qt::black));
    // The new logo is also written to the game's folder, under the name without 2021, which is the
    // name other editions of the tournament look for.
    EXPECT_TRUE(QFile::exists(tournamentLogos()->filePath(QStringLiteral("harbour_classic.png"))));
    ASSERT_NE(tournament.m_pLogo, nullptr);

    // Without templates nothing can be made and the logo stays empty.
    CTournament other;
    other.m_sName = QStringLiteral("Lakeside Open");
    ASSERT_TRUE(templates.removeRecursively());
    EXPECT_TRUE(other.GetLogo().isNull());
    EXPECT_FALSE(QFile::exists(tournamentLogos()->filePath(QStringLiteral("lakeside_open.png"))));
}

}  // namespace

namespace {

// The trace mode and the counters are globals shared with other tests, so both are saved first.
// They are put back before the trace file is read and checked, so a failed check on its lines does
// not leave them changed.
TEST(LogoCounterTrace, ThreeLinesOnlyInTraceMode)
{
    const bool previousTrace = g_trace_mode;
    const LogoCounters previousCounters = g_LogoCounters;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Lines other tests left waiting for a trace file go to a scratch file first, so only this test's lines
    // reach the file it reads.
    ASSERT_TRUE(openTraceFile(folder.filePath(QStringLiteral("earlier.txt"))));
    closeTraceFile();
    ASSERT_EQ(pendingTraceLineCount(), 0);
    const QString path = folder.filePath(QStringLiteral("trace.txt"));
    ASSERT_TRUE(openTraceFile(path));
    g_LogoCounters.readFromDisk = 7;
    // The largest 32-bit value checks that a counter is printed in full.
    g_LogoCounters.readFromMemory = std::numeric_limits<int32_t>::max();
    g_LogoCounters.createdRandom = 0;

    // The same call is made twice, first with trace mode off. If the mode were ignored, the file
    // would hold six lines and not three.
    g_trace_mode = false;
    writeLogoCountersToTrace();
    g_trace_mode = true;
    writeLogoCountersToTrace();
    // The file is closed before it is opened for reading, so that its lines have reached the disk.
    closeTraceFile();
    g_trace_mode = previousTrace;
    g_LogoCounters = previousCounters;

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // This has to be an ASSERT because the lines are indexed right after it.
    ASSERT_EQ(lines.size(), 3) << "nothing is written while trace mode is off";
    // The tabs on both sides are part of the check: the counter text fills a column of its own,
    // and a value such as 70 would not pass for 7.
    EXPECT_TRUE(lines[0].contains(QStringLiteral("\tLogos read from disk: 7\t"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("\tLogos read from memory: 2147483647\t")));
    EXPECT_TRUE(lines[2].contains(QStringLiteral("\tLogos created (random): 0\t")));
}

}  // namespace
