// The draft pages' entries: the draft itself, with the top bar's draft commands, and the log of past drafts.
#include "app/shell/base_screen.h"
#include "app/shell/screen_entries.h"

#include "app/navigation/screen_history.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/draft/draft_log_screen.h"
#include "ui/screens/draft/draft_screen.h"

namespace {

// The top bar's draft commands and the screen slots they reach.
constexpr const char* kDraftCommands[][2] = {
    {"finishDraft()", "FinishDraftSlot()"},
    {"finishDraftWarning()", "FinishDraftWarningSlot()"},
    {"kiFinishDraft()", "KiFinishDraftSlot()"},
    {"finishRoundWithDraftList()", "finishRoundWithDraftListSlot()"},
    {"continueUntilHuman()", "ContinueUntilHumanSlot()"},
    {"forfeitPick()", "ForfeitPickSlot()"},
    {"nextPick()", "ContinueSlot()"},
    {"useDraftList()", "UseDraftListSlot()"},
    {"clearDraftList()", "ClearDraftListSlot()"},
};

// The draft in g_SelectedDraftId of the league on view; fresh or from the history. The top bar's
// draft commands and the pick question's Yes reach the screen's slots.
void openDraft(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    BaseScreen::ScreenOpening opening;
    opening.id = ScreenId::Draft;
    opening.hist = hist;
    opening.build = [shell]() { return new DraftScreen(shell); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new DraftScreen(entry, shell); };
    opening.connect = [shell](ScreenBase* screen) {
        shell->connectStandardRows(screen, BaseScreen::kRowK | BaseScreen::kRowG | BaseScreen::kRowA);
        shell->connectCommand(false, "finalizeDraftPick()", screen, "FinalizePick()");
        if (!shell->upperArea())
            return;
        shell->connectTopBarRelays(screen, {"enableFinishDraft(bool)", "enableCpuFinishDraft(bool)",
                                     "enablePickUntilHuman(bool)", "enableForfeitPick(bool)", "enableNextPick(bool)",
                                     "enableUseDraftList(bool)", "enableClearDraftList(bool)",
                                     "enableProtectPlayer(bool)", "enableFinishRoundWithDraftList(bool)"});
        for (const auto& command : kDraftCommands)
            shell->connectCommand(true, command[0], screen, command[1]);
    };
    shell->openScreen(opening);
}

// The picks of past drafts of the draft in g_SelectedDraftId; fresh, from the history, or the one on
// view refreshed.
void openDraftLog(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    BaseScreen::ScreenOpening opening;
    opening.id = ScreenId::DraftLog;
    opening.hist = hist;
    opening.build = [shell]() { return new DraftLogScreen(shell); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new DraftLogScreen(entry, shell); };
    opening.connect = [shell](ScreenBase* screen) { shell->connectStandardRows(screen, BaseScreen::kRowK); };
    shell->openScreen(opening);
}

const ScreenEntries kEntries{
    {ScreenId::Draft, &openDraft},
    {ScreenId::DraftLog, &openDraftLog},
};

}  // namespace
