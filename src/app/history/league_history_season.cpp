// One season of a league or edition of a tournament: the year choices, every club's statistics, totals, champion.
#include "app/history/league_history.h"

#include "app/history/team_history.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/leagues/league.h"
#include "world/leagues/standings_order.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <algorithm>
#include <iterator>

namespace {

// Gives 0 while no world is loaded. The year loop in leagueSeason then runs no pass, and the only
// season offered is 0 itself.
int seasonYear()
{
    return g_WorldState ? g_WorldState->current_year : 0;
}

// A template because the stored season record and the running stat line are different types with
// the same seven result fields. The games are summed from those results, not read from a counter
// of their own.
template <class Counts>
int gamesOf(const Counts& r)
{
    return r.regulationWins + r.regulationLosses + r.ties + r.overtimeWins + r.overtimeLosses + r.shootoutWins +
           r.shootoutLosses;
}

// Per-cent figures of a row and their running sums, counted over the rows that have chances.
struct PercentSums {
    // Sums of the clubs' percentages, not of goals and chances, so each club with chances weighs
    // the same: 20.0 and 10.0 average 15.0 however many chances lie behind them.
    double powerPlay = 0.0, penaltyKill = 0.0;
    int powerPlayRows = 0, penaltyKillRows = 0;
    qint64 games = 0;
};

// Besides building the row, this adds the line to the totals and the sums, so call it exactly once
// per row that is listed. The caller still has to fill in the team, its id and its names.
LeagueHistorySeasonRow makeRow(const TeamStatLine& line, int games, PercentSums& sums, LeagueHistorySeasonTotals& t)
{
    LeagueHistorySeasonRow row;
    row.games = games;
    for (int i = 0; i < 9; ++i) {
        row.counters[i] = line.statCounters[i];
        t.counters[i] += line.statCounters[i];
    }
    sums.games += games;
    // A club without games keeps the row's default texts, and the division by zero is avoided.
    if (games > 0) {
        row.goalsPerGame = numberText(1, double(row.counters[0]) / games);
        row.againstPerGame = numberText(1, double(row.counters[1]) / games);
    }
    const int chances = row.counters[TeamCounter::PowerPlayChances];
    const int shorthanded = row.counters[TeamCounter::TimesShorthanded];
    if (chances != 0) {
        // 12 goals on 60 chances give 20.0. The unrounded figure goes into the sum, so rounding
        // happens only once in the average.
        const double pp = double(row.counters[TeamCounter::PowerPlayGoals]) / chances * 100.0;
        row.powerPlayPercent = numberText(1, pp);
        sums.powerPlay += pp;
        ++sums.powerPlayRows;
    } else {
        row.powerPlayPercent = QStringLiteral("-");
    }
    if (shorthanded != 0) {
        // The share of shorthanded situations survived: 50 of them with 10 goals against give (50
        // - 10) / 50, shown as 80.0.
        const double pk = double(shorthanded - row.counters[TeamCounter::PowerPlayGoalsAgainst]) / shorthanded * 100.0;
        row.penaltyKillPercent = numberText(1, pk);
        sums.penaltyKill += pk;
        ++sums.penaltyKillRows;
    } else {
        row.penaltyKillPercent = QStringLiteral("-");
    }
    return row;
}

// Run this after the last makeRow, since it reads the finished sums. Goals per game are weighted
// by games, unlike the percentages: 300 goals over 100 club games give 3.0.
void fillTotals(LeagueHistorySeasonTotals& t, const PercentSums& sums)
{
    if (sums.games > 0) {
        t.goalsPerGame = numberText(1, double(t.counters[0]) / double(sums.games));
        t.againstPerGame = numberText(1, double(t.counters[1]) / double(sums.games));
    }
    // The averages of the percentages count only the rows that had chances.
    if (sums.powerPlayRows > 0)
        t.powerPlayPercent = numberText(1, sums.powerPlay / sums.powerPlayRows);
    if (sums.penaltyKillRows > 0)
        t.penaltyKillPercent = numberText(1, sums.penaltyKill / sums.penaltyKillRows);
}

// Fills the year choices first, then the rows: a past season from the clubs' stored records, the
// current one from their live counters.
void leagueSeason(const CLeague& league, int year, LeagueHistorySeason& out)
{
    const int now = seasonYear();
    // Walking the years instead of the table rows gives them in ascending order and each once,
    // even when several table rows carry the same year.
    for (int y = 1900; y < now; ++y) {
        bool listed = false;
        for (int r = 0; r < league.m_nSeasonTableRows && !listed; ++r)
            listed = league.GetSeasonTableValue(r, 0) == y;
        if (listed)
            out.years.append({y, QStringLiteral("%1/%2").arg(y).arg(y + 1)});
    }
    // The running season is offered whether or not the season table has a row for it.
    out.years.append({now, QStringLiteral("%1/%2").arg(now).arg(now + 1)});
    PercentSums sums;
    if (year != now) {
        for (CTeam* team : g_TeamList) {
            if (!team)
                continue;
            // Clubs are not filtered by activity or present league here, because a club that has
            // since left still belongs to that season. Two matching records of one club give two
            // rows.
            for (const TeamSeasonRecord* record : team->seasonRecords) {
                if (!record || record->leagueId != league.m_iId || record->seasonYear != year)
                    continue;
                LeagueHistorySeasonRow row = makeRow(record->statLine, gamesOf(*record), sums, out.totals);
                row.team = team;
                row.teamId = team->id;
                row.teamType = 0;
                // The name comes from the record, so a renamed club appears as it was then.
                // Trimming drops the stray space when one part is empty.
                row.name = QStringLiteral("%1 %2").arg(record->name, record->nickname).trimmed();
                row.abbreviation = record->abbreviation;
                out.rows.append(row);
                if (record->champion)
                    out.champion = team;
            }
        }
        // A played season has goals somewhere; one whose every club counts none was handed over without them.
        out.countersRecorded =
            out.rows.isEmpty() || std::any_of(out.rows.cbegin(), out.rows.cend(), [](const LeagueHistorySeasonRow& r) {
                // One non-zero counter among the nine, in one row, is enough. A season without
                // rows also counts as recorded.
                return std::any_of(std::begin(r.counters), std::end(r.counters), [](int c) { return c != 0; });
            });
    } else {
        for (CTeam* team : g_TeamList) {
            if (!team || !team->IsActive() || team->GetLeagueId() != league.m_iId)
                continue;
            LeagueHistorySeasonRow row = makeRow(team->currentStatLine, gamesOf(team->currentStatLine), sums,
                                                 out.totals);
            row.team = team;
            row.teamId = team->id;
            row.name = team->GetFullName(-1);
            row.abbreviation = team->GetAbbreviation();
            out.rows.append(row);
        }
        // The champion comes back as an index into the club list; an index outside it leaves no
        // champion.
        if (const CTournament* playoffs = league.GetPlayoffTournament()) {
            const int id = playoffs->GetChampion(false, -1);
            out.champion = id >= 0 && id < g_TeamList.size() ? g_TeamList.at(id) : nullptr;
        }
    }
    fillTotals(out.totals, sums);
}

// A start in September 2016 gives 2016, one in May 2017 also gives 2016, and one in July 2017
// gives 2017.
int editionSeason(const CTournament& t)
{
    return t.m_dateStart.month() > 6 ? t.m_dateStart.year() : t.m_dateStart.year() - 1;
}

void tournamentSeason(CTournament& edition, int year, LeagueHistorySeason& out)
{
    // Each edition is named by the year it starts and stands for its season (July to June), the year the
    // pages look an edition up by: an edition played in the spring belongs to the season begun the summer before.
    for (CTournament* t : g_TournamentList)
        if (t && t->m_iKey == edition.m_iKey)
            out.years.append({editionSeason(*t), QString::number(t->m_dateStart.year())});
    PercentSums sums;
    // The loop runs by index because a national team's row carries its place in this list as
    // teamId, where a club's row carries the club's own id.
    for (int i = 0; i < g_NationalTeamList.size(); ++i) {
        CTeam* team = g_NationalTeamList.at(i);
        if (!team)
            continue;
        // A team without a record in this competition for the year did not take part and gets no
        // row.
        const TeamStatLine* record = team->FindCompetitionRecord(edition.m_iKey, year);
        if (!record)
            continue;
        LeagueHistorySeasonRow row = makeRow(*record, gamesOf(*record), sums, out.totals);
        row.team = team;
        row.teamId = i;
        row.teamType = 2;
        row.name = team->GetFullName(-1);
        row.abbreviation = team->GetAbbreviation();
        out.rows.append(row);
    }
    const int champion = edition.GetChampion(false, -1);
    out.champion = champion >= 0 && champion < g_NationalTeamList.size() ? g_NationalTeamList.at(champion) : nullptr;
    fillTotals(out.totals, sums);
}

}  // namespace

