// The live game's pacing stages: PLAY and STOP, the step start, the step, the clock, the play-by-play and the goal flash.
#include "sim/live_game_pacing.h"

#include "engine/match_state.h"
#include "foundation/random_generator.h"
#include "engine/sim.h"
#include "world/leagues/league_rules.h"

namespace {

constexpr int kPlayByPlayMs[5] = {1500, 1000, 800, 500, 100};
constexpr int kClockMs[5] = {300, 200, 100, 50, 10};

// The markers in the order they are tested; the section sign is U+00A7.
struct MarkerRule {
    QChar first;
    QChar second;
    LineMarkers flags;
};

bool removeAll(QString& text, QChar a, QChar b)
{
    // Compacts the text in place: no copy, no allocation.
    QChar* data = text.data();
    const int n = text.size();
    int out = 0;
    bool found = false;
    for (int i = 0; i < n; ++i) {
        if (i + 1 < n && data[i] == a && data[i + 1] == b) {
            found = true;
            ++i;
            continue;
        }
        data[out++] = data[i];
    }
    if (found)
        text.truncate(out);
    return found;
}

bool inList(int value, std::initializer_list<int> list)
{
    for (int v : list)
        if (v == value)
            return true;
    return false;
}

}  // namespace

LineMarkers stripLineMarkers(QString& text)
{
    LineMarkers m;
    if (removeAll(text, '|', '|'))
        m.noIntermediatePosition = m.flagA = m.neutral = true;
    if (removeAll(text, '*', '*'))
        m.noIntermediatePosition = m.flagA = m.neutral = true;
    if (removeAll(text, QChar(0x00A7), QChar(0x00A7)))
        m.flagA = m.neutral = m.showPosition = true;
    if (removeAll(text, '$', '$'))
        m.showPosition = true;
    if (removeAll(text, '&', '&'))
        m.goal = true;
    if (removeAll(text, '?', '?'))
        m.showPosition = m.alternateZone = true;
    return m;
}

int playByPlayIntervalForLevel(int level, int currentMs)
{
    return level >= 0 && level <= 4 ? kPlayByPlayMs[level] : currentMs;
}

int clockIntervalForLevel(int level, int currentMs)
{
    return level >= 0 && level <= 4 ? kClockMs[level] : currentMs;
}

bool LiveGamePacing::isGoal(int resultCode, int detailCode)
{
    return resultCode == 5 || inList(detailCode, {13, 14, 25});
}

bool LiveGamePacing::isPenalty(int actionKind, int resultCode)
{
    return actionKind == ActionKind::Penalty || actionKind == ActionKind::Fight || resultCode == 7 || resultCode == 8;
}

bool LiveGamePacing::isStoppageKind(int actionKind, int resultCode, int detailCode)
{
    return inList(detailCode, {14, 18, 19, 21, 22, 25, 27, 28}) ||
           inList(resultCode, {3, 5, 7, 8, 9, 10, 17, 20}) || inList(actionKind, {1, 2, 7, 8, 9, 14});
}

LiveGamePacing::LiveGamePacing(CSim& sim, int clockLevelIn, int playByPlayLevelIn, int watchModeIn) : m_sim(sim)
{
    // A stored level the options could not have offered falls back to "Normal".
    clockLevel = clockLevelIn;
    playByPlayLevel = playByPlayLevelIn;
    clockInterval = clockIntervalForLevel(clockLevel, kClockMs[kDefaultClockLevel]);
    playByPlayInterval = playByPlayIntervalForLevel(playByPlayLevel, kPlayByPlayMs[kDefaultPlayByPlayLevel]);
    watchMode = watchModeIn >= 0 && watchModeIn <= 5 ? watchModeIn : kDefaultWatchMode;
    m_sim.liveGameShown = true;
    gameStoppages = true;
    displayedClock = m_sim.clockSeconds;
    goalieChanged();  // the goalies the game starts with
    // Room for the whole game up front, so that no step grows a list.
    pendingLines.reserve(64);
    stepRecords.reserve(CSim::kMaxGameSteps + 1);
    m_text.reserve(512);
}

PacingOutput& LiveGamePacing::begin()
{
    m_out = PacingOutput();
    return m_out;
}

void LiveGamePacing::start(PacingTimer timer, int delayMs)
{
    m_out.timer = timer;
    m_out.delayMs = delayMs;
}

