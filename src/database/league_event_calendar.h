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
