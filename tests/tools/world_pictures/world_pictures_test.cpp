// The world's picture generator: templates, flags and world graphics, their names, sizes, sameness and errors.
#include "picture_drawing.h"
#include "world_pictures.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "support/test_files.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "foundation/settings.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <gtest/gtest.h>
#include <memory>

namespace {

using rkv_test::readTestFile;
using rkv_test::writeTestFile;

// Every file below the folder, by its relative path, with its bytes.
QMap<QString, QByteArray> folderContents(const QString& root)
{
    // QMap keeps its keys sorted, so two trees with the same files compare equal whatever order
    // the directory walk returns them in. A file missing, added or changed by one byte makes the
    // maps differ; a sub-folder without files leaves no entry and goes unnoticed.
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The key is relative to the root, so trees written to "one" and "two" can be compared
        // directly.
        files.insert(QDir(root).relativeFilePath(path), readTestFile(path));
    }
    return files;
}

QString flagSourceFolder()
{
    // The flag tests read the checkout's real flags, so a test that needs their number counts this
    // folder instead of fixing a figure.
    return rkv_test::ProgramEnvironment::checkoutDataFolder() + QStringLiteral("/world-src/flags");
}

// A well-formed flag for the error cases. Put beside a bad or missing one, it makes sure the error
// has to name the other file.
const char kSquareSvg[] =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 30 20\"><rect width=\"30\" height=\"20\" fill=\"#c00\"/>"
    "<rect x=\"10\" width=\"10\" height=\"20\" fill=\"#fff\"/></svg>";

// ---------------------------------------------------------------- emblem templates

TEST(LogoTemplates, HundredPairsUnderTheNamesTheRandomLogoRoutineReads)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("logo_templates"));
    QString error;
    ASSERT_TRUE(world_pictures::writeLogoTemplates(folder, &error)) << qPrintable(error);
    // A hundred pairs of two layers each. The filter takes files of every type, so a stray file
    // beside the pictures fails the count as well.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 200);

    const struct
    {
        // The pairs stand where the number gains a digit (9 to 10, 99 to 100), because the name
        // pads it to four places: 9 gives 0009 and 100 gives 0100.
        int pair;
        const char* layerA;
        const char* layerB;
    } names[] = {{1, "logo_0001_A.png", "logo_0001_B.png"},
                 {9, "logo_0009_A.png", "logo_0009_B.png"},
                 {10, "logo_0010_A.png", "logo_0010_B.png"},
                 {99, "logo_0099_A.png", "logo_0099_B.png"},
                 {100, "logo_0100_A.png", "logo_0100_B.png"}};
    for (const auto& row : names) {
        SCOPED_TRACE(row.pair);
        const QImage plate(QDir(folder).filePath(QLatin1String(row.layerA)));
        const QImage device(QDir(folder).filePath(QLatin1String(row.layerB)));
        ASSERT_FALSE(plate.isNull());
        ASSERT_FALSE(device.isNull());
        EXPECT_EQ(plate.size(), QSize(150, 150));
        EXPECT_EQ(device.size(), QSize(150, 150));
        // The plate covers the middle and leaves the corners clear; the device leaves the plate showing.
        EXPECT_EQ(qAlpha(plate.pixel(75, 75)), 255);
        EXPECT_EQ(qAlpha(plate.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(device.pixel(0, 0)), 0);
    }
    // Exactly the hundred pairs the random logo draws from, the largest draw's pair included.
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(QStringLiteral("logo_0101_A.png"))));
    // The largest 32-bit draw is the edge case: scaling it to a hundred pairs counted from 1 could
    // step past pair 100, for which there is no file. The pair is formatted with the same
    // four-digit padding as the file names.
    const QString largest = QStringLiteral("logo_%1_A.png").arg(DATABASE::LogoTemplatePair(4294967295u), 4, 10, QLatin1Char('0'));
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(largest)));

    // A hundred different emblems: no two pairs share both layers, and every device shows something.
    QSet<QByteArray> pairs;
    for (int pair = 1; pair <= 100; ++pair) {
        const QString stem = QDir(folder).filePath(QStringLiteral("logo_%1_").arg(pair, 4, 10, QLatin1Char('0')));
        const QImage device(stem + QStringLiteral("B.png"));
        // Every third pixel is sampled in both directions, 50 x 50 = 2500 samples on a 150 x 150
        // layer, and those that are fully opaque and nearly black are counted. A picture that
        // failed to load has height 0, so the loops are skipped and the count of 0 fails the check
        // below.
        int inked = 0;
        for (int y = 0; y < device.height(); y += 3)
            for (int x = 0; x < device.width(); x += 3)
                inked += qAlpha(device.pixel(x, y)) == 255 && qGray(device.pixel(x, y)) < 60;
        EXPECT_GT(inked, 40) << "pair " << pair << " has an empty device";
        // The hash runs over both files joined together, so two pairs may share a plate or a
        // device but not both. A repeated pair would collapse in the set and leave fewer than 100
        // entries.
        pairs.insert(QCryptographicHash::hash(readTestFile(stem + QStringLiteral("A.png")) +
                                                  readTestFile(stem + QStringLiteral("B.png")),
                                              QCryptographicHash::Sha1));
    }
    EXPECT_EQ(pairs.size(), 100);
}

