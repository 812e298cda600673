// The final standings of a league's season by division, conference or league, past seasons from the clubs' records.
#include "app/history/league_history.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/leagues/standings_order.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <algorithm>

namespace {

// The standings compare the requested year with this one to choose between live counters and
// stored records.
int seasonYear()
{
    return g_WorldState ? g_WorldState->current_year : 0;
}

// The common form of live and stored results, so that fillRow serves both. liveCounts and
// recordCounts fill it by position: reordering these fields would put figures in the wrong place
// without a compile error.
struct Counts {
    int rw = 0, rl = 0, t = 0, otw = 0, otl = 0, sow = 0, sol = 0, points = 0, goalsFor = 0, goalsAgainst = 0;
};

// Missing rules count as no points for a late loss. With 20 regulation, 5 overtime and 3 shoot-out
// losses, a league that pays for neither late loss shows 28 losses; one that pays for both shows
// 20.
void fillRow(LeagueHistoryStandingsRow& row, const Counts& c, const LeagueRules* rules)
{
    const int lossOvertime = rules ? rules->PointsLossOvertime : 0;
    const int lossShootout = rules ? rules->PointsLossPenaltys : 0;
    row.games = uint16_t(c.rw + c.rl + c.t + c.otw + c.otl + c.sow + c.sol);
    row.wins = uint16_t(c.rw + c.otw + c.sow);
    row.losses = uint16_t(c.rl + (lossOvertime == 0 ? c.otl : 0) + (lossShootout == 0 ? c.sol : 0));
    // The sixth column depends on the rules: overtime and shoot-out losses together (5 and 3 give
    // 8), shoot-out losses alone when only they earn points, otherwise ties.
    if (lossOvertime > 0)
        row.sixth = uint16_t(c.otl + c.sol);
    else if (lossShootout > 0)
        row.sixth = c.sol;
    else
        row.sixth = c.t;
    row.points = c.points;
    row.goalsFor = c.goalsFor;
    row.goalsAgainst = c.goalsAgainst;
}

Counts liveCounts(const CTeam& team)
{
    const TeamStatLine& l = team.currentStatLine;
    return {l.regulationWins, l.regulationLosses, l.ties, l.overtimeWins, l.overtimeLosses, l.shootoutWins,
            l.shootoutLosses, l.points, l.statCounters[TeamCounter::Goals], l.statCounters[TeamCounter::GoalsAgainst]};
}

// The results and points come from the record itself, the goals from the stat line inside it.
// Points are taken as stored, not recalculated from today's rules.
Counts recordCounts(const TeamSeasonRecord& r)
{
    return {r.regulationWins, r.regulationLosses, r.ties, r.overtimeWins, r.overtimeLosses, r.shootoutWins,
            r.shootoutLosses, r.points, r.statLine.statCounters[TeamCounter::Goals],
            r.statLine.statCounters[TeamCounter::GoalsAgainst]};
}

// The club's newest record of the year in the league; null when none.
const TeamSeasonRecord* recordOf(const CTeam& team, int leagueId, int year)
{
    // Searching from the end finds the latest entry first, so a club with two records for the same
    // year and league stands in the table once.
    for (int i = team.seasonRecords.size() - 1; i >= 0; --i) {
        const TeamSeasonRecord* r = team.seasonRecords.at(i);
        if (r && r->seasonYear == year && r->leagueId == leagueId)
            return r;
    }
    return nullptr;
}

// Expects the clubs already in standings order, since positions are simply counted up. Null
// entries are skipped before counting and leave no gap.
LeagueHistoryStandingsGroup liveGroup(const QString& title, const QList<CTeam*>& clubs, const LeagueRules* rules)
{
    LeagueHistoryStandingsGroup group;
    group.title = title.toUpper();
    int position = 0;
    for (CTeam* team : clubs) {
        if (!team)
            continue;
        LeagueHistoryStandingsRow row;
        row.team = team;
        row.teamId = team->id;
        row.position = ++position;
        row.name = team->GetFullName(-1);
        fillRow(row, liveCounts(*team), rules);
        group.rows.append(row);
    }
    return group;
}

// Both pointers are set for every entry, because only clubs with a matching record are collected;
// the sorting and the rows rely on that. The record still belongs to the club.
struct PastEntry {
    CTeam* team;
    const TeamSeasonRecord* record;
    double key;
};

// Takes the entries by value and sorts its own copy. Both sorts are stable, so clubs that are
// level keep the order they came in.
LeagueHistoryStandingsGroup pastGroup(const QString& title, QVector<PastEntry> entries, bool byKey,
                                      const LeagueRules* rules)
{
    if (byKey)
        std::stable_sort(entries.begin(), entries.end(),
                         [](const PastEntry& a, const PastEntry& b) { return a.key > b.key; });
    else
        std::stable_sort(entries.begin(), entries.end(), [](const PastEntry& a, const PastEntry& b) {
            // Points decide first, then regulation wins, then goal difference: with 98 points and
            // 40 regulation wins each, a club at +25 stands above one at +10.
            const TeamSeasonRecord& x = *a.record;
            const TeamSeasonRecord& y = *b.record;
            if (x.points != y.points)
                return x.points > y.points;
            if (x.regulationWins != y.regulationWins)
                return x.regulationWins > y.regulationWins;
            const int dx = x.statLine.statCounters[TeamCounter::Goals] - x.statLine.statCounters[TeamCounter::GoalsAgainst];
            const int dy = y.statLine.statCounters[TeamCounter::Goals] - y.statLine.statCounters[TeamCounter::GoalsAgainst];
            return dx > dy;
        });
    LeagueHistoryStandingsGroup group;
    group.title = title.toUpper();
    int position = 0;
    for (const PastEntry& e : entries) {
        LeagueHistoryStandingsRow row;
        row.team = e.team;
        row.teamId = e.team->id;
        row.position = ++position;
        row.name = QStringLiteral("%1 %2").arg(e.record->name, e.record->nickname).trimmed();
        // A champion gets only the (C), even if the record also marks him as a playoff
        // participant.
        if (e.record->champion)
            row.name += QStringLiteral(" (C)");
        else if (e.record->playoffParticipant)
            row.name += QStringLiteral(" (P)");
        fillRow(row, recordCounts(*e.record), rules);
        group.rows.append(row);
    }
    return group;
}

}  // namespace

