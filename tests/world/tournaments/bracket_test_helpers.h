// Helpers of the playoff bracket tests: leagues with a known table, tournaments, a human manager, achievements.
#pragma once

#include "world/leagues/league_test_helpers.h"
#include "world/tournaments/tournament_test_helpers.h"

#include "news/achievements.h"
#include "world/personal.h"
#include "world/tournaments/tournament.h"
#include "world/tournaments/tournament_brackets.h"

#include <QtCore/QtAlgorithms>

#include <initializer_list>

namespace rkv_test {

// A LeagueWorld that also owns the tournaments, staff and achievements the bracket code touches.
class BracketWorld : public LeagueWorld
{
public:
    BracketWorld() { defineAchievements(); }
    ~BracketWorld()
    {
        for (CTournament* tournament : qAsConst(g_TournamentList))
            tournament->ClearGames();
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        qDeleteAll(g_AchievementList);
        g_AchievementList.clear();
        g_NewAchievementQueue.clear();
    }
    BracketWorld(const BracketWorld&) = delete;
    BracketWorld& operator=(const BracketWorld&) = delete;

    // A league of `count` active clubs whose table is their creation order: the k-th club created (0-based)
    // has 200 - 2k points and ends k+1-th. With divisions > 0 club k plays in division k % divisions (all
    // division slots named). Returns the clubs in creation order.
    QList<CTeam*> addRankedLeague(int count, int divisions = 0)
    {
        CLeague* league = addLeague();
        for (int d = 0; d < divisions; ++d)
            league->SetDivisionName(uint16_t(d), QStringLiteral("Division %1").arg(d));
        QList<CTeam*> teams;
        for (int k = 0; k < count; ++k) {
            CTeam* team = addTeam(league->m_iId);
            team->currentStatLine.points = uint16_t(200 - 2 * k);
            if (divisions > 0)
                team->divisionIndex = k % divisions;
            teams.append(team);
        }
        return teams;
    }

    // Sets the points so that the clubs rank in the given order (first best).
    static void rankAs(std::initializer_list<CTeam*> order)
    {
        uint16_t points = 300;
        for (CTeam* team : order) {
            team->currentStatLine.points = points;
            points = uint16_t(points - 2);
        }
    }

    // A league playoff of the type on league 0, opening with `firstRound`, started today.
    CTournament* addPlayoff(int32_t type, uint16_t firstRound, int32_t leagueId = 0)
    {
        auto* tournament = new CTournament;
        tournament->m_iId = g_TournamentList.size();
        tournament->m_iType = type;
        tournament->m_iLeagueId = leagueId;
        tournament->m_iFirstRound = firstRound;
        tournament->m_iCurrentRound = firstRound;
        tournament->m_dateStart = state.current_date;
        g_TournamentList.append(tournament);
        return tournament;
    }

    // Gives the club a human general manager.
    CPersonal* makeHumanManaged(CTeam* team)
    {
        auto* manager = new CPersonal;
        manager->id = g_PersonalList.size();
        manager->teamId = team->id;
        manager->job = JOB_GENERAL_MANAGER;
        manager->humanManager = true;
        g_PersonalList.append(manager);
        team->generalManagerId = manager->id;
        return manager;
    }

    static bool upsetEarned() { return AchievementAt(37) && AchievementAt(37)->achieved; }
};

// Moves the tournament on to `round` and runs the participants routine for it, as the round change does.
template <class Routine>
void enterRound(CTournament& tournament, uint16_t round, Routine routine)
{
    tournament.m_iCurrentRound = round;
    (tournament.*routine)();
}

// Decides every series of a round list: team 1 wins when `team1Wins` says so (by series index), else team 2.
inline void decideRound(QList<TournamentSeries>& round, std::initializer_list<bool> team1Wins)
{
    int i = 0;
    for (bool first : team1Wins) {
        if (i >= round.size())
            break;
        round[i].m_iWins1 = first ? 4 : 1;
        round[i].m_iWins2 = first ? 1 : 4;
        ++i;
    }
}

}  // namespace rkv_test
