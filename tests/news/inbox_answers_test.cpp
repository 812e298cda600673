// Tests of the inbox answer links and the answers' plans (what each answer writes), over a small message store.
#include "database/database.h"
#include "foundation/globals.h"
#include "news/inbox_answers.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Messages, inbox links and trade offers kept in maps behind the inbox services' look-ups.
class InboxAnswers : public ::testing::Test
{
protected:
    // Points the global world, lists and inbox services at members of the fixture, after saving
    // the world and services that TearDown puts back. A test then only fills the three maps and
    // asks for links or plans.
    void SetUp() override
    {
        m_previousWorld = g_WorldState;
        m_world.current_date = QDate(2017, 1, 15);
        m_world.current_year = 2016;
        g_WorldState = &m_world;
        // Each team's id equals its position in g_TeamList, so the order of appending below has to
        // stay as it is.
        m_team.id = 0;
        m_other.id = 1;
        g_TeamList << &m_team << &m_other;
        // The id differs from the manager's position, 0, in g_PersonalList. Inbox links are keyed
        // by the id, so code that mixed up the two would find no link.
        m_manager.id = 5;
        m_manager.teamId = 0;
        m_manager.retired = false;
        g_PersonalList << &m_manager;
        g_CurrentManagerIndex = 0;
        g_PlayerList << &m_player;

        m_previous = g_InboxServices;
        // The look-ups read the maps at call time, so a test can change a message, link or offer
        // between two calls. A miss returns false and leaves the output untouched.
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
        g_InboxServices.findTradeOffer = [this](int32_t index, TradeOfferInfo& out) {
            auto it = m_offers.find(index);
            if (it == m_offers.end())
                return false;
            out = it->second;
            return true;
        };
    }
    void TearDown() override
    {
        // The look-ups capture this fixture, so they must not outlive it. The lists hold addresses
        // of members and are cleared without deleting.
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
        // The two ids differ on purpose: a plan that shows 0 took the first player, and one that
        // shows 1 took the sender.
        info.firstPlayerId = 0;
        info.senderId = 1;
        m_messages[id] = info;
        // The 5 is the manager's id. Calling this again for the same message opens its link again.
        m_links[{id, 5}] = InboxLinkInfo{true, false};
    }

    // The plan of the answer its link's number names.
    InboxAnswerPlan plan(int32_t id, int32_t number)
    {
        // A number that names no answer fails the test here, before a plan is made from it.
        InboxAnswerCode code;
        EXPECT_TRUE(inboxAnswerCode(number, code)) << number;
        return planInboxAnswer(id, code);
    }

