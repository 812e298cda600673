// The link dispatcher: what a clicked target selects, when it refreshes the screen on view, and which targets do
// nothing at all; and the roads to the manager's own club (page links, the Home button, the home page's club rows),
// which leave a national team on view behind.
#include "app/home/home_boxes.h"
#include "app/navigation/app_globals.h"
#include "app/shell/base_screen.h"
#include "app/shell/screen_base.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/home/home_screen.h"
#include "ui/widgets/home_box.h"
#include "ui/widgets/table.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A screen on view that counts its refreshes.
class CountingScreen : public ScreenBase
{
public:
    CountingScreen(QWidget* parent, int id) : ScreenBase(parent, screenIdOfNumber(id)) {}
    void saveHistoryState() override {}
    void updateScreen() override { ++refreshes; }
    int refreshes = 0;
};

class LinkDispatch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rkv_test::resetShellState();
        g_WindowWidth = 1280;
        g_WindowHeight = 720;
        screen = std::make_unique<BaseScreen>(nullptr);
        for (int i = 0; i < 3; ++i) {
            auto* team = new CTeam;
            team->id = i;
            team->leagueId = 2;
            g_TeamList.append(team);
        }
        g_SelectedPlayerId = -1;
        g_CurrentTeam = -1;
        g_CurrentGameIndex = -1;
        g_CurrentTournamentIndex = -1;
        g_CurrentLeagueId = 0xFFFF;
    }
    void TearDown() override
    {
        screen.reset();
        qDeleteAll(g_TeamList);
        g_TeamList.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        g_CurrentManagerIndex = -1;
        rkv_test::resetShellState();
    }
    CountingScreen* show(int id)
    {
        auto* view = new CountingScreen(screen.get(), id);
        screen->installScreen(view);
        return view;
    }

    rkv_test::ConnectionGuard guard;
    std::unique_ptr<BaseScreen> screen;
};

// The roads to the manager's club on the running program: the letters, tasks and top-bar label that name a page of
// his club, the Home button and the home page's rows.
class OwnClubRoads : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game = std::make_unique<rkv_test::OpenGame>(fx);
        base = game->base;
        ASSERT_NE(base, nullptr);
        base->closeDialog();
        settle();
    }
    void TearDown() override
    {
        base->closeCurrentScreen();
        settle();
        for (CTeam* team : nationals)
            g_NationalTeamList.removeAll(team);
        qDeleteAll(nationals);
        g_NationalTeamsView = false;
        game.reset();
        fx.stop();
    }
    void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // National teams whose indexes in their list also name clubs of the fixture.
    void addNationalTeams(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto* national = new CTeam;
            national->teamType = TEAM_TYPE_NATIONAL;
            national->id = g_NationalTeamList.size();
            national->leagueId = -1;
            g_NationalTeamList.append(national);
            nationals.append(national);
        }
    }

    rkv_test::ConnectionGuard guard;
    rkv_test::ShellFixture fx;
    std::unique_ptr<rkv_test::OpenGame> game;
    BaseScreen* base = nullptr;
    QList<CTeam*> nationals;
};

}  // namespace

TEST_F(OwnClubRoads, AClubPageLinkShowsTheManagersClubWhateverIsOnView)
{
    addNationalTeams(3);
    const CTeam* own = game->world->teams.at(0);
    struct Case {
        const char* link;
        ScreenId screen;
    };
    const Case pages[] = {
        {"page#7", ScreenId::Lineup},
        {"page#43", ScreenId::PossibleFreeAgents},
        {"page#0;-1", ScreenId::Roster},
        {"page#40", ScreenId::TeamHome},
        {"page#46", ScreenId::UnsignedDraftees},
    };
    struct Selection {
        const char* what;
        int team;
        bool national;
    };
    const Selection selections[] = {
        {"another club selected", game->world->teams.at(2)->GetId(), false},
        {"a national team on view", nationals.at(2)->id, true},
    };
    for (const Case& c : pages) {
        for (const Selection& s : selections) {
            SCOPED_TRACE(std::string(c.link) + ", " + s.what);
            // The links are clicked on some other page (nothing opens over an empty window).
            openScreen(ScreenRequest::home());
            settle();
            g_CurrentTeam = s.team;
            g_NationalTeamsView = s.national;
            base->links()->open(QString::fromLatin1(c.link));
            settle();
            ScreenBase* shown = base->currentScreen();
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->screenId(), c.screen);
            EXPECT_EQ(shown->subjectClub(), own->GetId());
            EXPECT_EQ(shown->subjectTeam(), own);
            EXPECT_EQ(g_CurrentTeam, own->GetId());
            EXPECT_FALSE(g_NationalTeamsView);
        }
    }
}

// The Home button selects the manager's club in the clubs' view, whether the home page is on view already or not.
TEST_F(OwnClubRoads, TheHomeButtonLeavesTheNationalTeamsView)
{
    addNationalTeams(3);
    const CTeam* own = game->world->teams.at(0);
    QPushButton* button = base->upperArea()->findChild<QPushButton*>(QStringLiteral("upper_area_home_button"));
    ASSERT_NE(button, nullptr);
    for (const bool fromHome : {false, true}) {
        SCOPED_TRACE(fromHome ? "the home page on view" : "another page on view");
        openScreen(fromHome ? ScreenRequest::home() : ScreenRequest::roster().ofClub(game->world->teams.at(2)->GetId()));
        settle();
        g_NationalTeamsView = true;
        g_CurrentTeam = nationals.at(1)->id;
        button->click();
        settle();
        ASSERT_NE(qobject_cast<HomeScreen*>(base->currentScreen()), nullptr);
        EXPECT_FALSE(g_NationalTeamsView);
        EXPECT_EQ(g_CurrentTeam, own->GetId());
    }
}

