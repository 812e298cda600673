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

// Every entry of every list of both sides holds a role of its own, so that a read from another list, another
// index or the other side's lists shows.
class KeptRoleEntriesTest : public ::testing::Test
{
protected:
    static constexpr int kEntries = 16;

    void SetUp() override
    {
        for (int side = 0; side < 2; ++side) {
            for (int list = 0; list < UNIT_ROLE_LIST_COUNT; ++list) {
                for (int i = 0; i < kEntries; ++i) {
                    PlayerRole& role = roles[(side * UNIT_ROLE_LIST_COUNT + list) * kEntries + i];
                    role.id = (side * UNIT_ROLE_LIST_COUNT + list) * kEntries + i;
                    sim.unitRoles[side][list].append(&role);
                }
            }
        }
    }

    // The roles each slot gets from the entries kept at the last read, against the look-up that works every
    // entry out afresh.
    void expectKeptRolesMatchTheLookUp(int step)
    {
        for (int side = 0; side < 2; ++side) {
            for (int slot = 0; slot <= 4; ++slot) {
                const PlayerRole* defensive = nullptr;
                const PlayerRole* offensive = sim.rolesOfSlot(side, slot, &defensive);
                EXPECT_EQ(offensive, sim.roleOfSlot(side, true, slot))
                    << "step " << step << " side " << side << " slot " << slot;
                EXPECT_EQ(defensive, sim.roleOfSlot(side, false, slot))
                    << "step " << step << " side " << side << " slot " << slot;
            }
        }
    }

    CSim sim;
    std::array<PlayerRole, 2 * UNIT_ROLE_LIST_COUNT * kEntries> roles;
};

TEST_F(KeptRoleEntriesTest, UnitsComingBackAndOtherSituationsReadTheRolesTheLookUpGives)
{
    // Units change one or two codes at a time, as line changes do, so that earlier units come back often; the
    // situation moves now and then, to every situation and two that are none (one a multiple of 32 away from
    // four on four), and some codes name no unit.
    constexpr int32_t kSituations[] = {STRENGTH_5_ON_5, STRENGTH_4_ON_4, STRENGTH_3_ON_3, STRENGTH_5_ON_4,
                                       STRENGTH_5_ON_3, STRENGTH_4_ON_5, STRENGTH_3_ON_5, STRENGTH_4_ON_3,
                                       STRENGTH_3_ON_4, -7, STRENGTH_4_ON_4 + 32};
    constexpr int32_t kCodes[4][8] = {{0, 1, 2, 3, 0, 1, -1, 21},
                                      {21, 22, 23, 24, 21, 22, 3, 60},
                                      {4, 5, 6, 8, 9, 11, 13, 17},
                                      {29, 30, 31, 33, 36, 38, 40, -1}};
    uint32_t state = 2463534242u;
    const auto next = [&state](uint32_t bound) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % bound;
    };
    for (int step = 0; step < 3000; ++step) {
        int32_t* codes = next(2) ? sim.homeUnitCodes : sim.awayUnitCodes;
        const int changes = 1 + int(next(2));
        for (int c = 0; c < changes; ++c) {
            const uint32_t which = next(4);
            codes[which] = kCodes[which][next(8)];
        }
        if (next(8) == 0)
            sim.strengthSituation = kSituations[next(11)];
        if (next(16) == 0) {
            // A line edit writes one entry of a list: the lists are read afresh with the entries kept.
            const int side = int(next(2));
            const int list = int(next(UNIT_ROLE_LIST_COUNT));
            sim.unitRoles[side][list][int(next(kEntries))] = &roles[next(uint32_t(roles.size()))];
        }
        sim.applyRoleEffects();
        expectKeptRolesMatchTheLookUp(step);
        if (HasFailure())
            return;
    }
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
