// CTeam: the team's games in its league schedule and in its league's tournaments.
#include "world/teams/team.h"

#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/person_services.h"
#include "world/tournaments/tournament.h"

namespace {

bool playsIn(const Game* game, int32_t teamId)
{
    return game && (game->GetHomeTeamId() == teamId || game->GetAwayTeamId() == teamId);
}

// The league's schedule first, then every tournament of the league, in list order.
template <typename Visit>
void forEachGameOfLeague(int32_t leagueId, Visit visit)
{
    const CLeague* league = leagueId >= 0 && leagueId < g_LeagueList.size() ? g_LeagueList.at(leagueId) : nullptr;
    if (!league)
        return;
    for (const Game* game : league->m_lGames)
        visit(game);
    for (const CTournament* tournament : g_TournamentList) {
        if (!tournament || tournament->m_iLeagueId != leagueId)
            continue;
        for (const Game* game : tournament->m_lGames)
            visit(game);
    }
}

}  // namespace

uint16_t CTeam::CountGamesSince(const QDate& date) const
{
    const QDate today = worldCurrentDate();
    uint16_t count = 0;
    forEachGameOfLeague(leagueId, [&](const Game* game) {
        if (playsIn(game, id) && game->GetDate() > date && game->GetDate() < today)
            ++count;
    });
    return count;
}

Game* CTeam::GetLastGame() const
{
    const Game* last = nullptr;
    forEachGameOfLeague(leagueId, [&](const Game* game) {
        if (playsIn(game, id) && game->m_bPlayed && (!last || game->GetDate() > last->GetDate()))
            last = game;
    });
    return const_cast<Game*>(last);
}
