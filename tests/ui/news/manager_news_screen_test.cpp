// The inbox in the running program: opened through the framework on a small game, the message it opens first with
// its answer links and fact boxes, Page Down and Up and Delete from the keys' signals, a filter and read-all from
// the real widgets and the top bar, an answer link carried out, and pictures of it on the X server.
#include "ai/trade_offer.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "database/database.h"
#include "foundation/chelper.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "support/fixture_world.h"
#include "support/open_world_hooks.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/question_dialog.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/news/manager_news_screen.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/news_labels.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QUrl>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Four clubs in their colours, the manager in control of the first, and four letters:
//   1 (two days ago, read)   the league about club 1 and one of its players
//   2 (yesterday, unread)    club 2 offers a trade to the manager's club (offer 0, awaiting his answer)
//   3 (yesterday, unread)    a player's contract news
//   4 (today, unread)        an award
// Listed newest first with date rows: date, 4, date, 3, 2, date, 1. The message above the first read one, 2,
// opens first.
class InboxGame
{
public:
    InboxGame() : world(4)
    {
        world.generateRosters();
        const QColor colours[][2] = {{QColor(0, 45, 98), QColor(200, 16, 46)},
                                     {QColor(0, 104, 71), QColor(255, 255, 255)},
                                     {QColor(120, 0, 30), QColor(240, 180, 0)},
                                     {QColor(20, 20, 20), QColor(250, 70, 22)}};
        for (int i = 0; i < world.teams.size(); ++i) {
            CTeam* team = world.teams.at(i);
            team->primaryColour = colours[i][0];
            team->secondaryColour = colours[i][1];
            team->textColour = QColor(Qt::white);
            team->logo = std::make_unique<QImage>(logoOf(*team));
        }
        manager = new CPersonal;
        manager->id = 0;
        manager->teamId = world.teams.at(0)->id;
        manager->humanManager = true;
        manager->unreadMessages = 0;
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = 0;
        g_DATABASE = &database;

        offer = new TradeOffer;
        offer->id = 0;
        offer->proposerTeamId = world.teams.at(2)->id;
        offer->partnerTeamId = world.teams.at(0)->id;
        offer->status = TRADE_STATUS_PROPOSED;
        g_TradeOfferList.append(offer);

        const QDate today = rkv_test::FixtureWorld::kToday;
        CPlayer* star = world.rosterOf(world.teams.at(1)).first();
        Message* m = letter(today.addDays(-2), true, CategoryGeneralNews, "League honours for a rising forward",
                            QStringLiteral("The league names <a href=player#%1>%2</a> its player of the month.")
                                .arg(star->id)
                                .arg(star->GetFullName()));
        m->senderKind = SenderLeague;
        m->senderId = world.league->m_iId;
        m->AddTeam(world.teams.at(1)->id);
        m->AddPlayer(star->id);
        m->delivery = DeliverToSubscribers;

        m = letter(today.addDays(-1), false, CategoryTransactions, "Trade proposal",
                   QStringLiteral("We would like to discuss a trade with your club."), true);
        m->senderKind = SenderTeam;
        m->senderId = world.teams.at(2)->id;
        m->AddTeam(world.teams.at(2)->id);
        m->AddTeam(world.teams.at(0)->id);
        m->action = offer->id;

        CPlayer* own = world.rosterOf(world.teams.at(0)).at(2);
        m = letter(today.addDays(-1), false, CategoryContracts, "Contract talks",
                   QStringLiteral("My agent will be in touch."));
        m->senderKind = SenderPlayer;
        m->senderId = own->id;

        m = letter(today, false, CategoryAwards, "Goalie of the week", QStringLiteral("Congratulations."));
        m->senderKind = SenderWorld;
        m->AddLeague(world.league->m_iId);
    }
    ~InboxGame()
    {
        database.ClearMessages();
        g_DATABASE = nullptr;
        qDeleteAll(g_TradeOfferList);
        g_TradeOfferList.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        g_CurrentManagerIndex = -1;
    }

