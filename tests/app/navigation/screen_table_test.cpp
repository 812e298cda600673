// The selection values the screens' openers pass to the top bar (the screens' rows are the widget tests'
// ScreenRows, as the families register them).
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
