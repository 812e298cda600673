// The inbox without widgets: the message opened first, date rows, stepping over them, read-all under a filter,
// deleting (an offer's message declines the offer) and the fact boxes of messages whose objects are gone.
#include "app/news/inbox_list.h"

#include "ai/trade_offer.h"
#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "support/fixture_world.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

// A small world with a human manager (staff 0) of the first club and an open game holding his inbox.
class InboxList : public ::testing::Test
{
protected:
    InboxList() : m_previousDatabase(g_DATABASE)
    {
        g_DATABASE = &db;
        manager = new CPersonal;
        manager->id = 0;
        manager->teamId = world.teams.at(0)->id;
        manager->humanManager = true;
        manager->unreadMessages = 0;
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = 0;
    }
    ~InboxList() override
    {
        db.ClearMessages();  // the links as well
        qDeleteAll(g_TradeOfferList);
        g_TradeOfferList.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        g_CurrentManagerIndex = -1;
        g_DATABASE = m_previousDatabase;
    }

    // A message in the manager's inbox, dated `daysAgo` before today.
    Message* letter(int daysAgo, bool read, int32_t category = CategoryGeneralNews)
    {
        auto* m = new Message;
        m->date = rkv_test::FixtureWorld::kToday.addDays(-daysAgo);
        m->category = category;
        m->SetTitle(QStringLiteral("Letter"));
        m->SetBody(QStringLiteral("Body"));
        db.AddMessage(m);
        m->id = int32_t(db.m_lMessages.indexOf(m)) + 1;
        auto* link = new MessageLink;
        link->messageId = m->id;
        link->personId = manager->GetId();
        link->read = read;
        db.AddMessageLink(link);
        if (!read)
            ++manager->unreadMessages;
        return m;
    }
    MessageLink* linkOf(const Message* m) const { return db.FindMessageLink(m->id, manager->GetId()); }
    QList<Message*> inbox(int filter = kInboxAllMessages) const
    {
        return inboxListedMessages(InboxMode::Inbox, -1, -1, filter);
    }

    rkv_test::FixtureWorld world;
    DATABASE db{QString()};
    CPersonal* manager = nullptr;

private:
    DATABASE* m_previousDatabase;
};

}  // namespace

TEST_F(InboxList, TheMessageOpenedFirstIsTheNewestWhateverIsRead)
{
    // Newest first: A (today), B (yesterday), C (two days ago); the top letter opens whichever of them are read.
    struct Case
    {
        bool readA, readB, readC;
    };
    const Case cases[] = {
        {false, false, true},
        {true, true, true},
        {false, false, false},
        {true, false, false},
        {true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.readA << c.readB << c.readC);
        Message* ms[] = {letter(2, c.readC), letter(0, c.readA), letter(1, c.readB)};
        const QList<Message*> list = inbox();
        ASSERT_EQ(list.size(), 3);
        EXPECT_EQ(list.at(0), ms[1]);
        EXPECT_EQ(list.at(2), ms[0]);
        EXPECT_EQ(firstInboxMessageId(list), ms[1]->id);
        db.ClearMessages();  // the links as well
    }
    EXPECT_EQ(firstInboxMessageId({}), -1);
}

TEST_F(InboxList, OneDateRowPerDayAndTheHigherIdFirstWithinADay)
{
    Message* older = letter(1, true);
    Message* sameDayLow = letter(0, true);
    Message* sameDayHigh = letter(0, true);
    Message* hidden = letter(3, true);
    hidden->hidden = true;
    const QVector<InboxRow> rows = inboxRows(inbox());
    ASSERT_EQ(rows.size(), 6);
    EXPECT_TRUE(rows[0].isDateRow());
    EXPECT_EQ(rows[0].date, rkv_test::FixtureWorld::kToday);
    EXPECT_EQ(rows[1].message, sameDayHigh);
    EXPECT_EQ(rows[2].message, sameDayLow);
    EXPECT_TRUE(rows[3].isDateRow());
    EXPECT_EQ(rows[4].message, older);
    EXPECT_EQ(rows[5].message, hidden);  // kept out of the news lists: no date row of its own
    EXPECT_EQ(inboxRowOf(rows, older->id), 4);
    EXPECT_EQ(inboxRowOf(rows, 999), -1);
}

