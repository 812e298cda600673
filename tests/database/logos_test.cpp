// League and team logos: the season versions, the fallback logo, the cache modes, random logos and the counters.
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "engine/sim.h"
#include "support/test_environment.h"
#include "support/test_pictures.h"
#include "world/leagues/league.h"
#include "world/logo_counters.h"
#include "foundation/settings.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QFile>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

using rkv_test::colourOf;
using rkv_test::solid;
using rkv_test::writePng;

// Writes raw bytes for damaged picture files. A failed ASSERT here ends only this helper, not the
// test that called it. The file is closed when the QFile goes out of scope.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// An open game with its graphics folders in a temporary program folder tree, a world dated in 2020, and the
// logo cache mode and counters restored afterwards.
class LogoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each global is saved before it is overwritten, so TearDown can put the old value back.
        m_previousState = g_WorldState;
        state.current_date = QDate(2020, 10, 1);
        state.current_year = 2020;
        g_WorldState = &state;
        m_previousCacheMode = g_LogoCacheMode;
        g_LogoCacheMode = 1;
        m_previousCounters = g_LogoCounters;
        // Counting starts from a fresh set, so tests can compare the counters with absolute
        // numbers.
        g_LogoCounters = LogoCounters();
        m_db = std::make_unique<DATABASE>(QStringLiteral("Logos.lg"));
        g_DATABASE = m_db.get();
        m_db->CreateGameFolders();
        // The folder pointers are filled by now. A fatal check on the pointer comes first because
        // the next line dereferences it.
        ASSERT_NE(m_db->m_pTeamLogoDir, nullptr);
        ASSERT_TRUE(m_db->m_pTeamLogoDir->exists());
        ASSERT_TRUE(m_db->m_pLeagueLogoDir->exists());
    }
    void TearDown() override
    {
        // The global is cleared before the database is destroyed, so it doesn't point to a deleted
        // object in between.
        g_DATABASE = nullptr;
        m_db.reset();
        g_CSim = m_previousSim;
        g_LogoCacheMode = m_previousCacheMode;
        g_LogoCounters = m_previousCounters;
        g_WorldState = m_previousState;
    }

    QDir* teamFolder() const { return m_db->m_pTeamLogoDir; }
    QDir* leagueFolder() const { return m_db->m_pLeagueLogoDir; }
    void withSimulation() { g_CSim = &m_sim; }

    // Seeds the generator and writes the template pair its next draw asks for, with layer A opaque grey and
    // layer B transparent on its left half and black on its right half; the generator is seeded again after
    // the look-ahead.
    uint32_t seedAndWriteTemplates(uint32_t seed)
    {
        // The look-ahead uses up one draw. Seeding again afterwards makes the code under test draw
        // the same number and so ask for the pair written here. No other draw may come between
        // this call and the creation of the logo.
        g_Random.seed(seed);
        g_Random.reload();
        const uint32_t pair = DATABASE::LogoTemplatePair(g_Random.randInt());
        g_Random.seed(seed);
        g_Random.reload();
        QDir templates(baseFolder(DUDA_CUST_DATA));
        EXPECT_TRUE(templates.mkpath(QStringLiteral("logo_templates")));
        templates.cd(QStringLiteral("logo_templates"));
        // The number is padded to four digits, so pair 7 gives logo_0007_A.png and
        // logo_0007_B.png.
        const QString stem = QStringLiteral("logo_%1_").arg(pair, 4, 10, QLatin1Char('0'));
        EXPECT_TRUE(solid(QColor(128, 128, 128), 8).save(templates.filePath(stem + "A.png")));
        QImage layerB(4, 4, QImage::Format_ARGB32);  // smaller than A: it is stretched over the whole logo
        layerB.fill(Qt::transparent);
        // Columns 2 and 3 of 4 turn black. Stretched to the 8 pixel width of layer A they cover
        // its right half, which is why the tests look at pixel (7, 7).
        for (int y = 0; y < 4; ++y)
            for (int x = 2; x < 4; ++x)
                layerB.setPixel(x, y, qRgba(0, 0, 0, 255));
        EXPECT_TRUE(layerB.save(templates.filePath(stem + "B.png")));
        return pair;
    }

    // The fixture owns the team, and the returned pointer stays valid when the vector grows
    // because only the unique_ptr moves. The default league is 1, while the league logo fallback
    // for historical clubs needs league 0.
    CTeam* makeTeam(const QString& name, const QString& nickname, int32_t league = 1)
    {
        auto team = std::make_unique<CTeam>();
        team->id = 0;
        team->name = name;
        team->nickname = nickname;
        team->leagueId = league;
        m_teams.push_back(std::move(team));
        return m_teams.back().get();
    }

    // Members are destroyed in reverse order, so the temporary folders outlive the world state,
    // the database and the teams declared after them.
    rkv_test::ScopedProgramFolders m_folders;
    WorldState state;
    std::unique_ptr<DATABASE> m_db;
    CSim m_sim;
    std::vector<std::unique_ptr<CTeam>> m_teams;

