// The trade AI's limits: a player-for-pick trade that would leave the receiving club over the cap, and a player
// with a career-ending injury, whom no club bids for.
#include "ai/trade_planner.h"
#include "ai/trade_world.h"
#include "world/injury_type.h"

namespace {

using rkv_test::TradeWorld;

struct CapCase
{
    const char* name;
    int32_t giverOtherSalary;  // the giver's payroll besides the traded player; the cap is 1,000,000
    bool executed;
};

TEST(TradeLimits, APlayerForPickTradeFailsWhenTheReceiverWouldEndOverTheCapAndTheGiverCannotRetain)
{
    const CapCase cases[] = {
        // The giver has no room before and 300,000 after: it keeps the receiver's shortfall of 205,000.
        {"giver retains the shortfall", 700000, true},
        // The giver is 190,000 over: after the trade its 110,000 cannot cover the shortfall.
        {"giver cannot retain", 900000, false},
    };
    for (const CapCase& c : cases) {
        SCOPED_TRACE(c.name);
        TradeWorld w;
        CTeam* giver = w.addClub(false, "Giver");
        CTeam* receiver = w.addClub(false, "Receiver");
        w.addDraft(2);
        w.rules->SalaryCap = 1000000;
        for (CTeam* team : {giver, receiver})
            team->regularSeasonSalaryCap = w.rules->SalaryCap;
        CPlayer* traded = w.addPlayer(giver, 3, 6.0, 26, 300000, 1);
        w.addPlayer(giver, 4, 6.0, 26, c.giverOtherSalary, 1);
        w.addPlayer(receiver, 4, 6.0, 26, 900000, 1);
        const bool done = makePlayerForPickTrade(receiver, 1, traded, giver, receiver, w.league);
        EXPECT_EQ(done, c.executed);
        EXPECT_EQ(traded->FranchiseId, c.executed ? receiver->id : giver->id);
        EXPECT_EQ(g_TradeHistoryList.size(), c.executed ? 1 : 0);
        if (!c.executed) {
            ASSERT_FALSE(g_TradeOfferList.isEmpty());
            EXPECT_EQ(g_TradeOfferList.last()->status, TRADE_STATUS_REFUSED);
        }
    }
}

TEST(TradeLimits, NoClubBidsForAPlayerWithACareerEndingInjury)
{
    for (bool careerEnding : {false, true}) {
        SCOPED_TRACE(careerEnding);
        TradeWorld w;
        CTeam* seller = w.addClub(false, "Seller");
        for (int i = 0; i < 4; ++i)
            w.addClub(false, "Buyer");
        auto* type = new InjuryType;
        type->name = QStringLiteral("Neck");
        type->flag = careerEnding;
        g_InjuryTypeList.append(type);
        CPlayer* player = w.addPlayer(seller, 3, 8.5, 24, 100000, 2);
        player->InjuryId = g_InjuryTypeList.size() - 1;
        player->InjuryDaysLeft = 10;
        seller->proposerOpen = 1;
        const QList<TradeOffer*> offers = findTradeOffersForPlayer(nullptr, player, seller);
        if (careerEnding) {
            EXPECT_TRUE(offers.isEmpty());
            EXPECT_EQ(seller->proposerOpen, 0);
        } else {
            EXPECT_EQ(seller->proposerOpen, 1);
        }
        qDeleteAll(g_InjuryTypeList);
        g_InjuryTypeList.clear();
    }
}

}  // namespace
