// The contract talks' test world: a league of four clubs with full rosters in its off-season, the first run by the
// human manager, with the game, the settings and the day's date the talks read, all put back afterwards.
#pragma once

#include "ai/trade_offer.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/save_slot_index.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace rkv_test {

// Reads g_WorldState on each call instead of keeping a copy, so a test that moves current_date
// changes what the person code sees at once. It is a free function without captures so that its
// address can be stored in g_PersonWorldServices.currentDate.
inline QDate contractTalksStateDate()
{
    return g_WorldState->current_date;
}

// A league of four clubs with full rosters in its off-season, 2 July; the first club is run by the human manager,
// the others by the computer.
class ContractTalksWorld : public ::testing::Test
{
protected:
    // The initialiser list notes the old globals before the body replaces them. The scoped folders
    // and program settings are members, so they are already in force when the body creates the
    // game folders.
    ContractTalksWorld()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousIndex(g_SaveSlotIndex),
          m_previousCalendar(leagueEventCalendar()), m_previousManager(g_CurrentManagerIndex)
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_SaveSlotIndex = &m_index;
        // Two settings objects are in play: this one belongs to the program and is held by the
        // scoped member, while the game's own settings are the fixture's member behind
        // g_GameSettings.
        m_programSettings.settings.rolling_saves = 0;
        settings.autosave_frequency = 4;
        g_SimScreenShown = false;
        m_db = new DATABASE(QStringLiteral("ContractTalks.lg"));
        g_DATABASE = m_db;
        m_db->CreateGameFolders();
        // The calendar points into the database object, so it is valid only while m_db lives and
        // has to be switched back at teardown.
        setLeagueEventCalendar(&m_db->m_lLeagueEvents);
        g_PersonWorldServices.currentDate = &contractTalksStateDate;
        world.league->m_bPlayable = true;
        world.league->m_dLevel = 1.0;
        world.league->m_nSeasonPhase = SEASON_OFFSEASON;
        world.league->m_FreeAgencyDate = QDate(2021, 6, 30);
        world.rules->FreeAgents = true;
        world.rules->MinimumSalary = 500000;
        world.rules->PlayerProtectedList = 0;
        world.rules->ContractMaximum = 0;
        world.generateRosters(5);
        club = world.teams.at(0);
        for (CTeam* team : world.teams) {
            team->playerBudget = 60000000;
            team->staffBudget = 5000000;
            // The club stores the manager's id, not a pointer. That id is also his position in
            // g_PersonalList, as addStaff sets it.
            team->generalManagerId = addStaff(JOB_GENERAL_MANAGER, team)->id;
        }
        manager = CPersonal::get(club->generalManagerId);
        manager->humanManager = true;
        // Only the first club's manager gets the combined job; the other clubs keep a plain
        // general manager.
        manager->job = JOB_GM_HEAD_COACH;
        // Must name the same person as the humanManager flag above, as both mark who the user is.
        g_CurrentManagerIndex = manager->id;
        g_WorldState->current_date = QDate(2020, 7, 2);
        g_WorldState->current_year = 2020;
        // Seeded after the rosters and staff exist, so a test's random draws start from the same
        // point however many numbers the setup used.
        g_Random.seed(6464);
        g_Random.reload();
    }
    ~ContractTalksWorld() override
    {
        // Deletes the offers but leaves their pointers in the list, hence the clear that follows.
        qDeleteAll(g_TradeOfferList);
        g_TradeOfferList.clear();
        g_PersonWorldServices.currentDate = nullptr;
        // The game is closed through m_db, so this has to come before the delete. The globals go
        // back in this body because sim, settings and m_index, which they point to, are destroyed
        // right after it.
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

    // With a null team the person is unemployed: team id -1 and salary 0. With a team he earns
    // 100,000.
    CPersonal* addStaff(int job, CTeam* team)
    {
        auto* person = new CPersonal;
        // Taken before the append, so the id equals the index the person will have: with 12 people
        // in the list, the new one gets id 12 and lands at index 12.
        person->id = g_PersonalList.size();
        person->job = job;
        person->teamId = team ? team->id : -1;
        person->reputation = 40;
        person->birthDate = FixtureWorld::kToday.addYears(-45);
        person->nation = CTeam::kNoNation;
        person->salary = team ? 100000 : 0;
        person->negotiating = 10;
        person->evaluateAbilities = person->evaluatePotential = 15;
        g_PersonalList.append(person);
        return person;
    }
    // A free agent of 27 who left another club at the end of June.
    CPlayer* freeAgent(double ability = 5.0)
    {
        CPlayer* player = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 5, 27, world.league);
        player->FranchiseId = -1;
        // Ability and potential are set equal, so the player has no room left to grow; a test
        // varies both through the one argument.
        player->Ability = ability;
        player->PotentialRating = ability;
        player->AcceptsTwoWay = true;
        // Nobody holds his rights: any club of the league may sign him.
        player->SetLeagueRightsTeam(world.league->GetId(), RIGHTS_RELEASED);
        return player;
    }
    // Gives the player a current contract with the club that runs out after this season.
    void lastContractYear(CPlayer* player, const CTeam* team)
    {
        Contract* current = player->GetContract(false, false);
        if (!current) {
            player->AddContract();
            // The pointer is taken after the add, since growing the list can move its elements.
            current = &player->Contracts.last();
        }
        current->TeamId = team->id;
        current->Status = CONTRACT_STATUS_CURRENT;
        current->Type = CONTRACT_TYPE_STANDARD;
        current->CurrentSeason = 0;
        // Slot 0 pays 900,000 for both kinds and every later slot is -1. With CurrentSeason at 0,
        // the season being played is thus the last one with a salary.
        for (int slot = 0; slot < Contract::kSlotCount; ++slot)
            for (int kind = 0; kind < 2; ++kind)
                current->SetSalary(slot, kind, slot == 0 ? 900000 : -1);
        // Drops contracts already agreed for later, which would otherwise follow the expiring one.
        // Going backwards keeps the unvisited indexes right after a removal; current is not used
        // from here on, as removals can shift the elements.
        for (int i = player->Contracts.size() - 1; i >= 0; --i)
            if (player->Contracts.at(i).Status == CONTRACT_STATUS_NEXT)
                player->Contracts.removeAt(i);
    }
    // Adds an ended contract with the given club and date to the player's history. His other
    // contracts, franchise and rights stay as they are, so a caller who wants a free agent must
    // start from one.
    void releaseOn(CPlayer* player, const CTeam* from, const QDate& date)
    {
        Contract ended;
        ended.TeamId = from->id;
        ended.Status = CONTRACT_STATUS_ENDED;
        ended.EndDate = date;
        player->Contracts.append(ended);
    }

    FixtureWorld world;
    CSim sim;
    GameSettings settings;
    DATABASE* m_db = nullptr;
    CTeam* club = nullptr;
    CPersonal* manager = nullptr;
    rkv_test::ScopedProgramFolders m_folders;
    rkv_test::ScopedSettings m_programSettings;
    SaveSlotIndex m_index;
    // Borrowed pointers, kept only to be put back and never deleted here.
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    SaveSlotIndex* m_previousIndex;
    QList<LeagueEvent*>* m_previousCalendar;
    int32_t m_previousManager;
};

}  // namespace rkv_test
