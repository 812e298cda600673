// A club's seasons overview: its stored seasons, the running season from its live counters, totals and titles.
#include "app/history/team_history.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/leagues/league.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("TeamHistoryCareerScreen", text);
}

int currentYear()
{
    return g_WorldState ? g_WorldState->current_year : 0;
}

struct Counters {
    int w = 0, l = 0, t = 0, otw = 0, otl = 0, sow = 0, sol = 0, points = 0;
};

void fillCounts(TeamHistorySeasonRow& row, const Counters& c)
{
    row.gamesPlayed = c.w + c.l + c.t + c.otw + c.otl + c.sow + c.sol;
    row.wins = c.w + c.otw + c.sow;
    row.losses = c.l;
    row.tiesAndOvertimeLosses = c.t + c.otl + c.sol;
    row.points = c.points;
}

Counters countersOf(const TeamStatLine& line)
{
    return {line.regulationWins, line.regulationLosses, line.ties, line.overtimeWins,
            line.overtimeLosses, line.shootoutWins,     line.shootoutLosses, line.points};
}

// The attendance sums the seasons that had home games; attended counts them, so that the average leaves out a
// season (the running one before its first home game) with none.
void addToTotals(TeamHistorySeasons& out, const TeamHistorySeasonRow& row, int64_t& attendance, int& attended)
{
    ++out.seasons;
    out.gamesPlayed += row.gamesPlayed;
    out.wins += row.wins;
    out.losses += row.losses;
    out.tiesAndOvertimeLosses += row.tiesAndOvertimeLosses;
    out.points += row.points;
    if (row.attendance > 0) {
        attendance += row.attendance;
        ++attended;
    }
}

// The club's group of its own league, ranked so that its standings place is fresh.
void rankClubGroup(CLeague& league, const CTeam& team)
{
    if (league.GetNumberOfDivisions() != 0)
        league.CalculateStandings(-1, team.GetDivision(), 1, false);
    else if (league.GetNumberOfConferences() != 0)
        league.CalculateStandings(team.GetConference(), -1, 1, false);
    else
        league.CalculateStandings(-1, -1, 1, false);
}

void clubRows(const CTeam& team, TeamHistorySeasons& out)
{
    const int year = currentYear();
    int64_t attendance = 0;
    int attended = 0;
    for (const TeamSeasonRecord* record : team.seasonRecords) {
        if (!record || record->seasonYear >= year)
            continue;
        TeamHistorySeasonRow row;
        row.year = record->seasonYear;
        row.nameText = team.GetFullName(record->seasonYear);
        if (row.nameText.trimmed().isEmpty())
            row.nameText = team.GetFullName(-1);  // a record that kept no name of its own
        if (const CLeague* league = CLeague::get(record->leagueId)) {
            row.leagueId = record->leagueId;
            row.competitionText = league->GetName();
        }
        fillCounts(row, {record->regulationWins, record->regulationLosses, record->ties, record->overtimeWins,
                         record->overtimeLosses, record->shootoutWins, record->shootoutLosses, record->points});
        row.finishText = QString::number(record->standingsPosition);
        row.attendance = record->averageAttendance;
        row.playoffsText = record->playoffParticipant ? QStringLiteral("X") : QStringLiteral("-");
        row.championText = record->champion ? QStringLiteral("X") : QStringLiteral("-");
        out.playoffSeasons += record->playoffParticipant ? 1 : 0;
        out.championships += record->champion ? 1 : 0;
        addToTotals(out, row, attendance, attended);
        out.rows.append(row);
    }
    // The running season is that of the club's own league (the league on view elsewhere may be another one).
    CLeague* league = CLeague::get(team.GetLeagueId());
    if (!league || !league->IsActive()) {
        out.totalsShown = false;
        return;
    }
    rankClubGroup(*league, team);
    TeamHistorySeasonRow row;
    row.running = true;
    row.year = year;
    row.nameText = team.GetFullName(-1);
    row.leagueId = team.GetLeagueId();
    row.competitionText = league->GetName();
    fillCounts(row, countersOf(team.currentStatLine));
    // A place in the standings means something once the club has played.
    row.finishText = row.gamesPlayed > 0 ? QString::number(team.GetStandingsPosition()) : QStringLiteral("-");
    row.attendance = team.GetAttendance(false, true);
    row.playoffsText = row.championText = QStringLiteral("-");
    if (const CTournament* playoffs = league->GetPlayoffTournament()) {
        if (playoffs->IsTeamParticipating(team.id)) {
            row.playoffsText = QStringLiteral("X");
            ++out.playoffSeasons;
        }
        if (playoffs->GetChampion(false) == team.id) {
            row.championText = QStringLiteral("X");
            ++out.championships;
        }
    }
    addToTotals(out, row, attendance, attended);
    out.rows.append(row);
    std::stable_sort(out.rows.begin(), out.rows.end(),
                     [](const TeamHistorySeasonRow& a, const TeamHistorySeasonRow& b) { return a.year > b.year; });
    out.totalsShown = true;
    out.attendanceText = attended ? groupedNumberText(int32_t(attendance / attended)) : QStringLiteral("-");
}

// The edition a competition record names: records keep the competition's key, the same in every edition; the
// edition of the record's season (starting from July of that year to June of the next) is preferred, else the last
// edition of the key. Null when no tournament of the list carries the key.
const CTournament* editionOf(int32_t key, int season)
{
    const CTournament* last = nullptr;
    const QDate from(season, 7, 1), to(season + 1, 6, 30);
    for (const CTournament* t : qAsConst(g_TournamentList)) {
        if (!t || t->m_iKey != key)
            continue;
        if (t->GetStartDate() >= from && t->GetStartDate() <= to)
            return t;
        last = t;
    }
    return last;
}

void nationalRows(const CTeam& team, TeamHistorySeasons& out)
{
    int64_t attendance = 0;
    int attended = 0;
    for (const TeamStatLine* record : team.competitionRecords) {
        if (!record)
            continue;
        TeamHistorySeasonRow row;
        row.year = record->season;
        row.nameText = team.GetFullName(-1);
        fillCounts(row, countersOf(*record));
        const CTournament* tournament = editionOf(record->tournamentId, record->season);
        if (tournament) {
            row.tournamentId = tournament->m_iId;
            row.competitionText = tournament->GetNameWithoutYear();
            if (tournament->GetChampion(false, record->season) == team.id) {
                row.finishText = tr("1st");
                ++out.championships;
            } else if (tournament->GetChampion(true, record->season) == team.id) {
                row.finishText = tr("2nd");
            } else if (tournament->GetThirdPlaceTeamId(record->season) == team.id) {
                row.finishText = tr("3rd");
            }
        }
        addToTotals(out, row, attendance, attended);
        out.rows.append(row);
    }
}

}  // namespace

TeamHistorySeasons teamHistorySeasons(const CTeam* team, bool nationalTeams)
{
    TeamHistorySeasons out;
    if (!team)
        return out;
    if (nationalTeams)
        nationalRows(*team, out);
    else
        clubRows(*team, out);
    return out;
}
