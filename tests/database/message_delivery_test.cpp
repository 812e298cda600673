// Delivery into the inboxes: who gets a link by delivery mode and subscription, the unread counters, the
// needs-answer flag and the stop flags a letter raises on the manager's club.
#include "database/database.h"

#include "ai/trade_offer.h"
#include "foundation/globals.h"
#include "commands/news_commands.h"
#include "news/inbox_answers.h"
#include "news/message.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

const bool kAll[8] = {true, true, true, true, true, true, true, true};
const bool kOnlyGeneral[8] = {true, false, false, false, false, false, false, false};
const bool kOnlyTransactions[8] = {false, true, false, false, false, false, false, false};

// Staff 0 and 1 are human managers of clubs 0 and 1, staff 2 a computer general manager of club 2, staff 3 a
// human manager without a club. Club 1 is run by a human. Trade offer 0 goes from club 2 to club 1, offer 1
// from club 1 to club 2.
class MessageDeliveryTest : public ::testing::Test
{
protected:
    MessageDeliveryTest() : m_previousState(g_WorldState), m_previousDatabase(g_DATABASE)
    {
        g_WorldState = &m_state;
        m_state.current_date = QDate(2020, 10, 3);
        g_DATABASE = &m_db;
        for (int i = 0; i < 3; ++i) {
            auto* team = new CTeam;
            team->id = i;
            g_TeamList.append(team);
        }
        g_TeamList[1]->humanTeam = true;
        for (int i = 0; i < 4; ++i) {
            auto* person = new CPersonal;
            person->id = i;
            person->teamId = i < 3 ? i : -1;
            person->humanManager = i != 2;
            g_PersonalList.append(person);
        }
        for (int i = 0; i < 2; ++i) {
            auto* offer = new TradeOffer;
            offer->id = i;
            offer->proposerTeamId = i == 0 ? 2 : 1;
            offer->partnerTeamId = i == 0 ? 1 : 2;
            g_TradeOfferList.append(offer);
        }
    }
    ~MessageDeliveryTest() override
    {
        m_db.ClearMessages();
        qDeleteAll(g_TeamList);
        g_TeamList.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        qDeleteAll(g_TradeOfferList);
        g_TradeOfferList.clear();
        g_DATABASE = m_previousDatabase;
        g_WorldState = m_previousState;
    }

    static CPersonal* staff(int i) { return g_PersonalList.at(i); }

    // A letter to staff 1 about the offer (its action), delivered.
    Message* letterAbout(int32_t offer)
    {
        auto* m = new Message;
        m->StampPersonal(staff(1));
        m->action = offer;
        m_db.DeliverMessage(m, 1);
        return m;
    }

    // The persons linked to the message, in link order.
    QList<int32_t> linkedPersons(const Message* m) const
    {
        QList<int32_t> persons;
        for (const MessageLink* link : m_db.m_lMessageLinks)
            if (link && link->messageId == m->id)
                persons << link->personId;
        return persons;
    }

    WorldState m_state;
    DATABASE m_db{QString()};

private:
    WorldState* m_previousState;
    DATABASE* m_previousDatabase;
};

Message* newsAbout(int32_t category, QList<int32_t> leagues, QList<int32_t> teams, QList<int32_t> tournaments)
{
    auto* m = new Message;
    m->StampNews(category, DeliverToSubscribers, 1);
    for (int32_t id : leagues)
        m->AddLeague(id);
    for (int32_t id : teams)
        m->AddTeam(id);
    for (int32_t id : tournaments)
        m->AddTournament(id);
    return m;
}

