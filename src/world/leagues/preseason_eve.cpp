// The pre-season eve of a league and the development days of its players.
#include "world/leagues/preseason_eve.h"

#include "database/database.h"
#include "world/leagues/league_event.h"
#include "foundation/globals.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/world_state.h"

namespace {

constexpr uint16_t kHistoricalGame = 2;

uint16_t gameMode()
{
    return g_WorldState ? g_WorldState->game_mode : 0;
}

}  // namespace

QDate preseasonEveDate(const CLeague* league, const QDate& today)
{
    if (!league || !today.isValid())
        return QDate();
    const LeagueEvent* event =
        g_DATABASE ? g_DATABASE->FindLeagueEvent(kPreseasonStartEvent, league->m_iId, -1) : nullptr;
    const QDate start = event && event->date.isValid() ? event->date : QDate(today.year(), 9, 1);
    return start.addDays(-1);
}

bool developmentSwitchedOn(bool withLeague)
{
    if (!g_GameSettings)
        return false;
    if (gameMode() == kHistoricalGame)
        return g_GameSettings->hist_development == 1;
    return g_GameSettings->enable_development && withLeague;
}

bool isAgeingDay(const CLeague* league, const QDate& today)
{
    if (!today.isValid())
        return false;
    const QDate eve = preseasonEveDate(league, today);
    const bool onEve = eve.isValid() && today == eve;
    if (today.day() != today.daysInMonth())
        return onEve;
    // A camp that ended less than a fortnight before the end of September leaves that month's ageing out.
    const qint64 sinceEve = eve.isValid() ? eve.daysTo(today) : 0;
    return !(today.month() == 9 && !onEve && sinceEve < 15);
}