// A club row of a home box opens that club's roster though a national team was put on view over the home page.
TEST_F(OwnClubRoads, AHomeBoxClubRowOpensThatClubsRoster)
{
    addNationalTeams(4);
    openScreen(ScreenRequest::home());
    settle();
    auto* home = qobject_cast<HomeScreen*>(base->currentScreen());
    ASSERT_NE(home, nullptr);
    HomescreenLabel* box = home->box(6);
    ASSERT_NE(box, nullptr);
    if (box->content() != HOME_STANDINGS) {
        QAction* standings = nullptr;
        for (QAction* action : box->findChild<QPushButton*>(QStringLiteral("drop_down_home"))->menu()->actions())
            for (QAction* inner : action->menu() ? action->menu()->actions() : QList<QAction*>{action})
                if (!inner->menu() && inner->data().toInt() == HOME_STANDINGS)
                    standings = inner;
        ASSERT_NE(standings, nullptr);
        standings->trigger();
    }
    ASSERT_EQ(box->content(), HOME_STANDINGS);
    auto* table = box->findChild<Table*>();
    ASSERT_NE(table, nullptr);
    const CTeam* other = game->world->teams.at(2);
    QTreeWidgetItem* row = nullptr;
    for (int i = 0; i < table->topLevelItemCount(); ++i)
        if (table->topLevelItem(i)->data(5, Qt::DisplayRole).toInt() == other->GetId())
            row = table->topLevelItem(i);
    ASSERT_NE(row, nullptr);

    g_NationalTeamsView = true;
    g_CurrentTeam = nationals.at(3)->id;
    emit table->itemClicked(row, 0);
    settle();
    ScreenBase* roster = base->currentScreen();
    ASSERT_TRUE(roster && roster->screenId() == ScreenId::Roster);
    EXPECT_EQ(roster->subjectTeam(), other);
    EXPECT_FALSE(g_NationalTeamsView);
}

TEST_F(LinkDispatch, ASelectingLinkRefreshesTheScreenItNamesWhenThatIsOnView)
{
    CountingScreen* profile = show(13);
    screen->links()->open(QStringLiteral("player#12"));
    EXPECT_EQ(g_SelectedPlayerId, 12);
    EXPECT_EQ(profile->refreshes, 1);
    screen->links()->open(QStringLiteral("player_career_retired#14"));
    EXPECT_EQ(g_SelectedPlayerId, 14);
    EXPECT_EQ(profile->refreshes, 2);

    CountingScreen* roster = show(0);
    screen->links()->open(QStringLiteral("teamInfo#2"));  // acts as a team link
    EXPECT_EQ(g_CurrentTeam, 2);
    EXPECT_EQ(roster->refreshes, 1);

    CountingScreen* league = show(39);
    screen->links()->open(QStringLiteral("league#3"));
    EXPECT_EQ(g_CurrentLeagueId, 3);
    EXPECT_EQ(league->refreshes, 1);
}

TEST_F(LinkDispatch, TargetsThatNameNothingDoNothing)
{
    CountingScreen* profile = show(13);
    for (const char* text : {"player", "player#", "player#x", "player#-3", "Player#4", "award#1", "page#99"}) {
        screen->links()->open(QString::fromLatin1(text));
        EXPECT_EQ(g_SelectedPlayerId, -1) << text;
    }
    EXPECT_EQ(profile->refreshes, 0);

    CountingScreen* roster = show(0);
    screen->links()->open(QStringLiteral("team#9"));  // no such team
    EXPECT_EQ(g_CurrentTeam, -1);
    EXPECT_EQ(roster->refreshes, 0);
}

TEST_F(LinkDispatch, GameLinksSelectTheManagersLeagueAndTheGame)
{
    CountingScreen* boxscore = show(49);
    // Without a human manager the game links do nothing.
    screen->links()->open(QStringLiteral("game_result#5"));
    EXPECT_EQ(g_CurrentGameIndex, -1);
    EXPECT_EQ(boxscore->refreshes, 0);

    auto* manager = new CPersonal;
    manager->teamId = 1;
    g_PersonalList.append(manager);
    g_CurrentManagerIndex = 0;
    screen->links()->open(QStringLiteral("game_result#5"));
    EXPECT_EQ(g_CurrentLeagueId, 2);
    EXPECT_EQ(g_CurrentGameIndex, 5);
    EXPECT_EQ(g_CurrentTournamentIndex, -1);
    // Both numbers of a playoff game survive the URL form of the target.
    screen->links()->open(QStringLiteral("game_result_po#7#3"));
    EXPECT_EQ(g_CurrentGameIndex, 7);
    EXPECT_EQ(g_CurrentTournamentIndex, 3);
    screen->links()->open(QStringLiteral("game_result_po#8"));
    EXPECT_EQ(g_CurrentGameIndex, 7);  // no tournament: no game chosen
    EXPECT_EQ(boxscore->refreshes, 3);
}
