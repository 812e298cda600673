// GameMenuBox: the live game's control bar (play and stop, simulate to the end of the period or the game, end).
#pragma once

#include "ui/screens/match/panels/module.h"

class QLabel;
class QPushButton;

class GameMenuBox : public Module
{
    Q_OBJECT

public:
    // Builds itself (createBox) at once.
    explicit GameMenuBox(QWidget* parent);

// SIM END asks the dialog host "Finish Game?"; the answer reaches the screen's simToEnd.
signals:
    // LEAVE GAME.
    void gameLeft();
    void StartGame();
    void updateHighlights();
    void finishGame();
    void simToEnd();
    void simToPeriodEnd();
    void SetClockSpeed(int speed);

public slots:
    void createBox();
    void updateMenu();
    void setMenu();
    void closeGame();
    void changePlayButton(bool show);
    void finishGameSlot();
    void SimToEndSlot();
    void changeBreaks(int state);

public:
    QPushButton* playButton() const { return m_play; }
    QPushButton* stopButton() const { return m_stop; }
    QPushButton* simToEndButton() const { return m_simToEnd; }
    QPushButton* simToPeriodEndButton() const { return m_simToPeriodEnd; }
    QPushButton* endGameButton() const { return m_endGame; }

private:
    QLabel* m_header = nullptr;
    QPushButton* m_play = nullptr;
    QPushButton* m_stop = nullptr;
    QPushButton* m_endGame = nullptr;
    QPushButton* m_simToEnd = nullptr;
    QPushButton* m_simToPeriodEnd = nullptr;
};
