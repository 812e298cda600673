// The player pages' two boxes: the personal details (PlayerPersonalDetailsLabel) and the contract
// (PlayerContractLabel); both forward their team links as openLabelLink.
#pragma once

#include <QtWidgets/QLabel>

class CPlayer;

// "PERSONAL DETAILS": name, nickname, age, birth, up to three nationalities with flags, height, weight,
// handedness, team, happiness, roles and, for young players, the junior preference. The rows are built once and
// laid out for the box's width at each fill.
class PlayerPersonalDetailsLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PlayerPersonalDetailsLabel(QWidget* parent);
    // Lays out and refills the rows for a player; null empties them.
    void SetPlayer(const CPlayer* player);

signals:
    void openLabelLink(QString link);

private:
    void layOutRows();
};

// "CONTRACT": contracted club, salary, cap hit, expiry, waivers, free-agent kind and, where the league uses it,
// the minor option.
class PlayerContractLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PlayerContractLabel(QWidget* parent);
    // Lays out and refills the rows for a player of the active list or, with `retired`, of the retired list; null
    // empties them.
    void SetPlayer(const CPlayer* player, bool retired);

signals:
    void openLabelLink(QString link);

private:
    void layOutRows();
};
