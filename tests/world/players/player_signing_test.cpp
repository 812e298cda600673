// A player signs with a club: his contract, roster place and number, the club's money and cap, the transaction
// he leaves behind, the news, and how hard he finds it to settle in.
#include "world/players/signing_world.h"

#include "foundation/number_text.h"
#include "world/city.h"
#include "world/continent.h"
#include "world/nation.h"
#include "world/state.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::SigningWorld;

// Signs players in a prepared league with a computer club, a human club and a third club, and
// checks what the signing leaves on both sides. Most tests add a free agent, put an offer among
// his contracts and hand that entry to SignWithTeam; the first two go through KiSignCheapFreeAgent
// instead. The checks then follow the contract's status, his organisation, the transaction, the
// money set aside for offers, the letters and the happiness modifiers. Tests that loop over a
// table share one world, so they reset or retire what would disturb the next row.
class PlayerSigning : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test works on a world whose
    // engine did not load.
    void SetUp() override { ASSERT_TRUE(w.engineLoaded); }

    SigningWorld w;
};

TEST_F(PlayerSigning, ComputerClubSigningAFreeAgentGivesHimContractRosterNumberAndChargesTheCapHit)
{
    CTeam* club = w.computerClub;
    w.addRosterPlayer(club, 19, 6.0);
    w.addRosterPlayer(club, 20, 6.5);
    CPlayer* player = w.addFreeAgent(9.5);
    player->PreferredNumber = 19;  // taken: he must get another number
    // The news checked at the end is for players of note, so this makes sure the league sees him
    // as one before the signing is tried.
    ASSERT_GT(player->GetPerceivedAbility(nullptr, w.league), 8.5);
    // Payroll, cap space and inbox are taken before the signing, as the checks below look at the
    // change and not at the totals.
    const int32_t payrollBefore = club->GetPayroll(true, true, false);
    const int32_t capSpaceBefore = club->GetSalaryCapSpare(false);
    const int newsBefore = w.inboxCount(4);

    const int32_t salary = club->KiSignCheapFreeAgent(player, 900000, 900000, false, false);

    ASSERT_EQ(salary, 900000);
    const Contract* contract = player->GetContract(false, false);
    // Fatal, because the contract is dereferenced right after.
    ASSERT_NE(contract, nullptr);
    EXPECT_EQ(contract->Status, CONTRACT_STATUS_CURRENT);
    EXPECT_EQ(contract->TeamId, club->id);
    EXPECT_EQ(contract->CreatedDate, w.world.state.current_date);
    EXPECT_EQ(player->FranchiseId, club->id);
    EXPECT_EQ(player->GetTeamId(), club->id);
    EXPECT_TRUE(club->franchiseRoster.contains(player));
    EXPECT_EQ(player->GetLeagueRightsTeam(w.league->GetId()), club->id);

    EXPECT_GE(player->JerseyNumber, 1);
    EXPECT_LE(player->JerseyNumber, 99);
    // Goes through all players instead of the club's roster, so a team-mate missing from a list
    // would still be found wearing his number.
    for (const CPlayer* mate : qAsConst(g_PlayerList))
        if (mate != player && mate->GetTeamId() == club->id) {
            EXPECT_NE(mate->JerseyNumber, player->JerseyNumber) << "number worn twice";
        }

    ASSERT_FALSE(player->Transactions.isEmpty());
    const PlayerTransaction& transaction = player->Transactions.last();
    EXPECT_EQ(transaction.Kind, TRANSACTION_SIGNING);
    // He came from no club.
    EXPECT_EQ(transaction.FromTeamId, -1);
    EXPECT_EQ(transaction.ToTeamId, club->id);
    EXPECT_EQ(transaction.Text, QStringLiteral("Free Agent Signing"));

    const int32_t capHit = int32_t(currentCapHit(*player, true));
    EXPECT_EQ(capHit, 900000);
    // The payroll rises and the cap space falls by the same 900000, so the signing is charged once
    // on each side.
    EXPECT_EQ(club->GetPayroll(true, true, false) - payrollBefore, capHit);
    EXPECT_EQ(capSpaceBefore - club->GetSalaryCapSpare(false), capHit);
    // Nothing stays set aside for the offer once it has become a contract.
    EXPECT_EQ(club->offeredMoneySum, 0);

    EXPECT_EQ(w.inboxCount(4), newsBefore + 1) << "the signing news reaches the subscribed manager";
}

