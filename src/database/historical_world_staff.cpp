// The historical world's people and clubs: new staff for every club and a free pool, the coaches' ways of judging
// players, the game folder and shared tables, staff contracts, the computer's set-up of the clubs, the clubs'
// history cut at the season and the rosters in their order.
#include "database/historical_world.h"

#include "database/database.h"
#include "engine/tactic.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "foundation/settings.h"
#include "world/city.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/state.h"
#include "world/teams/team.h"
#include "world/texts/text_engine.h"
#include "world/tournaments/tournament.h"
#include "world/world_lookups.h"
#include "world/world_state.h"

#include <algorithm>

namespace historical_world {

namespace {

// Peoples and readies the clubs of a historical world through steps that work on the shared global
// lists of teams, persons, players and leagues. generateStaff creates the staff that
// addPhilosophies and setStaffContracts then go through, so it has to run before them.
// trimTeamHistory, besides cutting records, settles which club each franchise player belongs to,
// and orderRosters groups players by that result, so it belongs after it. The Work argument
// carries the season year and the tables from old player positions to new ids.
constexpr uint16_t kNoNation = 9999;

CPersonal* newStaff(int32_t job, int32_t teamId)
{
    return CPersonal::AppendFictionalStaff(job, teamId);
}

// The nation of the state of the club's city; 9999 when any link is missing.
uint16_t nationOfClub(const CTeam& team)
{
    const City* city = City::get(team.cityId);
    const State* state = city ? State::get(city->stateIndex) : nullptr;
    // The range test comes before the cast, so a negative index or one of 9999 and above gives
    // kNoNation instead of wrapping into some other nation's number.
    return state && state->nationIndex >= 0 && state->nationIndex < kNoNation ? uint16_t(state->nationIndex)
                                                                               : kNoNation;
}

// A retired number's player through his old position: his new active id, the complement of his new retired
// id, or no place (false) when he is in neither list.
bool renumberRetiredNumber(const Work& work, RetiredNumber& entry)
{
    const int32_t old = entry.personId;
    // Old positions number the active players first and the retired ones after them. A negative id
    // is a complement: with 500 old active players, -1 gives position 500 and -3 gives 502.
    const int32_t position = old >= 0 ? old : work.oldActivePlayers + (-1 - old);
    // The active table is asked first, so a position found in both counts as active. The entry is
    // changed only when a player is found.
    if (work.playerIds.contains(position)) {
        entry.personId = RetiredNumber::PersonOfActivePlayer(work.playerIds.value(position));
        return true;
    }
    if (work.retiredIds.contains(position)) {
        entry.personId = RetiredNumber::PersonOfRetiredPlayer(work.retiredIds.value(position));
        return true;
    }
    return false;
}

}  // namespace

void generateStaff(const Work& work)
{
    for (int t = 0; t < g_TeamList.size(); ++t) {
        CTeam* team = g_TeamList.at(t);
        // Inactive clubs get no staff, but their retired numbers are still filtered and renumbered
        // below.
        if (team->active) {
            stepProgress(t, tr("Generate Team Staff"));
            for (int32_t& slot : team->coachingStaffSlots)
                slot = -1;
            const uint16_t nation = nationOfClub(*team);
            // Holds only the leaders created in this pass, so a manager, coach or owner the club
            // already had keeps his own nation.
            QList<CPersonal*> leaders;
            if (team->GetGeneralManager() == -1) {
                CPersonal* gm = newStaff(JOB_GENERAL_MANAGER, team->id);
                team->generalManagerId = gm->id;
                leaders.append(gm);
            }
            if (team->headCoachId == -1) {
                CPersonal* coach = newStaff(JOB_HEAD_COACH, team->id);
                team->headCoachId = coach->id;
                leaders.append(coach);
            }
            if (team->GetOwner() == -1)
                leaders.append(newStaff(JOB_TEAM_OWNER, team->id));
            // Unlike the three leaders, these posts are filled without asking whether the club has
            // them, so a second run would add another set.
            for (int s = 0; s < 4; ++s)
                newStaff(JOB_SCOUT, team->id);
            newStaff(JOB_ASSISTANT_COACH, team->id);
            team->coachingStaffSlots[COACH_SLOT_TRAINER] = newStaff(JOB_TRAINER, team->id)->id;
            // Runs once the trainer's slot is set and the club's assistant coach exists.
            team->AssignCoachingStaff();
            if (nation != kNoNation)
                for (CPersonal* person : qAsConst(leaders))
                    person->nation = nation;
        }
        QList<RetiredNumber> kept;
        // The entry is a copy, so renumbering leaves the list being walked unchanged; survivors
        // are collected in kept, which then replaces it. In a world starting in 1980, a number
        // retired in 1979 can stay and one from 1980 is dropped.
        for (RetiredNumber entry : qAsConst(team->retiredNumbers)) {
            // A number of this season or later has not been retired yet; one naming a player this world does not
            // have honours nobody.
            if (entry.year >= work.year || !renumberRetiredNumber(work, entry))
                continue;
            kept.append(entry);
        }
        team->retiredNumbers = kept;
    }
    // The free pool belongs to no club (team -1): 20 rounds of four jobs make 80 people, and the
    // 30 scouts below bring it to 110.
    for (int round = 0; round < 20; ++round)
        for (int32_t job : {JOB_GENERAL_MANAGER, JOB_HEAD_COACH, JOB_ASSISTANT_COACH, JOB_TRAINER})
            newStaff(job, -1);
    for (int s = 0; s < 30; ++s)
        newStaff(JOB_SCOUT, -1);
}

void addPhilosophies()
{
    // The staff generator gives a new head coach the fourteen standard ways already; one without them gets them
    // here, and none gets them twice.
    for (int i = 0; i < g_PersonalList.size(); ++i) {
        CPersonal* staff = g_PersonalList.at(i);
        stepProgress(i, tr("Generate Team Staff"));
        if ((staff->job == JOB_GM_HEAD_COACH || staff->job == JOB_HEAD_COACH) && staff->philosophies.isEmpty())
            staff->AddStandardPhilosophies();
    }
}

void finishFolderAndTables(DATABASE& db)
{
    db.CreateGameFolders();
    db.m_bGameLoaded = true;
    db.LinkPersonNames();
    DATABASE::CreateConcernTable();
    if (db.m_bStorylinesOn)
        db.load_storylines();

    for (CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || !league->m_bActive)
            continue;
        league->m_nSeasonPhase = 2;  // the off-season
        for (CTeam* team : qAsConst(g_TeamList))
            if (team->leagueId == league->m_iId)
                team->InitDraftPicks(true);
    }
}

