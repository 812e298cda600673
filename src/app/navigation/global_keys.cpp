// The global keys and mouse buttons: which ones act in which state, and on what.
#include "app/navigation/global_keys.h"

namespace {

constexpr int kManagerNewsScreen = 12;
constexpr int kSimScreen = 50;
constexpr int kTransferCentreScreen = 54;
constexpr int kFinalScoreScreen = 91;

// The screens of a game in progress (tactics, line-up, report, preview, live game, statistics): no global key or
// button acts on them.
bool isMatchScreen(int id)
{
    switch (id) {
    case 5:
    case 8:
    case 21:
    case 22:
    case 60:
    case 63:
        return true;
    default:
        return false;
    }
}

// The window is busy with something the keys must not reach past.
bool windowBusy(const GlobalInputState& state)
{
    return state.dialogOpen || state.progressOpen || state.liveGameHidden || state.screenId < 0;
}

GlobalKeyStep step(GlobalKeyAction action)
{
    GlobalKeyStep s;
    s.action = action;
    return s;
}

GlobalKeyStep openScreen(int screenId, bool club, bool league)
{
    GlobalKeyStep s = step(GlobalKeyAction::OpenScreen);
    s.screenId = screenId;
    s.selectClub = club;
    s.selectLeague = league;
    return s;
}

}  // namespace

GlobalKeyStep globalKeyStep(int key, const GlobalInputState& state)
{
    // A run pumps the event loop and shows its progress as it goes: Escape stops it from any screen, whatever
    // progress display is up, so that a long run can always be ended. An open dialog keeps its own Escape.
    if (key == Qt::Key_Escape && state.runActive && !state.dialogOpen)
        return step(GlobalKeyAction::StopRun);
    if (windowBusy(state) || isMatchScreen(state.screenId) || state.screenId == kFinalScoreScreen)
        return step(GlobalKeyAction::PassOn);
    // The inbox's keys act even while a search field has the cursor.
    if (state.screenId == kManagerNewsScreen) {
        if (key == Qt::Key_Delete)
            return step(GlobalKeyAction::DeleteNews);
        if (key == Qt::Key_PageDown)
            return step(GlobalKeyAction::NextNews);
        if (key == Qt::Key_PageUp)
            return step(GlobalKeyAction::PrevNews);
    }
    if (state.inputHasFocus)
        return step(GlobalKeyAction::PassOn);
    if (state.screenId == kSimScreen || state.screenId == kTransferCentreScreen)
        return step(key == Qt::Key_Escape ? GlobalKeyAction::StopRun : GlobalKeyAction::PassOn);
    // Without an open game (the start menu) there is no calendar to move on and no club screen to open.
    if (!state.gameOpen)
        return step(GlobalKeyAction::PassOn);

    switch (key) {
    case Qt::Key_Left:
        return step(state.backEnabled ? GlobalKeyAction::Back : GlobalKeyAction::UseUp);
    case Qt::Key_Right:
        return step(state.nextEnabled ? GlobalKeyAction::Next : GlobalKeyAction::UseUp);
    case Qt::Key_Space:
        // Never a second run inside the one in progress.
        return step(state.runActive ? GlobalKeyAction::UseUp : GlobalKeyAction::FinishToday);
    case Qt::Key_F3:
        return step(GlobalKeyAction::UseUp);
    case Qt::Key_Question:
    case Qt::Key_Help: {
        GlobalKeyStep help = step(GlobalKeyAction::Help);
        help.screenId = state.screenId;
        return help;
    }
    case Qt::Key_F1:
        return openScreen(0, true, false);
    case Qt::Key_F2:
        return openScreen(7, true, false);
    case Qt::Key_F4:
        return openScreen(42, true, false);
    case Qt::Key_F5:
        return openScreen(9, false, true);
    case Qt::Key_F6:
        return openScreen(10, false, true);
    case Qt::Key_F7:
        return openScreen(36, false, true);
    case Qt::Key_F8:
        return openScreen(45, false, true);
    case Qt::Key_F9:
        return openScreen(1, true, true);
    case Qt::Key_F10:
        return openScreen(kManagerNewsScreen, true, true);
    case Qt::Key_F11:
        return openScreen(20, true, true);
    default:
        return step(GlobalKeyAction::PassOn);
    }
}

MouseHistoryStep mouseHistoryStep(Qt::MouseButton button, const GlobalInputState& state, int historyCursor,
                                  int historyCount)
{
    // The final-score screen is left out here (unlike for keys): a right click there goes back.
    if (windowBusy(state) || isMatchScreen(state.screenId))
        return MouseHistoryStep::None;
    if (button == Qt::RightButton || button == Qt::BackButton)
        return historyCursor > 0 ? MouseHistoryStep::Back : MouseHistoryStep::None;
    if (button == Qt::ForwardButton)
        return historyCursor < historyCount - 1 ? MouseHistoryStep::Next : MouseHistoryStep::None;
    return MouseHistoryStep::None;
}
