// The player context menu's decision table for a few player situations.
#include "app/widgets/player_menu_plan.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using Item = PlayerMenuItem;

// An own player of the user's team, on its roster, not dressed, in a league with trading and a roster limit.
PlayerMenuFacts ownPlayer()
{
    // The facts start from their defaults, and a situation switches on what it needs. Whatever is
    // not set here, such as waivers, loan or commissioner mode, keeps its default in the tests
    // built on this base.
    PlayerMenuFacts f;
    f.playerExists = true;
    f.hasUserTeam = f.hasTeam = f.hasFranchise = f.hasLeague = f.hasRules = true;
    f.controlled = f.franchiseIsUserTeam = f.teamIsUserTeam = true;
    f.sameLeagueAsUserTeam = true;
    f.rulesAllowTrading = true;
    f.rulesHaveRosterLimit = true;
    f.generalManager = true;
    f.userTeamHoldsRights = true;
    return f;
}

// The league facts and rules stay as for an own player, so a difference between the two menus
// comes from control and rights alone.
PlayerMenuFacts otherClubsPlayer()
{
    PlayerMenuFacts f = ownPlayer();
    f.controlled = f.franchiseIsUserTeam = f.teamIsUserTeam = false;
    f.userTeamHoldsRights = false;
    return f;
}

// With tradePossible set and no contract to offer, the plan replaces OfferContract by TradeOffer.
PlayerMenuFacts tradablePlayersMenuFacts()
{
    PlayerMenuFacts f = otherClubsPlayer();
    f.tradePossible = true;
    return f;
}

// -1 absent, 0 disabled, 1 enabled.
int state(const QVector<PlayerMenuEntry>& menu, Item item)
{
    // A missing entry comes back as a null pointer and becomes -1, which keeps it apart from a
    // disabled one. A result of 0 or more therefore means that the item is in the menu.
    const PlayerMenuEntry* entry = findMenuEntry(menu, item);
    return entry ? int(entry->enabled) : -1;
}

}  // namespace

// Facts left at their defaults give an empty plan, and so does an otherwise complete own player
// once the retired flag is set.
TEST(PlayerMenuPlan, NoMenuWithoutPlayerOrForARetiredOne)
{
    PlayerMenuFacts none;
    EXPECT_TRUE(planPlayerMenu(none).isEmpty());
    PlayerMenuFacts retired = ownPlayer();
    retired.retired = true;
    EXPECT_TRUE(planPlayerMenu(retired).isEmpty());
}

