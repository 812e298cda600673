// The player context menu: the facts of its decision table, read from the world.
#include "app/widgets/player_menu_plan.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/contract.h"
#include "world/teams/team.h"
#include "world/teams/team_roster_support.h"

namespace {

// Searches the eight farm slots and reports the first that holds the team. The test for a
// non-negative id keeps a missing team from matching an empty slot. On failure `number` is left as
// it was.
bool isFarmOf(const CTeam* organisation, int32_t teamId, int& number)
{
    for (int n = 1; n <= 8; ++n)
        if (organisation->GetFarmTeam(n) == teamId && teamId >= 0) {
            number = n;
            return true;
        }
    return false;
}

}  // namespace

// Flattens the world into plain facts, so that the menu's rules need no world access. The objects
// are resolved first and may each be null, which is why nearly every fact tests its pointers
// before using them; a fact that is not reached keeps the struct's default. nationalMode is not
// set here, so it has to be set on the result before planPlayerMenu sees it.
PlayerMenuFacts gatherPlayerMenuFacts(int playerId, int managerIndex)
{
    PlayerMenuFacts f;
    CPlayer* player = CPlayer::get(playerId);
    if (!player)
        return f;
    f.playerExists = true;
    f.retired = player->retired;

    const CPersonal* manager = CPersonal::get(managerIndex);
    const CTeam* team = CTeam::get(player->GetTeamId());
    const CTeam* franchise = CTeam::get(player->GetFranchiseId());
    const CTeam* userTeam = manager ? CTeam::get(manager->GetTeamId()) : nullptr;
    // League and rules are those of his organisation, not of the club he plays for, so a player
    // lent to another league is still judged by his organisation's rules. Without an organisation
    // both are null.
    const CLeague* league = franchise ? CLeague::get(franchise->GetLeagueId()) : nullptr;
    const LeagueRules* rules = league ? LeagueRules::get(league->GetRulesIndex()) : nullptr;

    f.hasTeam = team != nullptr;
    f.hasFranchise = franchise != nullptr;
    f.hasUserTeam = userTeam != nullptr;
    f.hasLeague = league != nullptr;
    f.hasRules = rules != nullptr;
    // The null test matters: for a player without a club and a manager without one, the bare
    // comparison would find two null pointers equal.
    f.teamIsUserTeam = team && team == userTeam;
    f.franchiseIsUserTeam = franchise && franchise == userTeam;
    f.userTeamIsParentOfTeam = team && userTeam && team->IsParentTeam(userTeam->id);
    f.userTeamIsParentOfFranchise = franchise && userTeam && franchise->IsParentTeam(userTeam->id);
    f.controlled = f.teamIsUserTeam || f.userTeamIsParentOfTeam;
    f.sameLeagueAsUserTeam = franchise && userTeam && franchise->GetLeagueId() == userTeam->GetLeagueId();
    // The manager's league may differ from the player's. userLeagueOffseason follows this one,
    // while `offseason` below follows the league of the player's organisation.
    const CLeague* userLeague = userTeam ? CLeague::get(userTeam->GetLeagueId()) : nullptr;
    f.hasUserLeague = userLeague != nullptr;
    f.userLeagueOffseason = userLeague && userLeague->m_nSeasonPhase == SEASON_OFFSEASON;
    // Claims already made count against the free slots: 3 free with 2 claims leaves 1 and allows
    // another, 2 free with 2 claims does not.
    f.claimSlotFree = userTeam && userTeam->GetFreeContractSlots(false) - int(userTeam->CountWaiverClaims()) >= 1;

    f.commissionerMode = manager && manager->commissionerMode;
    f.generalManager = manager && (manager->job == 0 || manager->job == 1);
    f.offseason = league && league->m_nSeasonPhase == SEASON_OFFSEASON;
    f.dressed = player->Dressed;
    f.rosterStatus = player->RosterStatus;
    f.onWaivers = player->IsOnWaivers();
    f.onTradingBlock = player->IsOnTradingBlock();
    f.tryoutContract = player->GetTryoutContract() != nullptr;
    f.goalieByBestPosition = player->GetBestPosition() == 0;
    if (team) {
        f.captainSlot[0] = team->captain == playerId;
        f.captainSlot[1] = team->firstAlternateCaptain == playerId;
        f.captainSlot[2] = team->secondAlternateCaptain == playerId;
    }
    f.onLoan = player->IsLoaned();
    f.injured = player->GetInjuryId() != -1;
    f.rulesAllowTrading = rules && rules->Trading;
    f.rulesAllowTransfers = rules && (rules->TransfersInLeague || rules->TransfersOtherLeagues);
    // A figure of 99 or more reads as no limit: 23 sets the fact, 99 does not.
    f.rulesHaveRosterLimit = rules && rules->ActiveRoster < 99;
    f.userTeamHoldsRights = userTeam && player->GetLeagueRightsTeam(userTeam->GetLeagueId()) == userTeam->id;
    // Asked only about players outside the user's organisation, those without an organisation
    // included. For his own players both facts stay at their defaults.
    if (userTeam && franchise != userTeam) {
        f.tradePossible = userTeam->IsTradePossible(player);
        f.transferPossible = userTeam->IsTransferPossible(player);
    }
    // The result is compared with zero because 0 is itself a valid answer for an existing offer.
    f.pendingOffer = userTeam && userTeam->GetContractOffer(playerId) >= 0;
    // Read once, so that the extension, buyout and deadline tests below all use the same day.
    const QDate today = roster::today();

    // A contract in its last year, none to follow, once the club's extension window has opened.
    if (userTeam && franchise == userTeam && player->GetContractYearsLeft(true) == 1 &&
        player->GetContractYearsLeft(false) == 0) {
        QDate opens;
        userTeam->GetContractExtensionDate(opens);
        // An invalid QDate sorts before every valid one, so without the isValid test an unset date
        // would count as an open window. The opening day itself counts.
        f.renewable = opens.isValid() && today >= opens;
    }
    f.canOfferContract = userTeam && player->GetFranchiseId() != userTeam->id && userTeam->CanSignPlayer(player, true);
    // A top league with a cap offers its compliance buyout on its day only; a used buyout moves the day back.
    f.complianceBuyoutDay = league && rules && franchise == userTeam && league->m_dLevel == 1.0 &&
                            rules->GetSalaryCap() != 0 && league->m_Date2.isValid() && league->m_Date2 == today;
    f.shopUses = manager ? manager->shopUses : 0;
    // Missing rules, no deadline or an invalid date leave shopping open. The deadline day is still
    // open: with 3 March as the deadline, 4 March is the first closed day.
    f.shopDeadlineOpen = !rules || !rules->TradingDeadline || !rules->GetTradingDeadlineDate().isValid() ||
                         today <= rules->GetTradingDeadlineDate();
    // Picked up from waivers and not yet cleared, with the other claiming clubs still waiting: unless the rules let
    // the claiming club trade him at once, it has to offer him to them first.
    f.waiverTradeRestriction = player->WaiverFlags[0] && !player->WaiverFlags[1] && !player->OfferTeams.isEmpty() &&
                               rules && !rules->OptionFlag2;
    // The junior club his contract assigns him to, in a league not linked to another one.
    if (const Contract* current = player->GetContract(false, false)) {
        // No renewal may be signed, but unlike `renewable` this asks neither whose player he is
        // nor whether the extension window is open. Without a current contract the facts of this
        // block keep their defaults.
        f.contractLastYear = current->GetYearsLeft() == 1 && !player->GetContract(true, false);
        f.juniorContract = current->Type == CONTRACT_TYPE_JUNIOR;
        f.tradeClause = current->NoTradeClause || current->NoMovementClause;
        const CTeam* assigned = current->JuniorTeamId >= 0 ? CTeam::get(current->JuniorTeamId) : nullptr;
        // The two loan facts differ on purpose. The first checks foreigners only for a player of
        // another organisation and rules out the club he is at; the second passes true regardless
        // and rules out the user's club instead.
        const bool foreignerCheck = franchise != userTeam;
        f.loanTeamEligible = league && assigned && assigned != team &&
                             assigned->IsEligiblePlayer(player, foreignerCheck, false);
        f.loanTeamEligibleCountingForeigners =
            assigned && assigned != userTeam && assigned->IsEligiblePlayer(player, true, false);
    }
    f.userClaimed = userTeam && userTeam->CheckWaiverForPlayer(playerId);
    f.canGoToAffiliate = player->CanBeAssignedToAffiliate();
    if (franchise) {
        // The user's own organisation is searched through all eight farm slots, another one only
        // through the first two.
        const int farms = userTeam == franchise ? 8 : 2;
        for (int n = 1; n <= farms; ++n) {
            // The list holds slot numbers, not team ids, and skips the farm he already plays for.
            // With slots 1 and 3 filled and the player in slot 1, only 3 is appended.
            const int32_t farm = franchise->GetFarmTeam(n);
            if (farm >= 0 && (!team || farm != team->id))
                f.farmTeamsOpen.append(n);
        }
        f.franchiseHasFarmTeams = !franchise->GetFarmTeams(false).isEmpty();
        // This search covers all eight slots whoever owns the organisation, so teamFarmNumber can
        // name a slot that the loop above did not reach.
        int number = 0;
        if (team && isFarmOf(franchise, team->id, number))
            f.teamFarmNumber = number;
    }
    f.teamHasFarmTeams = team && !team->GetFarmTeams(false).isEmpty();
    return f;
}
