// The day advance's farm steps of a club and the computer's trading block.
#include "sim/club_farm_routines.h"
#include "foundation/routine_clock.h"

#include "foundation/random_generator.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/leagues/league_calendar_support.h"
#include "world/leagues/league_rules.h"
#include "world/teams/team.h"

#include <QtCore/QDate>

namespace {

// Players develop in a normal game with development on, and in a historical one that uses the game's own
// development and retirement.
bool developmentApplies()
{
    if (!g_GameSettings || !g_GameSettings->enable_development)
        return false;
    return league_calendar::gameMode() != 2 || g_GameSettings->hist_development == 1;
}

}  // namespace

void runClubFarmBalance(CTeam& club, const CLeague& league, const QDate& today)
{
    RKV_TIME_ROUTINE("runClubFarmBalance");
    if (!league.m_bPlayable || club.HasParentTeam() || !club.IsAiControlled(TASK_TRANSACTIONS) || !today.isValid())
        return;
    if (league.m_nSeasonPhase == SEASON_REGULAR && developmentApplies()) {
        if (today.day() == 3)
            club.KiBalanceFarmRosters();
        else if (today.day() == 21)
            club.KiSendDownPlayers();
    }
    if ((today.month() == 7 || today.month() == 8) && (today.day() == 10 || today.day() == 25))
        club.KiBalanceFarmRosters();
}

void runClubTradingBlock(CTeam& club, const CLeague& league, const QDate& today)
{
    RKV_TIME_ROUTINE("runClubTradingBlock");
    const LeagueRules* rules = league_calendar::rulesOf(league);
    if (!league.m_bPlayable || !rules || !rules->Trading || !club.IsAiControlled(TASK_TRANSACTIONS) ||
        !club.IsAiControlled(TASK_TRADES))
        return;
    // The draw is made every day, so that 2 July draws like any other day.
    const bool drawn = g_Random.rand() < 0.05;
    if (drawn || (today.month() == 7 && today.day() == 2))
        club.KiUpdateTradingBlock();
}

void runWeeklyFarmExchange(CTeam& club, const CLeague& league, const QDate& today)
{
    RKV_TIME_ROUTINE("runWeeklyFarmExchange");
    if (!league.m_bPlayable || league.m_nSeasonPhase == SEASON_OFFSEASON || !today.isValid() ||
        today.dayOfWeek() != 3)
        return;
    if (club.IsHumanControlled() && !club.IsAiControlled(TASK_ROSTER_MOVES))
        return;
    club.KiExchangeFarmPlayers();
}