// Every situation copies a base and changes a few facts, so a failing row points at the rule that
// reads those facts. A new fact with a default that alters the menu would shift many rows at once.
TEST(PlayerMenuPlan, ItemsBySituation)
{
    struct Case
    {
        const char* name;
        PlayerMenuFacts facts;
        Item item;
        int expected;
    };
    PlayerMenuFacts injuredList = ownPlayer();
    // With status 1 the dressing and scratching items are absent rather than disabled, and the
    // move to the active roster takes the place of the move to the injury list.
    injuredList.rosterStatus = 1;
    PlayerMenuFacts captain = ownPlayer();
    // Slot 0 disables the captain item while the first assistant item stays enabled, so the slots
    // are judged separately.
    captain.captainSlot[0] = true;
    PlayerMenuFacts goalie = ownPlayer();
    goalie.goalieByBestPosition = true;
    PlayerMenuFacts offseason = ownPlayer();
    offseason.offseason = true;
    PlayerMenuFacts dressed = ownPlayer();
    dressed.dressed = true;
    PlayerMenuFacts shopUsedUp = ownPlayer();
    // Three uses reach the limit: the item stays in the menu but is disabled, whereas two uses
    // still leave it enabled.
    shopUsedUp.shopUses = 3;
    PlayerMenuFacts shopTwo = ownPlayer();
    shopTwo.shopUses = 2;
    // This copies the player with two uses, who may still be shopped, so the closed deadline is
    // the one thing that can disable the item.
    PlayerMenuFacts afterDeadline = shopTwo;
    afterDeadline.shopDeadlineOpen = false;
    PlayerMenuFacts signable = otherClubsPlayer();
    // Both ways to get the player are open here, which settles their precedence: the contract
    // offer is shown and the trade offer is absent.
    signable.canOfferContract = true;
    signable.tradePossible = true;
    PlayerMenuFacts onWaivers = otherClubsPlayer();
    onWaivers.onWaivers = true;
    onWaivers.rosterStatus = 2;
    // A player of the user's farm club: controlled, though not the user's own club.
    PlayerMenuFacts farmPlayer = ownPlayer();
    // Control remains true while the club is no longer the user's own. Position, role, captaincy
    // and dressing must follow control, whereas the jersey number needs more than that.
    farmPlayer.teamIsUserTeam = false;
    farmPlayer.userTeamIsParentOfTeam = true;
    PlayerMenuFacts tryout = ownPlayer();
    tryout.tryoutContract = true;
    PlayerMenuFacts transfersOnly = ownPlayer();
    // Either market is enough for the trading block: with trading off and transfers on, the item
    // is still enabled.
    transfersOnly.rulesAllowTrading = false;
    transfersOnly.rulesAllowTransfers = true;
    // Commissioner mode unlocks the jersey number for a controlled farm player. The next situation
    // sets the same mode on another club's player, where the item stays disabled, so the mode does
    // not replace control.
    PlayerMenuFacts farmCommissioner = farmPlayer;
    farmCommissioner.commissionerMode = true;
    PlayerMenuFacts otherCommissioner = otherClubsPlayer();
    otherCommissioner.commissionerMode = true;
    // The farm player's buyout is enabled until he goes on waivers, so this copy shows that the
    // waiver state disables it.
    PlayerMenuFacts farmPlayerOnWaivers = farmPlayer;
    farmPlayerOnWaivers.onWaivers = true;
    farmPlayerOnWaivers.rosterStatus = 2;
    // A tryout contract by itself disables the trading block. The restriction is added to it here
    // to show that MakeTradeEligible is offered even to a tryout player.
    PlayerMenuFacts restricted = ownPlayer();
    restricted.waiverTradeRestriction = true;
    restricted.tryoutContract = true;
    // This differs from the waiver player by the claim alone, which swaps the two items: claiming
    // goes from enabled to disabled and withdrawing from disabled to enabled.
    PlayerMenuFacts claimed = onWaivers;
    claimed.userClaimed = true;
    PlayerMenuFacts renewable = ownPlayer();
    renewable.renewable = true;
    // Being on waivers must not bring up the claim or the lapse of rights for the user's own
    // player; both stay absent, as they are when he is not on waivers.
    PlayerMenuFacts ownOnWaivers = ownPlayer();
    ownOnWaivers.onWaivers = true;
    ownOnWaivers.rosterStatus = 2;
    // A drafted player whose rights the user's club holds, playing for a club of another league.
    PlayerMenuFacts rightsOnly = otherClubsPlayer();
    // Without a franchise but with his rights held by the user's club, the lapse item is enabled.
    // For another club's player whose rights are not held, it is present but disabled.
    rightsOnly.hasFranchise = false;
    rightsOnly.sameLeagueAsUserTeam = false;
    rightsOnly.userTeamHoldsRights = true;
    // An unsigned free agent: no club, no organisation.
    PlayerMenuFacts freeAgent = otherClubsPlayer();
    // Having no club removes the captaincy, dressing, trading block and buyout items altogether,
    // while another club's player keeps dressing, trading block and buyout as disabled entries.
    freeAgent.hasTeam = freeAgent.hasFranchise = false;
    freeAgent.canOfferContract = true;

    // The expected column uses the codes of state(): -1 says the item must be absent, 0 that it is
    // shown but disabled, 1 that it can be chosen. Changing an item from disabled to hidden
    // therefore breaks a row.
    const Case cases[] = {
        {"free agent: no captaincy", freeAgent, Item::AppointCaptain, -1},
        {"free agent: no assistant", freeAgent, Item::AppointAssistantTwo, -1},
        {"free agent: no dressing", freeAgent, Item::DressPlayer, -1},
        {"free agent: no trading block", freeAgent, Item::PlaceOnTradeBlock, -1},
        {"free agent: no buyout", freeAgent, Item::BuyoutRights, -1},
        {"free agent: a contract offered", freeAgent, Item::OfferContract, 1},
        {"free agent: shortlist open", freeAgent, Item::AddToShortlist, 1},
        {"other club: trading block locked", otherClubsPlayer(), Item::PlaceOnTradeBlock, 0},
        {"other club: buyout locked", otherClubsPlayer(), Item::BuyoutRights, 0},
        {"other club: shortlist open", otherClubsPlayer(), Item::AddToShortlist, 1},
        {"other club: position locked", otherClubsPlayer(), Item::ChangePosition, 0},
        {"other club: dress locked", otherClubsPlayer(), Item::DressPlayer, 0},
        {"other club: explain offer", otherClubsPlayer(), Item::OfferContract, 1},
        {"other club: trade", tradablePlayersMenuFacts(), Item::TradeOffer, 1},
        {"other club: trade, not offer", tradablePlayersMenuFacts(), Item::OfferContract, -1},
        {"other club: scout", otherClubsPlayer(), Item::AssignScout, 1},
        {"own: scout too", ownPlayer(), Item::AssignScout, 1},
        {"farm club: position", farmPlayer, Item::ChangePosition, 1},
        {"farm club: role", farmPlayer, Item::ChangeMajorRole, 1},
        {"farm club: jersey number locked outside commissioner mode", farmPlayer, Item::ChangeJerseyNumber, 0},
        {"farm club, commissioner: jersey number", farmCommissioner, Item::ChangeJerseyNumber, 1},
        {"other club, commissioner: jersey number locked", otherCommissioner, Item::ChangeJerseyNumber, 0},
        {"farm club: captaincy", farmPlayer, Item::AppointCaptain, 1},
        {"farm club: dress", farmPlayer, Item::DressPlayer, 1},
        {"farm club: buyout his club's", farmPlayer, Item::BuyoutRights, 1},
        {"farm club on waivers: no buyout", farmPlayerOnWaivers, Item::BuyoutRights, 0},
        {"tryout: buyout", tryout, Item::BuyoutRights, 1},
        {"tryout: trading block locked", tryout, Item::PlaceOnTradeBlock, 0},
        {"tryout, claimed off waivers: trade eligibility", restricted, Item::MakeTradeEligible, 1},
        {"transfers only: trading block", transfersOnly, Item::PlaceOnTradeBlock, 1},
        {"other club: contract first", signable, Item::OfferContract, 1},
        {"other club: contract, not trade", signable, Item::TradeOffer, -1},
        {"own: no offer item", ownPlayer(), Item::OfferContract, -1},
        {"own: renew", renewable, Item::RenewContract, 1},
        {"own: dress", ownPlayer(), Item::DressPlayer, 1},
        {"own: to injury list needs an injury", ownPlayer(), Item::ToInjuryList, 0},
        {"injury list: no dress", injuredList, Item::DressPlayer, -1},
        {"injury list: no scratch", injuredList, Item::ScratchPlayer, -1},
        {"injury list: to active roster", injuredList, Item::ToActiveRoster, 1},
        {"injury list: no to injury list", injuredList, Item::ToInjuryList, -1},
        {"captain: appoint captain off", captain, Item::AppointCaptain, 0},
        {"captain: assistant still open", captain, Item::AppointAssistantOne, 1},
        {"goalie: no captaincy", goalie, Item::AppointCaptain, 0},
        {"season: supplementary role off", ownPlayer(), Item::ChangeSupplementaryRole, 0},
        {"offseason: supplementary role on", offseason, Item::ChangeSupplementaryRole, 1},
        {"dressed: scratch", dressed, Item::ScratchPlayer, 1},
        {"dressed: remove from lines", dressed, Item::RemoveFromLines, 1},
        {"dressed: replace with", dressed, Item::ReplaceWith, 1},
        {"not dressed: replace disabled", ownPlayer(), Item::ReplaceWith, 0},
        {"shop 2 of 3", shopTwo, Item::ShopPlayer, 1},
        {"shop 3 of 3", shopUsedUp, Item::ShopPlayer, 0},
        {"shop after deadline", afterDeadline, Item::ShopPlayer, 0},
        {"waivers: claim", onWaivers, Item::ClaimPlayer, 1},
        {"waivers: withdraw off", onWaivers, Item::WithdrawClaim, 0},
        {"claimed: withdraw", claimed, Item::WithdrawClaim, 1},
        {"claimed: claim off", claimed, Item::ClaimPlayer, 0},
        {"not on waivers: claim off", otherClubsPlayer(), Item::ClaimPlayer, 0},
        // The user's own contracted player: no claim, no withdrawal and no lapse of rights offered at all.
        {"own: no claim", ownPlayer(), Item::ClaimPlayer, -1},
        {"own: no withdraw claim", ownPlayer(), Item::WithdrawClaim, -1},
        {"own: no lapse of rights", ownPlayer(), Item::LapsePlayerRights, -1},
        {"own on waivers: no claim", ownOnWaivers, Item::ClaimPlayer, -1},
        {"own on waivers: no lapse", ownOnWaivers, Item::LapsePlayerRights, -1},
        {"rights held, unsigned: lapse", rightsOnly, Item::LapsePlayerRights, 1},
        {"rights held by another club: lapse off", otherClubsPlayer(), Item::LapsePlayerRights, 0},
    };
    // The plan is built anew for every row, so rows do not influence one another. The name is
    // printed because many rows check the same item.
    for (const Case& c : cases)
        EXPECT_EQ(state(planPlayerMenu(c.facts), c.item), c.expected) << c.name;
}

