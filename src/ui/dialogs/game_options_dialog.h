// GameOptionsDialog: the live game's speeds, watch mode, stoppages and breaks, each change sent at once.
#pragma once

#include "ui/dialogs/base_dialog.h"

class GameOptionsDialog : public BaseDialog
{
    Q_OBJECT

public:
    GameOptionsDialog(QWidget* parent, QString title, QString displayText, QString ok_button, QString cancel_button);

    // The live game's current values, set by the opener before createScreen.
    bool breakGoals = true;
    bool breakPenalties = false;
    bool breakInjuries = false;
    bool breakGoalieChanges = false;
    bool showPuckLocation = true;

signals:
    void setPbPSpeed(qint32 val);
    void setClockSpeed(qint32 val);
    void setWatchMode(qint32 val);
    void changeBreakGoals(qint32 val);
    void changeBreakPenalties(qint32 val);
    void changeBreakInjuries(qint32 val);
    void changeBreakGoalieChanges(qint32 val);
    void changeShowPuckLocation(qint32 val);

public slots:
    void SelectWatchMode(qint32 val);
    void changeBreaksSlot(qint32 val);
    void createScreen();
    void okReactionSlot() override;
};
