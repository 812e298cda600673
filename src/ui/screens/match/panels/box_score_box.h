// BoxScoreBox: the live game's scoreboard (teams, score, clock, period, shots and penalty clocks).
#pragma once

#include "ui/screens/match/panels/module.h"

class QLabel;

class BoxScoreBox : public Module
{
    Q_OBJECT

public:
    // Builds itself (createBox) at once.
    explicit BoxScoreBox(QWidget* parent);

public slots:
    void SetBoxScore();
    void UpdateBoxScore();
    void createBox();
    void UpdateBoxScoreTime(int time, int period = -1);

private:
    // The child label of that object name (the first one; unique names are the ones looked up).
    QLabel* label(const char* name) const;
    // Goals, shots and period; the numbers with a leading zero below ten when twoDigits.
    void setScores(bool twoDigits);
    void setPenaltyText(const char* name, const QString& text);
    // Hides the penalty clocks once the game is over.
    void clearPenaltiesAfterTheGame();
};