// A reserve-list player gets a way back to the farm team he belongs to, not to a fixed one, hence
// the loop over two farm numbers.
TEST(PlayerMenuPlan, ReserveListPlayerReturnsToHisFarmTeam)
{
    PlayerMenuFacts f = ownPlayer();
    f.teamIsUserTeam = false;
    f.rosterStatus = 3;
    f.franchiseHasFarmTeams = true;
    for (int farm : {1, 2}) {
        f.teamFarmNumber = farm;
        const QVector<PlayerMenuEntry> menu = planPlayerMenu(f);
        const PlayerMenuEntry* back = findMenuEntry(menu, Item::ToFarmTeam);
        // The check is an ASSERT because the next statement reads through the pointer; a missing
        // entry must end the test instead of dereferencing null.
        ASSERT_NE(back, nullptr) << farm;
        EXPECT_EQ(back->farm, farm);
        // He is already on the reserve list, so a move to it must not appear beside the way back.
        EXPECT_EQ(state(menu, Item::ToReserveList), -1);
    }
}

// National mode has a plan of its own. Few facts are set because this menu needs no club, league
// or rules to be built.
TEST(PlayerMenuPlan, NationalTeamMenu)
{
    PlayerMenuFacts f;
    f.playerExists = true;
    f.nationalMode = true;
    f.onNationalRoster = true;
    // Before the tournament's start day a player on the roster cannot be removed.
    QVector<PlayerMenuEntry> menu = planPlayerMenu(f);
    // Both items are absent: he cannot be added a second time, and the start day has not been
    // reached in these default facts, so he cannot be removed either.
    EXPECT_EQ(state(menu, Item::RemoveFromNationalTeam), -1);
    EXPECT_EQ(state(menu, Item::AddToNationalTeam), -1);
    // The size counts separators and a header as well, so exactly two entries also rules those
    // out.
    EXPECT_EQ(menu.size(), 2);  // the two shortlist submenus
    // Taking him off the roster is enough to enable the add item. The header stays away in this
    // state too.
    f.onNationalRoster = false;
    EXPECT_EQ(state(planPlayerMenu(f), Item::AddToNationalTeam), 1);
    EXPECT_EQ(state(planPlayerMenu(f), Item::Header), -1);
}

