// The windows' roads into the one recording of a game: the live game's end and SIM GAME from the preview.
#include "sim/game_recording.h"

#include "engine/sim.h"
#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

namespace {

// The newest edition of the competition with this key that has begun by today.
CTournament* startedEdition(int32_t key)
{
    if (key < 0)
        return nullptr;
    const QDate today = g_WorldState ? g_WorldState->current_date : QDate();
    CTournament* best = nullptr;
    for (CTournament* t : qAsConst(g_TournamentList)) {
        if (t && t->m_iKey == key && (!today.isValid() || t->m_dateStart <= today) && (!best || t->m_iId > best->m_iId))
            best = t;
    }
    return best;
}

}  // namespace

bool finishLiveGame(CSim& sim)
{
    sim.settleLiveStep();
    return sim.recordGameOnce(true);
}

bool simulatePreparedGame(CSim& sim)
{
    Game* game = sim.game;
    if (!game || game->m_bPlayed)
        return false;
    CLeague* league = sim.league;
    // playGame stores the tournament back into the simulation, which only reads it.
    CTournament* tournament = const_cast<CTournament*>(sim.tournament);
    if (!league && !tournament) {
        const int32_t index = game->m_iLeagueId;
        league = index >= 0 && index < g_LeagueList.size() ? g_LeagueList.at(index) : nullptr;
        tournament = startedEdition(game->m_iTournamentId);
    }
    sim.playGame(league, game, tournament, true, false);
    return sim.recordGameOnce(true);
}
