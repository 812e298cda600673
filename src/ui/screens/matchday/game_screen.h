// GameScreen: the live game, paced for a human viewer, with its control bar, scoreboard, ticker, highlights column
// and line choice, the crowd and goal sounds, and the buttons to the other in-game pages.
#pragma once

#include "app/shell/screen_base.h"

#include <QtCore/QString>

class GameScreen : public ScreenBase
{
    Q_OBJECT

public:
    static constexpr int kScreenId = 60;

    explicit GameScreen(QWidget* parent);
    ~GameScreen() override;

    // The live game keeps no history entry.
    void saveHistoryState() override {}

signals:
    void openGameTacticScreen();
    void openGameLineupScreen(bool pregame);
    void openGameStatsScreen();
    void openGameReportScreen();
    void openGameFinalScreen();
    void prepareForClose();
    void closeMatch();
    void openHomeScreen(bool hist);
    void openPlayerInfoGameScreen();
    void updateUpperAreaGame();
    void openLabelLink(QString link);
    void openQuestionDialog(int question);
    void openGameOptionsDialog(bool goals, bool penalties, bool injuries, bool goalieChanges, bool puckLocation);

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
    void openOptionsDialogSlot();
    void openGameLineupSlot();
    void closePopup();
    void changeView();
};
