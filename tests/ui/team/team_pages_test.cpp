// The team pages in the running program: the Team Home icon, the team strip's tabs, a "TEAMINFO" link, TEAM
// (Info), Transaction Log and Depth each open their page for the club on view; the home page's panels follow
// another club and clear for a club without a league; a standings row, a transaction's club link and the
// roster's club card with its "Roster" button open that club's roster.
#include "app/shell/base_screen.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "support/fixture_world.h"
#include "support/screen_requests.h"
#include "support/test_environment.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/button_label.h"
#include "ui/navigation/menus/team_league_menu.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/roster/roster_screen.h"
#include "ui/screens/team/depth_charts_screen.h"
#include "ui/screens/team/team_data_screen.h"
#include "ui/screens/team/team_home_screen.h"
#include "ui/screens/team/team_info_screen.h"
#include "ui/screens/team/team_transactions_screen.h"
#include "ui/widgets/table.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QUrl>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

using rkv_test::FixtureWorld;

class TeamPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game = std::make_unique<rkv_test::OpenGame>(fx);
        base = game->base;
        ASSERT_NE(base, nullptr);
        base->closeDialog();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        farmLeague = game->world->addLeague(2);
        farm = game->world->teams.last();
        farm->parentTeams[0] = club(0)->id;
        game->world->generateRosters();
        for (CTeam* team : qAsConst(game->world->teams)) {
            team->logo = std::make_unique<QImage>(30, 30, QImage::Format_ARGB32);
            team->logo->fill(Qt::darkCyan);
        }
        g_CurrentTeam = club(0)->id;
        g_CurrentLeagueId = uint16_t(game->world->league->m_iId);
        resetScreenHistory();
        base->upperArea()->SetUpperArea();
        base->upperArea()->UpdateUpperArea();
    }
    void TearDown() override
    {
        base->closeCurrentScreen();
        for (QWidget* card : base->findChildren<TeamInfoScreen*>())
            delete card;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        game.reset();
        fx.stop();
    }
    CTeam* club(int i) const { return game->world->teams.at(i); }
    template <class Screen>
    Screen* current() const
    {
        return qobject_cast<Screen*>(base->currentScreen());
    }
    TeamLeagueMenu* openMenu()
    {
        base->upperArea()->OpenLeagueMenu();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return base->upperArea()->findChild<TeamLeagueMenu*>(QStringLiteral("UpperAreaMenu"));
    }
    QPushButton* menuButton(const QString& text, const char* name = nullptr)
    {
        TeamLeagueMenu* menu = openMenu();
        if (!menu)
            return nullptr;
        for (QPushButton* button : menu->findChildren<QPushButton*>())
            if ((name ? button->objectName() == QLatin1String(name) && button->toolTip() == text
                      : button->text() == text))
                return button;
        return nullptr;
    }
    void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    QLabel* label(QWidget* screen, const char* name) const { return screen->findChild<QLabel*>(QLatin1String(name)); }

    rkv_test::ShellFixture fx;
    std::unique_ptr<rkv_test::OpenGame> game;
    BaseScreen* base = nullptr;
    CLeague* farmLeague = nullptr;
    CTeam* farm = nullptr;
};