TEST_F(MessageDeliveryTest, EachDeliveryModeLinksTheHumanManagersItNames)
{
    staff(0)->AddLeagueSubscription(0, kOnlyTransactions);
    staff(0)->AddTeamSubscription(1, kOnlyTransactions);
    staff(1)->AddLeagueSubscription(0, kOnlyGeneral);
    staff(1)->AddTeamSubscription(1, kAll);
    staff(3)->AddTournamentSubscription(4, kOnlyTransactions);
    staff(2)->AddLeagueSubscription(0, kAll);  // not a human manager: never linked

    auto letterTo = [](int32_t person) {
        auto* m = new Message;
        m->StampPersonal(g_PersonalList.at(person));
        return m;
    };
    auto everybody = [] {
        auto* m = new Message;
        m->StampNews(CategoryGeneralNews, DeliverToAll, 1);
        return m;
    };
    auto otherMode = [] {
        auto* m = new Message;
        m->StampNews(CategoryGeneralNews, 3, 1);
        return m;
    };
    const struct {
        const char* what;
        Message* message;
        QList<int32_t> linked;
    } cases[] = {
        {"a letter to a computer manager", letterTo(2), {}},
        {"a letter to a human manager", letterTo(1), {1}},
        {"news to everybody", everybody(), {0, 1, 3}},
        {"an unknown mode", otherMode(), {}},
        {"transactions of the league", newsAbout(CategoryTransactions, {0}, {}, {}), {0}},
        {"general news of the league", newsAbout(CategoryGeneralNews, {0}, {}, {}), {1}},
        {"a team without its league", newsAbout(CategoryContracts, {}, {1}, {}), {1}},
        {"league and team both subscribed: one link each", newsAbout(CategoryTransactions, {0}, {1}, {}), {0, 1}},
        {"the second league slot", newsAbout(CategoryTransactions, {5, 0}, {}, {}), {0}},
        {"a tournament", newsAbout(CategoryTransactions, {}, {}, {4}), {3}},
        {"a category nobody subscribed", newsAbout(CategoryAwards, {0}, {}, {}), {}},
        {"no object at all", newsAbout(CategoryTransactions, {}, {}, {}), {}},
    };
    for (const auto& c : cases) {
        m_db.DeliverMessage(c.message, 0);
        EXPECT_GT(c.message->id, 0) << c.what;
        EXPECT_EQ(m_db.GetMessage(c.message->id), c.message) << c.what;
        EXPECT_EQ(linkedPersons(c.message), c.linked) << c.what;
    }
    // One unread link per linked message, counted from the table above.
    EXPECT_EQ(staff(0)->unreadMessages, 4);
    EXPECT_EQ(staff(1)->unreadMessages, 5);
    EXPECT_EQ(staff(2)->unreadMessages, 0);
    EXPECT_EQ(staff(3)->unreadMessages, 2);
}

TEST_F(MessageDeliveryTest, TheNeedsAnswerFlagIsTheLinksAndTheInboxAnswersFindIt)
{
    auto* question = new Message;
    question->StampPersonal(staff(0));
    question->action = -4;
    m_db.DeliverMessage(question, 1);
    auto* plain = new Message;
    plain->StampPersonal(staff(0));
    DeliverMessage(plain, false);  // the entry point of the news generators

    const MessageLink* asked = m_db.FindMessageLink(question->id, 0);
    ASSERT_NE(asked, nullptr);
    EXPECT_TRUE(asked->popUp);
    EXPECT_FALSE(asked->read);
    EXPECT_FALSE(asked->done);
    EXPECT_FALSE(m_db.FindMessageLink(plain->id, 0)->popUp);

    // The answer links read the same link, and answering marks it.
    InboxLinkInfo info;
    ASSERT_TRUE(g_InboxServices.findMessageLink(question->id, 0, info));
    EXPECT_TRUE(info.answerRequested);
    EXPECT_FALSE(info.answered);
    EXPECT_FALSE(g_InboxServices.findMessageLink(question->id, 1, info));
    g_CurrentManagerIndex = 0;
    ProcessInboxAnswer(question->id, 8);  // "Don't Match Offer"
    EXPECT_TRUE(asked->done);
    // The fixture holds no player with a sheet: the reply says there was nothing to answer.
    EXPECT_TRUE(m_db.GetMessage(question->id)->GetBody().contains(
        QStringLiteral("The offer sheet no longer stands: there is nothing left to answer.")));

    // A deleted link is no link.
    m_db.FindMessageLink(plain->id, 0)->deleted = true;
    EXPECT_EQ(m_db.FindMessageLink(plain->id, 0), nullptr);
    EXPECT_FALSE(g_InboxServices.findMessageLink(plain->id, 0, info));
}

