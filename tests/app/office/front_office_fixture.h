// A small league for the front office pages: three clubs with owners and arenas, a manager in control, a playoff
// tournament, and the program-wide lists, all emptied again afterwards.
#pragma once

#include "world/leagues/league_test_helpers.h"

#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "world/arena.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <gtest/gtest.h>

namespace rkv_test {

// Builds a fresh league world before each test and takes it apart afterwards. SetUp fills the
// program-wide lists that the page functions read, and keeps pointers to the same records so a
// test can change one and call the function again. The add helpers append further people, games
// and tournaments to those lists or to a list the test passes in. TearDown frees games before the
// tournaments holding them, then the people, and puts back the manager index it found.
class FrontOfficeWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousManager = g_CurrentManagerIndex;
        league = world.addLeague();
        league->m_sName = QStringLiteral("Northern League");
        league->m_bPlayable = true;
        league->m_dLevel = 0.8;  // required reputation 55
        // Takes the last rules record, so it has to run right after addLeague(), before another
        // league can add its own.
        rules = g_RulesList.last();
        for (int i = 0; i < 3; ++i) {
            CTeam* club = world.addTeam(league->m_iId);
            club->name = QStringLiteral("Club%1").arg(i);
            club->abbreviation = QStringLiteral("CL%1").arg(i);
            club->playerBudget = 10000000;
            club->staffBudget = 3000000;
            auto* arena = new Arena;
            // The id is the list's size before the append, so it equals the arena's index; tests
            // look arenas up with g_ArenaList.at(arenaId).
            arena->id = uint16_t(g_ArenaList.size());
            arena->name = QStringLiteral("Arena %1").arg(i);
            arena->capacity = 12000;
            arena->extraCapacity = 40;
            arena->quality = 3;
            g_ArenaList.append(arena);
            club->arenaId = arena->id;
            clubs.append(club);
            CPersonal* owner = addStaff(JOB_TEAM_OWNER, club->id);
            owner->confidence = 60;
            owner->patience = 12;
            owners.append(owner);
        }
        manager = addStaff(JOB_GM_HEAD_COACH, clubs.at(0)->id);
        manager->humanManager = true;
        manager->reputation = 60;
        manager->salary = 800000;
        manager->contractYears = 2;
        // The posts hold an index into g_PersonalList. addStaff() gives each person the same
        // number as id, so either one finds him.
        clubs.at(0)->generalManagerId = g_PersonalList.indexOf(manager);
        clubs.at(0)->headCoachId = clubs.at(0)->generalManagerId;
        g_CurrentManagerIndex = g_PersonalList.indexOf(manager);
    }
    void TearDown() override
    {
        // Each list deletes the games it holds. A game left in two lists would be deleted twice,
        // so a test that shares one must take it out of one list first.
        for (CLeague* l : qAsConst(g_LeagueList)) {
            qDeleteAll(l->m_lGames);
            l->m_lGames.clear();
        }
        for (CTournament* t : qAsConst(g_TournamentList)) {
            qDeleteAll(t->m_lGames);
            t->m_lGames.clear();
        }
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        g_CurrentManagerIndex = m_previousManager;
    }

    CPersonal* addStaff(int job, int32_t teamId)
    {
        auto* person = new CPersonal;
        person->id = g_PersonalList.size();
        person->job = job;
        person->teamId = teamId;
        person->SetBirthDate(1960, 3, 4);
        g_PersonalList.append(person);
        return person;
    }
    // Number and date follow the size of the list passed in: the first game is 0 on 1 December
    // 2019, the second 1 on 2 December. Games in different lists can therefore share both.
    Game* addGame(QList<Game*>& games, const CTeam* home, const CTeam* away, bool played, int attendance)
    {
        auto* game = new Game;
        game->m_iId = games.size();
        game->m_Date = QDate(2019, 12, 1).addDays(games.size());
        game->m_bPlayed = played;
        game->m_nHomeTeamId = uint16_t(home->id);
        game->m_nAwayTeamId = uint16_t(away->id);
        game->m_iAttendance = attendance;
        // Each source fills its own decimal place, so a game brings 1,111 and a source left out or
        // counted twice shows in the sum.
        game->m_iGateRevenue = 1000;
        game->m_iConcessionsRevenue = 100;
        game->m_iLuxuryBoxRevenue = 10;
        game->m_iMerchandisingRevenue = 1;
        games.append(game);
        return game;
    }
    CTournament* addPlayoffs()
    {
        auto* t = new CTournament;
        t->m_iId = g_TournamentList.size();
        t->m_iType = 1;
        t->m_iLeagueId = league->m_iId;
        g_TournamentList.append(t);
        return t;
    }

    LeagueWorld world;
    CLeague* league = nullptr;
    LeagueRules* rules = nullptr;
    QList<CTeam*> clubs;
    // Filled in the same loop pass as clubs, so owners.at(i) belongs to clubs.at(i).
    QList<CPersonal*> owners;
    CPersonal* manager = nullptr;

private:
    int32_t m_previousManager = -1;
};

}  // namespace rkv_test
