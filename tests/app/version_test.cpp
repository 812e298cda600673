// The version text and the percentage chance test.
#include "app/version.h"
#include "foundation/random_generator.h"

#include <gtest/gtest.h>

TEST(Version, Text)
{
    EXPECT_EQ(versionText(), QStringLiteral("4.0 Build 35"));
}

TEST(Version, RollChanceIsStrictAndStartsAtOne)
{
    g_Random.seed(99);
    int atOne = 0, at101 = 0, atFifty = 0;
    for (int i = 0; i < 2000; ++i) {
        atOne += rollChance(1);
        at101 += rollChance(101);
        atFifty += rollChance(50);
    }
    EXPECT_EQ(atOne, 0);
    EXPECT_EQ(at101, 2000);
    EXPECT_NEAR(atFifty, 980, 90);  // (50 - 1) / 100 of the draws
}
