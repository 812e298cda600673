// The players' number requests at the season's start: who asks, and the general manager's player management that
// grants them; the team-wide numbering pass.
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/fixture_world.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QSet>
#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// A generated world whose first club has numbered players and a general manager. Tests build a new
// one whenever they need an unchanged roster.
struct RequestWorld {
    RequestWorld()
    {
        world.generateRosters(5);
        club = world.teams.at(0);
        club->AssignTeamJerseyNumbers();
        manager = new CPersonal;
        // Taking the list's size before the append makes the id equal to the index.
        manager->id = g_PersonalList.size();
        manager->job = JOB_GENERAL_MANAGER;
        manager->teamId = club->id;
        g_PersonalList.append(manager);
        // Club and manager must name each other: teamId was set above, and this is the way back.
        club->generalManagerId = manager->id;
        forward = world.rosterOf(club).last();
        // Seeding comes last, after the rosters and numbers are made, so that the draws in a test
        // start from the same state.
        g_Random.seed(176);
        g_Random.reload();
    }
    ~RequestWorld()
    {
        // The staff list is emptied here; the world member is destroyed only after this body has
        // run.
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
    }
    FixtureWorld world;
    CTeam* club = nullptr;
    CPersonal* manager = nullptr;
    CPlayer* forward = nullptr;
};

TEST(NumberRequests, TheGeneralManagersPlayerManagementGrantsThem)
{
    struct Row {
        uint16_t wearing;
        bool typical;
        // The values 21 and 1 sit at the two ends, where the outcome does not hang on the draw.
        uint16_t playerManagement;
        uint16_t after;
    };
    const Row rows[] = {
        {77, false, 21, 88},  // always granted: the nicer number proposed
        {77, false, 1, 77},   // the draw is at least 1: never granted
        {44, true, 21, 44},   // a usual number of his position makes no request
        {30, false, 21, 30},  // 35 and below make none
    };
    for (const Row& row : rows) {
        RequestWorld w;
        ASSERT_TRUE(w.forward->IsForward());
        // Teammates wearing the wished 88 or the row's own number move to 97, so a refusal cannot
        // come from a number being taken.
        for (CPlayer* mate : w.world.rosterOf(w.club))
            if (mate != w.forward && (mate->JerseyNumber == 88 || mate->JerseyNumber == row.wearing))
                mate->JerseyNumber = 97;
        w.forward->JerseyNumber = row.wearing;
        w.forward->PreferredNumber = 88;
        // The pool holds either just the worn number or nothing, which alone decides whether it
        // counts as usual for a forward.
        g_WorldState->jersey_pool_forwards = row.typical ? QList<uint16_t>{row.wearing} : QList<uint16_t>{};
        w.manager->playerManagement = row.playerManagement;
        w.club->KiHandleNumberRequests();
        EXPECT_EQ(w.forward->JerseyNumber, row.after) << row.wearing << " " << row.playerManagement;
    }
}

TEST(TeamJerseyNumbersPass, ClashesAreSettledByGamesAndNoSkaterOrNumberlessPlayerKeepsAnIllegalNumber)
{
    RequestWorld w;
    const QList<CPlayer*> roster = w.world.rosterOf(w.club);
    CPlayer* skater = w.forward;
    // The forward is the last of the roster, so the last but one is surely another player.
    CPlayer* numberless = roster.at(roster.size() - 2);
    skater->JerseyNumber = 1;  // only goalies wear 1
    skater->PreferredNumber = 0;
    numberless->JerseyNumber = 0;
    numberless->PreferredNumber = 0;
    w.club->AssignTeamJerseyNumbers();
    EXPECT_NE(skater->JerseyNumber, 1);
    EXPECT_NE(skater->JerseyNumber, 0);
    EXPECT_NE(numberless->JerseyNumber, 0);
    // A set drops repeated values, so it reaches the roster's size only if the numbers all differ.
    QSet<uint16_t> worn;
    for (const CPlayer* player : w.world.rosterOf(w.club))
        worn.insert(player->JerseyNumber);
    EXPECT_EQ(worn.size(), roster.size());  // nobody shares a number
}

}  // namespace
