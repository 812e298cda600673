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

// The last event of the type for the league (-1: of any league) with the parameter (-1: any). Removed and
// held events count. Null when none.
LeagueEvent* findLeagueEvent(const QList<LeagueEvent*>& events, int32_t type, int32_t league, int32_t parameter);
// True when an event of the type and league that is neither removed nor held falls on `day`.
bool isLeagueEventOnDay(const QList<LeagueEvent*>& events, int32_t type, int32_t league, const QDate& day);
