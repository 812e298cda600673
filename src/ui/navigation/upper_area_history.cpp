// UpperArea: the Back and Next buttons, which walk the screen history and re-open the screen of the entry reached.
#include "ui/navigation/upper_area.h"

#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"

void UpperArea::BackSlot()
{
    if (!canGoBackInHistory())
        return;
    reopenHistoryEntry(historyBack());
}

void UpperArea::NextSlot()
{
    if (!canGoForwardInHistory())
        return;
    reopenHistoryEntry(historyForward());
}

void UpperArea::reopenHistoryEntry(ScreenId screenId)
{
    closeSubMenuStrip();
    // The slot's screen for the subject it was left on (the strip built for the list of the entry's player); the
    // navigator makes that subject the selection again.
    const ScreenHistoryEntry* entry = historyEntryUnderCursor();
    const ScreenRequest request = entry && entry->screenId == screenId ? historyReplayRequest(*entry)
                                                                       : ScreenRequest::forHistorySlot(screenId, false);
    // An entry whose screen cannot be opened (an id that names no screen, a screen this program does not have)
    // gets the history error, where a silent request would leave the user wondering why nothing happened.
    if (request.screen != ScreenId::None && screenCanOpen(request.screen))
        openScreen(request);
    else
        showMessageDialog(tr("Error!"), historyErrorText(screenId), tr("OK"));
    UpdateUpperArea();
}
