// Game construction, accessors, event counts and the attendance and income of a game.
#include "world/game.h"

#include "world/stat_lines.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QtAlgorithms>

// Sets up a game and answers questions about it from its events, its goal table and its player
// list. Overtime, shootout, goal and shot answers are worked out by walking the events on every
// call, so they follow each AppendEvent with nothing to refresh. The game owns its events:
// AppendEvent allocates them and the destructor deletes them. Most ids start at -1, but the two
// team ids are unsigned and start at 0.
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
    // Frees the events only; the players in m_lPlayers are not deleted here.
    qDeleteAll(m_lEvents);
}

bool Game::IsToday() const
{
    // Without a world state no game counts as today's.
    return g_WorldState && m_Date == g_WorldState->current_date;
}

QString Game::GetTypeCode() const
{
    // Texts are translated on each call, so they follow the translator installed at that moment. A
    // type without a case gives an empty text; a new type needs a case here and in GetTypeName.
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

bool Game::HasOvertime() const
{
    // Any event in period 4 is enough, not just a goal. A game with events in periods 3 and 5 but
    // none in 4 reports no overtime.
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

int Game::CountGoals(bool home, uint16_t period) const
{
    const uint16_t team = home ? m_nHomeTeamId : m_nAwayTeamId;
    int count = 0;
    for (const GameEvent* event : m_lEvents)
        if (event && event->m_nKind == 2 && event->m_nPeriod == period && event->m_nTeamId == team)
            ++count;
    return count;
}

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
    // The first column of a goal row holds 1 for the home side and 0 for the away side.
    const int32_t wanted = awaySide ? 0 : 1;
    int count = 0;
    for (int row = 0; row < m_nGoalTableRows; ++row) {
        // The table is one flat vector, so row 2 starts at 2 * kTableColumns. A row count larger
        // than the vector holds is tolerated: rows starting past its end are skipped.
        const int at = row * kTableColumns;
        if (at < m_vGoalTable.size() && m_vGoalTable.at(at) == wanted)
            ++count;
    }
    return count;
}

bool Game::HasPlayer(const CPlayer* player) const
{
    // The list holds non-const pointers, hence the cast; contains compares addresses and leaves
    // the player unchanged.
    return m_lPlayers.contains(const_cast<CPlayer*>(player));
}

void Game::AppendEvent(const GameEvent& event)
{
    // Stores a heap copy, so the caller's event may be a temporary.
    m_lEvents.append(new GameEvent(event));
}
