// The version text, the percentage chance test and the last game's name.
#include "services/shell_utilities.h"
#include "foundation/version.h"
#include "foundation/random_generator.h"
#include "foundation/settings.h"

#include <gtest/gtest.h>

// Pins the version text, the odds of rollChance and the independence of the name lastGameName
// returns. The text is a literal, so a change of version number has to be made here too.
TEST(Version, Text)
{
    EXPECT_EQ(versionText(), QStringLiteral("4.0 Build 35"));
}

TEST(ShellUtilities, RollChanceIsStrictAndStartsAtOne)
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
    // 49 of 100 over 2000 draws gives 980; the margin of 90 is about four standard deviations.
    EXPECT_NEAR(atFifty, 980, 90);  // (50 - 1) / 100 of the draws
}

TEST(ShellUtilities, LastGameNameIsACopyOfTheSetting)
{
    CSettings settings;
    CSettings* previous = g_CSettings;
    g_CSettings = &settings;
    settings.last_game = QStringLiteral("Evening");
    QString name = lastGameName();
    name.append(QStringLiteral(" changed"));
    EXPECT_EQ(settings.last_game, QStringLiteral("Evening"));
    // Without settings the name is empty instead of a crash.
    g_CSettings = nullptr;
    EXPECT_TRUE(lastGameName().isEmpty());
    g_CSettings = previous;
}