TEST_F(InboxList, PageDownSkipsDateRowsAndPageUpWaitsForAStep)
{
    letter(0, true);
    letter(0, true);
    letter(1, true);
    // Rows: 0 date, 1 msg, 2 msg, 3 date, 4 msg.
    const QVector<InboxRow> rows = inboxRows(inbox());
    ASSERT_EQ(rows.size(), 5);
    // After a click (remembered row -1) Page Down opens the first message; Page Up does nothing.
    EXPECT_EQ(nextInboxMessageRow(rows, -1), 1);
    EXPECT_EQ(prevInboxMessageRow(rows, -1), -1);
    EXPECT_EQ(prevInboxMessageRow(rows, 0), -1);
    // From the last message of a day over the next date row to the first of the following day, and back.
    EXPECT_EQ(nextInboxMessageRow(rows, 2), 4);
    EXPECT_EQ(prevInboxMessageRow(rows, 4), 2);
    EXPECT_EQ(prevInboxMessageRow(rows, 1), -1);
    EXPECT_EQ(nextInboxMessageRow(rows, 4), -1);
}

TEST_F(InboxList, ReadAllUnderAFilterReadsOnlyTheListed)
{
    Message* trade1 = letter(0, false, CategoryTransactions);
    Message* trade2 = letter(1, false, CategoryTransactions);
    Message* general = letter(1, false, CategoryGeneralNews);
    Message* award = letter(2, true, CategoryAwards);
    ASSERT_EQ(manager->unreadMessages, 3);
    const QList<Message*> listed = inbox(kInboxTransactions);
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(readAllInboxMessages(listed, manager), 2);
    EXPECT_TRUE(linkOf(trade1)->read);
    EXPECT_TRUE(linkOf(trade2)->read);
    EXPECT_FALSE(linkOf(general)->read);
    EXPECT_TRUE(linkOf(award)->read);
    EXPECT_EQ(manager->unreadMessages, 1);
    // The unread filter now lists only the general message.
    EXPECT_EQ(inbox(kInboxUnreadMessages), QList<Message*>{general});
}

TEST_F(InboxList, ShowingAMessageMarksItReadOnce)
{
    Message* m = letter(0, false);
    EXPECT_TRUE(markInboxMessageRead(m->id, manager));
    EXPECT_FALSE(markInboxMessageRead(m->id, manager));
    EXPECT_EQ(manager->unreadMessages, 0);
    EXPECT_FALSE(markInboxMessageRead(4711, manager));  // no link: nothing
}

TEST_F(InboxList, DeletingAnOffersMessageDeclinesAPendingOffer)
{
    struct Case
    {
        uint16_t status;
        uint16_t answerDelay;
        uint16_t after;
    };
    const Case cases[] = {
        {TRADE_STATUS_PROPOSED, 0, TRADE_STATUS_REFUSED},  // awaits the manager's answer: declined
        {TRADE_STATUS_AGREED, 0, TRADE_STATUS_REFUSED},
        {TRADE_STATUS_CLOSED, 0, TRADE_STATUS_CLOSED},     // already done: unchanged
        {TRADE_STATUS_BY_HUMAN, 3, TRADE_STATUS_BY_HUMAN}, // its answer is still being thought over
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        auto* offer = new TradeOffer;
        offer->id = g_TradeOfferList.size();
        offer->status = c.status;
        offer->answerDelay = c.answerDelay;
        g_TradeOfferList.append(offer);
        Message* m = letter(0, false, CategoryTransactions);
        m->action = offer->id;
        const uint16_t unread = manager->unreadMessages;
        EXPECT_TRUE(deleteInboxMessage(m, true, manager));
        EXPECT_EQ(offer->status, c.after);
        EXPECT_EQ(manager->unreadMessages, unread - 1);
        EXPECT_FALSE(inbox().contains(m));
    }
}

TEST_F(InboxList, DeleteAllDeclinesEveryListedOfferAndCountsTheUnread)
{
    auto* offer = new TradeOffer;
    offer->id = 0;
    offer->status = TRADE_STATUS_PROPOSED;
    g_TradeOfferList.append(offer);
    Message* tradeMessage = letter(0, false, CategoryTransactions);
    tradeMessage->action = 0;
    letter(1, true);
    letter(2, false);
    EXPECT_EQ(deleteAllInboxMessages(inbox(), manager), 2);
    EXPECT_EQ(manager->unreadMessages, 0);
    EXPECT_EQ(offer->status, TRADE_STATUS_REFUSED);
    EXPECT_TRUE(inbox().isEmpty());
    EXPECT_EQ(firstInboxMessageId(inbox()), -1);
}

