// The action menu's trade commands on an open game: a received offer answered from the inbox's menu and the trade
// screen's "Finalize Trade" carry the trade out once, and the answer's menu empties with it; a trade that would take
// the manager's club over the salary cap is refused on each of those roads and waits.
#include "ai/trade_world.h"

#include "app/navigation/action_menu_plan.h"
#include "app/navigation/app_globals.h"
#include "commands/news_commands.h"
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

// A transfer the manager's club bought goes on to the bought player's contract, with him selected; the transfer a
// computer club bought from him goes home, as a trade does.
TEST_F(ActionMenuTrades, AFinalizedTransferTheManagersClubBoughtOpensThePlayersContract)
{
    TradeOffer* bought = offer(human, other, ours, theirs);
    bought->isTrade = false;
    bought->proposerPlayers.clear();
    bought->mainPlayerId = theirs->id;
    g_CurrentTradeOfferId = bought->id;
    g_SelectedPlayerId = -1;
    const ActionRequests done = dispatchActionMenu(ScreenId::TradeOffer, 1, -1);
    ASSERT_EQ(done.size(), 1) << qPrintable(done.at(0).texts[1]);
    EXPECT_EQ(done.at(0).screen, ScreenRequest::contractOffer());
    EXPECT_EQ(g_SelectedPlayerId, theirs->id);

    TradeOffer* sold = offer(other, human, theirs, ours);
    sold->isTrade = false;
    sold->proposerPlayers.clear();
    sold->mainPlayerId = ours->id;
    g_CurrentTradeOfferId = sold->id;
    g_SelectedPlayerId = -1;
    const ActionRequests home = dispatchActionMenu(ScreenId::TradeOffer, 1, -1);
    ASSERT_EQ(home.size(), 1) << qPrintable(home.at(0).texts[1]);
    EXPECT_EQ(home.at(0).screen, ScreenRequest::home());
    EXPECT_EQ(g_SelectedPlayerId, -1);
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

namespace {

using rkv_test::TradeWorld;

// A capped league in its season stops the manager's every day while his payroll is over the cap. A trade that
// would take his club there is refused on each road that carries it out ("Finalize Trade", the commissioner's
// "Force Trade", the inbox's "Complete Trade") with the reason told, and nothing moves: the offer waits as it was,
// and once he has room it is carried out. A trade that fits, one in the off-season, and one that lowers the payroll
// of a club already over the cap go through.
TEST(ActionMenuTradeCap, ATradeThatTakesTheManagersClubOverTheCapIsRefusedAndWaits)
{
    constexpr int32_t kCap = 1000000;
    struct Case
    {
        const char* name;
        uint16_t phase;
        int32_t oursSalary;    // the manager's club gives him
        int32_t theirsSalary;  // and takes him
        bool refused;
    };
    const Case cases[] = {
        {"over the cap in the season", SEASON_REGULAR, 100000, 2000000, true},
        {"over the cap in the playoffs", SEASON_PLAYOFFS, 100000, 2000000, true},
        {"within the cap", SEASON_REGULAR, 100000, 500000, false},
        {"over the cap in the off-season", SEASON_OFFSEASON, 100000, 2000000, false},
        {"already over the cap, taking on less", SEASON_REGULAR, 2000000, 300000, false},
    };
    enum Road { Finalize = 1, Force = 2, Inbox = 3 };
    for (const Case& c : cases)
        for (const Road road : {Finalize, Force, Inbox}) {
            SCOPED_TRACE(std::string(c.name) + (road == Finalize ? ", Finalize Trade"
                                                : road == Force  ? ", Force Trade"
                                                                 : ", Complete Trade in the inbox"));
            TradeWorld w;
            CTeam* other = w.addClub(false, "Alpha");
            CTeam* human = w.addClub(true, "Human");
            CPlayer* theirs = w.addPlayer(other, 4, 6.0, 27, c.theirsSalary, 2);
            CPlayer* ours = w.addPlayer(human, 3, 6.0, 26, c.oursSalary, 2);
            w.rules->SalaryCap = kCap;
            w.league->m_nSeasonPhase = c.phase;
            human->regularSeasonSalaryCap = kCap;
            other->regularSeasonSalaryCap = kCap;
            TradeOffer* offer = DATABASE::NewTradeOffer();
            offer->date = w.world.state.current_date;
            // His own offer agreed by the partner, or the partner's proposal waiting for his answer.
            offer->proposerTeamId = road == Inbox ? other->id : human->id;
            offer->partnerTeamId = road == Inbox ? human->id : other->id;
            offer->proposerPlayers = {road == Inbox ? theirs->id : ours->id};
            offer->partnerPlayers = {road == Inbox ? ours->id : theirs->id};
            offer->status = TRADE_STATUS_AGREED;
            Message* letter = nullptr;
            QString told;
            const auto carryOut = [&] {
                if (road == Inbox) {
                    ProcessInboxAnswer(letter->id, 3);
                    told = letter->GetBody();
                    return;
                }
                g_CurrentTradeOfferId = offer->id;
                const ActionRequests answer = dispatchActionMenu(ScreenId::TradeOffer, road, -1);
                told = !answer.isEmpty() && answer.at(0).kind == ActionRequest::Message ? answer.at(0).texts[1]
                                                                                          : QString();
            };
            if (road == Inbox) {
                letter = new Message;
                letter->StampPersonal(CPersonal::get(g_CurrentManagerIndex));
                letter->action = offer->id;
                letter->SetTitle(QStringLiteral("Trade proposal"));
                w.db.DeliverMessage(letter, true);
            }
            carryOut();
            if (!c.refused) {
                EXPECT_EQ(theirs->FranchiseId, human->id) << told.toStdString();
                EXPECT_EQ(offer->status, TRADE_STATUS_CLOSED);
                EXPECT_EQ(g_TradeHistoryList.size(), 1);
                continue;
            }
            EXPECT_TRUE(told.contains(QStringLiteral("This trade would take the payroll of the %1 over the salary cap.")
                                          .arg(human->GetFullName())))
                << told.toStdString();
            EXPECT_EQ(offer->status, TRADE_STATUS_AGREED);
            EXPECT_EQ(theirs->FranchiseId, other->id);
            EXPECT_EQ(ours->FranchiseId, human->id);
            EXPECT_TRUE(g_TradeHistoryList.isEmpty());
            if (road == Inbox) {
                const QVector<InboxAnswer> answers = inboxAnswers(letter->id);
                EXPECT_TRUE(std::any_of(answers.begin(), answers.end(),
                                        [](const InboxAnswer& a) { return a.code == InboxAnswerCode::CompleteTrade; }))
                    << "the letter keeps its answers";
            }
            // Room made (the cap raised for the season): the same road carries it out.
            human->regularSeasonSalaryCap = 4 * kCap;
            w.rules->SalaryCap = 4 * kCap;
            carryOut();
            EXPECT_EQ(theirs->FranchiseId, human->id) << told.toStdString();
            EXPECT_EQ(offer->status, TRADE_STATUS_CLOSED);
            EXPECT_EQ(g_TradeHistoryList.size(), 1);
        }
}

}  // namespace
