// PlayerInfoBox: one player of the live game as a small card, with buttons that step through the game's players.
// No screen places it yet.
#pragma once

#include "ui/screens/match/panels/module.h"

#include <cstdint>

class CPlayer;
class QPushButton;

class PlayerInfoBox : public Module
{
    Q_OBJECT

public:
    // Two-step panel: the owner sets the geometry, then calls createBox.
    explicit PlayerInfoBox(QWidget* parent);

    uint16_t playerIndex() const { return m_iPlayerIndex; }
    CPlayer* shownPlayer() const { return m_shown; }

signals:
    void openLabelLink(QString link);

public slots:
    // The card of `player`, or of a goalie in net without one; with both nets empty the card stays as it is.
    void updateBox(CPlayer* player = nullptr);
    void createBox();
    void nextPlayerSlot();
    void prevPlayerSlot();

private:
    void step(bool forward);

    QPushButton* m_pPrevButton = nullptr;
    QPushButton* m_pNextButton = nullptr;
    uint16_t m_iPlayerIndex = 0;
    CPlayer* m_shown = nullptr;
};
