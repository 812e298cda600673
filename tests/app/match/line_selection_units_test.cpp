// The line selection panel's boxes send their own unit, the fourth defence pair included, and show the user's side.
#include "app/match/line_selection_units.h"

#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

TEST(LineSelectionUnitsTest, EveryBoxSendsItsOwnRow)
{
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(forwardLineBox(row).objectName, QString("off_line_%1").arg(row));
        EXPECT_EQ(forwardLineBox(row).unitId, row);
        EXPECT_EQ(defencePairBox(row).objectName, QString("def_line_%1").arg(row));
        EXPECT_EQ(defencePairBox(row).unitId, row);
    }
    // The fourth pair is not the third.
    EXPECT_EQ(defencePairBox(4).unitId, 4);
    EXPECT_NE(defencePairBox(4).unitId, defencePairBox(3).unitId);
    for (int row : {0, 5, -1}) {
        EXPECT_TRUE(defencePairBox(row).objectName.isEmpty());
        EXPECT_EQ(forwardLineBox(row).unitId, -1);
    }
}

TEST(LineSelectionUnitsTest, TheStoredChoiceIsTheCheckedRowOrNone)
{
    EXPECT_EQ(lineSelectionChoice(4), 4);
    EXPECT_EQ(lineSelectionChoice(1), 1);
    EXPECT_EQ(lineSelectionChoice(-1), -1);
    EXPECT_EQ(lineSelectionChoice(9), -1);
}

TEST(LineSelectionUnitsTest, AManagerOfTheAwayTeamSeesHisOwnSide)
{
    CTeam away;
    away.id = 7;
    EXPECT_FALSE(lineSelectionShowsHomeSide(7, &away));
    EXPECT_TRUE(lineSelectionShowsHomeSide(3, &away));   // he runs the home team or neither
    EXPECT_TRUE(lineSelectionShowsHomeSide(-1, &away));  // no manager
    EXPECT_TRUE(lineSelectionShowsHomeSide(7, nullptr));
}

}  // namespace