int LiveGamePacing::engineClock() const
{
    return m_sim.clockSeconds;
}

int LiveGamePacing::clockTarget() const
{
    // A sudden-death goal freezes the game at decidedClock while the clock still shows the seconds before it.
    return m_sim.decidedClock != -1 ? m_sim.decidedClock : m_sim.clockSeconds;
}

int LiveGamePacing::fullPeriodClock() const
{
    return m_sim.leagueRules && m_sim.leagueRules->PeriodLength > 0 ? int(m_sim.leagueRules->PeriodLength) * 60 : 1200;
}

bool LiveGamePacing::periodOpening() const
{
    return m_sim.gameState == GAME_STATE_FACEOFF && m_sim.clockSeconds == fullPeriodClock();
}

void LiveGamePacing::setPlayByPlaySpeed(int level)
{
    playByPlayLevel = level;
    int& interval = fastToPeriodEnd ? m_savedIntervals[2] : playByPlayInterval;
    interval = playByPlayIntervalForLevel(level, interval);
}

void LiveGamePacing::setClockSpeed(int level)
{
    clockLevel = level;
    int& interval = fastToPeriodEnd ? m_savedIntervals[1] : clockInterval;
    interval = clockIntervalForLevel(level, interval);
}

void LiveGamePacing::setWatchMode(int mode)
{
    if (mode >= 0 && mode <= 5)
        watchMode = mode;
}

void LiveGamePacing::setLineSelection(bool panelExists, bool panelVisible, int forwardLine, int defencePair)
{
    m_linePanelExists = panelExists;
    m_linePanelVisible = panelExists && panelVisible;
    m_forwardChoice = forwardLine;
    m_defenceChoice = defencePair;
}

void LiveGamePacing::saveIntervals()
{
    m_savedIntervals[0] = stepInterval;
    m_savedIntervals[1] = clockInterval;
    m_savedIntervals[2] = playByPlayInterval;
}

void LiveGamePacing::restoreIntervals()
{
    stepInterval = m_savedIntervals[0];
    clockInterval = m_savedIntervals[1];
    playByPlayInterval = m_savedIntervals[2];
}

void LiveGamePacing::appendLines(const QStringList& lines)
{
    for (const QString& line : lines)
        pendingLines.append(line);
}

void LiveGamePacing::resetRecord()
{
    currentRecord.lines = QStringList();
    currentRecord.actionKind = currentRecord.gameState = currentRecord.zoneAtEnd = currentRecord.zoneAtStart = -1;
}

void LiveGamePacing::settleShown()
{
    m_sim.settleLiveReads(refreshIceSide, refreshBenchSide);
}

void LiveGamePacing::settle()
{
    m_sim.settleLiveStep();
}

void LiveGamePacing::refresh(bool clear)
{
    settleShown();
    m_out.refreshPanels = true;
    m_out.clearRink = m_out.clearRink || clear;
    m_out.stoppageLine = m_sim.gameState == GAME_STATE_FACEOFF && !inList(m_sim.playDetail, {29, 30, 31});
    m_out.actionKind = m_sim.currentActionKind;
}

void LiveGamePacing::endOfGame()
{
    m_out.gameOver = true;
    m_out.buttons = PlayButtons::Unchanged;
    // No shift is left to choose (SIM END asked at a break): the line choice gives its place back.
    if (m_linePanelVisible) {
        m_out.hideLineSelection = true;
        m_linePanelVisible = false;
    }
    settle();
    // The stars once, whichever road reached the end; the recording is the end-of-game processing's.
    if (!m_gameOverDone)
        m_sim.selectThreeStars();
    m_gameOverDone = true;
}

void LiveGamePacing::doStartStop()
{
    if (running) {
        m_out.stopCrowd = m_out.stopGoalSounds = true;
        m_out.buttons = PlayButtons::PlayShown;
        running = false;
        settle();  // a stopped game holds nothing: the user may open any page or card now
        return;
    }
    if (m_gameOverDone)
        return;  // only "END GAME" is left
    m_out.stopGoalSounds = m_out.startCrowd = true;
    // A goalie the coach put in while play waited is his own change, not one to stop for.
    goalieChanged();
    if (m_linePanelVisible) {
        m_out.hideLineSelection = true;
        m_linePanelVisible = false;
    }
    m_out.clearEvent = true;
    m_out.buttons = PlayButtons::StopShown;
    running = true;
    m_out.boxScore = true;
    const int clock = engineClock();
    if (clock == fullPeriodClock() && pendingLines.isEmpty() && displayedClock == clock)
        start(PacingTimer::StepStart, stepInterval);
    else if (!pendingLines.isEmpty() && watchMode == 0)
        start(PacingTimer::PlayByPlay, playByPlayInterval);
    else if (displayedClock != clockTarget())
        start(PacingTimer::Clock, clockInterval);
    else
        start(PacingTimer::Step, stepInterval);
}

