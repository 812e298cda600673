// CLeague: the season calendar's dates (first calendar, post-season starts), pre-season games and game density.
#include "world/leagues/league.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/leagues/league_calendar_support.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <algorithm>
#include <iterator>

using namespace league_calendar;

namespace {

// Tournaments of these types take the two-league branch of SetPostseasonDates. A type missing
// here, unless that loop skips it, is dated like a playoff round and moves event 17.
bool isRelegationType(int32_t type)
{
    static const int32_t kTypes[] = {25, 27, 30, 32, 34, 37, 39, 85, 92, 94, 96};
    return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

// SetPostseasonDates passes over these types, so their start dates stay as they are.
bool isClubTournamentType(int32_t type)
{
    return type == 38 || type == 78 || type == 81 || type == 97;
}

// An id outside the list, such as -1 for no league, gives null. A slot in range may itself hold
// null, so callers test the result either way.
CLeague* leagueAt(int32_t id)
{
    return id >= 0 && id < g_LeagueList.size() ? g_LeagueList.at(id) : nullptr;
}

CTournament* tournamentAt(int32_t id)
{
    return id >= 0 && id < g_TournamentList.size() ? g_TournamentList.at(id) : nullptr;
}

// More group game days than the calendar of several seasons holds only come from a damaged rules record.
constexpr int64_t kMaxGroupGameDays = 1000;

// The last regular-season day, carried on past the group rounds of a split season.
QDate seasonEndWithSplit(const CLeague& league)
{
    QDate end = regularSeasonEnd(league);
    const LeagueRules* rules = rulesOf(league);
    if (!rules || !rules->SplitSeason)
        return end;
    // In a split season the count starts the day after the regular end, and that day is also the
    // result when no group days can be counted.
    end = end.addDays(1);
    const int teams = rules->FirstGroupTeams;
    const bool anyGameDay = rules->GroupGamesFriday || rules->GroupGamesSaturday || rules->GroupGamesSunday;
    // Without a group game day no day counts, and the walk would never end.
    if (teams == 0 || !anyGameDay)
        return end;
    // An invalid date never reaches a weekday; group values are 16-bit and their product is counted in 64 bits
    // and bounded, so a damaged rules record can neither overflow nor walk for years.
    if (!end.isValid())
        return end;
    const int64_t games = rules->FirstGroupGames;
    // Zero or one game per pairing both mean a single round robin. Six teams with 2 games need 5 *
    // 2 = 10 game days; one team needs none, so the walk below doesn't start.
    const int64_t gameDays = std::min<int64_t>(games < 2 ? teams - 1 : int64_t(teams - 1) * games, kMaxGroupGameDays);
    int64_t counted = 0;
    QDate day = end;
    while (counted < gameDays) {
        const int weekday = day.dayOfWeek();
        if ((weekday == Qt::Friday && rules->GroupGamesFriday) || (weekday == Qt::Saturday && rules->GroupGamesSaturday) ||
            (weekday == Qt::Sunday && rules->GroupGamesSunday))
            ++counted;
        // The step follows the count, so the result is the day after the last counted game day.
        // With Saturday and Sunday allowed and 2 days needed, a walk from Friday counts both and
        // returns Monday.
        day = day.addDays(1);
    }
    return day;
}

// Only changes an event that already exists; a league without one of this type gets none.
void moveEvent(int32_t type, int32_t league, const QDate& date)
{
    if (LeagueEvent* event = findEvent(type, league))
        event->date = date;
}

}  // namespace

void CLeague::CreateSeasonEvents(bool generateOnly)
{
    const LeagueRules* rules = rulesOf(*this);
    if (m_bActive && m_bPlayable) {
        // The schedule has to come first, since the season start and preseason events below are
        // dated from the first entry of m_lGames.
        createSchedule(generateOnly, false);
        if (!m_lGames.isEmpty()) {
            const QDate first = m_lGames.first()->m_Date;
            if (!findEvent(14, m_iId))
                addEvent(first, 14, m_iId, translated("Regular Season Start"));
            // An event 12 already present keeps its date. A first game on October 15 puts a new
            // one on October 1, and CreatePreseasonGames later begins on that day.
            if (!findEvent(12, m_iId))
                addEvent(first.addDays(-14), 12, m_iId, translated("Preseason Start"));
        }
        if (rules && rules->PlayoffsTournament >= 0) {
            if (CTournament* playoffs = playoffTournament(*this)) {
                playoffs->m_dateStart = regularSeasonEnd(*this).addDays(3);
                addEvent(playoffs->m_dateStart, 17, m_iId, playoffs->GetNameWithoutYear());
            }
        }
        const QDate freeAgency(currentYear() + 1, 6, 30);
        addEvent(freeAgency, 25, m_iId, translated("Free Agents File"));
        m_FreeAgencyDate = freeAgency;
        if (rules && rules->AllStarDates && !m_lAllStarGames.isEmpty() && m_lAllStarGames.last()) {
            const QDate allStar = m_lAllStarGames.last()->m_Date;
            addEvent(allStar, 28, m_iId, translated("All-Star Game"));
            addEvent(allStar.addDays(-1), 16, m_iId, translated("All-Star Announcement"));
        }
    }
    // The draft and trading deadline sit outside the active and playable test, so leagues failing
    // that test get these events too.
    if (m_iDraftIndex >= 0 && m_iDraftIndex < g_DraftList.size() && g_DraftList.at(m_iDraftIndex)) {
        const Draft* draft = g_DraftList.at(m_iDraftIndex);
        addEvent(draft->GetDate(), 2, m_iId, draft->GetName());
    }
    if (rules && rules->TradingDeadline)
        addEvent(rules->TradingDeadlineDate, 5, m_iId, translated("Trading Deadline"));
}

void CLeague::SetPostseasonDates()
{
    // Iterating over a const copy keeps the loop valid even if the global list changes meanwhile.
    const QList<CTournament*> tournaments = g_TournamentList;
    for (CTournament* tournament : tournaments) {
        if (!isRunning(tournament) || tournament->m_iLeagueId != m_iId || isClubTournamentType(tournament->m_iType))
            continue;
        const int32_t type = tournament->m_iType;
        // Such a tournament keeps its start date here, unless a relegation round links to it and
        // moves it below.
        if (type == 31)
            continue;
        if (!isRelegationType(type)) {
            tournament->m_dateStart = seasonEndWithSplit(*this).addDays(3);
            moveEvent(17, m_iId, tournament->m_dateStart);
            continue;
        }
        CLeague* second = leagueAt(tournament->m_iSecondLeagueId);
        const bool secondPlays = second && second->m_bPlayable;
        CTournament* preRelegation = tournamentAt(tournament->m_iLinkedTournamentId);
        QDate start;
        if (!preRelegation) {
            start = seasonEndWithSplit(*this);
            if (secondPlays) {
                QDate secondEnd = seasonEndWithSplit(*second);
                // The second league's playoffs must be over as well. If this league ends on April
                // 10 and the second on April 5 with playoffs of 20 days, the second counts as
                // ending on April 28, and the round starts on May 1.
                if (const CTournament* secondPlayoffs = playoffTournament(*second))
                    secondEnd = secondEnd.addDays(3 + secondPlayoffs->GetDurationDays());
                start = std::max(start, secondEnd);
            }
            start = start.addDays(3);
        } else {
            const CLeague* preLeague = leagueAt(preRelegation->m_iLeagueId);
            // A pre-relegation round without its league keeps its own start date.
            if (preLeague) {
                // The linked round is dated before its end is worked out, because preEnd builds on
                // m_dateStart.
                preRelegation->m_dateStart = regularSeasonEnd(*preLeague).addDays(3);
                moveEvent(21, preLeague->m_iId, preRelegation->m_dateStart);
            }
            const QDate preEnd = preRelegation->m_dateStart.addDays(preRelegation->GetDurationDays());
            start = regularSeasonEnd(*this);
            if (secondPlays)
                start = std::max(start, regularSeasonEnd(*second));
            // The three-day gap applies to the season ends, not to the linked round. With season
            // ends up to April 10, a preEnd of April 20 gives April 20, while a preEnd of April 11
            // gives April 13.
            start = std::max(start.addDays(3), preEnd);
        }
        tournament->m_dateStart = start;
        moveEvent(19, m_iId, start);
        // The second league has its own calendar entry for the shared round, so both must show the
        // same day.
        if (secondPlays)
            moveEvent(20, second->m_iId, start);
    }
}

// Returns the moved event 17, or null if there are no playoffs or no such event. In the latter
// case the tournament's start date has still been changed.
LeagueEvent* CLeague::SetPlayoffStartDate()
{
    CTournament* playoffs = playoffTournament(*this);
    if (!playoffs)
        return nullptr;
    playoffs->m_dateStart = regularSeasonEnd(*this).addDays(3);
    LeagueEvent* event = findEvent(17, m_iId);
    if (event)
        event->date = playoffs->m_dateStart;
    return event;
}

void CLeague::CreatePreseasonGames()
{
    QList<CTeam*> teams;
    GetTeams(teams);
    // Event 12 supplies the first game day, so CreateSeasonEvents has to have added it; without it
    // no games are made.
    const LeagueEvent* preseason = findEvent(12, m_iId);
    if (!preseason)
        return;
    QDate date = preseason->date;
    bool twoDayStep = true;
    auto draw = [](QList<CTeam*>& pool) {
        // A pool of 8 and a random value of 0.5 give index 4. A value of 1.0 would give 8, which
        // the clamp turns into 7. Taking the team out of the pool keeps it from being drawn twice
        // in a round.
        int i = int(double(pool.size()) * g_Random.rand());
        if (i >= pool.size())
            i = pool.size() - 1;
        return pool.takeAt(i);
    };
    for (int round = 0; round < m_nPreseasonRounds; ++round) {
        // Each round draws from a fresh copy of the team list; with an odd number of teams, the
        // one left over sits the round out.
        QList<CTeam*> pool = teams;
        while (pool.size() >= 2) {
            CTeam* home = draw(pool);
            CTeam* away = draw(pool);
            // Sides change only if the drawn home team was last at home and the other was not.
            // When both flags agree, the draw order stands.
            if (home->lastPreseasonGameAtHome && !away->lastPreseasonGameAtHome)
                std::swap(home, away);
            auto* game = new Game;
            game->m_iLeagueId = m_iId;
            // The id equals the game's index in m_lGames, so it must be read before the append.
            game->m_iId = m_lGames.size();
            game->m_Date = date;
            game->m_nHomeTeamId = uint16_t(home->id);
            game->m_nAwayTeamId = uint16_t(away->id);
            game->m_iArenaId = home->arenaId;
            game->m_nType = GAME_PRESEASON;
            m_lGames.append(game);
            home->lastPreseasonGameAtHome = true;
            away->lastPreseasonGameAtHome = false;
        }
        const int weekday = date.dayOfWeek();
        const bool shortStepDay = weekday == Qt::Wednesday || weekday == Qt::Thursday || weekday == Qt::Saturday ||
                                  weekday == Qt::Sunday;
        // A one-day step is allowed only after a two-day step, so no three rounds fall on
        // consecutive days. From Wednesday the rounds run Thursday, Saturday, Sunday, Tuesday,
        // Thursday, Friday.
        if (twoDayStep && shortStepDay) {
            date = date.addDays(1);
            twoDayStep = false;
        } else {
            date = date.addDays(2);
            twoDayStep = true;
        }
    }
}

// Follows a single team, the home side of the first regular-season game, and groups its games into
// windows that each open on a game day. The list has to be in date order for the windows to hold.
void CLeague::UpdateMaxGamesPerWeek()
{
    m_dMaxGamesPerWeek = 0.0;
    int team = -1;
    QDate windowStart;
    int count = 0;
    for (const Game* game : m_lGames) {
        if (!game || game->m_nType != GAME_REGULAR_SEASON)
            continue;
        if (team < 0) {
            team = game->m_nHomeTeamId;
            windowStart = game->m_Date;
            count = 1;
            continue;
        }
        if (game->m_nHomeTeamId != team && game->m_nAwayTeamId != team)
            continue;
        // A game seven days after the window start opens a new window. Games on days 0, 2, 5 and 7
        // compare a count of 3 with the maximum, then start again at 1 from day 7.
        if (windowStart.daysTo(game->m_Date) < 7) {
            ++count;
        } else {
            m_dMaxGamesPerWeek = std::max(m_dMaxGamesPerWeek, double(count));
            windowStart = game->m_Date;
            count = 1;
        }
    }
}
