// The table of screens and the selection values the openers pass to the top bar.
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_opening.h"
#include "app/navigation/screen_table.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/program_state.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtCore/QSet>
#include <gtest/gtest.h>

TEST(ScreenTable, EveryIdHasOneRowInOrderAndTheUnusedIdsNone)
{
    int count = 0;
    const ScreenTableRow* rows = screenTableRows(count);
    const QSet<int> unused{11, 14, 25, 33, 34, 35};
    EXPECT_EQ(count, screenNumber(ScreenId::Last) + 1 - unused.size());
    QSet<QString> classes;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            EXPECT_LT(screenNumber(rows[i - 1].id), screenNumber(rows[i].id));
        }
        EXPECT_EQ(screenTableRow(rows[i].id), &rows[i]);
        classes.insert(QString::fromLatin1(rows[i].screen));
    }
    EXPECT_EQ(classes.size(), count);  // one class per screen
    for (int id : unused)
        EXPECT_EQ(screenTableRow(screenIdOfNumber(id)), nullptr) << id;
    for (int id : {-1, screenNumber(ScreenId::Last) + 1, 1000})
        EXPECT_EQ(screenTableRow(screenIdOfNumber(id)), nullptr) << id;
}

TEST(ScreenTable, RowsSayWhatTheirOpenersDo)
{
    struct Case
    {
        int id;
        const char* screen;
        OpenRoad road;
        SameScreenAction same;
        TopBarKind topBar;
        int tab;  // for a screen value of 5
    };
    const Case cases[] = {
        {0, "RosterScreen", OpenRoad::Common, SameScreenAction::Custom, TopBarKind::Team, 5},
        {2, "TacticsScreen", OpenRoad::Common, SameScreenAction::Keep, TopBarKind::Team, 0},
        {6, "FinanceScreen", OpenRoad::Common, SameScreenAction::Refresh, TopBarKind::Team, -1},
        {9, "StandingsScreen", OpenRoad::Common, SameScreenAction::Refresh, TopBarKind::Special, 5},
        {19, "TradeOfferScreen", OpenRoad::Common, SameScreenAction::Nothing, TopBarKind::Team, -1},
        {40, "TeamHomeScreen", OpenRoad::Common, SameScreenAction::Main, TopBarKind::Team, 0},
        {50, "SimScreen", OpenRoad::Own, SameScreenAction::Nothing, TopBarKind::None, -1},
        {59, "SettingsScreen", OpenRoad::Common, SameScreenAction::Refresh, TopBarKind::Settings, 5},
        {85, "LeagueHistorySeasonStandingsScreen", OpenRoad::Common, SameScreenAction::Refresh, TopBarKind::League, 1},
        {90, "StartScreen", OpenRoad::Own, SameScreenAction::Nothing, TopBarKind::None, -1},
    };
    for (const Case& c : cases) {
        const ScreenTableRow* row = screenTableRow(screenIdOfNumber(c.id));
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_STREQ(row->screen, c.screen);
        EXPECT_EQ(row->road, c.road) << c.id;
        EXPECT_EQ(row->same, c.same) << c.id;
        EXPECT_EQ(row->topBar, c.topBar) << c.id;
        EXPECT_EQ(screenTableTab(*row, 5), c.tab) << c.id;
    }
    EXPECT_TRUE(screenTableRow(ScreenId::LeagueHistorySeasonStandings)->yearRule && screenTableRow(ScreenId::LeagueHistorySeasonStandings)->topBarYear);
    EXPECT_EQ(screenTableRow(ScreenId::LeagueHome)->tabRoads, TabRoads::BuiltOnly);
    EXPECT_EQ(screenTableRow(ScreenId::Tactics)->tabRoads, TabRoads::Every);
    EXPECT_TRUE(screenTableRow(ScreenId::WorldRanking)->stateless);
    EXPECT_EQ(screenTableRow(ScreenId::Draft)->refresh, BuildRefresh::AfterTopBar);
}