TEST_F(TeamPages, EveryEntryAndLinkOpensItsPageForTheClubOnView)
{
    rkv_test::ConnectionGuard guard;
    // The Team Home icon of the team menu.
    QPushButton* home = menuButton(QStringLiteral("Team Home"), "upper_area_home");
    ASSERT_NE(home, nullptr);
    home->click();
    settle();
    ASSERT_NE(current<TeamHomeScreen>(), nullptr);
    EXPECT_EQ(current<TeamHomeScreen>()->team(), club(0));

    // The strip's "Team Data" tab, then its "Team Home" tab.
    ASSERT_NE(base->upperArea()->subMenuStrip, nullptr);
    QPushButton* dataTab = base->upperArea()->subMenuStrip->findChild<QPushButton*>(QStringLiteral("_teamData"));
    ASSERT_NE(dataTab, nullptr);
    dataTab->click();
    settle();
    ASSERT_NE(current<TeamDataScreen>(), nullptr);
    EXPECT_EQ(current<TeamDataScreen>()->team(), club(0));
    {
        // The sheet's links ask for a staff member's or a player's profile with its strip, or another club's sheet.
        RecordingScreenNavigator navigator;
        TeamDataScreen* sheet = current<TeamDataScreen>();
        g_SelectedStaffId = 3;  // somebody else: the link names its own person
        sheet->openLabelLink(QUrl(QStringLiteral("person#7")));
        sheet->openLabelLink(QUrl(QStringLiteral("player_retired#12")));
        sheet->openLabelLink(QUrl(QStringLiteral("player#13")));
        sheet->openLabelLink(QUrl(QStringLiteral("team#%1").arg(club(1)->id)));
        sheet->openLabelLink(QUrl(QStringLiteral("team#%1").arg(g_TeamList.size() + 5)));  // past the list: nothing
        sheet->openLabelLink(QUrl(QStringLiteral("player#")));                              // no id: nothing
        EXPECT_EQ(navigator.requests, (QList<ScreenRequest>{ScreenRequest::staffInfo(7).withStrip(),
                                                            ScreenRequest::playerInfo(12, true, 0).withStrip(),
                                                            ScreenRequest::playerInfo(13, false, 0).withStrip(),
                                                            ScreenRequest::teamData().ofClub(club(1)->id)}));
    }
    QPushButton* homeTab = base->upperArea()->subMenuStrip->findChild<QPushButton*>(QStringLiteral("_teamHomeOverview"));
    ASSERT_NE(homeTab, nullptr);
    homeTab->click();
    settle();
    ASSERT_NE(current<TeamHomeScreen>(), nullptr);

    // A "TEAMINFO" link selects its club and refreshes the home page in place.
    TeamHomeScreen* shown = current<TeamHomeScreen>();
    base->links()->open(QStringLiteral("TEAMINFO#%1").arg(club(2)->id));
    settle();
    EXPECT_EQ(current<TeamHomeScreen>(), shown);
    EXPECT_EQ(shown->team(), club(2));
    // A link past the team list opens nothing.
    base->links()->open(QStringLiteral("TEAMINFO#%1").arg(g_TeamList.size() + 5));
    settle();
    EXPECT_EQ(current<TeamHomeScreen>(), shown);

    // TEAM (Info), Transaction Log and Depth.
    g_CurrentTeam = club(0)->id;
    const struct
    {
        const char* text;
        int id;
    } entries[] = {{"TEAM (Info)", 96}, {"Transaction Log", 58}, {"Depth", 94}};
    for (const auto& e : entries) {
        QPushButton* button = menuButton(QLatin1String(e.text));
        ASSERT_NE(button, nullptr) << e.text;
        button->click();
        settle();
        ASSERT_NE(base->currentScreen(), nullptr) << e.text;
        EXPECT_EQ(screenNumber(base->currentScreen()->screenId()), e.id) << e.text;
    }
    ASSERT_NE(current<DepthChartsScreen>(), nullptr);
    EXPECT_EQ(current<DepthChartsScreen>()->team(), club(0));
    EXPECT_GT(current<DepthChartsScreen>()->depthTable()->topLevelItemCount(), 0);
    EXPECT_LE(current<DepthChartsScreen>()->depthTable()->topLevelItemCount(), 20);
}

TEST_F(TeamPages, TheHomePageFollowsTheClubAndClearsForAClubWithoutLeague)
{
    rkv_test::ConnectionGuard guard;
    for (int i = 0; i < 2; ++i)
        game->addLeagueGame(FixtureWorld::kToday.addDays(1 + i), 0, 1 + i);
    openScreen(ScreenRequest::teamHome().withStrip());
    settle();
    TeamHomeScreen* screen = current<TeamHomeScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->nextGamesTable()->topLevelItemCount(), 2);
    EXPECT_EQ(screen->nextGamesTable()->topLevelItem(0)->text(0), QStringLiteral("Tomorrow"));
    ASSERT_EQ(screen->standingsTable()->topLevelItemCount(), 4);
    EXPECT_EQ(label(screen, "_AffiliationOneName")->text(), farm->GetLinkText(true, false, false, false));
    EXPECT_TRUE(label(screen, "_AffiliationOnePic")->isVisibleTo(screen));
    EXPECT_EQ(label(screen, "_HotOne")->text(), QStringLiteral("Nobody"));
    EXPECT_FALSE(label(screen, "_HotTwo")->isVisibleTo(screen));
    EXPECT_EQ(label(screen, "_TeamGoalsRank")->text(), QStringLiteral("t-1"));  // nobody has scored yet

    // Another club on view: its panels, not the last club's.
    g_CurrentTeam = farm->id;
    screen->retarget(ScreenSubject::selection());  // as the shell does for a new selection
    screen->updateScreen();
    EXPECT_EQ(screen->team(), farm);
    EXPECT_EQ(label(screen, "_ParentOneName")->text(), club(0)->GetLinkText(true, false, false, false));
    EXPECT_FALSE(label(screen, "_AffiliationOnePic")->isVisibleTo(screen));
    EXPECT_EQ(screen->standingsTable()->topLevelItemCount(), 2);
    EXPECT_EQ(screen->nextGamesTable()->topLevelItemCount(), 0);

    // A club without a league: every panel empty.
    farm->leagueId = 77;
    screen->updateScreen();
    EXPECT_EQ(label(screen, "_ParentOneName")->text(), QString());
    EXPECT_FALSE(label(screen, "_ParentOnePic")->isVisibleTo(screen));
    EXPECT_EQ(label(screen, "_GoalsOne")->text(), QStringLiteral("-"));
    EXPECT_EQ(label(screen, "_TeamGoalsRank")->text(), QString());
    EXPECT_EQ(screen->standingsTable()->topLevelItemCount(), 0);
    farm->leagueId = farmLeague->m_iId;
}

