// The regular-season generator: balanced pairings first, then a date for each pairing inside the season window.
#include "world/leagues/schedule_builder.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/orders/calendar_orders.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QLocale>
#include <algorithm>
#include <array>
#include <vector>

namespace {

// Builds a league's regular season in two steps and stores it as Game objects the league owns.
// PairingStage first lays down who meets whom: quotas across conferences and divisions, rounds
// inside each group, extra games for teams still short, then home and away swaps until each team
// has half its games at home. generateSchedule retries this until a check passes or the attempts
// run out. placePairings then shuffles the pairings and searches a date for each, with
// TeamCalendar telling which days and weeks are taken. The home and away counters live on the
// CTeam objects, so each run overwrites them.
constexpr int kBalanceAttempts = 100;
constexpr double kFourGameWeekChance = 0.0037807183364839355;
// Monday .. Sunday: the chance in percent that a search date of that weekday is tried at all.
constexpr int kWeekdayWeights[7] = {28, 68, 23, 68, 63, 68, 63};

// Ids are narrowed to 16 bits, so a comparison with a team casts its id the same way. The date
// stays invalid until placePairings finds a day.
struct SchedulePairing
{
    uint16_t home;
    uint16_t away;
    QDate date;
};

void deleteGames(CLeague* league)
{
    // The league owns its games through raw pointers, so the list is emptied right after the
    // deletion and keeps no dangling entry.
    qDeleteAll(league->m_lGames);
    league->m_lGames.clear();
}

// Builds the pairings of one season; the counters live on the teams, as the report and callers read them.
class PairingStage
{
public:
    PairingStage(const std::vector<CTeam*>& teams, int n) : m_teams(teams), m_n(n) {}

    std::vector<SchedulePairing> pending;

    void reset()
    {
        pending.clear();
        for (CTeam* t : m_teams) {
            t->scheduledHomeGames = 0;
            t->scheduledAwayGames = 0;
        }
    }

    // Reads the counters, not the pairings, so a change to pending has to go through add or
    // reverse to keep the two in step.
    static int total(const CTeam* t) { return t->scheduledHomeGames + t->scheduledAwayGames; }

    void add(CTeam* home, CTeam* away)
    {
        pending.push_back({uint16_t(home->id), uint16_t(away->id), QDate()});
        ++home->scheduledHomeGames;
        ++away->scheduledAwayGames;
    }

    // The side with fewer home games hosts; a coin decides a tie (first team named at home on r <= 0.5).
    void byHomeRule(CTeam* a, CTeam* b)
    {
        if (a->scheduledHomeGames < b->scheduledHomeGames) {
            add(a, b);
        } else if (b->scheduledHomeGames < a->scheduledHomeGames) {
            add(b, a);
        } else if (g_Random.rand() <= 0.5) {
            add(a, b);
        } else {
            add(b, a);
        }
    }

    // Alternates the host over k games: inner on even turns, outer on odd ones, and the last game
    // of an odd k goes by the home rule. With k = 3 that is inner, outer, then the side with fewer
    // home games. A k of zero or less adds nothing, which callers rely on when a pair already has
    // its quota.
    void series(CTeam* outer, CTeam* inner, int k)
    {
        for (int i = 0; i < k; ++i) {
            if ((k & 1) && i == k - 1)
                byHomeRule(outer, inner);
            else if (i & 1)
                add(outer, inner);
            else
                add(inner, outer);
        }
    }

    // Counts both directions, because callers visit a pair as (a, b) and again as (b, a); the
    // second visit then finds the quota met.
    int existing(const CTeam* a, const CTeam* b) const
    {
        const uint16_t x = uint16_t(a->id);
        const uint16_t y = uint16_t(b->id);
        int count = 0;
        for (const SchedulePairing& p : pending)
            if ((p.home == x && p.away == y) || (p.home == y && p.away == x))
                ++count;
        return count;
    }

