// BaseScreen: opening the draft screen with the top bar's draft commands and the question's pick, and the draft log.
#include "app/shell/base_screen.h"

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

}  // namespace

void BaseScreen::openDraftScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::Draft;
    opening.hist = hist;
    opening.build = [this]() { return new DraftScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new DraftScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(screen, kRowK | kRowG | kRowA);
        connectCommand(false, "finalizeDraftPick()", screen, "FinalizePick()");
        if (!m_upperArea)
            return;
        connectTopBarRelays(screen, {"enableFinishDraft(bool)", "enableCpuFinishDraft(bool)",
                                     "enablePickUntilHuman(bool)", "enableForfeitPick(bool)", "enableNextPick(bool)",
                                     "enableUseDraftList(bool)", "enableClearDraftList(bool)",
                                     "enableProtectPlayer(bool)", "enableFinishRoundWithDraftList(bool)"});
        for (const auto& command : kDraftCommands)
            connectCommand(true, command[0], screen, command[1]);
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
    opening.connect = [this](ScreenBase* screen) { connectStandardRows(screen, kRowK); };
    openScreen(opening);
}
