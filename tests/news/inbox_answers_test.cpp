// Tests of the inbox answer links and the answer processor, over a small message store.
#include "app/news/inbox_answer_selection.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "news/inbox_answers.h"
#include "foundation/random_generator.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

// Messages, inbox links and trade offers kept in maps behind the inbox services.
class InboxAnswers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousWorld = g_WorldState;
        m_world.current_date = QDate(2017, 1, 15);
        m_world.current_year = 2016;
        g_WorldState = &m_world;
        m_team.id = 0;
        m_other.id = 1;
        g_TeamList << &m_team << &m_other;
        m_manager.id = 5;
        m_manager.teamId = 0;
        m_manager.retired = false;
        g_PersonalList << &m_manager;
        g_CurrentManagerIndex = 0;
        g_PlayerList << &m_player;

        m_previous = g_InboxServices;
        g_InboxServices.findMessage = [this](int32_t id, InboxMessageInfo& out) {
            auto it = m_messages.find(id);
            if (it == m_messages.end())
                return false;
            out = it->second;
            return true;
        };
        g_InboxServices.findMessageLink = [this](int32_t id, int32_t person, InboxLinkInfo& out) {
            auto it = m_links.find({id, person});
            if (it == m_links.end())
                return false;
            out = it->second;
            return true;
        };
        g_InboxServices.setAnswered = [this](int32_t id, int32_t person) { m_links[{id, person}].answered = true; };
        g_InboxServices.appendToBody = [this](int32_t id, const QString& text) { m_bodies[id] += text; };
        g_InboxServices.findTradeOffer = [this](int32_t index, TradeOfferInfo& out) {
            auto it = m_offers.find(index);
            if (it == m_offers.end())
                return false;
            out = it->second;
            return true;
        };
        g_InboxServices.setTradeOfferStatus = [this](int32_t index, int32_t status) { m_offers[index].status = status; };
        g_InboxServices.executeTradeOffer = [this](int32_t index) {
            m_executed.push_back(index);
            return m_tradeRefusal;
        };
        g_InboxServices.addHappinessModifier = [this](CPlayer*, int32_t event, int32_t days) {
            m_events.push_back(event);
            EXPECT_EQ(days, 9999);
        };
        g_InboxServices.shortenStatusEntries = [this](CPlayer*, int32_t days) { m_shortened.push_back(days); };
        g_InboxServices.postPublicCriticismNews = [this](CPlayer*, CTeam*) { ++m_criticismNews; };
    }
    void TearDown() override
    {
        g_InboxServices = m_previous;
        g_TeamList.clear();
        g_PersonalList.clear();
        g_PlayerList.clear();
        g_CurrentManagerIndex = 0;
        g_WorldState = m_previousWorld;
    }

    // An open message (answer requested, not answered) for the manager.
    void message(int32_t id, int32_t answerKind, int32_t textId = 0, QDate date = QDate(2017, 1, 14))
    {
        InboxMessageInfo info;
        info.id = id;
        info.answerKind = answerKind;
        info.textId = textId;
        info.date = date;
        info.firstPlayerId = 0;
        info.senderId = 1;
        m_messages[id] = info;
        m_links[{id, 5}] = InboxLinkInfo{true, false};
    }

    // The answer codes of the message's links, in order.
    std::vector<int> codes(int32_t id)
    {
        std::vector<int> out;
        const QString text = GetInboxAnswerLinks(id);
        int at = 0;
        while ((at = text.indexOf(QStringLiteral("pmanswer#"), at)) >= 0) {
            at += 9;
            const int slash = text.indexOf(QLatin1Char('/'), at);
            const int end = text.indexOf(QLatin1Char(' '), slash);
            EXPECT_EQ(text.mid(at, slash - at).toInt(), id);
            out.push_back(text.mid(slash + 1, end - slash - 1).toInt());
        }
        return out;
    }

    WorldState m_world;
    WorldState* m_previousWorld = nullptr;
    CTeam m_team;
    CTeam m_other;
    CPersonal m_manager;
    CPlayer m_player;
    InboxServices m_previous;
    std::map<int32_t, InboxMessageInfo> m_messages;
    std::map<std::pair<int32_t, int32_t>, InboxLinkInfo> m_links;
    std::map<int32_t, TradeOfferInfo> m_offers;
    std::map<int32_t, QString> m_bodies;
    std::vector<int32_t> m_executed;
    QString m_tradeRefusal;  // what the checked trade road answers: empty when the trade went through
    std::vector<int32_t> m_events;
    std::vector<int32_t> m_shortened;
    int m_criticismNews = 0;
};