// This joins the two halves: facts are gathered from a generated world and passed to the planner.
// The other tests set the facts by hand and would not notice a fact that is gathered wrongly.
TEST(PlayerMenuFacts, ReadFromTheWorldForOwnAndOtherPlayers)
{
    rkv_test::FixtureWorld world(4);
    world.generateRosters();
    auto* manager = new CPersonal;
    manager->teamId = world.teams.at(0)->id;
    // Together with the team id this job makes gatherPlayerMenuFacts report a general manager,
    // which is expected below.
    manager->job = 0;
    g_PersonalList.append(manager);
    // The manager is named by his position in the list, not by an id, so the index has to be taken
    // after the append.
    const int managerIndex = g_PersonalList.size() - 1;

    // The two players come from different teams of the same world, the first being the manager's
    // team, so one is controlled and the other is not while both share a league.
    const CPlayer* own = world.rosterOf(world.teams.at(0)).first();
    const CPlayer* other = world.rosterOf(world.teams.at(1)).first();
    const PlayerMenuFacts ownFacts = gatherPlayerMenuFacts(own->id, managerIndex);
    EXPECT_TRUE(ownFacts.playerExists);
    EXPECT_TRUE(ownFacts.controlled);
    EXPECT_TRUE(ownFacts.franchiseIsUserTeam);
    EXPECT_TRUE(ownFacts.generalManager);
    const PlayerMenuFacts otherFacts = gatherPlayerMenuFacts(other->id, managerIndex);
    EXPECT_FALSE(otherFacts.controlled);
    EXPECT_FALSE(otherFacts.franchiseIsUserTeam);
    EXPECT_TRUE(otherFacts.sameLeagueAsUserTeam);

    const QVector<PlayerMenuEntry> ownMenu = planPlayerMenu(ownFacts);
    const QVector<PlayerMenuEntry> otherMenu = planPlayerMenu(otherFacts);
    EXPECT_EQ(state(ownMenu, Item::ChangePosition), 1);
    EXPECT_EQ(state(otherMenu, Item::ChangePosition), 0);
    EXPECT_EQ(state(otherMenu, Item::AddToShortlist), 1);
    // One of the three ways to get him, and none for the own player.
    const int ways = (state(otherMenu, Item::OfferContract) >= 0) + (state(otherMenu, Item::TradeOffer) >= 0) +
                     (state(otherMenu, Item::TransferOffer) >= 0);
    // Each comparison counts as 1 when the item is present, enabled or not. An enabled contract
    // offer with the other two absent gives 1 + 0 + 0 = 1.
    EXPECT_EQ(ways, 1);
    EXPECT_EQ(state(ownMenu, Item::OfferContract), -1);
    // Nor a waiver claim or a lapse of rights for a player under contract with the user's club.
    EXPECT_EQ(state(ownMenu, Item::ClaimPlayer), -1);
    EXPECT_EQ(state(ownMenu, Item::LapsePlayerRights), -1);
    // For the other club's player the claim is shown but disabled, as he is not on waivers; for
    // the own player above it is absent.
    EXPECT_EQ(state(otherMenu, Item::ClaimPlayer), 0);

    // No manager: the roster items are locked; an id outside the list gives no menu.
    EXPECT_EQ(state(planPlayerMenu(gatherPlayerMenuFacts(own->id, 0xFFFF)), Item::ChangePosition), 0);
    // The manager is valid in this call, so the empty plan is due to the player id alone.
    EXPECT_TRUE(planPlayerMenu(gatherPlayerMenuFacts(-1, managerIndex)).isEmpty());

    // The pointer leaves the global list before the object is deleted; otherwise later tests in
    // the same process would find a dangling entry.
    g_PersonalList.removeAll(manager);
    delete manager;
}