TEST_F(TeamPages, AStandingsRowATransactionsClubLinkAndTheClubCardOpenTheRoster)
{
    rkv_test::ConnectionGuard guard;
    openScreen(ScreenRequest::teamHome().withStrip());
    settle();
    TeamHomeScreen* home = current<TeamHomeScreen>();
    ASSERT_NE(home, nullptr);
    QTreeWidgetItem* row = nullptr;
    for (int i = 0; i < home->standingsTable()->topLevelItemCount(); ++i)
        if (home->standingsTable()->topLevelItem(i)->text(5).toInt() == club(3)->id)
            row = home->standingsTable()->topLevelItem(i);
    ASSERT_NE(row, nullptr);
    {
        PassingScreenNavigator navigator;
        home->OpenTeamSlot(row, 1);  // another mouse button: nothing
        EXPECT_TRUE(navigator.requests.isEmpty());
        EXPECT_EQ(g_CurrentTeam, club(0)->id);
        home->OpenTeamSlot(row, 0);
        settle();
        EXPECT_EQ(navigator.requests, (QList<ScreenRequest>{ScreenRequest::roster(-1, -1).ofClub(club(3)->id)}));
    }
    ASSERT_NE(current<RosterScreen>(), nullptr);
    EXPECT_EQ(g_CurrentTeam, club(3)->id);
    // The roster comes with its own strip, not the team home's left from the page it was opened on; a page of a
    // family without a strip opened the same way shows none.
    settle();
    ASSERT_NE(base->upperArea()->subMenuStrip, nullptr);
    EXPECT_EQ(base->upperArea()->subMenuStrip->type, 0);
    EXPECT_EQ(base->upperArea()->subMenuStrip->builtFor, ScreenId::Roster);
    openScreen(ScreenRequest::leagueInfo());
    settle();
    EXPECT_EQ(base->upperArea()->subMenuStrip, nullptr);
    openScreen(ScreenRequest::teamHome().withStrip());
    settle();
    ASSERT_NE(base->upperArea()->subMenuStrip, nullptr);
    EXPECT_EQ(base->upperArea()->subMenuStrip->type, 43);

    // The transaction log of club 0 with one signing: the club link asks for the roster of that club.
    ASSERT_FALSE(game->world->rosterOf(club(0)).isEmpty());
    CPlayer* signed_ = game->world->rosterOf(club(0)).first();
    PlayerTransaction t;
    t.Date = g_WorldState->current_date;
    t.Kind = 0;
    t.PersonId = signed_->id;
    t.FromTeamId = club(1)->id;
    t.ToTeamId = club(0)->id;
    t.Text = QStringLiteral("Signed");
    signed_->Transactions << t;
    g_CurrentTeam = club(0)->id;
    openScreen(ScreenRequest::teamTransactions().withStrip());
    settle();
    TeamTransactionsScreen* log = current<TeamTransactionsScreen>();
    ASSERT_NE(log, nullptr);
    ASSERT_EQ(log->table()->topLevelItemCount(), 2);
    auto* newTeam = qobject_cast<QLabel*>(log->table()->itemWidget(log->table()->topLevelItem(1), 1));
    ASSERT_NE(newTeam, nullptr);
    EXPECT_EQ(newTeam->objectName(), QStringLiteral("table_click"));
    {
        PassingScreenNavigator navigator;
        log->openLabelLinkSlot(QStringLiteral("Team#%1").arg(g_TeamList.size() + 3));  // past the list: nothing
        EXPECT_TRUE(navigator.requests.isEmpty());
        EXPECT_NE(current<TeamTransactionsScreen>(), nullptr);
        emit newTeam->linkActivated(QStringLiteral("Team#%1").arg(club(0)->id));
        settle();
        EXPECT_EQ(navigator.requests, (QList<ScreenRequest>{ScreenRequest::roster(-1, -1).ofClub(club(0)->id)}));
    }
    ASSERT_NE(current<RosterScreen>(), nullptr);

    // The roster's club card: league and affiliation, then "Roster" opens that club's roster.
    auto* infoButton = current<RosterScreen>()->findChild<QPushButton*>(QStringLiteral("teamInfoButton"));
    ASSERT_NE(infoButton, nullptr);
    ASSERT_TRUE(infoButton->isVisibleTo(current<RosterScreen>()));
    infoButton->click();
    settle();
    auto* card = base->findChild<TeamInfoScreen*>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisible());
    bool affiliation = false;
    QStringList captions;
    for (QLabel* l : card->findChildren<QLabel*>()) {
        affiliation = affiliation || l->text() == farm->GetFullName();
        captions << l->text();
    }
    EXPECT_TRUE(affiliation);
    // The card names the arena's luxury boxes "Club Seats", as its own caption always has.
    EXPECT_TRUE(captions.contains(QStringLiteral("Club Seats")));
    auto* infoTab = card->findChild<QPushButton*>(QStringLiteral("tabdown"));
    ASSERT_NE(infoTab, nullptr);
    EXPECT_FALSE(infoTab->isEnabled());
    QPushButton* rosterTab = card->findChild<QPushButton*>(QStringLiteral("tab"));
    ASSERT_NE(rosterTab, nullptr);
    PassingScreenNavigator navigator;
    rosterTab->click();
    settle();
    EXPECT_EQ(navigator.requests, (QList<ScreenRequest>{ScreenRequest::roster(-1, -1).withStrip()}));
    EXPECT_EQ(base->findChild<TeamInfoScreen*>(), nullptr);
    EXPECT_NE(current<RosterScreen>(), nullptr);
    EXPECT_EQ(g_CurrentTeam, club(0)->id);
}


