// The line selection panel's boxes send their own unit, the fourth defence pair included, and show the user's side.
#include "app/match/line_selection_units.h"

#include "world/personal.h"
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

// In a national teams' game the side shown is the one the manager coaches by his national team, even when his
// club's id is the number of the other national team.
TEST(LineSelectionUnitsTest, ANationalTeamsManagerSeesTheSideHeCoachesWhateverHisClubsNumber)
{
    CTeam home;
    home.id = 4;
    home.teamType = TEAM_TYPE_NATIONAL;
    CTeam away;
    away.id = 7;
    away.teamType = TEAM_TYPE_NATIONAL;
    CPersonal manager;
    manager.job = JOB_GM_HEAD_COACH;
    const struct {
        int32_t club;
        int32_t national;
        bool home;
    } rows[] = {
        {4, 7, false},   // his club's number is the home side's, he coaches the away side
        {7, 4, true},    // and the other way round
        {-1, 7, false},  // a national coach without a club
        {7, -1, true},   // no national team: the home side
    };
    for (const auto& row : rows) {
        manager.teamId = row.club;
        manager.nationalTeamId = row.national;
        EXPECT_EQ(lineSelectionShowsHomeSide(&manager, &home, &away), row.home) << row.club << " " << row.national;
    }
    // A club game reads the club.
    home.teamType = TEAM_TYPE_CLUB;
    away.teamType = TEAM_TYPE_CLUB;
    manager.teamId = 7;
    EXPECT_FALSE(lineSelectionShowsHomeSide(&manager, &home, &away));
}

}  // namespace
