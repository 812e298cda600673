// Look-ups shared by the league's season-calendar code.
#include "world/leagues/league_calendar_support.h"

#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <iterator>

namespace league_calendar {

// Answers questions about the open world for the season-calendar code and places or moves dated
// events in its calendar. The look-ups read the global lists and world state and own nothing.
// Without a world or calendar they fall back to a null pointer, an invalid date, mode 0 or -1, so
// callers must test what they get. The event functions reach the list through
// leagueEventCalendar(), and setEventDate builds on findEvent and addEvent.
LeagueRules* rulesOf(const CLeague& league)
{
    return league.m_nRulesIndex < g_RulesList.size() ? g_RulesList.at(league.m_nRulesIndex) : nullptr;
}

QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

int currentYear()
{
    // An invalid QDate has year 0, so without a world this gives 0.
    return today().year();
}

uint16_t gameMode()
{
    return g_WorldState ? g_WorldState->game_mode : 0;
}

QString translated(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

QDate regularSeasonEnd(const CLeague& league)
{
    return league.GetRegularSeasonEnd();
}

bool isRunning(const CTournament* tournament)
{
    return tournament && tournament->IsRunning();
}

CTournament* playoffTournament(const CLeague& league)
{
    return league.GetPlayoffTournament();
}

int32_t olympicTournamentInYear(int year)
{
    const LeagueEvent* event = findEvent(50, -1);
    if (!event || event->date.year() != year)
        return -1;
    // The index is returned only when it lies inside the list and its slot is filled, so any
    // result but -1 can be used directly.
    const int32_t index = event->parameter;
    return index >= 0 && index < g_TournamentList.size() && g_TournamentList.at(index) ? index : -1;
}

LeagueEvent* findEvent(int32_t type, int32_t league)
{
    QList<LeagueEvent*>* events = leagueEventCalendar();
    return events ? findLeagueEvent(*events, type, league, -1) : nullptr;
}

LeagueEvent* addEvent(const QDate& date, int32_t type, int32_t league, const QString& text)
{
    QList<LeagueEvent*>* events = leagueEventCalendar();
    return events ? addLeagueEvent(*events, date, type, league, text, -1) : nullptr;
}

void setEventDate(int32_t type, int32_t league, const QDate& date, const char* textWhenMissing)
{
    // An existing event changes its date only and keeps its text. Without a calendar both branches
    // come to nothing.
    if (LeagueEvent* event = findEvent(type, league))
        event->date = date;
    else
        addEvent(date, type, league, translated(textWhenMissing));
}

}  // namespace league_calendar
