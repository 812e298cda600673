// The seasons overview of a league or tournament: a row per season, its champion, averages and the title count.
#include "app/history/league_history.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/leagues/standings_order.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <algorithm>

namespace {

// The year of the running season, which may differ from the calendar year in dateYear. Without a
// world state both give 0, so the year loops below, starting at 1900 and 2016, don't run at all.
int seasonYear()
{
    return g_WorldState ? g_WorldState->current_year : 0;
}

int dateYear()
{
    return g_WorldState ? g_WorldState->current_date.year() : 0;
}

// The games of a club are the sum of its seven kinds of result, so a new kind of result would have
// to be added to both overloads.
int resultGames(const TeamSeasonRecord& r)
{
    return r.regulationWins + r.regulationLosses + r.ties + r.overtimeWins + r.overtimeLosses + r.shootoutWins +
           r.shootoutLosses;
}

int resultGames(const TeamStatLine& l)
{
    return l.regulationWins + l.regulationLosses + l.ties + l.overtimeWins + l.overtimeLosses + l.shootoutWins +
           l.shootoutLosses;
}

// Sums over the clubs of one season, in full-width integers.
struct SeasonSums {
    // The sums are filled in two ways: add takes the counters and games of a club, while
    // attendance and records are set directly by the caller. fill must come last, when all clubs
    // are in.
    int64_t goals = 0, powerPlayGoals = 0, shorthandedGoals = 0, penaltyMinutes = 0, attendance = 0;
    int64_t games = 0;
    int records = 0;

    void add(const TeamStatLine& line, int gamesPlayed)
    {
        goals += line.statCounters[TeamCounter::Goals];
        powerPlayGoals += line.statCounters[TeamCounter::PowerPlayGoals];
        shorthandedGoals += line.statCounters[TeamCounter::ShorthandedGoals];
        penaltyMinutes += line.statCounters[TeamCounter::PenaltyMinutes];
        games += gamesPlayed;
    }

