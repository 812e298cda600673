// The shell's helpers shared by its files: the request a screen is on view for, the window's side of the continue
// driver.
#pragma once

#include <memory>

class BaseScreen;
class ContinueDriverHooks;
class ScreenBase;
struct ScreenHistoryEntry;
struct ScreenRequest;
struct ScreenTableRow;

// The connection rows every screen has: its back and next commands to the top bar's history steps.
void connectScreenCommon(BaseScreen& shell, ScreenBase* screen);

// Gives the screen of the row the request it is on view for: the slot's on the history road, else `asked` when it
// is of the row (the navigator's; a screen opened by another road gets its bare request), with the selection as its
// subject.
void noteOpeningRequest(ScreenBase* screen, const ScreenTableRow& row, const ScreenHistoryEntry* entry,
                        const ScreenRequest& asked);

// The window's side of the continue driver: its screens, dialogs and top bar, reached through the shell.
std::unique_ptr<ContinueDriverHooks> makeShellContinueHooks(BaseScreen* shell);
