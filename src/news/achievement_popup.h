// The achievement popup's queue rules: which queued achievement or completed challenge shows next, and what its OK
// takes off the queues.
#pragma once

#include <cstdint>

class CAchievements;
class CHistChallenges;

struct AchievementPopupItem
{
    const CAchievements* achievement = nullptr;  // in achievement mode
    const CHistChallenges* challenge = nullptr;  // in challenge mode
    int32_t index = -1;                          // its index in its definitions list
};

// The head of the current mode's queue (challenges with challengeMode, else achievements). Entries that name no
// definition are taken off the queue first: they are never shown with another card's content nor reported. False
// when that queue holds nothing to show.
bool currentAchievementPopupItem(bool challengeMode, AchievementPopupItem& item);
// The OK of the shown item. Challenge mode: the active historical challenge is cleared, the challenge taken off its
// queue and the popup goes on with the achievements (this press takes none of them). Achievement mode: the shown
// achievement is taken off. True while an achievement is left to show (the popup stays open).
bool advanceAchievementPopup(bool& challengeMode);
// The mode a popup opens in: challenges first; false for both when nothing is queued (no popup).
bool achievementPopupWanted(bool& challengeMode);
