// The editors' small world: a cap league with player rights and a second league, full rosters, a general manager
// per club, a human manager in commissioner mode on the first club, an open game that saves and reloads, and the
// stored bytes of a player, staff member or club to tell an unchanged record from a changed one.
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
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/save_slot_index.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QBuffer>
#include <QtCore/QDataStream>
#include <gtest/gtest.h>

namespace rkv_test {

// Builds a complete game in memory for each test, with an open database behind it, and restores
// the replaced globals when the test ends. A test changes a record and compares its stored bytes
// before and after, or sends the whole world through saveAndReload to see what survives. The
// fixture owns the database object, and open is the one place that creates it, both at the start
// and on a reload.
class EditorWorld : public ::testing::Test
{
protected:
    EditorWorld()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousIndex(g_SaveSlotIndex),
          m_previousCalendar(leagueEventCalendar()), m_previousManager(g_CurrentManagerIndex)
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_SaveSlotIndex = &m_index;
        m_programSettings.settings.rolling_saves = 0;
        settings.autosave_frequency = 4;
        g_SimScreenShown = false;
        // Comes before the world is filled, so the database and its event calendar are in place
        // for the rest of the setup.
        open();
        world.league->m_bPlayable = true;
        world.rules->SalaryCap = 80000000;
        world.rules->MinimumSalary = 500000;
        world.rules->LeagueRights = true;
        other = world.addLeague(2);
        other->m_bPlayable = true;
        world.generateRosters(5);
        // Every contracted player's current deal: three seasons at 800,000 (minor 90,000) with his organisation.
        for (CPlayer* player : g_PlayerList) {
            // Passes over players without an organisation and those who already have a contract,
            // so nobody ends up with two current deals.
            if (player->GetFranchiseId() < 0 || player->GetContract(false, false))
                continue;
            player->AddContract();
            // The reference stays good only until the player's contract list changes again.
            Contract& c = player->Contracts.last();
            c.TeamId = player->GetFranchiseId();
            c.Status = CONTRACT_STATUS_CURRENT;
            for (int slot = 0; slot < 3; ++slot) {
                c.SetSalary(slot, 0, 800000);
                c.SetSalary(slot, 1, 90000);
            }
            // The dates agree with the three salary slots: 1 July 2020 to 30 June 2023 covers
            // slots 0, 1 and 2. Change one together with the other.
            c.CreatedDate = QDate(2020, 7, 1);
            c.EndDate = QDate(2023, 6, 30);
        }
        // Covers the clubs of both leagues; the human manager is then picked from those just
        // created.
        for (CTeam* team : world.teams)
            team->generalManagerId = addStaff(JOB_GENERAL_MANAGER, team)->id;
        manager = CPersonal::get(world.teams.at(0)->generalManagerId);
        manager->humanManager = true;
        manager->commissionerMode = true;
        g_CurrentManagerIndex = manager->id;
        // An entry draft of two rounds in the autumn, with each club's pick table.
        auto* draft = new Draft;
        // The list size before the append is the draft's index afterwards, and the league refers
        // to the draft by this number.
        draft->m_iId = g_DraftList.size();
        draft->m_sName = QStringLiteral("Entry Draft");
        draft->m_nRounds = 2;
        draft->SetDate(2021, 6, 25);
        g_DraftList.append(draft);
        world.league->m_iDraftIndex = draft->m_iId;
        // The draft belongs to the first league, so clubs of the second are left out. The year and
        // round count repeat the draft's own 2021 and 2 and must stay in step with them.
        for (CTeam* team : world.teams)
            if (team->GetLeagueId() == world.league->GetId())
                team->FillPickTable(false, 2021, 2);
        // Done last, so that the setup's own draws do not affect the sequence a test sees.
        g_Random.seed(8383);
        g_Random.reload();
    }
    ~EditorWorld() override
    {
        // Closing needs the live database, so the delete follows it. The pointers to sim, settings
        // and m_index are replaced before those members are destroyed.
        m_db->CloseGame(false);
        world.relinkWorld();
        delete m_db;
        g_DATABASE = nullptr;
        setLeagueEventCalendar(m_previousCalendar);
        g_CurrentManagerIndex = m_previousManager;
        g_SaveSlotIndex = m_previousIndex;
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    // Overwrites m_db without deleting the old object, so the caller must have closed and deleted
    // it first. The fixed file name lets a reload find what was saved.
    void open()
    {
        m_db = new DATABASE(QStringLiteral("Editors.lg"));
        g_DATABASE = m_db;
        m_db->CreateGameFolders();
        setLeagueEventCalendar(&m_db->m_lLeagueEvents);
    }
    // Saves the game, clears the world and loads it again.
    bool saveAndReload()
    {
        if (!m_db->SaveGame())
            return false;
        m_db->CloseGame(false);
        world.relinkWorld();
        delete m_db;
        open();
        const bool loaded = m_db->LoadGame(false);
        world.relinkWorld();
        return loaded;
    }
    CPersonal* addStaff(int job, CTeam* team)
    {
        auto* person = new CPersonal;
        // Keeps id and list index equal, which works because people are appended at the end.
        person->id = g_PersonalList.size();
        person->job = job;
        person->teamId = team ? team->id : -1;
        person->reputation = 40;
        person->birthDate = FixtureWorld::kToday.addYears(-45);
        person->birthCity = 0;
        person->nation = 0;
        person->salary = team ? 100000 : 0;
        // A null team gives an unemployed person: no club, no salary and no contract years.
        person->contractYears = team ? 2 : 0;
        person->patience = person->negotiating = person->tactics = 10;
        person->evaluateAbilities = person->evaluatePotential = 15;
        g_PersonalList.append(person);
        return person;
    }
    // Works for any type with a const Save that takes a QDataStream. Two results are equal only if
    // everything Save writes is equal, so take one copy before the edit and one after.
    template <class Record>
    static QByteArray bytes(const Record& record)
    {
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        QDataStream stream(&buffer);
        record.Save(stream);
        return out;
    }
    // Looks the club up on each call, so it follows world.teams after a reload, unlike a pointer
    // kept from before. The index must be within the list.
    CTeam* club(int i) const { return world.teams.at(i); }

    FixtureWorld world{4};
    CSim sim;
    GameSettings settings;
    DATABASE* m_db = nullptr;
    CLeague* other = nullptr;
    CPersonal* manager = nullptr;

private:
    ScopedProgramFolders m_folders;
    ScopedSettings m_programSettings;
    SaveSlotIndex m_index;
    // Not owned; they hold the globals' former values until the destructor puts them back.
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    SaveSlotIndex* m_previousIndex;
    QList<LeagueEvent*>* m_previousCalendar;
    int32_t m_previousManager;
};

}  // namespace rkv_test
