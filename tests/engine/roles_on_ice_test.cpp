// Tests of the on-ice slot lookup and of the tactical role a slot takes in the unit on the ice.
#include "engine/sim.h"
#include "world/players/player.h"
#include "world/players/player_role.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Every role-list entry holds the role whose id is the entry's index, so a lookup shows the index it read.
class RolesOnIceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < int(roles.size()); ++i)
            roles[i].id = i;
        for (int side = 0; side < 2; ++side) {
            for (int list = 0; list < UNIT_ROLE_LIST_COUNT; ++list) {
                for (int i = 0; i < int(roles.size()); ++i)
                    sim.unitRoles[side][list].append(&roles[i]);
            }
        }
    }

    int roleIndex(int side, bool offensive, int slot) const
    {
        const PlayerRole* role = sim.roleOfSlot(side, offensive, slot);
        return role ? role->id : -1;
    }

    CSim sim;
    std::array<PlayerRole, 16> roles;
};

TEST_F(RolesOnIceTest, EvenStrengthReadsTheLineAndPairLists)
{
    sim.homeUnitCodes[UNIT_CODE_EVEN_FORWARDS] = 1;  // second line
    sim.homeUnitCodes[UNIT_CODE_EVEN_DEFENCE] = 23;  // third pair
    EXPECT_EQ(roleIndex(SIDE_HOME, true, 1), 4);
    EXPECT_EQ(roleIndex(SIDE_HOME, false, 4), 5);

    // The two lists differ: show which one is read.
    sim.unitRoles[SIDE_HOME][ROLES_FORWARDS_DEFENSIVE][4] = &roles[9];
    EXPECT_EQ(roleIndex(SIDE_HOME, true, 1), 4);
    EXPECT_EQ(roleIndex(SIDE_HOME, false, 1), 9);
}

TEST_F(RolesOnIceTest, SpecialTeamsReadTheUnitListOfEachSide)
{
    sim.strengthSituation = STRENGTH_5_ON_4;
    sim.homeUnitCodes[UNIT_CODE_SPECIAL_FORWARDS] = 5;  // power play, second unit
    sim.homeUnitCodes[UNIT_CODE_SPECIAL_DEFENCE] = 30;
    sim.awayUnitCodes[UNIT_CODE_SPECIAL_FORWARDS] = 10;  // penalty kill, third unit
    sim.awayUnitCodes[UNIT_CODE_SPECIAL_DEFENCE] = 33;
    EXPECT_EQ(roleIndex(SIDE_HOME, true, 0), 5);
    EXPECT_EQ(roleIndex(SIDE_HOME, true, 4), 9);
    EXPECT_EQ(roleIndex(SIDE_AWAY, true, 1), 9);
    EXPECT_EQ(roleIndex(SIDE_AWAY, true, 3), 10);

    // One list serves both tactics: the defensive ask reads it too.
    sim.unitRoles[SIDE_HOME][ROLES_POWER_PLAY_5_ON_4][5] = &roles[12];
    EXPECT_EQ(roleIndex(SIDE_HOME, false, 0), 12);

    // The same situation seen from the other bench: five on four for the away side.
    sim.strengthSituation = STRENGTH_4_ON_5;
    sim.awayUnitCodes[UNIT_CODE_SPECIAL_FORWARDS] = 4;
    sim.awayUnitCodes[UNIT_CODE_SPECIAL_DEFENCE] = 29;
    sim.unitRoles[SIDE_AWAY][ROLES_POWER_PLAY_5_ON_4][2] = &roles[15];
    EXPECT_EQ(roleIndex(SIDE_AWAY, true, 2), 15);
}

TEST_F(RolesOnIceTest, ThreeOnThreeDefendersShareOneEntry)
{
    sim.strengthSituation = STRENGTH_3_ON_3;
    sim.homeUnitCodes[UNIT_CODE_SPECIAL_FORWARDS] = 16;
    sim.homeUnitCodes[UNIT_CODE_SPECIAL_DEFENCE] = 28;
    EXPECT_EQ(roleIndex(SIDE_HOME, true, 3), 5);
    EXPECT_EQ(roleIndex(SIDE_HOME, true, 4), 5);
    EXPECT_EQ(roleIndex(SIDE_HOME, false, 1), 4);
}

TEST_F(RolesOnIceTest, MissingUnitsAndRolesGiveNone)
{
    sim.homeUnitCodes[UNIT_CODE_EVEN_FORWARDS] = 21;  // a defence code where a line belongs
    EXPECT_EQ(sim.roleOfSlot(SIDE_HOME, true, 0), nullptr);
    EXPECT_EQ(sim.roleOfSlot(SIDE_HOME, true, 5), nullptr);
    EXPECT_EQ(sim.roleOfSlot(2, true, 0), nullptr);

    sim.strengthSituation = STRENGTH_5_ON_3;
    sim.homeUnitCodes[UNIT_CODE_SPECIAL_FORWARDS] = -1;
    EXPECT_EQ(sim.roleOfSlot(SIDE_HOME, true, 0), nullptr);

    sim.strengthSituation = STRENGTH_5_ON_5;
    sim.homeUnitCodes[UNIT_CODE_EVEN_FORWARDS] = 3;
    sim.unitRoles[SIDE_HOME][ROLES_FORWARDS_OFFENSIVE].resize(9);  // fourth line has no roles
    EXPECT_EQ(sim.roleOfSlot(SIDE_HOME, true, 0), nullptr);
    sim.unitRoles[SIDE_HOME][ROLES_FORWARDS_OFFENSIVE] = {nullptr, nullptr, nullptr};
    sim.homeUnitCodes[UNIT_CODE_EVEN_FORWARDS] = 0;
    EXPECT_EQ(sim.roleOfSlot(SIDE_HOME, true, 2), nullptr);
}

TEST(OnIceSlotTest, MatchesByPlayerIdAndFallsBackToSlotZero)
{
    CSim sim;
    CPlayer centre, sameId, stranger;
    centre.id = 4;
    sameId.id = 4;
    stranger.id = 9;
    sim.playersOnIce[SIDE_HOME][1] = &centre;
    EXPECT_EQ(sim.slotOfPlayerOnIce(&centre, SIDE_HOME), 1);
    EXPECT_EQ(sim.slotOfPlayerOnIce(&sameId, SIDE_HOME), 1);
    EXPECT_EQ(sim.slotOfPlayerOnIce(&centre, SIDE_AWAY), 0);
    EXPECT_EQ(sim.slotOfPlayerOnIce(&stranger, SIDE_HOME), 0);
    sim.playersOnIce[SIDE_AWAY][5] = &stranger;
    EXPECT_EQ(sim.slotOfPlayerOnIce(&stranger, SIDE_AWAY), 5);
}

}  // namespace
