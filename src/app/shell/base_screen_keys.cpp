// BaseScreen: the global keys, the screenshot key and the mouse's history buttons.
#include "app/shell/base_screen.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/global_keys.h"
#include "services/screenshot_files.h"
#include "app/shell/screen_base.h"
#include "foundation/trace_log.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "sim/continue_driver.h"
#include "ui/navigation/upper_area.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QPushButton>

namespace {

// A picture of the whole window into the user's "screenshots" folder; a failure is told, never fatal.
void saveScreenshot(BaseScreen& shell)
{
    const ScreenshotTarget target = screenshotTarget(baseFolder(DUDA_USER_DATA));
    QString problem = target.error;
    if (problem.isEmpty() && !shell.grab().save(target.path, "PNG"))
        problem = screenshotNotSavedText(target.path);
    if (problem.isEmpty())
        return;
    writeTraceLine(QStringLiteral("Screenshot"), problem);
    // One dialog at a time: over an open dialog, the progress display or a run the trace alone keeps the message.
    if (!shell.currentDialog() && !shell.progressDialog() && !continueRunActive())
        shell.openMessageDialog(BaseScreen::tr("Screenshot"), problem, BaseScreen::tr("OK"), QString(), QString());
}

// F1 to F11: the manager's club or league made current, then the screen refreshed when on view, else opened.
void openKeyScreen(BaseScreen& shell, ScreenId screenId, bool selectClub, bool selectLeague)
{
    ScreenRequest request;
    switch (screenId) {
    case ScreenId::Roster: request = ScreenRequest::roster(-1, -1).withStrip(); break;
    case ScreenId::Lineup: request = ScreenRequest::lineup(0).withStrip(); break;
    case ScreenId::TeamSchedule: request = ScreenRequest::teamSchedule().withStrip(); break;
    case ScreenId::Standings: request = ScreenRequest::standings(-1).withStrip(); break;
    case ScreenId::Schedule: request = ScreenRequest::schedule(false); break;
    case ScreenId::LeagueRoster: request = ScreenRequest::leagueRoster(0).withStrip(); break;
    case ScreenId::LeagueStats: request = ScreenRequest::leagueStats(-1).withStrip(); break;
    case ScreenId::Home: request = ScreenRequest::home(); break;
    case ScreenId::ManagerNews: request = ScreenRequest::news(-1, -1, -1); break;
    case ScreenId::Search: request = ScreenRequest::search(0).withStrip(); break;
    default: request = ScreenRequest::byId(screenId); break;
    }
    // The manager's club, or its league, is the key's subject; without a club (or with a club id that names none)
    // the current team and league stay as they are.
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    if (const CTeam* club = manager && manager->GetTeamId() >= 0 ? CTeam::get(manager->GetTeamId()) : nullptr) {
        if (selectClub)
            request.ofClub(club->GetId());
        if (selectLeague)
            request.ofLeague(club->GetLeagueId());
        // The key opens the club's (or its league's) page: a national team left on view would read the club's id
        // as an index of the national-team list, and the national team's index would name some other club.
        if ((selectClub || selectLeague) && g_NationalTeamsView) {
            request.ofClub(club->GetId());
            g_NationalTeamsView = false;
        }
    }
    const ScreenBase* current = shell.currentScreen();
    if (current && current->screenId() == screenId) {
        selectScreenSubject(request);
        shell.updateMainScreen();
        return;
    }
    if (!shell.upperArea() || request.screen != screenId || !screenTableRow(screenId)) {
        selectScreenSubject(request);
        return;
    }
    ::openScreen(request);
}

}  // namespace

GlobalInputState BaseScreen::globalInputState() const
{
    GlobalInputState state;
    state.dialogOpen = m_currentDialog != nullptr;
    state.progressOpen = m_progressDialog != nullptr;
    state.liveGameHidden = m_gameScreen && m_gameScreen->isHidden();
    state.screenId = m_currentScreen ? m_currentScreen->screenId() : ScreenId::None;
    state.inputHasFocus = g_bInputHasFocus;
    state.runActive = continueRunActive();
    // The start screen opened over a game hides the top bar: no run or club screen starts beneath it.
    state.gameOpen = g_DATABASE && g_DATABASE->m_bGameLoaded && m_upperArea && !m_upperArea->isHidden();
    state.backEnabled = m_upperArea && m_upperArea->backButton()->isEnabled();
    state.nextEnabled = m_upperArea && m_upperArea->nextButton()->isEnabled();
    return state;
}

void BaseScreen::keyReleaseEvent(QKeyEvent* event)
{
    const int key = event->key();
    // A held key repeats its release: one screenshot and one finish-today per press, not a stream of them.
    if (event->isAutoRepeat() && (key == Qt::Key_F12 || key == Qt::Key_Space)) {
        event->accept();
        return;
    }
    if (key == Qt::Key_F12)
        saveScreenshot(*this);

    const GlobalKeyStep step = globalKeyStep(key, globalInputState());
    switch (step.action) {
    case GlobalKeyAction::PassOn:
        QWidget::keyReleaseEvent(event);
        return;
    case GlobalKeyAction::UseUp:
        break;
    case GlobalKeyAction::DeleteNews:
        emit topBarRequests()->deleteNews();
        break;
    case GlobalKeyAction::Help:
        openDialog(DialogRequest::help(screenNumber(step.screenId)));  // the help pages are numbered by screen
        break;
    case GlobalKeyAction::NextNews:
        emit topBarRequests()->nextNews();
        break;
    case GlobalKeyAction::PrevNews:
        emit topBarRequests()->prevNews();
        break;
    case GlobalKeyAction::FirstNews:
        emit topBarRequests()->firstNews();
        break;
    case GlobalKeyAction::LastNews:
        emit topBarRequests()->lastNews();
        break;
    case GlobalKeyAction::StopRun:
        requestContinueStop();
        break;
    case GlobalKeyAction::Back:
        if (m_upperArea)
            m_upperArea->BackSlot();
        break;
    case GlobalKeyAction::Next:
        if (m_upperArea)
            m_upperArea->NextSlot();
        break;
    case GlobalKeyAction::FinishToday:
        if (m_upperArea)
            m_upperArea->FinishTodaySlot();
        break;
    case GlobalKeyAction::OpenScreen:
        openKeyScreen(*this, step.screenId, step.selectClub, step.selectLeague);
        break;
    }
    event->accept();
}

void BaseScreen::mouseReleaseEvent(QMouseEvent* event)
{
    switch (mouseHistoryStep(event->button(), globalInputState(), g_HistoryCursor, g_HistoryCount)) {
    case MouseHistoryStep::Back:
        emit topBarRequests()->BackSlotClicked();
        break;
    case MouseHistoryStep::Next:
        emit topBarRequests()->NextSlotClicked();
        break;
    case MouseHistoryStep::None:
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
}
