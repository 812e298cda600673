// The season score page's mark beside each category: whether it applied, and whether that is good news.
#pragma once

enum class SeasonScoreMark {
    Missed,   // the category did not apply this season
    Earned,   // a positive category applied: a green tick
    Suffered  // a negative category applied: a red mark, never the green tick of a good one
};

// The mark of category c (the positive rows first, then the negative ones) with its score of the season; no
// record of the season marks every category missed.
SeasonScoreMark seasonScoreMark(int category, int score, bool hasRecord);
