// Helpers of the tournament tests: a small world of club teams, national teams and tournaments in the global lists.
#pragma once

#include "foundation/globals.h"
#include "world/award.h"
#include "world/game.h"
#include "world/team.h"
#include "world/tournament.h"
#include "world/world_state.h"

#include <QtCore/QtAlgorithms>

namespace rkv_test {

// Fills g_TeamList and g_NationalTeamList with teams whose ids are their positions, gives the world a
// current date, and on leaving deletes every team, tournament (with its games and awards) and rules record.
class TournamentWorld
{
public:
    explicit TournamentWorld(int clubTeams = 8, int nationalTeams = 6, const QDate& today = QDate(2020, 7, 1))
        : m_previousWorldState(g_WorldState)
    {
        for (int i = 0; i < clubTeams; ++i)
            g_TeamList.append(makeTeam(i, 0));
        for (int i = 0; i < nationalTeams; ++i)
            g_NationalTeamList.append(makeTeam(i, 2));
        m_worldState.current_date = today;
        m_worldState.current_year = today.year();
        g_WorldState = &m_worldState;
    }

    ~TournamentWorld()
    {
        for (CTournament* tournament : g_TournamentList)
            freeGamesAndAwards(*tournament);
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        qDeleteAll(g_TeamList);
        g_TeamList.clear();
        qDeleteAll(g_NationalTeamList);
        g_NationalTeamList.clear();
        qDeleteAll(g_RulesList);
        g_RulesList.clear();
        g_WorldState = m_previousWorldState;
    }

    TournamentWorld(const TournamentWorld&) = delete;
    TournamentWorld& operator=(const TournamentWorld&) = delete;

    // Appends a tournament with its id set to its position.
    static CTournament* addTournament(int32_t type = 0, int32_t key = -1, const QDate& start = QDate())
    {
        auto* tournament = new CTournament;
        tournament->m_iId = g_TournamentList.size();
        tournament->m_iType = type;
        tournament->m_iKey = key;
        tournament->m_dateStart = start;
        g_TournamentList.append(tournament);
        return tournament;
    }

    // Games and awards belong to the tournament code only until a caller takes them over; tests free them.
    static void freeGamesAndAwards(CTournament& tournament)
    {
        qDeleteAll(tournament.m_lGames);
        tournament.m_lGames.clear();
        qDeleteAll(tournament.m_lAwards);
        tournament.m_lAwards.clear();
    }

    static CTeam* club(int i) { return g_TeamList.at(i); }
    static CTeam* national(int i) { return g_NationalTeamList.at(i); }

    WorldState m_worldState;

private:
    static CTeam* makeTeam(int id, uint16_t type)
    {
        auto* team = new CTeam;
        team->id = id;
        team->teamType = type;
        return team;
    }

    WorldState* m_previousWorldState;
};

inline TournamentSeries makeSeries(CTeam* team1, CTeam* team2, uint8_t wins1 = 0, uint8_t wins2 = 0)
{
    TournamentSeries series;
    series.m_pTeam1 = team1;
    series.m_pTeam2 = team2;
    series.m_iWins1 = wins1;
    series.m_iWins2 = wins2;
    return series;
}

}  // namespace rkv_test