    void groupStage(const std::vector<CTeam*>& group)
    {
        const int n = int(group.size());
        const int m = n - 1;
        // A lone team has nobody to play inside its group; the fill stage gives it its games.
        if (m <= 0)
            return;
        // Splits the games still open into g full rounds against the m rivals and a remainder q.
        // Eight teams with 82 games open have m = 7 and g = 11, which makes 77 games and leaves q
        // = 5. The first team's total stands for the whole group, so the split is exact only if
        // its members enter with equal totals.
        const int l = m_n - total(group.front());
        const int g = l / m;
        for (CTeam* a : group)
            for (CTeam* b : group)
                if (a != b)
                    series(a, b, g - existing(a, b));

        // The remainder takes the sign of l: if the quotas already went past m_n, q is zero or
        // negative and nothing is added.
        const int q = l % m;
        if (q <= 0)
            return;
        // The total of the teams still waiting for an extra game, starting where the full rounds
        // ended: 82 - 5 = 77. The counter tallies the teams served at that level.
        int level = m_n - q;
        int counter = 0;
        // An odd m means an even group, which pairs off completely before the level rises. An even
        // m leaves one team over: with five teams at 77, A-B and C-D use up the count of 4, so E
        // raises the level to 78 and meets A, who is already there. They end at 78 and 79.
        const bool oddM = (m & 1) != 0;
        for (int pass = 0; pass < q; ++pass) {
            if ((oddM && counter == n) || (!oddM && counter >= m)) {
                ++level;
                counter = 0;
            }
            for (CTeam* a : group) {
                if (total(a) != level)
                    continue;
                if (oddM) {
                    ++counter;
                } else if (counter < m) {
                    ++counter;
                } else {
                    ++level;
                    counter = 0;
                }
                for (CTeam* b : group) {
                    if (b != a && total(b) < m_n && total(b) == level) {
                        byHomeRule(a, b);
                        ++counter;
                        break;
                    }
                }
            }
        }
    }

    // Widens the circle for a team that is still short: its division, the rest of its conference,
    // then the other conferences, with at most one game per partner in each loop. Its own total is
    // read between the loops, not inside them; check() decides whether the result stands.
    void fill()
    {
        for (CTeam* t : m_teams) {
            if (total(t) >= m_n)
                continue;
            for (CTeam* u : m_teams)
                if (u != t && total(u) < m_n && u->divisionIndex == t->divisionIndex)
                    byHomeRule(t, u);
            if (total(t) < m_n)
                for (CTeam* u : m_teams)
                    if (u != t && total(u) < m_n && u->conferenceIndex == t->conferenceIndex &&
                        u->divisionIndex != t->divisionIndex)
                        byHomeRule(t, u);
            if (total(t) < m_n)
                for (CTeam* u : m_teams)
                    if (u != t && total(u) < m_n && u->conferenceIndex != t->conferenceIndex)
                        byHomeRule(t, u);
        }
    }

    // Reverses the first pairing with `host` at home against `guest`; false when there is none.
    bool reverse(CTeam* host, CTeam* guest)
    {
        for (SchedulePairing& p : pending) {
            if (p.home == uint16_t(host->id) && p.away == uint16_t(guest->id)) {
                std::swap(p.home, p.away);
                --host->scheduledHomeGames;
                ++host->scheduledAwayGames;
                ++guest->scheduledHomeGames;
                --guest->scheduledAwayGames;
                return true;
            }
        }
        return false;
    }

