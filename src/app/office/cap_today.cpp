// The salary cap a club is held to today and its room under it.
#include "app/office/cap_today.h"

#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/teams/team.h"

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
    return today;
}
