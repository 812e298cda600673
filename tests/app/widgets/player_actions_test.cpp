// The player actions' table: a row for every kind, the action menu's slots and codes found back as their kinds, each
// menu's labels and icons, its own rows laid out once, and a row that places itself standing after its anchor in
// both menus.
#include "app/navigation/action_menu_support.h"
#include "app/widgets/player_actions.h"
#include "app/widgets/player_menu_plan.h"

#include <gtest/gtest.h>

namespace {

using K = PlayerMenuItem;

// The user's own player on his club's roster, under a general manager, in a league with trading.
PlayerMenuFacts ownPlayerActionsFacts()
{
    PlayerMenuFacts f;
    f.playerExists = true;
    f.hasUserTeam = f.hasTeam = f.hasFranchise = f.hasLeague = f.hasRules = true;
    f.controlled = f.franchiseIsUserTeam = f.teamIsUserTeam = true;
    f.sameLeagueAsUserTeam = true;
    f.rulesAllowTrading = true;
    f.generalManager = true;
    return f;
}

// A row offered live while the user's club has an offer out to him, shown disabled otherwise (the compliance
// buyout's row, which neither menu offers outside its day).
PlayerAction selfPlacingRow(PlayerMenuItem after)
{
    PlayerAction row = *playerAction(K::ComplianceBuyout);
    row.offered = [](const PlayerMenuFacts& f, PlayerMenu) {
        return f.pendingOffer ? PlayerActionOffer::Enabled : PlayerActionOffer::Disabled;
    };
    row.after = after;
    return row;
}

int indexOfPlayerAction(const QVector<PlayerMenuEntry>& entries, PlayerMenuItem kind)
{
    for (int i = 0; i < entries.size(); ++i)
        if (entries.at(i).item == kind)
            return i;
    return -1;
}

}  // namespace

TEST(PlayerActionsTable, EveryKindHasItsRowAndTheActionMenusSlotsAndCodesFindThem)
{
    for (int k = int(K::Header); k <= int(K::RemoveFromNationalTeam); ++k) {
        const auto kind = PlayerMenuItem(k);
        const PlayerAction* row = playerAction(kind);
        if (kind == K::Separator) {
            EXPECT_EQ(row, nullptr);
            continue;
        }
        ASSERT_NE(row, nullptr) << k;
        EXPECT_EQ(row->kind, kind);
        EXPECT_FALSE(playerActionLabel(kind, PlayerMenu::RightClick).isEmpty()) << k;
        EXPECT_EQ(row->run == nullptr, kind == K::Header) << k;
        if (row->slot != ActionSlot::None) {
            EXPECT_EQ(playerActionForSlot(row->slot), row) << k;
        }
        if (row->code != 0) {
            EXPECT_EQ(playerActionForCode(row->code), row) << k;
        }
    }
    // The second farm team's code is the farm move's too; the staff slots and the codes no entry carries are none.
    EXPECT_EQ(playerActionForCode(-7)->kind, K::ToFarmTeam);
    EXPECT_EQ(playerActionForCode(-1)->kind, K::OfferContract);
    EXPECT_EQ(playerActionForCode(-4), nullptr);
    EXPECT_EQ(playerActionForCode(0), nullptr);
    EXPECT_EQ(playerActionForSlot(ActionSlot::HireScout), nullptr);
    EXPECT_EQ(playerActionForSlot(ActionSlot::None), nullptr);
}

TEST(PlayerActionsTable, EachMenuKeepsItsOwnLabelWhereItHasOneAndBothShowTheIcon)
{
    const struct {
        PlayerMenuItem kind;
        const char* rightClick;
        const char* actionMenu;
    } labels[] = {
        {K::ChangePosition, "Change Position", "Set Position To"},
        {K::ChangeSupplementaryRole, "Change Supplementary Role", "Change Sup. Role"},
        {K::RenewContract, "Renew Contract", "Offer New Contract"},
        {K::TradeOffer, "Trade Offer", "Make Trade Offer"},
        {K::TransferOffer, "Transfer Offer", "Make Transfer Offer"},
        {K::ToReserveList, "To Reserve List", "Move To Reserve"},
        {K::ClaimPlayer, "Claim Player", "Claim Player"},
        {K::BuyoutRights, "Buyout Rights", "Buyout Rights"},
    };
    for (const auto& l : labels) {
        EXPECT_EQ(playerActionLabel(l.kind, PlayerMenu::RightClick), QLatin1String(l.rightClick));
        EXPECT_EQ(playerActionLabel(l.kind, PlayerMenu::ActionMenu), QLatin1String(l.actionMenu));
    }
    // The claims' icons, which only the right-click menu had, stand in both.
    for (PlayerMenuItem kind : {K::ClaimPlayer, K::WithdrawClaim}) {
        EXPECT_FALSE(playerActionIcon(kind, PlayerMenu::ActionMenu).isEmpty());
        EXPECT_EQ(playerActionIcon(kind, PlayerMenu::ActionMenu), playerActionIcon(kind, PlayerMenu::RightClick));
    }
    EXPECT_EQ(playerActionIcon(K::ToReserveList, PlayerMenu::ActionMenu), QStringLiteral("player_menu/icon_to_farm_team.png"));
    EXPECT_EQ(playerActionIcon(K::ToReserveList, PlayerMenu::RightClick),
              QStringLiteral("player_menu/icon_to_reserve_list.png"));
}

