// ScaleBox: the tactical advantage of the four duels of both teams' units and the momentum scale between the logos.
#pragma once

#include "ui/screens/match/panels/module.h"

#include <QtGui/QPixmap>

class QLabel;

class ScaleBox : public Module
{
    Q_OBJECT

public:
    // Self-building panel.
    explicit ScaleBox(QWidget* parent);

    QLabel* momentumLabel() const { return m_momentum; }

public slots:
    void createBox();
    // The argument is not used.
    void updateScale(bool coach_adv);
    void updateScale();

private:
    QLabel* m_momentum = nullptr;
    QLabel* m_values[8] = {};  // per duel: attacker, defender
    QLabel* m_edges[4] = {};
    // The logos, taken once: the team's logo picture is shared and may be replaced by the next one loaded.
    QPixmap m_homeLogo;
    QPixmap m_awayLogo;
};