    // Corrects the home and away split by turning existing pairings round, so no team's total
    // changes. With h = 41, a team at 39 home and 43 away takes a home game from one at 42 and 40;
    // they end at 40-42 and 41-41. A partner must be above h on the side it gives up, so a swap
    // cannot drop it below the target.
    void balance(int h)
    {
        for (CTeam* t : m_teams) {
            if (t->scheduledHomeGames == h && t->scheduledAwayGames == h)
                continue;
            const bool needHome = t->scheduledHomeGames < h;
            for (int tier = 0; tier < 3; ++tier) {
                // A wider tier opens only if the nearer one was not enough, which keeps the swaps
                // among close rivals where possible.
                if (tier > 0 && (needHome ? t->scheduledHomeGames >= h : t->scheduledHomeGames <= h))
                    break;
                auto inTier = [&](const CTeam* u) {
                    if (u == t)
                        return false;
                    const bool sameConference = u->conferenceIndex == t->conferenceIndex;
                    if (tier == 0)
                        return sameConference && u->divisionIndex == t->divisionIndex;
                    return tier == 1 ? sameConference : !sameConference;
                };
                bool reversed = true;
                // One pass turns at most one game per partner, so passes repeat until the target
                // is met or a whole pass turns nothing.
                while (reversed) {
                    reversed = false;
                    if (needHome ? t->scheduledHomeGames >= h : t->scheduledAwayGames >= h)
                        break;
                    for (CTeam* u : m_teams) {
                        if (!inTier(u))
                            continue;
                        if (needHome) {
                            if (u->scheduledHomeGames > h && reverse(u, t))
                                reversed = true;
                            if (t->scheduledHomeGames == h)
                                break;
                        } else {
                            if (u->scheduledAwayGames > h && reverse(t, u))
                                reversed = true;
                            if (t->scheduledAwayGames == h)
                                break;
                        }
                    }
                }
            }
        }
    }

    // Recounts from the pairings instead of relying on the counters. Since h is half of n rounded
    // down, an odd season length cannot pass: n = 81 gives h = 40, and 80 is not 81.
    bool check(int h) const
    {
        for (CTeam* t : m_teams) {
            int home = 0;
            int away = 0;
            for (const SchedulePairing& p : pending) {
                if (p.home == uint16_t(t->id))
                    ++home;
                if (p.away == uint16_t(t->id))
                    ++away;
            }
            if (home != h || away != h || home + away != m_n)
                return false;
        }
        return true;
    }

private:
    // Held by reference: the vector given to the constructor has to outlive the stage.
    const std::vector<CTeam*>& m_teams;
    int m_n;
};

void reportBalance(const std::vector<CTeam*>& teams, const std::vector<SchedulePairing>& pairings)
{
    for (CTeam* t : teams) {
        int division = 0;
        int conference = 0;
        int inter = 0;
        for (const SchedulePairing& p : pairings) {
            int otherId = -1;
            if (p.home == uint16_t(t->id))
                otherId = p.away;
            else if (p.away == uint16_t(t->id))
                otherId = p.home;
            else
                continue;
            const CTeam* other = teamAt(g_TeamList, otherId);
            // An index of -1 means no division or conference, so two teams that both lack one are
            // not counted as sharing it.
            if (other && t->divisionIndex != -1 && other->divisionIndex == t->divisionIndex)
                ++division;
            else if (other && t->conferenceIndex != -1 && other->conferenceIndex == t->conferenceIndex)
                ++conference;
            else
                ++inter;
        }
        writeTraceLine(QString(), QStringLiteral("%1: %2 Div, %3 Con, %4 Inter. Con, %5 Total, %6 Home, %7 Away")
                                      .arg(t->GetName())
                                      .arg(division)
                                      .arg(conference)
                                      .arg(inter)
                                      .arg(division + conference + inter)
                                      .arg(t->scheduledHomeGames)
                                      .arg(t->scheduledAwayGames));
    }
}

// Which days each team already plays and how many games it has per ISO week number, so that a search date
// is judged without walking the placed list.
class TeamCalendar
{
public:
    // Team ids index both vectors directly, so teamSlots must be above the highest id. With 54
    // counters, ISO weeks 1 to 53 need no offset.
    TeamCalendar(const QDate& start, int teamSlots)
        : m_start(start), m_days(size_t(teamSlots)), m_weeks(size_t(teamSlots), std::array<int, 54>{})
    {
    }

