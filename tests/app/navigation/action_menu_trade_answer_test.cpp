// The action menu's trade commands on an open game: a received offer answered from the inbox's menu and the trade
// screen's "Finalize Trade" carry the trade out once, and the answer's menu empties with it.
#include "ai/trade_world.h"

#include "app/navigation/action_menu_plan.h"
#include "app/navigation/app_globals.h"
#include "news/inbox_answers.h"

namespace {

using rkv_test::TradeWorld;

class ActionMenuTrades : public ::testing::Test
{
protected:
    void SetUp() override
    {
        other = w.addClub(false, "Alpha");
        human = w.addClub(true, "Human");
        theirs = w.addPlayer(other, 4, 6.0, 27, 100000, 2);
        ours = w.addPlayer(human, 3, 6.0, 26, 100000, 2);
    }
    void TearDown() override { g_CurrentTradeOfferId = -1; }

    TradeOffer* offer(CTeam* proposer, CTeam* partner, CPlayer* given, CPlayer* taken)
    {
        TradeOffer* o = DATABASE::NewTradeOffer();
        o->date = w.world.state.current_date;
        o->proposerTeamId = proposer->id;
        o->partnerTeamId = partner->id;
        o->proposerPlayers = {given->id};
        o->partnerPlayers = {taken->id};
        o->mainPlayerId = given->id;
        o->status = TRADE_STATUS_PROPOSED;
        return o;
    }
    std::vector<int> codes(int32_t messageId)
    {
        std::vector<int> out;
        for (const ActionMenuEntry& e : planActionMenu(ScreenId::ManagerNews, messageId, false).entries)
            out.push_back(e.code);
        return out;
    }

    TradeWorld w;
    CTeam* other = nullptr;
    CTeam* human = nullptr;
    CPlayer* theirs = nullptr;
    CPlayer* ours = nullptr;
};

TEST_F(ActionMenuTrades, CompleteTradeFromTheInboxMenuHappensOnce)
{
    TradeOffer* proposal = offer(other, human, theirs, ours);
    auto* letter = new Message;
    letter->StampPersonal(CPersonal::get(g_CurrentManagerIndex));
    letter->action = proposal->id;
    letter->SetTitle(QStringLiteral("Trade proposal"));
    w.db.DeliverMessage(letter, true);
    EXPECT_EQ(codes(letter->id), (std::vector<int>{0, 1, 2, 3, 4, 5}));

    const ActionRequests answer = dispatchActionMenu(ScreenId::ManagerNews, 3, letter->id);
    ASSERT_EQ(answer.size(), 1);
    ASSERT_EQ(answer.at(0).kind, ActionRequest::InboxAnswer);
    // The top bar hands it to the message's own answer road.
    ProcessInboxAnswer(answer.at(0).a, answer.at(0).b);
    EXPECT_EQ(theirs->FranchiseId, human->id);
    EXPECT_EQ(ours->FranchiseId, other->id);
    ASSERT_EQ(g_TradeHistoryList.size(), 1);
    EXPECT_EQ(proposal->status, TRADE_STATUS_CLOSED);

    // Once: the answer is gone from the menu, and the old answer does nothing more.
    EXPECT_EQ(codes(letter->id), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(dispatchActionMenu(ScreenId::ManagerNews, 3, letter->id).isEmpty());
    ProcessInboxAnswer(letter->id, 3);
    EXPECT_EQ(g_TradeHistoryList.size(), 1);
    EXPECT_EQ(theirs->FranchiseId, human->id);

    // The closed slot taken by a new offer: the old letter does not reach it.
    TradeOffer* next = offer(other, human, ours, theirs);
    EXPECT_EQ(next->id, proposal->id);
    EXPECT_EQ(codes(letter->id), (std::vector<int>{0, 1, 2}));
    ProcessInboxAnswer(letter->id, 3);
    EXPECT_EQ(ours->FranchiseId, other->id);
}

TEST_F(ActionMenuTrades, FinalizeTradeOnTheTradeScreenCarriesItOutOnce)
{
    TradeOffer* deal = offer(human, other, ours, theirs);
    g_CurrentTradeOfferId = deal->id;
    const ActionRequests done = dispatchActionMenu(ScreenId::TradeOffer, 1, -1);
    ASSERT_EQ(done.size(), 1);
    EXPECT_EQ(done.at(0).screen, ScreenRequest::home());
    EXPECT_EQ(ours->FranchiseId, other->id);
    EXPECT_EQ(theirs->FranchiseId, human->id);
    ASSERT_EQ(g_TradeHistoryList.size(), 1);
    // "Force Trade" on the offer that is carried out already: home, and nothing moves again.
    const ActionRequests again = dispatchActionMenu(ScreenId::TradeOffer, 2, -1);
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(again.at(0).screen, ScreenRequest::home());
    EXPECT_EQ(g_TradeHistoryList.size(), 1);
    EXPECT_EQ(ours->FranchiseId, other->id);
    // An offer that names nothing: home.
    g_CurrentTradeOfferId = 4711;
    EXPECT_EQ(dispatchActionMenu(ScreenId::TradeOffer, 1, -1).at(0).screen, ScreenRequest::home());
}

// The commissioner's "Force Trade" on a new offer that holds nothing yet: told that it gives nothing, not shown as
// a trade made; the offer stays open to be filled and no history is written.
TEST_F(ActionMenuTrades, ForceTradeOfAnEmptyOfferIsRefusedAndKeepsTheOffer)
{
    TradeOffer* empty = DATABASE::NewTradeOffer();
    empty->date = w.world.state.current_date;
    empty->proposerTeamId = human->id;
    empty->partnerTeamId = other->id;
    empty->status = TRADE_STATUS_NEW;
    g_CurrentTradeOfferId = empty->id;
    const ActionRequests forced = dispatchActionMenu(ScreenId::TradeOffer, 2, -1);
    ASSERT_EQ(forced.size(), 2);
    EXPECT_EQ(forced.at(0).kind, ActionRequest::Message);
    EXPECT_EQ(forced.at(0).texts[1], QStringLiteral("This trade offer gives nothing."));
    EXPECT_EQ(empty->status, TRADE_STATUS_NEW);
    EXPECT_TRUE(g_TradeHistoryList.isEmpty());
}

}  // namespace
