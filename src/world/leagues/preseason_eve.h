// The eve of a league's pre-season and the days on which players develop and age.
#pragma once

#include <QtCore/QDate>

class CLeague;

// The league calendar's pre-season start.
constexpr int kPreseasonStartEvent = 12;

// The day before the league's pre-season start (event 12), or 31 August of today's year when it has none;
// invalid without a league.
QDate preseasonEveDate(const CLeague* league, const QDate& today);

// The same, remembered per league while a PreseasonEveMemory lives (the daily player pass asks it for every
// player, and the calendar is searched once per league); without one it is looked up each time.
QDate preseasonEveOfDay(const CLeague* league, const QDate& today);
class PreseasonEveMemory
{
public:
    PreseasonEveMemory();
    ~PreseasonEveMemory();
    PreseasonEveMemory(const PreseasonEveMemory&) = delete;
    PreseasonEveMemory& operator=(const PreseasonEveMemory&) = delete;
};

// False when no league's eve can be `today`: an invalid date, or a day other than 31 August (the eve of a league
// without a dated start) with no pre-season start of any league in the calendar for tomorrow. Answered
// once a day while a PreseasonEveMemory lives, and true without one (the caller then asks each league).
bool mayBeAnEveToday(const QDate& today);

// Whether the game develops players at all: outside historical games when "Enable Development" is set (and the
// player or club has a league), in a historical game when it uses its own development engine.
bool developmentSwitchedOn(bool withLeague);

// The development days of a player of `league` (null: none) for the report and the ageing decline: every
// month end except a September end fewer than 15 days after the eve, and the eve itself.
bool isAgeingDay(const CLeague* league, const QDate& today);
// The same with the league's eve already known (invalid: no league).
bool isAgeingDayAfterEve(const QDate& eve, const QDate& today);
