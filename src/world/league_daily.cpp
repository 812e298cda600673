// CLeague: the day routines of a league: season-phase switches, the round share, the logo cache and dissolving.
#include "world/league.h"

#include "world/game.h"
#include "world/league_calendar_support.h"
#include "world/league_rules.h"

#include <QtGui/QPixmap>

using namespace league_calendar;

void CLeague::StartPreseason()
{
    m_nSeasonPhase = SEASON_PRESEASON;
}

void CLeague::StartPostseason()
{
    m_nSeasonPhase = SEASON_PLAYOFFS;
    m_bPostseasonStarted = true;
}

void CLeague::StartOffseason()
{
    m_nSeasonPhase = SEASON_OFFSEASON;
}

double CLeague::GetDailyRoundShare() const
{
    const LeagueRules* rules = rulesOf(*this);
    return rules ? double(rules->GetGamesPerTeam()) / 210.0 : 0.0;
}

void CLeague::Dissolve()
{
    m_lTradingBlock.clear();
    m_lLeagueRelations.clear();
    m_vWaivers.clear();
    m_nWaiverCount = 0;
    qDeleteAll(m_lGames);
    m_lGames.clear();
    m_bPlayable = false;
    m_bActive = false;
}
