// The player context menu's decision table: items, order and disabled states from the player's situation.
#include "app/widgets/player_menu_plan.h"

#include <algorithm>

namespace {

void add(QVector<PlayerMenuEntry>& entries, PlayerMenuItem item, bool enabled = true, int farm = 0)
{
    entries.append(PlayerMenuEntry{item, enabled, farm});
}

void addReserveItems(QVector<PlayerMenuEntry>& entries, const PlayerMenuFacts& f)
{
    if (!f.franchiseHasFarmTeams) {
        add(entries, f.rosterStatus == 3 ? PlayerMenuItem::ToMajorTeam : PlayerMenuItem::ToReserveList);
    } else if (!f.teamHasFarmTeams) {
        if (f.rosterStatus != 3)
            add(entries, PlayerMenuItem::ToReserveList);
        else if (f.teamFarmNumber == 1 || f.teamFarmNumber == 2)
            add(entries, PlayerMenuItem::ToFarmTeam, true, f.teamFarmNumber);  // the way back to his farm team
    }
}

void planNationalMenu(QVector<PlayerMenuEntry>& entries, const PlayerMenuFacts& f)
{
    if (f.onNationalRoster) {
        if (f.nationalRemovalAllowed)
            add(entries, PlayerMenuItem::RemoveFromNationalTeam);
    } else if (f.rosterStatus == 0) {
        add(entries, PlayerMenuItem::AddToNationalTeam);
    }
    add(entries, PlayerMenuItem::AddToShortlist);
    add(entries, PlayerMenuItem::RemoveFromShortlist);
}

}  // namespace

QVector<PlayerMenuEntry> planPlayerMenu(const PlayerMenuFacts& f)
{
    QVector<PlayerMenuEntry> entries;
    if (!f.playerExists)
        return entries;
    if (f.nationalMode) {
        planNationalMenu(entries, f);
        return entries;
    }
    if (f.retired)
        return entries;

    // The user's club and its affiliates are his to edit, dress and give letters (this menu's own rule; the top
    // bar's action menu edits the club's own players only).
    const bool controlled = f.controlled && f.hasTeam && f.hasUserTeam;
    add(entries, PlayerMenuItem::Header, false);
    add(entries, PlayerMenuItem::AssignScout, f.hasUserTeam && !f.scoutingByAssistant);
    add(entries, PlayerMenuItem::ChangePosition, controlled);
    add(entries, PlayerMenuItem::ChangeJerseyNumber, controlled && f.commissionerMode);
    add(entries, PlayerMenuItem::ChangeMajorRole, controlled);
    add(entries, PlayerMenuItem::ChangeSupplementaryRole, controlled && f.hasLeague && f.offseason);
    add(entries, PlayerMenuItem::AddToShortlist);
    add(entries, PlayerMenuItem::RemoveFromShortlist);
    add(entries, PlayerMenuItem::Separator, false);

    add(entries, PlayerMenuItem::ReplaceWith, f.hasTeam && f.teamIsUserTeam && f.dressed);
    if (f.dressed)
        add(entries, PlayerMenuItem::RemoveFromLines);
    add(entries, PlayerMenuItem::Separator, false);

    if (f.waiverTradeRestriction && f.hasRules && f.franchiseIsUserTeam)
        add(entries, PlayerMenuItem::MakeTradeEligible);
    // A free agent (no club, no organisation) has no captaincy, dressed list, trading block or rights to buy out:
    // those entries are left out instead of shown without use.
    const bool freeAgent = !f.hasTeam && !f.hasFranchise;
    const PlayerMenuItem captains[3] = {PlayerMenuItem::AppointCaptain, PlayerMenuItem::AppointAssistantOne,
                                        PlayerMenuItem::AppointAssistantTwo};
    for (int slot = 0; slot < 3 && !freeAgent; ++slot)
        add(entries, captains[slot], f.hasTeam && !f.captainSlot[slot] && !f.goalieByBestPosition && controlled);
    add(entries, PlayerMenuItem::Separator, false);

    const bool dressable = f.hasTeam && f.hasUserTeam && !f.onWaivers && controlled;
    if (!freeAgent) {
        // Called up to a national team he is not the club's to scratch.
        if (f.dressed)
            add(entries, PlayerMenuItem::ScratchPlayer, dressable && f.rosterStatus != 5);
        else if (f.rosterStatus == 0)
            add(entries, PlayerMenuItem::DressPlayer, dressable);
        add(entries, f.onTradingBlock ? PlayerMenuItem::RemoveFromTradeBlock : PlayerMenuItem::PlaceOnTradeBlock,
            f.hasTeam && !f.tryoutContract && f.hasRules && (f.rulesAllowTrading || f.rulesAllowTransfers) &&
                f.franchiseIsUserTeam);
    }
    add(entries, PlayerMenuItem::Separator, false);

    if (!freeAgent)
        add(entries, PlayerMenuItem::BuyoutRights,
            f.hasFranchise && !f.onWaivers && (f.franchiseIsUserTeam || f.userTeamIsParentOfTeam));
    if (f.complianceBuyoutDay && f.hasLeague && f.hasFranchise && f.franchiseIsUserTeam)
        add(entries, PlayerMenuItem::ComplianceBuyout);
    // The user's own contracted player: his rights cannot lapse and his club cannot claim him, so neither entry
    // is offered (for anybody else's player they stay in their place, enabled when they apply).
    const bool ownContract = f.hasUserTeam && f.hasFranchise && f.franchiseIsUserTeam;
    if (!ownContract)
        add(entries, PlayerMenuItem::LapsePlayerRights, f.hasUserTeam && f.userTeamHoldsRights);
    add(entries, PlayerMenuItem::ShopPlayer,
        f.hasFranchise && f.franchiseIsUserTeam && !f.onWaivers && f.hasRules && f.rulesAllowTrading &&
            f.shopDeadlineOpen && f.shopUses <= 2);

    if (f.hasUserTeam && f.generalManager && !f.tryoutContract) {
        const bool own = f.hasFranchise && f.franchiseIsUserTeam;
        if (f.renewable && own)
            add(entries, PlayerMenuItem::RenewContract);
        if (!own) {
            if (f.canOfferContract)
                add(entries, PlayerMenuItem::OfferContract);
            else if (f.tradePossible)
                add(entries, PlayerMenuItem::TradeOffer);
            else if (f.transferPossible)
                add(entries, PlayerMenuItem::TransferOffer);
            else
                add(entries, PlayerMenuItem::OfferContract);  // its slot explains why no contract can be offered
        }
        if (f.pendingOffer)
            add(entries, PlayerMenuItem::RemoveOffer);
    }

    if (f.hasRules && f.rulesHaveRosterLimit) {
        if (f.rosterStatus == 1)
            add(entries, PlayerMenuItem::ToActiveRoster, controlled);
        else
            add(entries, PlayerMenuItem::ToInjuryList, f.injured && controlled);
    }

    if (f.hasUserTeam && f.hasFranchise) {
        if (!f.onWaivers && f.franchiseIsUserTeam && !f.onLoan) {
            if (!f.teamIsUserTeam)
                add(entries, PlayerMenuItem::ToMajorTeam);
            if (f.canGoToAffiliate) {
                for (int farm : f.farmTeamsOpen)
                    if (farm >= 1 && farm <= 8)
                        add(entries, PlayerMenuItem::ToFarmTeam, true, farm);
            } else if (!f.tryoutContract && f.loanTeamEligible) {
                add(entries, PlayerMenuItem::AssignToLoanTeam);
            }
            addReserveItems(entries, f);
        } else if (!f.onWaivers && !f.franchiseIsUserTeam && !f.onLoan && f.userTeamIsParentOfFranchise) {
            if (!f.teamIsUserTeam)
                add(entries, PlayerMenuItem::ToMajorTeam);
            if (f.canGoToAffiliate) {
                for (int farm : f.farmTeamsOpen)
                    if (farm == 1 || farm == 2)
                        add(entries, PlayerMenuItem::ToFarmTeam, true, farm);
            } else if (!f.tryoutContract && f.loanTeamEligible) {
                add(entries, PlayerMenuItem::AssignToLoanTeam);
            }
            addReserveItems(entries, f);
        } else if (!f.onWaivers && !f.franchiseIsUserTeam && f.teamIsUserTeam) {
            if (f.rosterStatus != 3) {
                if (!f.franchiseHasFarmTeams)
                    add(entries, PlayerMenuItem::ToReserveList);
            } else {
                addReserveItems(entries, f);
            }
        }
    }

    const bool claimable =
        f.hasUserTeam && f.hasFranchise && !f.franchiseIsUserTeam && f.sameLeagueAsUserTeam && f.onWaivers;
    if (!ownContract) {
        add(entries, PlayerMenuItem::ClaimPlayer, claimable && !f.userClaimed);
        add(entries, PlayerMenuItem::WithdrawClaim, claimable && f.userClaimed);
    }
    placePlayerActions(entries, f, playerActions());
    return entries;
}