TEST_F(InboxList, FactBoxesByPriorityAndNoneForObjectsThatAreGone)
{
    world.generateRosters();
    CTeam* club = world.teams.at(1);
    CTeam* other = world.teams.at(2);
    CPlayer* player = world.rosterOf(club).first();

    Message aboutTwoClubs;
    aboutTwoClubs.AddTeam(club->id);
    aboutTwoClubs.AddTeam(other->id);
    QVector<InboxFactBox> boxes = inboxFactBoxes(inboxFacts(aboutTwoClubs));
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0].team, club);
    EXPECT_EQ(boxes[1].team, other);

    // A club sending about itself: the second box shows the other club of its slots.
    Message fromClub;
    fromClub.senderKind = SenderTeam;
    fromClub.senderId = club->id;
    fromClub.AddTeam(club->id);
    fromClub.AddTeam(other->id);
    boxes = inboxFactBoxes(inboxFacts(fromClub));
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[1].team, other);

    Message clubPlayerLeague;
    clubPlayerLeague.AddTeam(club->id);
    clubPlayerLeague.AddPlayer(player->id);
    clubPlayerLeague.AddLeague(world.league->m_iId);
    boxes = inboxFactBoxes(inboxFacts(clubPlayerLeague));
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0].kind, InboxFactBox::Team);
    EXPECT_EQ(boxes[1].kind, InboxFactBox::Player);
    EXPECT_EQ(boxes[1].player, player);

    // Sender, club, player and league that no longer exist: no boxes, nothing read out of bounds.
    Message orphan;
    orphan.senderKind = SenderStaff;
    orphan.senderId = 999;
    orphan.AddTeam(999);
    orphan.AddPlayer(99999);
    orphan.AddLeague(77);
    orphan.SetBody(QStringLiteral("<a href=player_retired#42>gone</a> <a href=player#99999>gone</a>"));
    const InboxFacts facts = inboxFacts(orphan);
    EXPECT_EQ(facts.team, nullptr);
    EXPECT_EQ(facts.player, nullptr);
    EXPECT_EQ(facts.staff, nullptr);
    EXPECT_EQ(facts.league, nullptr);
    EXPECT_TRUE(inboxFactBoxes(facts).isEmpty());
    EXPECT_TRUE(inboxLinkedPlayers(orphan.GetBody()).isEmpty());
    for (int32_t kind : {int32_t(SenderTeam), int32_t(SenderPlayer), int32_t(SenderLeague), int32_t(SenderTournament),
                         int32_t(SenderWorld), int32_t(17)}) {
        orphan.senderKind = kind;
        EXPECT_TRUE(inboxFactBoxes(inboxFacts(orphan)).isEmpty()) << kind;
    }
}

TEST_F(InboxList, ARetiredPlayerFromTheSlotOrTheTextAndLinkedActivePlayers)
{
    world.generateRosters();
    QList<CPlayer*> retired;
    for (int i = 0; i < 4; ++i)
        retired.append(new CPlayer);
    g_RetiredPlayerList = retired;
    Message m;
    m.AddPlayer(-5);
    InboxFacts facts = inboxFacts(m);
    EXPECT_EQ(facts.player, retired.at(3));
    EXPECT_TRUE(facts.playerRetired);

    Message byText;
    byText.SetBody(QStringLiteral("<a href=player_retired#1>legend</a>"));
    facts = inboxFacts(byText);
    EXPECT_EQ(facts.player, retired.at(1));

    const QList<CPlayer*> roster = world.rosterOf(world.teams.at(0));
    const QString body = QStringLiteral("<a href=player#%1 style=\"x\">A</a> and <a href=player#%2>B</a> "
                                        "<a href=player_career#%3>C</a>")
                             .arg(roster.at(2)->id)
                             .arg(roster.at(0)->id)
                             .arg(roster.at(1)->id);
    EXPECT_EQ(inboxLinkedPlayers(body), (QList<CPlayer*>{roster.at(2), roster.at(0)}));
    g_RetiredPlayerList.clear();
    qDeleteAll(retired);
}

