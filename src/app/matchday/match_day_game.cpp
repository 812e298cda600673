// The match day's game: its selection and preparation before the lines editor, its selection afterwards, and the
// hold of a watched game on the window.
#include "app/matchday/match_day_game.h"

#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "engine/sim.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/tournaments/tournament.h"

namespace {

int tournamentIndex(const CTournament* tournament)
{
    return tournament ? g_TournamentList.indexOf(const_cast<CTournament*>(tournament)) : -1;
}

}  // namespace

int matchDayGameIndex(const Game& game, const CLeague* league, const CTournament* tournament)
{
    Game* const wanted = const_cast<Game*>(&game);
    int index = -1;
    if (tournament)
        index = tournament->m_lGames.indexOf(wanted);
    else if (league) {
        index = league->m_lGames.indexOf(wanted);
        if (index < 0)
            index = league->m_lAllStarGames.indexOf(wanted);
    }
    return index >= 0 ? index : game.GetId();
}

bool prepareMatchDayGame(CSim& sim, const MatchDayGame& match)
{
    if (!match.game)
        return false;
    g_CurrentGameIndex = matchDayGameIndex(*match.game, match.league, match.tournament);
    g_CurrentTournamentIndex = tournamentIndex(match.tournament);
    // Preparing a played game again would wipe the record the box score reads.
    if (match.game->m_bPlayed)
        return false;
    if (!sim.validateActiveRoster(match.league, match.game, match.tournament))
        return false;
    // The check keeps the league it judged the roster by, which a tournament game may lack; the game is played in
    // the competition the day simulation gives it, so that a game watched and a game simulated are the same game.
    // The starting goalies are chosen against the league, so a game the check prepared in no league or another
    // one is prepared again in its own.
    const CLeague* checkedIn = sim.league;
    sim.setGameContext(match.league, match.game, match.tournament);
    if (sim.league != checkedIn)
        sim.prepareGame();
    sim.textOn = true;
    return true;
}

bool selectSimGame(const CSim& sim)
{
    if (!sim.game)
        return false;
    g_CurrentGameIndex = matchDayGameIndex(*sim.game, sim.league, sim.tournament);
    g_CurrentTournamentIndex = tournamentIndex(sim.tournament);
    if (!sim.tournament && sim.league)
        g_CurrentLeagueId = uint16_t(sim.league->GetId());
    return true;
}

bool liveGameHoldsTheWindow(const CSim* sim)
{
    // The result is what a quit would lose: the recording marks the game played, once, on every road.
    return sim && sim->game && !sim->game->m_bPlayed;
}
