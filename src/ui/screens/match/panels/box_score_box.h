// BoxScoreBox: the live game's scoreboard (teams, score, clock, period, shots and penalty clocks).
#pragma once

#include "ui/screens/match/panels/module.h"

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
};
