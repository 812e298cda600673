// The club orders of the standings and team rankings, and the values they compare.
#include "world/leagues/standings_order.h"

#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QDate>

#include <algorithm>
#include <vector>

namespace {

// Ranks clubs by comparing pairs of them, or by sorting keys copied out of them once.
// StandingsByPercentage reads the league's rules, and GetStandingsOrder turns that answer into one
// of four comparison functions for the caller's sort. The running orders read the club's current
// line, the last-season orders its archived record. That record comes through
// GetPreviousSeasonRecord, which remembers the place it found in a memo on the team, so even a
// comparison of const teams can write to them.
int32_t currentYear()
{
    return g_WorldState ? g_WorldState->current_year : QDate::currentDate().year();
}

// The zero test also protects the sorts: 0 / 0 would be NaN, which compares false with everything
// and breaks a strict weak order. 3 wins in 4 games give 0.75.
double percentage(int wins, uint16_t gamesPlayed)
{
    return gamesPlayed == 0 ? 0.0 : double(wins) / double(gamesPlayed);
}

// Games are counted from the seven kinds of result, so a new kind of result has to be added here
// too or the percentages of archived seasons rise.
uint16_t recordGamesPlayed(const TeamSeasonRecord& r)
{
    return uint16_t(r.regulationWins + r.regulationLosses + r.ties + r.overtimeWins + r.overtimeLosses +
                    r.shootoutWins + r.shootoutLosses);
}

// The rule both previous-season orders share; `keysLess` compares two existing records.
template <class KeysLess>
bool lessByLastSeason(const CTeam* a, const CTeam* b, KeysLess keysLess)
{
    const TeamSeasonRecord* ra = GetPreviousSeasonRecord(*a);
    // The order of the two tests matters: with neither record present the answer is false both
    // ways round, which makes the two clubs equal, as a sort requires.
    if (!ra)
        return false;
    const TeamSeasonRecord* rb = GetPreviousSeasonRecord(*b);
    if (!rb)
        return true;
    return keysLess(*ra, *rb);
}

}  // namespace

double GetStandingsWinPercentage(const CTeam& team)
{
    const TeamStatLine& s = team.currentStatLine;
    return percentage(s.regulationWins + s.overtimeWins + s.shootoutWins, s.GetGamesPlayed());
}

double GetStandingsWinPercentage(const TeamSeasonRecord& r)
{
    return percentage(r.regulationWins + r.overtimeWins + r.shootoutWins, recordGamesPlayed(r));
}

int32_t GetStandingsGoalDifference(const CTeam& team)
{
    const TeamStatLine& s = team.currentStatLine;
    // Both counters are widened to signed before the subtraction, so 2 goals for and 5 against
    // give -3.
    return int32_t(s.statCounters[TeamCounter::Goals]) - int32_t(s.statCounters[TeamCounter::GoalsAgainst]);
}

const TeamSeasonRecord* GetPreviousSeasonRecord(const CTeam& team)
{
    // The records grow by a season a year and the previous-season orders ask for them in every comparison (the
    // trade planner recounts the standings by them over the summer): the place found is kept while the list's
    // storage and length and the year stay.
    const int32_t year = currentYear() - 1;
    const QList<TeamSeasonRecord*>& records = team.seasonRecords;
    const void* storage = records.isEmpty() ? nullptr : static_cast<const void*>(&records.first());
    CTeam::SeasonRecordMemo& memo = team.previousSeasonMemo;
    if (memo.storage != storage || memo.size != records.size() || memo.year != year) {
        memo.storage = storage;
        memo.size = records.size();
        memo.year = year;
        // A failed search is remembered as well: -1 stays in the memo, and a club without a record
        // of that year is not searched again at each comparison.
        memo.index = -1;
        for (int i = 0; i < records.size(); ++i)
            if (records.at(i) && records.at(i)->seasonYear == year) {
                memo.index = i;
                break;
            }
    }
    return memo.index >= 0 ? records.at(memo.index) : nullptr;
}

bool LessByStandingsPercentage(const CTeam* a, const CTeam* b)
{
    const double pa = GetStandingsWinPercentage(*a);
    const double pb = GetStandingsWinPercentage(*b);
    // Comparing the doubles exactly is enough for ties: equal ratios divide to the same value, so
    // 10 of 20 and 20 of 40 are both 0.5 and the regulation wins decide.
    if (pa != pb)
        return pa > pb;
    if (a->currentStatLine.regulationWins != b->currentStatLine.regulationWins)
        return a->currentStatLine.regulationWins > b->currentStatLine.regulationWins;
    return GetStandingsGoalDifference(*a) > GetStandingsGoalDifference(*b);
}

