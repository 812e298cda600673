// Game construction, accessors, event counts and the attendance and income of a game.
#include "world/leagues/game.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/arena.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QtAlgorithms>
#include <algorithm>
#include <cmath>
#include <functional>

// Gives a game its neutral starting values, owns its events, answers questions by scanning them,
// and works out crowd and income. The events are reached through m_lEvents, but some may lie
// inside the single array m_eventBlock, and ClearEvents, which the destructor also runs, has to
// tell the two kinds apart. CalculateAttendance reads the type, clubs and arena of the game and
// the global world lists, so these must be set before it runs. It draws random numbers, so
// repeated calls can give different figures.
Game::Game()
    : m_iAttendance(0),
      m_iLeagueId(-1),
      m_iTournamentId(-1),
      m_iValueA(-1),
      m_iValueB(-1),
      m_iValueC(-1),
      m_iValueD(-1),
      m_iArenaId(-1),
      m_dTicketPrice(0.0),
      m_iId(-1),
      m_bPlayed(false),
      m_nReserved(0),
      m_nHomeGoals(0),
      m_nAwayGoals(0),
      m_iGateRevenue(0),
      m_iConcessionsRevenue(0),
      m_iLuxuryBoxRevenue(0),
      m_iMerchandisingRevenue(0),
      m_nHomeTeamId(0),
      m_nAwayTeamId(0),
      m_nType(GAME_REGULAR_SEASON),
      m_nTable1Rows(0),
      m_nTable2Rows(0),
      m_nGoalTableRows(0),
      m_nTable4Rows(0),
      m_iRound(-1)
{
}

Game::~Game()
{
    ClearEvents();
}

void Game::ClearEvents()
{
    // std::less gives a total order even for pointers into unrelated allocations, which the plain
    // < operator does not promise.
    const std::less<const GameEvent*> before;
    // Events inside the block must not be deleted one by one; delete[] below frees them together.
    // Events appended after the block was made lie outside it and are deleted here.
    for (GameEvent* event : qAsConst(m_lEvents))
        if (!m_eventBlock || before(event, m_eventBlock) || !before(event, m_eventBlock + m_eventBlockSize))
            delete event;
    m_lEvents.clear();
    delete[] m_eventBlock;
    m_eventBlock = nullptr;
    m_eventBlockSize = 0;
}

// Copies the events into one array and points m_lEvents at the copies. The returned old objects no
// longer belong to the game: the caller must delete them, and entry i matches block entry i, so
// outside pointers can be moved over. An empty result means there were no events or a block
// already exists. The list must hold no null entries, as each one is dereferenced.
QVector<GameEvent*> Game::HoldEventsInOneBlock()
{
    QVector<GameEvent*> handedBack;
    if (m_eventBlock || m_lEvents.isEmpty())
        return handedBack;
    m_eventBlockSize = m_lEvents.size();
    m_eventBlock = new GameEvent[size_t(m_eventBlockSize)];
    handedBack.reserve(m_eventBlockSize);
    QList<GameEvent*> held;
    held.reserve(m_eventBlockSize);
    for (int i = 0; i < m_eventBlockSize; ++i) {
        GameEvent* event = m_lEvents.at(i);
        m_eventBlock[i] = *event;
        held.append(&m_eventBlock[i]);
        handedBack.append(event);
    }
    m_lEvents.swap(held);
    return handedBack;
}

bool Game::IsToday() const
{
    return g_WorldState && m_Date == g_WorldState->current_date;
}

QString Game::GetTypeCode() const
{
    switch (m_nType) {
    case GAME_REGULAR_SEASON: return QCoreApplication::translate("QObject", "RS");
    case GAME_PRESEASON: return QCoreApplication::translate("QObject", "PS");
    case GAME_PLAYOFFS: return QCoreApplication::translate("QObject", "PO");
    case GAME_ALL_STAR: return QCoreApplication::translate("QObject", "AG");
    case GAME_RELEGATION: return QCoreApplication::translate("QObject", "RE");
    default: return QString();
    }
}

QString Game::GetTypeName() const
{
    switch (m_nType) {
    case GAME_REGULAR_SEASON: return QCoreApplication::translate("QObject", "Regular Season");
    case GAME_PRESEASON: return QCoreApplication::translate("QObject", "Pre-Season");
    case GAME_PLAYOFFS: return QCoreApplication::translate("QObject", "Playoffs");
    case GAME_ALL_STAR: return QCoreApplication::translate("QObject", "All Star Game");
    case GAME_RELEGATION: return QCoreApplication::translate("QObject", "Relegation");
    default: return QString();
    }
}

// Overtime is recognised by an event in period 4, so an overtime without any event goes unnoticed;
// the shootout test does the same with period 5.
bool Game::HasOvertime() const
{
    for (const GameEvent* event : m_lEvents)
        if (event && event->m_nPeriod == 4)
            return true;
    return false;
}

