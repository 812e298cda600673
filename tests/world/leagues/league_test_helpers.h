// A small league world in the global lists for the league, game, award and draft tests.
#pragma once

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/arena.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/name_table.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"
#include "support/stream_bytes.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <QtCore/QtAlgorithms>

namespace rkv_test {

// Installs a world state dated Wednesday 15 January 2020 and owns whatever is added to the player, team,
// league, rules and arena lists (which must be empty); empties them again at the end.
class LeagueWorld
{
public:
    LeagueWorld() : m_previousState(g_WorldState)
    {
        state.current_date = QDate(2020, 1, 15);
        state.current_year = 2019;
        g_WorldState = &state;
        g_Random.seed(4711);
        g_Random.reload();
    }
    ~LeagueWorld()
    {
        qDeleteAll(g_PlayerList);
        g_PlayerList.clear();
        qDeleteAll(g_TeamList);
        g_TeamList.clear();
        qDeleteAll(g_LeagueList);
        g_LeagueList.clear();
        qDeleteAll(g_RulesList);
        g_RulesList.clear();
        qDeleteAll(g_ArenaList);
        g_ArenaList.clear();
        // Names drawn for people the day made (the staff pool's top-up at a change of season) go with the world.
        clearNameTable();
        g_WorldState = m_previousState;
    }
    LeagueWorld(const LeagueWorld&) = delete;
    LeagueWorld& operator=(const LeagueWorld&) = delete;

    CLeague* addLeague(uint16_t gamesPerTeam = 82)
    {
        auto* rules = new LeagueRules;
        rules->SplitSeason = false;
        rules->RegSeasonGames = gamesPerTeam;
        g_RulesList.append(rules);
        auto* league = new CLeague;
        league->m_iId = g_LeagueList.size();
        league->m_bActive = true;
        league->m_nRulesIndex = uint16_t(g_RulesList.size() - 1);
        league->m_sAbbreviation = QStringLiteral("TL%1").arg(league->m_iId);
        g_LeagueList.append(league);
        return league;
    }
    CTeam* addTeam(int32_t leagueId)
    {
        auto* team = new CTeam;
        team->id = g_TeamList.size();
        team->leagueId = leagueId;
        g_TeamList.append(team);
        return team;
    }
    CPlayer* addPlayer(int32_t teamId = -1, uint16_t overall = 0)
    {
        auto* player = new CPlayer;
        player->id = g_PlayerList.size();
        player->teamId = teamId;
        player->Overall = overall;
        g_PlayerList.append(player);
        return player;
    }
    Arena* addArena(int32_t capacity, uint16_t luxuryBoxes = 0, uint16_t quality = 2)
    {
        auto* arena = new Arena;
        arena->id = uint16_t(g_ArenaList.size());
        arena->capacity = capacity;
        arena->extraCapacity = luxuryBoxes;
        arena->quality = quality;
        g_ArenaList.append(arena);
        return arena;
    }

    WorldState state;

private:
    WorldState* m_previousState;
};

}  // namespace rkv_test
