// The pre-season eve of a league and the development days of its players.
#include "world/leagues/preseason_eve.h"

#include "database/database.h"
#include "world/leagues/league_event.h"
#include "foundation/globals.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/world_state.h"

#include <QtCore/QVector>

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

namespace {

// The eves of the leagues by id while a memory lives; an entry is known once looked up. Whether the calendar
// holds a pre-season start for the day after `day` is looked up once as well (tomorrowKnown).
struct EveMemory {
    bool active = false;
    QDate day;
    QVector<QDate> eves;
    QVector<bool> known;
    bool tomorrowKnown = false;
    bool startTomorrow = false;
};

// Whether any pre-season start of the calendar, of any league, is dated the day after `today`.
bool anyPreseasonStartAfter(const QDate& today)
{
    if (!g_DATABASE)
        return false;
    const QDate tomorrow = today.addDays(1);
    for (const LeagueEvent* event : qAsConst(g_DATABASE->m_lLeagueEvents))
        if (event && event->type == kPreseasonStartEvent && event->date.isValid() && event->date == tomorrow)
            return true;
    return false;
}

// Starts the memory's day afresh when `today` is another day than the one it holds.
void keepDay(EveMemory& memory, const QDate& today)
{
    if (today == memory.day)
        return;
    memory.day = today;
    memory.known.fill(false);
    memory.tomorrowKnown = false;
}

EveMemory& eveMemory()
{
    static EveMemory memory;
    return memory;
}

}  // namespace

PreseasonEveMemory::PreseasonEveMemory()
{
    EveMemory& memory = eveMemory();
    memory.active = true;
    memory.day = QDate();
    memory.known.fill(false);
    memory.tomorrowKnown = false;
}

PreseasonEveMemory::~PreseasonEveMemory()
{
    eveMemory().active = false;
}

QDate preseasonEveOfDay(const CLeague* league, const QDate& today)
{
    EveMemory& memory = eveMemory();
    if (!memory.active || !league || league->m_iId < 0)
        return preseasonEveDate(league, today);
    keepDay(memory, today);
    const int id = league->m_iId;
    if (id >= memory.known.size()) {
        memory.known.resize(id + 1);
        memory.eves.resize(id + 1);
    }
    if (!memory.known.at(id)) {
        memory.eves[id] = preseasonEveDate(league, today);
        memory.known[id] = true;
    }
    return memory.eves.at(id);
}

bool mayBeAnEveToday(const QDate& today)
{
    EveMemory& memory = eveMemory();
    if (!memory.active)
        return true;
    if (!today.isValid())
        return false;
    keepDay(memory, today);
    if (!memory.tomorrowKnown) {
        // 31 August is the eve of a league whose calendar holds no dated start.
        memory.startTomorrow = (today.month() == 8 && today.day() == 31) || anyPreseasonStartAfter(today);
        memory.tomorrowKnown = true;
    }
    return memory.startTomorrow;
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
    return isAgeingDayAfterEve(preseasonEveDate(league, today), today);
}

bool isAgeingDayAfterEve(const QDate& eve, const QDate& today)
{
    if (!today.isValid())
        return false;
    const bool onEve = eve.isValid() && today == eve;
    if (today.day() != today.daysInMonth())
        return onEve;
    // A camp that ended less than a fortnight before the end of September leaves that month's ageing out.
    const qint64 sinceEve = eve.isValid() ? eve.daysTo(today) : 0;
    return !(today.month() == 9 && !onEve && sinceEve < 15);
}
