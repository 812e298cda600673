// LiveGameRelay: what reaches the live game from outside its screen — the game options' switches and the answer
// to its "Finish Game?" question.
#pragma once

#include <QtCore/QObject>

// The shell owns one; each live game screen listens to it while it lives, the options dialog and the question
// dialog send through it.
class LiveGameRelay : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void simToEnd();
    void setPbPSpeed(qint32 level);
    void setClockSpeed(qint32 level);
    void setWatchMode(qint32 mode);
    void changeBreakGoals(qint32 on);
    void changeBreakPenalties(qint32 on);
    void changeBreakInjuries(qint32 on);
    void changeBreakGoalieChanges(qint32 on);
    void changeShowPuckLocation(qint32 on);
};
