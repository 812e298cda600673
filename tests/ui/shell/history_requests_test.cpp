// Back and Next on the running program replay the requests the history slots keep: a club's page left for another
// club's page comes back for its own club, with the window's selection and the top bar following it.
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/shell/base_screen.h"
#include "app/shell/screen_base.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/screen_requests.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/menus/team_league_menu.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/history/team_history_screens.h"
#include "ui/screens/roster/roster_screen.h"
#include "ui/screens/team/team_home_screen.h"
#include "ui/widgets/table.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>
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

// A club chosen in the top bar's team menu turns the page on view to that club: its slot keeps the club it was
// left on, so Back shows that club's page and not the one the page was first opened for.
TEST_F(HistoryRequests, AClubChosenInTheTopBarsTeamMenuIsTheClubBackShows)
{
    struct Case {
        const char* page;
        ScreenRequest request;
        ScreenId id;
    };
    const Case cases[] = {
        {"roster", ScreenRequest::roster().ofClub(club(0)->id), ScreenId::Roster},
        {"team home", ScreenRequest::teamHome(club(0)->id), ScreenId::TeamHome},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        resetScreenHistory();
        openScreen(c.request);
        settle();
        ASSERT_TRUE(base->currentScreen() && base->currentScreen()->screenId() == c.id);

        // The menu lists the clubs of the selected league, among the leagues of the United States when no nation is
        // chosen.
        game->world->league->m_nNationIndex = uint16_t(rkv_test::FixtureWorld::nationIndex(game->world->usa));
        g_CurrentLeagueId = uint16_t(game->world->league->GetId());
        bar->OpenLeagueMenu();
        settle();
        auto* menu = bar->findChild<TeamLeagueMenu*>(QStringLiteral("UpperAreaMenu"));
        ASSERT_NE(menu, nullptr);
        // Another club of the menu than the two the test opens pages for.
        QAction* other = nullptr;
        for (QAction* action : menu->teamMenu()->actions())
            if (!other && action->data().isValid() && action->data().toInt() != club(0)->id &&
                action->data().toInt() != club(3)->id && CTeam::get(action->data().toInt()))
                other = action;
        ASSERT_NE(other, nullptr);
        const CTeam* chosen = CTeam::get(other->data().toInt());
        other->trigger();
        settle();
        ASSERT_EQ(g_CurrentTeam, chosen->id);
        EXPECT_EQ(base->currentScreen()->openingRequest().club, chosen->id);

        // Another page, for a third club; then Back.
        openScreen(c.id == ScreenId::Roster ? ScreenRequest::teamHome(club(3)->id)
                                            : ScreenRequest::roster().ofClub(club(3)->id));
        settle();
        click(bar->backButton());
        ScreenBase* back = base->currentScreen();
        ASSERT_TRUE(back && back->screenId() == c.id);
        EXPECT_EQ(g_CurrentTeam, chosen->id);
        if (auto* roster = qobject_cast<RosterScreen*>(back))
            EXPECT_EQ(roster->team(), chosen);
        if (auto* home = qobject_cast<TeamHomeScreen*>(back))
            EXPECT_EQ(home->team(), chosen);
        base->closeDialog();
    }
}