TEST(LogoTemplates, TwoRunsWriteTheSameBytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString error;
    ASSERT_TRUE(world_pictures::writeLogoTemplates(dir.filePath(QStringLiteral("one")), &error)) << qPrintable(error);
    ASSERT_TRUE(world_pictures::writeLogoTemplates(dir.filePath(QStringLiteral("two")), &error)) << qPrintable(error);
    const auto one = folderContents(dir.filePath(QStringLiteral("one")));
    // The count comes before the comparison because two empty folders would also compare equal.
    EXPECT_EQ(one.size(), 200);
    EXPECT_TRUE(one == folderContents(dir.filePath(QStringLiteral("two"))));
}

TEST(LogoTemplates, AFolderThatCannotBeMadeIsNamed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A plain file where a parent folder is needed makes creating the folder fail for every user,
    // which taking away write permission would not do for an administrator.
    const QString blocked = dir.filePath(QStringLiteral("blocked"));
    ASSERT_TRUE(writeTestFile(blocked, "a file where the folder should be"));
    QString error;
    EXPECT_FALSE(world_pictures::writeLogoTemplates(blocked + QStringLiteral("/logo_templates"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("logo_templates"))) << qPrintable(error);
}

// The game's own random logo, made from our templates, is the logo our generator composes from the same pair
// and colours: the world's logos and the ones the game makes later belong to one family.
TEST(LogoTemplates, TheGamesRandomLogoRoutineUsesThemAsTheGeneratorDoes)
{
    // Declared first and therefore destroyed last, so the program folders outlast the world state
    // and the database that work in them.
    rkv_test::ScopedProgramFolders folders;
    WorldState state;
    state.current_date = QDate(2020, 10, 1);
    state.current_year = 2020;
    // The program reaches the world state through a global pointer, here aimed at a local object.
    // The old pointer is kept so that nothing points at the local one after the test.
    WorldState* previousState = g_WorldState;
    g_WorldState = &state;
    auto db = std::make_unique<DATABASE>(QStringLiteral("Pictures.lg"));
    g_DATABASE = db.get();
    db->CreateGameFolders();
    QString error;
    // The templates go into the customisation data folder, where the game's routine picks up its
    // layers, and must be there before the first logo is made.
    ASSERT_TRUE(world_pictures::writeLogoTemplates(
        QDir(baseFolder(DUDA_CUST_DATA)).filePath(QStringLiteral("logo_templates")), &error))
        << qPrintable(error);

    CLeague league;
    // The routine derives the file name from this name, in lower case with underscores for spaces,
    // which is the name read back in the loop.
    league.m_sName = QStringLiteral("Northern Plains League");
    for (const uint32_t seed : {1u, 77u, 4242u}) {
        SCOPED_TRACE(seed);
        // Seeding and reloading puts the generator at a known point. The first draw is taken here
        // to work out the pair, then the generator is set back so that the routine meets the same
        // draw. This holds as long as the routine's first draw is the one that picks the pair.
        g_Random.seed(seed);
        g_Random.reload();
        // Scales the draw to a pair counted from 1. A draw of 2147483648 gives 100 * 0.5 = 50, cut
        // to a whole number, and so pair 51.
        const int pair = int(1 + uint32_t(100.0 * double(g_Random.randInt()) / 4294967295.0));
        g_Random.seed(seed);
        g_Random.reload();
        ASSERT_TRUE(db->create_random_league_logo(&league));
        const QImage made(db->m_pLeagueLogoDir->filePath(QStringLiteral("northern_plains_league.png")));
        // White and black are fixed here, so the comparison also pins the colours the routine
        // gives to this league's logo.
        const QImage ours = world_pictures::composeLogo(pair, Qt::white, Qt::black);
        ASSERT_EQ(made.size(), QSize(150, 150));
        // QImage's comparison treats pictures of different pixel formats as unequal, and a PNG
        // read from disk need not have the format of a freshly composed picture. Both are brought
        // to one format first.
        EXPECT_TRUE(made.convertToFormat(QImage::Format_ARGB32) == ours.convertToFormat(QImage::Format_ARGB32));
    }
    // The global pointer is cleared before the database is freed, and the world state is put back
    // last, so the database's destructor still finds the state it was used with.
    g_DATABASE = nullptr;
    db.reset();
    g_WorldState = previousState;
}

// ---------------------------------------------------------------- nation flags

TEST(NationFlags, EveryNationOfTheWorldSourcesGetsItsFlag)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath(QStringLiteral("database/nation_flags"));
    QString error;
    ASSERT_TRUE(world_pictures::writeNationFlags(flagSourceFolder(), out, &error)) << qPrintable(error);
    const QStringList sources = QDir(flagSourceFolder()).entryList({QStringLiteral("*.svg")}, QDir::Files);
    // One picture for each source, so the figure follows the source folder when a nation is added.
    EXPECT_EQ(QDir(out).entryList(QDir::Files).size(), sources.size());

    // The loader asks for the abbreviation in lower case; the height is fixed and the flag keeps its shape.
    const struct
    {
        const char* file;
        QSize size;
        // Each probe lies inside a plain area of the flag, away from edges where smoothing mixes
        // colours: (10, 32) is in the left red band of the Canadian flag, which is 32 pixels wide
        // at this size.
        QPoint probe;
        QRgb colour;
    } flags[] = {{"can.png", QSize(128, 64), QPoint(10, 32), qRgb(255, 0, 0)},
                 {"che.png", QSize(64, 64), QPoint(4, 4), qRgb(255, 0, 0)},
                 {"swe.png", QSize(102, 64), QPoint(8, 8), qRgb(0x00, 0x6a, 0xa7)}};
    for (const auto& row : flags) {
        SCOPED_TRACE(row.file);
        const QImage flag(QDir(out).filePath(QLatin1String(row.file)));
        ASSERT_FALSE(flag.isNull());
        EXPECT_EQ(flag.height(), 64);
        // One pixel of slack covers the rounding of the width: a 16 by 10 flag at height 64 comes
        // to 64 * 1.6 = 102.4 pixels.
        EXPECT_NEAR(flag.width(), row.size.width(), 1);
        EXPECT_EQ(qAlpha(flag.pixel(row.probe)), 255);
        // The mask drops the alpha byte, which the line before has already checked.
        EXPECT_EQ(flag.pixel(row.probe) & 0xffffffu, row.colour & 0xffffffu);
    }
}

