// BaseScreen: opening the draft screen with the top bar's draft commands and the question's pick, and the draft log.
#include "app/shell/base_screen.h"
#include "app/shell/standard_rows.h"

#include "app/navigation/screen_history.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/draft/draft_log_screen.h"
#include "ui/screens/draft/draft_screen.h"

// Describes the draft screen and the draft log to openScreen() as a ScreenOpening: how to build
// one, how to restore one from a history entry, and which signals to link. The draft screen is
// linked both ways with the top bar: its enable signals go to the bar, and the bar's commands come
// back to its slots. The shell's finalizeDraftPick signal goes straight to the screen and needs no
// bar.
void BaseScreen::openDraftScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::Draft;
    opening.hist = hist;
    opening.build = [this]() { return new DraftScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new DraftScreen(entry, this); };
    // Plain connect() calls add up: run twice on one screen, this would make each bar command call
    // its slot twice. A screen that is deleted takes its links with it, so none have to be undone
    // here.
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(static_cast<DraftScreen*>(screen), kRowK | kRowG | kRowA);
        auto* draft = static_cast<DraftScreen*>(screen);
        // Linked ahead of the bar check, so the shell's pick reaches the screen even when there is
        // no top bar.
        connect(this, &BaseScreen::finalizeDraftPick, draft, &DraftScreen::FinalizePick);
        UpperArea* bar = m_upperArea;
        // Without a top bar the links below lack one of their two ends; connect() on a null object
        // only fails with a warning, so they are left out together.
        if (!bar)
            return;
        connect(draft, &DraftScreen::enableFinishDraft, bar, &UpperArea::enableFinishDraft);
        connect(draft, &DraftScreen::enableCpuFinishDraft, bar, &UpperArea::enableCpuFinishDraft);
        connect(draft, &DraftScreen::enablePickUntilHuman, bar, &UpperArea::enablePickUntilHuman);
        connect(draft, &DraftScreen::enableForfeitPick, bar, &UpperArea::enableForfeitPick);
        connect(draft, &DraftScreen::enableNextPick, bar, &UpperArea::enableNextPick);
        connect(draft, &DraftScreen::enableUseDraftList, bar, &UpperArea::enableUseDraftList);
        connect(draft, &DraftScreen::enableClearDraftList, bar, &UpperArea::enableClearDraftList);
        connect(draft, &DraftScreen::enableProtectPlayer, bar, &UpperArea::enableProtectPlayer);
        connect(draft, &DraftScreen::enableFinishRoundWithDraftList, bar, &UpperArea::enableFinishRoundWithDraftList);
        // The top bar's draft commands.
        connect(bar, &UpperArea::finishDraft, draft, &DraftScreen::FinishDraftSlot);
        connect(bar, &UpperArea::finishDraftWarning, draft, &DraftScreen::FinishDraftWarningSlot);
        connect(bar, &UpperArea::kiFinishDraft, draft, &DraftScreen::KiFinishDraftSlot);
        connect(bar, &UpperArea::finishRoundWithDraftList, draft, &DraftScreen::finishRoundWithDraftListSlot);
        connect(bar, &UpperArea::continueUntilHuman, draft, &DraftScreen::ContinueUntilHumanSlot);
        connect(bar, &UpperArea::forfeitPick, draft, &DraftScreen::ForfeitPickSlot);
        connect(bar, &UpperArea::nextPick, draft, &DraftScreen::ContinueSlot);
        connect(bar, &UpperArea::useDraftList, draft, &DraftScreen::UseDraftListSlot);
        connect(bar, &UpperArea::clearDraftList, draft, &DraftScreen::ClearDraftListSlot);
    };
    openScreen(opening);
}

void BaseScreen::openDraftLogScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::DraftLog;
    opening.hist = hist;
    opening.build = [this]() { return new DraftLogScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new DraftLogScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) { connectStandardRows(static_cast<DraftLogScreen*>(screen), kRowK); };
    openScreen(opening);
}
