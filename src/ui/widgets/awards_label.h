// AwardsLabel: the top bar's strip of a player's award pictures, each with its count and its seasons as tool tip.
#pragma once

#include <QtCore/QList>
#include <QtWidgets/QLabel>

class CPlayer;

// Sixteen slots of a 27 x 27 picture with a small figure over its lower right corner, 32 pixels apart.
class AwardsLabel : public QLabel
{
    Q_OBJECT

public:
    explicit AwardsLabel(QWidget* parent);
    // Refills the strip for a player of the active list or, with `retired`, of the retired list; null empties it.
    void SetPlayer(const CPlayer* player, bool retired);

    // The slot's labels (null outside 0 to 15), for the tests.
    QLabel* pictureLabel(int slot) const { return m_pictures.value(slot, nullptr); }
    QLabel* figureLabel(int slot) const { return m_figures.value(slot, nullptr); }

private:
    QList<QLabel*> m_pictures;
    QList<QLabel*> m_figures;
};