TEST(NationFlags, TwoRunsWriteTheSameBytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A nations.csv beside the flag folder lists the flags that must exist. This folder has none
    // beside it, so a source of only four flags is accepted.
    const QString source = dir.filePath(QStringLiteral("src/flags"));
    ASSERT_TRUE(QDir().mkpath(source));
    for (const char* name : {"can", "swe", "fin", "jpn"}) {
        const QString file = QStringLiteral("/%1.svg").arg(QLatin1String(name));
        ASSERT_TRUE(QFile::copy(flagSourceFolder() + file, source + file));
    }
    QString error;
    ASSERT_TRUE(world_pictures::writeNationFlags(source, dir.filePath(QStringLiteral("one")), &error)) << qPrintable(error);
    ASSERT_TRUE(world_pictures::writeNationFlags(source, dir.filePath(QStringLiteral("two")), &error)) << qPrintable(error);
    const auto one = folderContents(dir.filePath(QStringLiteral("one")));
    EXPECT_EQ(one.size(), 4);
    EXPECT_TRUE(one == folderContents(dir.filePath(QStringLiteral("two"))));
}

// Per cent lengths and clipping paths, which Qt's renderer does not know, are drawn as the flag means them: the
// field fills the picture, a clipped shape is cut to its path and keeps its place among the others, and a shape
// of a clipping path is never drawn as content, though a reference to it still draws it.
TEST(NationFlags, PerCentLengthsAndClippingPathsAreDrawnAsMeant)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("flags"));
    // The view box is 30 by 20 units from (-15, -10), so at a height of 64 one unit is 3.2 pixels
    // and a point lands at ((x + 15) * 3.2, (y + 10) * 3.2). The field's -50% and 100% mean -15
    // and 30 across, -10 and 20 down. The circle's centre falls at (48, 16) with a radius of 12.8,
    // and the clipping path cuts it at x = 48.
    ASSERT_TRUE(writeTestFile(source + QStringLiteral("/tst.svg"),
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" viewBox=\"-15 -10 30 20\">"
        "<clipPath id=\"left\"><rect id=\"half\" x=\"-15\" y=\"-10\" width=\"15\" height=\"20\"/></clipPath>"
        "<rect x=\"-50%\" y=\"-50%\" width=\"100%\" height=\"100%\" fill=\"#0000ff\"/>"
        "<circle cx=\"0\" cy=\"-5\" r=\"4\" fill=\"#ffffff\" clip-path=\"url(#left)\"/>"
        "<rect x=\"5\" y=\"-10\" width=\"10\" height=\"10\" fill=\"#00ff00\"/>"
        "<use xlink:href=\"#half\" y=\"10\" fill=\"#ff0000\"/>"
        "</svg>"));
    QString error;
    ASSERT_TRUE(world_pictures::writeNationFlags(source, dir.filePath(QStringLiteral("out")), &error)) << qPrintable(error);
    const QImage flag(dir.filePath(QStringLiteral("out/tst.png")));
    ASSERT_EQ(flag.size(), QSize(96, 64));
    const struct
    {
        // (44, 16) and (52, 16) lie four pixels to either side of the cut, both within the
        // circle's radius. (20, 16) is inside the clipping rectangle but outside the circle, so it
        // would show the rectangle if that were painted as content. The reference moves the
        // rectangle down by 10 units, to pixel row 32 and below, which puts (10, 60) inside it.
        QPoint at;
        QRgb colour;
        const char* what;
    } probes[] = {{QPoint(44, 16), qRgb(255, 255, 255), "the clipped shape on its side of the cut"},
                  {QPoint(52, 16), qRgb(0, 0, 255), "the clipped shape beyond the cut"},
                  {QPoint(20, 16), qRgb(0, 0, 255), "the field inside the clipping path, not its shape"},
                  {QPoint(85, 10), qRgb(0, 255, 0), "a later shape over the field"},
                  {QPoint(10, 60), qRgb(255, 0, 0), "a clipping path's shape drawn through a reference"},
                  {QPoint(60, 50), qRgb(0, 0, 255), "the field at the bottom right"},
                  {QPoint(94, 62), qRgb(0, 0, 255), "the far corner"}};
    for (const auto& probe : probes)
        EXPECT_EQ(flag.pixel(probe.at) | 0xff000000u, probe.colour | 0xff000000u) << probe.what;
}

