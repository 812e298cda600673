// The short words of the playing positions and the capitals of a name heading.
#include "world/world_lookups.h"

#include <gtest/gtest.h>

namespace {

TEST(PositionWordTest, EachPositionHasItsShortWordAndOthersNone)
{
    const struct {
        int16_t position;
        const char* word;
    } cases[] = {{0, "G"}, {1, "LD"}, {2, "RD"}, {3, "LW"}, {4, "C"}, {5, "RW"}, {6, ""}, {-1, ""}, {32767, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(positionAbbreviation(c.position), QString::fromLatin1(c.word)) << c.position;
}

TEST(NameCaseTest, ThePrefixOfAScottishNameStaysAsWritten)
{
    const struct {
        const char* name;
        const char* heading;
    } cases[] = {
        {"MacDonald", "MacDONALD"}, {"McBrody", "McBRODY"},    {"Mackenzie", "MACKENZIE"}, {"Smith", "SMITH"},
        {"Mac", "MAC"},             {"MacD", "MacD"},          {"McB", "McB"},             {"Mc", "MC"},
        {"O'Neil", "O'NEIL"},       {"", ""},                  {"de MacKay", "de MACKAY"},
        {"van MacLean", "VAN MACLEAN"},  // the fourth character of the text decides
    };
    for (const auto& c : cases) {
        QString text = QString::fromLatin1(c.name);
        upperCaseName(text);
        EXPECT_EQ(text, QString::fromLatin1(c.heading)) << c.name;
    }
}

}  // namespace
