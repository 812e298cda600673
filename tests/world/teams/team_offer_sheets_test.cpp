// Offer sheets: the draft picks an offer of another club's restricted player costs, the rights holder's match
// and the hand-over of the picks when it does not match, and the club-side lookups over its offers.
#include "database/database.h"
#include "foundation/globals.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/name_table.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include "support/world_date_hook.h"
#include "world/leagues/league_test_helpers.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using Pick = std::pair<int, int>;  // draft year, round

constexpr int kTeamOfferSheetsFirstYear = 2021;  // the draft after today's date (15 January 2020)

// One league of three-round drafts with the bracket thresholds 1,000,000 ... 6,000,000, an offering club, the
// club holding the player's rights, and the restricted player himself.
class OfferSheetWorld : public ::testing::Test
{
protected:
    // Both clubs start with their own picks of three rounds, and the holder has the player's
    // rights. Tests then trade picks, change rights or add offers from this state.
    void SetUp() override
    {
        league = world.addLeague();
        // Entries 8 to 13 receive the thresholds: i = 0 puts 1,000,000 into entry 8, i = 5 puts
        // 6,000,000 into entry 13.
        for (int i = 0; i < 6; ++i)
            league->m_iSalaryAnchors[8 + i] = (i + 1) * 1000000;
        rules = g_RulesList.first();
        offering = world.addTeam(league->m_iId);
        holder = world.addTeam(league->m_iId);
        offering->FillPickTable(false, kTeamOfferSheetsFirstYear, 3);
        holder->FillPickTable(false, kTeamOfferSheetsFirstYear, 3);
        player = world.addPlayer();
        player->birthDate = QDate(1996, 5, 1);
        player->SetLeagueRightsTeam(league->m_iId, holder->id);
    }
    void TearDown() override
    {
        // Only the rights test adds drafts; the list is global, so they must not reach the next
        // test.
        qDeleteAll(g_DraftList);
        g_DraftList.clear();
        // Tryout players the matching club creates while placing its new signing draw names into the table.
        clearNameTable();
    }

    // The player's offer from the club with the yearly salary for `years` seasons; accepted and standing.
    Contract& addOffer(const CTeam* club, int32_t salary, int years)
    {
        // The returned reference points into the player's contract list. Finish using it before
        // adding another contract to the same player, as the list may move its elements when it
        // grows.
        player->AddContract();
        Contract& offer = player->Contracts.last();
        offer.Status = CONTRACT_STATUS_OFFER;
        offer.TeamId = club->id;
        // Both flags are needed for the offer to count as accepted; tests clear one of them to get
        // an offer that must be ignored.
        offer.ChosenOffer = true;
        offer.WillSign = true;
        for (int slot = 0; slot < years; ++slot)
            offer.SetSalary(slot, 0, salary);
        return offer;
    }
    // The offering club's own picks that another club owns now.
    std::set<Pick> picksGone() const
    {
        std::set<Pick> gone;
        for (int year = kTeamOfferSheetsFirstYear; year < kTeamOfferSheetsFirstYear + CTeam::kPickTableSeasons; ++year)
            for (int round = 1; round <= 3; ++round)
                if (offering->GetPickOwner(year, round) != offering->id)
                    gone.insert({year, round});
        return gone;
    }

    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook hook;
    CLeague* league = nullptr;
    LeagueRules* rules = nullptr;
    CTeam* offering = nullptr;
    CTeam* holder = nullptr;
    CPlayer* player = nullptr;
};

