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

// The eves of the leagues by id while a memory lives; an entry is known once looked up.
struct EveMemory {
    bool active = false;
    QDate day;
    QVector<QDate> eves;
    QVector<bool> known;
};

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
    if (today != memory.day) {
        memory.day = today;
        memory.known.fill(false);
    }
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
