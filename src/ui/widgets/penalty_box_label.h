// PenaltyBoxLabel: one row of the penalty box, a player's picture beside his name, time left and line of the game.
#pragma once

#include <QtWidgets/QLabel>

#include <cstdint>

class CPlayer;

class PenaltyBoxLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PenaltyBoxLabel(QWidget* parent = nullptr);

    int32_t playerId() const { return m_iPlayerId; }
    void clearPenalty();
    void SetPenalty(CPlayer* player);
    // Rewrites the text for the player it shows; a penalty that has ended empties the text.
    void UpdatePenalty();

signals:
    void openLabelLink(QString link);

private:
    int32_t m_iPlayerId = -1;
    QLabel* m_picture = nullptr;
    QLabel* m_text = nullptr;
};
