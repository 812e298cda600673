// Placeholders for routines of other parts that the game set-up, recording and the computer's roster routines
// call and that are not written yet. Each one changes nothing and answers as if all were in order. Delete a
// placeholder here when its real body lands.
#include "foundation/globals.h"
#include "sim/sim.h"
#include "world/league.h"
#include "world/league_rules.h"
#include "world/player.h"
#include "world/team.h"

// The club's money: the payroll as the last roster recount left it, the cap of its rules, no cap relief, no
// signing and no contract limit.
int32_t CTeam::GetPayroll(bool, bool, bool) const { return payroll; }
int32_t CTeam::GetSalaryCap(bool, bool) const
{
    const CLeague* league = leagueId >= 0 && leagueId < g_LeagueList.size() ? g_LeagueList.at(leagueId) : nullptr;
    const uint16_t rules = league ? league->GetRulesIndex() : uint16_t(0xffff);
    return rules < g_RulesList.size() && g_RulesList.at(rules) ? g_RulesList.at(rules)->SalaryCap : 0;
}
void CTeam::KiReduceCapHit(int32_t&, CPlayer*) {}
int32_t CTeam::KiSignCheapFreeAgent(CPlayer*, int32_t, int32_t, bool, bool) { return 0; }
int32_t CTeam::GetFreeContractSlots(bool) const { return 99; }
// The player's status entries after a move.
void CPlayer::ResetStatusEntries() {}