// The standings, the schedule and the league's statistics and history show the selected league though their top bar
// shows another thing: their slots keep the league they showed, so Back after the home page (which selects the
// manager's own league) shows that league again; and the club's season history keeps its club.
TEST_F(HistoryRequests, TheLeaguePagesBackShowsAreOfTheLeagueTheyShowed)
{
    CLeague* other = game->world->addLeague(4);
    ASSERT_NE(other, nullptr);
    const int own = game->world->league->GetId();
    ASSERT_NE(other->GetId(), own);
    struct Case {
        const char* page;
        ScreenRequest request;
    };
    const Case cases[] = {
        {"standings", ScreenRequest::standings()},
        {"schedule", ScreenRequest::schedule()},
        {"league statistics", ScreenRequest::leagueStats()},
        {"league history", ScreenRequest::leagueHistoryCareer()},
        {"league leaderboards", ScreenRequest::leagueHistoryLeaderboards()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        resetScreenHistory();
        openScreen(ScreenRequest(c.request).ofLeague(other->GetId()));
        settle();
        ScreenBase* shown = base->currentScreen();
        ASSERT_TRUE(shown && shown->screenId() == c.request.screen);
        ASSERT_EQ(shown->subjectLeague(), other->GetId());
        EXPECT_EQ(shown->openingRequest().league, other->GetId());

        openScreen(ScreenRequest::home());
        settle();
        ASSERT_EQ(g_CurrentLeagueId, own) << "the home page selects the manager's league";
        click(bar->backButton());
        ScreenBase* back = base->currentScreen();
        ASSERT_TRUE(back && back->screenId() == c.request.screen);
        EXPECT_EQ(back->subjectLeague(), other->GetId());
        EXPECT_EQ(g_CurrentLeagueId, other->GetId());
        base->closeDialog();
    }

    // A club's season in its history: Back after the home page shows that club's.
    resetScreenHistory();
    openScreen(ScreenRequest::teamHistorySeason().ofClub(club(2)->id));
    settle();
    ASSERT_TRUE(base->currentScreen() && base->currentScreen()->screenId() == ScreenId::TeamHistorySeason);
    openScreen(ScreenRequest::home());
    settle();
    click(bar->backButton());
    ScreenBase* back = base->currentScreen();
    ASSERT_TRUE(back && back->screenId() == ScreenId::TeamHistorySeason);
    EXPECT_EQ(back->subjectClub(), club(2)->id);
    EXPECT_EQ(g_CurrentTeam, club(2)->id);
}

// A national team's season is of the tournament its link named: Back to it, after a player's page and a league game
// that selects no tournament, shows that tournament's season again.
TEST_F(HistoryRequests, ANationalTeamsSeasonComesBackOnItsOwnTournament)
{
    auto* national = new CTeam;
    national->teamType = TEAM_TYPE_NATIONAL;
    national->id = g_NationalTeamList.size();
    national->leagueId = -1;
    national->name = QStringLiteral("Canada");
    g_NationalTeamList.append(national);
    QList<CTournament*> cups;
    for (int key : {70, 71}) {
        auto* cup = new CTournament;
        cup->m_iId = g_TournamentList.size();
        cup->m_iType = 55;
        cup->m_iKey = key;
        cup->m_sName = QStringLiteral("Cup %1").arg(key);
        g_TournamentList.append(cup);
        cups << cup;
    }
    // One skater played the second cup of 2019 for the national team.
    CPlayer* skater = game->world->addFictionalPlayer(club(1), 0, POSITION_CENTRE, 5);
    ASSERT_NE(skater, nullptr);
    auto* line = new SkaterSeasonLine;
    line->year = 2019;
    line->teamId = uint16_t(national->id);
    line->gameKind = 10;
    line->competitionId = cups.at(1)->m_iKey;
    line->gamesPlayed = 3;
    skater->SkaterSeasonLines.append(line);

    // The national team's history, entered from the first cup; its season link names the second.
    g_NationalTeamsView = true;
    g_CurrentTeam = national->id;
    g_CurrentTournamentIndex = cups.at(0)->m_iId;
    openScreen(ScreenRequest::teamHistoryCareer().withStrip());
    settle();
    auto* seasons = current<TeamHistoryCareerScreen>();
    ASSERT_NE(seasons, nullptr);
    seasons->openLinkSlot(QStringLiteral("SeasonNT#2019##%1").arg(cups.at(1)->m_iId));
    settle();
    auto* season = current<TeamHistorySeasonScreen>();
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(season->tournamentIndex(), cups.at(1)->m_iId);
    EXPECT_EQ(season->table()->topLevelItemCount(), 1);
    EXPECT_EQ(season->openingRequest().tournament, cups.at(1)->m_iId);

    // The skater's page, then a league game of his: that selects no tournament.
    openScreen(ScreenRequest::playerInfo(skater->id).withStrip());
    settle();
    g_CurrentTournamentIndex = -1;
    openScreen(ScreenRequest::home());
    settle();
    click(bar->backButton());
    click(bar->backButton());
    season = current<TeamHistorySeasonScreen>();
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(season->tournamentIndex(), cups.at(1)->m_iId);
    EXPECT_EQ(season->table()->topLevelItemCount(), 1);
    EXPECT_EQ(season->team(), national);
    EXPECT_EQ(g_CurrentTournamentIndex, cups.at(1)->m_iId);
    EXPECT_TRUE(g_NationalTeamsView);

    base->closeCurrentScreen();
    settle();
    g_NationalTeamsView = false;
    g_CurrentTournamentIndex = -1;
    g_CurrentTeam = club(0)->id;
    for (CTournament* cup : cups)
        g_TournamentList.removeAll(cup);
    qDeleteAll(cups);
    g_NationalTeamList.removeAll(national);
    delete national;
}