    Message* letter(const QDate& date, bool read, int32_t category, const char* title, const QString& body,
                    bool needsAnswer = false)
    {
        auto* m = new Message;
        m->date = date;
        m->category = category;
        m->delivery = DeliverToRecipient;
        m->recipientId = manager->GetId();
        m->SetTitle(QLatin1String(title));
        m->SetBody(body);
        database.AddMessage(m);
        m->id = int32_t(database.m_lMessages.indexOf(m)) + 1;
        auto* link = new MessageLink;
        link->messageId = m->id;
        link->personId = manager->GetId();
        link->read = read;
        link->popUp = needsAnswer;
        database.AddMessageLink(link);
        if (!read)
            ++manager->unreadMessages;
        messages.append(m);
        return m;
    }
    MessageLink* linkOf(int i) const { return database.FindMessageLink(messages.at(i)->id, manager->GetId()); }

    static QImage logoOf(const CTeam& team)
    {
        QImage image(90, 90, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(team.GetPrimaryColor());
        painter.setPen(QPen(team.GetSecondaryColor(), 6));
        painter.drawEllipse(4, 4, 82, 82);
        return image;
    }

    rkv_test::FixtureWorld world;
    DATABASE database{QStringLiteral("Inbox Game.lg")};
    CPersonal* manager = nullptr;
    TradeOffer* offer = nullptr;
    QList<Message*> messages;  // in the order above: 1, 2, 3, 4
};

// The program started with the small game entered and the inbox opened through the framework.
class InboxScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fx.start());
        base = fx.baseScreen();
        base->closeDialog();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        game = std::make_unique<InboxGame>();
        base->showUpperArea(true);
        base->upperArea()->SetUpperArea();
        base->upperArea()->UpdateUpperArea();
        // Most tests start on the trade proposal, asked for as a stop of the day's run asks for its letter.
        base->openScreen(ScreenRequest::news(game->messages.at(1)->id, -1, -1));
    }
    void TearDown() override
    {
        base->closeCurrentScreen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        game.reset();
        fx.stop();
    }

    ManagerNewsScreen* inbox() const { return qobject_cast<ManagerNewsScreen*>(base->currentScreen()); }
    int shownId() const { return inbox()->findChildren<HeaderLabel*>(QStringLiteral("news_content_header")).at(1)->text().toInt(); }
    QString shownText() const { return inbox()->findChild<QTextBrowser*>(QStringLiteral("news_text"))->toHtml(); }
    int idOf(int letter) const { return game->messages.at(letter - 1)->id; }
    int visiblePanels() const
    {
        int n = 0;
        for (NewsFactLabel* panel : inbox()->findChildren<NewsFactLabel*>())
            n += panel->isVisibleTo(inbox()) ? 1 : 0;
        return n;
    }

    rkv_test::ShellFixture fx;
    BaseScreen* base = nullptr;
    std::unique_ptr<InboxGame> game;
};

}  // namespace