TEST_F(PlayerSigning, AFreeAgentSignsAtOnceWithoutNewsWhenHeIsNoPlayerOfNote)
{
    CPlayer* player = w.addFreeAgent(5.0);
    w.computerClub->KiSignCheapFreeAgent(player, 700000, 700000, false, false);
    ASSERT_NE(player->GetContract(false, false), nullptr);
    // At ability 5.0 he signs just the same, but the manager gets no news, unlike the 9.5 player
    // above.
    EXPECT_EQ(w.inboxCount(4), 0);
}

struct PlayerSigningTransactionCase
{
    const char* name;
    bool organisation;        // he belongs to the third club before
    // With an organisation but no current contract he still counts as a transfer with a fee; a
    // junior contract makes it a plain signing.
    int currentType;          // -1: no current contract
    // 0 is the id of the signing league here, so the clause applies; -1 names no league.
    int32_t terminationLeague;
    bool playedInLeague;      // the club he plays for has a league
    // Booked as money out for the buyer and money in for the seller: 250000 gives 250000 on both
    // sides and appears in the transaction's text. The free agent's row expects 0 on both.
    int32_t fee;              // the league's fixed fee for its own players
    uint8_t kind;
    QString text;
};

TEST_F(PlayerSigning, TheTransactionNamesHowHeCameAndTheFeeIsBooked)
{
    const PlayerSigningTransactionCase cases[] = {
        {"free agent", false, -1, -1, true, 0, TRANSACTION_SIGNING, QStringLiteral("Free Agent Signing")},
        {"organisation without contract", true, -1, -1, true, 250000, TRANSACTION_TRANSFER,
         QStringLiteral("Transfer (%1)").arg(moneyToString(250000))},
        {"junior contract, from a league club", true, CONTRACT_TYPE_JUNIOR, -1, true, 0, TRANSACTION_SIGNING,
         QStringLiteral("Signed from Club 2")},
        {"junior contract, no league before", true, CONTRACT_TYPE_JUNIOR, -1, false, 0, TRANSACTION_SIGNING,
         QStringLiteral("Signing")},
        {"termination clause for this league", true, CONTRACT_TYPE_STANDARD, 0, true, 0, TRANSACTION_SIGNING,
         QStringLiteral("Signed with Termination Clause")},
        {"standard contract", true, CONTRACT_TYPE_STANDARD, -1, true, 300000, TRANSACTION_TRANSFER,
         QStringLiteral("Transfer (%1)").arg(moneyToString(300000))},
    };
    CTeam* seller = w.thirdClub;
    CTeam* buyer = w.computerClub;
    for (const PlayerSigningTransactionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The league's relation to itself is entry 0, and a positive value there is the fee.
        w.league->m_lLeagueRelations = QList<int32_t>{c.fee};
        seller->leagueId = c.playedInLeague ? w.league->GetId() : -1;
        // The clubs live through all rows, so the last row's fee must be cleared or the sums would
        // add up.
        seller->transferFeesIn = 0;
        buyer->transferFeesOut = 0;
        CPlayer* player = w.addFreeAgent(6.0);
        if (c.organisation) {
            player->FranchiseId = seller->id;
            player->teamId = seller->id;
            seller->franchiseRoster.append(player);
        }
        // Must be appended before the offer, since the checks take first() for the old contract
        // and last() for the new one.
        if (c.currentType >= 0) {
            Contract current;
            current.TeamId = seller->id;
            current.Status = CONTRACT_STATUS_CURRENT;
            current.Type = uint16_t(c.currentType);
            current.TerminationLeague = c.terminationLeague;
            current.SetSalary(0, 0, 600000);
            player->Contracts.append(current);
        }
        Contract& offer = w.addOffer(player, buyer, 800000, 2, 0);
        player->SignWithTeam(&offer, true, false);

        ASSERT_FALSE(player->Transactions.isEmpty());
        const PlayerTransaction& t = player->Transactions.last();
        EXPECT_EQ(t.Kind, c.kind);
        EXPECT_EQ(t.Text, c.text);
        EXPECT_EQ(t.FromTeamId, c.organisation ? seller->id : -1);
        EXPECT_EQ(t.ToTeamId, buyer->id);
        EXPECT_EQ(buyer->transferFeesOut, c.organisation ? c.fee : 0);
        EXPECT_EQ(seller->transferFeesIn, c.organisation ? c.fee : 0);
        EXPECT_FALSE(seller->franchiseRoster.contains(player));
        if (c.currentType >= 0) {
            // The old contract stays in his list, ended as of today, instead of being removed.
            EXPECT_EQ(player->Contracts.first().Status, CONTRACT_STATUS_ENDED);
            EXPECT_EQ(player->Contracts.first().EndDate, w.world.state.current_date);
        }
        EXPECT_EQ(player->Contracts.last().Status, CONTRACT_STATUS_CURRENT);
    }
    seller->leagueId = w.league->GetId();
}