// The situation table looks items up one by one and would miss an extra entry or a changed order.
// This test compares the whole menu, so adding an item to the planner means adding it here at the
// right place.
TEST(PlayerMenuPlan, OwnPlayerGetsExactlyTheseItemsInOrder)
{
    using E = std::pair<Item, int>;
    // The number is the enabled state. The header counts as disabled, since it is an entry that
    // cannot be chosen.
    const std::vector<E> expected = {
        {Item::Header, 0},          {Item::AssignScout, 1},         {Item::ChangePosition, 1},
        {Item::ChangeJerseyNumber, 0}, {Item::ChangeMajorRole, 1},  {Item::ChangeSupplementaryRole, 0},
        {Item::AddToShortlist, 1},  {Item::RemoveFromShortlist, 1}, {Item::ReplaceWith, 0},
        {Item::AppointCaptain, 1},  {Item::AppointAssistantOne, 1}, {Item::AppointAssistantTwo, 1},
        {Item::DressPlayer, 1},     {Item::PlaceOnTradeBlock, 1},   {Item::BuyoutRights, 1},
        {Item::ShopPlayer, 1},      {Item::ToInjuryList, 0},        {Item::ToReserveList, 1},
    };
    std::vector<E> items;
    int separators = 0;
    for (const PlayerMenuEntry& entry : planPlayerMenu(ownPlayer())) {
        // Separators are counted apart from the items, so their number is fixed but their
        // positions are not checked.
        if (entry.item == Item::Separator)
            ++separators;
        else
            items.emplace_back(entry.item, int(entry.enabled));
    }
    EXPECT_EQ(items, expected);
    EXPECT_EQ(separators, 4);
}

