// A small league for the team pages' rules: four clubs of one league, a farm club in a second league, named
// players, and the program-wide lists the pages read, all emptied again afterwards.
#pragma once

#include "world/leagues/league_test_helpers.h"

#include "ai/trade_history.h"
#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/name_table.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace rkv_test {

// Builds the league world in SetUp and gives the tests helpers that add games, tournaments and
// named players to it. Tests hang further records on program-wide lists, so TearDown has to free
// them there, before the member world is destroyed. Tests may therefore put heap objects on the
// trade, tournament and retired lists without deleting them, but must not delete them a second
// time.
class TeamPagesWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        league = world.addLeague();
        farmLeague = world.addLeague();
        for (int i = 0; i < 4; ++i) {
            CTeam* team = world.addTeam(league->m_iId);
            team->name = QStringLiteral("Club%1").arg(i);
            team->abbreviation = QStringLiteral("CL%1").arg(i);
            clubs.append(team);
        }
        farm = world.addTeam(farmLeague->m_iId);
        farm->name = QStringLiteral("Farmhands");
        farm->abbreviation = QStringLiteral("FRM");
        farm->parentTeams[0] = clubs.at(0)->id;
    }
    void TearDown() override
    {
        // Games are freed through the leagues and tournaments that list them, so this has to come
        // before the tournaments themselves are deleted. Each list is cleared after qDeleteAll,
        // which leaves dangling pointers in it.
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
        qDeleteAll(g_TradeHistoryList);
        g_TradeHistoryList.clear();
        qDeleteAll(g_RetiredPlayerList);
        g_RetiredPlayerList.clear();
    }

    Game* addGame(QList<Game*>& games, const QDate& date, const CTeam* home, const CTeam* away, bool played = false)
    {
        auto* game = new Game;
        // The id is the list's size before the append: 0, 1, 2 and so on. It is unique within one
        // list only, so a league game and a cup game can share an id.
        game->m_iId = games.size();
        game->m_Date = date;
        game->m_bPlayed = played;
        game->m_nHomeTeamId = uint16_t(home->id);
        game->m_nAwayTeamId = uint16_t(away->id);
        games.append(game);
        return game;
    }
    CTournament* addTournament(int32_t type, int32_t leagueId)
    {
        auto* t = new CTournament;
        t->m_iId = g_TournamentList.size();
        t->m_iType = type;
        t->m_iLeagueId = leagueId;
        g_TournamentList.append(t);
        return t;
    }
    CPlayer* player(CTeam* team, const char* lastName, int position = POSITION_CENTRE)
    {
        CPlayer* p = world.addPlayer(team ? team->id : -1);
        p->Position = position;
        // Without a team the player gets team id -1 and his FranchiseId is left as addPlayer set
        // it.
        if (team)
            p->FranchiseId = team->id;
        auto* name = new NameEntry;
        name->name = QLatin1String(lastName);
        // The vector owns the entry and lastName merely points to it. When the vector grows, the
        // unique_ptrs move but the entries stay where they are, so earlier players keep valid
        // names.
        names.emplace_back(name);
        p->lastName = name;
        return p;
    }
    QDate today() const { return world.state.current_date; }

    LeagueWorld world;
    CLeague* league = nullptr;
    CLeague* farmLeague = nullptr;
    QList<CTeam*> clubs;
    CTeam* farm = nullptr;
    std::vector<std::unique_ptr<NameEntry>> names;
};

}  // namespace rkv_test
