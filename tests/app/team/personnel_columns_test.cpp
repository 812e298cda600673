// The staff table's profile views: columns and alignments of each kind, rating and reputation cells with their
// colours, birthplace and region texts, and the pages of a long list.
#include "team_pages_fixture.h"

#include "app/tables/personnel_columns.h"
#include "support/mini_world.h"
#include "world/personal.h"
#include "world/region.h"
#include "world/state.h"

namespace {

TEST(PersonnelColumns, EachProfileKindHasItsColumnsAndAlignments)
{
    const struct
    {
        int kind;
        int count;
        int column;
        const char* label;
        PersonnelAlign header;
        PersonnelAlign cell;
    } cases[] = {
        {0, 10, 2, "BIRTHPLACE", PersonnelAlign::Left, PersonnelAlign::Left},
        {0, 10, 4, "AGE", PersonnelAlign::Right, PersonnelAlign::Right},
        {1, 8, 7, "REGION", PersonnelAlign::Left, PersonnelAlign::Left},
        {2, 12, 10, "OFF SKILLS", PersonnelAlign::Default, PersonnelAlign::Default},
        {8, 12, 4, "PHYSIO", PersonnelAlign::Right, PersonnelAlign::Right},
        {8, 12, 10, "TACTICS", PersonnelAlign::Default, PersonnelAlign::Default},
    };
    for (const auto& c : cases) {
        const QVector<PersonnelColumn> columns = personnelColumns(c.kind, QStringLiteral("RIVERTON STAFF"));
        ASSERT_EQ(columns.size(), c.count) << c.kind;
        EXPECT_EQ(columns.first().label, QStringLiteral("RIVERTON STAFF"));
        EXPECT_LT(columns.first().width, 1);
        EXPECT_EQ(columns.at(c.column).label, QLatin1String(c.label)) << c.kind;
        EXPECT_EQ(columns.at(c.column).header, c.header) << c.kind;
        EXPECT_EQ(columns.at(c.column).cell, c.cell) << c.kind;
    }
    EXPECT_TRUE(personnelColumns(3, QString()).isEmpty());
    EXPECT_FALSE(isPersonnelProfileKind(5));
}

TEST(PersonnelColumns, RatingsAndReputationTakeTheirWordsAndColours)
{
    CPersonal staff;
    staff.playerManagement = 16;
    staff.reputation = 12;
    QVector<PersonnelCell> cells = personnelCells(0, staff);
    ASSERT_EQ(cells.size(), 10);
    EXPECT_EQ(cells.at(9).text, QStringLiteral("Very Good"));
    EXPECT_EQ(cells.at(9).colour, QColor(QStringLiteral("#66B76C")));
    EXPECT_EQ(cells.at(7).text, QStringLiteral("Known Locally"));
    EXPECT_EQ(cells.at(7).colour, QColor(QStringLiteral("#FF3333")));
    EXPECT_TRUE(cells.at(3).flag);
    EXPECT_EQ(cells.at(2).text, QStringLiteral(" "));  // no birth city
    staff.playerManagement = 17;
    staff.reputation = 0;
    cells = personnelCells(0, staff);
    EXPECT_EQ(cells.at(9).text, QStringLiteral("Great"));
    EXPECT_EQ(cells.at(9).colour, QColor(QStringLiteral("#00870A")));
    EXPECT_EQ(cells.at(7).text, QStringLiteral("Totally Unknown"));
    EXPECT_EQ(cells.at(7).colour, QColor(QStringLiteral("#A20000")));
    staff.trainerSkill = 21;
    cells = personnelCells(8, staff);
    EXPECT_EQ(cells.at(4).text, QStringLiteral("-"));  // above 20
    EXPECT_FALSE(cells.at(4).colour.isValid());          // the misc skills have no colours
}

TEST(PersonnelColumns, BirthplaceAndRegionTexts)
{
    rkv_test::MiniWorld world;
    EXPECT_EQ(personnelBirthplaceText(0), QStringLiteral("Montréal, QC"));   // Canada
    EXPECT_EQ(personnelBirthplaceText(3), QStringLiteral("Buffalo, NY"));    // the United States
    EXPECT_EQ(personnelBirthplaceText(5), QStringLiteral("Stockholm"));      // Sweden
    EXPECT_EQ(personnelBirthplaceText(-1), QStringLiteral(" "));
    EXPECT_EQ(personnelBirthplaceText(40), QStringLiteral(" "));
    CPersonal scout;
    scout.scoutingRegionId = -1;
    scout.scoutingStateId = -1;
    EXPECT_EQ(personnelRegionText(scout), QStringLiteral("-"));
    scout.scoutingStateId = 101;
    EXPECT_EQ(personnelRegionText(scout), world.ontario->GetName());
    scout.scoutingRegionId = 2;
    EXPECT_EQ(personnelRegionText(scout), world.quebecRegion->GetName());
    scout.scoutingRegionId = 77;
    EXPECT_EQ(personnelRegionText(scout), QStringLiteral("-"));
}

TEST(PersonnelColumns, PagesOfTwoHundredFiftyStaffMembers)
{
    EXPECT_EQ(personnelPageRows(250, -1).size(), 250);
    const QVector<int> first = personnelPageRows(250, 0);
    ASSERT_EQ(first.size(), 100);
    EXPECT_EQ(first.first(), 0);
    const QVector<int> second = personnelPageRows(250, 1);
    ASSERT_EQ(second.size(), 100);
    EXPECT_EQ(second.first(), 100);
    EXPECT_EQ(second.last(), 199);
    const QVector<int> third = personnelPageRows(250, 2);
    ASSERT_EQ(third.size(), 50);
    EXPECT_EQ(third.last(), 249);
    EXPECT_TRUE(personnelPageRows(250, 3).isEmpty());
}

}  // namespace
