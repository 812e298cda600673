// CPlayer: the loan test and leaving the franchise roster he stands on.
#include "world/players/player.h"

#include "foundation/trace_log.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/world_state.h"

namespace {

QString todayShortText()
{
    return shortDateText(g_WorldState ? g_WorldState->current_date : QDate());
}

}  // namespace

// A player counts as loaned when his team is neither his franchise nor one that names it as
// parent. With teamId 40 and FranchiseId 3, he is loaned unless team 40 has 3 as parent; a null
// team also gives true.
bool CPlayer::IsLoaned() const
{
    if (teamId < 0 || FranchiseId < 0 || teamId == FranchiseId)
        return false;
    const CTeam* team = teamAt(g_TeamList, teamId);
    return !(team && team->IsParentTeam(FranchiseId));
}

void CPlayer::RemoveFromFranchiseRoster()
{
    CTeam* club = nullptr;
    // IsLoaned() also returns false for negative ids, so without this test a missing FranchiseId
    // would be used as the index.
    if (FranchiseId >= 0 && teamId >= 0)
        club = teamAt(g_TeamList, IsLoaned() ? teamId : FranchiseId);
    if (!club) {
        if (g_trace_mode)
            writeTraceLine(QString(), QStringLiteral("RemoveFromFranchiseRoster - team not found / %1 / (%2)")
                                          .arg(GetFullName(), todayShortText()));
        return;
    }
    // removeOne drops the first match only and returns false when there was none.
    if (club->franchiseRoster.removeOne(this))
        return;
    const CLeague* league = club->leagueId >= 0 && club->leagueId < g_LeagueList.size()
                                ? g_LeagueList.at(club->leagueId)
                                : nullptr;
    // Only tracing is left here; the roster stays as it was.
    if (g_trace_mode && !club->franchiseRoster.isEmpty() && league && league->IsActive())
        writeTraceLine(QString(), QStringLiteral("RemoveFromFranchiseRoster - %1 not found / %2 / (%3)")
                                      .arg(GetFullName(), club->GetFullName(), todayShortText()));
}