// A threshold must be exceeded, not just reached. A salary of 5,000,001 is above five of the six
// thresholds and so falls into the fifth bracket, which needs the firsts of 2021 and 2022; trading
// away the one of 2022 makes the answer false, trading that of 2023 does not.
TEST_F(OfferSheetWorld, TheClubMustStillOwnTheOwnPicksOfTheSalarysBracket)
{
    struct Case
    {
        const char* name;
        int32_t salary;
        Pick tradedAway;  // {0, 0}: none
        bool rightsHeld;
        bool expected;
    };
    const Case cases[] = {
        {"at the lowest threshold nothing is owed", 1000000, {kTeamOfferSheetsFirstYear, 3}, true, true},
        {"a dollar above it costs next year's third", 1000001, {kTeamOfferSheetsFirstYear, 3}, true, false},
        {"the first bracket with all picks", 1000001, {0, 0}, true, true},
        {"the second bracket costs a second, not a third", 2000001, {kTeamOfferSheetsFirstYear, 3}, true, true},
        {"the third bracket costs next year's first", 3000001, {kTeamOfferSheetsFirstYear, 1}, true, false},
        {"the fifth bracket costs two firsts", 5000001, {kTeamOfferSheetsFirstYear + 1, 1}, true, false},
        {"the fifth bracket leaves the third year's first", 5000001, {kTeamOfferSheetsFirstYear + 2, 1}, true, true},
        {"the top bracket costs three firsts", 6000001, {kTeamOfferSheetsFirstYear + 2, 1}, true, false},
        {"the top bracket costs no second", 6000001, {kTeamOfferSheetsFirstYear, 2}, true, true},
        {"nobody holds his rights: no offer sheet", 500000, {0, 0}, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Refilling the table gives back the pick traded in the case before.
        offering->FillPickTable(false, kTeamOfferSheetsFirstYear, 3);
        // A year of 0 marks a case without a trade.
        if (k.tradedAway.first)
            offering->SetPickOwner(k.tradedAway.first, k.tradedAway.second, int16_t(holder->id));
        player->SetLeagueRightsTeam(league->m_iId, k.rightsHeld ? holder->id : RIGHTS_NOBODY);
        EXPECT_EQ(offering->CanPayOfferSheetCompensation(player, k.salary), k.expected);
    }
}

// The yearly salary is the same in every season of an offer, so the average equals it and the
// length, varied from one to five years, must not change the bracket.
TEST_F(OfferSheetWorld, AnUnmatchedSheetHandsTheBracketsOwnPicksToTheFormerRightsHolder)
{
    struct Case
    {
        const char* name;
        int32_t salary;
        int years;
        std::set<Pick> handedOver;
    };
    const int y = kTeamOfferSheetsFirstYear;
    const Case cases[] = {
        {"no compensation needed", 1000000, 3, {}},
        {"a third", 1000001, 2, {{y, 3}}},
        {"a second", 2500000, 1, {{y, 2}}},
        {"a first and a third", 3000001, 4, {{y, 1}, {y, 3}}},
        {"a first, a second and a third", 4000001, 2, {{y, 1}, {y, 2}, {y, 3}}},
        {"two firsts, a second and a third", 5000001, 5, {{y, 1}, {y + 1, 1}, {y, 2}, {y, 3}}},
        {"three firsts", 9000000, 5, {{y, 1}, {y + 1, 1}, {y + 2, 1}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Earlier offers have to go, or the payment could find the offer of the case before.
        player->Contracts.clear();
        offering->FillPickTable(false, kTeamOfferSheetsFirstYear, 3);
        // Set in each round so that its reset is visible, also in the case where no pick changes
        // hands.
        offering->offerSheetReady = true;
        addOffer(offering, k.salary, k.years);
        offering->PayOfferSheetCompensation(player->id);
        // The first check covers which picks left, missing and surplus ones alike; the loop then
        // checks who received them.
        EXPECT_EQ(picksGone(), k.handedOver);
        for (const Pick& pick : k.handedOver)
            EXPECT_EQ(offering->GetPickOwner(pick.first, pick.second), holder->id);
        EXPECT_FALSE(offering->offerSheetReady);
    }
}

TEST_F(OfferSheetWorld, OnlyTheAcceptedStandingOfferOfTheClubDecidesTheCompensation)
{
    // An offer he did not choose, another club's rich offer and an average below the threshold.
    Contract& notChosen = addOffer(offering, 9000000, 3);
    notChosen.ChosenOffer = false;
    addOffer(holder, 9000000, 3);
    // This is the only offer that is both chosen and from the paying club. Its seasons of
    // 2,000,000 and 0 average 1,000,000, whereas either of the two offers above would cost three
    // firsts.
    Contract& accepted = addOffer(offering, 2000000, 2);
    accepted.SetSalary(1, 0, 0);  // an average of 1,000,000: not above the lowest threshold
    offering->PayOfferSheetCompensation(player->id);
    EXPECT_TRUE(picksGone().empty());

    // A player id that names nobody and a player whose rights nobody holds cost nothing.
    offering->offerSheetReady = true;
    // The ready flag must fall even if the id finds no player.
    offering->PayOfferSheetCompensation(99);
    EXPECT_FALSE(offering->offerSheetReady);
    // The average is now (2,000,000 + 9,000,000) / 2 = 5,500,000, enough for the fifth bracket.
    // That nothing is paid is therefore due to the missing rights holder, to whom the picks would
    // go.
    accepted.SetSalary(1, 0, 9000000);
    player->SetLeagueRightsTeam(league->m_iId, RIGHTS_NOBODY);
    offering->PayOfferSheetCompensation(player->id);
    EXPECT_TRUE(picksGone().empty());
}

// Only the first season's salary moves between the sums: 4,000,000 - 2,500,000 leaves 1,500,000,
// and 700,000 + 2,500,000 gives 3,200,000. The total of 4,700,000 stays as it was.
TEST_F(OfferSheetWorld, MatchingMovesTheOffersShareOfTheOfferedMoneyAndKeepsTheTotal)
{
    Contract& offer = addOffer(offering, 3000000, 3);
    offer.SetSalary(0, 0, 2500000);  // the first season counts
    offer.OfferSheet = true;
    offering->offeredMoneySum = 4000000;
    holder->offeredMoneySum = 700000;
    holder->TakeOverOfferSheet(offer);
    EXPECT_EQ(offering->offeredMoneySum, 1500000);
    EXPECT_EQ(holder->offeredMoneySum, 3200000);
    EXPECT_EQ(offering->offeredMoneySum + holder->offeredMoneySum, 4700000);
    EXPECT_EQ(offer.TeamId, holder->id);
    EXPECT_EQ(offer.Status, CONTRACT_STATUS_OFFER);
    EXPECT_FALSE(offer.OfferSheet);

    // An offer whose club is gone is the rights holder's own: its money stays where it is.
    Contract& stray = addOffer(offering, 1000000, 1);
    // No club has this id, so there is no sum to take the money from, and adding it to the
    // holder's would raise the total.
    stray.TeamId = 77;
    holder->TakeOverOfferSheet(stray);
    EXPECT_EQ(holder->offeredMoneySum, 3200000);
    EXPECT_EQ(stray.TeamId, holder->id);

    // The match itself takes the sheet over; a null offer or player changes nothing.
    Contract& second = addOffer(offering, 1000000, 2);
    // Either argument may be null; the offer must then stay with its club and the sums must not
    // move.
    holder->match_offer_sheet(player, nullptr);
    holder->match_offer_sheet(nullptr, &second);
    EXPECT_EQ(second.TeamId, offering->id);
    EXPECT_EQ(offering->offeredMoneySum, 1500000);
    // The second offer's first season of 1,000,000 leaves the offering club's sum: 1,500,000
    // becomes 500,000.
    holder->match_offer_sheet(player, &second);
    EXPECT_EQ(offering->offeredMoneySum, 500000);
}

// Two conditions must hold together: the offer is no higher than 1.1 times the player's computed
// value, and the club has room for it. The cases stand one dollar to either side of these limits.
TEST_F(OfferSheetWorld, TheRightsHolderMatchesWhenThePlayerIsWorthItAndItHasRoom)
{
    for (int i = 0; i < 4; ++i)
        league->m_iSalaryAnchors[i] = 1000000 * (i + 1);
    player->Ability = 7.5;
    player->PotentialRating = 7.5;
    rules->MinimumSalary = 0;
    // The cast cuts off the fraction. The cases test to the dollar, so this must round the same
    // way as the method under test.
    const int32_t worth = int32_t(1.1 * player->CalculateSalaryValue(league, holder, true, false, false));
    // With a worth of 0 the limits in the cases would say nothing.
    ASSERT_GT(worth, 0);

    struct Case
    {
        const char* name;
        int32_t salaryCap;  // 0: no cap
        int32_t capPenalty;
        int32_t offeredMoney;
        int32_t budget;     // money for free agents without a cap
        int32_t offerDelta;  // the offer's yearly salary against his worth
        bool expected;
    };
    // Room is the cap less penalty and offered money. A penalty of 80,000,000 - worth + 1 leaves
    // worth - 1, one dollar short. In the fifth case worth + 10 is left after the penalty, and 11
    // of offered money again brings it to worth - 1. Without a cap the budget takes the cap's
    // place.
    const Case cases[] = {
        {"worth exactly the offer", 80000000, 0, 0, 0, 0, true},
        {"a dollar more than he is worth", 80000000, 0, 0, 0, 1, false},
        {"the cap penalty leaves no room", 80000000, 80000000 - worth + 1, 0, 0, 0, false},
        {"the cap penalty leaves just the room", 80000000, 80000000 - worth, 0, 0, 0, true},
        {"the offered money takes the room", 80000000, 80000000 - worth - 10, 11, 0, 0, false},
        {"without a cap the budget decides", 0, 0, 0, worth, 0, true},
        {"without a cap the offered money counts once", 0, 0, 1, worth, 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        rules->SalaryCap = k.salaryCap;
        // Rules and club both carry a cap; they are set to the same value, with the league in its
        // regular season.
        holder->regularSeasonSalaryCap = k.salaryCap;
        league->m_nSeasonPhase = SEASON_REGULAR;
        // Clears the penalty of the case before; only the first entry is used.
        holder->capPenalties.fill(0);
        holder->capPenalties[0] = k.capPenalty;
        holder->offeredMoneySum = k.offeredMoney;
        holder->playerBudget = k.budget;
        player->Contracts.clear();
        Contract& offer = addOffer(offering, worth + k.offerDelta, 1);
        // The cap hit is set equal to the salary so that both tests, worth and room, look at the
        // same amount.
        offer.FixedCapHit = worth + k.offerDelta;
        EXPECT_EQ(holder->WillMatchOfferSheet(player, &offer), k.expected);
    }
    EXPECT_FALSE(holder->WillMatchOfferSheet(player, nullptr));
    EXPECT_FALSE(holder->WillMatchOfferSheet(nullptr, &player->Contracts.last()));
}

// While the league has a draft, a club passes only if it holds the rights or they are released;
// rights held by nobody are not the same as released ones. Without a draft the rights do not
// matter, but the club must still belong to a league.
TEST_F(OfferSheetWorld, TheRightsTestBeforeAPlayerMayAccept)
{
    CTeam* third = world.addTeam(league->m_iId);
    CTeam* leagueless = world.addTeam(-1);
    struct Case
    {
        const char* name;
        bool draft;
        int32_t rights;
        const CTeam* club;
        bool expected;
    };
    const Case cases[] = {
        {"the club holds his rights", true, holder->id, holder, true},
        {"his rights are released", true, RIGHTS_RELEASED, third, true},
        {"another club holds them", true, holder->id, third, false},
        {"nobody holds them", true, RIGHTS_NOBODY, third, false},
        {"no draft: another club holds them", false, holder->id, third, true},
        {"no draft: nobody holds them", false, RIGHTS_NOBODY, third, true},
        {"a club without a league", false, RIGHTS_RELEASED, leagueless, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Every case starts without a draft, with the index at -1 to say so.
        qDeleteAll(g_DraftList);
        g_DraftList.clear();
        league->m_iDraftIndex = -1;
        if (k.draft) {
            // The list was just emptied, so the new draft lands at index 0, the value the league
            // is given.
            g_DraftList.append(new Draft);
            league->m_iDraftIndex = 0;
        }
        player->SetLeagueRightsTeam(league->m_iId, k.rights);
        EXPECT_EQ(k.club->CheckPlayerRights(player), k.expected);
    }
    EXPECT_FALSE(holder->CheckPlayerRights(nullptr));
}

TEST_F(OfferSheetWorld, LookupsOverTheClubsOffers)
{
    // A player of the offering club's own organisation, who gets an offer as well and must be left
    // out of the count.
    CPlayer* own = world.addPlayer(offering->id);
    own->FranchiseId = offering->id;
    // This contract takes index 0, so the offer added next has index 1, the value GetContractOffer
    // returns. It also shows that a contract with the holder is not mistaken for an offer of the
    // holder.
    player->AddContract();  // a current contract with another club
    player->Contracts.last().TeamId = holder->id;
    Contract& open = addOffer(offering, 1000000, 2);
    own->AddContract();
    own->Contracts.last().Status = CONTRACT_STATUS_OFFER;
    own->Contracts.last().TeamId = offering->id;

    EXPECT_EQ(offering->GetContractOffer(player->id), 1);
    EXPECT_EQ(holder->GetContractOffer(player->id), -1);
    // The ids just below and just past the valid range must give -1 instead of reading outside the
    // player list.
    EXPECT_EQ(offering->GetContractOffer(-1), -1);
    EXPECT_EQ(offering->GetContractOffer(g_PlayerList.size()), -1);
    // His own organisation's players do not count among the open offers; standing offers only.
    EXPECT_EQ(offering->CountOpenContractOffers(), 1);
    // WillSign stays false from here on, so the checks below depend on rounds and status alone.
    open.WillSign = false;
    EXPECT_EQ(offering->CountOpenContractOffers(), 0);

    // Open with rounds left: neither closed nor rejected; no rounds left: rejected; declined: both.
    open.RoundsLeft = 2;
    EXPECT_FALSE(offering->GetIsContractOfferClosed(player->id));
    EXPECT_EQ(offering->GetRejectedOffer(player), nullptr);
    open.RoundsLeft = 0;
    // The result is the address of the contract in the player's own list, not a copy.
    EXPECT_EQ(offering->GetRejectedOffer(player), &open);
    EXPECT_FALSE(offering->GetIsContractOfferClosed(player->id));
    // A declined offer is no longer a standing one, so GetContractOffer stops finding it, while
    // the closed and rejected queries still do.
    open.Status = CONTRACT_STATUS_DECLINED;
    EXPECT_TRUE(offering->GetIsContractOfferClosed(player->id));
    EXPECT_EQ(offering->GetRejectedOffer(player), &open);
    EXPECT_EQ(offering->GetContractOffer(player->id), -1);
    EXPECT_FALSE(offering->GetIsContractOfferClosed(99));
    EXPECT_EQ(offering->GetRejectedOffer(nullptr), nullptr);
}

}  // namespace