    void fill(LeagueHistoryCareerRow& row) const
    {
        // Without games the row keeps the values it had, which also avoids a division by zero.
        // Example: 30 clubs with 82 games each give 2460, half of that is 1230 games, and 6765
        // goals then make 5.5 per game.
        if (games <= 0)
            return;
        // Every game has two clubs: the league's games are half the clubs' games.
        const double half = double(games) * 0.5;
        row.goalsPerGame = double(goals) / half;
        row.powerPlayGoalsPerGame = double(powerPlayGoals) / half;
        row.shorthandedGoalsPerGame = double(shorthandedGoals) / half;
        row.penaltyMinutesPerGame = double(penaltyMinutes) / half;
        // The mean over the clubs, cut to a whole number: averages of 12000 and 15000 give 13500.
        // With no records counted, as for tournaments, attendance is left alone.
        if (records > 0)
            row.attendance = int(attendance / records);
    }
};

QString teamText(const CTeam* team, int year)
{
    return team ? team->GetFullName(year) : QString();
}

// The running season's champion: the playoff winner, in an early historical season the club tournament's
// winner; without playoffs the leader of the standings (not counted as a title). `fixed` says whether it counts.
CTeam* runningChampion(const CLeague& league, QList<CTeam*>& candidates, bool& fixed)
{
    fixed = false;
    CTeam* champion = nullptr;
    // Applies only to the league with id 0, in game mode 2, up to the season 1925. If the
    // tournament has no winner yet, the playoff search below still runs.
    if (g_WorldState && g_WorldState->game_mode == 2 && seasonYear() <= 1925 && league.m_iId == 0)
        if (const CTournament* cup = league.GetClubTournament()) {
            const int id = cup->GetChampion(false, -1);
            // The champion comes back as an id that is used as an index into g_TeamList, so the
            // range and the entry are checked before use.
            if (id >= 0 && id < g_TeamList.size() && g_TeamList.at(id)) {
                champion = g_TeamList.at(id);
                fixed = true;
            }
        }
    const CTournament* playoffs = league.GetPlayoffTournament();
    for (CTeam* team : g_TeamList) {
        if (!team || !team->IsActive() || team->GetLeagueId() != league.m_iId)
            continue;
        // Candidates are gathered only where the league has no playoffs; the caller then sorts
        // them by the standings. With undecided playoffs the list stays empty and the champion
        // null, so the row names nobody.
        if (!playoffs)
            candidates.append(team);
        else if (!fixed && team->id == playoffs->GetChampion(false, -1)) {
            // The test of fixed above keeps a winner found in the club tournament from being
            // replaced by the playoff winner.
            champion = team;
            fixed = true;
        }
    }
    return champion;
}

void leagueRows(const CLeague& league, LeagueHistoryCareer& out, CTeam*& fixedChampion)
{
    const int now = seasonYear();
    // Tries every year and keeps those with games, so seasons in which the league didn't play
    // simply leave no row. The running year is excluded because it is built below from the clubs'
    // current lines.
    for (int year = 1900; year < now; ++year) {
        SeasonSums sums;
        CTeam* champion = nullptr;
        for (CTeam* team : g_TeamList) {
            if (!team)
                continue;
            for (const TeamSeasonRecord* record : team->seasonRecords) {
                if (!record || record->seasonYear != year || record->leagueId != league.m_iId)
                    continue;
                sums.add(record->statLine, resultGames(*record));
                // Adds up the clubs' averages; records counts them so that fill can divide.
                sums.attendance += record->averageAttendance;
                ++sums.records;
                if (record->champion)
                    champion = team;
            }
        }
        if (sums.games == 0)
            continue;
        LeagueHistoryCareerRow row;
        row.year = year;
        row.name = league.GetSeasonName(year);
        row.teams[0] = champion;
        row.teamTexts[0] = teamText(champion, year);
        sums.fill(row);
        out.rows.append(row);
    }
    // An inactive league has past seasons only. An active one gets its running row even before the
    // first game, with the averages left unset.
    if (!league.IsActive())
        return;
    QList<CTeam*> candidates;
    bool fixed = false;
    CTeam* champion = runningChampion(league, candidates, fixed);
    SeasonSums sums;
    int clubs = 0;
    for (CTeam* team : g_TeamList) {
        if (!team || !team->IsActive() || team->GetLeagueId() != league.m_iId)
            continue;
        sums.add(team->currentStatLine, resultGames(team->currentStatLine));
        sums.attendance += team->GetAttendance(false, true);
        ++clubs;
    }
    LeagueHistoryCareerRow row;
    row.year = now;
    row.running = true;
    row.name = league.GetName();
    // Has to be set before fill, which takes the number of clubs as the divisor for the
    // attendance.
    sums.records = clubs;
    sums.fill(row);
    // The leader of the standings is shown only once games have been played, as before that the
    // order would say nothing.
    if (!champion && !candidates.isEmpty() && sums.games > 0) {
        std::stable_sort(candidates.begin(), candidates.end(), GetStandingsOrder(league, false));
        champion = candidates.first();
    }
    row.teams[0] = champion;
    row.teamTexts[0] = teamText(champion, -1);
    // A leader by standings is shown in the row but not passed on, so that the title count in
    // leagueHistoryCareer doesn't include a championship still open.
    if (fixed)
        fixedChampion = champion;
    out.rows.append(row);
}

CTeam* nationalTeamAt(int index)
{
    return index >= 0 && index < g_NationalTeamList.size() ? g_NationalTeamList.at(index) : nullptr;
}

void tournamentRows(const CTournament& tournament, LeagueHistoryCareer& out)
{
    const int key = tournament.m_iKey;
    const int last = dateYear();
    for (int year = 2016; year <= last; ++year) {
        SeasonSums sums;
        // Each year is looked up as an edition of its own under the shared key; years without an
        // edition are skipped.
        CTournament* edition = CTournament::findOfSeason(key, uint16_t(year));
        if (!edition)
            continue;
        for (CTeam* team : g_NationalTeamList) {
            if (!team)
                continue;
            const TeamStatLine* record = team->FindCompetitionRecord(key, year);
            if (!record)
                continue;
            // Passes 0 games because they are added two lines below from the team's summary line.
            // That line belongs to the team and is read right after SumCompetitionRecords, so
            // nothing that sums again may come between them.
            sums.add(*record, 0);
            team->SumCompetitionRecords(key, 0, year);
            sums.games += resultGames(team->summaryStatLine);
        }
        if (sums.games == 0)
            continue;
        LeagueHistoryCareerRow row;
        row.year = year;
        row.name = tournament.GetNameWithoutYear();
        // The three places in the order of the row's slots. They are ids used as indexes into
        // g_NationalTeamList, and one out of range gives a null team with an empty text.
        const int places[3] = {edition->GetChampion(false, year), edition->GetChampion(true, year),
                               edition->GetThirdPlaceTeamId(uint16_t(year))};
        for (int i = 0; i < 3; ++i) {
            row.teams[i] = nationalTeamAt(places[i]);
            row.teamTexts[i] = teamText(row.teams[i], -1);
        }
        sums.fill(row);
        row.attendance = 0;
        out.rows.append(row);
    }
}

void rankChampion(LeagueHistoryChampionSlot (&ranking)[3], CTeam* team, int titles)
{
    // Keeps the three best in falling order by moving lower ones down. Teams with 3, 5 and 4
    // titles arriving in that order end as 5, 4, 3. Only a strictly higher count moves a team up,
    // so on a tie the one earlier in the team list stays ahead.
    if (titles > ranking[0].titles) {
        ranking[2] = ranking[1];
        ranking[1] = ranking[0];
        ranking[0] = {team, titles};
    } else if (titles > ranking[1].titles) {
        ranking[2] = ranking[1];
        ranking[1] = {team, titles};
    } else if (titles > ranking[2].titles) {
        ranking[2] = {team, titles};
    }
}

}  // namespace

