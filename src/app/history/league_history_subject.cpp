// The league or tournament the league history pages show, and safe lookups into the world lists.
#include "app/history/league_history.h"

#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/tournaments/tournament.h"

CLeague* leagueHistoryLeagueAt(int index)
{
    return index >= 0 && index < g_LeagueList.size() ? g_LeagueList.at(index) : nullptr;
}

CTournament* leagueHistoryTournamentAt(int index)
{
    return index >= 0 && index < g_TournamentList.size() ? g_TournamentList.at(index) : nullptr;
}

LeagueHistorySubject leagueHistorySubject(uint16_t league, bool nationalView, int tournament)
{
    LeagueHistorySubject subject;
    // The national-teams view, or the league screens switched to a tournament (no league chosen).
    subject.tournamentView = nationalView || (league == 0xFFFF && tournament >= 0);
    if (subject.tournamentView)
        subject.tournament = leagueHistoryTournamentAt(tournament);
    else
        subject.league = leagueHistoryLeagueAt(league);
    return subject;
}

LeagueHistorySubject leagueHistorySubject()
{
    return leagueHistorySubject(g_CurrentLeagueId, g_NationalTeamsView, g_CurrentTournamentIndex);
}
