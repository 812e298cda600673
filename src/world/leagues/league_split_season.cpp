// CLeague::CreateSplitSeasonSchedule: on the split day the table splits into two groups, each of which plays a
// round robin of its own from tomorrow; the playoffs and the relegation round follow the new season end.
#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_calendar_support.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/leagues/standings_order.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QPair>

#include <algorithm>

namespace {

constexpr int32_t kClubTournamentType = 81;
constexpr int32_t kPlayoffEvent = 17;
constexpr int32_t kRelegationEvent = 19;

// The weekdays open to group games. Check any() before calling onOrAfter, whose walk ends only if
// some weekday is allowed.
struct GameDays
{
    bool friday, saturday, sunday;
    bool any() const { return friday || saturday || sunday; }
    bool allows(const QDate& date) const
    {
        const int day = date.dayOfWeek();
        return (day == Qt::Friday && friday) || (day == Qt::Saturday && saturday) || (day == Qt::Sunday && sunday);
    }
    // The first allowed day on or after the date.
    QDate onOrAfter(QDate date) const
    {
        while (!allows(date))
            date = date.addDays(1);
        return date;
    }
};

// Builds one group's games and adds them to the league as it goes. The league and the days are
// held by reference, so both must outlive the object.
class GroupSchedule
{
public:
    GroupSchedule(CLeague& league, const GameDays& days, QList<CTeam*> group)
        : m_league(league), m_days(days), m_group(std::move(group))
    {
        // Taken before the bye is added, so it counts real teams only; mirror relies on that for
        // its games per day.
        m_teams = m_group.size();
        if (m_group.size() % 2)
            m_group.append(nullptr);  // the bye
    }

    // One leg is always played, a value of 2 or more adds the return leg, and 4 repeats both. A
    // lone team is paired only with the bye and gets no games.
    void play(QDate date, uint16_t rounds)
    {
        if (m_group.size() < 2)
            return;
        date = firstLeg(date);
        if (rounds >= 2)
            date = mirror(date);
        if (rounds == 4) {
            date = date.addDays(1);
            // Without this the second return leg would replay the first leg's pairs too. The
            // rotation has come full circle by now, so the new leg repeats the original pairings
            // and sides.
            m_pairs.clear();
            date = firstLeg(date);
            date = mirror(date);
        }
    }

private:
    QDate firstLeg(QDate date)
    {
        const int size = m_group.size();
        // A group of 4 in order A, B, C, D takes 3 rounds, each on its own game day: D-A and C-B,
        // then A-C and B-D, then B-A and D-C, home side first.
        for (int r = 0; r <= size - 2; ++r) {
            date = m_days.onOrAfter(date);
            for (int j = 1; j <= size / 2; ++j) {
                CTeam* a = m_group.at(j - 1);
                CTeam* b = m_group.at(size - j);
                // Whoever meets the bye has no game this round.
                if (!a || !b)
                    continue;
                CTeam* home = r % 2 == 0 ? b : a;
                CTeam* away = home == a ? b : a;
                m_league.AddGame(date, home->id, away->id);
                m_pairs.append(qMakePair(home, away));
            }
            // The circle method: the first stays, the last moves to place 1.
            m_group.insert(1, m_group.takeLast());
            date = date.addDays(1);
        }
        return date;
    }

    QDate mirror(QDate date)
    {
        // Matches the games in one round of the first leg, so each day replays one whole round and
        // no team plays twice. Five teams give 2 games a day, as the bye takes the fifth.
        const int perDay = std::max(1, m_teams >> 1);
        date = m_days.onOrAfter(date.addDays(1));
        int onThisDay = 0;
        for (const QPair<CTeam*, CTeam*>& pair : qAsConst(m_pairs)) {
            // Pairs are stored home side first, so swapping them gives the return game.
            m_league.AddGame(date, pair.second->id, pair.first->id);
            if (++onThisDay == perDay) {
                onThisDay = 0;
                date = m_days.onOrAfter(date.addDays(1));
            }
        }
        return date;
    }

