// Releasing a player from a club: his contracts end, he leaves the club and its organisation.
#include "world/teams/team_roster_support.h"

#include "app/trace_log.h"

using namespace roster;

void CTeam::ReleasePlayer(CPlayer* player, bool withBuyout)
{
    Q_UNUSED(withBuyout);  // the buyout's cap charge belongs to the club's money code
    CLeague* league = leagueOf(this);
    const LeagueRules* rules = rulesOf(league);
    if (!rules && g_trace_mode)
        writeTraceLine(QStringLiteral("Release Player - League has no Rules!"));
    if (!player) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("Release Player - Player -> NULL "));
        return;
    }
    RemoveCaptain(player->id);
    if (!player->GetContract(false, false) && !player->HasTryoutContract() && g_trace_mode)
        writeTraceLine(QStringLiteral("Release Player - %1 has no Contract!").arg(player->GetFullName()));
    // His current and next contracts end today; a tryout ends as a released tryout.
    for (Contract& contract : player->Contracts) {
        if (contract.Status == CONTRACT_STATUS_CURRENT || contract.Status == CONTRACT_STATUS_NEXT) {
            contract.Status = CONTRACT_STATUS_ENDED;
            contract.EndDate = today();
        }
        if (contract.Type == CONTRACT_TYPE_TRYOUT)
            contract.Type = CONTRACT_TYPE_RELEASED_TRYOUT;
    }
    if (CTeam* current = clubAt(player->teamId))
        current->RemoveFromLines(player->id);
    const int32_t organisation = player->FranchiseId;
    player->RemoveFromFranchiseRoster();
    player->teamId = -1;
    player->FranchiseId = -1;
    player->RosterStatus = 0;
    player->Dressed = false;
    if (rules && rules->LeagueRights && league)
        player->SetLeagueRightsTeam(league->m_iId, RIGHTS_RELEASED);
    player->AddTransaction(7, player->id, organisation, -1, QObject::tr("Released"), 0);
    RemoveFromRosterLists(player);
    expiringContracts.removeOne(player->id);
    player->ResetAbsences();
}