    // A day beyond the stored range counts as free, since the vectors start empty and grow only in
    // place().
    bool playsOn(uint16_t team, const QDate& day) const
    {
        const int i = index(day);
        const std::vector<uint8_t>& days = m_days[team];
        return i >= 0 && i < int(days.size()) && days[size_t(i)] != 0;
    }
    int gamesInWeek(uint16_t team, int week) const { return m_weeks[team][size_t(week)]; }
    void place(uint16_t team, const QDate& day)
    {
        std::vector<uint8_t>& days = m_days[team];
        const int i = index(day);
        if (i >= int(days.size()))
            days.resize(size_t(i) + 64, 0);
        days[size_t(i)] = 1;
        ++m_weeks[team][size_t(day.weekNumber())];
    }

private:
    // Two days of margin before the window start for the three-day test.
    int index(const QDate& day) const { return int(m_start.daysTo(day)) + 2; }

    QDate m_start;
    std::vector<std::vector<uint8_t>> m_days;   // by team id: 1 on the days it plays
    std::vector<std::array<int, 54>> m_weeks;   // by team id: games per ISO week number
};

// Tells whether a game on y would make three days running, with y as the middle, last or first of
// them. It does not look at y itself; the caller has already refused a day on which either team
// plays.
bool threeInARow(const TeamCalendar& cal, uint16_t team, const QDate& y)
{
    const bool m2 = cal.playsOn(team, y.addDays(-2));
    const bool m1 = cal.playsOn(team, y.addDays(-1));
    const bool p1 = cal.playsOn(team, y.addDays(1));
    const bool p2 = cal.playsOn(team, y.addDays(2));
    return (m1 && p1) || (m2 && m1) || (p1 && p2);
}

// Writes to the trace only: for each day of the window, the games either team already has, which
// shows what blocked the pairing.
void reportUnplaced(const SchedulePairing& p, const std::vector<SchedulePairing>& placed, const QDate& start,
                    const QDate& end)
{
    writeTraceLine(QString(), QStringLiteral("%1 - %2").arg(p.home).arg(p.away));
    const QLocale locale = QLocale::system();
    for (QDate day = start; day <= end; day = day.addDays(1)) {
        const QString dayText = day.toString(QStringLiteral("yyyy/MM/dd"));
        const QString weekday = locale.dayName(day.dayOfWeek(), QLocale::LongFormat);
        bool any = false;
        for (const SchedulePairing& other : placed) {
            if (other.date != day)
                continue;
            if (other.home != p.home && other.home != p.away && other.away != p.home && other.away != p.away)
                continue;
            any = true;
            writeTraceLine(QString(),
                           QStringLiteral("%1,%2,%3 - %4").arg(dayText, weekday).arg(other.home).arg(other.away));
        }
        if (!any)
            writeTraceLine(QString(), QStringLiteral("%1,%2").arg(dayText, weekday));
        if (day.dayOfWeek() == Qt::Sunday)
            writeTraceLine(QString(), QStringLiteral("---------------------"));
    }
}

std::vector<SchedulePairing> placePairings(std::vector<SchedulePairing> pending, const QDate& start,
                                           const QDate& end)
{
    // An invalid date has no weekday and never reaches the end: nothing can be placed.
    if (!start.isValid() || !end.isValid())
        return {};
    // Shuffle: each draw moves one pairing to the end of the new order.
    std::vector<SchedulePairing> shuffled;
    shuffled.reserve(pending.size());
    while (!pending.empty()) {
        const size_t count = pending.size();
        size_t i = size_t(double(count) * g_Random.rand());
        // A draw of exactly 1.0 would give an index one past the end.
        if (i == count)
            i = count - 1;
        shuffled.push_back(pending[i]);
        pending.erase(pending.begin() + std::ptrdiff_t(i));
    }

    std::vector<SchedulePairing> placed;
    placed.reserve(shuffled.size());
    int teamSlots = 1;
    for (const SchedulePairing& p : shuffled)
        teamSlots = std::max(teamSlots, int(std::max(p.home, p.away)) + 1);
    TeamCalendar calendar(start, teamSlots);
    // Each pairing searches from the first day again, so later ones get the gaps the earlier ones
    // left. It is a copy because the date is written into it.
    for (SchedulePairing p : shuffled) {
        QDate y = start;
        bool forced = false;
        for (;;) {
            bool rejected = false;
            // The weekday odds hold only in the first search. Because of the added 1, a weight of
            // 28 lets draws up to 0.27 through. The tests below draw random numbers too, so
            // reordering them changes the sequence of draws.
            if (!forced && 100.0 * g_Random.rand() + 1.0 > kWeekdayWeights[y.dayOfWeek() - 1])
                rejected = true;
            if (!rejected && (calendar.playsOn(p.home, y) || calendar.playsOn(p.away, y)))
                rejected = true;
            if (!rejected && (threeInARow(calendar, p.home, y) || threeInARow(calendar, p.away, y)))
                rejected = true;
            if (!rejected) {
                // A team may have three games in one ISO week, or four on a draw that comes up
                // about 0.4 percent of the time; the forced search allows four throughout.
                const int cap = forced ? 4 : (g_Random.rand() < kFourGameWeekChance ? 4 : 3);
                const int week = y.weekNumber();
                if (1 + calendar.gamesInWeek(p.home, week) > cap || 1 + calendar.gamesInWeek(p.away, week) > cap)
                    rejected = true;
            }
            if (!rejected) {
                p.date = y;
                calendar.place(p.home, y);
                calendar.place(p.away, y);
                placed.push_back(p);
                break;
            }
            y = y.addDays(1);
            // After 23 December the search goes on at the 27th, which keeps the 24th to the 26th
            // without games.
            if (y.month() == 12 && y.day() == 24)
                y = y.addDays(3);
            // Reaching the end closes the first search without trying that day, and a second one
            // starts without weekday odds and with the higher cap. The second is not turned back
            // here: it runs on past the window until a day fits, so a pairing can be dated after
            // the end.
            if (y == end) {
                if (!forced) {
                    y = start;
                    forced = true;
                } else if (g_trace_mode) {
                    reportUnplaced(p, placed, start, end);
                }
            }
        }
    }
    return placed;
}

}  // namespace

