// The live game's pacing: the five chained stages that step the engine for a human viewer, without timers or widgets.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

class CPlayer;
class CSim;

// The display flags a play-by-play line's markers stand for.
struct LineMarkers {
    bool neutral = false;
    bool flagA = false;
    bool showPosition = false;
    bool alternateZone = false;
    bool goal = false;
    bool noIntermediatePosition = false;
};

// Removes every marker ("||", "**", "\u00a7\u00a7", "$$", "&&", "??") from the text in place and returns the flags
// they set. Works in the text's own storage, so a shown line costs no allocation once the buffer is big enough.
LineMarkers stripLineMarkers(QString& text);

// The intervals of a speed level 0-4; a level outside that range keeps the current interval.
int playByPlayIntervalForLevel(int level, int currentMs);
int clockIntervalForLevel(int level, int currentMs);

// One step as recorded for the highlights (watch modes 1-5).
struct StepRecord {
    QStringList lines;
    bool possessionHome = false;
    bool startPossessionHome = false;
    int actionKind = -1;
    int gameState = -1;
    int zoneAtEnd = -1;
    int zoneAtStart = -1;
};

// The timers the screen runs; each start of one produces exactly one call of its tick.
enum class PacingTimer : uint8_t { None, Clock, GoalFlash, Step, StepStart, PlayByPlay };

// The control bar's play button state after a call.
enum class PlayButtons : uint8_t { Unchanged, PlayShown, StopShown };

// What the screen does after one call of the machine; every call starts from an empty answer.
struct PacingOutput {
    PacingTimer timer = PacingTimer::None;  // the one timer to start, with delayMs
    int delayMs = 0;
    PlayButtons buttons = PlayButtons::Unchanged;

    bool refreshPanels = false;  // the five panels, then the new highlights and (stoppageLine) the stoppage line
    bool stoppageLine = false;   // with refreshPanels: the play-by-play panel adds the stoppage of actionKind
    bool clearRink = false;      // with refreshPanels: between the five panels and the play-by-play part
    bool refreshAfterFaceoff = false;      // scale, box score and line selection on this clock tick
    bool clockChanged = false;             // displayedClock moved: the box score's time
    bool boxScore = false;                 // the box score on PLAY

    bool showEvent = false;  // the event card with eventInjury
    bool eventInjury = false;
    // The step's codes and injured player as the pause found them, before it cleared them for the next step: the
    // event card is filled from these.
    class CPlayer* eventInjuredPlayer = nullptr;
    int eventPlayDetail = 0;
    int eventPlayDetail2 = 0;
    bool clearEvent = false;           // PLAY: clear and hide the event card
    bool showLineSelection = false;    // a break the coach may use to choose the next shift
    bool hideLineSelection = false;    // PLAY, or the end of the game: store the choice and hide the panel
    bool showField = false;            // a replay starts: the rink panel shows if hidden

    bool startCrowd = false;
    bool stopCrowd = false;
    bool stopGoalSounds = false;
    bool playGoalHorn = false;
    bool playBoo = false;
    bool toggleText = false;  // one tick of the goal flash

    bool gameOver = false;   // the final box score; PLAY and STOP disabled, only "END GAME" left
    bool closeMatch = false; // "END GAME": the shell opens the final score

    // The line shown by this call (play-by-play tick); text lives in the machine until its next call.
    bool lineShown = false;
    QString* text = nullptr;
    LineMarkers markers;
    bool lastLine = false;
    int zone = -1;
    bool showZone = false;        // the rink marks the zone
    bool zoneShowArgument = true; // the third argument of the rink's zone call
    int actionKind = -1;
    int gameState = -1;
    bool possessionHome = false;
    bool startPossessionHome = false;
};

// The stepping of one watched game. The screen owns one, calls its ticks from its timers and applies the
// answer; the tests call the ticks directly.
class LiveGamePacing
{
public:
    static constexpr int kDefaultClockLevel = 2;
    static constexpr int kDefaultPlayByPlayLevel = 2;
    static constexpr int kDefaultWatchMode = 4;
    static constexpr int kStepIntervalMs = 1;
    static constexpr int kGoalFlashMs = 80;
    static constexpr int kFirstLineMs = 10;
    static constexpr int kGoalFlashTicks = 20;

    // Takes over the game the simulation object has initialised: sets its live-game flag and "Game Stoppages".
    // The game waits for PLAY.
    explicit LiveGamePacing(CSim& sim, int clockLevel = kDefaultClockLevel,
                            int playByPlayLevel = kDefaultPlayByPlayLevel, int watchMode = kDefaultWatchMode);

    // PLAY and STOP.
    const PacingOutput& startStopSim();
    // The timer ticks.
    const PacingOutput& simStepStart();
    const PacingOutput& simStep();
    const PacingOutput& updateClock();
    const PacingOutput& updatePbpSlot();
    const PacingOutput& updateGoalText();
    // Runs without delays and without the user's line choices until the next pause.
    const PacingOutput& simToPeriodEnd();
    // Plays the rest of the game at once, showing nothing of it as it goes; the panels then show the game as it ended.
    const PacingOutput& simToEnd();
    // "END GAME": clears the live-game flag and asks the shell to close the match. The result is recorded by the
    // end-of-game processing of the simulation object (CSim::finishLiveGame), which the screen calls, not here.
    const PacingOutput& finishGame();
    // The game over and the screen leaving view (END GAME, or a page over it), with `pending` the timer the screen
    // had still running: what the ticks still had to show of the end (the last lines, a goal flash, a replay) is
    // dropped at once and the panels take the state the end of those ticks would have left them in; no timer is
    // asked for and the crowd and the goal sounds stop. Nothing of the recorded game changes. Before the end it
    // does nothing.
    const PacingOutput& windDown(PacingTimer pending);
    // The end of the game has been reached (on any road); only "END GAME" is left.
    bool gameOver() const { return m_gameOverDone; }

