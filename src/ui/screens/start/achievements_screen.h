// AchievementsScreen: every achievement the program defines as a card, three to a row, with a way back to the start
// screen. Nothing on it can be changed.
#pragma once

#include "app/shell/screen_base.h"

class AchievementsScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit AchievementsScreen(QWidget* parent);

    void saveHistoryState() override {}

signals:
    // BACK: the start screen again.
    void backAsked();

public slots:
    void updateScreen() override {}
};
