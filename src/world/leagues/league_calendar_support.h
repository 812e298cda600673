// Look-ups shared by the league's season-calendar code: rules, today, season end, playoff tournament, events.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QString>
#include <cstdint>

class CLeague;
class CTournament;
class LeagueEvent;
class LeagueRules;

namespace league_calendar {

LeagueRules* rulesOf(const CLeague& league);
// The world's current date (invalid without a world) and its year.
QDate today();
int currentYear();
uint16_t gameMode();
QString translated(const char* text);
// Latest date of the league's regular-season games; 1 January 1900 when there are none.
QDate regularSeasonEnd(const CLeague& league);
// Neither set aside by a rules change nor replaced by next season's edition.
bool isRunning(const CTournament* tournament);
// The first running tournament of the league that is one of its playoff formats; null when none.
CTournament* playoffTournament(const CLeague& league);
// The index of the tournament named by the latest Olympic event when it falls in `year`; -1 otherwise.
int32_t olympicTournamentInYear(int year);
// The last event of the type for the league in the open game's calendar; null without a game or event.
LeagueEvent* findEvent(int32_t type, int32_t league);
LeagueEvent* addEvent(const QDate& date, int32_t type, int32_t league, const QString& text);
// Moves the league's event of the type to the date, creating it with the text when it is missing.
void setEventDate(int32_t type, int32_t league, const QDate& date, const char* textWhenMissing);

}  // namespace league_calendar