const PacingOutput& LiveGamePacing::startStopSim()
{
    begin();
    doStartStop();
    return m_out;
}

void LiveGamePacing::pause(bool injury, bool showEventCard)
{
    if (showEventCard) {
        m_out.showEvent = true;
        m_out.eventInjury = injury;
        m_out.eventInjuredPlayer = m_sim.lastInjuredPlayer;
        m_out.eventPlayDetail = m_sim.playDetail;
        m_out.eventPlayDetail2 = m_sim.playDetail2;
    }
    m_sim.playDetail = m_sim.playDetail2 = 0;
    m_sim.lastInjuredPlayer = nullptr;
    m_out.buttons = PlayButtons::PlayShown;
    running = false;
    if (gameStoppages && userCoaches && m_linePanelExists) {
        m_out.showLineSelection = true;
        m_linePanelVisible = true;
    }
    if (fastToPeriodEnd) {
        fastToPeriodEnd = false;
        restoreIntervals();
    }
}

bool LiveGamePacing::goalieChanged()
{
    bool changed = false;
    for (const int side : {SIDE_AWAY, SIDE_HOME}) {
        const CPlayer* inNet = side == SIDE_HOME ? m_sim.homeGoalie : m_sim.awayGoalie;
        if (!inNet)
            continue;  // pulled for an extra attacker: the goalie seen is still the side's
        changed = changed || (m_goaliesSeen[side] && m_goaliesSeen[side] != inNet);
        m_goaliesSeen[side] = inNet;
    }
    return changed;
}

LiveGamePacing::BreakDecision LiveGamePacing::breakDecision()
{
    const bool injury = m_sim.lastInjuredPlayer != nullptr;
    const int kind = m_sim.currentActionKind;
    const bool goal = isGoal(m_sim.playDetail, m_sim.playDetail2);
    const bool penalty = isPenalty(kind, m_sim.playDetail);
    // Read at every decision, so that a change is seen once, at the first break after it.
    const bool goalieChange = goalieChanged();
    bool show = false;
    bool stop = false;
    if (gameStoppages && fastToPeriodEnd) {
        stop = show = injury || goal;
    } else if (gameStoppages) {
        if (injury)
            stop = show = true;
        else if (isStoppageKind(kind, m_sim.playDetail, m_sim.playDetail2))
            stop = true, show = goal || penalty;
    } else {
        const bool event = (breakInjuries && injury) || (breakGoals && goal) || (breakPenalties && penalty);
        stop = event || (breakGoalieChanges && goalieChange);
        // A goalie change has no event card of its own (the goalies panel shows the new goalie); the goal,
        // penalty or injury that brought it has.
        show = event || (stop && (injury || goal || penalty));
    }
    if (!stop)
        return BreakDecision::Continue;
    pause(injury, show);
    return BreakDecision::Pause;
}

const PacingOutput& LiveGamePacing::simStepStart()
{
    begin();
    m_sim.resumeLiveHold();
    if (watchMode != 0)
        resetRecord();
    const bool periodPause = !periodPauseDone && (m_sim.gameState == GAME_STATE_PERIOD_START ||
                                                  m_sim.gameState == GAME_STATE_SHOOTOUT_DUE);
    if (periodPause || engineClock() == -1) {
        if (periodPause)
            periodPauseDone = true;
        running = false;
        settle();
        if (engineClock() != -1)
            m_out.buttons = PlayButtons::PlayShown;
        else
            endOfGame();
        return m_out;
    }
    appendLines(m_sim.penaltySituation());
    if (!periodOpening())
        appendLines(m_sim.manageBenchAway(!fastToPeriodEnd && awayUserControlled));
    if (watchMode != 0) {
        currentRecord.lines += pendingLines;
        pendingLines.erase(pendingLines.begin(), pendingLines.end());
    }
    // Nothing of a period (or shoot-out) about to start has been played: the engine's codes are still those of the
    // play that ended the period before, or of another game the engine played before this one, and were decided on
    // there. Read again, a stoppage among them would stop play before its first second at every PLAY, the line
    // choice shown and no clock run (for ever where the stale kind is itself a stoppage).
    const bool nothingPlayed = m_sim.gameState == GAME_STATE_NONE || m_sim.gameState == GAME_STATE_PERIOD_START ||
                               m_sim.gameState == GAME_STATE_SHOOTOUT_DUE;
    if (nothingPlayed || breakDecision() == BreakDecision::Continue) {
        m_sim.playDetail = m_sim.playDetail2 = 0;
        if (running)
            start(PacingTimer::Step, stepInterval);
    }
    // A pause: the event card and the line choice read the players, settled; the hold goes on unless what it
    // stands on is changed before play resumes (the line choice is applied by the next step's own routines, and
    // every page, card or dialog opened from the screen settles everything first).
    if (!running)
        m_sim.pauseLiveHold();
    return m_out;
}

