// HomescreenLabel: one box of the manager's home page, showing the content the user picked from its drop-down.
#pragma once

#include <QtWidgets/QLabel>

class QAction;
class QMenu;
class QPushButton;
class QScrollArea;
class QTreeWidgetItem;
class Table;
struct HomeListTable;

class HomescreenLabel : public QLabel
{
    Q_OBJECT

public:
    HomescreenLabel(QWidget* parent, ushort content, int box);

    int box() const { return m_box; }
    int content() const { return m_content; }
    int shortlistIndex() const { return m_shortlistIndex; }
    int selectedMessage() const { return m_selectedMessage; }
    // Refills the box from the world.
    void updateContent();

// The box asks the navigator for the screens its rows, links and button lead to.
signals:
    void openLabelLink(QString link);
    void openPlayerContextMenu();
    void OpenPlayerPopup(int player, bool retired);
    void ClosePlayerPopup();

public slots:
    void selectContent(QAction* action);
    void selectShortlist(QAction* action);
    void createLabel();
    void OpenTeamSlot(QTreeWidgetItem* item, int column);
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);
    void OpenPlayerWaiverSlot(QTreeWidgetItem* item, int column);
    void OpenPlayerOfferSlot(QTreeWidgetItem* item, int column);
    void OpenPlayerPopup(QTreeWidgetItem* item, int column);
    void changeNewsItem(QTreeWidgetItem* item, int column);
    void openLabelLinkSlot(QString link);
    void openWaiverSlot();
    void openShortlistSlot();
    void clearShortlistSlot();
    void openLeagueStatsSlot();
    void openLeagueStatsGoalieSlot();
    // The main button of the other contents: the manager's league standings or schedule, the inbox, the free
    // agents, the finances, the club's roster.
    void openStandingsSlot();
    void openScheduleSlot();
    void openNewsSlot();
    void openTransferCenterSlot();
    void openFinanceSlot();
    void openRosterSlot();

private:
    void buildMenu();
    void placeFrame();
    void createNextGame();
    void fillNextGame();
    void createTable();
    void fillTable(const HomeListTable& content);
    void fillTasks();
    void fillFinances();
    void storeContent(int code);
    // The human manager's club, league and nation become the selection (the pages of his league read it).
    void selectManagersClub();

    int m_box;
    int m_content;
    int m_shortlistIndex = 0;
    int m_selectedMessage = -1;
    int m_messageFolder = 2010;
    QLabel* m_title = nullptr;
    QPushButton* m_dropDown = nullptr;
    QMenu* m_menu = nullptr;
    QPushButton* m_mainButton = nullptr;
    QPushButton* m_secondButton = nullptr;
    Table* m_table = nullptr;
    QScrollArea* m_taskArea = nullptr;
    QLabel* m_taskText = nullptr;
    QList<QWidget*> m_contentWidgets;  // the next-game and finance children of the content on view
};