// The grouping is both input and output: it comes back as one the season can show, from 0 to 2,
// where 0 is divisions, 1 conferences and 2 the whole league.
void leagueHistoryStandingsGroupings(const CLeague* league, int year, int& grouping, bool& divisions,
                                     bool& conferences)
{
    divisions = conferences = false;
    if (league && year == seasonYear()) {
        divisions = league->GetNumberOfDivisions() != 0;
        conferences = league->GetNumberOfConferences() != 0;
    } else if (league) {
        // In the season table, column 0 holds the year, column 1 the first conference and column 9
        // the first division; 9999 marks an empty slot. One filled first slot in a row of that
        // year is enough.
        for (int r = 0; r < league->m_nSeasonTableRows; ++r) {
            if (league->GetSeasonTableValue(r, 0) != year)
                continue;
            conferences = conferences || league->GetSeasonTableValue(r, 1) != 9999;
            divisions = divisions || league->GetSeasonTableValue(r, 9) != 9999;
        }
    }
    // The order of these checks matters, as the first can feed the second: a request for divisions
    // in a season with neither goes from 0 to 1 and then to 2.
    if (grouping == 0 && !divisions)
        grouping = 1;
    if (grouping == 1 && !conferences)
        grouping = 2;
    // A value outside the range becomes the finest grouping the season has.
    if (grouping < 0 || grouping > 2)
        grouping = divisions ? 0 : conferences ? 1 : 2;
}

