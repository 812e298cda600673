// The day advance's award days of the leagues: finalists at the regular season's end plus two days; winners at
// plus seven for a league without playoffs (a league with playoffs crowns its winners at the final).
#include "sim/season_awards.h"

#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "world/leagues/award.h"
#include "world/leagues/award_rules.h"
#include "world/leagues/league.h"

#include <QtCore/QDate>

namespace {

constexpr int32_t kPlayoffsEvent = 17;

bool hasPlayoffs(const CLeague& league)
{
    const QList<LeagueEvent*>* events = leagueEventCalendar();
    if (events && findLeagueEvent(*events, kPlayoffsEvent, league.GetId(), -1))
        return true;
    return league.GetPlayoffTournament() != nullptr;
}

}  // namespace

void runSeasonAwardDays(const QDate& today)
{
    for (CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || !league->m_bActive)
            continue;
        const QDate end = league->GetRegularSeasonEnd();
        if (!end.isValid() || end.year() <= 1900)
            continue;
        if (today == end.addDays(2)) {
            for (Award* award : qAsConst(league->m_lAwards))
                if (award && award->m_bEnabled)
                    computeAwardNominees(award, league);
        } else if (today == end.addDays(7) && !hasPlayoffs(*league)) {
            for (Award* award : qAsConst(league->m_lAwards))
                if (award && award->m_bEnabled)
                    computeAwardWinners(award, league, nullptr);
        }
    }
}