// Turns a requested year into one that can be shown: a year missing from the season table becomes
// the current one. Without a league the year is returned unchanged.
int leagueHistoryRecordedSeason(const CLeague* league, int year)
{
    const int now = seasonYear();
    if (!league || year == now)
        return year;
    for (int r = 0; r < league->m_nSeasonTableRows; ++r)
        if (league->GetSeasonTableValue(r, 0) == year)
            return year;
    return now;
}

int leagueHistoryGoalieMinimum(const CLeague* league)
{
    return teamHistoryGoalieMinimum(league);
}

// A league takes precedence over a tournament. When neither can be shown, the result keeps its
// defaults, with no years and no rows.
LeagueHistorySeason leagueHistorySeason(const LeagueHistorySubject& subject, int year, CTournament* edition)
{
    LeagueHistorySeason out;
    int selectYear = year;
    if (subject.league) {
        out.shown = true;
        leagueSeason(*subject.league, year, out);
    } else if (subject.tournamentView && subject.tournament) {
        // The edition passed in is only a fallback; one found for the requested year replaces it.
        if (CTournament* found = CTournament::findOfSeason(subject.tournament->m_iKey, uint16_t(year)))
            edition = found;
        if (edition) {
            out.shown = true;
            out.edition = edition;
            // The selector follows the edition actually shown, which may be the fallback and so
            // belong to another season than the one requested.
            selectYear = editionSeason(*edition);
            tournamentSeason(*edition, year, out);
        }
    }
    // Editions arrive in the order of the tournament list, so they need sorting. Comparing texts
    // matches the order of the years as long as they all have four digits.
    std::stable_sort(out.years.begin(), out.years.end(),
                     [](const LeagueHistoryYearChoice& a, const LeagueHistoryYearChoice& b) {
                         return a.text < b.text;
                     });
    // Index 0 stays when no choice matches, and also when the list is empty, so check the list
    // before using the index.
    out.selectedIndex = 0;
    for (int i = 0; i < out.years.size(); ++i)
        if (out.years.at(i).year == selectYear) {
            out.selectedIndex = i;
            break;
        }
    return out;
}