// Without a league only the grouping and its flags are filled, and there are no groups.
LeagueHistoryStandings leagueHistoryStandings(CLeague* league, int year, int grouping)
{
    LeagueHistoryStandings out;
    leagueHistoryStandingsGroupings(league, year, grouping, out.hasDivisions, out.hasConferences);
    out.grouping = grouping;
    if (!league)
        return out;
    const LeagueRules* rules = LeagueRules::get(league->GetRulesIndex());
    // The same condition under which fillRow puts ties in the sixth column, so the layout and the
    // figures have to change together.
    out.tiesLayout = !rules || (rules->PointsLossOvertime < 1 && rules->PointsLossPenaltys < 1);
    if (year == seasonYear()) {
        QList<CTeam*> clubs;
        if (grouping == 2) {
            for (CTeam* team : g_TeamList)
                if (team && team->IsActive() && team->GetLeagueId() == league->m_iId)
                    clubs.append(team);
            // Sorting has to come before liveGroup, which numbers the clubs in the order it gets
            // them.
            std::stable_sort(clubs.begin(), clubs.end(), GetStandingsOrder(*league, false));
            out.groups.append(liveGroup(league->GetName(), clubs, rules));
        } else if (grouping == 1) {
            // Slots without a name are unused and give no group. In both GetStandings calls below,
            // -1 stands for the side that is not being asked for.
            for (int c = 0; c < CLeague::kConferenceSlots; ++c)
                if (!league->GetConferenceName(c).isEmpty()) {
                    league->GetStandings(clubs, c, -1);
                    out.groups.append(liveGroup(league->GetConferenceName(c), clubs, rules));
                }
        } else {
            for (int d = 0; d < CLeague::kDivisionSlots; ++d)
                if (!league->GetDivisionName(d).isEmpty()) {
                    league->GetStandings(clubs, -1, d);
                    out.groups.append(liveGroup(league->GetDivisionName(d), clubs, rules));
                }
        }
        return out;
    }
    // Each club's record is collected once here, and every group below draws its members from this
    // list.
    QVector<PastEntry> all;
    for (CTeam* team : g_TeamList) {
        if (!team)
            continue;
        if (const TeamSeasonRecord* r = recordOf(*team, league->m_iId, year)) {
            const int games = r->regulationWins + r->regulationLosses + r->ties + r->overtimeWins +
                              r->overtimeLosses + r->shootoutWins + r->shootoutLosses;
            // Only the whole-league table sorts by this key. A club without games gets 0.0 instead
            // of a division by zero.
            const double key = rules && rules->StandingsByPercentage
                                   ? (games > 0 ? double(r->regulationWins) / games : 0.0)
                                   : double(r->points);
            all.append({team, r, key});
        }
    }
    if (grouping == 2) {
        out.groups.append(pastGroup(league->GetName(), all, true, rules));
        return out;
    }
    const bool conferences = grouping == 1;
    for (int r = 0; r < league->m_nSeasonTableRows; ++r) {
        if (league->GetSeasonTableValue(r, 0) != year)
            continue;
        // Columns 1 to 8 hold the conferences and 9 to 40 the divisions, both ends included.
        const int first = conferences ? 1 : 9;
        const int last = conferences ? 8 : 40;
        for (int slot = first; slot <= last; ++slot) {
            const int id = league->GetSeasonTableValue(r, slot);
            if (id == 9999)
                continue;
            QVector<PastEntry> members;
            // Membership follows the index stored in the club's record of that season, not the
            // division or conference the club is in now.
            for (const PastEntry& e : all)
                if ((conferences ? e.record->conferenceIndex : e.record->divisionIndex) == id)
                    members.append(e);
            // The title is looked up by the id from the table, not by the slot it was found in.
            const QString title = conferences ? league->GetHistoricalConferenceName(id)
                                              : league->GetHistoricalDivisionName(id, 0);
            // Passing false sorts by points, regulation wins and goal difference, even in a league
            // whose rules rank by percentage.
            out.groups.append(pastGroup(title, members, false, rules));
        }
    }
    return out;
}