bool LessByStandingsPoints(const CTeam* a, const CTeam* b)
{
    if (a->currentStatLine.points != b->currentStatLine.points)
        return a->currentStatLine.points > b->currentStatLine.points;
    // Only regulation wins break a tie on points; overtime and shootout wins do not count here.
    if (a->currentStatLine.regulationWins != b->currentStatLine.regulationWins)
        return a->currentStatLine.regulationWins > b->currentStatLine.regulationWins;
    return GetStandingsGoalDifference(*a) > GetStandingsGoalDifference(*b);
}

bool LessByLastSeasonPercentage(const CTeam* a, const CTeam* b)
{
    return lessByLastSeason(a, b, [](const TeamSeasonRecord& ra, const TeamSeasonRecord& rb) {
        const double pa = GetStandingsWinPercentage(ra);
        const double pb = GetStandingsWinPercentage(rb);
        if (pa != pb)
            return pa > pb;
        return ra.regulationWins > rb.regulationWins;
    });
}

bool LessByLastSeasonPoints(const CTeam* a, const CTeam* b)
{
    return lessByLastSeason(a, b, [](const TeamSeasonRecord& ra, const TeamSeasonRecord& rb) {
        if (ra.points != rb.points)
            return ra.points > rb.points;
        // The last key of the last-season orders: unlike the running ones they do not go on to the
        // goal difference, so clubs level here count as equal.
        return ra.regulationWins > rb.regulationWins;
    });
}

bool LessByStandingsPosition(const CTeam* a, const CTeam* b)
{
    return a->currentStatLine.standingsPosition < b->currentStatLine.standingsPosition;
}

bool LessByTeamFullName(const CTeam* a, const CTeam* b)
{
    // QString::compare without a locale compares UTF-16 code units.
    return QString::compare(a->GetFullName(-1), b->GetFullName(-1), Qt::CaseSensitive) < 0;
}

bool LessByTeamSortValueDesc(const CTeam* a, const CTeam* b)
{
    return a->sortValue > b->sortValue;
}

bool LessByTeamSortValueAsc(const CTeam* a, const CTeam* b)
{
    return a->sortValue < b->sortValue;
}

bool StandingsByPercentage(const CLeague& league)
{
    const int index = league.m_nRulesIndex;
    // An index past the end of the rules list, or a null entry there, reads as false, and
    // GetStandingsOrder then falls back to the points orders.
    return index < g_RulesList.size() && g_RulesList.at(index) && g_RulesList.at(index)->StandingsByPercentage;
}

TeamOrder GetStandingsOrder(const CLeague& league, bool lastSeason)
{
    if (StandingsByPercentage(league))
        return lastSeason ? LessByLastSeasonPercentage : LessByStandingsPercentage;
    return lastSeason ? LessByLastSeasonPoints : LessByStandingsPoints;
}

bool LessByTopPlayersRating(const CTeam* a, const CTeam* b)
{
    return a->topPlayersRating > b->topPlayersRating;
}

void SortBySeasonEndStandings(QList<CTeam*>& teams, bool byPercentage, int32_t year)
{
    // The keys are gathered once per club, so the record is looked up once and not in every
    // comparison, and clubs ranked from different sources still compare on the same five fields.
    struct Keys {
        CTeam* team;
        double percentage;
        int points;
        int wins;
        int goalDifference;
    };
    std::vector<Keys> keys;
    keys.reserve(size_t(teams.size()));
    for (CTeam* team : qAsConst(teams)) {
        const TeamSeasonRecord* record = nullptr;
        // A club without games and without a record of the year falls through to its running line
        // and ranks with whatever stands there.
        if (team->currentStatLine.GetGamesPlayed() == 0)
            record = team->GetSeasonRecord(year);
        if (record) {
            const uint16_t* c = record->statLine.statCounters;
            keys.push_back({team, GetStandingsWinPercentage(*record), record->points, record->regulationWins,
                            int(c[TeamCounter::Goals]) - int(c[TeamCounter::GoalsAgainst])});
        } else {
            keys.push_back({team, GetStandingsWinPercentage(*team), team->currentStatLine.points,
                            team->currentStatLine.regulationWins, GetStandingsGoalDifference(*team)});
        }
    }
    // Being stable, this keeps clubs equal on every key in the order they came in. By points, 90
    // with 40 wins goes before 90 with 38, whatever their goal differences.
    std::stable_sort(keys.begin(), keys.end(), [byPercentage](const Keys& a, const Keys& b) {
        if (byPercentage ? a.percentage != b.percentage : a.points != b.points)
            return byPercentage ? a.percentage > b.percentage : a.points > b.points;
        if (a.wins != b.wins)
            return a.wins > b.wins;
        return a.goalDifference > b.goalDifference;
    });
    // The list is overwritten only after the sort; keys holds one entry per club, so the indices
    // match.
    for (int i = 0; i < teams.size(); ++i)
        teams[i] = keys[size_t(i)].team;
}