TEST_F(MessageDeliveryTest, ALetterThatAsksForAnAnswerRaisesTheStopFlagItsKindAndTheManagersBreaksAsk)
{
    const struct {
        const char* what;
        int32_t recipient;
        int32_t action;
        bool tradeBreak, messageBreak, stop, newGame;
        bool tradeFlag, messageFlag;
        uint8_t needsAnswer = 1;
    } cases[] = {
        {"an offer to a human-run club, trade break on", 1, 0, true, true, true, false, true, false},
        {"the same offer, trade break off", 1, 0, false, true, true, false, false, false},
        {"a letter, message break on", 1, -1, true, true, true, false, false, true},
        {"a letter, message break off", 1, -1, true, false, true, false, false, false},
        {"an offer to a computer-run club is a letter", 1, 1, true, true, true, false, false, true},
        {"an offer that does not exist is a letter", 1, 7, true, true, true, false, false, true},
        {"a letter that does not stop", 1, -1, true, true, false, false, false, false},
        {"a letter in a new world", 1, 0, true, true, true, true, false, false},
        {"a manager without a club", 3, -1, true, true, true, false, false, false},
        // News and notes that ask for nothing wait in the inbox without stopping a run.
        {"a note that asks nothing, message break on", 1, -1, true, true, true, false, false, false, 0},
        {"trade news that asks nothing, trade break on", 1, 0, true, true, true, false, false, false, 0},
    };
    for (const auto& c : cases) {
        for (CTeam* team : qAsConst(g_TeamList))
            team->tradeOfferFlag = team->unreadMessageFlag = false;
        CPersonal* manager = staff(c.recipient);
        manager->breakOnTradeProposal = c.tradeBreak;
        manager->breakOnPersonalMessage = c.messageBreak;
        m_state.new_game = c.newGame;
        auto* m = new Message;
        m->StampPersonal(manager);
        m->action = c.action;
        m->breakPending = c.stop;
        m_db.DeliverMessage(m, c.needsAnswer);
        EXPECT_EQ(linkedPersons(m), QList<int32_t>{c.recipient}) << c.what;
        int raised = 0;
        for (const CTeam* team : qAsConst(g_TeamList)) {
            const bool own = team->id == manager->teamId;
            EXPECT_EQ(team->tradeOfferFlag, own && c.tradeFlag) << c.what << " club " << team->id;
            EXPECT_EQ(team->unreadMessageFlag, own && c.messageFlag) << c.what << " club " << team->id;
            raised += team->tradeOfferFlag + team->unreadMessageFlag;
        }
        EXPECT_LE(raised, 1) << c.what;
    }
}

TEST_F(MessageDeliveryTest, ADeliveredMessageKeepsItsTextsAtTheirLengthNotTheRoomTheirBuildingGrew)
{
    // The news builds its texts piece by piece, as a player's big night does, and every message stays for as
    // long as the game lives.
    const struct {
        const char* name;
        int pieces;
    } cases[] = {{"one piece", 1}, {"many pieces", 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString title = QStringLiteral("Big night");
        QString body;
        for (int i = 0; i < c.pieces; ++i)
            body += QStringLiteral("He scored again in period %1.(nl)").arg(i % 3 + 1);
        title.reserve(200);
        body.reserve(body.size() * 3);
        auto* m = newsAbout(CategoryGamePerformance, {0}, {}, {});
        m->SetTitle(title);
        m->SetBody(body);
        m_db.DeliverMessage(m, 0);
        EXPECT_EQ(m->GetTitle(), title);
        EXPECT_TRUE(m->GetBody().startsWith(QStringLiteral("He scored again in period 1.\n")));
        EXPECT_EQ(m->GetTitle().capacity(), m->GetTitle().size());
        EXPECT_EQ(m->GetBody().capacity(), m->GetBody().size());
    }
}

TEST_F(MessageDeliveryTest, NewsToNobodyIsStillStoredAndANullMessageIsIgnored)
{
    m_db.DeliverMessage(nullptr, 0);
    EXPECT_TRUE(m_db.m_lMessages.isEmpty());
    auto* m = newsAbout(CategoryInjuryNews, {9}, {}, {});
    m->SetTitle(QStringLiteral("Out(nl)for a week"));
    m_db.DeliverMessage(m, 0);
    ASSERT_EQ(m_db.m_lMessages.size(), 1);
    EXPECT_EQ(m->id, 1);
    EXPECT_TRUE(m_db.m_lMessageLinks.isEmpty());
    EXPECT_EQ(m->GetTitle(), QStringLiteral("Out\nfor a week"));  // the inbox form of the text
}

}  // namespace

