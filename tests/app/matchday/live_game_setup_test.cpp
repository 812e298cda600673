// What the live game screen takes from the world: who coaches the game, its horn and arena picture by the files
// that exist, and the speeds and watch mode kept in the settings file.
#include "app/matchday/live_game_setup.h"
#include "database/trophy_pictures.h"

#include "foundation/settings_file.h"
#include "foundation/globals.h"
#include "support/test_environment.h"
#include "world/person.h"
#include "world/personal.h"
#include "foundation/settings.h"
#include "world/teams/team.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A team of its own id, kind and name (teams are not copied).
struct Team : CTeam {
    // The constructor sets what the tests depend on: the id for coaching, the type to tell clubs
    // from national teams, and the name for the file names.
    Team(int idIn, uint16_t type, const char* nameIn)
    {
        id = idIn;
        teamType = type;
        name = QString::fromLatin1(nameIn);
    }
};

TEST(LiveGameCoachingTest, WhoCoachesByJobClubAndNationalTeam)
{
    const Team home(3, TEAM_TYPE_CLUB, "Harbour");
    const Team away(5, TEAM_TYPE_CLUB, "Ridge");
    // The home nation has the same id as the home club on purpose, so that matching a manager's
    // club against a national team would be noticed.
    const Team homeNation(3, TEAM_TYPE_NATIONAL, "Norland");
    const Team awayNation(7, TEAM_TYPE_NATIONAL, "Sudmark");
    struct Case {
        const char* what;
        bool withManager;
        int32_t job;
        int32_t club;
        int32_t nation;
        bool national;
        bool watchOnly, home, away;
    };
    // In a club game the manager must hold the combined job at one of the two clubs; either job
    // alone leaves him watching. An id of -1 stands for no club or no national team.
    const Case cases[] = {
        {"no manager", false, JOB_GM_HEAD_COACH, 3, -1, false, true, false, false},
        {"GM and coach of the home club", true, JOB_GM_HEAD_COACH, 3, -1, false, false, true, false},
        {"GM and coach of the away club", true, JOB_GM_HEAD_COACH, 5, -1, false, false, false, true},
        {"general manager only", true, JOB_GENERAL_MANAGER, 3, -1, false, true, false, false},
        {"head coach only", true, JOB_HEAD_COACH, 5, -1, false, true, false, false},
        {"another club", true, JOB_GM_HEAD_COACH, 9, -1, false, true, false, false},
        {"no club", true, JOB_GM_HEAD_COACH, -1, -1, false, true, false, false},
        // A national-team game asks for the manager's national team only, whatever his club job.
        {"coach of the home nation", true, JOB_GENERAL_MANAGER, 9, 3, true, false, true, false},
        {"coach of the away nation", true, JOB_GENERAL_MANAGER, 3, 7, true, false, false, true},
        {"club of the same id, no national team", true, JOB_GM_HEAD_COACH, 3, -1, true, true, false, false},
        {"another nation", true, JOB_GM_HEAD_COACH, 3, 8, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPersonal manager;
        manager.job = c.job;
        manager.teamId = c.club;
        manager.nationalTeamId = c.nation;
        // The national flag merely selects the pair of teams. The function is not told about it
        // and has to see from the teams which kind of game it is.
        const LiveGameCoaching got = c.national
                                         ? liveGameCoaching(c.withManager ? &manager : nullptr, &homeNation, &awayNation)
                                         : liveGameCoaching(c.withManager ? &manager : nullptr, &home, &away);
        EXPECT_EQ(got.watchOnly, c.watchOnly);
        EXPECT_EQ(got.homeCoached, c.home);
        EXPECT_EQ(got.awayCoached, c.away);
    }
    // Teams missing: nobody coaches, nothing breaks.
    CPersonal manager;
    manager.job = JOB_GM_HEAD_COACH;
    manager.teamId = 3;
    EXPECT_TRUE(liveGameCoaching(&manager, nullptr, &away).watchOnly);
    // A missing opponent does not matter to the manager of the home club, who still coaches.
    EXPECT_FALSE(liveGameCoaching(&manager, &home, nullptr).watchOnly);
}

// The folders are created first because opening a file for writing does not create them. A failed
// assertion leaves this helper only, and the calling test goes on.
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

TEST(LiveGameFilesTest, TheHomeClubsOwnHornElseTheDefaultAndNoneWithoutAHomeTeam)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir horns(dir.path());
    const Team home(1, TEAM_TYPE_CLUB, "Port St. Clair");
    QString logo;
    // The expected file name is taken from the team, so the test does not depend on how spaces and
    // dots in the club name are turned into a file name.
    home.GetLogoFileName(logo, false);
    // The default path is returned although no such file has been created in the folder, so a
    // result here does not prove that the file exists.
    EXPECT_EQ(goalHornPathIn(horns, &home), horns.filePath(QStringLiteral("default.wav")));
    touch(horns.filePath(logo + QStringLiteral(".wav")));
    EXPECT_EQ(goalHornPathIn(horns, &home), horns.filePath(logo + QStringLiteral(".wav")));
    EXPECT_TRUE(goalHornPathIn(horns, nullptr).isEmpty());
    // Without an open game there is no sounds folder at all.
    EXPECT_TRUE(goalHornPath(&home).isEmpty());
    EXPECT_TRUE(crowdSoundPath().isEmpty());
    EXPECT_TRUE(booSoundPath().isEmpty());
}