    // Speed and watch mode; the screen stores the levels in the program settings.
    void setPlayByPlaySpeed(int level);
    void setClockSpeed(int level);
    void setWatchMode(int mode);
    void changeBreakGoals(int on) { breakGoals = on != 0; }
    void changeBreakPenalties(int on) { breakPenalties = on != 0; }
    void changeBreakInjuries(int on) { breakInjuries = on != 0; }
    void changeBreakGoalieChanges(int on) { breakGoalieChanges = on != 0; }
    void changeShowPuckLocation(int on) { showPuckLocation = on != 0; }

    // The line selection panel's state, set by the screen before its ticks; selections -1 = none.
    void setLineSelection(bool panelExists, bool panelVisible, int forwardLine, int defencePair);
    // Whether each side is run by the user, and whether the user coaches this game (line choice at breaks).
    bool homeUserControlled = false;
    bool awayUserControlled = false;
    bool userCoaches = false;
    // Which panels the screen has; calls for an absent panel are not asked for.
    bool hasTextPanel = true;
    bool hasFieldPanel = true;
    bool fieldPanelHidden = true;

    // "Game Stoppages": pause at every stoppage (on while the screen is open).
    bool gameStoppages = true;
    bool breakGoals = true;
    bool breakPenalties = false;
    bool breakInjuries = false;
    // A new goalie in net (the backup sent in after goals against, for an injured goalie, or in the all-star
    // game's second period); pulling the goalie for an extra attacker and his return are no change.
    bool breakGoalieChanges = false;
    bool showPuckLocation = true;
    // The steps hold what the simulated game's loop holds (ice seconds, bench rest, off-ice counts, pair times)
    // from tick to tick; off, every step credits them skater by skater (the same values wherever they are read
    // after a settle: the tests compare the two).
    bool holdAfterStep = true;
    // What the panels read of the players at a refresh and want settled (SIDE_HOME, SIDE_AWAY, or -1 for none), set
    // by the screen before each call: the side whose time on ice a panel reads from the lines alone, and the side
    // whose bench skaters' energies the line choice shows. The match screen's player statistics read the held
    // time on ice through CSim::heldIceSecondsOf and ask for none; its line choice only while it is shown.
    int refreshIceSide = -1;
    int refreshBenchSide = -1;

    // Gives the game everything the ticks hold. A reader or writer of the game's players from outside the ticks
    // calls it first: a page, card or dialog opened, the game saved or left. A stopped or finished game holds
    // nothing already, and a paused one holds nothing unsettled (CSim::pauseLiveHold) while it keeps its hold;
    // the refreshes the ticks ask for settle what the panels read (settleShown).
    void settle();

    // State, read by the screen and the tests.
    bool running = false;
    bool periodPauseDone = true;
    bool fastToPeriodEnd = false;
    bool highlightOpen = false;
    bool refreshAfterFaceoff = false;
    bool scoringSideHome = false;
    int watchMode = kDefaultWatchMode;
    int clockLevel = kDefaultClockLevel;
    int playByPlayLevel = kDefaultPlayByPlayLevel;
    int stepInterval = kStepIntervalMs;
    int clockInterval = 100;
    int playByPlayInterval = 800;
    int displayedClock = 0;
    int replayStart = 0;
    uint16_t lineIndex = 0;
    int flashCount = 0;
    QStringList pendingLines;
    StepRecord currentRecord;
    QVector<StepRecord> stepRecords;

    // The clock the displayed clock counts toward: the engine's stop mark of a decided game, else its clock.
    int clockTarget() const;
    int engineClock() const;

    // The derived tests of a step, from the engine's codes.
    static bool isGoal(int resultCode, int detailCode);
    static bool isPenalty(int actionKind, int resultCode);
    static bool isStoppageKind(int actionKind, int resultCode, int detailCode);

private:
    PacingOutput& begin();
    void pause(bool injury, bool showEventCard);
    enum class BreakDecision { Continue, Pause };
    BreakDecision breakDecision();
    // Whether either side has another goalie in net than at the last look (a pulled goalie leaves the last one
    // standing), and takes the goalies in net as the ones seen.
    bool goalieChanged();
    bool periodOpening() const;
    int fullPeriodClock() const;
    void doStartStop();
    void refresh(bool clear);
    // What a refresh of the panels reads: the ice seconds, and the bench energies of refreshBenchSide.
    void settleShown();
    void resetRecord();
    void trackHighlight();
    void applyUserLines(int side);
    void endOfGame();
    void saveIntervals();
    void restoreIntervals();
    void start(PacingTimer timer, int delayMs);
    void appendLines(const QStringList& lines);
    void showLine(const QStringList& source, const StepRecord* record);

    CSim& m_sim;
    PacingOutput m_out;
    QString m_text;  // the shown line, stripped; reused
    int m_savedIntervals[3] = {};
    bool m_linePanelExists = false;
    bool m_linePanelVisible = false;
    int m_forwardChoice = -1;
    int m_defenceChoice = -1;
    int m_steps = 0;
    bool m_gameOverDone = false;
    // The goalie last seen in net on each side ([SIDE_AWAY], [SIDE_HOME]); null before one is seen.
    const CPlayer* m_goaliesSeen[2] = {};
};
