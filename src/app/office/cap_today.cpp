// The salary cap a club is held to today, its room under it and the cap's caption.
#include "app/office/cap_today.h"

#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

CapToday capTodayOf(const CTeam& club)
{
    CapToday today;
    const CLeague* league = CLeague::get(club.GetLeagueId());
    const LeagueRules* rules = league ? LeagueRules::get(league->GetRulesIndex()) : nullptr;
    if (!rules || rules->SalaryCap < 1)
        return today;
    today.capped = true;
    // The league's cushion in full: the narrowing of it that computer clubs allow themselves in the last weeks
    // before the first game is their own prudence, not the league's rule.
    today.cap = club.GetSalaryCap(false, true);
    today.room = club.GetSalaryCapSpare(false);
    // The same phase test GetSalaryCap makes: the regular season has the club's cap, every other phase the cushion.
    today.capCaption = league->m_nSeasonPhase == SEASON_REGULAR
                           ? QCoreApplication::translate("CapToday", "Salary Cap (In-Season)")
                           : QCoreApplication::translate("CapToday", "Salary Cap (Off-Season)");
    return today;
}
