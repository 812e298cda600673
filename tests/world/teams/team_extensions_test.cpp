// Contract extensions of a computer club: an expiring player signs his next contract at once, a restricted one
// gets a qualifying offer, or the club gives up and he is disappointed; the budget's boundary decides.
#include "world/players/signing_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using rkv_test::SigningWorld;

// The boundary cases and the expected salary of a signed extension both rest on this ask.
constexpr int32_t kTeamExtensionsAsked = 2000000;

// Holds one computer-run club and the helpers that bring a player and the club's money to a chosen
// point just before KiExtendContract decides.
class TeamExtensions : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps googletest from running the test body, so no test goes on
    // with a world that did not load.
    void SetUp() override
    {
        ASSERT_TRUE(w.engineLoaded);
        club = w.computerClub;
    }

    // A 30-year-old of the club in the last season of a contract at 1,200,000, asking 2,000,000 for the next.
    CPlayer* addExpiringPlayer(bool unrestricted)
    {
        // The flag passed as unrestricted picks the branch taken when the money is short: true
        // lets the player go, false makes the club try a qualifying offer.
        CPlayer* player = w.addRosterPlayer(club, 4, 7.5);
        player->UnrestrictedAtEnd = unrestricted;
        player->AskingSalaries = QList<int32_t>{kTeamExtensionsAsked};
        player->happiness = 50;
        player->AddContract();
        // The reference is taken after AddContract because adding to the list may move its
        // elements. Salaries are set for season 0 alone, which makes this the contract's last
        // season.
        Contract& current = player->Contracts.last();
        current.TeamId = club->id;
        current.Status = CONTRACT_STATUS_CURRENT;
        current.SetSalary(0, 0, 1200000);
        current.SetSalary(0, 1, 1200000);
        return player;
    }
    // The club's budget for extensions: 90 percent of the money left for them.
    void setExtensionBudget(int32_t budget)
    {
        // With the budget at 0 the function returns the club's other money terms. Subtracting them
        // below makes the available money come out at the wanted sum.
        club->playerBudget = 0;
        const int32_t withoutBudget = club->GetAvailableMoneyExtensions();
        // Rounding up makes the truncated 90 percent land on the budget exactly: 2,000,000 / 0.9
        // becomes 2,222,223, and 0.9 of that is 2,000,000.7, cut to 2,000,000. Rounding down would
        // give 1,999,999 and miss the boundary.
        club->playerBudget = int32_t(std::ceil(budget / 0.9)) - withoutBudget;
        ASSERT_EQ(int32_t(0.9 * club->GetAvailableMoneyExtensions()), budget);
    }
    // Kind, text and receiving club must all match, so an extension recorded for another club does
    // not count.
    bool hasExtensionTransaction(const CPlayer* player) const
    {
        for (const PlayerTransaction& t : player->Transactions)
            if (t.Kind == TRANSACTION_EXTENSION && t.Text == QStringLiteral("Extension Signed") && t.ToTeamId == club->id)
                return true;
        return false;
    }

    SigningWorld w;
    CTeam* club = nullptr;
};

// The asked 2,000,000 against a budget of exactly 2,000,000 (no extension: the unrestricted player is let go,
// disappointed) and of 2,000,001 (his next contract is signed at once).
struct BudgetCase
{
    int32_t budget;
    bool extended;
};

// Adding the parameter interface to the plain fixture lets the TEST_P below share its helpers with
// the TEST_F cases.
class TeamExtensionBudget : public TeamExtensions, public ::testing::WithParamInterface<BudgetCase>
{
};

