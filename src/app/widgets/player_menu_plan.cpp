// The player context menu's decision table: items, order and disabled states from the player's situation.
#include "app/widgets/player_menu_plan.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Appends without asking the action's row, so callers decide beforehand whether the entry belongs.
// A farm of 0 means that the entry names no farm team.
void add(QVector<PlayerMenuEntry>& entries, PlayerMenuItem item, bool enabled = true, int farm = 0)
{
    entries.append(PlayerMenuEntry{item, enabled, farm});
}

// The entry of the kind as its row offers it in this menu: left out, disabled or live.
void offer(QVector<PlayerMenuEntry>& entries, const PlayerMenuFacts& f, PlayerMenuItem item)
{
    const PlayerActionOffer offered = playerActionOffer(item, f, PlayerMenu::RightClick);
    if (offered != PlayerActionOffer::Absent)
        add(entries, item, offered == PlayerActionOffer::Enabled);
}

// The order of the list is the order in the menu.
void offer(QVector<PlayerMenuEntry>& entries, const PlayerMenuFacts& f, std::initializer_list<PlayerMenuItem> items)
{
    for (PlayerMenuItem item : items)
        offer(entries, f, item);
}

// A move's entries at the place, one for each club its row names.
void offerMoves(QVector<PlayerMenuEntry>& entries, const PlayerMenuFacts& f, PlayerMenuItem item,
                PlayerMovePlace place)
{
    // Settles only whether the entries are live or disabled; which clubs appear, if any, comes
    // from playerActionMoves. Farms 1 and 3 give two entries of the same kind, told apart by their
    // farm number.
    const bool live = playerActionOffer(item, f, PlayerMenu::RightClick) == PlayerActionOffer::Enabled;
    for (int farm : playerActionMoves(item, f, PlayerMenu::RightClick, place))
        add(entries, item, live, farm);
}

}  // namespace

// Builds the menu from top to bottom by appending, so the order of the calls is the order on
// screen. National mode returns early with its own short layout, and rows that place themselves
// are not added there.
QVector<PlayerMenuEntry> planPlayerMenu(const PlayerMenuFacts& f)
{
    QVector<PlayerMenuEntry> entries;
    // No menu without a player, nor in the club mode for a retired one.
    if (!f.playerExists || (f.retired && !f.nationalMode))
        return entries;

    using K = PlayerMenuItem;
    // The layouts: the actions in their groups, each offered as its row says.
    if (f.nationalMode) {
        offer(entries, f, {K::RemoveFromNationalTeam, K::AddToNationalTeam, K::AddToShortlist, K::RemoveFromShortlist});
        return entries;
    }
    offer(entries, f,
          {K::Header, K::AssignScout, K::ChangePosition, K::ChangeJerseyNumber, K::ChangeMajorRole,
           K::ChangeSupplementaryRole, K::AddToShortlist, K::RemoveFromShortlist});
    // Separators go in whatever their neighbours offer, so two can stand side by side in the plan
    // when the group between them is empty.
    add(entries, K::Separator, false);
    offer(entries, f, {K::ReplaceWith, K::RemoveFromLines});
    add(entries, K::Separator, false);
    offer(entries, f, {K::MakeTradeEligible, K::AppointCaptain, K::AppointAssistantOne, K::AppointAssistantTwo});
    add(entries, K::Separator, false);
    offer(entries, f, {K::ScratchPlayer, K::DressPlayer, K::RemoveFromTradeBlock, K::PlaceOnTradeBlock});
    add(entries, K::Separator, false);
    offer(entries, f,
          {K::BuyoutRights, K::ComplianceBuyout, K::LapsePlayerRights, K::ShopPlayer, K::RenewContract,
           K::OfferContract, K::TradeOffer, K::TransferOffer, K::RemoveOffer, K::ToActiveRoster, K::ToInjuryList});
    // The moves to the organisation's other clubs, then the way back from the reserve list.
    offerMoves(entries, f, K::ToMajorTeam, PlayerMovePlace::AmongMoves);
    offerMoves(entries, f, K::ToFarmTeam, PlayerMovePlace::AmongMoves);
    offer(entries, f, {K::AssignToLoanTeam, K::ToReserveList});
    // The same two kinds are asked a second time for the other place. Their entries must follow
    // ToReserveList, hence the separate calls.
    offerMoves(entries, f, K::ToMajorTeam, PlayerMovePlace::BackFromReserve);
    offerMoves(entries, f, K::ToFarmTeam, PlayerMovePlace::BackFromReserve);
    offer(entries, f, {K::ClaimPlayer, K::WithdrawClaim});
    // Comes last because the rows look for their anchors among the entries already present; run
    // earlier, they would miss them and land at the end.
    placePlayerActions(entries, f, playerActions());
    return entries;
}

void placePlayerActions(QVector<PlayerMenuEntry>& entries, const PlayerMenuFacts& facts,
                        const QVector<PlayerAction>& rows)
{
    // Rows go in one by one in table order, so a row can anchor to one inserted before it but not
    // to a later one. Two rows with the same anchor end up reversed: A then B, both after X, gives
    // X, B, A.
    for (const PlayerAction& row : rows) {
        // Rows that the layout places count as absent here, otherwise they would appear twice.
        const PlayerActionOffer offer =
            placesItself(row) ? row.offered(facts, PlayerMenu::RightClick) : PlayerActionOffer::Absent;
        if (offer == PlayerActionOffer::Absent)
            continue;
        // The end is the fallback. The loop runs on after a match, so the last entry of the
        // anchor's kind decides: with matches at 12 and 15 the row goes in at 16, below all the
        // farm moves, say.
        int at = entries.size();
        for (int i = 0; i < entries.size(); ++i)
            if (entries.at(i).item == row.after)
                at = i + 1;
        entries.insert(at, PlayerMenuEntry{row.kind, offer == PlayerActionOffer::Enabled, 0});
    }
}

// Returns the first match, so for a move shown several times the later entries are not reached.
// The pointer leads into the vector and holds only until that is changed or destroyed.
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

// Sorts the free numbers into tens and leaves out tens with none free: 7, 23 and 25 give two
// groups. Within a group the numbers keep the order they came in.
QVector<JerseyNumberGroup> jerseyNumberGroups(const QVector<int>& freeNumbers)
{
    QVector<JerseyNumberGroup> groups;
    for (int decade = 0; decade < 10; ++decade) {
        JerseyNumberGroup group;
        // The lower bound is needed because integer division rounds toward zero: 0 and -5 would
        // otherwise both fall into the first group.
        for (int number : freeNumbers)
            if (number >= 1 && number <= 99 && number / 10 == decade)
                group.numbers.append(number);
        if (group.numbers.isEmpty())
            continue;
        // The label names the whole range, not just the free numbers. The first group starts at 1
        // instead of 0, giving #01 to #09; the third reads #20 to #29.
        group.label = QStringLiteral("%1 \u2013 %2").arg(jerseyNumberText(std::max(1, decade * 10)),
                                                         jerseyNumberText(decade * 10 + 9));
        groups.append(group);
    }
    return groups;
}
