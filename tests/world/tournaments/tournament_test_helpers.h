// Helpers of the tournament tests: a small world of club teams, national teams and tournaments in the global lists.
#pragma once

#include "foundation/globals.h"
#include "support/mini_world.h"
#include "world/leagues/award.h"
#include "world/city.h"
#include "world/nation.h"
#include "world/region.h"
#include "world/state.h"
#include "world/leagues/game.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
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

// A world of national teams only, each of a nation of its own (with a state and a city) that belongs to the
// "IIHF members" region, so that the world ranking counts it. Nations rank by the points given to addTeam:
// distinct points give distinct positions, more points a better one. The geography is emptied on leaving.
class NationalTeamWorld : public TournamentWorld
{
public:
    explicit NationalTeamWorld(const QDate& today = QDate(2020, 7, 1)) : TournamentWorld(0, 0, today)
    {
        auto* region = new Region;
        region->id = 1;
        region->name = QStringLiteral("IIHF members");
        g_RegionList.append(region);
    }
    ~NationalTeamWorld() { clearGeography(); }

    // Appends a national team of a new nation with ranking points in the current year.
    CTeam* addTeam(const QString& nationName, uint16_t rankingPoints, uint16_t ageLimit = 99, int32_t division = -1)
    {
        auto* nation = new Nation;
        nation->index = g_NationList.size();
        nation->id = 100 + nation->index;
        nation->name = nationName;
        nation->results.append(NationResult{rankingPoints, uint16_t(m_worldState.current_year), false, -1});
        g_NationList.append(nation);
        g_RegionList.first()->nations.append(nation);
        auto* state = new State;
        state->id = nation->id;
        state->nationIndex = nation->index;
        g_StateList.append(state);
        auto* city = new City;
        city->index = g_CityList.size();
        city->id = nation->id;
        city->stateIndex = g_StateList.size() - 1;
        g_CityList.append(city);
        nation->cities.append(city);
        return addTeamOf(nation, ageLimit, division);
    }

    // Appends another national team (a junior one, say) of an existing nation.
    CTeam* addTeamOf(const Nation* nation, uint16_t ageLimit, int32_t division)
    {
        auto* team = new CTeam;
        team->id = g_NationalTeamList.size();
        team->teamType = TEAM_TYPE_NATIONAL;
        team->nationId = uint16_t(nation->index);
        team->cityId = nation->cities.isEmpty() ? -1 : nation->cities.first()->index;
        team->name = nation->name;
        team->ageLimit = ageLimit;
        team->nationalTeamCategory = division;
        g_NationalTeamList.append(team);
        return team;
    }

    // n senior teams named "N0", "N1", ... ranked in that order (N0 the best).
    QList<CTeam*> addRankedTeams(int n, int32_t division = -1, const QString& prefix = QStringLiteral("N"))
    {
        QList<CTeam*> teams;
        for (int i = 0; i < n; ++i)
            teams << addTeam(prefix + QString::number(i), uint16_t(5000 - 10 * (g_NationList.size())), 99, division);
        return teams;
    }
};

// A played game of a tournament between two teams of its list.
inline Game* addPlayedGame(CTournament& tournament, const CTeam* home, const CTeam* away, uint16_t homeGoals,
                           uint16_t awayGoals)
{
    auto* game = new Game;
    game->m_nHomeTeamId = uint16_t(home->id);
    game->m_nAwayTeamId = uint16_t(away->id);
    game->m_nHomeGoals = homeGoals;
    game->m_nAwayGoals = awayGoals;
    game->m_bPlayed = true;
    tournament.m_lGames.append(game);
    return game;
}

// Gives a team a competition record for a key and season with the counters the tables read.
inline TeamStatLine* addCompetitionRecord(CTeam* team, int32_t key, uint16_t season, uint16_t points,
                                          uint16_t wins = 0, uint16_t goals = 0, uint16_t against = 0,
                                          uint16_t kind = 10)
{
    auto* record = new TeamStatLine;
    record->kind = kind;
    record->tournamentId = key;
    record->season = season;
    record->points = points;
    record->regulationWins = wins;
    record->statCounters[0] = goals;
    record->statCounters[1] = against;
    team->competitionRecords.append(record);
    return record;
}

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