bool generateSchedule(CLeague* league)
{
    if (!league)
        return false;
    // Comes before the checks, so a call that fails further down leaves the league with no games.
    deleteGames(league);

    const LeagueRules* rules =
        league->m_nRulesIndex < g_RulesList.size() ? g_RulesList.at(league->m_nRulesIndex) : nullptr;
    // Without a rules record the league has no number of games to build; without a valid world date no day to
    // place them on.
    if (!rules || (g_WorldState && !QDate(g_WorldState->current_date.year(), 10, 5).isValid()))
        return false;
    const int n = rules->RegSeasonGames;
    // The quotas are games against each team of another conference, and against each team of
    // another division in the same conference. The checks below set a quota to 0 if it does not
    // fit into n.
    int r = rules->InterConferenceGames;
    int o = rules->InterDivisionGames;

    // A club out of play keeps the league it last played in, but plays no games.
    std::vector<CTeam*> teams;
    for (CTeam* team : g_TeamList) {
        if (team && team->leagueId == league->m_iId && team->active) {
            team->scheduledHomeGames = 0;
            team->scheduledAwayGames = 0;
            teams.push_back(team);
        }
    }

    const int nc = league->GetNumberOfConferences();
    const int nd = league->GetNumberOfDivisions();
    QList<int> namedDivisions;
    for (int d = 0; d < CLeague::kDivisionSlots; ++d)
        if (!league->GetDivisionName(d).isEmpty())
            namedDivisions.append(d);

    if (nc == 0)
        r = 0;
    for (int c = 0; c < nc; ++c) {
        const int outside = int(std::count_if(teams.begin(), teams.end(),
                                              [c](const CTeam* t) { return t->conferenceIndex != c; }));
        // With 16 teams outside a conference and r = 2, 32 games must fit into n. One conference
        // where they do not is enough to drop the quota for the whole league.
        if (outside * r > n)
            r = 0;
    }
    const bool divisionStage = nd > 0;
    if (!divisionStage)
        o = 0;
    for (int c = 0; divisionStage && c < nc; ++c) {
        for (int d : namedDivisions) {
            int count = 0;
            for (const CTeam* t : teams) {
                const int di = t->divisionIndex;
                // The conference is read from the division index: up to 3 belongs to the first, 4
                // and above to the second.
                const bool inRange = (c == 0 && di <= 3) || (c == 1 && di >= 4);
                if (di != d && inRange)
                    ++count;
            }
            if (count * o > n)
                o = 0;
        }
    }
    const int h = n >> 1;

    // The games left after the quotas are played inside the narrowest grouping the league has:
    // divisions, else conferences, else one group of all its teams.
    std::vector<std::vector<CTeam*>> groups;
    if (divisionStage) {
        for (int d : namedDivisions) {
            std::vector<CTeam*> group;
            for (CTeam* t : teams)
                if (t->divisionIndex == d)
                    group.push_back(t);
            groups.push_back(group);
        }
    } else if (nc > 0) {
        for (int c = 0; c < nc; ++c) {
            std::vector<CTeam*> group;
            for (CTeam* t : teams)
                if (t->conferenceIndex == c)
                    group.push_back(t);
            groups.push_back(group);
        }
    } else {
        groups.push_back(teams);
    }

    PairingStage stage(teams, n);
    bool balanced = false;
    // Attempts differ through the coin in byHomeRule. The quotas come before the group stage,
    // which works out from the totals so far how many games are left.
    for (int attempt = 0; attempt < kBalanceAttempts && !balanced; ++attempt) {
        stage.reset();
        if (r > 0)
            for (int c = 0; c < nc; ++c)
                for (CTeam* a : teams)
                    if (a->conferenceIndex == c)
                        for (CTeam* b : teams)
                            if (b != a && b->conferenceIndex != c)
                                stage.series(a, b, r - stage.existing(a, b));
        if (o > 0)
            for (int d : namedDivisions)
                for (CTeam* a : teams)
                    if (a->divisionIndex == d)
                        for (CTeam* b : teams)
                            if (b != a && b->conferenceIndex == a->conferenceIndex && b->divisionIndex != d)
                                stage.series(a, b, o - stage.existing(a, b));
        for (const std::vector<CTeam*>& group : groups)
            if (!group.empty())
                stage.groupStage(group);
        stage.fill();
        stage.balance(h);
        balanced = stage.check(h);
    }
    if (!balanced)
        return false;

    // Has to run before the date search, which moves stage.pending away.
    if (g_trace_mode)
        reportBalance(teams, stage.pending);

    const int year = g_WorldState ? g_WorldState->current_date.year() : QDate::currentDate().year();
    const QDate start(year, 10, 5);
    // Allows 3.1 games a week: 82 games make 185 days, from 5 October into early April.
    const QDate end = start.addDays(qint64(double(n) / 3.1 * 7.0));
    const std::vector<SchedulePairing> placed = placePairings(std::move(stage.pending), start, end);

    deleteGames(league);
    for (const SchedulePairing& p : placed) {
        auto* game = new Game;
        game->m_iLeagueId = league->m_iId;
        game->m_iId = league->m_lGames.size();
        game->m_Date = p.date;
        game->m_nHomeTeamId = p.home;
        game->m_nAwayTeamId = p.away;
        const CTeam* home = teamAt(g_TeamList, p.home);
        game->m_iArenaId = home ? home->arenaId : -1;
        league->m_lGames.append(game);
    }
    // Games that compare equal keep the order in which they were placed. The ids are dealt anew
    // afterwards so that each one is the game's index in the sorted list.
    std::stable_sort(league->m_lGames.begin(), league->m_lGames.end(), LessByGameDate);
    for (int i = 0; i < league->m_lGames.size(); ++i)
        league->m_lGames[i]->m_iId = i;
    return true;
}
