// The leagues' share of a simulated day, pass by pass as the day advance calls it.
#include "sim/league_day.h"

#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "world/league.h"
#include "world/league_calendar_support.h"
#include "world/league_rules.h"
#include "world/tournament.h"

#include <QtCore/QDate>

using namespace league_calendar;

namespace {

bool eventOn(int32_t type, int32_t league, const QDate& day)
{
    const QList<LeagueEvent*>* events = leagueEventCalendar();
    return events && isLeagueEventDay(*events, type, league, false, day);
}

bool inRoundSeason(const QDate& today)
{
    return today.month() >= 10 || today.month() <= 4;
}

bool isPostseasonType(int32_t type)
{
    return type != 38 && type != 78 && type != 81 && type != 97;
}

}  // namespace

void accrueLeagueRounds(const QDate& today)
{
    if (!inRoundSeason(today))
        return;
    for (CLeague* league : g_LeagueList) {
        if (!league || !league->m_bActive || league->m_bPlayable)
            continue;
        const LeagueRules* rules = rulesOf(*league);
        if (!rules || league->m_nRoundsPlayed >= rules->RegSeasonGames)
            continue;
        league->m_dRoundAccrual += league->GetDailyRoundShare();
        if (league->m_dRoundAccrual > 1.0)
            league->m_bRoundDue = true;
    }
}

void switchLeagueSeasonPhases(const QDate& today)
{
    const QDate tomorrow = today.addDays(1);
    for (CLeague* league : g_LeagueList) {
        if (!league || !league->m_bActive)
            continue;
        if (eventOn(12, league->m_iId, tomorrow)) {
            league->StartPreseason();
        } else if (eventOn(14, league->m_iId, tomorrow)) {
            league->m_nSeasonPhase = SEASON_REGULAR;
        }
    }
}

void startLeagueOffseasons()
{
    for (CLeague* league : g_LeagueList)
        if (league && league->m_bActive && league->m_nSeasonPhase != SEASON_OFFSEASON)
            league->StartOffseason();
}

void clearLeagueLogoCaches()
{
    for (CLeague* league : g_LeagueList)
        if (league && league->m_bActive)
            league->ClearLogoCache();
}

void startLeaguePostseasonsOf(const CTournament& tournament)
{
    const int32_t type = tournament.m_iType;
    if (isPostseasonType(type)) {
        CLeague* league = tournament.m_iLeagueId >= 0 && tournament.m_iLeagueId < g_LeagueList.size()
                              ? g_LeagueList.at(tournament.m_iLeagueId)
                              : nullptr;
        if (league && league->m_bActive)
            league->StartPostseason();
    } else if (type != 81) {
        for (CLeague* league : g_LeagueList)
            if (league && league->m_bActive && tournament.IncludesLeague(league->m_iId))
                league->StartPostseason();
    }
}

void startLeaguePostseasons(const QDate& today)
{
    for (const CTournament* tournament : g_TournamentList)
        if (isRunning(tournament) && tournament->m_dateStart == today)
            startLeaguePostseasonsOf(*tournament);
}