void setStaffContracts()
{
    for (CPersonal* staff : qAsConst(g_PersonalList)) {
        // Whether the club can be found decides the branch: club staff get a contract, everyone
        // else goes on as a free agent.
        const CTeam* team = CTeam::get(staff->teamId);
        if (team) {
            staff->salary = staff->GetSalaryDemand(CLeague::get(team->leagueId));
            // The cast drops the fraction, so a draw of 3.7 gives 2 + 3 = 5 years, and any draw
            // below 1 gives the minimum of 2.
            staff->contractYears = uint16_t(2 + int(g_Random.randScaled(4.0)));
            staff->SetLastJobSalary(staff->salary);
            continue;
        }
        staff->salary = 0;
        // Free agents have no club to take a nation from, so one is drawn: below 0.6 Canada,
        // otherwise the United States. If the nation is not found, nation and birthplace stay as
        // they were.
        const int nation = findNationByName(g_Random.rand() < 0.6 ? QStringLiteral("Canada")
                                                                   : QStringLiteral("The United States"));
        if (const Nation* home = Nation::get(nation)) {
            staff->nation = uint16_t(nation);
            const int32_t city = home->PickRandomCity(false);
            if (city >= 0)
                staff->birthCity = city;
        }
    }
}

void runTeamAi(const Work& work)
{
    Q_UNUSED(work);
    for (int t = 0; t < g_TeamList.size(); ++t) {
        CTeam* team = g_TeamList.at(t);
        stepProgress(t, tr("Team AI"));
        const CLeague* league = CLeague::get(team->leagueId);
        // Budgets, training and captains are worked out only for clubs in playable leagues; the
        // franchise roster and tactics below are set for every club.
        if (league && league->m_bPlayable) {
            team->CalculateBudget();
            team->CalculateStaffBudget();
            team->KiAssignTraining(false);
            team->KiAssignCaptains(false, false);
        }
        // Emptied and rebuilt from the whole player list by FranchiseId, not teamId, so a player
        // placed with another club still counts for his franchise.
        team->franchiseRoster.clear();
        for (CPlayer* player : qAsConst(g_PlayerList))
            if (player->FranchiseId == team->id)
                team->AddToFranchiseRoster(player);
        // Addresses of the club's four tactic pointers, in the order of the first four entries of
        // g_TacticList. A shorter list leaves the remaining pointers untouched. All clubs point to
        // the same tactic objects, so changing one through a club changes it for the others.
        CTactic** tacticSlots[4] = {&team->offenceTactic, &team->defenceTactic, &team->powerPlayTactic,
                              &team->penaltyKillTactic};
        for (int s = 0; s < 4 && s < g_TacticList.size(); ++s)
            *tacticSlots[s] = g_TacticList.at(s);
    }
}