// The club's card stands over the roster it was opened on and nowhere else: the next screen asked for (the same one
// too), a dialog, Escape and a click beside its panel each close it, so it is never painted over what follows.
TEST_F(TeamPages, TheClubCardClosesWithTheNextScreenADialogEscapeOrAClickBesideIt)
{
    rkv_test::ConnectionGuard guard;
    const auto openCard = [&]() -> TeamInfoScreen* {
        if (!current<RosterScreen>()) {
            base->openScreen(ScreenRequest::roster(-1, -1).withStrip());
            settle();
        }
        RosterScreen* roster = current<RosterScreen>();
        if (!roster)
            return nullptr;
        auto* infoButton = roster->findChild<QPushButton*>(QStringLiteral("teamInfoButton"));
        if (!infoButton)
            return nullptr;
        infoButton->click();
        settle();
        auto* card = base->findChild<TeamInfoScreen*>();
        return card && card->isVisible() ? card : nullptr;
    };
    const auto cardGone = [&] {
        settle();
        return base->findChildren<TeamInfoScreen*>().isEmpty();
    };
    struct Case {
        const char* what;
        std::function<void(TeamInfoScreen*)> act;
    };
    const Case cases[] = {
        {"another screen", [&](TeamInfoScreen*) { base->openScreen(ScreenRequest::finance().withStrip()); }},
        {"the roster asked for again", [&](TeamInfoScreen*) { base->openScreen(ScreenRequest::roster(-1, -1)); }},
        {"a dialog",
         [&](TeamInfoScreen*) {
             base->openMessageDialog(QStringLiteral("Attention!"), QStringLiteral("Text"), QStringLiteral("OK"),
                                     QString(), QString());
         }},
        {"Escape", [&](TeamInfoScreen* card) { QTest::keyClick(card, Qt::Key_Escape); }},
        {"a click beside the panel",
         [&](TeamInfoScreen* card) {
             // Right of the panel (1017 wide) or below it (to y 623), where the content area reaches further.
             const QPoint beside = card->width() > 1025 ? QPoint(card->width() - 3, 300)
                                                        : QPoint(300, card->height() - 3);
             ASSERT_TRUE(card->width() > 1025 || card->height() > 630) << "the content area reaches past the panel";
             QTest::mouseClick(card, Qt::LeftButton, Qt::NoModifier, beside);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TeamInfoScreen* card = openCard();
        ASSERT_NE(card, nullptr);
        c.act(card);
        EXPECT_TRUE(cardGone());
        base->closeDialog();
        settle();
    }
    // A click on the panel itself leaves it open.
    TeamInfoScreen* card = openCard();
    ASSERT_NE(card, nullptr);
    QTest::mouseClick(card, Qt::LeftButton, Qt::NoModifier, QPoint(400, 500));
    settle();
    EXPECT_NE(base->findChild<TeamInfoScreen*>(), nullptr);
}

}  // namespace
