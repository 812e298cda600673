// A national team's tournament roster: who is on it, the tournament it is playing in now, and the computer's
// replacement of an injured goalie during that tournament.
#include "foundation/globals.h"
#include "world/nation.h"
#include "world/orders/player_ranking_orders.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <algorithm>

bool CTeam::IsOnNationalRoster(const CPlayer* player) const
{
    return player && nationalRoster.contains(const_cast<CPlayer*>(player));
}

CTournament* CTeam::GetRunningTournament() const
{
    // Without a world state the date is null, which sorts before every valid start date, so no
    // tournament qualifies and the result is null.
    const QDate today = g_WorldState ? g_WorldState->current_date : QDate();
    for (CTournament* tournament : qAsConst(g_TournamentList)) {
        if (!tournament || !tournament->IsNationalTeamTournament() || !tournament->IsRunning())
            continue;
        if (!tournament->m_dateStart.isValid() || tournament->m_dateStart > today)
            continue;
        // The first match in list order wins; the cast is needed only because the list holds
        // non-const pointers.
        if (tournament->m_lParticipants.contains(const_cast<CTeam*>(this)))
            return tournament;
    }
    return nullptr;
}

void CTeam::ReplaceInjuredNationalGoalie(CPlayer* injured)
{
    const CTournament* tournament = GetRunningTournament();
    if (!tournament || !injured)
        return;
    QList<Nation*> nations;
    for (const CTeam* team : tournament->m_lParticipants) {
        Nation* nation = team ? g_NationList.value(team->nationId, nullptr) : nullptr;
        // Several participants may share a nation; each is passed on once.
        if (nation && !nations.contains(nation))
            nations.append(nation);
    }
    QList<CPlayer*> candidates;
    GetNationalTeamCandidates(candidates, nations, tournament);
    // The sort reads sortValue from the players themselves, so it must be filled for every
    // candidate first. Whatever value it held before is lost.
    for (CPlayer* candidate : qAsConst(candidates))
        candidate->sortValue = candidate->GetPerceivedAbility(nullptr, nullptr);
    std::stable_sort(candidates.begin(), candidates.end(), LessBySortValueDesc);
    for (CPlayer* candidate : qAsConst(candidates)) {
        // The injured player is still on the roster during this search, so the roster test also
        // keeps him from being chosen as his own replacement. Removing him earlier would lose
        // that.
        if (candidate->Position != 0 || IsOnNationalRoster(candidate))
            continue;
        nationalRoster.append(candidate);
        candidate->AddAbsence(ABSENCE_INTERNATIONAL);
        candidate->RosterStatus = 5;
        candidate->Dressed = false;
        // A called-up goalie must not stay in his club's lines while he is away; one without a
        // club skips this step.
        if (CTeam* club = teamAt(g_TeamList, candidate->GetTeamId()))
            club->RemoveFromLines(candidate->GetId());
        // One call-up per injury: the best-rated free goalie, with ties left in candidate order by
        // the stable sort.
        break;
    }
    // The injured goalie goes home even when nobody could be called up in his place.
    if (nationalRoster.removeOne(injured)) {
        // Reached only if he was on this roster; otherwise his status and absences stay untouched.
        injured->RosterStatus = 0;
        injured->ResetAbsences();
    }
}