void trimTeamHistory(const Work& work, const QString& gameName)
{
    for (int t = 0; t < g_TeamList.size(); ++t) {
        CTeam* team = g_TeamList.at(t);
        stepProgress(t, tr("Team History"));
        // Walks backwards because takeAt shifts the later records down. Null records stay in
        // place, and a record of the starting year itself is deleted too.
        for (int r = team->seasonRecords.size() - 1; r >= 0; --r)
            if (team->seasonRecords.at(r) && team->seasonRecords.at(r)->seasonYear >= work.year)
                delete team->seasonRecords.takeAt(r);
    }

    delete g_TextEngine;
    g_TextEngine = new TextEngine;
    g_TextEngine->Load();
    // The last person in the list becomes the current manager, so the list must already end with
    // him when this runs.
    g_CurrentManagerIndex = int32_t(uint16_t(g_PersonalList.size() - 1));
    if (g_CSettings)
        g_CSettings->last_game = gameName;
    if (g_WorldState)
        g_WorldState->new_game = true;

    for (CLeague* league : qAsConst(g_LeagueList))
        if (league && league->m_bActive)
            league->CalculateAbilityLevels();

    for (CPlayer* player : qAsConst(g_PlayerList)) {
        // A player keeps his club only if it exists and is his franchise or is tied to it through
        // IsParentTeam; otherwise he moves to the franchise. The contract is made after that, when
        // his club is settled. Players without a franchise keep their teamId and get no contract
        // here.
        if (player->FranchiseId >= 0) {
            CTeam* team = CTeam::get(player->teamId);
            if (!team)
                player->teamId = player->FranchiseId;
            else if (player->teamId != player->FranchiseId && !team->IsParentTeam(player->FranchiseId))
                player->teamId = player->FranchiseId;
            player->CreateNewContract(true, 0, false, false);
        }
        assignNationAndBirthplace(*player);
        player->IniTeamRoles();
    }
    for (int i = 0; i < g_TournamentList.size(); ++i)
        if (CTournament* tournament = g_TournamentList.at(i)) {
            tournament->m_bActive = false;
            // The key is the position in the list, so null entries still use up a number.
            tournament->m_iKey = i;
        }
}

void orderRosters()
{
    for (CTeam* team : qAsConst(g_TeamList)) {
        QList<CPlayer*> roster;
        // Every number in the club is reset to 0 before the first new one is assigned, so no
        // player's old number remains during the assignment.
        for (CPlayer* player : qAsConst(g_PlayerList))
            if (player->teamId == team->id) {
                player->JerseyNumber = 0;
                roster.append(player);
            }
        // The order decides who is given a number first: a player of 34 comes before one of 20,
        // and equal ages go by last name. The stable sort keeps players equal in both in
        // g_PlayerList order, which makes the result repeatable.
        std::stable_sort(roster.begin(), roster.end(), [](const CPlayer* a, const CPlayer* b) {
            if (a->GetAge() != b->GetAge())
                return a->GetAge() > b->GetAge();  // the older first
            return a->GetLastName() < b->GetLastName();
        });
        for (CPlayer* player : qAsConst(roster))
            player->AssignJerseyNumber();
        team->UpdateSecondaryRoles();
    }
}

}  // namespace historical_world
