// The day advance's start of national-team tournaments, one day before their start events.
#include "sim/day_advance.h"
#include "foundation/routine_clock.h"

#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "world/leagues/league_event.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

void startNationalTournaments()
{
    RKV_TIME_ROUTINE("startNationalTournaments");
    const QList<LeagueEvent*>* events = leagueEventCalendar();
    if (!events || !g_WorldState)
        return;
    const QDate today = g_WorldState->current_date;
    // The start events carry the competitions' event types; 50 (the lowest men's division) starts before 47.
    static const int32_t kOrder[] = {40, 41, 42, 43, 44, 45, 46, 50, 47, 48, 49, 51, 52, 53, 54, 55, 56,
                                     57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70};
    for (int32_t type : kOrder) {
        if (!isLeagueEventWithinDays(*events, type, -1, 1, today))
            continue;
        const LeagueEvent* event = findLeagueEvent(*events, type, -1, -1);
        const int32_t id = event ? event->parameter : -1;
        if (id >= 0 && id < g_TournamentList.size() && g_TournamentList.at(id))
            g_TournamentList.at(id)->startTournament();
    }
}
