// GameScreen: the timer slots, which run the pacing's stages, the panels, sounds and timers its answers ask for, and
// the end of a finished game wound down when the screen leaves view.
#include "ui/screens/matchday/game_screen.h"

#include "app/match/live_game_panels.h"
#include "app/matchday/live_game_setup.h"
#include "sim/live_game_pacing.h"
#include "engine/sim.h"
#include "sim/game_recording.h"
#include "ui/screens/match/panels/box_score_box.h"
#include "ui/screens/match/panels/event_box.h"
#include "ui/screens/match/panels/game_field_box.h"
#include "ui/screens/match/panels/game_menu_box.h"
#include "ui/screens/match/panels/game_text_box_small.h"
#include "ui/screens/match/panels/goalies_box.h"
#include "ui/screens/match/panels/lines_box.h"
#include "ui/screens/match/panels/play_by_play_box.h"
#include "ui/screens/match/panels/player_stats_box.h"
#include "ui/screens/match/panels/scale_box.h"
#include "ui/screens/match/panels/select_lines_box.h"
#include "ui/sound_effect.h"
#include "world/leagues/game.h"

#include <QtCore/QTimer>
#include <QtGui/QHideEvent>
#include <QtWidgets/QPushButton>

QTimer* GameScreen::timerOf(int which) const
{
    switch (PacingTimer(which)) {
    case PacingTimer::Clock: return m_clockTimer;
    case PacingTimer::GoalFlash: return m_goalFlashTimer;
    case PacingTimer::Step: return m_stepTimer;
    case PacingTimer::StepStart: return m_stepStartTimer;
    case PacingTimer::PlayByPlay: return m_playByPlayTimer;
    case PacingTimer::None: break;
    }
    return nullptr;
}

void GameScreen::preparePacing()
{
    // The options dialog writes the engine's "Game Stoppages" switch directly.
    m_pacing->gameStoppages = g_CSim ? g_CSim->stopAtStoppages : m_pacing->gameStoppages;
    if (m_selectLinesBox)
        m_pacing->setLineSelection(true, m_selectLinesBox->isVisibleTo(this), m_selectLinesBox->forwardChoice(),
                                   m_selectLinesBox->defenceChoice());
    else
        m_pacing->setLineSelection(false, false, -1, -1);
    // The player statistics read the time on ice the ticks hold through the engine, so nothing is settled for
    // them; the line choice shows the fatigue of its side's bench only while it is shown (play is paused then,
    // and the pause gave the bench its rest).
    m_pacing->refreshIceSide = -1;
    m_pacing->refreshBenchSide = lineChoiceShown() ? (m_selectLinesBox->showsHomeSide() ? SIDE_HOME : SIDE_AWAY) : -1;
    m_pacing->hasTextPanel = m_textBox != nullptr;
    m_pacing->hasFieldPanel = m_gameFieldBox != nullptr;
    m_pacing->fieldPanelHidden = !m_gameFieldBox || !m_gameFieldBox->isVisibleTo(this);
}

bool GameScreen::lineChoiceShown() const
{
    return m_selectLinesBox && m_selectLinesBox->isVisibleTo(this);
}

void GameScreen::refreshPanels(const PacingOutput& out)
{
    if (m_scaleBox)
        m_scaleBox->updateScale();
    if (m_boxScoreBox)
        m_boxScoreBox->UpdateBoxScore();
    if (lineChoiceShown())
        m_selectLinesBox->updateLines();
    if (m_linesBox)
        m_linesBox->updateLines();
    if (m_playerStatsBox)
        m_playerStatsBox->updateBox();
    if (m_goaliesBox)
        m_goaliesBox->updateBox();
    if (out.clearRink) {
        if (m_textBox)
            m_textBox->updateText(QString(), true, false, -1, false, false);
        if (m_gameFieldBox) {
            m_gameFieldBox->hide_active_zone();
            m_gameFieldBox->hide();
        }
    }
    if (!m_playByPlayBox)
        return;
    const Game* game = g_CSim ? g_CSim->game : nullptr;
    if (game && game->m_lEvents.size() > m_playByPlayBox->eventsShown())
        m_playByPlayBox->addHighlights();
    if (out.stoppageLine)
        m_playByPlayBox->addStoppage(out.actionKind);
}

