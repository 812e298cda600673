// Adding season lines: identification of the last line added, sums of the counts, times and ratings.
#include "world/season_line_sums.h"

#include <gtest/gtest.h>

TEST(SeasonLineSum, ThreeLinesGiveTheLastLinesIdentificationAndTheSumOfTheCounts)
{
    SkaterSeasonLine total;
    GoalieSeasonLine goalie;
    for (int i = 1; i <= 3; ++i) {
        SkaterSeasonLine line;
        line.year = 2020;
        // The club changes on each pass (11, 12, 13), so the 13 checked below can come neither
        // from the first line nor from adding the ids, which would give 36.
        line.teamId = uint16_t(10 + i);
        line.leagueId = 2;
        line.competitionId = -1;
        line.goals = uint16_t(i);
        line.extraCountersC[3] = 1;
        // Times of 600, 1200 and 1800 add up to 3600, and plus-minus values of -1, -2 and -3 add
        // up to -6, so a sum that loses the sign shows.
        line.timeOnIce = 600 * i;
        line.plusMinus = int16_t(-i);
        line.gameRating = 0.5;
        total += line;

        GoalieSeasonLine g;
        g.teamId = uint16_t(20 + i);
        g.wins = uint16_t(i);
        g.timePlayed = 3600;
        g.gameRating = 1.25;
        goalie += g;
    }
    EXPECT_EQ(total.teamId, 13);
    EXPECT_EQ(total.year, 2020);
    EXPECT_EQ(total.competitionId, -1);
    EXPECT_EQ(total.goals, 6);
    EXPECT_EQ(total.extraCountersC[3], 3);
    EXPECT_EQ(total.timeOnIce, 3600);
    EXPECT_EQ(total.plusMinus, -6);
    EXPECT_DOUBLE_EQ(total.gameRating, 1.5);
    EXPECT_EQ(goalie.teamId, 23);
    EXPECT_EQ(goalie.wins, 6);
    EXPECT_EQ(goalie.timePlayed, 10800);
    EXPECT_DOUBLE_EQ(goalie.gameRating, 3.75);
}