void LiveGamePacing::applyUserLines(int side)
{
    const bool chosen = m_linePanelExists && m_forwardChoice != -1 && m_defenceChoice != -1;
    const bool keep = chosen ? true : m_sim.fullChangeDue;
    m_sim.changeLines(side, keep, true, true, true, true, true, m_sim.penaltyCalled,
                      m_linePanelExists ? m_forwardChoice : -1, m_linePanelExists ? m_defenceChoice : -1);
}

void LiveGamePacing::trackHighlight()
{
    const bool home = m_sim.possessionSide == SIDE_HOME;
    const int a = m_sim.previousZone;
    const int b = m_sim.currentZone;
    const int kind = m_sim.currentActionKind;
    const bool before = highlightOpen;
    if (!highlightOpen) {
        highlightOpen = (home && a <= 15 && b >= 16) || (!home && a >= 10 && b <= 9) ||
                        ((kind == ActionKind::Pass || kind == ActionKind::Shot) &&
                         isGoal(m_sim.playDetail, m_sim.playDetail2));
    } else if (kind != ActionKind::Shot) {
        if ((home && a >= 16 && b <= 15) || (!home && a <= 9 && b >= 10))
            highlightOpen = false;
    }
    if (highlightOpen != before)
        replayStart = stepRecords.size() - 1;
}

const PacingOutput& LiveGamePacing::simStep()
{
    begin();
    m_sim.resumeLiveHold();
    if (awayUserControlled && !fastToPeriodEnd && m_sim.gameState == GAME_STATE_FACEOFF &&
        engineClock() != fullPeriodClock())
        applyUserLines(SIDE_AWAY);
    if (!periodOpening()) {
        appendLines(m_sim.manageBenchHome(!fastToPeriodEnd && homeUserControlled));
        if (homeUserControlled && !fastToPeriodEnd) {
            applyUserLines(SIDE_HOME);
            m_sim.fullChangeDue = false;
        }
    }
    m_sim.putUnitsOnIce();
    appendLines(m_sim.gameStep());
    // As in the whole-game driver, the work after a step is not done once the game is over.
    if (m_sim.clockSeconds != -1) {
        // The work after the step holds what the simulated game's loop holds, from tick to tick; the screen's
        // refreshes and every reader from outside the ticks settle it first.
        if (holdAfterStep)
            m_sim.holdLiveStep();
        appendLines(m_sim.afterStep(false));
    }
    if (++m_steps >= CSim::kMaxGameSteps && m_sim.clockSeconds != -1)
        m_sim.clockSeconds = -1;  // a fault in the step work must not keep the game open for ever
    // A new period puts the clock back up; the displayed clock starts there.
    if (m_sim.clockSeconds > displayedClock)
        displayedClock = m_sim.clockSeconds;

    if (watchMode != 0) {
        currentRecord.lines += pendingLines;
        currentRecord.possessionHome = m_sim.possessionSide == SIDE_HOME;
        currentRecord.startPossessionHome = m_sim.stepPossession == SIDE_HOME;
        currentRecord.actionKind = m_sim.currentActionKind;
        currentRecord.gameState = m_sim.gameState;
        currentRecord.zoneAtEnd = m_sim.currentZone;
        currentRecord.zoneAtStart = m_sim.previousZone;
        if (stepRecords.size() < stepRecords.capacity())
            stepRecords.append(currentRecord);
        pendingLines.erase(pendingLines.begin(), pendingLines.end());
    }
    trackHighlight();

    const bool periodPause = !periodPauseDone && (m_sim.gameState == GAME_STATE_PERIOD_START ||
                                                  m_sim.gameState == GAME_STATE_SHOOTOUT_DUE);
    if (periodPause || engineClock() == -1) {
        if (!pendingLines.isEmpty() && watchMode == 0) {
            lineIndex = 0;
            if (running || engineClock() == -1)
                start(PacingTimer::PlayByPlay, kFirstLineMs);
        }
        if (periodPause)
            periodPauseDone = true;
        running = false;
        settle();
        if (fastToPeriodEnd) {
            fastToPeriodEnd = false;
            restoreIntervals();
        }
        if (engineClock() != -1)
            m_out.buttons = PlayButtons::PlayShown;
        else
            endOfGame();
        return m_out;
    }
    periodPauseDone = false;
    if (m_sim.currentActionKind == ActionKind::NoAction)
        refreshAfterFaceoff = true;
    if (running)
        start(PacingTimer::Clock, clockInterval);
    else
        settle();  // a step of a stopped game (its timer ran out after STOP): nothing stays held while it waits
    return m_out;
}

