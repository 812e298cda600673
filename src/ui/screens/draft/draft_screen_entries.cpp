// The draft pages' entries: the draft itself, with the top bar's draft commands, and the log of past drafts.
#include "app/shell/screen_host.h"
#include "app/shell/dialog_answers.h"
#include "app/navigation/screen_row.h"
#include "app/shell/screen_entries.h"
#include "app/shell/standard_rows.h"

#include "app/navigation/screen_history.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/draft/draft_log_screen.h"
#include "ui/screens/draft/draft_screen.h"

namespace {

using namespace screen_rows;

// The request's draft (the league's draft of today when it names none); fresh, from the history, or the page on
// view turned to the draft asked for. The top bar's draft commands and the pick question's Yes reach the screen's
// slots.
void openDraft(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int32_t draftId = r.item;
    ScreenOpening opening;
    opening.id = ScreenId::Draft;
    opening.hist = hist;
    opening.build = [shell, draftId]() { return new DraftScreen(shell->widget(), draftId); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new DraftScreen(entry, shell->widget()); };
    opening.connect = [shell](ScreenBase* screen) {
        connectStandardRows(shell, static_cast<DraftScreen*>(screen), ScreenHost::kRowK | ScreenHost::kRowG | ScreenHost::kRowA);
        auto* draft = static_cast<DraftScreen*>(screen);
        QObject::connect(shell->dialogAnswers(), &DialogAnswers::finalizeDraftPick, draft, &DraftScreen::FinalizePick);
        UpperArea* bar = shell->upperArea();
        if (!bar)
            return;
        QObject::connect(draft, &DraftScreen::enableFinishDraft, bar, &UpperArea::enableFinishDraft);
        QObject::connect(draft, &DraftScreen::enableCpuFinishDraft, bar, &UpperArea::enableCpuFinishDraft);
        QObject::connect(draft, &DraftScreen::enablePickUntilHuman, bar, &UpperArea::enablePickUntilHuman);
        QObject::connect(draft, &DraftScreen::enableForfeitPick, bar, &UpperArea::enableForfeitPick);
        QObject::connect(draft, &DraftScreen::enableNextPick, bar, &UpperArea::enableNextPick);
        QObject::connect(draft, &DraftScreen::enableUseDraftList, bar, &UpperArea::enableUseDraftList);
        QObject::connect(draft, &DraftScreen::enableClearDraftList, bar, &UpperArea::enableClearDraftList);
        QObject::connect(draft, &DraftScreen::enableProtectPlayer, bar, &UpperArea::enableProtectPlayer);
        QObject::connect(draft, &DraftScreen::enableFinishRoundWithDraftList, bar, &UpperArea::enableFinishRoundWithDraftList);
        // The top bar's draft commands.
        QObject::connect(bar, &UpperArea::finishDraft, draft, &DraftScreen::FinishDraftSlot);
        QObject::connect(bar, &UpperArea::finishDraftWarning, draft, &DraftScreen::FinishDraftWarningSlot);
        QObject::connect(bar, &UpperArea::kiFinishDraft, draft, &DraftScreen::KiFinishDraftSlot);
        QObject::connect(bar, &UpperArea::finishRoundWithDraftList, draft, &DraftScreen::finishRoundWithDraftListSlot);
        QObject::connect(bar, &UpperArea::continueUntilHuman, draft, &DraftScreen::ContinueUntilHumanSlot);
        QObject::connect(bar, &UpperArea::forfeitPick, draft, &DraftScreen::ForfeitPickSlot);
        QObject::connect(bar, &UpperArea::nextPick, draft, &DraftScreen::ContinueSlot);
        QObject::connect(bar, &UpperArea::useDraftList, draft, &DraftScreen::UseDraftListSlot);
        QObject::connect(bar, &UpperArea::clearDraftList, draft, &DraftScreen::ClearDraftListSlot);
    };
    ScreenBase* onView = shell->currentScreen();
    // Asked for again on view, which leaves the page as it is: a request that names another draft turns it there.
    if (shell->openScreen(opening) == onView && !hist && draftId >= 0)
        if (auto* page = qobject_cast<DraftScreen*>(onView))
            page->showDraft(draftId);
}

// The picks of past drafts of the request's draft (the league's first log when it names none); fresh, from the
// history, or the one on view turned to the draft asked for.
void openDraftLog(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int draft = r.item;
    ScreenOpening opening;
    opening.id = ScreenId::DraftLog;
    opening.hist = hist;
    opening.build = [shell, draft]() { return new DraftLogScreen(shell->widget(), draft); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new DraftLogScreen(entry, shell->widget()); };
    // Asked for again on view (another league's log from the TEAM panel): it turns to the draft asked for before the
    // refresh; a request naming none leaves it on its own.
    opening.store = [draft](ScreenBase* screen, ScreenRoad road) {
        if (road == ScreenRoad::Same && draft >= 0)
            static_cast<DraftLogScreen*>(screen)->takeDraft(draft);
    };
    opening.connect = [shell](ScreenBase* screen) { connectStandardRows(shell, static_cast<DraftLogScreen*>(screen), ScreenHost::kRowK); };
    shell->openScreen(opening);
}

const ScreenEntries kEntries{
    {&openDraft, Row(ScreenId::Draft, "DraftScreen", S::Keep, T::League).refresh(B::AfterTopBar).raise().calls(kAm).sameAfterTopBar()
            .rebuiltAsIs([](bool) { return ScreenRequest::draft(); }).r},
    {&openDraftLog, Row(ScreenId::DraftLog, "DraftLogScreen", S::Refresh, T::League)
            .rebuilt([](bool) { return ScreenRequest::draftLog(); }).r},
};

}  // namespace