private:
    WorldState* m_previousState = nullptr;
    // Saved when the fixture is constructed, because SetUp doesn't touch this global and the tests
    // change it themselves.
    CSim* m_previousSim = g_CSim;
    int32_t m_previousCacheMode = 1;
    LogoCounters m_previousCounters;
};

TEST_F(LogoTest, SeasonVersionsAreChosenForTheCurrentYearWhileTheSimulationRuns)
{
    struct Case {
        const char* label;
        QStringList files;  // the first colour is red, then green, blue, ...
        bool simulation;
        const char* expected;  // the file whose colour the loaded logo has
    };
    // File i of a case is painted with colour i, so the colour of the loaded logo tells which file
    // was read. In the third case the files are red, green and blue, and blue means
    // riverton_2018.png was chosen for 2020.
    const QList<QColor> colours = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    const Case cases[] = {
        {"plain file only", {"riverton.png"}, true, "riverton.png"},
        {"an earlier season wins over the plain file", {"riverton.png", "riverton_2015.png"}, true,
         "riverton_2015.png"},
        {"the latest earlier season", {"riverton.png", "riverton_2012.png", "riverton_2018.png"}, true,
         "riverton_2018.png"},
        {"the very season", {"riverton.png", "riverton_2018.png", "riverton_2020.png"}, true, "riverton_2020.png"},
        {"a later season does not count", {"riverton.png", "riverton_2025.png"}, true, "riverton.png"},
        {"without the simulation the plain file", {"riverton.png", "riverton_2015.png"}, false, "riverton.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Files left by the previous case would take part in the choice of season, so the folder
        // is emptied first.
        for (const QString& file : teamFolder()->entryList(QDir::Files))
            teamFolder()->remove(file);
        for (int i = 0; i < c.files.size(); ++i)
            ASSERT_TRUE(writePng(teamFolder(), c.files.at(i), colours.at(i)));
        g_CSim = c.simulation ? &m_sim : nullptr;
        QImage target;
        std::unique_ptr<QImage> slot;
        EXPECT_TRUE(m_db->LoadLogo(teamFolder(), slot, QStringLiteral("riverton"), target, false));
        EXPECT_EQ(colourOf(target), colours.at(c.files.indexOf(QString::fromLatin1(c.expected))));
        // With cache mode 1 the slot receives a picture of its own, equal to the one in the
        // target.
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(colourOf(*slot), colourOf(target));
    }
}

TEST_F(LogoTest, MissingOrDamagedLogoFallsBackOnlyWhenAllowed)
{
    // This file in the league folder is the default logo that LoadLogo falls back on, also when a
    // team logo was asked for.
    ASSERT_TRUE(writePng(leagueFolder(), QStringLiteral("national_hockey_league.png"), Qt::blue));
    // The file starts like a PNG but can't be decoded, so it exists and still fails to load. It
    // must behave just like the missing file.
    writeBytes(teamFolder()->filePath(QStringLiteral("broken.png")), QByteArray("\x89PNG\r\n\x1a\n not a picture"));
    for (const char* base : {"missing", "broken"}) {
        SCOPED_TRACE(base);
        // Target and slot start with different colours to show what a failed load does to each:
        // the target is cleared, while the slot keeps the same object with its green picture.
        QImage target = solid(Qt::red);
        std::unique_ptr<QImage> slot = std::make_unique<QImage>(solid(Qt::green));
        const QImage* kept = slot.get();
        EXPECT_FALSE(m_db->LoadLogo(teamFolder(), slot, QString::fromLatin1(base), target, false));
        EXPECT_TRUE(target.isNull());  // nothing of an earlier logo is left in it
        EXPECT_EQ(slot.get(), kept);
        EXPECT_EQ(colourOf(*slot), QColor(Qt::green));

        // With the last argument true the call succeeds, and the default logo replaces the
        // contents of both target and slot.
        EXPECT_TRUE(m_db->LoadLogo(teamFolder(), slot, QString::fromLatin1(base), target, true));
        EXPECT_EQ(colourOf(target), QColor(Qt::blue));
        EXPECT_EQ(colourOf(*slot), QColor(Qt::blue));
    }
    // Without the default logo the fallback fails as well.
    leagueFolder()->remove(QStringLiteral("national_hockey_league.png"));
    QImage target;
    // Here the slot is a plain pointer instead of a unique_ptr. It stays null on failure, so there
    // is nothing to delete.
    QImage* slot = nullptr;
    EXPECT_FALSE(m_db->LoadLogo(teamFolder(), slot, QStringLiteral("missing"), target, true));
    EXPECT_EQ(slot, nullptr);
    // A null folder is accepted and reported as a failure. The default logo is already gone at
    // this point.
    EXPECT_FALSE(m_db->LoadLogo(nullptr, slot, QStringLiteral("missing"), target, true));
}

TEST_F(LogoTest, CacheModeZeroHandsNothingBack)
{
    ASSERT_TRUE(writePng(teamFolder(), QStringLiteral("riverton.png"), Qt::red));
    g_LogoCacheMode = 0;
    QImage target;
    QImage* slot = nullptr;
    // The picture reaches the target, but the slot stays null, so the caller gets no object to
    // keep or delete.
    EXPECT_TRUE(m_db->LoadLogo(teamFolder(), slot, QStringLiteral("riverton"), target, false));
    EXPECT_EQ(colourOf(target), QColor(Qt::red));
    EXPECT_EQ(slot, nullptr);
}

TEST_F(LogoTest, RandomTeamLogoUsesTheDrawnTemplatesAndTheSecondaryColour)
{
    struct Case {
        const char* secondary;
        QColor expectedRight;
    };
    // The second colour #fefef4 is a special case that is replaced by black. The two spellings
    // give the same QColor, so upper or lower case must not matter.
    const Case cases[] = {{"#3366cc", QColor(0x33, 0x66, 0xcc)}, {"#fefef4", QColor(0, 0, 0)}, {"#FEFEF4", QColor(0, 0, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondary);
        // Creating a logo uses up draws, so the generator is seeded again for each case.
        seedAndWriteTemplates(99);
        CTeam* team = makeTeam(QStringLiteral("St. Anne"), QStringLiteral("Hawks"));
        team->secondaryColour = QColor(QString::fromLatin1(c.secondary));
        ASSERT_TRUE(m_db->create_random_team_logo(team));
        // The name is put in lower case, and the dot and the space each become an underscore. "St.
        // Anne" with "Hawks" therefore has two underscores after "st".
        const QImage logo(teamFolder()->filePath(QStringLiteral("st__anne_hawks.png")));
        ASSERT_EQ(logo.size(), QSize(8, 8));
        // Layer A grey screened with white; layer B black screened with the second colour on its right half.
        EXPECT_EQ(colourOf(logo), QColor(Qt::white));
        // Screening gives 255 - (255 - a) * (255 - b) / 255 for each channel. Black with 0x33
        // gives 255 - 255 * 204 / 255 = 51, which is 0x33 again, so the black half takes on the
        // second colour exactly. Grey 128 with white gives 255.
        EXPECT_EQ(QColor(logo.pixel(7, 7)), c.expectedRight);
        EXPECT_EQ(qAlpha(logo.pixel(0, 0)), 255);
    }
    EXPECT_FALSE(m_db->create_random_team_logo(nullptr));
    EXPECT_FALSE(m_db->create_random_league_logo(nullptr));
}

TEST(LogoTemplatePair, EveryDrawNamesOneOfTheHundredPairs)
{
    // The 2^32 possible draws are split evenly over 100 pairs, about 42949672.96 draws each. Draw
    // 42949672 is therefore the last for pair 1 and 42949673 the first for pair 2. Likewise 99 *
    // 42949672.96 is about 4252017623.04, which puts the step from pair 99 to 100 between
    // 4252017623 and 4252017624.
    const struct
    {
        uint32_t draw;
        uint32_t pair;
    } rows[] = {{0u, 1u},           {42949672u, 1u},   {42949673u, 2u},  {2147483648u, 51u},
                {4252017623u, 99u}, {4252017624u, 100u}, {4294967294u, 100u},
                // The largest draw once asked for pair 101, which no template set holds.
                {4294967295u, 100u}};
    for (const auto& row : rows)
        EXPECT_EQ(DATABASE::LogoTemplatePair(row.draw), row.pair) << row.draw;
}

TEST_F(LogoTest, RandomLogoFailsWithoutUsableTemplates)
{
    CTeam* team = makeTeam(QStringLiteral("Riverton"), QStringLiteral("Wolves"));
    EXPECT_FALSE(m_db->create_random_team_logo(team));  // no templates folder at all

    // The returned number tells which template files the next logo will use, so exactly those can
    // be damaged or removed below.
    const uint32_t pair = seedAndWriteTemplates(5);
    QDir templates(baseFolder(DUDA_CUST_DATA) + QStringLiteral("/logo_templates"));
    const QString layerA = QStringLiteral("logo_%1_A.png").arg(pair, 4, 10, QLatin1Char('0'));
    writeBytes(templates.filePath(layerA), "damaged");
    EXPECT_FALSE(m_db->create_random_team_logo(team));
    // A failed attempt must not leave a logo file behind, as a later load would find it.
    EXPECT_FALSE(QFile::exists(teamFolder()->filePath(QStringLiteral("riverton_wolves.png"))));

    // A missing layer B leaves the tinted layer A alone.
    ASSERT_TRUE(solid(QColor(0, 0, 0), 8).save(templates.filePath(layerA), "PNG"));
    templates.remove(QStringLiteral("logo_%1_B.png").arg(pair, 4, 10, QLatin1Char('0')));
    // The failed attempt has already used a draw. Without seeding again the next one could ask for
    // another pair, for which no files exist.
    g_Random.seed(5);
    g_Random.reload();
    EXPECT_TRUE(m_db->create_random_team_logo(team));
    // Layer A was black this time, so a white result shows that the tint was applied: 0 screened
    // with 255 gives 255.
    EXPECT_EQ(colourOf(QImage(teamFolder()->filePath(QStringLiteral("riverton_wolves.png")))), QColor(Qt::white));
}

TEST_F(LogoTest, TeamLogoIsReadOnceWhileCachingAndCountedEachTime)
{
    CTeam* team = makeTeam(QStringLiteral("Riverton"), QStringLiteral("Wolves"));
    ASSERT_TRUE(writePng(teamFolder(), QStringLiteral("riverton_wolves.png"), Qt::red));
    EXPECT_EQ(colourOf(team->GetLogo()), QColor(Qt::red));
    EXPECT_TRUE(team->HasLogo());
    // With the file gone, a second read from disk would fail, so a red logo can only come from the
    // cache.
    teamFolder()->remove(QStringLiteral("riverton_wolves.png"));
    EXPECT_EQ(colourOf(team->GetLogo()), QColor(Qt::red));  // from memory
    EXPECT_EQ(g_LogoCounters.readFromDisk, 1);
    EXPECT_EQ(g_LogoCounters.readFromMemory, 1);
    EXPECT_EQ(g_LogoCounters.createdRandom, 0);
}

TEST_F(LogoTest, WithoutCachingEveryCallReadsTheFileAgain)
{
    g_LogoCacheMode = 0;
    CTeam* team = makeTeam(QStringLiteral("Riverton"), QStringLiteral("Wolves"));
    ASSERT_TRUE(writePng(teamFolder(), QStringLiteral("riverton_wolves.png"), Qt::red));
    EXPECT_EQ(colourOf(team->GetLogo()), QColor(Qt::red));
    // The file changes between the two calls. Green in the second shows that nothing was kept from
    // the first.
    ASSERT_TRUE(writePng(teamFolder(), QStringLiteral("riverton_wolves.png"), Qt::green));
    EXPECT_EQ(colourOf(team->GetLogo()), QColor(Qt::green));
    // HasLogo tells whether a picture is cached, not whether one can be shown, so it is false here
    // even though GetLogo has just returned one.
    EXPECT_FALSE(team->HasLogo());
    EXPECT_EQ(g_LogoCounters.readFromDisk, 2);
    EXPECT_EQ(g_LogoCounters.readFromMemory, 0);
}

TEST_F(LogoTest, TeamWithoutLogoGetsARandomOneOrAnEmptyPicture)
{
    // Caching is off and another team is loaded first, so a picture left over from that load would
    // show up in the team without a logo.
    g_LogoCacheMode = 0;
    CTeam* loaded = makeTeam(QStringLiteral("Riverton"), QStringLiteral("Wolves"));
    ASSERT_TRUE(writePng(teamFolder(), QStringLiteral("riverton_wolves.png"), Qt::red));
    EXPECT_FALSE(loaded->GetLogo().isNull());

    // No templates: the team shows no logo, and certainly not the one loaded before.
    CTeam* bare = makeTeam(QStringLiteral("Lakeside"), QString());
    EXPECT_TRUE(bare->GetLogo().isNull());
    // The counter counts attempts: it rises to 1 although no templates existed, and to 2 after the
    // successful one below.
    EXPECT_EQ(g_LogoCounters.createdRandom, 1);

    seedAndWriteTemplates(17);
    g_LogoCacheMode = 1;
    EXPECT_EQ(colourOf(bare->GetLogo()), QColor(Qt::white));
    // With an empty nickname the file name is the team name alone, without a trailing underscore.
    EXPECT_TRUE(QFile::exists(teamFolder()->filePath(QStringLiteral("lakeside.png"))));
    EXPECT_TRUE(bare->HasLogo());
    EXPECT_EQ(g_LogoCounters.createdRandom, 2);
}

TEST_F(LogoTest, HistoricalTopLeagueClubsFallBackOnTheLeagueLogo)
{
    ASSERT_TRUE(writePng(leagueFolder(), QStringLiteral("national_hockey_league.png"), Qt::blue));
    struct Case {
        uint16_t mode;
        int32_t league;
        bool simulation;
        bool fallback;
    };
    // The fallback needs game mode 2, league 0 and a running simulation together. Each of the
    // other three rows breaks just one of these conditions.
    const Case cases[] = {{2, 0, true, true}, {0, 0, true, false}, {2, 1, true, false}, {2, 0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.league << " " << c.simulation);
        state.game_mode = c.mode;
        g_CSim = c.simulation ? &m_sim : nullptr;
        // No logo file is written for this club, while the default league logo exists in each
        // case. The result of LoadLogo thus depends only on the three conditions.
        CTeam* team = makeTeam(QStringLiteral("Old Town"), QStringLiteral("Pioneers"), c.league);
        EXPECT_EQ(team->LoadLogo(), c.fallback);
    }
}

TEST_F(LogoTest, NoGameMeansNoLogoAndNoCrash)
{
    CTeam* team = makeTeam(QStringLiteral("Riverton"), QStringLiteral("Wolves"));
    // The league is a local object without a file of its own. Its calls must cope with the missing
    // database just as those of the team do.
    CLeague league;
    league.m_sName = QStringLiteral("Test League");
    g_DATABASE = nullptr;
    EXPECT_FALSE(team->LoadLogo());
    EXPECT_TRUE(team->GetLogo().isNull());
    EXPECT_FALSE(league.LoadLogo());
    EXPECT_TRUE(league.GetLogo().isNull());
    // The four calls together add one disk read to the counter, although nothing could be loaded.
    // No random logo is counted, because without a database none is attempted.
    EXPECT_EQ(g_LogoCounters.readFromDisk, 1);
    EXPECT_EQ(g_LogoCounters.createdRandom, 0);
    g_DATABASE = m_db.get();
}

TEST_F(LogoTest, CountersStopAtTheirMaximum)
{
    CTeam* team = makeTeam(QStringLiteral("Riverton"), QStringLiteral("Wolves"));
    ASSERT_TRUE(writePng(teamFolder(), QStringLiteral("riverton_wolves.png"), Qt::red));
    // The first call fills the cache, so that the next one goes through the memory counter.
    team->GetLogo();
    // One more increment would overflow a signed 32-bit integer, which is undefined in C++. The
    // counter has to stay at its maximum instead.
    g_LogoCounters.readFromMemory = std::numeric_limits<int32_t>::max();
    team->GetLogo();
    EXPECT_EQ(g_LogoCounters.readFromMemory, std::numeric_limits<int32_t>::max());
}

TEST_F(LogoTest, LeagueLogoIsCachedUntilTheCacheIsCleared)
{
    CLeague league;
    league.m_sName = QStringLiteral("Mid. Valley League");
    ASSERT_TRUE(writePng(leagueFolder(), QStringLiteral("mid__valley_league.png"), Qt::red));
    EXPECT_EQ(colourOf(league.GetLogo()), QColor(Qt::red));
    // The file is now green, but the cached red picture is still returned. A changed logo file
    // shows only after ClearLogoCache.
    ASSERT_TRUE(writePng(leagueFolder(), QStringLiteral("mid__valley_league.png"), Qt::green));
    EXPECT_EQ(colourOf(league.GetLogo()), QColor(Qt::red));
    league.ClearLogoCache();
    EXPECT_EQ(colourOf(league.GetLogo()), QColor(Qt::green));

    // With caching off the logo is still shown, read anew each time.
    league.ClearLogoCache();
    g_LogoCacheMode = 0;
    EXPECT_EQ(colourOf(league.GetLogo()), QColor(Qt::green));
    // With caching off the league keeps no picture, so the pointer is still null after GetLogo.
    EXPECT_EQ(league.m_pLogo, nullptr);
}

TEST_F(LogoTest, LeagueWithoutLogoGetsARandomOne)
{
    CLeague league;
    league.m_sName = QStringLiteral("Coast League");
    // This failed attempt must not be remembered: the next GetLogo tries again and succeeds once
    // templates exist.
    EXPECT_TRUE(league.GetLogo().isNull());  // no templates

    seedAndWriteTemplates(23);
    // GetLogo is bound by reference here, so the league must outlive the checks that follow.
    const QImage& logo = league.GetLogo();
    ASSERT_FALSE(logo.isNull());
    // Layer B in black over a white layer A.
    EXPECT_EQ(colourOf(logo), QColor(Qt::white));
    // The right half stays black, unlike a team logo, where the second colour is screened over
    // layer B.
    EXPECT_EQ(QColor(logo.pixel(7, 7)), QColor(Qt::black));
    // The new logo is also saved in the league folder, under the league name in lower case with an
    // underscore for the space.
    EXPECT_TRUE(QFile::exists(leagueFolder()->filePath(QStringLiteral("coast_league.png"))));
}

}  // namespace