const PacingOutput& LiveGamePacing::updateClock()
{
    begin();
    const int target = clockTarget();
    if (displayedClock < target)
        displayedClock = target;  // counting down can never reach a target above the clock
    if (displayedClock != target) {
        if (refreshAfterFaceoff) {
            settleShown();
            m_out.refreshAfterFaceoff = true;
            refreshAfterFaceoff = false;
        }
        --displayedClock;
        m_out.clockChanged = true;
    }
    if (displayedClock != target) {
        if (running)
            start(PacingTimer::Clock, clockInterval);
        return m_out;
    }
    bool show = !pendingLines.isEmpty() && watchMode == 0;
    if (!show) {
        const bool goal = isGoal(m_sim.playDetail, m_sim.playDetail2);
        bool replay = false;
        if (watchMode >= 3 && watchMode <= 5) {
            const double r = g_Random.rand();
            const double chance = watchMode == 3 ? 0.75 : watchMode == 4 ? 0.5 : 0.25;
            replay = highlightOpen && r < chance && (goal || m_sim.currentActionKind == ActionKind::Shot);
        } else if (watchMode == 2) {
            replay = highlightOpen && goal;
        }
        if (replay) {
            if (hasFieldPanel && showPuckLocation && fieldPanelHidden)
                m_out.showField = true;
            show = true;
        } else {
            refresh(false);
            start(PacingTimer::StepStart, stepInterval);
            return m_out;
        }
    }
    lineIndex = 0;
    if (running)
        start(PacingTimer::PlayByPlay, kFirstLineMs);
    return m_out;
}

void LiveGamePacing::showLine(const QStringList& source, const StepRecord* record)
{
    const int count = source.size();
    if (hasTextPanel) {
        m_text.resize(0);
        m_text += source.at(lineIndex);
        m_out.markers = stripLineMarkers(m_text);
        m_out.lineShown = true;
        m_out.text = &m_text;
        m_out.lastLine = lineIndex == count - 1;
        m_out.actionKind = record ? record->actionKind : m_sim.currentActionKind;
        m_out.gameState = record ? record->gameState : m_sim.gameState;
        m_out.possessionHome = record ? record->possessionHome : m_sim.possessionSide == SIDE_HOME;
        m_out.startPossessionHome = record ? record->startPossessionHome : m_sim.stepPossession == SIDE_HOME;
        const int atEnd = record ? record->zoneAtEnd : m_sim.currentZone;
        const int atStart = record ? record->zoneAtStart : m_sim.previousZone;
        m_out.zone = lineIndex == 0 && count > 1 ? atStart : atEnd;
        if (hasFieldPanel && showPuckLocation) {
            if (m_out.lastLine) {
                m_out.showZone = true;
                m_out.zoneShowArgument = true;
            } else if (!m_out.markers.noIntermediatePosition && (m_out.markers.showPosition || lineIndex == 0)) {
                m_out.showZone = true;
                m_out.zoneShowArgument = m_out.markers.showPosition;
            }
        }
        if (m_out.markers.goal) {
            scoringSideHome = m_out.possessionHome;
            lineIndex = uint16_t(count);
            flashCount = 0;
            start(PacingTimer::GoalFlash, kGoalFlashMs);
        }
    }
    ++lineIndex;
}

