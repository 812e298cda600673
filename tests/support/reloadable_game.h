// A fixture world's game of its own that a test plays, saves, closes and loads again as a program started afresh
// loads it: its program folders and settings, the day's simulation objects, and its database.
#pragma once

#include "database/database.h"
#include "database/league_event_calendar.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "world/game_settings.h"
#include "world/personal.h"
#include "world/save_slot_index.h"

#include <QtCore/QString>
#include <gtest/gtest.h>

namespace rkv_test {

// Holds the world's simulation, game settings and save slots in place of the program's while it lives (the
// rolling backups and the autosave off, one continue a day), and opens the game's database under `folderName`.
class ReloadableGame
{
public:
    ReloadableGame(int clubs, const QString& folderName)
        : m_world(clubs), m_folderName(folderName), m_previousSim(g_CSim), m_previousSettings(g_GameSettings),
          m_previousIndex(g_SaveSlotIndex), m_previousCalendar(leagueEventCalendar()),
          m_previousManager(g_CurrentManagerIndex)
    {
        g_CSim = &m_sim;
        g_GameSettings = &m_settings;
        g_SaveSlotIndex = &m_index;
        m_programSettings.settings.rolling_saves = 0;
        m_settings.autosave_frequency = 4;  // never: the test saves by itself
        m_settings.day_by_day = true;       // one continue, one day
        open();
    }
    ~ReloadableGame()
    {
        m_db->CloseGame(false);
        m_world.relinkWorld();
        delete m_db;
        g_DATABASE = nullptr;
        setLeagueEventCalendar(m_previousCalendar);
        g_CurrentManagerIndex = m_previousManager;
        g_SaveSlotIndex = m_previousIndex;
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }
    ReloadableGame(const ReloadableGame&) = delete;
    ReloadableGame& operator=(const ReloadableGame&) = delete;

protected:
    bool save()
    {
        const bool saved = m_db->SaveGame();
        EXPECT_TRUE(saved) << m_db->LastError().toStdString();
        return saved;
    }
    // Closes the game and loads it into a new database, its generator seeded anew as a program started afresh
    // seeds it: the game's draws must come from the save.
    bool closeAndLoad()
    {
        m_db->CloseGame(false);
        m_world.relinkWorld();
        delete m_db;
        g_Random.seed(++m_sessions);
        open();
        const bool loaded = m_db->LoadGame(false);
        EXPECT_TRUE(loaded) << m_db->LastError().toStdString();
        m_world.relinkWorld();
        return loaded;
    }

    ScopedProgramFolders m_folders;
    ScopedSettings m_programSettings;
    FixtureWorld m_world;
    CSim m_sim;
    GameSettings m_settings;
    SaveSlotIndex m_index;
    DATABASE* m_db = nullptr;

private:
    void open()
    {
        m_db = new DATABASE(m_folderName);
        g_DATABASE = m_db;
        m_db->CreateGameFolders();
        setLeagueEventCalendar(&m_db->m_lLeagueEvents);
    }

    QString m_folderName;
    uint32_t m_sessions = 0;
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    SaveSlotIndex* m_previousIndex;
    QList<LeagueEvent*>* m_previousCalendar;
    int32_t m_previousManager;
};

}  // namespace rkv_test