// A flag that is missing or cannot be read stops the run with an error that names the file.
TEST(NationFlags, BadSourcesAreReportedByFile)
{
    const struct
    {
        const char* what;
        const char* nations;  // the nation table beside the flag folder, or none
        // File names with their bytes, written below the flag folder. The list may be empty: the
        // folder itself is still made, and the error then has to name the folder.
        QList<QPair<QString, QByteArray>> files;
        const char* named;
    } cases[] = {
        {"broken picture", nullptr, {{"aaa.svg", kSquareSvg}, {"bad.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect"}}, "bad.svg"},
        {"not a picture", nullptr, {{"aaa.svg", kSquareSvg}, {"txt.svg", "hello"}}, "txt.svg"},
        {"empty file", nullptr, {{"nul.svg", ""}}, "nul.svg"},
        {"flag of a nation missing", "id,name,abbreviation\n0,Aland,AAA\n1,Xanadu,XAN\n", {{"aaa.svg", kSquareSvg}}, "xan.svg"},
        {"no flag at all", nullptr, {}, "flags"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString source = dir.filePath(QStringLiteral("world-src/flags"));
        ASSERT_TRUE(QDir().mkpath(source));
        if (row.nations) {
            // The table goes into the flag folder's parent, where the generator looks for it.
            // Nation AAA finds its aaa.svg, while XAN asks for xan.svg, its abbreviation in lower
            // case, which is not there.
            ASSERT_TRUE(writeTestFile(dir.filePath(QStringLiteral("world-src/nations.csv")), row.nations));
        }
        for (const auto& file : row.files)
            ASSERT_TRUE(writeTestFile(source + QLatin1Char('/') + file.first, file.second));
        QString error;
        EXPECT_FALSE(world_pictures::writeNationFlags(source, dir.filePath(QStringLiteral("out")), &error));
        EXPECT_TRUE(error.contains(QLatin1String(row.named))) << qPrintable(error);
    }
    // Here the source folder itself does not exist, and the message must carry its whole path.
    QString error;
    EXPECT_FALSE(world_pictures::writeNationFlags(QStringLiteral("/nonexistent/flags"), QStringLiteral("/tmp/x"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("/nonexistent/flags"))) << qPrintable(error);
}

// ---------------------------------------------------------------- the open world's graphics

class WorldGraphicsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Clubs at even places get the dark red and those at odd places the navy as main colour,
        // so neighbouring clubs differ and a picture drawn in the wrong club's colour shows up.
        // The uniform test's expected values rest on this order.
        int n = 0;
        for (CTeam* team : m_world.teams) {
            team->primaryColour = QColor(n % 2 ? "#0b2545" : "#8d1b2a");
            team->secondaryColour = QColor("#f2a900");
            ++n;
        }
        // The first club has uniform colours of its own: helmet main, helmet second, jersey main, second, third.
        const char* uniform[] = {"#1e5631", "#ffffff", "#123456", "#ffcc00", "#000000"};
        // Only club 0 gets uniform colours; the others keep what the fixture world gave them, so
        // both ways of choosing colours are covered.
        for (int i = 0; i < 5; ++i)
            m_world.teams.at(0)->defaultUniformColours[i] = QColor(QLatin1String(uniform[i]));
    }

    // A sub-folder name for each run keeps several runs of one test apart in the same temporary
    // folder.
    QString graphics(const char* sub = "graphics") const { return m_dir.filePath(QLatin1String(sub)); }

    // The generator is given only a folder and an error string. The clubs and leagues it draws
    // come from the program-wide lists that this world fills, so the world has to live through the
    // whole test.
    rkv_test::FixtureWorld m_world{4};
    QTemporaryDir m_dir;
};