const PacingOutput& LiveGamePacing::updatePbpSlot()
{
    begin();
    if (watchMode == 0) {
        if (lineIndex < pendingLines.size())
            showLine(pendingLines, nullptr);
        const bool goal = m_out.markers.goal;
        if (lineIndex < pendingLines.size()) {
            // Over, the game has no PLAY left to wait for: the lines of its last step run on by themselves.
            if (goal)
                pendingLines.erase(pendingLines.begin(), pendingLines.end());
            else if (running || m_gameOverDone)
                start(PacingTimer::PlayByPlay, playByPlayInterval);
            return m_out;
        }
        pendingLines.erase(pendingLines.begin(), pendingLines.end());
        if (!goal) {
            refresh(false);
            if (!m_gameOverDone)
                start(PacingTimer::StepStart, playByPlayInterval);
        }
        return m_out;
    }

    const bool inRange = replayStart >= 0 && replayStart < stepRecords.size();
    const StepRecord* record = inRange ? &stepRecords.at(replayStart) : nullptr;
    if (record && lineIndex < record->lines.size())
        showLine(record->lines, record);
    const bool goal = m_out.markers.goal;
    if (record && lineIndex < record->lines.size()) {
        if (goal)
            ++replayStart;
        else if (running)
            start(PacingTimer::PlayByPlay, playByPlayInterval);
        return m_out;
    }
    ++replayStart;
    if (goal)
        return m_out;
    lineIndex = 0;
    if (replayStart >= 0 && replayStart < stepRecords.size()) {
        if (running)
            start(PacingTimer::PlayByPlay, playByPlayInterval);
        return m_out;
    }
    refresh(true);
    highlightOpen = false;
    start(PacingTimer::StepStart, playByPlayInterval);
    return m_out;
}

const PacingOutput& LiveGamePacing::updateGoalText()
{
    begin();
    if (flashCount < kGoalFlashTicks) {
        m_out.stopCrowd = true;
        if (scoringSideHome)
            m_out.playGoalHorn = true;
        else
            m_out.playBoo = true;
        m_out.toggleText = true;
        ++flashCount;
        start(PacingTimer::GoalFlash, kGoalFlashMs);
        return m_out;
    }
    refresh(true);
    highlightOpen = false;
    if (!m_gameOverDone)
        start(PacingTimer::StepStart, stepInterval);  // a goal that ended the game leaves nothing to step
    return m_out;
}

const PacingOutput& LiveGamePacing::simToPeriodEnd()
{
    begin();
    if (m_gameOverDone)
        return m_out;
    if (running)
        doStartStop();
    if (!fastToPeriodEnd)
        saveIntervals();
    stepInterval = clockInterval = playByPlayInterval = 0;
    fastToPeriodEnd = true;
    doStartStop();
    return m_out;
}

const PacingOutput& LiveGamePacing::simToEnd()
{
    begin();
    if (running)
        doStartStop();
    settle();
    if (m_sim.clockSeconds != -1)
        m_sim.playGameSteps(false);
    pendingLines.erase(pendingLines.begin(), pendingLines.end());
    if (fastToPeriodEnd) {
        fastToPeriodEnd = false;
        restoreIntervals();
    }
    endOfGame();
    // The panels show the game as it ended, not as it stood when SIM END was asked for: its statistics, the goalies
    // (a net left empty shows the goalie who left it) and the highlights of the rest of the game.
    refresh(true);
    return m_out;
}

const PacingOutput& LiveGamePacing::finishGame()
{
    begin();
    settle();
    m_sim.liveGameShown = false;
    m_out.closeMatch = true;
    return m_out;
}

const PacingOutput& LiveGamePacing::windDown(PacingTimer pending)
{
    begin();
    if (!m_gameOverDone)
        return m_out;
    m_out.stopCrowd = m_out.stopGoalSounds = true;
    pendingLines.erase(pendingLines.begin(), pendingLines.end());
    lineIndex = 0;
    // The refresh the last tick of the flash or of the lines would have made; a step start left after them has
    // nothing more to show, the end having been reached.
    if (pending == PacingTimer::GoalFlash)
        refresh(true);
    else if (pending == PacingTimer::PlayByPlay)
        refresh(watchMode != 0);
    flashCount = kGoalFlashTicks;
    replayStart = stepRecords.size();
    highlightOpen = false;
    return m_out;
}
