// The global keys and mouse buttons: which ones act in which state, and on what.
#include "app/navigation/global_keys.h"
#include "foundation/screen_id.h"

namespace {

// The screens of a game in progress (tactics, line-up, report, preview, live game, statistics): no global key or
// button acts on them.
bool isMatchScreen(ScreenId id)
{
    switch (id) {
    case ScreenId::GameTactics:
    case ScreenId::GameLineup:
    case ScreenId::GameReport:
    case ScreenId::GamePreview:
    case ScreenId::Game:
    case ScreenId::GameStats:
        return true;
    default:
        return false;
    }
}

// The window is busy with something the keys must not reach past.
bool windowBusy(const GlobalInputState& state)
{
    return state.dialogOpen || state.progressOpen || state.liveGameHidden || state.screenId == ScreenId::None;
}

GlobalKeyStep step(GlobalKeyAction action)
{
    GlobalKeyStep s;
    s.action = action;
    return s;
}

GlobalKeyStep openScreen(ScreenId screenId, bool club, bool league)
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
    if (windowBusy(state) || isMatchScreen(state.screenId) || state.screenId == ScreenId::GameFinal)
        return step(GlobalKeyAction::PassOn);
    // The inbox's keys act even while a search field has the cursor.
    if (state.screenId == ScreenId::ManagerNews) {
        if (key == Qt::Key_Delete)
            return step(GlobalKeyAction::DeleteNews);
        if (key == Qt::Key_PageDown)
            return step(GlobalKeyAction::NextNews);
        if (key == Qt::Key_PageUp)
            return step(GlobalKeyAction::PrevNews);
        if (key == Qt::Key_Home && !state.inputHasFocus)
            return step(GlobalKeyAction::FirstNews);
        if (key == Qt::Key_End && !state.inputHasFocus)
            return step(GlobalKeyAction::LastNews);
    }
    if (state.inputHasFocus)
        return step(GlobalKeyAction::PassOn);
    if (state.screenId == ScreenId::Sim || state.screenId == ScreenId::TransferCenter)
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
        return openScreen(ScreenId::Roster, true, false);
    case Qt::Key_F2:
        return openScreen(ScreenId::Lineup, true, false);
    case Qt::Key_F4:
        return openScreen(ScreenId::TeamSchedule, true, false);
    case Qt::Key_F5:
        return openScreen(ScreenId::Standings, false, true);
    case Qt::Key_F6:
        return openScreen(ScreenId::Schedule, false, true);
    case Qt::Key_F7:
        return openScreen(ScreenId::LeagueRoster, false, true);
    case Qt::Key_F8:
        return openScreen(ScreenId::LeagueStats, false, true);
    case Qt::Key_F9:
        return openScreen(ScreenId::Home, true, true);
    case Qt::Key_F10:
        return openScreen(ScreenId::ManagerNews, true, true);
    case Qt::Key_F11:
        return openScreen(ScreenId::Search, true, true);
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
