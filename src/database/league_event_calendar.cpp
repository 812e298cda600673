// Adding an event to the world's league-event calendar, reusing the slots of removed events.
#include "database/league_event_calendar.h"

#include "world/leagues/league_event.h"

// Keeps a list of league events in which removal is only a mark: a done event stays in its slot
// until a new event replaces it, so the other events never shift and their index stays equal to
// their slot. The searches and day tests scan the list they are given and differ in whether done
// or held events count. The stored calendar pointer merely gives other code access to the open
// game's list; the functions here do not consult it themselves.
LeagueEvent* addLeagueEvent(QList<LeagueEvent*>& events, const QDate& date, int32_t type, int32_t league,
                            const QString& text, int32_t parameter)
{
    auto* event = new LeagueEvent;
    event->date = date;
    event->type = type;
    event->league = league;
    event->text = text.isNull() ? QStringLiteral("") : text;
    event->parameter = parameter;
    if (type == 2 || type == 7 || type == 8)
        event->fixed = true;
    for (int i = 0; i < events.size(); ++i) {
        LeagueEvent* old = events.at(i);
        // A null slot is not reused. Deleting the old event invalidates every pointer still held
        // to it, so callers must not keep pointers to done events across an addition.
        if (old && old->done) {
            delete old;
            events[i] = event;
            event->index = i;
            return event;
        }
    }
    events.append(event);
    event->index = events.size() - 1;
    return event;
}

namespace {
// Only refers to the list and never deletes it, so whoever installs a list must set this back to
// null before the list goes away.
QList<LeagueEvent*>* s_calendar = nullptr;

bool leagueMatches(const LeagueEvent* event, int32_t league)
{
    return league == -1 || event->league == league;
}
}  // namespace

QList<LeagueEvent*>* leagueEventCalendar()
{
    return s_calendar;
}

void setLeagueEventCalendar(QList<LeagueEvent*>* events)
{
    s_calendar = events;
}

LeagueEvent* findLeagueEvent(const QList<LeagueEvent*>& events, int32_t type, int32_t league, int32_t parameter)
{
    // Searches from the end, which is not always the newest event: one that reused slot 0 loses to
    // an older match in slot 5.
    for (int i = events.size() - 1; i >= 0; --i) {
        LeagueEvent* event = events.at(i);
        if (event && event->type == type && leagueMatches(event, league) &&
            (parameter == -1 || event->parameter == parameter))
            return event;
    }
    return nullptr;
}

LeagueEvent* findLeagueEventToday(const QList<LeagueEvent*>& events, int32_t type, int32_t league,
                                  const QDate& today)
{
    for (LeagueEvent* event : events) {
        if (event && event->type == type && leagueMatches(event, league) && event->date == today)
            return event;
    }
    return nullptr;
}

bool isLeagueEventDay(const QList<LeagueEvent*>& events, int32_t type, int32_t league, bool tomorrow,
                      const QDate& today)
{
    // Only one day is tested: with tomorrow set on 31 December, that is 1 January of the next
    // year.
    const QDate day = tomorrow ? today.addDays(1) : today;
    for (const LeagueEvent* event : events) {
        if (event && !event->done && !event->flag_a && event->type == type && leagueMatches(event, league) &&
            event->date == day)
            return true;
    }
    return false;
}

bool isLeagueEventOnDate(const QList<LeagueEvent*>& events, int32_t type, int32_t league, const QDate& date)
{
    for (const LeagueEvent* event : events) {
        // flag_a is deliberately absent from this test, so a held event that isLeagueEventDay
        // passes over is found here.
        if (event && !event->done && event->type == type && leagueMatches(event, league) && event->date == date)
            return true;
    }
    return false;
}

bool isLeagueEventWithinDays(const QList<LeagueEvent*>& events, int32_t type, int32_t league, int32_t days,
                             const QDate& today)
{
    for (const LeagueEvent* event : events) {
        if (!event || event->done || event->flag_a || event->type != type || !leagueMatches(event, league))
            continue;
        // An invalid date lies nowhere ahead.
        if (!event->date.isValid() || !today.isValid() || event->date <= today)
            continue;
        // The limit is inclusive: with 7 days on 1 March, an event on 8 March counts and one on 9
        // March does not.
        if (today.daysTo(event->date) > days)
            continue;
        return true;
    }
    return false;
}

void moveLeagueEventToNextYear(const QList<LeagueEvent*>& events, const QDate& date, int32_t type,
                               int32_t league)
{
    // Dates change in place, so slots and indexes stay valid. A moved event no longer matches the
    // given date, so repeating the call does not move it again.
    for (LeagueEvent* event : events) {
        if (event && !event->done && !event->flag_a && event->type == type && leagueMatches(event, league) &&
            event->date == date)
            event->date = event->date.addYears(1);
    }
}