bool Game::HasShootout() const
{
    for (const GameEvent* event : m_lEvents)
        if (event && event->m_nPeriod == 5)
            return true;
    return false;
}

// Kind 2 marks a goal. The period has to match, so a total for the game needs one call per period.
int Game::CountGoals(bool home, uint16_t period) const
{
    const uint16_t team = home ? m_nHomeTeamId : m_nAwayTeamId;
    int count = 0;
    for (const GameEvent* event : m_lEvents)
        if (event && event->m_nKind == 2 && event->m_nPeriod == period && event->m_nTeamId == team)
            ++count;
    return count;
}

// A goal is also a shot, so kinds 1 and 2 both count. With allPeriods set, the period argument is
// ignored.
int Game::CountShots(bool home, bool allPeriods, uint16_t period) const
{
    const uint16_t team = home ? m_nHomeTeamId : m_nAwayTeamId;
    int count = 0;
    for (const GameEvent* event : m_lEvents)
        if (event && (event->m_nKind == 1 || event->m_nKind == 2) && event->m_nTeamId == team &&
            (allPeriods || event->m_nPeriod == period))
            ++count;
    return count;
}

int Game::CountGoalRows(bool awaySide) const
{
    const int32_t wanted = awaySide ? 0 : 1;
    int count = 0;
    for (int row = 0; row < m_nGoalTableRows; ++row) {
        // The table is stored flat, so row 2 starts at 2 * kTableColumns, and its first column
        // holds 1 for home and 0 for away. The size test covers a row count larger than the stored
        // data.
        const int at = row * kTableColumns;
        if (at < m_vGoalTable.size() && m_vGoalTable.at(at) == wanted)
            ++count;
    }
    return count;
}

bool Game::HasPlayer(const CPlayer* player) const
{
    // The list holds non-const pointers, hence the cast; only addresses are compared and the
    // player is not changed.
    return m_lPlayers.contains(const_cast<CPlayer*>(player));
}

void Game::AppendEvent(const GameEvent& event)
{
    // The game stores its own copy, so the caller's event may go out of scope.
    m_lEvents.append(new GameEvent(event));
}

namespace {

Arena* arenaAt(int32_t index)
{
    return index >= 0 && index < g_ArenaList.size() ? g_ArenaList.at(index) : nullptr;
}

// Cuts towards zero: 15428.57 becomes 15428 and -2.7 becomes -2.
int64_t truncated(double value)
{
    return int64_t(std::trunc(value));
}

// A draw in [0, 1], both ends included.
double drawUnit()
{
    return g_Random.rand();
}

}  // namespace