namespace {

// A closed offer's slot is reused for the next offer: the letters written for the closed one must not name the
// new one, while a letter of an offer still open keeps naming it.
TEST_F(MessageDeliveryTest, AReusedOfferSlotLeavesTheOldOffersLettersNamingNoOffer)
{
    Message* closedOffersLetter = letterAbout(0);
    Message* openOffersLetter = letterAbout(1);
    g_TradeOfferList.at(0)->status = TRADE_STATUS_CLOSED;
    g_TradeOfferList.at(1)->status = TRADE_STATUS_PROPOSED;

    TradeOffer* reused = DATABASE::NewTradeOffer();
    ASSERT_EQ(reused, g_TradeOfferList.at(0));
    EXPECT_EQ(closedOffersLetter->action, -1);
    EXPECT_EQ(openOffersLetter->action, 1);

    // The new offer's own letter names it.
    reused->status = TRADE_STATUS_AGREED;
    Message* newLetter = letterAbout(reused->id);
    EXPECT_EQ(newLetter->action, 0);
    // Without a closed slot a new offer is appended and no letter changes.
    TradeOffer* appended = DATABASE::NewTradeOffer();
    EXPECT_EQ(appended->id, 2);
    EXPECT_EQ(newLetter->action, 0);
    EXPECT_EQ(openOffersLetter->action, 1);
}

// Offer slots closed and taken again, round after round, while letters naming them, the other offer and no offer
// come in: each time a slot is taken, no letter names it any more and every other letter keeps its offer, as a walk
// over every message finds.
TEST_F(MessageDeliveryTest, EachReuseOfAnOfferSlotClearsEveryLetterNamingItWhereverTheLetterStands)
{
    const auto actionsByWalk = [this] {
        QList<int32_t> actions;
        for (const Message* m : qAsConst(m_db.m_lMessages))
            actions << (m ? m->action : -2);
        return actions;
    };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        g_TradeOfferList.at(0)->status = TRADE_STATUS_PROPOSED;
        g_TradeOfferList.at(1)->status = TRADE_STATUS_PROPOSED;
        letterAbout(0);
        letterAbout(1);
        letterAbout(round % 2);
        letterAbout(-5);  // a letter that names no offer
        QList<int32_t> expected = actionsByWalk();
        const int32_t closed = round % 2;
        for (int32_t& action : expected)
            if (action == closed)
                action = -1;
        g_TradeOfferList.at(closed)->status = TRADE_STATUS_CLOSED;
        TradeOffer* reused = DATABASE::NewTradeOffer();
        ASSERT_EQ(reused, g_TradeOfferList.at(closed));
        EXPECT_EQ(actionsByWalk(), expected);
    }
    // A new game's messages start the letters by offer afresh.
    m_db.ClearMessages();
    Message* fresh = letterAbout(1);
    g_TradeOfferList.at(0)->status = TRADE_STATUS_PROPOSED;
    g_TradeOfferList.at(1)->status = TRADE_STATUS_CLOSED;
    EXPECT_EQ(DATABASE::NewTradeOffer(), g_TradeOfferList.at(1));
    EXPECT_EQ(fresh->action, -1);
}

}  // namespace