TEST(LiveGameFilesTest, TheArenaPictureIsTheNewestOfItsWidthThenTheUndatedOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir graphics(dir.path());
    const Team team(1, TEAM_TYPE_CLUB, "Harbour");
    QString logo;
    team.GetLogoFileName(logo, false);
    EXPECT_TRUE(arenaBackgroundPathIn(graphics, &team, 1280, 2030).isEmpty()) << "no folder";
    const QString plural = graphics.filePath(QStringLiteral("arena_backgrounds/"));
    touch(plural + logo + QStringLiteral("_1280.png"));
    // A width of 1600 is served by the 1280 picture, and further down 2560 by the 1920 one: the
    // wanted width selects one of these sizes and is not itself part of the name.
    EXPECT_EQ(arenaBackgroundPathIn(graphics, &team, 1600, 2030), plural + logo + QStringLiteral("_1280.png"));
    EXPECT_TRUE(arenaBackgroundPathIn(graphics, &team, 1920, 2030).isEmpty()) << "no 1920 picture";
    // The singular folder wins when it exists; within it the newest year up to next year.
    const QString folder = graphics.filePath(QStringLiteral("arena_background/"));
    touch(folder + logo + QStringLiteral("_1920_2020.png"));
    touch(folder + logo + QStringLiteral("_1920_2031.png"));
    touch(folder + logo + QStringLiteral("_1920_2032.png"));  // two years ahead: not looked for
    // For the year 2030 the search may reach 2031, so the picture of 2031 wins over that of 2020,
    // and the one of 2032 is ignored.
    EXPECT_EQ(arenaBackgroundPathIn(graphics, &team, 1920, 2030), folder + logo + QStringLiteral("_1920_2031.png"));
    // For 2025 the latest year allowed is 2026, which leaves the picture of 2020.
    EXPECT_EQ(arenaBackgroundPathIn(graphics, &team, 2560, 2025), folder + logo + QStringLiteral("_1920_2020.png"));
    EXPECT_TRUE(arenaBackgroundPathIn(graphics, &team, 1280, 2030).isEmpty()) << "the plural folder is not read";
    EXPECT_TRUE(arenaBackgroundPathIn(graphics, nullptr, 1920, 2030).isEmpty());
    EXPECT_TRUE(arenaBackgroundPath(&team, 1920).isEmpty()) << "no open game";
}

class LiveGameSpeedsStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The stored speeds go through the global settings pointer, so each test puts its own
        // object there and TearDown restores the earlier one.
        m_previous = g_CSettings;
        g_CSettings = &m_settings;
    }
    void TearDown() override { g_CSettings = m_previous; }

    // The values as the settings file holds them, read into a fresh object.
    LiveGameSpeeds reread()
    {
        // Reading into a new object shows what reached the file, since m_settings would return the
        // stored values even if nothing had been written.
        CSettings fresh;
        g_CSettings = &fresh;
        EXPECT_TRUE(readSettingsFile());
        const LiveGameSpeeds s = storedLiveGameSpeeds();
        // The pointer must leave the local object before the function returns. The check above is
        // non-fatal, so this line is reached even when reading fails.
        g_CSettings = &m_settings;
        return s;
    }

    rkv_test::ScopedProgramFolders m_folders;
    CSettings m_settings;
    CSettings* m_previous = nullptr;
};

TEST_F(LiveGameSpeedsStoreTest, EachValueReachesTheSettingsFile)
{
    // Nothing has been stored yet, so these are the values of untouched settings.
    const LiveGameSpeeds defaults = storedLiveGameSpeeds();
    EXPECT_EQ(defaults.clockLevel, 2);
    EXPECT_EQ(defaults.playByPlayLevel, 2);
    EXPECT_EQ(defaults.watchMode, 4);
    storeClockSpeed(4);
    storePlayByPlaySpeed(0);
    storeWatchMode(1);
    LiveGameSpeeds s = reread();
    EXPECT_EQ(s.clockLevel, 4);
    EXPECT_EQ(s.playByPlayLevel, 0);
    EXPECT_EQ(s.watchMode, 1);
    // A level the options do not offer is kept as it came; a watch mode that does not exist is not.
    storePlayByPlaySpeed(7);
    // Neither 6 nor -1 is a watch mode, so the 1 stored before must still be in the file.
    storeWatchMode(6);
    storeWatchMode(-1);
    // A negative clock level is refused and 4 stays, unlike the too high play-by-play level, which
    // is kept.
    storeClockSpeed(-3);
    s = reread();
    EXPECT_EQ(s.playByPlayLevel, 7);
    EXPECT_EQ(s.watchMode, 1);
    EXPECT_EQ(s.clockLevel, 4);
}

// Without a settings object, storing does nothing and reading gives the same defaults as untouched
// settings, 2, 2 and 4.
TEST(LiveGameSpeedsWithoutSettingsTest, TheDefaultsAndNothingStored)
{
    CSettings* previous = g_CSettings;
    g_CSettings = nullptr;
    storeClockSpeed(1);
    const LiveGameSpeeds s = storedLiveGameSpeeds();
    EXPECT_EQ(s.clockLevel, 2);
    EXPECT_EQ(s.playByPlayLevel, 2);
    EXPECT_EQ(s.watchMode, 4);
    // The pointer is global, so it is put back for the tests that run later in the same program.
    g_CSettings = previous;
}

}  // namespace
