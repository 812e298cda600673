// A club whose own id is damaged (one flipped bit: the club at place 6 reads 131078): the load refuses it at once,
// naming the file and the field, and a world that holds it after two played days is not saved over the good save.
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "sim/day_advance.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "support/saved_game_folder.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/save_slot_index.h"
#include "world/teams/team.h"
#include "world/teams/team_files.h"
#include "world/world_state.h"

#include <QtCore/QBuffer>
#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

constexpr int kClubs = 8;
constexpr int kDamagedClub = 6;
// Flipping bit 17 adds 131072 to 6. The low 16 bits still read 6, so an id cut down to uint16_t,
// the width the games use for their teams, would look undamaged.
constexpr int32_t kFlippedId = kDamagedClub ^ (1 << 17);  // 131078

// Runs a small playable league against a real save folder, with the simulation, settings, save
// index, calendar and database globals pointed at the fixture's own objects. A test saves, damages
// an id in the file or in memory, then saves or loads again and reads the refusal from LastError.
class DamagedClubIdTest : public ::testing::Test
{
protected:
    // The old globals are read in the initialiser list, before the body overwrites them, so the
    // destructor can put them back.
    DamagedClubIdTest()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousIndex(g_SaveSlotIndex),
          m_previousCalendar(leagueEventCalendar())
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_SaveSlotIndex = &m_index;
        m_programSettings.settings.rolling_saves = 0;
        settings.autosave_frequency = 4;  // never: the test saves by itself
        g_SimScreenShown = false;
        open();
        world.league->m_bPlayable = true;
        world.generateRosters(5);
        world.readyForGames();
        // Four days of four games in which each of the eight clubs plays once a day, since home
        // and away lie four places apart. On day 1, game 3 is club 4 at home to club 0, because (3
        // + 1 + 4) % 8 wraps round.
        for (int d = 0; d < 4; ++d)
            for (int g = 0; g < kClubs / 2; ++g) {
                auto* game = new Game;
                // Taken before the append, so the id equals the place the game gets in the
                // league's list.
                game->m_iId = world.league->m_lGames.size();
                game->m_iLeagueId = world.league->m_iId;
                game->m_iTournamentId = -1;
                game->m_Date = FixtureWorld::kToday.addDays(d);
                game->m_nHomeTeamId = uint16_t((g + d) % kClubs);
                game->m_nAwayTeamId = uint16_t((g + d + kClubs / 2) % kClubs);
                game->m_nType = GAME_REGULAR_SEASON;
                world.league->m_lGames.append(game);
            }
    }
    // The game is closed while its database still exists. The calendar pointer leads into that
    // database, so it is put back along with the other globals after the delete.
    ~DamagedClubIdTest() override
    {
        m_db->CloseGame(false);
        world.relinkWorld();
        delete m_db;
        g_DATABASE = nullptr;
        setLeagueEventCalendar(m_previousCalendar);
        g_SaveSlotIndex = m_previousIndex;
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    // Every new DATABASE brings its own event list, so the global calendar has to be pointed at it
    // again each time; otherwise it would still lead into the deleted one.
    void open()
    {
        m_db = new DATABASE(QStringLiteral("DamagedId.lg"));
        g_DATABASE = m_db;
        m_db->CreateGameFolders();
        setLeagueEventCalendar(&m_db->m_lLeagueEvents);
    }

    // Replaces m_db with a new object on the same folder, so what is loaded comes from the files.
    // The result is kept in a variable so that the relinking runs after a refused load too, and
    // LastError afterwards belongs to the new database.
    bool closeAndLoad()
    {
        m_db->CloseGame(false);
        world.relinkWorld();
        delete m_db;
        open();
        const bool loaded = m_db->LoadGame(false);
        world.relinkWorld();
        return loaded;
    }

    QDir gameDir() const { return QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(QStringLiteral("DamagedId.lg")); }

    // Simulates the current day before moving the date on, so playDays(2) plays the first two
    // scheduled days and leaves the date two days later.
    void playDays(int days)
    {
        for (int d = 0; d < days; ++d) {
            sim.simulateDay(false);
            AdvanceWorldDate();
        }
    }

    FixtureWorld world{kClubs};
    CSim sim;
    GameSettings settings;
    DATABASE* m_db = nullptr;

private:
    rkv_test::ScopedProgramFolders m_folders;
    rkv_test::ScopedSettings m_programSettings;
    SaveSlotIndex m_index;
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    SaveSlotIndex* m_previousIndex;
    QList<LeagueEvent*>* m_previousCalendar;
};

