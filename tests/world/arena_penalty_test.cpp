// Tests of the arena's texts and set-up and of the penalty kinds.
#include "foundation/random_generator.h"
#include "world/arena.h"
#include "world/penalty_type.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(ArenaQuality, TextAndAttendanceFactorPerQuality)
{
    struct Case { uint16_t quality; const char* text; double factor; } cases[] = {
        {0, "Very Poor", 0.75}, {1, "Poor", 0.9},       {2, "Average", 1.05},  {3, "Good", 1.15},
        {4, "Very Good", 1.25}, {5, "Excellent", 1.35}, {6, "-", 0.0},         {65535, "-", 0.0},
    };
    for (const Case& c : cases) {
        Arena a;
        a.quality = c.quality;
        EXPECT_EQ(a.GetQualityText(), QString::fromLatin1(c.text)) << c.quality;
        EXPECT_EQ(a.GetAttendanceFactor(), c.factor) << c.quality;
    }
}

TEST(ArenaCapacity, TextGroupsBothFigures)
{
    Arena a;
    a.capacity = 21273;
    a.extraCapacity = 135;
    EXPECT_EQ(a.GetCapacityText(), QStringLiteral("21,273 / 135"));
}

// Sets the team's market size so that h = truncate(market + loyalty + rand x 10) comes out as wanted with
// the first draw of a seeded generator, and seeds the generator again for the set-up.
uint16_t marketSizeFor(int32_t h, uint16_t loyalty)
{
    for (uint32_t s = 1;; ++s) {
        g_Random.seed(s);
        g_Random.reload();
        const int32_t fromDraw = int32_t(std::trunc(g_Random.rand() * 10.0));
        if (h - loyalty - fromDraw < 0)
            continue;  // this draw alone would exceed h
        g_Random.seed(s);
        g_Random.reload();
        return uint16_t(h - loyalty - fromDraw);
    }
}

TEST(ArenaSetUp, CapacityGrowsWithTheTeamAndIsRoundedUp)
{
    struct Case { int32_t base; int32_t h; int32_t capacity; } cases[] = {
        {15000, 20, 18000},  // already a multiple of 500
        {15000, 22, 18500},  // 18,300 rounded up
        {9000, 3, 9300},     // 9,270 rounded up to a multiple of 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        Arena a;
        const uint16_t market = marketSizeFor(c.h, 1);
        a.SetUpForTeam(QStringLiteral("MTL"), c.base, market, 1, 2);
        EXPECT_EQ(a.capacity, c.capacity);
        EXPECT_EQ(a.name, QStringLiteral("MTL Arena"));
        EXPECT_EQ(a.quality, 0);  // other levels keep quality and the second figure
        EXPECT_EQ(a.extraCapacity, 0);
    }
}

TEST(ArenaSetUp, QualityAndSecondFigureByLevel)
{
    g_Random.seed(5);
    g_Random.reload();
    for (int i = 0; i < 300; ++i) {
        Arena major;
        major.SetUpForTeam(QStringLiteral("A"), 10000, 10, 10, 0);
        ASSERT_GE(major.quality, 1);
        ASSERT_LE(major.quality, 5);
        ASSERT_EQ(major.extraCapacity % 10, 0);
        ASSERT_GE(major.extraCapacity, major.quality * 10);
        ASSERT_LE(major.extraCapacity, (major.quality + 5) * 10);

        Arena minor;
        minor.SetUpForTeam(QStringLiteral("B"), 10000, 10, 10, 1);
        ASSERT_GE(minor.quality, 1);
        ASSERT_LE(minor.quality, 3);
        ASSERT_EQ(minor.extraCapacity % 5, 0);
        ASSERT_LE(minor.extraCapacity, (minor.quality + 5) * 5);
    }
    // Levels 0 and 1 draw three numbers, other levels one.
    g_Random.seed(8);
    g_Random.reload();
    Arena a;
    a.SetUpForTeam(QStringLiteral("C"), 5000, 1, 1, 0);
    const uint32_t next = g_Random.randInt();
    g_Random.seed(8);
    g_Random.reload();
    for (int i = 0; i < 3; ++i)
        g_Random.randInt();
    EXPECT_EQ(g_Random.randInt(), next);
}

TEST(ArenaSetUp, AnOutsizedBaseValueStaysWithin32Bits)
{
    g_Random.seed(1);
    g_Random.reload();
    Arena a;
    a.SetUpForTeam(QStringLiteral("X"), 2000000000, 65535, 65535, 3);
    EXPECT_GT(a.capacity, 2000000000);
}

TEST(PenaltyKindText, NamesEachKind)
{
    const char* names[] = {"Minor", "Major", "Misconduct", "Game", "Fight", "Double Minor", "Match Misconduct"};
    PenaltyType t;
    for (uint16_t kind = 0; kind < 7; ++kind) {
        t.kind = kind;
        EXPECT_EQ(t.GetKindText(), QString::fromLatin1(names[kind]));
    }
    t.kind = 7;
    EXPECT_TRUE(t.GetKindText().isEmpty());
}

}  // namespace