// Builds an estimate step by step, cutting to whole spectators along the way, so changing the
// order of the steps changes the result. The capacity limit comes last, and the income is worked
// out from the limited figure.
void Game::CalculateAttendance()
{
    // All-star and national-team games fill whichever arena they are given.
    if (m_nType == GAME_ALL_STAR || m_nType == GAME_NATIONAL_TOURNAMENT) {
        // Only the attendance is set here; ticket price and income keep their earlier values, and
        // without an arena so does the attendance.
        if (const Arena* arena = arenaAt(m_iArenaId))
            m_iAttendance = arena->capacity;
        return;
    }

    const CTeam* home = teamAt(g_TeamList, m_nHomeTeamId);
    const CTeam* away = teamAt(g_TeamList, m_nAwayTeamId);
    const CLeague* league = home ? g_LeagueList.value(home->leagueId, nullptr) : nullptr;
    if (!league) {
        // Without a home club in a league there is nothing to base the crowd on; the game keeps its values.
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("Game::CalculateAttendance"),
                           QStringLiteral("game %1: home team %2 has no league").arg(m_iId).arg(m_nHomeTeamId));
        return;
    }
    const LeagueRules* rules = g_RulesList.value(league->m_nRulesIndex, nullptr);

    const Arena* arena = nullptr;
    if (m_iArenaId != -1)
        arena = arenaAt(m_iArenaId);
    // The game's own arena comes first, then the home club's, then the first one in the world,
    // which is traced as a missing arena.
    if (!arena)
        arena = arenaAt(home->arenaId);
    if (!arena) {
        arena = g_ArenaList.value(0, nullptr);
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("%1 (%2) -> Arena Missing! ").arg(home->GetFullName(), league->m_sAbbreviation));
    }
    if (!arena)
        return;  // a world without arenas has no seats to fill
    const int64_t capacity = arena->capacity;

    // The market size sets the base: market 2 with 18000 seats gives 3 / 3.5 * 18000, cut to
    // 15428.
    int64_t attendance = truncated((home->market + 1) / 3.5 * double(capacity));
    m_dTicketPrice = home->ticketPrice;
    // A larger following tolerates a higher price. With 7 fans, a league price of 50 and a club
    // price of 60, the change is 30 * (2 * 50 - 60) = +1200.
    attendance = truncated(double(attendance) +
                           30.0 * (double((home->fans + 1) / 4) * league->m_dTicketPrice - home->ticketPrice));

    // Keeps the estimate within a third of the club's home average: an average of 16000 allows
    // 10720 to 21280. The later steps may still leave this range.
    const double reference = home->averageHomeAttendance;
    if (double(attendance) < 0.67 * reference)
        attendance = truncated(0.67 * reference);
    else if (double(attendance) > 1.33 * reference)
        attendance = truncated(1.33 * reference);

    const QDate today = g_WorldState ? g_WorldState->current_date : QDate();
    // An invalid date gives weekday 0 and so the ordinary weekday factor.
    const int weekday = today.dayOfWeek();
    const double weekdayFactor = (weekday == Qt::Friday || weekday == Qt::Saturday) ? 1.033
                                 : weekday == Qt::Sunday                            ? 0.99
                                                                                    : 0.972;
    attendance = truncated(double(attendance) * weekdayFactor);

    // Last season's form, projected over the running season, moves the crowd.
    const TeamSeasonRecord* last = today.isValid() ? home->GetSeasonRecord(today.year() - 1) : nullptr;
    const uint16_t gamesPerTeam = rules ? rules->GetGamesPerTeam() : 0;
    // Both counts are divisors below; without a record for last year, or without league rules, the
    // form step is skipped.
    if (last && gamesPerTeam > 0) {
        const int lastGames = last->regulationWins + last->regulationLosses + last->overtimeWins +
                              last->overtimeLosses + last->shootoutWins + last->shootoutLosses + last->ties;
        if (lastGames > 0) {
            const int lastWins = last->regulationWins + last->overtimeWins + last->shootoutWins;
            const TeamStatLine& now = home->currentStatLine;
            const int gamesNow = now.regulationWins + now.regulationLosses + now.overtimeWins + now.overtimeLosses +
                                 now.shootoutWins + now.shootoutLosses + now.ties;
            // The remaining games are assumed to go at last season's win rate. With 12 regulation
            // wins in 20 games after a 41-win season of 82, this gives 12 + 62 * 0.5 = 43.
            const double projected =
                now.regulationWins + double(lastGames - gamesNow) * double(lastWins) / double(lastGames);
            // The projection is scaled to 82 games, where 41 wins change nothing; 43 wins in an
            // 82-game season add 120 spectators.
            attendance = truncated(double(attendance) + 60.0 * (82.0 * projected / gamesPerTeam - 41.0));
            if (attendance < 0)
                attendance = 0;
        }
    }

    // The visitors fill empty seats by whole tens of market plus fans: below 10 they add nothing,
    // from 10 to 19 they add as many as there are free seats. The max keeps an estimate above
    // capacity from being reduced.
    if (away)
        attendance += int64_t((away->market + away->fans) / 10) * std::max<int64_t>(0, capacity - attendance);

    // Chance adds at least 1 and at most a fifth of the seats plus 1, so up to 3601 in an arena of
    // 18000.
    attendance = truncated(double(attendance) + 1.0 + drawUnit() * double(capacity / 5));

    if (m_nType == GAME_PLAYOFFS)
        attendance = truncated(1.25 * double(attendance));
    else if (m_nType == GAME_PRESEASON)
        attendance = truncated(0.75 * double(attendance));

    // The limit follows the game-type factor: a playoff estimate of 15000 grows to 18750 and is
    // then held at 18000 seats.
    attendance = std::min(attendance, capacity);
    m_iAttendance = int32_t(attendance);

    m_iGateRevenue = int32_t(truncated(double(attendance) * home->ticketPrice));
    // Sales are a fixed sum per spectator plus a random extra: 18000 spectators bring 72000 to
    // 73500 here, and 28800 to 29700 in merchandise.
    m_iConcessionsRevenue = int32_t(truncated(4.0 * double(attendance) + drawUnit() * 1500.0));
    m_iMerchandisingRevenue = int32_t(truncated(1.6 * double(attendance) + drawUnit() * 900.0));

    m_iLuxuryBoxRevenue = 0;
    const uint16_t boxes = arena->extraCapacity;  // the arena's luxury boxes
    if (boxes > 0) {
        const int64_t price = truncated(100.0 * drawUnit()) + truncated(1000.0 * arena->GetAttendanceFactor());
        // Box income follows how full the arena is: 100 boxes at 1050 with half the seats taken
        // bring 52500. With a capacity of 0 it stays 0, which avoids the division.
        if (capacity > 0)
            m_iLuxuryBoxRevenue = int32_t(truncated(double(boxes) * double(price) * double(attendance) / double(capacity)));
    }
}
