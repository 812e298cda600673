// The eve of a league's pre-season and the days on which players develop and age.
#pragma once

#include <QtCore/QDate>

class CLeague;

// The league calendar's pre-season start.
constexpr int kPreseasonStartEvent = 12;

// The day before the league's pre-season start (event 12), or 31 August of today's year when it has none;
// invalid without a league.
QDate preseasonEveDate(const CLeague* league, const QDate& today);

// Whether the game develops players at all: outside historical games when "Enable Development" is set (and the
// player or club has a league), in a historical game when it uses its own development engine.
bool developmentSwitchedOn(bool withLeague);

// The development days of a player of `league` (null: none) for the report and the ageing decline: every
// month end except a September end fewer than 15 days after the eve, and the eve itself.
bool isAgeingDay(const CLeague* league, const QDate& today);
