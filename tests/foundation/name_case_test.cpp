// Tests of names in capitals with their "Mac" and "Mc" prefixes.
#include "foundation/name_case.h"

#include <gtest/gtest.h>

TEST(NameCase, CapitalsKeepTheMacAndMcPrefixes)
{
    const char* const cases[][2] = {
        {"MacDonald", "MacDONALD"}, {"McBrody", "McBRODY"}, {"Mackenzie", "MACKENZIE"}, {"Smith", "SMITH"},
        {"Mac", "MAC"},             {"MacD", "MacD"},       {"Mc", "MC"},               {"McB", "McB"},
        {"", ""},                   {"van MacLean", "VAN MACLEAN"},  // the fourth character of the text decides
        {"Åberg", "ÅBERG"},
    };
    for (const auto& c : cases) {
        QString text = QString::fromUtf8(c[0]);
        upperCaseName(text);
        EXPECT_EQ(text, QString::fromUtf8(c[1])) << c[0];
    }
}