TEST_F(InboxList, FilterEntriesAndModes)
{
    EXPECT_EQ(inboxFilterEntries().size(), 7);
    EXPECT_EQ(inboxFilterIndex(2018), 5);
    EXPECT_EQ(inboxFilterIndex(2016), 0);  // understood, not offered
    EXPECT_EQ(inboxModeOf(-1, -1), InboxMode::Inbox);
    EXPECT_EQ(inboxModeOf(3, 2), InboxMode::TeamNews);
    EXPECT_EQ(inboxModeOf(-1, 0), InboxMode::LeagueNews);
}

TEST_F(InboxList, TheFollowUpOfAnAnswer)
{
    world.generateRosters();
    const ScreenRequest inbox = ScreenRequest::news(1, -1, -1);
    struct Case
    {
        int code;
        ScreenRequest screen;
        DialogRequest dialog;
    };
    const Case cases[] = {
        {3, inbox, {}},
        {5, inbox, {}},
        {6, ScreenRequest::tradeOffer(), {}},
        {11, inbox, DialogRequest::applyForJob(1, -1)},  // no such letter: no sender
        {13, inbox, DialogRequest::applyForJob(1, -1)},
        {15, inbox, DialogRequest::signStaff(1, -1)},
        {17, ScreenRequest::contractOffer(), {}},
        {18, ScreenRequest::scouting(), {}},
        {24, inbox, DialogRequest::changeNumbers(1)},
        {99, inbox, {}},
    };
    for (const Case& c : cases) {
        const InboxFollowUpRequest next = inboxAnswerFollowUp(1, c.code);
        EXPECT_EQ(next.screen, c.screen) << c.code << ": " << qPrintable(next.screen.describe());
        EXPECT_EQ(next.dialog, c.dialog) << c.code << ": " << qPrintable(next.dialog.describe());
        EXPECT_EQ(next.opensDialog(), c.dialog.kind != DialogRequest::None) << c.code;
    }

    // "Finalize Offer": the contract of the offer's player, only when a human club bought him.
    CPlayer* player = world.rosterOf(world.teams.at(1)).first();
    auto* offer = new TradeOffer;
    offer->id = 0;
    offer->mainPlayerId = player->id;
    offer->isTrade = false;  // "Finalize Offer" answers a transfer
    offer->proposerTeamId = world.teams.at(2)->id;
    offer->partnerTeamId = world.teams.at(1)->id;
    g_TradeOfferList.append(offer);
    Message* m = letter(0, false, CategoryTransactions);
    m->action = 0;
    g_SelectedPlayerId = -1;
    EXPECT_EQ(inboxAnswerFollowUp(m->id, 4).screen, ScreenRequest::news(m->id, -1, -1));
    EXPECT_EQ(g_SelectedPlayerId, -1);
    world.teams.at(1)->humanTeam = true;  // the human club sold him: nothing to sign
    EXPECT_EQ(inboxAnswerFollowUp(m->id, 4).screen, ScreenRequest::news(m->id, -1, -1));
    world.teams.at(2)->humanTeam = true;
    EXPECT_EQ(inboxAnswerFollowUp(m->id, 4).screen, ScreenRequest::contractOffer());
    EXPECT_FALSE(inboxAnswerFollowUp(m->id, 4).opensDialog());
    EXPECT_EQ(g_SelectedPlayerId, player->id);
    g_SelectedPlayerId = -1;
    EXPECT_EQ(inboxAnswerFollowUp(4711, 4).screen, ScreenRequest::news(4711, -1, -1));  // no such message
    // "Discuss Trade": the trade page on the letter's offer.
    EXPECT_EQ(inboxAnswerFollowUp(m->id, 6).screen, ScreenRequest::tradeOffer(0));
}

TEST_F(InboxList, AStoryReplyToAMessageWithoutAStoryDoesNothing)
{
    Message* m = letter(0, false);
    const QString body = m->GetBody();
    EXPECT_FALSE(answerInboxStoryline(m->id, 0));
    m->storyId = 3;  // a story the game does not hold
    EXPECT_FALSE(answerInboxStoryline(m->id, 0));
    EXPECT_FALSE(answerInboxStoryline(4711, 0));
    EXPECT_EQ(m->GetBody(), body);
    EXPECT_EQ(m->storyId, 3);
    EXPECT_EQ(inboxMessageText(*m), body);  // and no reply links under it
}