TEST_F(InboxAnswers, LinkFormat)
{
    message(3, -4);
    EXPECT_EQ(GetInboxAnswerLinks(3).toStdString(),
              "<a href=pmanswer#3/7 style=\"color: #3EC6EF;text-decoration:none\">Match Offer</a><br><br>"
              "<a href=pmanswer#3/8 style=\"color: #3EC6EF;text-decoration:none\">Don't Match Offer</a><br><br>");
    const QList<StorylineAnswer> answers = {{11, QStringLiteral("Yes")}, {12, QStringLiteral("No")}};
    EXPECT_EQ(GetStorylineAnswerLinks(3, answers).toStdString(),
              "<a href=storyline#3/11 style=\"color: #3EC6EF;text-decoration:none\">Yes</a><br><br>"
              "<a href=storyline#3/12 style=\"color: #3EC6EF;text-decoration:none\">No</a><br><br>");
    m_links[{3, 5}].answered = true;
    EXPECT_EQ(GetStorylineAnswerLinks(3, answers).toStdString(), "");
}

TEST_F(InboxAnswers, DecisionKindsAndTheirDateRules)
{
    const struct {
        int32_t kind;
        QDate date;
        std::vector<int> expected;
    } cases[] = {
        {-4, QDate(2016, 5, 1), {7, 8}},  {-5, QDate(2017, 1, 14), {11, 12}}, {-5, QDate(2017, 1, 13), {}},
        {-7, QDate(), {18}},              {-8, QDate(), {9, 10}},             {-9, QDate(2017, 6, 1), {15, 16}},
        {-9, QDate(2016, 6, 1), {}},      {-10, QDate(2017, 3, 1), {13, 14}}, {-11, QDate(2017, 1, 14), {19, 20}},
        {-12, QDate(2017, 1, 14), {21}},  {-13, QDate(2017, 1, 15), {}},      {-14, QDate(), {23}},
        {-15, QDate(), {24}},             {-6, QDate(), {}},                  {-99, QDate(), {}},
    };
    int id = 1;
    for (const auto& c : cases) {
        message(id, c.kind, 0, c.date);
        EXPECT_EQ(codes(id), c.expected) << "kind " << c.kind;
        ++id;
    }
    message(50, -1, 522);
    EXPECT_EQ(codes(50), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(codes(51), std::vector<int>{});  // no such message
}

TEST_F(InboxAnswers, NegotiateOfferAppearsOnceTheLinkIsClosed)
{
    message(1, -6);
    EXPECT_EQ(codes(1), std::vector<int>{});
    m_links[{1, 5}].answered = true;
    EXPECT_EQ(codes(1), std::vector<int>{17});
    m_links.clear();
    EXPECT_EQ(codes(1), std::vector<int>{});  // no inbox link at all
}

TEST_F(InboxAnswers, TradeOfferLinksFollowTheOffer)
{
    m_offers[0] = TradeOfferInfo{1, 0, 1, false, QDate()};  // a transfer offered to the manager's team
    message(1, 0);
    m_team.unreadMessageFlag = true;
    EXPECT_EQ(codes(1), (std::vector<int>{4, 5}));
    EXPECT_FALSE(m_team.unreadMessageFlag);
    m_offers[0].trade = true;
    EXPECT_EQ(codes(1), (std::vector<int>{3, 5, 6}));
    m_offers[0].status = 0;
    EXPECT_EQ(codes(1), (std::vector<int>{5, 6}));

    m_offers[1] = TradeOfferInfo{0, 1, 5, true, QDate()};  // the manager's proposal, accepted by the computer
    message(2, 1);
    EXPECT_EQ(codes(2), (std::vector<int>{3, 5, 6}));
    m_offers[1].status = 1;
    EXPECT_EQ(codes(2), std::vector<int>{6});

    // "Discuss Trade" makes the offer the one the trade screen shows and leaves the message open.
    EXPECT_EQ(ProcessInboxAnswer(1, 6).tradeOfferId, std::optional<int32_t>(0));
    EXPECT_FALSE(m_links[std::make_pair(1, 5)].answered);
    EXPECT_FALSE(ProcessInboxAnswer(1, 5).tradeOfferId);
    EXPECT_EQ(m_offers[0].status, 3);
    EXPECT_TRUE(m_links[std::make_pair(1, 5)].answered);
    EXPECT_EQ(codes(1), std::vector<int>{});
    m_offers[1].status = 2;
    m_links[{2, 5}].answered = false;
    EXPECT_EQ(codes(2), std::vector<int>{});
}

TEST_F(InboxAnswers, AnswersAppendTheirReplyAndCloseTheMessage)
{
    const QString line = QStringLiteral("<br>_________________________________________________");
    const struct {
        int32_t kind;
        int32_t textId;
        QDate date;
        int32_t code;
        const char* reply;
    } cases[] = {
        {-1, 522, QDate(2017, 1, 14), 2, "<br><br>You have ignored the incident."},
        {-5, 0, QDate(2017, 1, 14), 12, "<br><br>You have rejected the offer."},
        {-10, 0, QDate(2017, 2, 1), 14, "<br><br>Offer rejected."},
        {-9, 0, QDate(2017, 2, 1), 16, "<br><br>Offer rejected."},
        {-11, 0, QDate(2017, 1, 14), 19, "<br><br>You have accepted the offer."},
        {-8, 0, QDate(2017, 1, 14), 10, "<br><br>Offersheet withdrawn."},
    };
    int id = 1;
    for (const auto& c : cases) {
        message(id, c.kind, c.textId, c.date);
        ProcessInboxAnswer(id, c.code);
        EXPECT_EQ(m_bodies[id].toStdString(), (line + QString::fromUtf8(c.reply)).toStdString()) << c.code;
        EXPECT_TRUE(m_links[std::make_pair(id, 5)].answered) << c.code;
        // The same answer again, from the old link: nothing more happens.
        ProcessInboxAnswer(id, c.code);
        EXPECT_EQ(m_bodies[id].toStdString(), (line + QString::fromUtf8(c.reply)).toStdString()) << c.code;
        ++id;
    }
    // Codes that only pass an id on to the screens, or do nothing.
    message(20, -5);
    EXPECT_EQ(ProcessInboxAnswer(20, 11).teamId, std::optional<int32_t>(1));
    message(21, -9, 0, QDate(2017, 3, 1));
    EXPECT_EQ(ProcessInboxAnswer(21, 15).staffId, std::optional<int32_t>(1));
    message(22, -6);
    m_links[{22, 5}].answered = true;
    EXPECT_EQ(ProcessInboxAnswer(22, 17).playerId, std::optional<int32_t>(1));
    message(23, -12);
    ProcessInboxAnswer(23, 6);  // not an answer of this message
    EXPECT_FALSE(m_links[std::make_pair(23, 5)].answered);
    ProcessInboxAnswer(23, 21);
    EXPECT_TRUE(m_bodies[23].isEmpty());
    EXPECT_TRUE(m_links[std::make_pair(23, 5)].answered);

    // A retired manager answers nothing.
    message(24, -5);
    m_manager.retired = true;
    ProcessInboxAnswer(24, 12);
    EXPECT_TRUE(m_bodies[24].isEmpty());
    EXPECT_FALSE(m_links[std::make_pair(24, 5)].answered);
}

TEST_F(InboxAnswers, ATradeIsCarriedOutOnceAndOnlyForItsOwnOffer)
{
    m_offers[0] = TradeOfferInfo{1, 0, 1, true, QDate(2017, 1, 10)};
    message(1, 0);
    ProcessInboxAnswer(1, 3);
    EXPECT_EQ(m_executed, std::vector<int32_t>{0});
    EXPECT_TRUE(m_bodies[1].contains(QStringLiteral("You have accepted this trade."))) << qPrintable(m_bodies[1]);
    // The old link clicked again, or the same offer refused afterwards: nothing.
    ProcessInboxAnswer(1, 3);
    ProcessInboxAnswer(1, 5);
    EXPECT_EQ(m_executed, std::vector<int32_t>{0});
    EXPECT_EQ(m_offers[0].status, 1);

    // An offer refused meanwhile, or closed, offers nothing and carries nothing out.
    m_offers[1] = TradeOfferInfo{1, 0, 3, true, QDate(2017, 1, 10)};
    message(2, 1);
    ProcessInboxAnswer(2, 3);
    m_offers[2] = TradeOfferInfo{1, 0, 2, true, QDate(2017, 1, 10)};
    message(3, 2);
    ProcessInboxAnswer(3, 3);
    // The slot of an older letter holds a newer offer now: the letter's answers do not reach it.
    m_offers[3] = TradeOfferInfo{1, 0, 1, true, QDate(2017, 1, 15)};
    message(4, 3, 0, QDate(2017, 1, 12));
    EXPECT_EQ(codes(4), std::vector<int>{});
    ProcessInboxAnswer(4, 3);
    EXPECT_EQ(m_executed, std::vector<int32_t>{0});

    // A trade the checked road refuses (a player moved meanwhile) says why instead of "accepted".
    m_offers[5] = TradeOfferInfo{1, 0, 1, true, QDate(2017, 1, 10)};
    message(6, 5);
    m_tradeRefusal = QStringLiteral("Berg is no longer under contract with Lakeside & Co.");
    ProcessInboxAnswer(6, 3);
    EXPECT_EQ(m_executed, (std::vector<int32_t>{0, 5}));
    EXPECT_TRUE(m_bodies[6].contains(QStringLiteral("Berg is no longer under contract with Lakeside &amp; Co.")))
        << qPrintable(m_bodies[6]);
    EXPECT_FALSE(m_bodies[6].contains(QStringLiteral("You have accepted")));
}

TEST_F(InboxAnswers, CriticismDrawsThePlayersReaction)
{
    const QString line = QStringLiteral("<br>_________________________________________________");
    std::set<std::string> replies;
    g_Random.seed(3);
    g_Random.reload();
    for (int id = 1; id <= 20; ++id) {
        message(id, -1, 522);
        ProcessInboxAnswer(id, 0);
        EXPECT_TRUE(m_bodies[id].startsWith(line + QStringLiteral("<br><br>You have criticized him publicly.")));
        replies.insert(m_bodies[id].toStdString());
    }
    EXPECT_EQ(replies.size(), 2u);
    EXPECT_EQ(m_criticismNews, 20);
    EXPECT_EQ(m_events.size(), 20u);  // event 30, or 29 after 30 days less
    EXPECT_EQ(std::count(m_events.begin(), m_events.end(), 29), int(m_shortened.size()));

    // The player no longer exists: the first line and the closed link all the same.
    g_PlayerList.clear();
    message(30, -1, 522);
    ProcessInboxAnswer(30, 1);
    EXPECT_EQ(m_bodies[30], line + QStringLiteral("<br><br>You have criticized him internally."));
    EXPECT_TRUE(m_links[std::make_pair(30, 5)].answered);
}

TEST_F(InboxAnswers, RejectingAJobOfferCostsTheOwnersConfidence)
{
    CPersonal owner;
    owner.job = JOB_TEAM_OWNER;
    owner.teamId = 1;
    owner.confidence = 60;
    g_PersonalList << &owner;
    // The answer names the club and leaves its owner's record to the command the window's road makes.
    message(1, -10, 0, QDate(2017, 2, 1));
    EXPECT_EQ(ProcessInboxAnswer(1, 14).turnedDownClubId, std::optional<int32_t>(1));
    EXPECT_EQ(owner.confidence, 60);
    EXPECT_TRUE(m_links[std::make_pair(1, 5)].answered);
    message(2, -10, 0, QDate(2017, 2, 1));
    answerInboxMessage(2, 14);
    EXPECT_EQ(owner.confidence, 35);
    message(3, -10, 0, QDate(2017, 2, 1));
    owner.confidence = 25;
    answerInboxMessage(3, 14);
    EXPECT_EQ(owner.confidence, 25);
    answerInboxMessage(3, 14);  // answered already: no second drop
    owner.confidence = 60;
    answerInboxMessage(2, 14);
    EXPECT_EQ(owner.confidence, 60);
    EXPECT_FALSE(ProcessInboxAnswer(3, 14).turnedDownClubId);
    g_PersonalList.removeAll(&owner);
}

}  // namespace
