// Back and Next on the running program replay the requests the history slots keep: a club's page left for another
// club's page comes back for its own club, with the window's selection and the top bar following it.
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/shell/base_screen.h"
#include "app/shell/screen_base.h"
#include "support/fixture_world.h"
#include "support/screen_requests.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/roster/roster_screen.h"
#include "ui/screens/team/team_home_screen.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

class HistoryRequests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game = std::make_unique<rkv_test::OpenGame>(fx);
        base = game->base;
        ASSERT_NE(base, nullptr);
        bar = base->upperArea();
        ASSERT_NE(bar, nullptr);
        base->closeDialog();
        settle();
        resetScreenHistory();
    }
    void TearDown() override
    {
        base->closeCurrentScreen();
        settle();
        game.reset();
        fx.stop();
    }
    void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    CTeam* club(int i) const { return game->world->teams.at(i); }
    template <class Screen>
    Screen* current() const
    {
        return qobject_cast<Screen*>(base->currentScreen());
    }
    void click(QPushButton* button)
    {
        bar->UpdateUpperArea();
        ASSERT_TRUE(button->isEnabled());
        button->click();
        settle();
    }

    rkv_test::ConnectionGuard guard;
    rkv_test::ShellFixture fx;
    std::unique_ptr<rkv_test::OpenGame> game;
    BaseScreen* base = nullptr;
    UpperArea* bar = nullptr;
};

}  // namespace

TEST_F(HistoryRequests, BackAfterAnotherClubsPageShowsTheFirstClubsPageAgain)
{
    openScreen(ScreenRequest::teamHome(club(0)->id));
    settle();
    ASSERT_NE(current<TeamHomeScreen>(), nullptr);
    ASSERT_EQ(current<TeamHomeScreen>()->team(), club(0));

    // Another club's roster: the navigator makes that club the selection.
    openScreen(ScreenRequest::roster().ofClub(club(2)->id));
    settle();
    ASSERT_NE(current<RosterScreen>(), nullptr);
    EXPECT_EQ(current<RosterScreen>()->team(), club(2));
    EXPECT_EQ(g_CurrentTeam, club(2)->id);
    // The slot of the page left keeps the request it was opened with, its club the subject.
    ASSERT_EQ(g_HistoryCount, 1);
    EXPECT_EQ(g_ScreenHistory.at(0).screenId, ScreenId::TeamHome);
    EXPECT_EQ(g_ScreenHistory.at(0).request.club, club(0)->id);
    EXPECT_EQ(g_ScreenHistory.at(0).request.league, -1);  // a club's page: the league is not its subject

    // Back: the first club's home page, for the first club, the window's selection and the top bar with it.
    PassingScreenNavigator navigator;
    click(bar->backButton());
    ASSERT_NE(current<TeamHomeScreen>(), nullptr);
    EXPECT_EQ(current<TeamHomeScreen>()->team(), club(0));
    EXPECT_EQ(g_CurrentTeam, club(0)->id);
    ASSERT_EQ(navigator.requests.size(), 1);
    ScreenRequest replayed = ScreenRequest::forHistorySlot(ScreenId::TeamHome, false).ofClub(club(0)->id);
    replayed.nationalView = 0;  // a club of the clubs' list
    EXPECT_EQ(navigator.last(), replayed);
    EXPECT_TRUE(bar->headlineLabel()->text().contains(club(0)->GetName(), Qt::CaseInsensitive))
        << bar->headlineLabel()->text().toStdString();

    // Next: the second club's roster again, that club selected.
    navigator.clear();
    click(bar->nextButton());
    ASSERT_NE(current<RosterScreen>(), nullptr);
    EXPECT_EQ(current<RosterScreen>()->team(), club(2));
    EXPECT_EQ(g_CurrentTeam, club(2)->id);
    ASSERT_EQ(navigator.requests.size(), 1);
    EXPECT_EQ(navigator.last().club, club(2)->id);
    EXPECT_TRUE(navigator.last().history);
}

// A page asked for again on view for another club (a club link on the club's home page) keeps the newer club in its
// slot: Back to it shows the club it was left on.
TEST_F(HistoryRequests, APageAskedForAgainForAnotherClubKeepsTheNewerClub)
{
    openScreen(ScreenRequest::teamHome(club(0)->id));
    settle();
    TeamHomeScreen* home = current<TeamHomeScreen>();
    ASSERT_NE(home, nullptr);
    base->links()->open(QStringLiteral("TEAMINFO#%1").arg(club(1)->id));
    settle();
    ASSERT_EQ(current<TeamHomeScreen>(), home);
    ASSERT_EQ(home->team(), club(1));
    EXPECT_EQ(home->openingRequest().club, club(1)->id);

    openScreen(ScreenRequest::roster().ofClub(club(3)->id));
    settle();
    click(bar->backButton());
    ASSERT_NE(current<TeamHomeScreen>(), nullptr);
    EXPECT_EQ(current<TeamHomeScreen>()->team(), club(1));
    EXPECT_EQ(g_CurrentTeam, club(1)->id);
}