    CLeague& m_league;
    const GameDays& m_days;
    QList<CTeam*> m_group;
    int m_teams = 0;
    // Games of the current leg in playing order, which mirror depends on to split them into days.
    QList<QPair<CTeam*, CTeam*>> m_pairs;
};

}  // namespace

void CLeague::CreateSplitSeasonSchedule()
{
    const LeagueRules* rules = LeagueRules::get(m_nRulesIndex);
    if (!rules)
        return;
    QList<CTeam*> teams;
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->active && team->leagueId == m_iId)
            teams.append(team);
    // The table has to be settled and sorted before any counters are cleared below, as the
    // positions decide who goes into which group. Equal teams keep their order from g_TeamList.
    CalculateStandings(-1, -1, 0, false);
    std::stable_sort(teams.begin(), teams.end(), LessByStandingsPosition);

    if (!rules->GroupStandingsCarried)
        for (CTeam* team : qAsConst(teams)) {
            TeamStatLine& line = team->currentStatLine;
            line.regulationWins = line.regulationLosses = line.overtimeWins = line.overtimeLosses = 0;
            line.shootoutWins = line.shootoutLosses = line.ties = line.points = 0;
            line.statCounters[TeamCounter::Goals] = 0;
            line.statCounters[TeamCounter::GoalsAgainst] = 0;
        }
    SetConferenceName(0, rules->FirstGroupName);
    SetConferenceName(1, rules->SecondGroupName);
    // Group sizes are cut to the teams available: sizes of 6 and 6 with 10 teams give groups of 6
    // and 4. Teams beyond both groups keep their conferenceIndex and get no group games.
    const int first = std::min<int>(rules->FirstGroupTeams, teams.size());
    const int second = std::min<int>(rules->SecondGroupTeams, teams.size() - first);
    const QList<CTeam*> groupOne = teams.mid(0, first);
    const QList<CTeam*> groupTwo = teams.mid(first, second);
    for (CTeam* team : groupOne)
        team->conferenceIndex = 0;
    for (CTeam* team : groupTwo)
        team->conferenceIndex = 1;

    const GameDays days{rules->GroupGamesFriday, rules->GroupGamesSaturday, rules->GroupGamesSunday};
    const QDate tomorrow = league_calendar::today().addDays(1);
    // With no game day allowed, group games and rescheduling are skipped, but the postseason dates
    // below are still set.
    if (days.any()) {
        GroupSchedule(*this, days, groupOne).play(tomorrow, rules->FirstGroupGames);
        GroupSchedule(*this, days, groupTwo).play(tomorrow, rules->SecondGroupGames);

        // Runs once the group games exist, and stops after the first running tournament of this
        // type that includes the league.
        for (const CTournament* tournament : qAsConst(g_TournamentList)) {
            if (!tournament || tournament->m_iType != kClubTournamentType || !tournament->IsRunning() ||
                !tournament->IncludesLeague(m_iId))
                continue;
            for (const Game* game : tournament->m_lGames) {
                if (!game || game->GetDate() < tomorrow)
                    continue;
                // Either side may belong to another league, so each id is looked up and only this
                // league's teams are rescheduled.
                for (int32_t id : {int32_t(game->GetHomeTeamId()), int32_t(game->GetAwayTeamId())})
                    if (CTeam* team = CTeam::get(id); team && team->leagueId == m_iId)
                        team->RescheduleAroundDate(game->GetDate());
            }
            break;
        }
    }

    // Read after the group games have been added. Playoffs and relegation share the day: a season
    // end of April 10 gives April 12 for both.
    const QDate start = GetRegularSeasonEnd().addDays(2);
    if (CTournament* playoffs = GetPlayoffTournament()) {
        playoffs->m_dateStart = start;
        // The tournament's own date is set in any case; the calendar entry follows only if it
        // exists.
        if (LeagueEvent* event = league_calendar::findEvent(kPlayoffEvent, m_iId))
            event->date = start;
    }
    if (CTournament* relegation = GetRelegationTournament()) {
        relegation->m_dateStart = start;
        if (LeagueEvent* event = league_calendar::findEvent(kRelegationEvent, m_iId))
            event->date = start;
    }
}