TEST_F(WorldGraphicsTest, EveryPictureLiesWhereTheProgramLooksAndHasItsSize)
{
    QString error;
    ASSERT_TRUE(world_pictures::writeWorldGraphics(graphics(), &error)) << qPrintable(error);
    const QDir root(graphics());

    // The names come from the program's own file name methods rather than being written out, so a
    // change there that the generator does not follow fails here.
    QList<QPair<QString, QSize>> expected;
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        QString logo;
        // With false the league's name comes without an extension, which lets the logo and the
        // trophy picture share it as a stem. The club call further down passes true and gets the
        // extension included.
        league->GetLogoFileName(logo, false);
        expected << qMakePair(QStringLiteral("logo_leagues/") + logo + QStringLiteral(".png"), QSize(150, 150))
                 << qMakePair(QStringLiteral("trophy_pics/") + logo + QStringLiteral("_po_trophy.png"), QSize(300, 324));
    }
    expected << qMakePair(QStringLiteral("trophy_pics/po_trophy.png"), QSize(300, 324))
             << qMakePair(QStringLiteral("award_pics/award_asg.png"), QSize(128, 128));
    // Runs over the award codes up to and including the last. A code without a picture returns an
    // empty name and is left out; a name met twice is merely checked twice.
    for (int code = 0; code <= AWARDS_TYPE_POSTSEASON_ROOKIE_RW; ++code) {
        Award award;
        award.m_nType = uint16_t(code);
        const QString name = award.GetPictureFileName(nullptr, false);
        if (!name.isEmpty())
            expected << qMakePair(QStringLiteral("award_pics/") + name, QSize(128, 128));
    }
    for (const CTeam* team : m_world.teams) {
        QString logo;
        team->GetLogoFileName(logo, true);
        expected << qMakePair(QStringLiteral("logo_teams/") + logo, QSize(150, 150))
                 << qMakePair(QStringLiteral("jersey_pics/") + team->GetJerseyFileName(true), QSize(1024, 1024))
                 << qMakePair(QStringLiteral("jersey_pics/") + team->GetJacketFileName(), QSize(512, 512))
                 << qMakePair(QStringLiteral("helmet_pics/") + team->GetCapFileName(), QSize(256, 512));
        // Four helmets for a club: home and away, each for skater and goalie.
        for (const bool away : {false, true})
            for (const bool goalie : {false, true})
                expected << qMakePair(QStringLiteral("helmet_pics/") + team->GetHelmetFileName(true, false, away, goalie),
                                      QSize(256, 256));
    }
    for (const auto& file : expected) {
        SCOPED_TRACE(qPrintable(file.first));
        const QImage image(root.filePath(file.first));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), file.second);
    }
    // The twelve award pictures of a league's award set and the All-Star picture, no more.
    EXPECT_EQ(root.entryList({QStringLiteral("*.png")}, QDir::Files).size(), 0);
    // The loop above shows only that the expected files exist; this count shows that there are no
    // others. Twelve award pictures and the All-Star picture make 13.
    EXPECT_EQ(QDir(root.filePath(QStringLiteral("award_pics"))).entryList(QDir::Files).size(), 13);
}