TEST_F(DamagedClubIdTest, AFlippedClubIdInTheFileIsRefusedAtTheFirstLoadNamingFileAndField)
{
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
    // The same world with the club's id damaged, written over the saved club file.
    g_TeamList.at(kDamagedClub)->id = kFlippedId;
    QByteArray bytes;
    {
        // The inner block destroys the stream and the buffer before the bytes are written to disk.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        ASSERT_TRUE(writeTeamFile(out, g_TeamList));
    }
    // The id in memory is put right again, so the damage exists only in the file about to be
    // written.
    g_TeamList.at(kDamagedClub)->id = kDamagedClub;
    QFile teams(gameDir().filePath(kTeamsFile));
    ASSERT_TRUE(teams.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(teams.write(bytes), bytes.size());
    teams.close();

    EXPECT_FALSE(closeAndLoad());
    const std::string error = m_db->LastError().toStdString();
    EXPECT_NE(error.find("teams.dat"), std::string::npos) << error;
    EXPECT_NE(error.find("club 6: id 131078"), std::string::npos) << error;
    // A refused load must leave no partly read world behind in the global lists.
    EXPECT_TRUE(rkv_test::worldListsEmpty());
}

TEST_F(DamagedClubIdTest, AWorldWithTheDamagedIdIsNotSavedOverTheGoodSaveAfterTwoDays)
{
    ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
    // A snapshot of the whole folder, so the later comparison notices a change to any saved file,
    // not just to the club file.
    const rkv_test::FolderFiles good = rkv_test::folderFiles(gameDir());
    const QDate saved = g_WorldState->current_date;

    // This time the damage is in memory only, after the good save, and the two days are played
    // with it in place.
    g_TeamList.at(kDamagedClub)->id = kFlippedId;
    playDays(2);
    ASSERT_EQ(g_WorldState->current_date, saved.addDays(2));
    EXPECT_FALSE(m_db->SaveGame());
    const std::string error = m_db->LastError().toStdString();
    EXPECT_NE(error.find("teams.dat: club 6: id 131078"), std::string::npos) << error;
    EXPECT_NE(error.find("The previous save is kept"), std::string::npos) << error;
    EXPECT_EQ(rkv_test::folderFiles(gameDir()), good);

    // The folder holds the good save, and that one loads.
    ASSERT_TRUE(closeAndLoad()) << m_db->LastError().toStdString();
    // The date is back at the day of the save, two days before the world that was refused, which
    // shows that the load read the kept files.
    EXPECT_EQ(g_WorldState->current_date, saved);
    EXPECT_EQ(g_TeamList.at(kDamagedClub)->id, kDamagedClub);
}

TEST_F(DamagedClubIdTest, ClubReferencesThatNameNothingAreRefusedNamingTheField)
{
    // Each case breaks one reference through its function and names the file, the record, the
    // field and the value that the error must contain.
    struct Case {
        const char* what;
        std::function<void()> damage;
        const char* message;
    };
    const Case cases[] = {
        {"a club in no arena", [] { g_TeamList.at(2)->arenaId = 40; }, "teams.dat: club 2: arena id 40 names no arena"},
        {"an affiliate of no club", [] { g_TeamList.at(3)->parentTeams[1] = 900; },
         "teams.dat: club 3: affiliate id 900 names no club"},
        {"a league of no rules", [] { g_LeagueList.first()->m_nRulesIndex = 77; },
         "leagues.dat: league 0: rules id 77 names no rules"},
        {"a league not at its place", [] { g_LeagueList.first()->m_iId = 5; },
         "leagues.dat: league 0: id 5 is not its place in the list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.damage();
        EXPECT_FALSE(m_db->SaveGame());
        EXPECT_NE(m_db->LastError().toStdString().find(c.message), std::string::npos) << m_db->LastError().toStdString();
        // No save has succeeded yet in this test, so a club file in the folder would mean that
        // writing began before the check. This holds for the league cases too, whose error names
        // another file.
        EXPECT_FALSE(gameDir().exists(kTeamsFile)) << "nothing was written";
        world.relinkWorld();
        // All four fields are reset whichever case ran, so the next case starts with only its own
        // damage. An arena or affiliate of -1 means none and passes the check, unlike 40 or 900.
        g_TeamList.at(2)->arenaId = -1;
        g_TeamList.at(3)->parentTeams[1] = -1;
        g_LeagueList.first()->m_nRulesIndex = 0;
        g_LeagueList.first()->m_iId = 0;
    }
    // With every field reset the same world saves, so the refusals above came from the damaged
    // references and not from the fixture.
    EXPECT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
}

}  // namespace
