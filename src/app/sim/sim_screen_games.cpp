// The simulation screen's day: the games of its cells and its report counters.
#include "app/sim/sim_screen_games.h"

#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/tournaments/tournament.h"

#include <limits>

namespace {

// The continental club tournament: its games show only on the screen of the league that runs it.
constexpr int32_t kContinentalClubTournament = 81;

// Either of the tournament's two league ids is enough, whatever its type. The inclusion test
// counts only for club tournaments of another type than 81: a type 81 tournament run by league 2
// stays off league 3's screen even when IncludesLeague(3) holds.
bool tournamentOfLeague(const CTournament& tournament, int leagueIndex)
{
    if (tournament.m_iLeagueId == leagueIndex || tournament.m_iSecondLeagueId == leagueIndex)
        return true;
    return tournament.IsClubTournament() && tournament.m_iType != kContinentalClubTournament &&
           tournament.IncludesLeague(leagueIndex);
}

}  // namespace

SimScreenCalls g_SimScreenCalls;

void countSimScreenCall(int& counter)
{
    // The test comes before the increment because overflowing a signed int is undefined.
    if (counter < std::numeric_limits<int>::max())
        ++counter;
}

int simScreenCellCount(const CLeague* league)
{
    // Integer division drops an odd team: 31 teams give 15 cells. simScreenGames does not cut its
    // list to this number.
    return league ? league->GetNumberOfTeams(-1, -1) / 2 : 0;
}

QList<ScheduleGameKey> simScreenGames(const CLeague* league, int leagueIndex, const QDate& day)
{
    QList<ScheduleGameKey> keys;
    if (!league)
        return keys;
    // Keys hold list positions, not pointers, so they name the right game only while these lists
    // keep their order.
    for (int i = 0; i < league->m_lGames.size(); ++i)
        if (league->m_lGames.at(i) && league->IsGameOnDate(i, day))
            keys.append(ScheduleGameKey{-1, false, -1, i});
    for (int t = 0; t < g_TournamentList.size(); ++t) {
        const CTournament* tournament = g_TournamentList.at(t);
        if (!tournament || !tournamentOfLeague(*tournament, leagueIndex))
            continue;
        for (int i = 0; i < tournament->m_lGames.size(); ++i) {
            const Game* game = tournament->m_lGames.at(i);
            if (game && game->GetDate() == day)
                keys.append(ScheduleGameKey{-1, false, t, i});
        }
    }
    // GAME_ALL_STAR sets these keys apart: without it, All-Star game 4 and league game 4 would
    // have equal keys.
    for (int i = 0; i < league->m_lAllStarGames.size(); ++i) {
        const Game* game = league->m_lAllStarGames.at(i);
        if (game && game->GetDate() == day)
            keys.append(ScheduleGameKey{GAME_ALL_STAR, false, -1, i});
    }
    return keys;
}