// Opened without a letter asked for, the inbox shows its newest letter, at the top of the list, which stands at its
// top: not the oldest unread one, many rows down with the newer letters above it out of sight.
TEST_F(InboxScreen, OpensOnTheNewestLetterWithTheListAtItsTop)
{
    base->openHomeScreen(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(inbox(), nullptr);
    game->linkOf(1)->read = false;
    ++game->manager->unreadMessages;
    // A day's run leaves many unread letters, newer than the ones the inbox held.
    for (int i = 0; i < 15; ++i)
        game->letter(rkv_test::FixtureWorld::kToday, false, CategoryGeneralNews, "League notice",
                     QStringLiteral("Notice %1.").arg(i));
    const int newest = game->messages.last()->id;
    base->openScreen(ScreenRequest::news(-1, -1, -1));
    ASSERT_NE(inbox(), nullptr);
    EXPECT_EQ(inbox()->currentMessage(), newest);
    EXPECT_EQ(shownId(), newest);
    EXPECT_EQ(inbox()->rememberedRow(), 1);  // under today's date row
    EXPECT_TRUE(game->database.FindMessageLink(newest, game->manager->GetId())->read);
    EXPECT_FALSE(game->linkOf(1)->read) << "the older letters stay unread";
    auto* table = inbox()->findChild<Table*>(QStringLiteral("news_table"));
    ASSERT_NE(table, nullptr);
    ASSERT_GT(table->verticalScrollBar()->maximum(), 0) << "the list is longer than it shows";
    EXPECT_EQ(table->verticalScrollBar()->value(), 0) << "the list stands at its top";
    EXPECT_TRUE(table->viewport()->rect().contains(table->visualItemRect(table->topLevelItem(1)).center()));
    // Page Down goes on to the next letter below it.
    emit base->topBarRequests()->nextNews();
    EXPECT_EQ(inbox()->currentMessage(), game->messages.at(game->messages.size() - 2)->id);
}

TEST_F(InboxScreen, ALetterAskedForOpensWithItsAnswersAndTwoClubBoxes)
{
    ASSERT_NE(inbox(), nullptr);
    EXPECT_EQ(inbox()->mode(), InboxMode::Inbox);
    EXPECT_EQ(inbox()->currentMessage(), idOf(2));
    EXPECT_EQ(shownId(), idOf(2));
    EXPECT_TRUE(shownText().contains(QStringLiteral("Reject Trade"))) << shownText().toStdString();
    auto* table = inbox()->findChild<Table*>(QStringLiteral("news_table"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->topLevelItemCount(), 7);
    EXPECT_EQ(inbox()->rememberedRow(), 4);
    // Shown is read: the counter and the top bar's news icon follow.
    EXPECT_TRUE(game->linkOf(1)->read);
    EXPECT_EQ(game->manager->unreadMessages, 2);
    EXPECT_EQ(base->upperArea()->newsCounterLabel()->text(), QStringLiteral("2"));
    // The sending club and the manager's club, each in a box of its own.
    const QList<TeamNewsLabel*> teams = inbox()->findChildren<TeamNewsLabel*>();
    int shownTeams = 0;
    for (TeamNewsLabel* box : teams)
        shownTeams += box->isVisibleTo(inbox()) ? 1 : 0;
    EXPECT_EQ(shownTeams, 2);
    EXPECT_EQ(visiblePanels(), 2);
}

TEST_F(InboxScreen, PageDownAndUpStepOverTheDateRows)
{
    ASSERT_NE(inbox(), nullptr);
    emit base->topBarRequests()->nextNews();  // over the date row of two days ago
    EXPECT_EQ(inbox()->currentMessage(), idOf(1));
    EXPECT_EQ(inbox()->rememberedRow(), 6);
    emit base->topBarRequests()->nextNews();  // the last: stays
    EXPECT_EQ(inbox()->currentMessage(), idOf(1));
    const int expected[] = {2, 3, 4, 4};  // up to the newest, then nothing more
    for (int letter : expected) {
        emit base->topBarRequests()->prevNews();
        EXPECT_EQ(inbox()->currentMessage(), idOf(letter));
    }
    // The player linked in the league's letter is the browse list while it is shown, and his box with the club's.
    emit base->topBarRequests()->nextNews();
    emit base->topBarRequests()->nextNews();
    emit base->topBarRequests()->nextNews();
    EXPECT_EQ(inbox()->currentMessage(), idOf(1));
    ASSERT_EQ(g_BrowseList.size(), 1);
    EXPECT_EQ(g_BrowseList.first()->id, game->messages.at(0)->playerIds[0]);
    EXPECT_EQ(visiblePanels(), 2);
}

TEST_F(InboxScreen, HoveringAPlayerLinkRaisesHisCardBesideTheText)
{
    ASSERT_NE(inbox(), nullptr);
    auto* text = inbox()->findChild<QTextBrowser*>(QStringLiteral("news_text"));
    QSignalSpy open(inbox(), SIGNAL(OpenPlayerPopup(int, bool)));
    QSignalSpy close(inbox(), SIGNAL(ClosePlayerPopup()));
    emit text->highlighted(QUrl(QStringLiteral("player#12")));
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open.at(0).at(0).toInt(), 12);
    EXPECT_FALSE(open.at(0).at(1).toBool());
    emit text->highlighted(QUrl(QStringLiteral("player_retired#3")));
    ASSERT_EQ(open.size(), 2);
    EXPECT_TRUE(open.at(1).at(1).toBool());
    emit text->highlighted(QUrl());  // off the link
    emit text->highlighted(QUrl(QStringLiteral("team#1")));
    EXPECT_EQ(close.size(), 2);
    EXPECT_EQ(open.size(), 2);
}

TEST_F(InboxScreen, TheKeysPageDownPageUpAndDeleteOnTheWindow)
{
    ASSERT_NE(inbox(), nullptr);
    QTest::keyRelease(base, Qt::Key_PageDown);
    EXPECT_EQ(inbox()->currentMessage(), idOf(1));
    QTest::keyRelease(base, Qt::Key_PageUp);
    EXPECT_EQ(inbox()->currentMessage(), idOf(2));
    QTest::keyRelease(base, Qt::Key_Delete);
    EXPECT_EQ(game->offer->status, TRADE_STATUS_REFUSED);
    EXPECT_FALSE(inbox()->listedMessages().contains(game->messages.at(1)));
}

// Home goes to the newest letter at the top of the list and End to the oldest at its bottom, on the window's keys.
TEST_F(InboxScreen, HomeGoesToTheTopOfTheListAndEndToItsBottom)
{
    ASSERT_NE(inbox(), nullptr);
    ASSERT_EQ(inbox()->currentMessage(), idOf(2));
    QTest::keyRelease(base, Qt::Key_Home);
    EXPECT_EQ(inbox()->currentMessage(), idOf(4));
    EXPECT_EQ(inbox()->rememberedRow(), 1);
    auto* table = inbox()->findChild<Table*>(QStringLiteral("news_table"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->verticalScrollBar()->value(), 0) << "the list stands at its top";
    QTest::keyRelease(base, Qt::Key_End);
    EXPECT_EQ(inbox()->currentMessage(), idOf(1));
    EXPECT_EQ(inbox()->rememberedRow(), 6);
    QTest::keyRelease(base, Qt::Key_Home);
    EXPECT_EQ(inbox()->currentMessage(), idOf(4));
}

// The manager's own inbox shows no strip: the tactics' strip left on by the screen before goes when F10 opens the
// inbox, and the roster's when Back returns to it.
TEST_F(InboxScreen, NoStripOfTheScreenLeftStaysOverTheInbox)
{
    ASSERT_NE(inbox(), nullptr);
    resetScreenHistory();
    base->openScreen(ScreenRequest::tactics().withStrip());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(base->currentScreen(), nullptr);
    ASSERT_EQ(base->currentScreen()->screenId(), ScreenId::Tactics);
    ASSERT_NE(base->upperArea()->subMenuStrip, nullptr);
    game->database.m_bGameLoaded = true;  // the club keys act in an open game
    QTest::keyRelease(base, Qt::Key_F10);
    game->database.m_bGameLoaded = false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(inbox(), nullptr);
    EXPECT_EQ(base->upperArea()->subMenuStrip, nullptr) << "the tactics' strip stays over the inbox";

    base->openScreen(ScreenRequest::roster(-1, -1).withStrip());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(base->currentScreen()->screenId(), ScreenId::Roster);
    ASSERT_NE(base->upperArea()->subMenuStrip, nullptr);
    base->upperArea()->BackSlot();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(inbox(), nullptr);
    EXPECT_EQ(base->upperArea()->subMenuStrip, nullptr) << "the roster's strip stays over the inbox";
}

TEST_F(InboxScreen, AClickOnARowThenPageDownFromTheFirstMessage)
{
    ASSERT_NE(inbox(), nullptr);
    auto* table = inbox()->findChild<Table*>(QStringLiteral("news_table"));
    QTreeWidgetItem* row = table->topLevelItem(3);  // letter 3
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(row).center());
    EXPECT_EQ(inbox()->currentMessage(), idOf(3));
    EXPECT_EQ(inbox()->rememberedRow(), -1);
    emit base->topBarRequests()->prevNews();  // nothing before a step was made
    EXPECT_EQ(inbox()->currentMessage(), idOf(3));
    emit base->topBarRequests()->nextNews();  // the first message of the list
    EXPECT_EQ(inbox()->currentMessage(), idOf(4));
    // A date row clicked keeps the message.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->topLevelItem(0)).center());
    EXPECT_EQ(inbox()->currentMessage(), idOf(4));
}

TEST_F(InboxScreen, DeleteDeclinesThePendingOfferAndTheListGoesOn)
{
    ASSERT_NE(inbox(), nullptr);
    ASSERT_EQ(inbox()->currentMessage(), idOf(2));
    emit base->topBarRequests()->deleteNews();
    EXPECT_EQ(game->offer->status, TRADE_STATUS_REFUSED);
    EXPECT_FALSE(inbox()->listedMessages().contains(game->messages.at(1)));
    EXPECT_EQ(inbox()->listedMessages().size(), 3);
    EXPECT_NE(inbox()->currentMessage(), idOf(2));
    // The top bar's "Delete All Messages" empties the list; the unread ones leave the counter.
    emit base->upperArea()->deleteAllMessages();
    EXPECT_TRUE(inbox()->listedMessages().isEmpty());
    EXPECT_EQ(game->manager->unreadMessages, 0);
    EXPECT_TRUE(base->upperArea()->newsCounterLabel()->isHidden());
    // Nothing left: Delete and Page Down do nothing.
    emit base->topBarRequests()->deleteNews();
    emit base->topBarRequests()->nextNews();
    EXPECT_EQ(inbox()->findChild<Table*>(QStringLiteral("news_table"))->topLevelItemCount(), 0);
}

TEST_F(InboxScreen, ReadAllUnderTheTransactionsFilterOfTheComboBox)
{
    ASSERT_NE(inbox(), nullptr);
    auto* filter = inbox()->findChild<ComboBox*>(QStringLiteral("NewsTableContentBox"));
    ASSERT_NE(filter, nullptr);
    ASSERT_EQ(filter->count(), 7);
    EXPECT_EQ(filter->itemText(2), QStringLiteral("Transactions"));
    // The unread filter first: the three unread less the one shown.
    emit filter->activated(1);
    EXPECT_EQ(inbox()->filterCode(), 2011);
    EXPECT_EQ(inbox()->listedMessages().size(), 2);
    emit filter->activated(2);
    EXPECT_EQ(inbox()->filterCode(), 2012);
    ASSERT_EQ(inbox()->listedMessages(), QList<Message*>{game->messages.at(1)});
    game->linkOf(1)->read = false;  // as if it had not been shown
    ++game->manager->unreadMessages;
    emit base->upperArea()->readAllMessages();
    EXPECT_TRUE(game->linkOf(1)->read);
    EXPECT_FALSE(game->linkOf(2)->read);
    EXPECT_FALSE(game->linkOf(3)->read);
    EXPECT_EQ(game->manager->unreadMessages, 2);
}

TEST_F(InboxScreen, AnAnswerLinkIsCarriedOutAndTheMessageStaysOnView)
{
    ASSERT_NE(inbox(), nullptr);
    auto* text = inbox()->findChild<QTextBrowser*>(QStringLiteral("news_text"));
    emit text->anchorClicked(QUrl(QStringLiteral("pmanswer#%1/5").arg(idOf(2)), QUrl::TolerantMode));
    EXPECT_EQ(game->offer->status, TRADE_STATUS_REFUSED);
    ASSERT_NE(inbox(), nullptr);
    EXPECT_EQ(inbox()->currentMessage(), idOf(2));
    EXPECT_TRUE(shownText().contains(QStringLiteral("You have rejected this trade.")));
    EXPECT_FALSE(shownText().contains(QStringLiteral("Complete Trade")));  // answered: no more links
}

TEST_F(InboxScreen, AMessageWhoseObjectsAreGoneShowsNoFactBoxes)
{
    ASSERT_NE(inbox(), nullptr);
    Message* orphan = game->letter(rkv_test::FixtureWorld::kToday, false, CategoryGeneralNews, "Lost letter",
                                   QStringLiteral("<a href=player#99999>nobody</a>"));
    orphan->senderKind = SenderStaff;
    orphan->senderId = 555;
    orphan->AddTeam(777);
    orphan->AddPlayer(99999);
    orphan->AddLeague(66);
    base->openScreen(ScreenRequest::news(orphan->id, -1, -1));  // on view: the message is set and shown
    EXPECT_EQ(inbox()->currentMessage(), orphan->id);
    EXPECT_EQ(shownId(), orphan->id);
    EXPECT_EQ(visiblePanels(), 0);
    EXPECT_TRUE(g_BrowseList.isEmpty());
    // A message id that names nothing: the list's first choice is shown instead.
    base->openScreen(ScreenRequest::news(4711, -1, -1));
    EXPECT_EQ(inbox()->currentMessage(), orphan->id);  // the newest, and read since it was shown
    EXPECT_EQ(shownId(), orphan->id);
}

// A staff member's letter about a goalie: neither has a picture of his own, and each box shows the program's default
// portrait of his kind (not an empty frame).
TEST_F(InboxScreen, APlayerAndAStaffMemberWithoutPicturesShowTheDefaultPortraitsInTheirBoxes)
{
    ASSERT_NE(inbox(), nullptr);
    // The small game is entered without a load, which installs the open game's answers to the core's hooks.
    rkv_test::ScopedOpenWorldHooks hooks;
    ASSERT_FALSE(g_CHelper->defaultGoaliePicture.isNull());
    ASSERT_FALSE(g_CHelper->defaultPersonnelPicture.isNull());
    CPlayer* goalie = nullptr;
    for (CPlayer* player : game->world.rosterOf(game->world.teams.at(1)))
        if (player->Position == POSITION_GOALIE)
            goalie = player;
    ASSERT_NE(goalie, nullptr);
    auto* scout = new CPersonal;
    scout->id = 1;
    scout->teamId = game->world.teams.at(0)->id;
    g_PersonalList.append(scout);
    Message* report = game->letter(rkv_test::FixtureWorld::kToday, false, CategoryGeneralNews, "Scouting report",
                                   QStringLiteral("A goalie worth a look."));
    report->senderKind = SenderStaff;
    report->senderId = scout->id;
    report->AddPlayer(goalie->id);
    base->openScreen(ScreenRequest::news(report->id, -1, -1));
    ASSERT_EQ(inbox()->currentMessage(), report->id);

    const auto boxPicture = [this](NewsFactLabel* box) {
        EXPECT_TRUE(box->isVisibleTo(inbox()));
        const QLabel* picture = box->findChild<QLabel*>(QStringLiteral("player_pic"));
        const QPixmap pixmap = picture ? picture->pixmap(Qt::ReturnByValue) : QPixmap();
        return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    };
    PlayerNewsLabel* playerBox = nullptr;
    for (PlayerNewsLabel* box : inbox()->findChildren<PlayerNewsLabel*>())
        if (box->isVisibleTo(inbox()))
            playerBox = box;
    PersonnelNewsLabel* staffBox = nullptr;
    for (PersonnelNewsLabel* box : inbox()->findChildren<PersonnelNewsLabel*>())
        if (box->isVisibleTo(inbox()))
            staffBox = box;
    ASSERT_NE(playerBox, nullptr);
    ASSERT_NE(staffBox, nullptr);
    const QImage goaliePicture = boxPicture(playerBox);
    const QImage staffPicture = boxPicture(staffBox);
    ASSERT_FALSE(goaliePicture.isNull()) << "the player's box shows an empty frame";
    ASSERT_FALSE(staffPicture.isNull()) << "the staff member's box shows an empty frame";
    EXPECT_EQ(goaliePicture, g_CHelper->defaultGoaliePicture.convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(staffPicture, g_CHelper->defaultPersonnelPicture.convertToFormat(QImage::Format_ARGB32));
}

TEST_F(InboxScreen, TeamNewsOfTheSelectedClub)
{
    ASSERT_NE(inbox(), nullptr);
    // The league's letter about club 1 went to subscribers: it is club 1's news.
    g_CurrentTeam = game->world.teams.at(1)->id;
    base->openScreen(ScreenRequest::news(-1, g_CurrentTeam, -1));
    ASSERT_NE(inbox(), nullptr);
    EXPECT_EQ(inbox()->mode(), InboxMode::TeamNews);
    EXPECT_EQ(inbox()->listedMessages(), QList<Message*>{game->messages.at(0)});
    EXPECT_EQ(inbox()->currentMessage(), idOf(1));

    // Left for the home page, which selects the manager's own club: Back shows club 1's news again, club 1 selected.
    const int club = g_CurrentTeam;
    resetScreenHistory();
    base->openHomeScreen(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(g_CurrentTeam, club);
    base->upperArea()->BackSlot();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(inbox(), nullptr);
    EXPECT_EQ(inbox()->mode(), InboxMode::TeamNews);
    EXPECT_EQ(inbox()->teamNewsTeam(), club);
    EXPECT_EQ(g_CurrentTeam, club);
    EXPECT_EQ(inbox()->listedMessages(), QList<Message*>{game->messages.at(0)});
}

TEST_F(InboxScreen, TheTopBarButtonsReadAllAndDeleteAllAfterTheQuestion)
{
    ASSERT_NE(inbox(), nullptr);
    UpperArea* bar = base->upperArea();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(bar->inboxButton(i)->isVisibleTo(bar)) << i;
    QTest::mouseClick(bar->inboxButton(0), Qt::LeftButton);  // "Read All Messages"
    EXPECT_EQ(game->manager->unreadMessages, 0);
    EXPECT_FALSE(bar->inboxButton(0)->isEnabled());  // nothing left unread
    QTest::mouseClick(bar->inboxButton(1), Qt::LeftButton);  // "Delete All Messages" asks first
    auto* question = qobject_cast<QuestionDialog*>(base->currentDialog());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->question(), int(QuestionDialog::kDeleteAllMessages));
    EXPECT_EQ(inbox()->listedMessages().size(), 4);
    question->okReactionSlot();
    EXPECT_TRUE(inbox()->listedMessages().isEmpty());
    EXPECT_EQ(game->offer->status, TRADE_STATUS_REFUSED);
    EXPECT_FALSE(bar->inboxButton(1)->isEnabled());
}

TEST_F(InboxScreen, RebuiltFromItsHistoryEntry)
{
    ASSERT_NE(inbox(), nullptr);
    // Message, filter, remembered row, team and league values, in this order.
    ScreenHistoryEntry entry;
    entry.screenId = ScreenId::ManagerNews;
    entry.values = {idOf(2), 2012, 1, -1, -1};
    ManagerNewsScreen restored(entry, base);
    EXPECT_EQ(restored.filterCode(), 2012);
    EXPECT_EQ(restored.findChild<ComboBox*>(QStringLiteral("NewsTableContentBox"))->currentIndex(), 2);
    restored.updateScreen();
    EXPECT_EQ(restored.listedMessages(), QList<Message*>{game->messages.at(1)});
    EXPECT_EQ(restored.currentMessage(), idOf(2));
    EXPECT_EQ(restored.rememberedRow(), 1);  // the row of the message under its date row
    EXPECT_EQ(restored.mode(), InboxMode::Inbox);
}

TEST_F(InboxScreen, BackFromTheHomePageRestoresTheFilterAndTheMessage)
{
    ASSERT_NE(inbox(), nullptr);
    resetScreenHistory();
    emit inbox()->findChild<ComboBox*>(QStringLiteral("NewsTableContentBox"))->activated(2);  // "Transactions"
    base->openHomeScreen(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the inbox stores its state
    ASSERT_EQ(inbox(), nullptr);
    base->upperArea()->BackSlot();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(inbox(), nullptr);
    EXPECT_EQ(inbox()->filterCode(), 2012);
    EXPECT_EQ(inbox()->currentMessage(), idOf(2));
    EXPECT_EQ(inbox()->listedMessages(), QList<Message*>{game->messages.at(1)});
}

namespace {

class ManagerNewsOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
};

}  // namespace

TEST_F(ManagerNewsOnX, TheInboxWithAMessageAndItsFactBoxes)
{
    const QSize sizes[] = {QSize(1440, 900), QSize(1280, 768)};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        rkv_test::ShellFixture fx;
        Main* window = fx.startForWindow(size);
        ASSERT_EQ(window->size(), size);
        BaseScreen* base = fx.baseScreen();
        base->closeDialog();
        {
            InboxGame game;
            base->showUpperArea(true);
            base->upperArea()->SetUpperArea();
            base->upperArea()->UpdateUpperArea();
            // The league's letter: a club box and a player box beside it.
            base->openScreen(ScreenRequest::news(game.messages.at(0)->id, -1, -1));
            auto* inbox = qobject_cast<ManagerNewsScreen*>(base->currentScreen());
            ASSERT_NE(inbox, nullptr);
            int panels = 0;
            for (NewsFactLabel* panel : inbox->findChildren<NewsFactLabel*>())
                panels += panel->isVisibleTo(inbox) ? 1 : 0;
            EXPECT_EQ(panels, 2);
            // The letter's id has room for six digits: a long game's inbox counts into the ten thousands.
            int idLabels = 0;
            for (QLabel* label : inbox->findChildren<QLabel*>(QStringLiteral("news_content_header"))) {
                bool number = false;
                label->text().toInt(&number);
                if (!number)
                    continue;
                ++idLabels;
                EXPECT_LE(label->fontMetrics().horizontalAdvance(QStringLiteral("323014")), label->width());
            }
            EXPECT_EQ(idLabels, 1);
            const QStringList cut = rkv_test::cutTexts(inbox);
            for (const QString& line : cut)
                EXPECT_FALSE(line.contains(QLatin1String("news_content_header"))) << qPrintable(line);
            for (int i = 0; i < 5; ++i) {
                QCoreApplication::processEvents();
                QTest::qWait(20);
            }
            const QPixmap picture = window->grab();
            ASSERT_FALSE(picture.isNull());
            const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                                 QStringLiteral("/inbox_%1x%2.png").arg(size.width()).arg(size.height());
            EXPECT_TRUE(picture.save(path)) << path.toStdString();
            const QStringList problems = rkv_test::layoutProblems(inbox);
            EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
            base->closeCurrentScreen();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        fx.stop();
    }
}

// The staff member's letter about a goalie, both without pictures: the boxes show the default portraits, on the
// full-HD screen and in the preferred window.
TEST_F(ManagerNewsOnX, TheDefaultPortraitsInTheFactBoxes)
{
    const QSize sizes[] = {QSize(1920, 1080), QSize(1440, 900)};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        rkv_test::ShellFixture fx;
        Main* window = fx.startForWindow(size);
        ASSERT_EQ(window->size(), size);
        BaseScreen* base = fx.baseScreen();
        base->closeDialog();
        {
            InboxGame game;
            rkv_test::ScopedOpenWorldHooks hooks;  // as a load installs them
            CPlayer* goalie = nullptr;
            for (CPlayer* player : game.world.rosterOf(game.world.teams.at(1)))
                if (player->Position == POSITION_GOALIE)
                    goalie = player;
            ASSERT_NE(goalie, nullptr);
            auto* scout = new CPersonal;
            scout->id = 1;
            scout->teamId = game.world.teams.at(0)->id;
            g_PersonalList.append(scout);
            Message* report = game.letter(rkv_test::FixtureWorld::kToday, false, CategoryGeneralNews,
                                          "Scouting report", QStringLiteral("A goalie worth a look."));
            report->senderKind = SenderStaff;
            report->senderId = scout->id;
            report->AddPlayer(goalie->id);
            base->showUpperArea(true);
            base->upperArea()->SetUpperArea();
            base->upperArea()->UpdateUpperArea();
            base->openScreen(ScreenRequest::news(report->id, -1, -1));
            auto* inbox = qobject_cast<ManagerNewsScreen*>(base->currentScreen());
            ASSERT_NE(inbox, nullptr);
            int pictures = 0;
            for (NewsFactLabel* panel : inbox->findChildren<NewsFactLabel*>()) {
                const QLabel* picture = panel->findChild<QLabel*>(QStringLiteral("player_pic"));
                if (panel->isVisibleTo(inbox) && picture && !picture->pixmap(Qt::ReturnByValue).isNull())
                    ++pictures;
            }
            EXPECT_EQ(pictures, 2);
            for (int i = 0; i < 5; ++i) {
                QCoreApplication::processEvents();
                QTest::qWait(20);
            }
            const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                                 QStringLiteral("/inbox_default_portraits_%1x%2.png").arg(size.width()).arg(size.height());
            EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
            base->closeCurrentScreen();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        fx.stop();
    }
}
