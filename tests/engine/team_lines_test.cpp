// Tests of the team's line slot setters and of the injury report text.
#include "foundation/globals.h"
#include "world/injury_type.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

// Moving a player within one list is a trade: 10 sits in slot 1 and 20 in slot 4, so putting 10
// into slot 4 sends 20 back to slot 1.
TEST(TeamLineSetters, MovingInsideAListSwapsPlaces)
{
    CTeam team;
    team.SetForwardSlot(10, 1);
    team.SetForwardSlot(20, 4);
    team.SetPowerPlay5on4Slot(20, 0);
    team.SetForwardSlot(10, 4);
    EXPECT_EQ(team.GetForwardSlot(4), 10);
    EXPECT_EQ(team.GetForwardSlot(1), 20);
    // An empty slot holds -1. Ten empties out of twelve forward slots show that the swap neither
    // lost nor duplicated a player.
    EXPECT_EQ(team.lines.lists[TeamLineSet::Forwards].count(-1), 10);
    EXPECT_EQ(team.GetPowerPlay5on4Slot(0), 20);
    team.SetForwardSlot(10, 4);  // the spot he holds: nothing changes
    EXPECT_EQ(team.GetForwardSlot(4), 10);
    EXPECT_EQ(team.GetForwardSlot(1), 20);
}

TEST(TeamLineSetters, ComingFromDefencePushesTheOccupantOut)
{
    CTeam team;
    team.SetForwardSlot(10, 4);
    team.SetPenaltyKill4on5Slot(10, 0);
    team.SetDefenceSlot(30, 2);
    team.SetForwardOffensiveRole(7, 4);
    // Player 30 comes from defence slot 2 and has no forward slot to trade, so 10 drops out of the
    // forwards and the defence slot falls back to -1.
    team.SetForwardSlot(30, 4);
    EXPECT_EQ(team.GetForwardSlot(4), 30);
    EXPECT_EQ(team.lines.lists[TeamLineSet::Forwards].count(10), 0);
    EXPECT_EQ(team.GetPenaltyKill4on5Slot(0), 10);  // he keeps his special-teams spot
    EXPECT_EQ(team.GetDefenceSlot(2), -1);
    EXPECT_EQ(team.GetForwardOffensiveRole(4), 7);  // roles stay with the slot
}

TEST(TeamLineSetters, GoaliesAndSkaterLists)
{
    CTeam team;
    team.SetGoalieSlot(1, 0);
    team.SetGoalieSlot(2, 1);
    team.SetGoalieSlot(2, 0);
    EXPECT_EQ(team.GetGoalieSlot(0), 2);
    EXPECT_EQ(team.GetGoalieSlot(1), 1);

    team.SetShootoutSlot(5, 0);
    team.SetExtraAttackerSlot(5, 1);
    team.Set3on3Slot(5, 2);
    // Entering the goalie list takes 5 out of the extra-attacker and 3-on-3 lists, but leaves his
    // shootout slot alone.
    team.SetGoalieSlot(5, 1);
    EXPECT_EQ(team.GetShootoutSlot(0), 5);  // a goalie may shoot
    EXPECT_EQ(team.GetExtraAttackerSlot(1), -1);
    EXPECT_EQ(team.Get3on3Slot(2), -1);
    EXPECT_EQ(team.GetGoalieSlot(1), 5);

    // The reverse is not symmetric: the shootout setter does remove him from the goalies. Slot 3
    // was empty, so slot 0 becomes -1.
    team.SetShootoutSlot(5, 3);
    EXPECT_EQ(team.GetGoalieSlot(1), -1);
    EXPECT_EQ(team.GetShootoutSlot(3), 5);
    EXPECT_EQ(team.GetShootoutSlot(0), -1);
}

// The report is built from the global lists, so each test gets one injury type at index 0 and four
// players of team 3 whose ids equal their list indexes.
class InjuryReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* injury = new InjuryType;
        injury->name = QStringLiteral("Knee");
        g_InjuryTypeList.append(injury);
        for (int i = 0; i < 4; ++i) {
            auto* p = new CPlayer;
            p->id = i;
            p->teamId = 3;
            g_PlayerList.append(p);
        }
    }
    void TearDown() override
    {
        qDeleteAll(g_PlayerList);
        // qDeleteAll frees the objects but keeps the pointers in the list; without clear() the
        // next test would find dangling entries and shifted indexes.
        g_PlayerList.clear();
        qDeleteAll(g_InjuryTypeList);
        g_InjuryTypeList.clear();
    }
    void injure(int i, bool dayToDay, int level)
    {
        g_PlayerList[i]->InjuryId = 0;
        g_PlayerList[i]->InjuryRecovering = dayToDay;
        g_PlayerList[i]->InjuryStage = uint16_t(level);
    }
};

TEST_F(InjuryReport, SplitsOutAndDayToDay)
{
    CTeam team;
    team.id = 3;
    EXPECT_EQ(team.GetInjuryListText(false), QStringLiteral("None"));
    EXPECT_EQ(team.GetInjuryListText(true), QStringLiteral("None"));
    injure(0, false, 1);
    // Level 2 still counts as day-to-day, while level 3 below does not.
    injure(1, true, 2);
    injure(2, true, 3);  // day-to-day but too serious: out
    g_PlayerList[3]->teamId = 4;
    injure(3, false, 1);  // another team's
    const QString out = team.GetInjuryListText(false);
    const QString dayToDay = team.GetInjuryListText(true);
    EXPECT_EQ(out.count(QStringLiteral("(Knee)")), 2);
    // A closing bracket followed by a comma shows that the two entries are joined into one line.
    EXPECT_TRUE(out.contains(QStringLiteral("), ")));
    EXPECT_EQ(dayToDay.count(QStringLiteral("(Knee)")), 1);
    EXPECT_TRUE(dayToDay.startsWith(g_PlayerList[1]->GetShortName()));
}

}  // namespace
