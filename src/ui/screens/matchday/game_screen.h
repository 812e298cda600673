// GameScreen: the live game, paced for a human viewer, with its control bar, scoreboard, tactical advantage, ticker,
// highlights column, goalies, player statistics, line choice, event card and rink, the crowd and goal sounds, and the
// buttons to the other in-game pages.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

#include <QtCore/QPointer>
#include <QtCore/QString>

#include <memory>

class BoxScoreBox;
class QHideEvent;
class QKeyEvent;
class EventBox;
class GameFieldBox;
class GameMenuBox;
class GameTextBoxSmall;
class GoaliesBox;
class LinesBox;
class LiveGamePacing;
class PlayByPlayBox;
class PlayerStatsBox;
class QPushButton;
class QTimer;
class ScaleBox;
class SelectLinesBox;
class SoundEffect;
struct PacingOutput;

class GameScreen : public ScreenBase
{
    Q_OBJECT

public:

    explicit GameScreen(QWidget* parent);
    ~GameScreen() override;

    // The live game keeps no history entry.
    void saveHistoryState() override {}

    // The pacing of the watched game; null when the screen was built without a game.
    LiveGamePacing* pacing() const { return m_pacing.get(); }
    // The user only watches this game (no STRATEGY, no line choice at breaks).
    bool watchOnly() const { return m_watchOnly; }
    GameMenuBox* menuBox() const { return m_menuBox; }
    BoxScoreBox* boxScoreBox() const { return m_boxScoreBox; }
    GameTextBoxSmall* textBox() const { return m_textBox; }
    PlayByPlayBox* playByPlayBox() const { return m_playByPlayBox; }
    SelectLinesBox* selectLinesBox() const { return m_selectLinesBox; }
    ScaleBox* scaleBox() const;
    GoaliesBox* goaliesBox() const;
    PlayerStatsBox* playerStatsBox() const;
    EventBox* eventBox() const;
    GameFieldBox* gameFieldBox() const;
    // The on-ice lines panel's place: empty on this screen's own layouts; a panel placed here (a child of the
    // screen) is refreshed with the line choice.
    LinesBox* linesBox() const;
    void setLinesBox(LinesBox* box);
    SoundEffect* crowdSound() const { return m_crowd; }
    SoundEffect* goalHornSound() const { return m_goalHorn; }
    SoundEffect* booSound() const { return m_boo; }

// The in-game pages (STRATEGY, STATS, BOX SCORE) are asked of the navigator, the "Finish Game?" question of the
// dialog host.
signals:
    void prepareForClose();
    void closeMatch();
    // LEAVE GAME: the user leaves the game as it stands for the home screen.
    void gameLeft();
    // A player row of the stats panel was picked (he is the selected player): his card of this game.
    void playerStatsAsked(int player);
    void openLabelLink(QString link);
    // OPTIONS, with the game's switches as they stand.
    void optionsAsked(bool goals, bool penalties, bool injuries, bool goalieChanges, bool puckLocation);

public slots:
    void updateScreen() override {}

    void startStopSim();
    void simStepStart();
    void simStep();
    void updateClock();
    void updatePbpSlot();
    void updateGoalText();
    void simToPeriodEnd();
    void simToEnd();
    void FinishGame();
    void SetPbPSpeedSlot(qint32 level);
    void SetClockSpeedSlot(qint32 level);
    void setWatchMode(qint32 mode);
    void changeBreakGoals(qint32 on);
    void changeBreakPenalties(qint32 on);
    void changeBreakInjuries(qint32 on);
    void changeBreakGoalieChanges(qint32 on);
    void changeShowPuckLocation(qint32 on);

    void openGameLineupScreenSlot();
    void openGameStatsSlot();
    void openGameReportSlot();
    // A player of the game picked on a panel: the game pauses, then the request goes out.
    void openPlayerLinkSlot(QString link);
    void openPlayerInfoGameSlot(int player);
    void openOptionsDialogSlot();
    void openGameLineupSlot();
    void closePopup();
    void changeView();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    // Hidden once the game is over (the final score or a page over it), the screen shows nothing more of the end.
    void hideEvent(QHideEvent* event) override;

private:
    void loadSounds();
    void createBackground();
    void createTimers();
    void createButtons();
    void createPanels();
    // Hands the panels' state to the pacing before one of its calls, and applies its answer after.
    void preparePacing();
    void apply(const PacingOutput& out);
    // One call of the pacing as a slot makes it: `done` (the timer that fired) stops first; nothing without a game.
    void pace(const PacingOutput& (LiveGamePacing::*call)(), QTimer* done = nullptr);
    // A setting handed to the pacing, when there is a game.
    void setPacing(void (LiveGamePacing::*set)(int), qint32 value);
    void refreshPanels(const PacingOutput& out);
    // The line choice is on the screen (only while play is paused): a hidden one is not refreshed.
    bool lineChoiceShown() const;
    void stopIfRunning();
    // The game over: the timers stop and the sounds with them, and the panels take their final state at once; the
    // recorded game is not touched. Nothing before the end.
    void windDownTheEnd();
    QTimer* timerOf(int which) const;

    std::unique_ptr<LiveGamePacing> m_pacing;
    bool m_watchOnly = true;
    int m_view = 1;

    SoundEffect* m_crowd = nullptr;
    SoundEffect* m_goalHorn = nullptr;
    SoundEffect* m_boo = nullptr;

    QTimer* m_clockTimer = nullptr;
    QTimer* m_goalFlashTimer = nullptr;
    QTimer* m_stepTimer = nullptr;
    QTimer* m_stepStartTimer = nullptr;
    QTimer* m_playByPlayTimer = nullptr;

    QPushButton* m_gameButton = nullptr;
    QPushButton* m_strategyButton = nullptr;
    QPushButton* m_statsButton = nullptr;
    QPushButton* m_boxScoreButton = nullptr;
    QPushButton* m_optionsButton = nullptr;

    // A panel that is missing (never made, as the lines panel, or taken away) is null, and every call on it is
    // skipped; the guarded pointers turn null when their panel is deleted.
    GameMenuBox* m_menuBox = nullptr;
    BoxScoreBox* m_boxScoreBox = nullptr;
    QPointer<ScaleBox> m_scaleBox;
    GameTextBoxSmall* m_textBox = nullptr;
    PlayByPlayBox* m_playByPlayBox = nullptr;
    QPointer<GoaliesBox> m_goaliesBox;
    QPointer<PlayerStatsBox> m_playerStatsBox;
    SelectLinesBox* m_selectLinesBox = nullptr;
    QPointer<EventBox> m_eventBox;
    QPointer<GameFieldBox> m_gameFieldBox;
    QPointer<LinesBox> m_linesBox;
};