namespace {

class Selection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i) {
            auto* team = new CTeam;
            team->id = i;
            g_TeamList << team;
        }
        // Team 2 is a farm team of team 0.
        g_TeamList[2]->parentTeams[0] = 0;
        auto* manager = new CPersonal;
        manager->id = 0;
        manager->teamId = 0;
        g_PersonalList << manager;
        g_CurrentManagerIndex = 0;
    }
    void TearDown() override
    {
        qDeleteAll(g_TeamList);
        g_TeamList.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        rkv_test::resetProgramState();
    }
};

}  // namespace

TEST_F(Selection, TopBarValuesByKind)
{
    g_CurrentTeam = 2;
    g_CurrentLeagueId = 4;
    g_CurrentTournamentIndex = 3;
    g_SelectedPlayerId = 17;
    g_SelectedStaffId = 8;
    auto make = [](int league, int team, int player, int personal, int gameMenu, bool retired, int year,
                   int tournament) {
        TopBarInfo i;
        i.league = league;
        i.team = team;
        i.player = player;
        i.personal = personal;
        i.gameMenu = gameMenu;
        i.retired = retired;
        i.year = year;
        i.tournament = tournament;
        return i;
    };
    struct Case
    {
        TopBarKind kind;
        bool fills;
        TopBarInfo expected;
    };
    const Case cases[] = {
        {TopBarKind::Team, true, make(-1, 2, -1, -1, -1, false, 1998, -1)},
        {TopBarKind::League, true, make(4, -1, -1, -1, -1, false, 1998, -1)},
        {TopBarKind::Tournament, true, make(-1, -1, -1, -1, -1, false, -1, 3)},
        {TopBarKind::Player, true, make(-1, -1, 17, -1, -1, true, -1, -1)},
        {TopBarKind::Staff, true, make(-1, -1, -1, 8, -1, false, -1, -1)},
        {TopBarKind::Manager, true, make(-1, -1, -1, 0, -1, false, -1, -1)},
        {TopBarKind::Settings, true, make(-1, -1, -1, -1, 0, false, -1, -1)},
        {TopBarKind::Own, false, TopBarInfo()},
        {TopBarKind::None, false, TopBarInfo()},
    };
    for (const Case& c : cases) {
        TopBarInfo info;
        EXPECT_EQ(topBarInfoFor(c.kind, 1998, true, info), c.fills) << int(c.kind);
        EXPECT_TRUE(info == c.expected) << int(c.kind);
    }
    // No league selected and no manager read as none.
    g_CurrentLeagueId = 0xFFFF;
    g_CurrentManagerIndex = 5;
    TopBarInfo info;
    topBarInfoFor(TopBarKind::League, -1, false, info);
    EXPECT_EQ(info.league, -1);
    topBarInfoFor(TopBarKind::Manager, -1, false, info);
    EXPECT_EQ(info.personal, -1);
}

TEST_F(Selection, TacticTemplateMenuServesTheManagersTeamAndItsFarmTeams)
{
    struct Case
    {
        int shown;
        int managerIndex;
        bool enabled;
    };
    const Case cases[] = {
        {0, 0, true},    // his own team
        {2, 0, true},    // a team with his team among its parent teams
        {1, 0, false},   // another team
        {-1, 0, false},  // no team on view
        {7, 0, false},   // an id that names no team
        {0, 3, false},   // no such manager
    };
    for (const Case& c : cases) {
        g_CurrentTeam = c.shown;
        g_CurrentManagerIndex = c.managerIndex;
        EXPECT_EQ(tacticTemplateMenuEnabled(), c.enabled) << c.shown << " / " << c.managerIndex;
    }
    g_CurrentManagerIndex = 0;
    g_PersonalList[0]->teamId = -1;  // a manager without a team
    g_CurrentTeam = 0;
    EXPECT_FALSE(tacticTemplateMenuEnabled());
}
