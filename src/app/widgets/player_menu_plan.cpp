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

// The entry of the kind as its row offers it in this menu: left out, disabled or live.
void offer(QVector<PlayerMenuEntry>& entries, const PlayerMenuFacts& f, PlayerMenuItem item)
{
    const PlayerActionOffer offered = playerActionOffer(item, f, PlayerMenu::RightClick);
    if (offered != PlayerActionOffer::Absent)
        add(entries, item, offered == PlayerActionOffer::Enabled);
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

    using K = PlayerMenuItem;
    // The layout: the actions in their groups, each offered as its row says.
    add(entries, K::Header, false);
    for (K item : {K::AssignScout, K::ChangePosition, K::ChangeJerseyNumber, K::ChangeMajorRole,
                   K::ChangeSupplementaryRole})
        offer(entries, f, item);
    // The entries this menu alone offers.
    add(entries, K::AddToShortlist);
    add(entries, K::RemoveFromShortlist);
    add(entries, K::Separator, false);

    add(entries, K::ReplaceWith, f.hasTeam && f.teamIsUserTeam && f.dressed);
    if (f.dressed)
        add(entries, K::RemoveFromLines);
    add(entries, K::Separator, false);

    for (K item : {K::MakeTradeEligible, K::AppointCaptain, K::AppointAssistantOne, K::AppointAssistantTwo})
        offer(entries, f, item);
    add(entries, K::Separator, false);

    for (K item : {K::ScratchPlayer, K::DressPlayer, K::RemoveFromTradeBlock, K::PlaceOnTradeBlock})
        offer(entries, f, item);
    add(entries, K::Separator, false);

    offer(entries, f, K::BuyoutRights);
    if (f.complianceBuyoutDay && f.hasLeague && f.hasFranchise && f.franchiseIsUserTeam)
        add(entries, K::ComplianceBuyout);
    offer(entries, f, K::LapsePlayerRights);
    add(entries, K::ShopPlayer,
        f.hasFranchise && f.franchiseIsUserTeam && !f.onWaivers && f.hasRules && f.rulesAllowTrading &&
            f.shopDeadlineOpen && f.shopUses <= 2);

    // The right-click menu edits and moves the players of the user's club and its affiliates.
    const bool controlled = f.controlled && f.hasTeam && f.hasUserTeam;
    for (K item : {K::RenewContract, K::OfferContract, K::TradeOffer, K::TransferOffer})
        offer(entries, f, item);
    // This menu alone takes back an offer out to him.
    if (f.hasUserTeam && f.generalManager && !f.tryoutContract && f.pendingOffer)
        add(entries, K::RemoveOffer);

    offer(entries, f, K::ToActiveRoster);
    if (f.hasRules && f.rulesHaveRosterLimit && f.rosterStatus != 1)
        add(entries, K::ToInjuryList, f.injured && controlled);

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

    offer(entries, f, K::ClaimPlayer);
    offer(entries, f, K::WithdrawClaim);
    placePlayerActions(entries, f, playerActions());
    return entries;
}

void placePlayerActions(QVector<PlayerMenuEntry>& entries, const PlayerMenuFacts& facts,
                        const QVector<PlayerAction>& rows)
{
    for (const PlayerAction& row : rows) {
        const PlayerActionOffer offer =
            placesItself(row) ? row.offered(facts, PlayerMenu::RightClick) : PlayerActionOffer::Absent;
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
