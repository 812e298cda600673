// Walking the queues of earned achievements and completed historical challenges for the popup.
#include "news/achievement_popup.h"

#include "foundation/globals.h"
#include "news/achievements.h"
#include "world/game_settings.h"
#include "world/hist_challenges.h"

namespace {

// Decides what the popup shows from two global queues, whose entries are positions in the
// definition lists. achievementPopupWanted picks the mode, currentAchievementPopupItem resolves
// the head of that mode's queue, and advanceAchievementPopup takes the head off and tells whether
// an achievement follows.
const CHistChallenges* challengeAt(int32_t index)
{
    return index >= 0 && index < g_HistChallengeList.size() ? g_HistChallengeList.at(index) : nullptr;
}

}  // namespace

bool currentAchievementPopupItem(bool challengeMode, AchievementPopupItem& item)
{
    item = AchievementPopupItem();
    QList<int32_t>& queue = challengeMode ? g_CompletedChallengeQueue : g_NewAchievementQueue;
    while (!queue.isEmpty()) {
        const int32_t index = queue.first();
        if (challengeMode)
            item.challenge = challengeAt(index);
        else
            item.achievement = AchievementAt(index);
        if (item.challenge || item.achievement) {
            item.index = index;
            return true;
        }
        // Dropping the unresolved entry moves the loop on to the next one and guarantees that it
        // ends.
        queue.removeFirst();
    }
    return false;
}

bool advanceAchievementPopup(bool& challengeMode)
{
    if (challengeMode) {
        if (g_GameSettings)
            g_GameSettings->hist_challenge = nullptr;
        if (!g_CompletedChallengeQueue.isEmpty())
            g_CompletedChallengeQueue.removeFirst();
        challengeMode = false;
    } else if (!g_NewAchievementQueue.isEmpty()) {
        g_NewAchievementQueue.removeFirst();
    }
    // Resolved rather than tested for an empty queue: entries without a definition would otherwise
    // keep the popup open with nothing to show.
    AchievementPopupItem next;
    return currentAchievementPopupItem(false, next);
}

bool achievementPopupWanted(bool& challengeMode)
{
    challengeMode = !g_CompletedChallengeQueue.isEmpty();
    return challengeMode || !g_NewAchievementQueue.isEmpty();
}