void GameScreen::apply(const PacingOutput& out)
{
    if (out.stopCrowd)
        m_crowd->stop();
    if (out.stopGoalSounds) {
        m_goalHorn->stop();
        m_boo->stop();
    }
    if (out.startCrowd && !m_crowd->isPlaying())
        m_crowd->play();
    if (out.playGoalHorn && !m_goalHorn->isPlaying())
        m_goalHorn->play();
    if (out.playBoo && !m_boo->isPlaying())
        m_boo->play();

    if (out.hideLineSelection && m_selectLinesBox && m_selectLinesBox->isVisibleTo(this)) {
        m_selectLinesBox->disableCheckboxes(true);
        m_selectLinesBox->hide();
    }
    // The game over, the player statistics stand in the line choice's place for good.
    if (out.gameOver && m_playerStatsBox && !m_playerStatsBox->isVisibleTo(this))
        m_playerStatsBox->show();
    if (out.clearEvent) {
        // Play starts: the player statistics come back in the line choice's place and the event card goes.
        if (m_playerStatsBox && !m_playerStatsBox->isVisibleTo(this))
            m_playerStatsBox->show();
        if (m_eventBox) {
            m_eventBox->updateEvent(false, true);
            if (m_eventBox->isVisibleTo(this))
                m_eventBox->hide();
        }
    }
    if (out.showEvent && m_eventBox && g_CSim) {
        EventStep step = eventStepOf(*g_CSim);
        step.injured = out.eventInjuredPlayer;
        step.outcome = out.eventPlayDetail;
        step.detail = out.eventPlayDetail2;
        if (!m_eventBox->isVisibleTo(this))
            m_eventBox->show();
        m_eventBox->raise();
        m_eventBox->showEvent(step, out.eventInjury);
    }
    if (out.showField && m_gameFieldBox && !m_gameFieldBox->isVisibleTo(this))
        m_gameFieldBox->show();
    if (m_menuBox && out.buttons != PlayButtons::Unchanged)
        m_menuBox->changePlayButton(out.buttons == PlayButtons::PlayShown);
    // A pause takes the rink away, so that it does not hide the goalies and statistics while play waits.
    if ((out.buttons == PlayButtons::PlayShown || out.gameOver) && m_gameFieldBox && m_gameFieldBox->isVisibleTo(this)) {
        m_gameFieldBox->hide_active_zone();
        m_gameFieldBox->hide();
    }
    if (out.boxScore && m_boxScoreBox)
        m_boxScoreBox->UpdateBoxScore();
    if (out.refreshAfterFaceoff) {
        if (m_scaleBox)
            m_scaleBox->updateScale();
        if (m_boxScoreBox)
            m_boxScoreBox->UpdateBoxScore();
        if (lineChoiceShown())
            m_selectLinesBox->updateLines();
        if (m_linesBox)
            m_linesBox->updateLines();
    }
    if (out.clockChanged && m_boxScoreBox)
        m_boxScoreBox->UpdateBoxScoreTime(m_pacing->displayedClock, -1);
    if (out.lineShown && m_textBox && out.text)
        m_textBox->updateText(*out.text, out.markers.neutral, out.lastLine, out.actionKind, out.possessionHome,
                              out.startPossessionHome);
    if (out.lineShown && out.showZone && m_gameFieldBox) {
        if (!m_gameFieldBox->isVisibleTo(this))
            m_gameFieldBox->show();
        m_gameFieldBox->show_active_zone(uint16_t(out.zone < 0 ? 0 : out.zone), out.markers.neutral,
                                         out.zoneShowArgument, out.markers.alternateZone, out.gameState,
                                         out.actionKind, out.possessionHome, out.startPossessionHome);
    }
    if (out.toggleText && m_textBox)
        m_textBox->setVisible(!m_textBox->isVisibleTo(this));
    if (out.refreshPanels)
        refreshPanels(out);
    if (out.showLineSelection && m_selectLinesBox) {
        if (m_playerStatsBox)
            m_playerStatsBox->hide();
        m_selectLinesBox->disableCheckboxes(false);
        m_selectLinesBox->show();
        m_selectLinesBox->updateLines();  // a hidden choice is not refreshed: it reads the paused game as it opens
    }
    if (out.gameOver && m_menuBox)
        m_menuBox->finishGameSlot();
    // The result is recorded with the final whistle: the game's lines and tactics are no longer the coach's to
    // change (a goalie put in now would be rated for a game he never played).
    if (out.gameOver && m_strategyButton)
        m_strategyButton->setEnabled(false);

    if (QTimer* timer = timerOf(int(out.timer)))
        timer->start(out.delayMs);
    if (out.closeMatch)
        emit closeMatch();
}