// The uniforms wear the club's colours: its own uniform colours where it has them, else its club colours; the
// away helmet is white.
TEST_F(WorldGraphicsTest, UniformsWearTheClubsColours)
{
    QString error;
    ASSERT_TRUE(world_pictures::writeWorldGraphics(graphics(), &error)) << qPrintable(error);
    const QDir root(graphics());
    const struct
    {
        // Club 0 wears its uniform entries from SetUp: entry 2 (#123456) on the jersey and entry 0
        // (#1e5631) on the helmet. Clubs 1 and 2 have none and wear their main colour on both. The
        // away shell is the same off-white for all three.
        int club;
        QRgb jersey;      // the body of the jersey, below the yoke
        QRgb helmet;      // the shell of the home helmet
        QRgb awayHelmet;  // the shell of the away helmet
    } cases[] = {{0, qRgb(0x12, 0x34, 0x56), qRgb(0x1e, 0x56, 0x31), qRgb(0xf4, 0xf5, 0xf7)},
                 {1, qRgb(0x0b, 0x25, 0x45), qRgb(0x0b, 0x25, 0x45), qRgb(0xf4, 0xf5, 0xf7)},
                 {2, qRgb(0x8d, 0x1b, 0x2a), qRgb(0x8d, 0x1b, 0x2a), qRgb(0xf4, 0xf5, 0xf7)}};
    for (const auto& row : cases) {
        const CTeam* team = m_world.teams.at(row.club);
        SCOPED_TRACE(qPrintable(team->name));
        const QImage jersey(root.filePath(QStringLiteral("jersey_pics/") + team->GetJerseyFileName(true)));
        const QImage helmet(root.filePath(QStringLiteral("helmet_pics/") + team->GetHelmetFileName(true, false, false, false)));
        const QImage away(root.filePath(QStringLiteral("helmet_pics/") + team->GetHelmetFileName(true, false, true, false)));
        // The probes sit on flat areas, so the colours are compared exactly. As qRgb sets full
        // alpha, these checks also require the pixels to be opaque.
        EXPECT_EQ(jersey.pixel(512, 400), row.jersey);
        EXPECT_EQ(helmet.pixel(250, 205), row.helmet);
        EXPECT_EQ(away.pixel(250, 205), row.awayHelmet);
        // The crest sits where the face renderer stamps a logo, fully opaque.
        EXPECT_EQ(qAlpha(jersey.pixel(510, 640)), 255);
        // The file name is returned through a reference parameter; the lambda turns that into a
        // value usable inside the expression.
        const QImage logo(root.filePath(QStringLiteral("logo_teams/") + [&] { QString s; team->GetLogoFileName(s, true); return s; }()));
        // The crest is the club logo scaled to 100 x 100 with its top left corner at (460, 590),
        // so the logo's pixel (50, 50) lands on (510, 640). An exact match needs the same scaling
        // mode and the same order of scaling and converting as the drawing uses.
        EXPECT_EQ(jersey.pixel(510, 640), logo.scaled(100, 100, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                              .convertToFormat(QImage::Format_ARGB32).pixel(50, 50) | 0xff000000u);
        // The cap carries the crest where the renderer stamps it on a cap, and the helmet colour on its crown.
        const QImage cap(root.filePath(QStringLiteral("helmet_pics/") + team->GetCapFileName()));
        // On the cap the logo is 50 x 50 from (83, 260), and its pixel (25, 25) is compared. The
        // fast mode picks source pixels without blending, so smooth scaling here would give other
        // values.
        EXPECT_EQ(cap.pixel(83 + 25, 260 + 25), logo.convertToFormat(QImage::Format_ARGB32)
                                                    .scaled(50, 50, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                                    .pixel(25, 25) | 0xff000000u);
        EXPECT_EQ(cap.pixel(20, 360), row.helmet);
    }
}

TEST_F(WorldGraphicsTest, TwoRunsWriteTheSameBytesAndTheDrawsOfTheGameAreLeftAlone)
{
    QString error;
    g_Random.seed(99);
    g_Random.reload();
    ASSERT_TRUE(world_pictures::writeWorldGraphics(graphics("one"), &error)) << qPrintable(error);
    // The first number drawn after the run. Had the run drawn k numbers, this would be draw k + 1
    // of the seed and not the first, which is drawn again below for comparison.
    const uint32_t next = g_Random.randInt();
    g_Random.seed(99);
    g_Random.reload();
    ASSERT_TRUE(world_pictures::writeWorldGraphics(graphics("two"), &error)) << qPrintable(error);
    g_Random.seed(99);
    g_Random.reload();
    EXPECT_EQ(g_Random.randInt(), next);  // drawing took nothing from the program-wide generator
    const auto one = folderContents(graphics("one"));
    // A lower bound that keeps two nearly empty folders from passing as equal.
    EXPECT_GT(one.size(), 30);
    EXPECT_TRUE(one == folderContents(graphics("two")));
}

TEST_F(WorldGraphicsTest, MissingRecordsAreSkippedAndAnUnusableFolderIsNamed)
{
    g_TeamList.append(nullptr);
    g_LeagueList.append(nullptr);
    QString error;
    // The result is held back until the null entries are gone from the program-wide lists, so that
    // neither the later checks nor the fixture's clean-up meet them.
    const bool written = world_pictures::writeWorldGraphics(graphics(), &error);
    g_TeamList.removeLast();
    g_LeagueList.removeLast();
    EXPECT_TRUE(written) << qPrintable(error);

    // First the graphics folder itself is taken by a file, then only one folder inside it. The
    // second case shows that the error names the sub-folder and not just the root.
    ASSERT_TRUE(writeTestFile(graphics("blocked"), "a file"));
    EXPECT_FALSE(world_pictures::writeWorldGraphics(graphics("blocked"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("blocked"))) << qPrintable(error);
    // A sub-folder taken by a file stops the run too, naming it.
    ASSERT_TRUE(QDir().mkpath(graphics("partly")));
    ASSERT_TRUE(writeTestFile(graphics("partly/jersey_pics"), "a file"));
    EXPECT_FALSE(world_pictures::writeWorldGraphics(graphics("partly"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("jersey_pics"))) << qPrintable(error);
}

// ---------------------------------------------------------------- default portraits

// The share of the picture's pixels the figure covers (alpha above half).
double coveredShare(const QImage& picture, const QRect& part)
{
    // One fixed format makes the alpha readable in the same way for every picture. A picture
    // without an alpha channel becomes fully opaque and would count as wholly covered.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    // Cuts the part to the picture so that no pixel outside it is read.
    const QRect area = part.intersected(argb.rect());
    int covered = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the <=
    // in both loops: a part 48 wide from 0 ends at column 47.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            covered += qAlpha(argb.pixel(x, y)) > 128 ? 1 : 0;
    // An empty area, from a part outside the picture or a picture that did not load, counts as 0.0
    // instead of dividing by zero.
    return area.isEmpty() ? 0.0 : double(covered) / (area.width() * area.height());
}

TEST(DefaultPortraits, ThreeFiguresAtThePortraitSizeUnderTheNamesTheProgramLoads)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("misc"));
    QString error;
    ASSERT_TRUE(world_pictures::writeDefaultPortraits(folder, &error)) << qPrintable(error);
    QList<QImage> portraits;
    for (const char* name : {"default_player_skater.png", "default_player_goalie.png", "default_personnel.png"}) {
        SCOPED_TRACE(name);
        const QImage portrait(QDir(folder).filePath(QLatin1String(name)));
        ASSERT_FALSE(portrait.isNull());
        EXPECT_EQ(portrait.size(), QSize(170, 154));  // the face renderer's portrait
        EXPECT_TRUE(portrait.hasAlphaChannel());
        // A figure, not a frame: a fair part covered, the corners clear, the lower middle (the chest) filled.
        const double share = coveredShare(portrait, portrait.rect());
        // Of the 170 * 154 = 26180 pixels, the figure has to cover more than 7854 and fewer than
        // 19635.
        EXPECT_GT(share, 0.30);
        EXPECT_LT(share, 0.75);
        // Zero can be compared exactly here: the share is a count divided by 600, and one covered
        // pixel already makes it larger.
        EXPECT_EQ(coveredShare(portrait, QRect(0, 0, 30, 20)), 0.0);
        EXPECT_EQ(coveredShare(portrait, QRect(140, 0, 30, 20)), 0.0);
        EXPECT_GT(coveredShare(portrait, QRect(60, 130, 50, 24)), 0.95);
        // The top bar lays the club's badge over the picture's upper left corner (its first 48 x 32 pixels):
        // the figure leaves that to the badge.
        EXPECT_LT(coveredShare(portrait, QRect(0, 0, 48, 32)), 0.01);
        // Neutral greys: no colour stands out.
        const QImage argb = portrait.convertToFormat(QImage::Format_ARGB32);
        // Counts visible pixels with a clear tint. Saturation runs from 0 to 255, so a bluish grey
        // such as (100, 110, 120), at about 42, still passes the limit of 60. Mostly transparent
        // pixels are left out, as their colour hardly shows.
        int coloured = 0;
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x) {
                const QColor c = QColor::fromRgba(argb.pixel(x, y));
                coloured += c.alpha() > 128 && c.toHsv().hsvSaturation() > 60 ? 1 : 0;
            }
        EXPECT_EQ(coloured, 0);
        // The converted copies are kept so that all three share one format. Otherwise the
        // comparisons below could find two pictures different by format alone.
        portraits.append(argb);
    }
    // A fatal check, because the lines after it index the list.
    ASSERT_EQ(portraits.size(), 3);
    EXPECT_NE(portraits[0], portraits[1]);
    EXPECT_NE(portraits[0], portraits[2]);
    EXPECT_NE(portraits[1], portraits[2]);
}

TEST(DefaultPortraits, TwoRunsWriteTheSameBytesAndAnUnusableFolderIsNamed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString error;
    ASSERT_TRUE(world_pictures::writeDefaultPortraits(dir.filePath(QStringLiteral("one")), &error)) << qPrintable(error);
    ASSERT_TRUE(world_pictures::writeDefaultPortraits(dir.filePath(QStringLiteral("two")), &error)) << qPrintable(error);
    const auto one = folderContents(dir.filePath(QStringLiteral("one")));
    EXPECT_EQ(one.size(), 3);
    EXPECT_TRUE(one == folderContents(dir.filePath(QStringLiteral("two"))));

    // Here the file stands in the place of the output folder itself, not of a parent as in the
    // emblem test.
    ASSERT_TRUE(writeTestFile(dir.filePath(QStringLiteral("blocked")), "a file"));
    EXPECT_FALSE(world_pictures::writeDefaultPortraits(dir.filePath(QStringLiteral("blocked")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("blocked"))) << qPrintable(error);
}

}  // namespace
