// The short words of the playing positions, the capitals of a name heading, and a staff member's place in the
// staff list.
#include "world/world_lookups.h"

#include "foundation/globals.h"
#include "world/personal.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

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

// A staff member's place is the place his id names when the list holds him there, else the place that holds him.
TEST(StaffPlaceTest, TheIdNamesThePlaceAndASearchFindsAMovedRecord)
{
    std::vector<std::unique_ptr<CPersonal>> staff;
    const QList<CPersonal*> before = g_PersonalList;
    g_PersonalList.clear();
    for (int i = 0; i < 4; ++i) {
        staff.push_back(std::make_unique<CPersonal>());
        staff.back()->id = i;
        g_PersonalList.append(staff.back().get());
    }
    EXPECT_EQ(CPersonal::placeOf(staff[2].get()), 2);
    staff[3]->id = 0;  // names another member's place
    EXPECT_EQ(CPersonal::placeOf(staff[3].get()), 3);
    staff[1]->id = 9;  // names no place
    EXPECT_EQ(CPersonal::placeOf(staff[1].get()), 1);
    CPersonal outside;
    outside.id = 2;
    EXPECT_EQ(CPersonal::placeOf(&outside), -1);
    EXPECT_EQ(CPersonal::placeOf(nullptr), -1);
    g_PersonalList = before;
}

}  // namespace
