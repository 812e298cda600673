// HomescreenLabel: one box of the manager's home page, showing the content the user picked from its drop-down.
#pragma once

#include <QtWidgets/QLabel>

class QAction;
class QMenu;
class QPushButton;
class QScrollArea;

class HomescreenLabel : public QLabel
{
    Q_OBJECT

public:
    HomescreenLabel(QWidget* parent, ushort content, int box);

    int box() const { return m_box; }
    int content() const { return m_content; }
    // Refills the box from the world.
    void updateContent();

signals:
    void openLabelLink(QString link);
    void openStandingsScreen();
    void openScheduleScreen();
    void openManagerNewsScreen(bool hist = false, int messageId = -1, int teamId = -1, int leagueId = -1);
    void openFinanceScreen(bool hist = false);
    void openTransferCenterScreen(bool hist = false, bool start_sim = false);
    void openRosterScreen(bool hist = false, int roster = -1, int shortlist = -1);
    void openLeagueRosterScreen(bool hist, int roster);
    void openLeagueStatsScreen(bool hist, int id);
    void openPlayerContextMenu();

public slots:
    void selectContent(QAction* action);
    void createLabel();
    void openWaiverSlot();
    void openLeagueStatsSlot();
    void openLeagueStatsGoalieSlot();

private:
    void buildMenu();
    void placeFrame();

    int m_box;
    int m_content;
    QLabel* m_title = nullptr;
    QPushButton* m_dropDown = nullptr;
    QMenu* m_menu = nullptr;
    QPushButton* m_mainButton = nullptr;
    QPushButton* m_secondButton = nullptr;
    QScrollArea* m_taskArea = nullptr;
    QLabel* m_taskText = nullptr;
    QList<QLabel*> m_contentLabels;  // the next-game and finance labels of the content on view
};
