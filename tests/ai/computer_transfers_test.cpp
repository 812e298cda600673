// Computer transfers: a club short of a goalie buys the seller's cheapest goalie above 7.5 whom the seller's
// rules let go, pays the fee and takes him; a human seller gets a letter and nothing moves until he accepts.
#include "ai/trade_planner.h"
#include "ai/trade_world.h"

namespace {

using rkv_test::TradeWorld;

class TransferWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        w.league->m_bPlayable = true;
        w.league->m_bActive = true;
        buyer = w.addClub(false, "Buyer");
        seller = w.addClub(false, "Seller");
        w.addPlayer(buyer, 0, 7.0);  // the buyer's best goalie is below 7.5
        w.addPlayer(seller, 0, 9.0);
        w.addPlayer(seller, 0, 8.4);
        lately = w.addPlayer(seller, 0, 7.6);
        lately->RoleDate = w.world.state.current_date.addDays(-120);
        settled = w.addPlayer(seller, 0, 7.7);
        settled->RoleDate = w.world.state.current_date.addDays(-121);
    }

    TradeWorld w;
    CTeam* buyer = nullptr;
    CTeam* seller = nullptr;
    CPlayer* lately = nullptr;
    CPlayer* settled = nullptr;
};

TEST_F(TransferWorld, AComputerClubBuysTheCheapestQualifyingGoalieAndPaysTheFee)
{
    const int32_t money = buyer->GetAvailableMoneyFas(true);
    TransferDayPlanner planner;
    planner.PlanTransfersToday(w.league, false);
    ASSERT_TRUE(planner.TransferForGoalie(w.league));
    EXPECT_EQ(settled->FranchiseId, buyer->id) << "the goalie who joined 121 days ago";
    EXPECT_EQ(lately->FranchiseId, seller->id) << "one who joined 120 days ago stays";
    ASSERT_EQ(g_TradeHistoryList.size(), 1);
    const int32_t fee = g_TradeHistoryList.first()->moneyFromA;
    EXPECT_GT(fee, 0);
    EXPECT_LE(fee, money);
    EXPECT_EQ(seller->transferFeesIn, fee);
    EXPECT_EQ(buyer->transferFeesOut, fee);
    EXPECT_TRUE(g_TradeHistoryList.first()->isTransfer);
    // With a goalie of 7.7 the buyer no longer needs one.
    EXPECT_FALSE(planner.TransferForGoalie(w.league));
}

TEST_F(TransferWorld, ASellerWithOneGoalieAboveSevenAndAHalfSellsOnlyWhenWeakAndHeIsOver30)
{
    // The seller's goalies: 8.0 (aged 31) and 7.0 and below.
    for (CPlayer* goalie : seller->franchiseRoster) {
        if (goalie->Ability == 9.0) {
            goalie->Ability = 8.0;
            goalie->birthDate = QDate(w.world.state.current_date.year() - 31, 1, 1);
        } else {
            goalie->Ability = goalie->Ability == 8.4 ? 7.0 : 6.0;
        }
    }
    TransferDayPlanner planner;
    planner.PlanTransfersToday(w.league, false);
    seller->competitiveTier = 1;
    EXPECT_FALSE(planner.TransferForGoalie(w.league));
    EXPECT_TRUE(g_TradeHistoryList.isEmpty());
    seller->competitiveTier = 0;
    EXPECT_TRUE(planner.TransferForGoalie(w.league));
    ASSERT_EQ(g_TradeHistoryList.size(), 1);
    EXPECT_EQ(g_PlayerList.at(g_TradeHistoryList.first()->playersToA.first())->Ability, 8.0);
}

TEST_F(TransferWorld, AHumanSellerGetsALetterAndNothingMovesUntilHeAccepts)
{
    seller->humanTeam = true;
    g_PersonalList.at(seller->generalManagerId)->humanManager = true;
    g_CurrentManagerIndex = seller->generalManagerId;
    createTransferOffer(settled, 600000, buyer, seller);
    ASSERT_EQ(g_TradeOfferList.size(), 1);
    TradeOffer* offer = g_TradeOfferList.first();
    EXPECT_EQ(offer->status, TRADE_STATUS_PROPOSED);
    EXPECT_EQ(settled->FranchiseId, seller->id);
    EXPECT_EQ(seller->transferFeesIn, 0);
    ASSERT_EQ(w.messages().size(), 1);
    EXPECT_EQ(w.messages().first()->action, offer->id);
    EXPECT_TRUE(w.messages().first()->GetTitle().startsWith(QStringLiteral("Transfer Proposal from ")));
    // He accepts in his inbox: the offer is carried out.
    offer->Execute();
    EXPECT_EQ(settled->FranchiseId, buyer->id);
    EXPECT_EQ(seller->transferFeesIn, 600000);
}

TEST_F(TransferWorld, AnAgreedTransferLetsTheHumanBuyerSignThePlayerWhileItLasts)
{
    buyer->humanTeam = true;
    createTransferOffer(settled, 450000, buyer, seller);
    EXPECT_EQ(settled->FranchiseId, seller->id);
    EXPECT_TRUE(buyer->HasTransferAgreement(settled->id));
    EXPECT_EQ(buyer->transferAgreements.mid(0, 3), (QList<int32_t>{settled->id, 450000, 14}));
    buyer->transferAgreements[2] = 0;  // the fourteen days have run out
    EXPECT_FALSE(buyer->HasTransferAgreement(settled->id));
}

}  // namespace
