// SimMenu: the PLAY panel of the top bar: the continue targets, the calendar events and today's game.
#pragma once

#include "ui/navigation/menus/drop_down_menu.h"

class CTournament;
class Game;
class QLabel;
class QPushButton;

class SimMenu : public DropDownMenu
{
    Q_OBJECT

public:
    explicit SimMenu(QWidget* upperArea);

    // The ten event entries are named "upperAreaButton_1" to "upperAreaButton_10".
    static constexpr int kEventEntries = 10;

signals:
    void progressWorld(int type = -1);
    void updateMainScreen();
    void ReloadSimMenu();

public slots:
    void createDialog();
    void updateDialog(bool start);
    void updateDialog();
    void simDay();
    void simToDateSlot();
    void simToGameSlot();
    void simWeekSlot();
    void simMonthSlot();
    void simYearSlot();
    // An event entry: passes the event's type, which the entry carries, as the mode.
    void simToEventSlot();
    void startGame();
    void disableSimMenu();
    void enableSimMenu();

private:
    void setEntriesEnabled(bool enabled);
    QPushButton* eventEntry(int number) const;

    Game* m_todaysGame = nullptr;
    CTournament* m_todaysTournament = nullptr;
    QPushButton* m_playButton = nullptr;
    QPushButton* m_nextGame = nullptr;
    QPushButton* m_date = nullptr;
    QPushButton* m_week = nullptr;
    QPushButton* m_month = nullptr;
    QPushButton* m_year = nullptr;
    QLabel* m_todayHeader = nullptr;
    QLabel* m_todayIcon = nullptr;
    int m_eventsShown = 0;
    bool m_running = false;         // a run has disabled the entries
    bool m_nextGameUsable = true;   // false on the club's game day
};
