// The draft pages' entries: the draft itself, with the top bar's draft commands, and the log of past drafts.
#include "app/shell/screen_host.h"
#include "app/shell/dialog_answers.h"
#include "app/shell/screen_entries.h"
#include "app/shell/standard_rows.h"

#include "app/navigation/screen_history.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/draft/draft_log_screen.h"
#include "ui/screens/draft/draft_screen.h"

namespace {

// The draft in g_SelectedDraftId of the league on view; fresh or from the history. The top bar's
// draft commands and the pick question's Yes reach the screen's slots.
void openDraft(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::Draft;
    opening.hist = hist;
    opening.build = [shell]() { return new DraftScreen(shell->widget()); };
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
    shell->openScreen(opening);
}

// The picks of past drafts of the draft in g_SelectedDraftId; fresh, from the history, or the one on
// view refreshed.
void openDraftLog(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::DraftLog;
    opening.hist = hist;
    opening.build = [shell]() { return new DraftLogScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new DraftLogScreen(entry, shell->widget()); };
    opening.connect = [shell](ScreenBase* screen) { connectStandardRows(shell, static_cast<DraftLogScreen*>(screen), ScreenHost::kRowK); };
    shell->openScreen(opening);
}

const ScreenEntries kEntries{
    {ScreenId::Draft, &openDraft},
    {ScreenId::DraftLog, &openDraftLog},
};

}  // namespace
