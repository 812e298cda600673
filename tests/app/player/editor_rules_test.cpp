// What the editors show beside their records: the attribute groups' shown values, and commissioner mode read from
// the human manager.
#include "app/player/editor_rules.h"

#include "foundation/globals.h"
#include "world/personal.h"

#include <gtest/gtest.h>

TEST(EditorRules, AnAttributeGroupShowsItsSumPerThousand)
{
    EXPECT_EQ(abilityShownValue(140, false), 1000);
    EXPECT_EQ(abilityShownValue(110, true), 500);
    EXPECT_EQ(abilityShownValue(1, false), 7);
    EXPECT_EQ(abilityShownValue(0, false), 0);
}

TEST(EditorRules, CommissionerModeIsTheHumanManagersAndOffWithoutOne)
{
    const int32_t previous = g_CurrentManagerIndex;
    CPersonal manager;
    manager.id = g_PersonalList.size();
    g_PersonalList.append(&manager);
    g_CurrentManagerIndex = manager.id;
    manager.commissionerMode = true;
    EXPECT_TRUE(editorCommissionerMode());
    manager.commissionerMode = false;
    EXPECT_FALSE(editorCommissionerMode());
    g_CurrentManagerIndex = g_PersonalList.size();
    EXPECT_FALSE(editorCommissionerMode());
    g_PersonalList.removeAll(&manager);
    g_CurrentManagerIndex = previous;
}
