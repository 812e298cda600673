// GameTextBoxSmall: the one-line play-by-play ticker at the foot of the live game.
#pragma once

#include "ui/screens/match/panels/module.h"

#include <QtCore/QString>

class QLabel;

class GameTextBoxSmall : public Module
{
    Q_OBJECT

public:
    // Two-step panel: the screen sets the geometry, then calls createBox.
    explicit GameTextBoxSmall(QWidget* parent);

public slots:
    void createBox();
    void updateText(QString text, bool neutral, bool end, int game_event, bool puck_possession,
                    bool start_possession);

public:
    // The line's label ("PbpText"); null before createBox.
    QLabel* textLabel() const { return m_text; }

private:
    QLabel* m_text = nullptr;
};
