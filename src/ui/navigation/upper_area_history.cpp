// UpperArea: the Back and Next buttons, which walk the screen history and re-open the screen of the entry reached.
#include "ui/navigation/upper_area.h"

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

void UpperArea::reopenHistoryEntry(int screenId)
{
    closeSubMenuStrip();
    // The strip is built for the list of the entry's player.
    const ScreenHistoryEntry* entry = historyEntryUnderCursor();
    const ScreenRequest request = ScreenRequest::forHistorySlot(screenId, entry && historyInt(*entry, 1, 0) != 0);
    // An entry whose screen cannot be opened (an id that names no screen, a screen this program does not have)
    // gets the history error, where a silent request would leave the user wondering why nothing happened.
    if (request.screen >= 0 && screenCanOpen(request.screen))
        openScreen(request);
    else
        emit openMessageDialog(tr("Error!"), historyErrorText(screenId), tr("OK"), QString(), QString());
    UpdateUpperArea();
}
