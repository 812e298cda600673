// A player under contract answers his own club's extension offers: he accepts an acceptable one, an
// unrestricted player refuses the others, a restricted player turns them down and waits for offer sheets.
#include "world/players/signing_world.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::SigningWorld;

struct ExtensionCase
{
    const char* name;
    double demandFactor;  // his demand as a multiple of the offered salary
    bool unrestricted;
    uint16_t status;
    bool offerSheet;
    int moodChange;
    bool extensionTransaction;
};

TEST(PlayerContractOffers, TheExtensionAnswerFollowsTheScoreAndHisFreeAgentStatus)
{
    SigningWorld w;
    ASSERT_TRUE(w.engineLoaded);
    const ExtensionCase cases[] = {
        {"acceptable: the next contract", 1.0, true, CONTRACT_STATUS_NEXT, false, 15, true},
        {"acceptable to a restricted player too", 1.0, false, CONTRACT_STATUS_NEXT, false, 15, true},
        {"too little, unrestricted: refused", 1.5, true, CONTRACT_STATUS_DECLINED, false, -15, false},
        {"too little, restricted: waits for offer sheets", 1.5, false, CONTRACT_STATUS_OFFER, true, 0, false},
    };
    CTeam* club = w.computerClub;
    for (const ExtensionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A goalie of 28 in the last year of his contract: no role to object to, the length he wishes.
        CPlayer* player = w.addRosterPlayer(club, 30, 6.0);
        player->Position = POSITION_GOALIE;
        player->UnrestrictedAtEnd = c.unrestricted;
        player->contentment = 50;
        Contract current;
        current.TeamId = club->id;
        current.Status = CONTRACT_STATUS_CURRENT;
        current.SetSalary(0, 0, 800000);
        player->Contracts.append(current);
        Contract& offer = w.addOffer(player, club, 1000000, 2, 0);
        for (int slot = 0; slot < 2; ++slot)
            offer.SetSalary(slot, 1, -1);
        offer.OwnOrganisation = true;
        offer.Demand = int32_t(1000000 * c.demandFactor);
        offer.RoundsLeft = 3;
        club->offeredMoneySum = 1000000;

        player->ProcessContractOffers();

        const Contract& answered = player->Contracts.last();
        EXPECT_EQ(answered.Status, c.status);
        EXPECT_EQ(answered.OfferSheet, c.offerSheet);
        EXPECT_EQ(player->AwaitingAnswer, c.offerSheet);
        if (c.offerSheet) {
            EXPECT_EQ(answered.RoundsLeft, 0);
        }
        EXPECT_EQ(int(player->contentment) - 50, c.moodChange);
        EXPECT_EQ(club->offeredMoneySum, c.offerSheet ? 1000000 : 0);
        const bool extended = !player->Transactions.isEmpty() &&
                              player->Transactions.last().Kind == TRANSACTION_EXTENSION &&
                              player->Transactions.last().ToTeamId == club->id;
        EXPECT_EQ(extended, c.extensionTransaction);
        EXPECT_EQ(player->FranchiseId, club->id) << "an extension answer never moves him";
        player->retired = true;
    }
}

}  // namespace