TEST_F(PlayerSigning, OtherOffersEndAndTheirClubsTakeBackTheirMoneyAndHumanClubsHearOfIt)
{
    CPlayer* player = w.addFreeAgent(6.0);
    w.addOffer(player, w.humanClub, 700000, 1, 0);
    w.addOffer(player, w.thirdClub, 650000, 1, 0);
    Contract& signed_ = w.addOffer(player, w.computerClub, 800000, 2, 0);
    signed_.ChosenOffer = true;

    // The offer is taken from his list by its place, after all three have been added, so it points
    // to the entry as it now stands.
    player->SignWithTeam(&player->Contracts[2], false, true);

    EXPECT_EQ(player->Contracts.at(0).Status, CONTRACT_STATUS_DECLINED);
    EXPECT_EQ(player->Contracts.at(1).Status, CONTRACT_STATUS_DECLINED);
    EXPECT_EQ(player->Contracts.at(2).Status, CONTRACT_STATUS_CURRENT);
    // All three clubs had money set aside for him; after the signing each sum is back at 0,
    // whether the club won him or lost him.
    EXPECT_EQ(w.computerClub->offeredMoneySum, 0);
    EXPECT_EQ(w.humanClub->offeredMoneySum, 0);  // a human club's offer always gives its money back
    EXPECT_EQ(w.thirdClub->offeredMoneySum, 0);  // a standing offer of a computer club too
    // Not placed: the computer club places him itself later; he is in its organisation already.
    EXPECT_EQ(player->FranchiseId, w.computerClub->id);
    int letters = 0;
    for (const Message* m : w.db.m_lMessages)
        if (m && m->recipientId == w.manager->id)
            ++letters;
    EXPECT_EQ(letters, 1) << "the human club whose offer he passed over gets one letter";
}

TEST_F(PlayerSigning, TheSigningHumanClubHearsThatHeAcceptsAndNotThatHeSignedElsewhere)
{
    CPlayer* player = w.addFreeAgent(6.0);
    Contract& offer = w.addOffer(player, w.humanClub, 900000, 2, 0);
    // The offer was not marked as chosen before, so the signing has to work without that mark.
    ASSERT_FALSE(offer.ChosenOffer);
    player->SignWithTeam(&offer, false, true);

    EXPECT_EQ(player->FranchiseId, w.humanClub->id);
    EXPECT_EQ(w.inboxCount(11), 1);
    int letters = 0;
    for (const Message* m : w.db.m_lMessages)
        if (m && m->recipientId == w.manager->id)
            ++letters;
    // One letter in all: the acceptance. A second would mean that the club also got the letter for
    // those he passed over.
    EXPECT_EQ(letters, 1);
}

