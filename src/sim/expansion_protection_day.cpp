// The day a club names its expansion-draft protected list: the protection-list deadline before the draft.
#include "sim/expansion_protection_day.h"
#include "foundation/routine_clock.h"

#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

namespace {

// The league calendar's event of the protection-list deadline.
constexpr int32_t kProtectionDeadlineEvent = 7;

}  // namespace

// Walks g_DraftList in list order and returns the first match, so with two fitting drafts the
// earlier entry wins. The date must equal today plus one day exactly; a draft two days ahead is
// not found.
Draft* expansionDraftTomorrow(const CLeague& league, const QDate& today)
{
    const QDate tomorrow = today.addDays(1);
    for (Draft* draft : qAsConst(g_DraftList))
        if (draft && draft->m_bExpansionDraft && draft->m_iExpansionLeagueId == league.m_iId &&
            draft->m_Date == tomorrow)
            return draft;
    return nullptr;
}

bool protectionDeadlineDay(const CLeague& league, const QDate& today)
{
    const QList<LeagueEvent*>* events = leagueEventCalendar();
    // The null check comes first because the calendar is dereferenced for the call.
    return events && isLeagueEventDay(*events, kProtectionDeadlineEvent, league.m_iId, false, today);
}

void protectBeforeExpansionDraft(CTeam& club, const CLeague& league, const QDate& today, bool deadlineDay)
{
    RKV_TIME_ROUTINE("protectBeforeExpansionDraft");
    if (!deadlineDay)
        return;
    // Both conditions must hold: a deadline that falls two days before the draft passes the first
    // check, yet finds no draft here and builds nothing.
    if (Draft* draft = expansionDraftTomorrow(league, today))
        club.KiBuildProtectedList(draft, false);
}
