// The player dressed or scratched by hand, within his league's dressed maximum and foreigner limit.
#include "world/players/player.h"

#include "database/database.h"
#include "world/teams/team_roster_support.h"

int CPlayer::Dress()
{
    CTeam* team = DATABASE::GetTeam(GetTeamId());
    const CLeague* league = roster::leagueOf(team);
    const LeagueRules* rules = roster::rulesOf(league);
    if (!team || !league || !rules)
        return 2;
    int dressed = 0;
    int foreigners = 0;
    for (const CPlayer* other : qAsConst(g_PlayerList)) {
        if (!other || other->InRetiredList || other->GetTeamId() != team->id || !other->Dressed)
            continue;
        ++dressed;
        if (league->IsPlayerForeigner(other, team))
            ++foreigners;
    }
    if (dressed >= rules->DressedList)
        return 2;
    if (league->IsPlayerForeigner(this, team) && foreigners >= roster::foreignerLimitOf(*team, league, rules))
        return 1;
    Dressed = true;
    LineupChanged = true;
    return -1;
}

void CPlayer::Scratch()
{
    Dressed = false;
    LineupChanged = true;
    if (CTeam* team = DATABASE::GetTeam(GetTeamId()))
        team->RemoveFromLines(id);
}
