// The concern table: its fixed rows, ids and the guard against a second set.
#include "database/concern_table.h"
#include "foundation/globals.h"
#include "world/concern.h"

#include <gtest/gtest.h>

namespace {

class ConcernTableTest : public ::testing::Test
{
protected:
    void SetUp() override { CreateConcernTable(); }
    void TearDown() override
    {
        qDeleteAll(g_ConcernList);
        g_ConcernList.clear();
    }
};

TEST_F(ConcernTableTest, FortyOneDefinitionsWithIdsAsIndexes)
{
    ASSERT_EQ(g_ConcernList.size(), 41);
    for (int i = 0; i < g_ConcernList.size(); ++i)
        EXPECT_EQ(g_ConcernList.at(i)->id, i);
    EXPECT_EQ(g_ConcernList.at(40)->category, QStringLiteral("New Number Refused"));
    EXPECT_EQ(g_ConcernList.at(40)->happinessChange, 3);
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
        const Concern* c = g_ConcernList.value(row.id);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->description, QString::fromLatin1(row.description));
        EXPECT_EQ(c->happinessChange, row.effect);
        EXPECT_EQ(c->durationDays, row.days);
        EXPECT_EQ(c->escalatesTo, row.escalatesTo);
        EXPECT_EQ(c->escalationChance, row.chance);
        EXPECT_EQ(c->values, row.cancels);
    }
    EXPECT_EQ(g_ConcernList.at(32)->category, QStringLiteral("New team."));
}

TEST_F(ConcernTableTest, ASecondCallAddsNoDuplicateSet)
{
    CreateConcernTable();
    EXPECT_EQ(g_ConcernList.size(), 41);
}

}  // namespace
