// The bar a junior club's recruit must pass in his group, by the club's count of that group and its weakest.
#include "world/teams/team_roster_support.h"

#include <gtest/gtest.h>

namespace {

TEST(JuniorRecruits, TheBarFollowsTheClubsCountOfTheGroup)
{
    const struct {
        const char* name;
        int group;
        int count;
        double weakest;
        double bar;
    } cases[] = {
        {"no goalie: nobody", 0, 0, 99.0, 9999.0},
        {"one goalie: above 4.0", 0, 1, 6.2, 4.0},
        {"two goalies: above the weaker", 0, 2, 5.1, 5.1},
        {"four goalies: above the weakest", 0, 4, 5.7, 5.7},
        {"five goalies: nobody below 10.0", 0, 5, 3.0, 10.0},
        {"no defenceman: nobody", 1, 0, 99.0, 9999.0},
        {"five defencemen: above 4.0", 1, 5, 6.0, 4.0},
        {"six defencemen: above the weakest", 1, 6, 4.6, 4.6},
        {"no forward: nobody", 2, 0, 99.0, 999.0},
        {"eight forwards: above 4.0", 2, 8, 5.5, 4.0},
        {"nine forwards: above the weakest", 2, 9, 4.8, 4.8},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(roster::juniorRecruitBar(c.group, c.count, c.weakest), c.bar) << c.name;
}

}  // namespace
