// The player pages' two boxes: the personal details (PlayerPersonalDetailsLabel) and the contract
// (PlayerContractLabel); both forward their team links as openLabelLink.
#pragma once

#include <QtWidgets/QLabel>

class CPlayer;

class PlayerPersonalDetailsLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PlayerPersonalDetailsLabel(QWidget* parent);
    // Refills the rows for a player; null empties them.
    void SetPlayer(const CPlayer* player);

signals:
    void openLabelLink(QString link);
};

class PlayerContractLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PlayerContractLabel(QWidget* parent);
    // Refills the rows for a player of the active list or, with `retired`, of the retired list; null empties them.
    void SetPlayer(const CPlayer* player, bool retired);

signals:
    void openLabelLink(QString link);
};