    // The answer codes of the message's links, in order.
    std::vector<int> codes(int32_t id)
    {
        std::vector<int> out;
        const QString text = GetInboxAnswerLinks(id);
        int at = 0;
        // Each round starts searching behind the previous marker, and indexOf returns -1 when none
        // is left. A message without links gives an empty vector.
        while ((at = text.indexOf(QStringLiteral("pmanswer#"), at)) >= 0) {
            // Skips the nine characters of the marker. In "pmanswer#3/7 style=", the text up to
            // the slash is the message id 3, and the text from there to the space is the code 7.
            at += 9;
            const int slash = text.indexOf(QLatin1Char('/'), at);
            const int end = text.indexOf(QLatin1Char(' '), slash);
            // Checks along the way that every link carries the id of the message it was built for.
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
    // Storyline links depend on the inbox link too: once it is answered, the same two answers give
    // no text at all.
    m_links[{3, 5}].answered = true;
    EXPECT_EQ(GetStorylineAnswerLinks(3, answers).toStdString(), "");
}

TEST_F(InboxAnswers, DecisionKindsAndTheirDateRules)
{
    // The world's date is 15 January 2017. Kind -5 still has its answers for a letter of the 14th
    // but not for one of the 13th, while kind -4 keeps them for a letter of May 2016. Rows with a
    // null date cover kinds whose result is expected without one.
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
        // Every row gets its own message id, so no row can see the link state of another.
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
    // The reverse of the other kinds: -6 shows nothing while its link is open and code 17 once it
    // is answered.
    m_links[{1, 5}].answered = true;
    EXPECT_EQ(codes(1), std::vector<int>{17});
    // A missing link is not the same as an answered one, so code 17 goes away again.
    m_links.clear();
    EXPECT_EQ(codes(1), std::vector<int>{});  // no inbox link at all
}

TEST_F(InboxAnswers, TradeOfferLinksFollowTheOffer)
{
    m_offers[0] = TradeOfferInfo{1, 0, 1, false, QDate()};  // a transfer offered to the manager's team
    // An answer kind of 0 or more is the index of a trade offer, here m_offers[0].
    message(1, 0);
    // Set by hand because building the links has a side effect: it clears the flag of the
    // manager's team.
    m_team.unreadMessageFlag = true;
    EXPECT_EQ(codes(1), (std::vector<int>{4, 5}));
    EXPECT_FALSE(m_team.unreadMessageFlag);
    // The same offer as a trade is accepted with code 3 instead of 4, and gains code 6 for
    // discussing it.
    m_offers[0].trade = true;
    EXPECT_EQ(codes(1), (std::vector<int>{3, 5, 6}));
    // Status 0 takes away only the acceptance, code 3. Rejecting and discussing stay.
    m_offers[0].status = 0;
    EXPECT_EQ(codes(1), (std::vector<int>{5, 6}));

    m_offers[1] = TradeOfferInfo{0, 1, 5, true, QDate()};  // the manager's proposal, accepted by the computer
    message(2, 1);
    EXPECT_EQ(codes(2), (std::vector<int>{3, 5, 6}));
    // Status 1 gave 3, 5 and 6 on the offer received above. On the manager's own proposal it
    // leaves only 6, so the direction of the offer counts as well as its status.
    m_offers[1].status = 1;
    EXPECT_EQ(codes(2), std::vector<int>{6});

    // "Discuss Trade" makes the offer the one the trade screen shows and leaves the message open.
    const InboxAnswerPlan discuss = plan(1, 6);
    EXPECT_EQ(discuss.subject.tradeOfferId, std::optional<int32_t>(0));
    EXPECT_EQ(discuss.change, InboxAnswerChange::None);
    EXPECT_FALSE(discuss.markAnswered);
    EXPECT_FALSE(discuss.appendReply);
    const InboxAnswerPlan reject = plan(1, 5);
    // The plan has two offer fields: the one in subject is what a screen should show, and the one
    // beside change is what the change acts on. A rejection fills only the second.
    EXPECT_FALSE(reject.subject.tradeOfferId);
    EXPECT_EQ(reject.change, InboxAnswerChange::RejectOffer);
    EXPECT_EQ(reject.tradeOfferId, 0);
    EXPECT_TRUE(reject.markAnswered);
    EXPECT_TRUE(reject.reply.endsWith(QStringLiteral("<br><br>You have rejected this trade.")));
    m_offers[0].status = 3;  // refused: its letter, still open, offers nothing
    EXPECT_EQ(codes(1), std::vector<int>{});
    m_offers[1].status = 2;
    // Makes sure the link is open, so the empty result comes from status 2 alone.
    m_links[{2, 5}].answered = false;
    EXPECT_EQ(codes(2), std::vector<int>{});
}

TEST_F(InboxAnswers, AnswersAppendTheirReplyAndCloseTheMessage)
{
    using C = InboxAnswerChange;
    const QString line = QStringLiteral("<br>_________________________________________________");
    // A playerId or clubId of -1 means that the change concerns none. For the offer sheets the
    // player is 1, the message's sender, and for kind -10 the sender is the club.
    const struct {
        int32_t kind;
        int32_t textId;
        QDate date;
        int32_t code;
        const char* reply;
        InboxAnswerChange change;
        int32_t playerId;  // of the change
        int32_t clubId;
    } cases[] = {
        {-1, 522, QDate(2017, 1, 14), 2, "<br><br>You have ignored the incident.", C::None, -1, -1},
        {-5, 0, QDate(2017, 1, 14), 12, "<br><br>You have rejected the offer.", C::None, -1, -1},
        {-10, 0, QDate(2017, 2, 1), 14, "<br><br>Offer rejected.", C::TurnDownExtension, -1, 1},
        {-9, 0, QDate(2017, 2, 1), 16, "<br><br>Offer rejected.", C::None, -1, -1},
        {-11, 0, QDate(2017, 1, 14), 19, "<br><br>You have accepted the offer.", C::None, -1, -1},
        {-8, 0, QDate(2017, 1, 14), 10, "<br><br>Offersheet withdrawn.", C::AnswerOfferSheet, 1, 0},
        {-4, 0, QDate(2017, 1, 14), 7, "<br><br>Offersheet matched.", C::AnswerOfferSheet, 1, 0},
    };
    int id = 1;
    for (const auto& c : cases) {
        message(id, c.kind, c.textId, c.date);
        const InboxAnswerPlan p = plan(id, c.code);
        EXPECT_TRUE(p.offered) << c.code;
        EXPECT_EQ(p.messageId, id);
        // The manager's id, not the position 0 that g_CurrentManagerIndex holds.
        EXPECT_EQ(p.managerId, 5);
        EXPECT_EQ(p.reply.toStdString(), (line + QString::fromUtf8(c.reply)).toStdString()) << c.code;
        EXPECT_TRUE(p.appendReply) << c.code;
        EXPECT_TRUE(p.markAnswered) << c.code;
        EXPECT_EQ(p.change, c.change) << c.code;
        EXPECT_EQ(p.playerId, c.playerId) << c.code;
        EXPECT_EQ(p.clubId, c.clubId) << c.code;
        // Once its letter is answered, the same answer from the old link plans nothing.
        m_links[std::make_pair(id, 5)].answered = true;
        EXPECT_FALSE(plan(id, c.code).offered) << c.code;
        ++id;
    }
    // Codes that only pass an id on to the screens, or do nothing.
    message(20, -5);
    // The sender's id 1 lands in teamId, staffId or playerId depending on the kind of message.
    // Code 11 leaves the letter open, since the answer is not settled by following the link.
    EXPECT_EQ(plan(20, 11).subject.teamId, std::optional<int32_t>(1));
    EXPECT_FALSE(plan(20, 11).markAnswered);
    message(21, -9, 0, QDate(2017, 3, 1));
    EXPECT_EQ(plan(21, 15).subject.staffId, std::optional<int32_t>(1));
    message(22, -6);
    // Kind -6 offers its answer only behind an answered link, so the link is closed before
    // planning.
    m_links[{22, 5}].answered = true;
    EXPECT_EQ(plan(22, 17).subject.playerId, std::optional<int32_t>(1));
    message(23, -12);
    // Code 6 is a known number, so it passes the helper's check. The plan refuses it because this
    // message doesn't list it.
    EXPECT_FALSE(plan(23, 6).offered);  // not an answer of this message
    const InboxAnswerPlan nominate = plan(23, 21);
    EXPECT_TRUE(nominate.offered);
    EXPECT_TRUE(nominate.markAnswered);
    // Closing a letter and adding a reply are separate decisions: this answer closes it without
    // any text.
    EXPECT_FALSE(nominate.appendReply);
    EXPECT_EQ(nominate.change, C::None);

    // A retired manager answers nothing.
    message(24, -5);
    // Comes last because it affects every later plan. Code 12 on an open -5 letter worked in the
    // table above, so only the retirement can refuse it here.
    m_manager.retired = true;
    const InboxAnswerPlan retired = plan(24, 12);
    EXPECT_FALSE(retired.offered);
    EXPECT_FALSE(retired.markAnswered);
    EXPECT_FALSE(retired.appendReply);
}

TEST_F(InboxAnswers, ATradeIsCarriedOutOnceAndOnlyForItsOwnOffer)
{
    // The offer's date, 10 January, is before the letter's default date of the 14th, so the letter
    // belongs to this offer.
    m_offers[0] = TradeOfferInfo{1, 0, 1, true, QDate(2017, 1, 10)};
    message(1, 0);
    InboxAnswerPlan p = plan(1, 3);
    EXPECT_EQ(p.change, InboxAnswerChange::CarryOutOffer);
    EXPECT_EQ(p.tradeOfferId, 0);
    // The plan only asks for the trade. Its final reply and whether the letter closes are filled
    // in afterwards, in place, from the outcome passed here.
    settleCarriedOutOffer(p, QString());  // the trade went through
    EXPECT_TRUE(p.markAnswered);
    EXPECT_TRUE(p.appendReply);
    EXPECT_TRUE(p.reply.contains(QStringLiteral("You have accepted this trade."))) << qPrintable(p.reply);
    // The old link clicked again, or the same offer refused afterwards: nothing.
    m_links[std::make_pair(1, 5)].answered = true;
    EXPECT_FALSE(plan(1, 3).offered);
    EXPECT_FALSE(plan(1, 5).offered);

    // An offer refused meanwhile, or closed, offers nothing and carries nothing out.
    m_offers[1] = TradeOfferInfo{1, 0, 3, true, QDate(2017, 1, 10)};
    message(2, 1);
    EXPECT_FALSE(plan(2, 3).offered);
    m_offers[2] = TradeOfferInfo{1, 0, 2, true, QDate(2017, 1, 10)};
    message(3, 2);
    EXPECT_FALSE(plan(3, 3).offered);
    // The slot of an older letter holds a newer offer now: the letter's answers do not reach it.
    m_offers[3] = TradeOfferInfo{1, 0, 1, true, QDate(2017, 1, 15)};
    message(4, 3, 0, QDate(2017, 1, 12));
    EXPECT_EQ(codes(4), std::vector<int>{});
    EXPECT_FALSE(plan(4, 3).offered);

    // A trade the checked road refuses (a player moved meanwhile) says why instead of "accepted"; the letter stays
    // open while the offer still waits, and closes when the refusal settled the offer.
    m_offers[5] = TradeOfferInfo{1, 0, 1, true, QDate(2017, 1, 10)};
    message(6, 5);
    const QString refusal = QStringLiteral("Berg is no longer under contract with Lakeside & Co.");
    p = plan(6, 3);
    // Settling changes the plan it is given, so a copy is kept to settle the same plan a second
    // time under another offer status.
    InboxAnswerPlan settled = p;
    settleCarriedOutOffer(p, refusal);
    // The reply is HTML, so the refusal's text is escaped: "&" becomes "&amp;".
    EXPECT_TRUE(p.reply.contains(QStringLiteral("Berg is no longer under contract with Lakeside &amp; Co.")))
        << qPrintable(p.reply);
    EXPECT_FALSE(p.reply.contains(QStringLiteral("You have accepted")));
    EXPECT_TRUE(p.appendReply);
    EXPECT_FALSE(p.markAnswered);
    // Changed after the plan was made. Settling the copy now closes the letter, so the status is
    // looked up at that moment and not remembered from planning.
    m_offers[5].status = 3;
    settleCarriedOutOffer(settled, refusal);
    EXPECT_TRUE(settled.markAnswered);

    // A transfer says so.
    m_offers[7] = TradeOfferInfo{1, 0, 1, false, QDate(2017, 1, 10)};
    message(8, 7);
    p = plan(8, 4);
    EXPECT_EQ(p.change, InboxAnswerChange::CarryOutOffer);
    settleCarriedOutOffer(p, QString());
    EXPECT_TRUE(p.reply.endsWith(QStringLiteral("<br><br>You have accepted this transfer."))) << qPrintable(p.reply);
}

TEST_F(InboxAnswers, CriticismDrawsThePlayersReaction)
{
    const QString line = QStringLiteral("<br>_________________________________________________");
    message(1, -1, 522);
    const InboxAnswerPlan p = plan(1, 0);
    EXPECT_EQ(p.change, InboxAnswerChange::CriticizePlayer);
    EXPECT_EQ(p.playerId, 0);
    EXPECT_EQ(p.clubId, 0);
    EXPECT_TRUE(p.markAnswered);
    EXPECT_TRUE(p.appendReply);
    // The plan holds only the manager's own line. The player's answer depends on a random draw and
    // comes separately from criticismReaction, so planning gives the same result each time.
    EXPECT_EQ(p.reply, line + QStringLiteral("<br><br>You have criticized him publicly."));

    // The reaction by the draw made after the criticism's news.
    const struct {
        bool publicly;
        double draw;
        int32_t shortenedDays;
        int32_t happinessEvent;
        const char* reply;
    } cases[] = {
        {true, 0.5, 0, 30, "<br><br>He thinks you are exaggerating and he is really dissapointed by your criticism."},
        {true, 0.51, 30, 29,
         "<br><br>He promises to work real hard to get in shape but he is a little dissapointed that you have "
         "criticized him publicly."},
        {false, 0.0, 0, 29,
         "<br><br>He thinks your are exaggerating and he is a little disappointed by your criticism."},
        {false, 0.99, 20, -1, "<br><br>He accepts your criticism and promises to work hard to get in shape."},
    };
    for (const auto& c : cases) {
        const CriticismReaction r = criticismReaction(c.publicly, c.draw);
        EXPECT_EQ(r.shortenedDays, c.shortenedDays) << c.draw;
        EXPECT_EQ(r.happinessEvent, c.happinessEvent) << c.draw;
        EXPECT_EQ(r.happinessDays, 9999) << c.draw;
        EXPECT_EQ(r.reply.toStdString(), c.reply);
    }

    // The player no longer exists: the first line and the closed link all the same, and no reaction.
    g_PlayerList.clear();
    message(30, -1, 522);
    // Code 1 is the private form of the criticism, where code 0 above was the public one.
    const InboxAnswerPlan gone = plan(30, 1);
    EXPECT_EQ(gone.change, InboxAnswerChange::None);
    EXPECT_EQ(gone.reply, line + QStringLiteral("<br><br>You have criticized him internally."));
    EXPECT_TRUE(gone.markAnswered);
}

TEST_F(InboxAnswers, RejectingAJobOfferNamesTheClubWhoseOwnerLosesConfidence)
{
    CPersonal owner;
    owner.job = JOB_TEAM_OWNER;
    // Team 1 is also the sender of the message below, so this is the owner of the club that made
    // the offer.
    owner.teamId = 1;
    owner.confidence = 60;
    g_PersonalList << &owner;
    // The plan names the club and writes nothing itself: the owner's record is the command's.
    message(1, -10, 0, QDate(2017, 2, 1));
    const InboxAnswerPlan p = plan(1, 14);
    EXPECT_EQ(p.change, InboxAnswerChange::TurnDownExtension);
    EXPECT_EQ(p.clubId, 1);
    // Still the starting value: planning changes neither the owner nor, as the next check shows,
    // the inbox link.
    EXPECT_EQ(owner.confidence, 60);
    EXPECT_FALSE(m_links[std::make_pair(1, 5)].answered);
    // The owner is a local variable, so its address has to leave the global list before the test
    // returns. The checks above are EXPECTs, which don't return early and so can't skip this.
    g_PersonalList.removeAll(&owner);
}

}  // namespace