// The comparison is strict: a budget equal to the ask is not enough, and a single unit more signs
// him.
TEST_P(TeamExtensionBudget, TheBudgetMustExceedTheAsk)
{
    const BudgetCase c = GetParam();
    CPlayer* player = addExpiringPlayer(true);
    // An ASSERT inside a helper leaves just the helper. This wrapper stops the test as well when
    // the budget could not be set.
    ASSERT_NO_FATAL_FAILURE(setExtensionBudget(c.budget));
    const int contractsBefore = player->Contracts.size();

    club->KiExtendContract(player);

    const Contract* next = player->GetContract(true, false);
    // This must be fatal, because the lines after the early return dereference next.
    ASSERT_EQ(next != nullptr, c.extended);
    EXPECT_EQ(hasExtensionTransaction(player), c.extended);
    EXPECT_EQ(club->offeredMoneySum, 0) << "neither outcome reserves offered money";
    if (!c.extended) {
        EXPECT_EQ(player->Contracts.size(), contractsBefore) << "no offer is left behind";
        // Being let go costs 15 points of the 50 he started with.
        EXPECT_EQ(player->happiness, 35);
        EXPECT_EQ(club->CountExtensions(), 0);
        return;
    }
    EXPECT_EQ(player->Contracts.size(), contractsBefore + 1);
    EXPECT_EQ(next->Status, CONTRACT_STATUS_NEXT);
    EXPECT_EQ(next->TeamId, club->id);
    EXPECT_EQ(next->Type, CONTRACT_TYPE_STANDARD);
    EXPECT_TRUE(next->OwnOrganisation);
    EXPECT_EQ(next->EntryLevelValue, kTeamExtensionsAsked) << "the ceiling is his ask";
    EXPECT_EQ(next->GetAverageSalary(false), kTeamExtensionsAsked);
    EXPECT_GE(next->GetYearsLeft(), 1);
    EXPECT_EQ(next->DaysUntilAnswer, 0);
    EXPECT_EQ(next->CreatedDate, w.world.state.current_date) << "the date of his last extension";
    EXPECT_FALSE(next->LastResponse);
    EXPECT_TRUE(next->ResponseFlag);
    EXPECT_EQ(club->CountExtensions(), 1);
    EXPECT_TRUE(player->HasHappinessModifier(17));
    EXPECT_FALSE(player->AwaitingAnswer);
}

INSTANTIATE_TEST_SUITE_P(Boundary, TeamExtensionBudget,
                         ::testing::Values(BudgetCase{2000000, false}, BudgetCase{2000001, true}),
                         [](const ::testing::TestParamInfo<BudgetCase>& info) {
                             // The names become LetGo2000000 and Extended2000001; googletest needs
                             // them unique and made of letters, digits or underscores.
                             return std::string(info.param.extended ? "Extended" : "LetGo") +
                                    std::to_string(info.param.budget);
                         });

TEST_F(TeamExtensions, ARestrictedPlayerBeyondTheBudgetGetsAQualifyingOffer)
{
    CPlayer* player = addExpiringPlayer(false);
    w.rules->QualifyingOfferRule = 0;  // the qualifying offer is his average salary, 1,200,000
    ASSERT_EQ(player->GetQualifyingOffer(w.league), 1200000);
    // The budget lies between the qualifying offer of 1,200,000 and the ask of 2,000,000: too
    // little to extend him, enough to tender him.
    ASSERT_NO_FATAL_FAILURE(setExtensionBudget(1500000));
    const int newsBefore = int(w.db.m_lMessages.size());

    club->KiExtendContract(player);

    EXPECT_EQ(player->GetContract(true, false), nullptr);
    const int index = club->GetContractOffer(player->id);
    // GetContractOffer returns a position in the player's contract list, or -1 for none, so it is
    // checked before at() uses it.
    ASSERT_GE(index, 0);
    const Contract& tender = player->Contracts.at(index);
    EXPECT_EQ(tender.Status, CONTRACT_STATUS_OFFER);
    EXPECT_TRUE(tender.OwnOrganisation);
    // The tender takes the whole budget of 1,500,000, not the qualifying minimum of 1,200,000.
    EXPECT_EQ(tender.GetAverageSalary(false), 1500000);
    EXPECT_EQ(tender.EntryLevelValue, 1500000);
    EXPECT_LE(tender.GetAverageSalary(true), 1500000);
    EXPECT_EQ(tender.DaysUntilAnswer, 0);
    EXPECT_TRUE(tender.NewProposal);
    // An open tender reserves its money, while an extension signed at once leaves this sum at 0.
    EXPECT_EQ(club->offeredMoneySum, 1500000);
    EXPECT_TRUE(player->AwaitingAnswer);
    EXPECT_EQ(player->happiness, 50);
    EXPECT_FALSE(hasExtensionTransaction(player));
    ASSERT_GT(int(w.db.m_lMessages.size()), newsBefore);
    EXPECT_EQ(w.db.m_lMessages.last()->textId, 52) << "the qualifying-offer news";
}