void GameScreen::pace(const PacingOutput& (LiveGamePacing::*call)(), QTimer* done)
{
    if (done)
        done->stop();
    if (!m_pacing)
        return;
    preparePacing();
    apply(((*m_pacing).*call)());
}

void GameScreen::startStopSim()
{
    pace(&LiveGamePacing::startStopSim);
}

void GameScreen::simStepStart()
{
    pace(&LiveGamePacing::simStepStart, m_stepStartTimer);
}

void GameScreen::simStep()
{
    pace(&LiveGamePacing::simStep, m_stepTimer);
}

void GameScreen::updateClock()
{
    pace(&LiveGamePacing::updateClock, m_clockTimer);
}

void GameScreen::updatePbpSlot()
{
    pace(&LiveGamePacing::updatePbpSlot, m_playByPlayTimer);
}

void GameScreen::updateGoalText()
{
    pace(&LiveGamePacing::updateGoalText, m_goalFlashTimer);
}

void GameScreen::simToPeriodEnd()
{
    pace(&LiveGamePacing::simToPeriodEnd);
}

void GameScreen::simToEnd()
{
    if (!m_pacing)
        return;
    preparePacing();
    const PacingOutput& out = m_pacing->simToEnd();
    const bool over = out.gameOver;
    apply(out);
    // The final scoreboard after the panels' refresh, which would write the running one over it.
    if (over && m_boxScoreBox)
        m_boxScoreBox->SetBoxScore();
}

void GameScreen::FinishGame()
{
    // A game the user leaves before its end is not recorded here: only a finished game is.
    if (g_CSim && g_CSim->clockSeconds == -1)
        finishLiveGame(*g_CSim);
    if (!m_pacing) {
        emit closeMatch();
        return;
    }
    // The final score takes the screen's place until CONTINUE: the last lines, a goal flash and the crowd stop here
    // rather than run on behind it.
    windDownTheEnd();
    apply(m_pacing->finishGame());
}

void GameScreen::windDownTheEnd()
{
    if (!m_pacing || !m_pacing->gameOver())
        return;
    PacingTimer pending = PacingTimer::None;
    for (PacingTimer kind : {PacingTimer::Clock, PacingTimer::GoalFlash, PacingTimer::Step, PacingTimer::StepStart,
                             PacingTimer::PlayByPlay}) {
        QTimer* timer = timerOf(int(kind));
        if (timer && timer->isActive()) {
            pending = kind;
            timer->stop();
        }
    }
    preparePacing();
    apply(m_pacing->windDown(pending));
    // A flash stopped half-way may have left the ticker hidden.
    if (m_textBox && m_textBox->isHidden())
        m_textBox->show();
}

void GameScreen::hideEvent(QHideEvent* event)
{
    ScreenBase::hideEvent(event);
    // A window minimised hides the screen on the system's account: the end goes on when it comes back.
    if (!event->spontaneous())
        windDownTheEnd();
}

void GameScreen::setPacing(void (LiveGamePacing::*set)(int), qint32 value)
{
    if (m_pacing)
        ((*m_pacing).*set)(value);
}

void GameScreen::SetPbPSpeedSlot(qint32 level)
{
    setPacing(&LiveGamePacing::setPlayByPlaySpeed, level);
    storePlayByPlaySpeed(level);
}

void GameScreen::SetClockSpeedSlot(qint32 level)
{
    setPacing(&LiveGamePacing::setClockSpeed, level);
    storeClockSpeed(level);
}

void GameScreen::setWatchMode(qint32 mode)
{
    setPacing(&LiveGamePacing::setWatchMode, mode);
    storeWatchMode(mode);
}

void GameScreen::changeBreakGoals(qint32 on)
{
    setPacing(&LiveGamePacing::changeBreakGoals, on);
}

void GameScreen::changeBreakPenalties(qint32 on)
{
    setPacing(&LiveGamePacing::changeBreakPenalties, on);
}

void GameScreen::changeBreakInjuries(qint32 on)
{
    setPacing(&LiveGamePacing::changeBreakInjuries, on);
}

void GameScreen::changeBreakGoalieChanges(qint32 on)
{
    setPacing(&LiveGamePacing::changeBreakGoalieChanges, on);
}

void GameScreen::changeShowPuckLocation(qint32 on)
{
    setPacing(&LiveGamePacing::changeShowPuckLocation, on);
}
