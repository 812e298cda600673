// The link dispatcher: what a clicked target selects, when it refreshes the screen on view, and which targets do
// nothing at all.
#include "app/navigation/app_globals.h"
#include "app/shell/base_screen.h"
#include "app/shell/screen_base.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/shell_fixture.h"
#include "world/personal.h"
#include "world/teams/team.h"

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

}  // namespace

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