TEST_F(TeamExtensions, ARestrictedPlayerWhoseQualifyingOfferExceedsTheBudgetIsLetGoUnhappy)
{
    CPlayer* player = addExpiringPlayer(false);
    w.rules->QualifyingOfferRule = 0;
    ASSERT_NO_FATAL_FAILURE(setExtensionBudget(1100000));  // below his qualifying offer of 1,200,000
    // Ten points less the usual 15 would be -5, so this start reaches the lower limit.
    player->happiness = 10;  // the fall stops at 0
    const int contractsBefore = player->Contracts.size();

    club->KiExtendContract(player);

    EXPECT_EQ(player->Contracts.size(), contractsBefore);
    EXPECT_EQ(club->GetContractOffer(player->id), -1);
    EXPECT_EQ(club->offeredMoneySum, 0);
    EXPECT_EQ(player->happiness, 0);
    EXPECT_FALSE(player->AwaitingAnswer);
}

TEST_F(TeamExtensions, TightCapSpaceWithThreeExtensionsLeavesAnOrdinaryPlayerWithoutABudget)
{
    // Three extensions already signed, and next season's commitments leave less than 15 % of the cap.
    for (int i = 0; i < 3; ++i) {
        CPlayer* signedUp = w.addRosterPlayer(club, uint16_t(20 + i), 6.0);
        signedUp->AddContract();
        Contract& next = signedUp->Contracts.last();
        next.TeamId = club->id;
        next.Status = CONTRACT_STATUS_NEXT;
        // Three times 23,000,000 commits 69,000,000. Of a cap of 80,000,000 that leaves
        // 11,000,000, under the 15 percent mark of 12,000,000.
        next.SetSalary(0, 0, 23000000);
        next.SetSalary(0, 1, 23000000);
        signedUp->AddContract();
        Contract& current = signedUp->Contracts.last();
        current.TeamId = club->id;
        current.Status = CONTRACT_STATUS_CURRENT;
        current.SetSalary(0, 0, 500000);
    }
    ASSERT_EQ(club->CountExtensions(), 3);
    CPlayer* player = addExpiringPlayer(true);
    player->Ability = 6.5;
    // These two checks make sure the intended case is met: a player seen below 7.0 and cap space
    // under the mark.
    ASSERT_LT(player->GetPerceivedAbility(club, nullptr), 7.0);
    ASSERT_LT(club->GetSalaryCapSpareNext(false), 0.15 * 80000000);
    // Plenty of money rules out a small player budget as the reason for the refusal.
    club->playerBudget = 90000000;

    club->KiExtendContract(player);

    EXPECT_EQ(player->GetContract(true, false), nullptr);
    EXPECT_EQ(club->CountExtensions(), 3);
    EXPECT_EQ(player->happiness, 35);
}

TEST_F(TeamExtensions, OpenOfferCapHitsCountOtherPlayersStandingOffersOutsideTheRegularSeason)
{
    CPlayer* freeAgent = w.addFreeAgent(7.0);
    Contract& offer = w.addOffer(freeAgent, club, 1000000, 2, 3);
    offer.ResponseFlag = true;
    CPlayer* own = addExpiringPlayer(true);
    Contract& ownOffer = w.addOffer(own, club, 3000000, 2, 3);
    // Both offers carry the response flag, so it cannot explain why one is counted and the other
    // is not.
    ownOffer.ResponseFlag = true;
    ownOffer.OwnOrganisation = true;
    // The 3,000,000 offered to the club's own player stays out; with it the sum would be
    // 4,000,000.
    EXPECT_EQ(club->GetOpenOfferCapHits(), 1000000);
    w.league->m_nSeasonPhase = SEASON_REGULAR;
    EXPECT_EQ(club->GetOpenOfferCapHits(), 0);
}

}  // namespace
