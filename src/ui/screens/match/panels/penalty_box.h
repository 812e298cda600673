// PenaltyBox: up to four rows of the players serving penalties in the running game, in the order they arrived.
#pragma once

#include "ui/screens/match/panels/module.h"

#include <QtCore/QList>
#include <QtCore/QString>

class CPlayer;
class PenaltyBoxLabel;

class PenaltyBox : public Module
{
    Q_OBJECT

public:
    // Self-building panel; no screen places one.
    explicit PenaltyBox(QWidget* parent);

    const QList<PenaltyBoxLabel*>& rows() const { return m_rows; }

signals:
    void openLabelLink(QString link);

public slots:
    void updateBox();
    void createBox();
    void addPenalty(CPlayer* p);
    void removePenalty(CPlayer* p);

private:
    // Shows the rows as the box's ids say.
    void showRows();

    QList<PenaltyBoxLabel*> m_rows;
};