LeagueHistoryCareer leagueHistoryCareer(const LeagueHistorySubject& subject)
{
    LeagueHistoryCareer out;
    out.tournamentView = subject.tournamentView;
    if (subject.league) {
        out.shown = true;
        CTeam* fixedChampion = nullptr;
        leagueRows(*subject.league, out, fixedChampion);
        const int now = seasonYear();
        for (CTeam* team : g_TeamList) {
            if (!team)
                continue;
            int titles = 0;
            // Records of the running season are left out here because its title, if decided, comes
            // in through fixedChampion. Counting both would give the same title twice.
            for (const TeamSeasonRecord* record : team->seasonRecords)
                if (record && record->leagueId == subject.league->m_iId && record->seasonYear != now &&
                    record->champion)
                    ++titles;
            // While no title is decided fixedChampion is null, and since null teams were skipped
            // above, nobody matches.
            if (team == fixedChampion)
                ++titles;
            rankChampion(out.champions, team, titles);
        }
    } else if (subject.tournament) {
        out.shown = true;
        tournamentRows(*subject.tournament, out);
        const int key = subject.tournament->m_iKey;
        // Indexed like g_NationalTeamList, so the winner's id from GetChampion can be used
        // directly once its range is checked.
        QVector<int> titles(g_NationalTeamList.size(), 0);
        for (int year = 2016; year <= dateYear(); ++year)
            if (const CTournament* edition = CTournament::findOfSeason(key, uint16_t(year))) {
                const int winner = edition->GetChampion(false, year);
                if (winner >= 0 && winner < titles.size())
                    ++titles[winner];
            }
        for (int i = 0; i < g_NationalTeamList.size(); ++i)
            if (g_NationalTeamList.at(i))
                rankChampion(out.champions, g_NationalTeamList.at(i), titles.at(i));
    }
    // The rows were added oldest first with the running season at the end; this turns them round
    // so the newest stands on top.
    std::stable_sort(out.rows.begin(), out.rows.end(),
                     [](const LeagueHistoryCareerRow& a, const LeagueHistoryCareerRow& b) { return a.year > b.year; });
    return out;
}
