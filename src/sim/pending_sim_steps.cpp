// Placeholders for routines of other parts that the game set-up, recording and the computer's club routines
// call and that are not written yet. Each one changes nothing and answers as if all were in order. Delete a
// placeholder here when its real body lands.
#include "ai/trade_offer.h"
#include "foundation/globals.h"
#include "sim/sim.h"
#include "world/players/contract.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/teams/team_money.h"

#include <algorithm>

// The player's status entries after a move.
void CPlayer::ResetStatusEntries() {}

// The expiring-contracts list.
void CTeam::UpdateExpiringContracts() {}

// The league's national TV money.
int32_t leagueNationalTvMoney(const CLeague&) { return 0; }

// The cap hit in its plain form: the stated cap hit or the average major salary, less the league's buried
// relief for a two-way contract while he plays away from his organisation; the minimum salary of the league he
// plays in without real figures; nothing on the reserve list.
double Contract::GetCapHit(const CPlayer* player, bool realFigures, bool, bool, bool, bool) const
{
    if (!player || player->RosterStatus == 3)
        return 0.0;
    const CTeam* playsFor = player->teamId >= 0 ? g_TeamList.value(player->teamId, nullptr) : nullptr;
    if (!realFigures) {
        const CLeague* league = playsFor && playsFor->leagueId >= 0 ? g_LeagueList.value(playsFor->leagueId, nullptr) : nullptr;
        const LeagueRules* rules = league ? g_RulesList.value(league->GetRulesIndex(), nullptr) : nullptr;
        return rules ? double(rules->MinimumSalary) : 0.0;
    }
    double hit = FixedCapHit > 0 ? double(FixedCapHit) : double(GetAverageSalary(false));
    if (player->teamId != player->FranchiseId && HasTwoWaySalaries()) {
        const CTeam* organisation = player->FranchiseId >= 0 ? g_TeamList.value(player->FranchiseId, nullptr) : nullptr;
        const CLeague* league = organisation && organisation->leagueId >= 0 ? g_LeagueList.value(organisation->leagueId, nullptr) : nullptr;
        const LeagueRules* rules = league ? g_RulesList.value(league->GetRulesIndex(), nullptr) : nullptr;
        if (rules && rules->BuriedCapRelief > 0)
            hit = std::max(0.0, hit - double(rules->BuriedCapRelief));
    }
    return hit;
}

// The player's contract money and moves.
int32_t CPlayer::GetCurrentSalary(bool nextSeason, bool majorOnly) const
{
    const Contract* contract = GetContract(nextSeason, false);
    if (!contract)
        return 0;
    const int32_t major = std::max<int32_t>(0, contract->GetSalary(contract->CurrentSeason, 0));
    if (majorOnly || teamId == FranchiseId)
        return major;
    const int32_t minor = contract->GetSalary(contract->CurrentSeason, 1);
    return contract->HasTwoWaySalaries() && minor > 0 ? minor : major;
}
int32_t CPlayer::GetAskingSalary(const CLeague*, const CTeam*) const { return 0; }
// A player on a signed contract without a no-movement clause may be placed with a farm team.
bool CPlayer::CanBeAssignedToAffiliate() const
{
    const Contract* contract = GetContract(false, false);
    return contract && !contract->NoMovementClause;
}
bool CPlayer::DecidesToRetire() const { return false; }
bool CPlayer::SendDown(CTeam*) { return false; }
int32_t CPlayer::GetCapHitChangeOnAssignment(bool, bool) const { return 0; }
void CPlayer::AddToCurrentTeamRoster() {}
void CPlayer::ComputeContractDemand(int, bool, bool) {}
bool CPlayer::IsEntryLevelEligible(const CTeam*) const { return false; }
bool CPlayer::IsJuniorStatusCompatible(const CLeague*) const { return true; }
// A bare open offer of the team; his demand and wishes are filled in once the contract routines land.
void CPlayer::SetNewContractOfferIni(CTeam* team)
{
    if (!team)
        return;
    AddContract();
    Contract& offer = Contracts.last();
    offer.TeamId = team->id;
    offer.Status = CONTRACT_STATUS_OFFER;
    offer.OwnOrganisation = FranchiseId == team->id;
}
void CPlayer::SignWithTeam(Contract*, bool) {}
void CPlayer::CreateNewContract(bool, uint16_t, bool, bool) {}

// The buyout compensation, in the form the compensation routines will give it.
int32_t GetPlayerCompensationValue(const CPlayer* player)
{
    if (!player)
        return 0;
    const Contract* contract = player->GetContract(false, false);
    const int years = contract ? contract->GetYearsLeft() : 0;
    if (years <= 0)
        return 0;
    return int32_t(double(contract->GetRemainingValue()) * 0.67 / (2.0 * years));
}

// Trades: the partner's grade and carrying an offer out.
uint16_t gradeTradeOffer(CTeam*, TradeOffer*) { return 0; }
void TradeOffer::Execute() {}
void CTeam::KiAnswerTradeOffer(int32_t) {}

// The reminder of players without a jersey number.
void CTeam::CheckMissingNumbers() {}
