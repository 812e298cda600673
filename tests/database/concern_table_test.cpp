// The concern table: its fixed rows, ids and the guard against a second set.
#include "database/concern_table.h"
#include "foundation/globals.h"
#include "world/concern.h"

#include <gtest/gtest.h>

namespace {

// Builds the concern table in the global g_ConcernList before each test and takes it down after,
// so no test depends on rows left by another. The tests check the rules that hold for every row,
// then a few rows in full, then that a repeated CreateConcernTable changes nothing.
class ConcernTableTest : public ::testing::Test
{
protected:
    void SetUp() override { CreateConcernTable(); }
    void TearDown() override
    {
        // qDeleteAll frees the rows but leaves their pointers in the list, so the clear must
        // follow or the next test would start with dangling entries.
        qDeleteAll(g_ConcernList);
        g_ConcernList.clear();
    }
};

// The happiness code looks concerns up by id as a list position, and follows escalations and cancels by id:
// every id a row names must be a row of the table.
TEST_F(ConcernTableTest, IdsAreIndexesAndEveryReferenceNamesARow)
{
    // An empty table ends the test here; the loop below would pass without checking a row, and
    // last() needs at least one.
    ASSERT_FALSE(g_ConcernList.isEmpty());
    const int rows = g_ConcernList.size();
    for (int i = 0; i < rows; ++i) {
        SCOPED_TRACE(i);
        const Concern* c = g_ConcernList.at(i);
        EXPECT_EQ(c->id, i);
        EXPECT_FALSE(c->category.isEmpty());
        EXPECT_FALSE(c->description.isEmpty());
        EXPECT_TRUE(c->escalatesTo == -1 || (c->escalatesTo >= 0 && c->escalatesTo < rows)) << c->escalatesTo;
        EXPECT_NE(c->escalatesTo, i) << "a concern does not grow into itself";
        // Compares two yes/no answers: row 0 (target 1, chance 5) gives false on both sides and
        // row 2 (target -1, chance 0) gives true on both. A target with chance 0, or a chance
        // without a target, fails.
        EXPECT_EQ(c->escalatesTo == -1, c->escalationChance == 0) << "a chance only where there is a target";
        // The ids are unsigned, so only the upper bound needs a check.
        for (uint16_t cancelled : c->values) {
            EXPECT_LT(int(cancelled), rows);
            EXPECT_NE(int(cancelled), i) << "a concern does not cancel itself";
        }
    }
    EXPECT_EQ(g_ConcernList.last()->category, QStringLiteral("New Number Refused"));
    EXPECT_EQ(g_ConcernList.last()->happinessChange, 3);
}

TEST_F(ConcernTableTest, RowsCarryEffectDurationEscalationAndCancels)
{
    struct Row {
        int id;
        const char* description;
        int effect, days, escalatesTo, chance;
        QList<uint16_t> cancels;
    };
    const Row rows[] = {
        {0, "Was Sent to Lower-Level Team", -20, 9999, 1, 5, {4, 8, 9, 10, 19, 21, 22}},
        {2, "Was Sent to Lower-Level Team", -80, 9999, -1, 0, {4, 8, 9, 10, 19, 21, 22}},
        {19, "Good Team Performance", 15, 0, -1, 0, {}},
        {31, "Was criticized by the GM", -40, 120, -1, 0, {29, 30}},
        {32, "Player is having slight difficulty adjusting to his new team.", -10, 9999, -1, 0, {}},
        {35, "Player is unhappy with recent changes to the team's tactics", -5, 30, -1, 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // value() gives null for an id past the end, which the assertion below turns into a
        // failure before the pointer is used.
        const Concern* c = g_ConcernList.value(row.id);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->description, QString::fromLatin1(row.description));
        EXPECT_EQ(c->happinessChange, row.effect);
        EXPECT_EQ(c->durationDays, row.days);
        EXPECT_EQ(c->escalatesTo, row.escalatesTo);
        EXPECT_EQ(c->escalationChance, row.chance);
        // List equality is also about order, so the cancelled ids must stand in the table as they
        // are written here.
        EXPECT_EQ(c->values, row.cancels);
    }
    EXPECT_EQ(g_ConcernList.at(32)->category, QStringLiteral("New team."));
}

TEST_F(ConcernTableTest, ASecondCallAddsNoDuplicateSet)
{
    // This copy keeps the row pointers as they were after SetUp. Rows appended by the second call
    // would make the global list longer than the copy, and the comparison would fail.
    const QList<Concern*> first = g_ConcernList;
    ASSERT_FALSE(first.isEmpty());
    CreateConcernTable();
    EXPECT_EQ(g_ConcernList, first);
}

}  // namespace
