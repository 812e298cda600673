// The names of a tactic's ideal and suitable roles, as the game preview's tactics notes show them.
#include "engine/tactic.h"
#include "foundation/globals.h"
#include "world/players/player_role.h"

#include <gtest/gtest.h>

namespace {

class TacticRoleTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(g_PlayerRoleList.isEmpty());
        for (const char* name : {"Sniper", "Grinder", "Playmaker"}) {
            auto* role = new PlayerRole;
            role->id = g_PlayerRoleList.size();
            role->name = QLatin1String(name);
            g_PlayerRoleList.append(role);
        }
        g_PlayerRoleList.append(nullptr);  // a hole in the list names nothing
    }
    void TearDown() override
    {
        qDeleteAll(g_PlayerRoleList);
        g_PlayerRoleList.clear();
    }
};

TEST_F(TacticRoleTexts, NamesTheRolesInListOrderAndSkipsIdsThatNameNone)
{
    CTactic tactic;
    tactic.idealRoles = {2, 0};
    tactic.suitableRoles = {1, 3, -1, 9, 1};
    EXPECT_EQ(tactic.GetMajorCountersText(), QStringLiteral("Playmaker, Sniper"));
    EXPECT_EQ(tactic.GetMinorCountersText(), QStringLiteral("Grinder, Grinder"));
    tactic.idealRoles.clear();
    EXPECT_EQ(tactic.GetMajorCountersText(), QString());
}

}  // namespace
