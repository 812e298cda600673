// EventBox: the card of a goal, penalty or injury shown over the highlights column while play pauses.
#pragma once

#include "ui/screens/match/panels/module.h"

class EventBox : public Module
{
    Q_OBJECT

public:
    // Self-building panel.
    explicit EventBox(QWidget* parent);

    // Fills the card from a step the caller took (the live game screen's pause clears the engine's codes).
    void showEvent(const struct EventStep& step, bool injury);

signals:
    // A player's name on the card was activated: "player_game#" and his id.
    void openLabelLink(QString link);

public slots:
    void createBox();
    void updateEvent(bool injury, bool clear);
};
