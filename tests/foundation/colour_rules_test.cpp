// The rating colours at their band edges and a colour's rgba() text.
#include "foundation/colour_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(ColourRules, BandsEndWhereTheScalesSay)
{
    struct Case
    {
        int value;
        const char* reputation;
        const char* rating;
    };
    // One value is read on both scales, which are very different in length: 17 is still in the
    // second reputation band but already in the top rating band, which then holds for all higher
    // values listed.
    const Case cases[] = {
        {0, "#a20000", "#a20000"},  {4, "#a20000", "#a20000"},  {5, "#a20000", "#ff3333"},
        {10, "#a20000", "#000000"}, {11, "#ff3333", "#6c90d1"}, {16, "#ff3333", "#66b76c"},
        {17, "#ff3333", "#00870a"}, {50, "#ff9933", "#00870a"}, {51, "#000000", "#00870a"},
        {65, "#000000", "#00870a"}, {66, "#6c90d1", "#00870a"}, {90, "#003eaf", "#00870a"},
        {98, "#66b76c", "#00870a"}, {99, "#00870a", "#00870a"},
    };
    for (const Case& c : cases) {
        // QColor::name() writes small hex letters, so the expected texts must too;
        // ratingColorName() returns capitals.
        EXPECT_EQ(reputationColor(c.value).name(), QLatin1String(c.reputation)) << c.value;
        EXPECT_EQ(ratingColor(c.value).name(), QLatin1String(c.rating)) << c.value;
    }
    struct NameCase
    {
        int rating;
        const char* name;
    };
    // Ratings 9 to 11 have no colour name. The bands aren't those of ratingColor(): 5 is #FF9933
    // here but #ff3333 there.
    const NameCase names[] = {{1, "#A20000"}, {4, "#A20000"}, {5, "#FF9933"}, {8, "#FF9933"}, {9, ""},
                              {10, ""},       {11, ""},       {12, "#003EAF"}, {15, "#003EAF"}, {16, "#00870A"}};
    for (const NameCase& c : names)
        EXPECT_EQ(ratingColorName(c.rating), QLatin1String(c.name)) << c.rating;
}

TEST(ColourRules, RgbaTextHoldsTheFourComponents)
{
    // Alpha is written from 0 to 255 like the other parts, not as a fraction.
    EXPECT_EQ(rgbaText(QColor(12, 34, 56, 78)), QStringLiteral("rgba(12,34,56,78)"));
    EXPECT_EQ(rgbaText(QColor(Qt::white)), QStringLiteral("rgba(255,255,255,255)"));
}

}  // namespace
