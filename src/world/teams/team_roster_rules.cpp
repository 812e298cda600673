// The league rules a club's active roster is held to: the roster limit, the foreigner limit and the prospects.
#include "world/teams/team.h"

#include "foundation/globals.h"
#include "world/club_members.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/players/player.h"
#include "world/world_state.h"

namespace {

const CLeague* leagueOfTeam(const CTeam& team)
{
    return team.leagueId >= 0 && team.leagueId < g_LeagueList.size() ? g_LeagueList.at(team.leagueId) : nullptr;
}

const LeagueRules* rulesOfLeague(const CLeague* league)
{
    return league && league->GetRulesIndex() < g_RulesList.size() ? g_RulesList.at(league->GetRulesIndex())
                                                                    : nullptr;
}

// On the club's active roster: in play, with the club, and in the normal roster state.
bool onActiveRoster(const CPlayer* player, int32_t teamId)
{
    return player && !player->retired && player->teamId == teamId && player->RosterStatus == 0;
}

}  // namespace

uint16_t CTeam::GetActiveRosterCount() const
{
    uint16_t count = 0;
    for (const int32_t place : playerPlacesOfClub(id))
        if (const CPlayer* player = g_PlayerList.at(place); onActiveRoster(player, id) && player->CountsAgainstRosterLimit(this))
            ++count;
    return count;
}

bool CTeam::IsWithinForeignerLimit() const
{
    const CLeague* league = leagueOfTeam(*this);
    const LeagueRules* rules = rulesOfLeague(league);
    if (!rules)
        return true;
    // The club's own limit, the one by which the league judges who is a foreigner for this club.
    const Nation* nation = GetNation();
    const uint16_t limit = rules->GetForeignPlayerLimitForNations(league->GetNationId(), nation ? nation->id : -1);
    if (limit >= 99)
        return true;
    int count = 0;
    for (const int32_t place : playerPlacesOfClub(id))
        if (const CPlayer* player = g_PlayerList.at(place); onActiveRoster(player, id) && league->IsPlayerForeigner(player, this))
            ++count;
    return count <= limit;
}

bool CTeam::IsProspect(const CPlayer* player) const
{
    const CLeague* league = leagueOfTeam(*this);
    const LeagueRules* rules = rulesOfLeague(league);
    if (!player || !rules)
        return false;
    // Ages count on the day the season opens, so a player stays a prospect all season.
    QDate reference = g_WorldState ? g_WorldState->current_date : QDate();
    if (league->GetGameCount() > 0 && league->GetGame(0))
        reference = league->GetGame(0)->GetDate();
    return player->GetAgeAt(reference) < rules->ProspectsAge;
}

bool CTeam::HasEnoughProspects() const
{
    const LeagueRules* rules = rulesOfLeague(leagueOfTeam(*this));
    if (!rules || rules->MinProspects == 0)
        return true;
    int count = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (onActiveRoster(player, id) && IsProspect(player))
            ++count;
    return count >= rules->MinProspects;
}