// The moves between the organisation's clubs stand in the menu's order: the major team, the other farm teams and
// the junior club, then the way back from the reserve list.
TEST(PlayerMenuPlan, MovesBetweenTheOrganisationsClubsStandInTheirPlaces)
{
    using E = std::pair<Item, int>;  // the kind and the farm team of the entry
    // A reserve-list player of a club without farm teams, whose contract names a junior club.
    PlayerMenuFacts juniorClub = ownPlayer();
    // Status 3 is the reserve list. With no farm teams in the facts, the way back leads to the
    // major team, after the junior club that loanTeamEligible opens.
    juniorClub.rosterStatus = 3;
    juniorClub.loanTeamEligible = true;
    // On the reserve list of the first farm team, free to go down to the others.
    PlayerMenuFacts farmReserve = ownPlayer();
    farmReserve.teamIsUserTeam = false;
    farmReserve.rosterStatus = 3;
    farmReserve.canGoToAffiliate = true;
    // The open teams 2 and 3 are listed first, and his own farm team 1 follows as the way back,
    // giving the farm order 2, 3, 1.
    farmReserve.farmTeamsOpen = {2, 3};
    farmReserve.franchiseHasFarmTeams = true;
    farmReserve.teamFarmNumber = 1;
    // A player of the organisation the user's club is a farm team of: its first two farm teams only.
    PlayerMenuFacts parentOrganisation = farmReserve;
    parentOrganisation.franchiseIsUserTeam = false;
    parentOrganisation.userTeamIsParentOfFranchise = true;
    // Status 0 takes him off the reserve list, so no way back is added and the farm entries come
    // from the open teams alone.
    parentOrganisation.rosterStatus = 0;
    // Three teams are open but two are expected, which shows the limit: 1 and 2 appear and 3 is
    // dropped.
    parentOrganisation.farmTeamsOpen = {1, 2, 3};
    parentOrganisation.teamHasFarmTeams = true;
    // Another organisation's player on the user's club: the reserve list where that organisation has no farm team.
    PlayerMenuFacts held = otherClubsPlayer();
    held.teamIsUserTeam = true;
    PlayerMenuFacts heldWithFarms = held;
    // This one fact removes the reserve-list move that the plain held player gets.
    heldWithFarms.franchiseHasFarmTeams = true;
    PlayerMenuFacts onLoan = farmReserve;
    // The copy would otherwise have the four moves of the farm reserve player; the loan removes
    // them all.
    onLoan.onLoan = true;

    const struct {
        const char* name;
        PlayerMenuFacts facts;
        // The second number of a pair is the farm team, which is 0 for moves that do not lead to
        // one.
        std::vector<E> moves;
    } cases[] = {
        {"junior club, then back to the major team", juniorClub, {{Item::AssignToLoanTeam, 0}, {Item::ToMajorTeam, 0}}},
        {"down to the other farm teams, then back to his own",
         farmReserve,
         {{Item::ToMajorTeam, 0}, {Item::ToFarmTeam, 2}, {Item::ToFarmTeam, 3}, {Item::ToFarmTeam, 1}}},
        {"the parent organisation's first two farm teams",
         parentOrganisation,
         {{Item::ToMajorTeam, 0}, {Item::ToFarmTeam, 1}, {Item::ToFarmTeam, 2}}},
        {"held: the reserve list", held, {{Item::ToReserveList, 0}}},
        {"held, his organisation has farm teams: no move", heldWithFarms, {}},
        {"on loan: no move", onLoan, {}},
    };
    for (const auto& c : cases) {
        std::vector<E> moves;
        for (const PlayerMenuEntry& entry : planPlayerMenu(c.facts))
            if (entry.item == Item::ToMajorTeam || entry.item == Item::ToFarmTeam ||
                entry.item == Item::AssignToLoanTeam || entry.item == Item::ToReserveList) {
                // The pairs carry the farm number instead of the enabled state, so that state is
                // checked here for each move found.
                EXPECT_TRUE(entry.enabled) << c.name;
                moves.emplace_back(entry.item, entry.farm);
            }
        // The comparison covers order and count, and an empty expected list means that none of the
        // four kinds of move may appear.
        EXPECT_EQ(moves, c.moves) << c.name;
    }
}
