// The season score page's marks: a bad category that applied is never marked like a good one.
#include "app/dialogs/season_score_marks.h"
#include "sim/manager_season_score.h"

#include <gtest/gtest.h>

namespace {

// A mark needs a season record and a score whose sign fits its row: above zero on a positive row
// is Earned, below zero on a negative row is Suffered, and everything else here is Missed.
TEST(SeasonScoreMarks, GoodCategoriesEarnTheTickBadOnesThatApplyAreMarkedAsSuffered)
{
    // The positive rows come first and count from 0, so their number is also the index of the
    // first negative row.
    const int losingSeason = kSeasonScorePositiveRows;  // the first negative row
    // One index further lies the category without a row, which must stay Missed even with a score
    // of 5.
    const int lastNegative = kSeasonScorePositiveRows + kSeasonScoreNegativeRows - 1;
    const struct {
        const char* name;
        int category;
        int score;
        bool hasRecord;
        SeasonScoreMark mark;
    } cases[] = {
        {"Manager of the Year won", 0, 6, true, SeasonScoreMark::Earned},
        {"Manager of the Year not won", 0, 0, true, SeasonScoreMark::Missed},
        {"a losing season", losingSeason, -6, true, SeasonScoreMark::Suffered},
        {"no losing season", losingSeason, 0, true, SeasonScoreMark::Missed},
        {"finished last", lastNegative, -3, true, SeasonScoreMark::Suffered},
        {"a positive score on a negative row", losingSeason, 4, true, SeasonScoreMark::Missed},
        {"no season record", 0, 6, false, SeasonScoreMark::Missed},
        {"no season record, negative row", losingSeason, -6, false, SeasonScoreMark::Missed},
        {"the category without a row", lastNegative + 1, 5, true, SeasonScoreMark::Missed},
    };
    for (const auto& c : cases)
        EXPECT_EQ(seasonScoreMark(c.category, c.score, c.hasRecord), c.mark) << c.name;
}

}  // namespace