TEST_F(PlayerSigning, ASeasonSlotWithoutSalaryGetsTheLowestSalaryLevelOnlyWithoutACap)
{
    for (int32_t cap : {0, 80000000}) {
        SCOPED_TRACE(cap);
        w.rules->SalaryCap = cap;
        CPlayer* player = w.addFreeAgent(6.0);
        Contract& offer = w.addOffer(player, w.computerClub, 800000, 2, 0);
        // Blanks the second of two seasons, leaving the first at 800000.
        offer.SetSalary(1, 0, 0);
        player->SignWithTeam(&offer, true, false);
        EXPECT_EQ(player->Contracts.last().GetSalary(0, 0), 800000);
        // Without a cap the blank season is raised to 550000; with a cap of 80000000 it stays 0.
        // The first season keeps its 800000 both times.
        EXPECT_EQ(player->Contracts.last().GetSalary(1, 0), cap == 0 ? 550000 : 0);
    }
}

struct SettlingCase
{
    const char* name;
    uint16_t adaptability;
    bool fromThere;  // a nationality of the club's nation
    // Grows with the product in the row's name: 2 gives 32, 4 gives 33, 8 gives 34, and nothing to
    // overcome gives none.
    int expectedKind;  // -1 none
    // 30 days for each point of the product: 2 gives 60, 4 gives 120, 8 gives 240.
    int expectedDays;
};

TEST_F(PlayerSigning, APlayerFarFromAnythingHeKnowsFindsItHardToSettle)
{
    // Two continents, a nation on each, a city in the first: the club plays there.
    auto* america = new Continent;
    auto* europe = new Continent;
    // The order matters: the nations, the state and the city refer to each other by their place in
    // these lists, so the club's city 0 leads to state 0, nation 0 and continent 0.
    g_ContinentList << america << europe;
    auto* home = new Nation;
    home->continentIndex = 0;
    auto* abroad = new Nation;
    abroad->continentIndex = 1;
    g_NationList << home << abroad;
    auto* state = new State;
    state->nationIndex = 0;
    g_StateList << state;
    auto* city = new City;
    city->stateIndex = 0;
    g_CityList << city;
    w.computerClub->cityId = 0;

    const SettlingCase cases[] = {
        {"adaptability 12, a stranger: 2 x 2 x 2", 12, false, 34, 240},
        {"adaptability 16, a stranger: 1 x 2 x 2", 16, false, 33, 120},
        {"adaptability 12, from the club's nation: 2", 12, true, 32, 60},
        {"adaptability 20: nothing to overcome", 20, false, -1, 0},
    };
    for (const SettlingCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer* player = w.addFreeAgent(6.0);
        player->Adaptability = c.adaptability;
        player->nation = c.fromThere ? 0 : 1;
        // Beyond the two nations in the list, so no second or third nationality can bring him
        // closer to the club.
        player->secondNation = 9999;
        player->thirdNation = 9999;
        Contract& offer = w.addOffer(player, w.computerClub, 800000, 1, 0);
        player->SignWithTeam(&offer, true, false);
        // Checks all three kinds, so that the expected one is there and neither of the others is
        // set beside it.
        for (int kind : {32, 33, 34})
            EXPECT_EQ(player->HasHappinessModifier(uint16_t(kind)), kind == c.expectedKind) << kind;
        if (c.expectedKind >= 0) {
            bool found = false;
            // Column 0 of a row holds the kind and column 1 its days; the row is searched for, as
            // its place is not fixed.
            for (int row = 0; row < player->HappinessModifierCount; ++row)
                if (player->GetHappinessModifierValue(row, 0) == c.expectedKind) {
                    EXPECT_EQ(player->GetHappinessModifierValue(row, 1), c.expectedDays);
                    found = true;
                }
            EXPECT_TRUE(found);
        }
    }
    // The club must let go of the city before it is deleted. The lists are global and outlive the
    // test, and qDeleteAll leaves the dead pointers in them, so each is cleared as well.
    w.computerClub->cityId = -1;
    qDeleteAll(g_CityList);
    g_CityList.clear();
    qDeleteAll(g_StateList);
    g_StateList.clear();
    qDeleteAll(g_NationList);
    g_NationList.clear();
    qDeleteAll(g_ContinentList);
    g_ContinentList.clear();
}

