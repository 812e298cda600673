// The season score page's category marks.
#include "app/dialogs/season_score_marks.h"

#include "sim/manager_season_score.h"

// Splits the index into the positive block and the negative block after it, then lets the score's
// sign decide; a score of 0 is a miss in both.
SeasonScoreMark seasonScoreMark(int category, int score, bool hasRecord)
{
    if (!hasRecord || category < 0)
        return SeasonScoreMark::Missed;
    if (category < kSeasonScorePositiveRows)
        return score > 0 ? SeasonScoreMark::Earned : SeasonScoreMark::Missed;
    if (category < kSeasonScorePositiveRows + kSeasonScoreNegativeRows)
        return score < 0 ? SeasonScoreMark::Suffered : SeasonScoreMark::Missed;
    return SeasonScoreMark::Missed;
}