void placePlayerActions(QVector<PlayerMenuEntry>& entries, const PlayerMenuFacts& facts,
                        const QVector<PlayerAction>& rows)
{
    for (const PlayerAction& row : rows) {
        const PlayerActionOffer offer =
            row.offered ? row.offered(facts, PlayerMenu::RightClick) : PlayerActionOffer::Absent;
        if (offer == PlayerActionOffer::Absent)
            continue;
        int at = entries.size();
        for (int i = 0; i < entries.size(); ++i)
            if (entries.at(i).item == row.after)
                at = i + 1;
        entries.insert(at, PlayerMenuEntry{row.kind, offer == PlayerActionOffer::Enabled, 0});
    }
}

const PlayerMenuEntry* findMenuEntry(const QVector<PlayerMenuEntry>& entries, PlayerMenuItem item)
{
    for (const PlayerMenuEntry& entry : entries)
        if (entry.item == item)
            return &entry;
    return nullptr;
}

QString jerseyNumberText(int number)
{
    return number < 10 ? QStringLiteral("#0%1").arg(number) : QStringLiteral("#%1").arg(number);
}

QVector<JerseyNumberGroup> jerseyNumberGroups(const QVector<int>& freeNumbers)
{
    QVector<JerseyNumberGroup> groups;
    for (int decade = 0; decade < 10; ++decade) {
        JerseyNumberGroup group;
        for (int number : freeNumbers)
            if (number >= 1 && number <= 99 && number / 10 == decade)
                group.numbers.append(number);
        if (group.numbers.isEmpty())
            continue;
        group.label = QStringLiteral("%1 \u2013 %2").arg(jerseyNumberText(std::max(1, decade * 10)),
                                                         jerseyNumberText(decade * 10 + 9));
        groups.append(group);
    }
    return groups;
}
