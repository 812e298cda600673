// LinesBox and NewLinesBox: the players both sides have on the ice, away above home, as read-only rows of links.
#pragma once

#include "ui/screens/match/panels/module.h"

#include <QtCore/QString>

// The compact panel (640 wide): every player as his short-name link. No screen places one.
class LinesBox : public Module
{
    Q_OBJECT

public:
    explicit LinesBox(QWidget* parent);

signals:
    void openLabelLink(QString link);

public slots:
    void createBox();
    void updateLines();
};

// The wide panel (780 wide): skaters as full-name links with game and shift energy, goalies as full-name links.
// No screen places one. Its links are passed on like the compact panel's.
class NewLinesBox : public Module
{
    Q_OBJECT

public:
    explicit NewLinesBox(QWidget* parent);

signals:
    void openLabelLink(QString link);

public slots:
    void createBox();
    void updateLines();
};