TEST(PlayerActionsTable, ARowThatPlacesItselfStandsAfterItsAnchorInBothMenus)
{
    const QVector<PlayerAction> rows = {selfPlacingRow(K::BuyoutRights)};
    PlayerMenuFacts f = ownPlayerActionsFacts();

    // The right-click menu: right after the buyout, disabled until the offer is out.
    QVector<PlayerMenuEntry> entries = planPlayerMenu(f);
    const int buyout = indexOfPlayerAction(entries, K::BuyoutRights);
    ASSERT_GE(buyout, 0);
    placePlayerActions(entries, f, rows);
    ASSERT_EQ(indexOfPlayerAction(entries, K::ComplianceBuyout), buyout + 1);
    EXPECT_FALSE(entries.at(buyout + 1).enabled);
    f.pendingOffer = true;
    entries = planPlayerMenu(f);
    const int buyoutNow = indexOfPlayerAction(entries, K::BuyoutRights);
    placePlayerActions(entries, f, rows);
    ASSERT_EQ(indexOfPlayerAction(entries, K::ComplianceBuyout), buyoutNow + 1);
    EXPECT_TRUE(entries.at(buyoutNow + 1).enabled);
    // Without its anchor it stands last.
    QVector<PlayerMenuEntry> bare = {PlayerMenuEntry{K::Header, false, 0}};
    placePlayerActions(bare, f, rows);
    ASSERT_EQ(bare.size(), 2);
    EXPECT_EQ(bare.last().item, K::ComplianceBuyout);

    // The action menu: only where it can act, after the buyout, under its label with the code of its kind.
    ActionMenuPlan plan;
    ActionMenuEntry buyoutEntry;
    buyoutEntry.text = playerActionLabel(K::BuyoutRights, PlayerMenu::ActionMenu);
    buyoutEntry.playerAction = int(K::BuyoutRights);
    ActionMenuEntry last;
    last.text = QStringLiteral("Place On Trade Block");
    plan.entries = {buyoutEntry, last};
    f.pendingOffer = false;
    actionmenu::placePlayerActions(plan, f, rows);
    EXPECT_EQ(plan.entries.size(), 2);
    f.pendingOffer = true;
    actionmenu::placePlayerActions(plan, f, rows);
    ASSERT_EQ(plan.entries.size(), 3);
    EXPECT_EQ(plan.entries.at(1).text, QStringLiteral("Compliance Buyout"));
    EXPECT_EQ(plan.entries.at(1).code, playerActionCode(K::ComplianceBuyout));
    EXPECT_EQ(plan.entries.at(1).playerAction, int(K::ComplianceBuyout));
    EXPECT_LT(plan.entries.at(1).code, -14) << "below every code of the menu's own";
}

// A row's rule hears which menu asks: here the right-click menu always shows it, the action menu never.
TEST(PlayerActionsTable, EachMenuKeepsItsOwnRuleForARow)
{
    PlayerAction row = *playerAction(K::ComplianceBuyout);
    row.offered = [](const PlayerMenuFacts&, PlayerMenu menu) {
        return menu == PlayerMenu::RightClick ? PlayerActionOffer::Enabled : PlayerActionOffer::Absent;
    };
    row.after = K::BuyoutRights;
    const QVector<PlayerAction> rows = {row};
    const PlayerMenuFacts f = ownPlayerActionsFacts();

    QVector<PlayerMenuEntry> entries = planPlayerMenu(f);
    placePlayerActions(entries, f, rows);
    const PlayerMenuEntry* shown = findMenuEntry(entries, K::ComplianceBuyout);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->enabled);

    ActionMenuPlan plan;
    ActionMenuEntry buyoutEntry;
    buyoutEntry.playerAction = int(K::BuyoutRights);
    plan.entries = {buyoutEntry};
    actionmenu::placePlayerActions(plan, f, rows);
    EXPECT_EQ(plan.entries.size(), 1);
}

// Every row stands once at most in the right-click menu, in situations that offer many: a row the layouts hold is
// not placed a second time after an anchor, and a row that places itself follows an entry of the table.
TEST(PlayerActionsTable, TheTablesOwnRowsAreLaidOutOnceByTheMenus)
{
    // A row that places itself follows an entry of the table; every row stands at most once in a menu (below).
    for (const PlayerAction& row : playerActions()) {
        if (placesItself(row)) {
            EXPECT_NE(playerAction(row.after), nullptr) << qPrintable(playerActionLabel(row.kind, PlayerMenu::RightClick));
        }
    }

    PlayerMenuFacts own = ownPlayerActionsFacts();
    own.dressed = true;
    own.commissionerMode = own.offseason = true;
    PlayerMenuFacts other = ownPlayerActionsFacts();
    other.controlled = other.franchiseIsUserTeam = other.teamIsUserTeam = false;
    other.onWaivers = true;
    other.rosterStatus = 2;
    other.tradePossible = true;
    for (const PlayerMenuFacts& f : {own, other}) {
        const QVector<PlayerMenuEntry> entries = planPlayerMenu(f);
        for (const PlayerAction& row : playerActions()) {
            int count = 0;
            for (const PlayerMenuEntry& entry : entries)
                count += entry.item == row.kind ? 1 : 0;
            EXPECT_LE(count, row.kind == K::ToFarmTeam ? 8 : 1) << int(row.kind);
        }
        EXPECT_NE(findMenuEntry(entries, K::BuyoutRights), nullptr);
    }
}
