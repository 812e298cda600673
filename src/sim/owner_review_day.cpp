// The day advance's test for the owners' monthly review of their general managers.
#include "sim/owner_review_day.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/teams/team.h"

// Reviews fall only on the first of a month, so the 15 days can push the first one back: a season
// that starts on 17 October is reviewed on 1 November, one that starts on 18 October not before 1
// December.
bool ownerReviewDue(const CPersonal& person, const QDate& today)
{
    if (person.job != JOB_TEAM_OWNER || person.GetId() == g_CurrentManagerIndex || today.day() != 1)
        return false;
    const CTeam* club = CTeam::get(person.GetTeamId());
    const CLeague* league = club ? CLeague::get(club->GetLeagueId()) : nullptr;
    if (!league || !league->m_bPlayable || league->m_nSeasonPhase != SEASON_REGULAR)
        return false;
    const QDate start = league->GetRegularSeasonStart();
    return start <= today && start.daysTo(today) >= 15;
}
