// The clubs of the team views and their attendance figures, from the clubs' own attendance sums.
#include "app/league/league_team_views.h"

#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <algorithm>

// Selects the clubs for the statistics page's team views and builds the attendance table from
// them. The filter number is shared: it is a position in leagueTeamFilterEntries, which
// leagueTeamViewClubs reads back and leagueAttendanceRows passes on. The returned lists hold
// pointers to clubs that the global lists also refer to, not copies.
QStringList leagueTeamFilterEntries(const CLeague& league)
{
    // The league name takes position 0, so conference i sits at i + 1; the club filter undoes this
    // with filter - 1.
    QStringList entries = {league.GetName()};
    for (int i = 0; i < league.GetNumberOfConferences(); ++i)
        entries.append(league.GetConferenceName(i));
    return entries;
}

QList<CTeam*> leagueTeamViewClubs(const CLeague& league, int filter)
{
    QList<CTeam*> clubs;
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->active && team->GetLeagueId() == league.GetId() &&
            (filter < 1 || team->conferenceIndex == filter - 1))
            clubs.append(team);
    return clubs;
}

QList<CTeam*> tournamentTeamViewTeams(const CTournament& tournament)
{
    QList<CTeam*> teams;
    // Participation is the only test besides null; unlike the league's clubs, the active flag is
    // not looked at.
    for (CTeam* team : qAsConst(g_NationalTeamList))
        if (team && tournament.IsTeamParticipating(team->id))
            teams.append(team);
    return teams;
}

QList<LeagueAttendanceRow> leagueAttendanceRows(const CLeague& league, int filter)
{
    QList<LeagueAttendanceRow> rows;
    for (CTeam* team : leagueTeamViewClubs(league, filter)) {
        LeagueAttendanceRow row;
        row.team = team;
        row.name = team->GetFullName(-1);
        row.gamesPlayed = team->GetGamesPlayed();
        // The first flag picks total or average, the second home or away.
        row.homeTotal = team->GetAttendance(true, true);
        row.awayTotal = team->GetAttendance(true, false);
        row.homeAverage = team->GetAttendance(false, true);
        row.awayAverage = team->GetAttendance(false, false);
        row.selloutsHome = team->CountSellouts(true);
        row.selloutsAway = team->CountSellouts(false);
        row.capacityUse = team->GetAttendancePercentage();
        rows.append(row);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const LeagueAttendanceRow& a, const LeagueAttendanceRow& b) {
        // Averages of 12000 and 9000 put the 9000 club first. Clubs equal in average and name keep
        // their list order, because the sort is stable.
        if (a.homeAverage != b.homeAverage)
            return a.homeAverage < b.homeAverage;
        return a.name < b.name;
    });
    return rows;
}