TEST_F(PlayerSigning, AContractThatIsNotHisOrWhoseClubIsMissingChangesNothing)
{
    CPlayer* player = w.addFreeAgent(6.0);
    Contract stray;
    stray.TeamId = w.computerClub->id;
    stray.Status = CONTRACT_STATUS_OFFER;
    // This offer names a real club but is not in his contract list, so it must be left as it is,
    // its status included.
    player->SignWithTeam(&stray, true, true);
    player->SignWithTeam(nullptr, true, true);
    Contract& ghost = w.addOffer(player, w.computerClub, 800000, 1, 0);
    // Here the contract is his own, but no club has the id 57.
    ghost.TeamId = 57;
    player->SignWithTeam(&ghost, true, true);
    EXPECT_EQ(player->FranchiseId, -1);
    EXPECT_EQ(player->GetContract(false, false), nullptr);
    EXPECT_TRUE(player->Transactions.isEmpty());
    EXPECT_EQ(stray.Status, CONTRACT_STATUS_OFFER);
}

}  // namespace

// One over the protected list, the computer club gives up the rights of its weakest player held only by them;
// the players it holds no rights to in its league (nobody's, another club's, or its own in another league) do not
// count towards the list and keep what they have.
TEST_F(PlayerSigning, OneOverTheProtectedListTheWeakestRightsOnlyPlayerIsReleased)
{
    struct Case
    {
        const char* name;
        // The rights are then held under an id 100 above the league's, so they fall outside this
        // league's list.
        bool otherLeague;  // the held player's rights are the club's in another league
        bool released;     // his rights there are given up
    };
    const Case cases[] = {
        {"held in the league: counted and released", false, true},
        {"held in another league: not counted", true, false},
    };
    // With the rostered player, the held one and the new signing the club has three for two
    // places, so one must go. When the held player's rights lie in another league only two count,
    // and nobody is released.
    w.rules->PlayerProtectedList = 2;
    CPlayer* rostered = w.addRosterPlayer(w.computerClub, 10, 6.0);
    rostered->PotentialOverall = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t rightsLeague = c.otherLeague ? w.league->GetId() + 100 : w.league->GetId();
        CPlayer* held = w.addFreeAgent(4.0);
        held->PotentialOverall = 10;
        held->SetLeagueRightsTeam(rightsLeague, w.computerClub->id);
        CPlayer* elsewhere = w.addFreeAgent(4.0);
        // Lower than the held player's 10, as is the 1 below, so a search that wrongly took in
        // these two would pick one of them instead.
        elsewhere->PotentialOverall = 5;
        elsewhere->SetLeagueRightsTeam(w.league->GetId(), w.thirdClub->id);
        CPlayer* nobodys = w.addFreeAgent(4.0);
        nobodys->PotentialOverall = 1;
        CPlayer* signing = w.addFreeAgent(6.0);
        signing->PotentialOverall = 60;
        Contract& offer = w.addOffer(signing, w.computerClub, 800000, 2, 0);
        signing->SignWithTeam(&offer, true, false);
        ASSERT_EQ(signing->FranchiseId, w.computerClub->id);
        EXPECT_EQ(held->GetLeagueRightsTeam(rightsLeague),
                  c.released ? int32_t(RIGHTS_RELEASED) : w.computerClub->id);
        EXPECT_EQ(elsewhere->GetLeagueRightsTeam(w.league->GetId()), w.thirdClub->id);
        EXPECT_EQ(nobodys->GetLeagueRightsTeam(w.league->GetId()), int32_t(RIGHTS_NOBODY));
        // Out of the count for the next case.
        held->retired = elsewhere->retired = nobodys->retired = signing->retired = true;
    }
}
