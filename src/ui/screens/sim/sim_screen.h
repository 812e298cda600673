// SimScreen: the screen on view while the continue driver simulates days: the animation strip, the run's progress
// by days, the stop button and the selected league's games of the day.
#pragma once

#include "app/shell/screen_base.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QVector>
#include <QtGui/QPixmap>

class CLeague;
class GameLabel;
class QLabel;
class QProgressBar;
class QPushButton;

class SimScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit SimScreen(QWidget* parent);

    // A run's screen leaves nothing in the back/next history.
    void saveHistoryState() override {}

    const QList<GameLabel*>& cells() const { return m_cells; }
    QLabel* emptyDayLabel() const { return m_emptyDay; }
    QPushButton* stopButton() const { return m_stop; }
    // The run's days: done of the run's days to its target, the date the world stands on in its text.
    QProgressBar* dayProgress() const { return m_progress; }
    // The number of the picture the next report shows, 1 to 72.
    int animationFrame() const { return m_frame; }

public slots:
    void updateScreen() override {}
    // A report of the simulation: the next animation picture and, with standings, the day's games in the cells.
    void UpdateSimScreen(bool standings = false, bool do_animation_only = false);
    // The stop button: the run in progress ends before its next day.
    void StopSim();
    // A run starts on `from`; `target` is its last date, invalid (or not after `from`) when only its event or a
    // stop ends it: the bar then counts the days without a share.
    void startRun(const QDate& from, const QDate& target);
    // A day of the run is done: the world stands on `newDate`.
    void dayDone(const QDate& newDate);
    // The bar follows the date the world stands on whenever the top bar shows a new one (the day advance reports
    // before its day is done), so the two never name different days; nothing before a run has started.
    void followWorldDate(const QDate& date);

private:
    void fillCells();
    void showProgress(const QDate& date);

    CLeague* m_league = nullptr;
    int m_leagueIndex = -1;
    int m_frame = 1;
    QLabel* m_animation = nullptr;
    QPushButton* m_stop = nullptr;
    QLabel* m_cellArea = nullptr;
    QList<GameLabel*> m_cells;
    QLabel* m_emptyDay = nullptr;
    QProgressBar* m_progress = nullptr;
    QDate m_runStart;
    bool m_runHasTarget = false;
    // The animation's pictures at the strip's height, scaled once rather than at every report.
    QVector<QPixmap> m_frames;
};
