// The line selection panel's boxes send their own unit, the fourth defence pair included, show the user's side, and
// tell him when his choice waits for five on five.
#include "app/match/line_selection_units.h"

#include "engine/sim.h"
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

// A ticked line and pair go on only at five on five: in every other situation the panel says so, as a power play or
// a penalty kill of the side it shows (the situation is the home team's), or as four or three on four or three.
TEST(LineSelectionUnitsTest, AwayFromFiveOnFiveThePanelSaysTheChoiceWaitsForIt)
{
    const QString waits = QStringLiteral(": the line and pair you tick go on when play is back at five on five.");
    const struct {
        int situation;
        const char* home;  // the notice's start for the home side; null for none
        const char* away;
    } rows[] = {
        {STRENGTH_5_ON_5, nullptr, nullptr},
        {STRENGTH_4_ON_4, "4 on 4", "4 on 4"},
        {STRENGTH_3_ON_3, "3 on 3", "3 on 3"},
        {STRENGTH_5_ON_4, "Power play", "Penalty kill"},
        {STRENGTH_5_ON_3, "Power play", "Penalty kill"},
        {STRENGTH_4_ON_3, "Power play", "Penalty kill"},
        {STRENGTH_4_ON_5, "Penalty kill", "Power play"},
        {STRENGTH_3_ON_5, "Penalty kill", "Power play"},
        {STRENGTH_3_ON_4, "Penalty kill", "Power play"},
        {-1, nullptr, nullptr},
        {9, nullptr, nullptr},
    };
    for (const auto& row : rows) {
        for (const bool home : {true, false}) {
            const char* start = home ? row.home : row.away;
            EXPECT_EQ(lineSelectionNotice(row.situation, home), start ? QLatin1String(start) + waits : QString())
                << "situation " << row.situation << (home ? " home" : " away");
        }
    }
}

}  // namespace
