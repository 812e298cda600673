// Adding an event to the world's league-event calendar.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class LeagueEvent;
class QDate;

// Creates an event with the date, type, league (-1 every league), text (a null text gives the empty
// text) and parameter; the types 2, 7 and 8 are marked fixed. The event takes the slot of the first
// removed (done) event, which is deleted, or is appended; its index is its slot. The list owns it.
LeagueEvent* addLeagueEvent(QList<LeagueEvent*>& events, const QDate& date, int32_t type, int32_t league,
                            const QString& text, int32_t parameter);

// The open game's calendar of league events, which the game's database installs when it opens a game and
// removes when it closes it; null while no game is open.
QList<LeagueEvent*>* leagueEventCalendar();
void setLeagueEventCalendar(QList<LeagueEvent*>* events);

// The calendar's questions. A league argument of -1 matches events of every league; any other value
// only events of that league, so an event posted for every league (-1) is found only by -1. Removed
// events have `done` set, held events `flag_a`; null slots are skipped.

// The last event in list order of that type and league and, unless parameter is -1, that parameter.
// Removed and held events count.
LeagueEvent* findLeagueEvent(const QList<LeagueEvent*>& events, int32_t type, int32_t league, int32_t parameter);
// The first event of that type and league dated today. Removed and held events count.
LeagueEvent* findLeagueEventToday(const QList<LeagueEvent*>& events, int32_t type, int32_t league,
                                  const QDate& today);
// An event neither removed nor held of that type and league falls on today, or with `tomorrow` on the
// day after (then today is not tested).
bool isLeagueEventDay(const QList<LeagueEvent*>& events, int32_t type, int32_t league, bool tomorrow,
                      const QDate& today);
// An event that is not removed (held ones count) of that type and league falls on the date.
bool isLeagueEventOnDate(const QList<LeagueEvent*>& events, int32_t type, int32_t league, const QDate& date);
// An event neither removed nor held of that type and league lies after today and at most `days` ahead.
bool isLeagueEventWithinDays(const QList<LeagueEvent*>& events, int32_t type, int32_t league, int32_t days,
                             const QDate& today);
// Moves every event neither removed nor held of that type and league dated `date` one year ahead
// (29 February becomes 28 February).
void moveLeagueEventToNextYear(const QList<LeagueEvent*>& events, const QDate& date, int32_t type,
                               int32_t league);
