// The window's global keys and mouse buttons: what a released key or button does in the state the window is in.
// BaseScreen holds the keyboard, so these rules see every key an input field does not use.
#pragma once

#include "foundation/screen_id.h"

#include <QtCore/Qt>

// What the window is showing when a key or button is released.
struct GlobalInputState
{
    bool dialogOpen = false;
    bool progressOpen = false;
    bool liveGameHidden = false;  // a live game screen exists but is hidden
    ScreenId screenId = ScreenId::None;  // the screen on view
    bool inputHasFocus = false;   // one of the program's input fields has the keyboard
    bool runActive = false;       // the continue driver is running
    bool gameOpen = false;        // a game is open with its top bar on view (not the start menu, nor the start
                                  // screen opened over a game)
    bool backEnabled = false;     // the top bar's Back button
    bool nextEnabled = false;     // the top bar's Next button
};

enum class GlobalKeyAction
{
    PassOn,       // left unhandled for the parent window
    UseUp,        // handled, nothing to do
    DeleteNews,   // the inbox deletes its message
    NextNews,     // the inbox shows the next message
    PrevNews,     // the inbox shows the previous message
    FirstNews,    // the inbox shows its first message, at the top of the list
    LastNews,     // the inbox shows its last message, at the bottom of the list
    StopRun,      // the run in progress stops before its next day
    Back,         // the top bar's Back
    Next,         // the top bar's Next
    FinishToday,  // the top bar's finish-today
    OpenScreen,   // one of the user's club or league screens (F1 to F11)
    Help,         // the help window of the screen on view ("?" or the Help key)
};

struct GlobalKeyStep
{
    GlobalKeyAction action = GlobalKeyAction::PassOn;
    // OpenScreen: the screen the key opens (refreshed when it is on view); Help: its page.
    ScreenId screenId = ScreenId::None;
    bool selectClub = false;   // OpenScreen: the manager's club becomes the current team first
    bool selectLeague = false;  // OpenScreen: his club's league becomes the current league first
};

// The step for a released key (a Qt key code). F12 (the screenshot) is taken by the window before this and then
// passed on like any key without a meaning here.
GlobalKeyStep globalKeyStep(int key, const GlobalInputState& state);

enum class MouseHistoryStep
{
    None,
    Back,
    Next,
};
// The history step of a released mouse button that no child used: the right and the back button go back while the
// history cursor is above 0, the forward button goes forward while it is below the last used slot.
MouseHistoryStep mouseHistoryStep(Qt::MouseButton button, const GlobalInputState& state, int historyCursor,
                                  int historyCount);
