// RosterScreen (screen 0): one view of the current team's players in one column set of the player table, with
// the status line against the league's limits, the pager, the shortlists, and the row actions.
#pragma once

#include "app/shell/screen_base.h"

#include <QtCore/QList>
#include <cstdint>

class BackgroundLabel;
class CPlayer;
class CTeam;
class ComboBox;
class HeaderPlayerTable;
class PagerLabel;
class PlayerContextMenu;
class PlayerTable;
class QLabel;
class QPushButton;
class QTreeWidgetItem;
struct ScreenHistoryEntry;
typedef unsigned short USHORT;

class RosterScreen : public ScreenBase
{
    Q_OBJECT

public:
    // A fresh screen of a view: the player-list filter is reset, the sort goes back to column 1.
    RosterScreen(QWidget* parent, int view);
    // From a history entry: its team, view, column set, sort, game type and row; the filter stays.
    RosterScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~RosterScreen() override;

    void saveHistoryState() override;

    int view() const { return m_view; }
    void setView(int view) { m_view = view; }
    int shortlistIndex() const { return m_shortlistIndex; }
    void setShortlistIndex(int index) { m_shortlistIndex = index; }
    int columnSet() const { return m_columnSet; }
    void setColumnSet(int columnSet) { m_columnSet = uint16_t(columnSet); }
    int gameType() const { return m_gameType; }
    int page() const { return m_page; }
    int row() const { return m_row; }
    CTeam* team() const { return m_team; }
    PlayerTable* table() const { return m_table; }

signals:
    void OpenPlayerPopup(int playerId, bool retired);
    void ClosePlayerPopup();
    // The shortlist buttons and the club's card were clicked: the window shows their dialogs.
    void createShortlistAsked();
    void clearShortlistAsked(int shortlist);
    void deleteShortlistAsked(int shortlist);
    void teamInfoAsked();
    void openHelpPage(int page);
    void UpdateUpperAreaInfo(int nation, int league, CTeam* team, int player, int personal);
    void updateActionMenu(ScreenId screenId, qint32 message);

public slots:
    void updateScreen() override;
    void TableContentSlot(int index);
    void TableSplitSlot(int index);
    void SelectShortlistSlot(int index);
    // A row's click: the table reports 0 for the left button, 1 for another.
    void OpenPlayerSlot(QTreeWidgetItem* item, int button);
    // The mouse over a row: the name column asks for the player card, any other column hides it.
    void OpenPlayerPopup(QTreeWidgetItem* item, int column);
    void changeMentalTraining(const QString& value);
    void changePhysicalTraining(const QString& value);
    void changeOffensiveTraining(const QString& value);
    void changeDefensiveTraining(const QString& value);
    void changeGoalieTraining(const QString& value);
    void prevTab();
    void nextTab();
    void openClearShorlistSlot();
    void openDeleteShorlistSlot();
    void openTeamInfoSlot();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // roster_screen.cpp
    void buildScreen();
    void placeScreen();
    // roster_screen_refresh.cpp
    void refreshShortlistWidgets(bool shortlistView, bool nationalTeam);
    void applyTableSettings(int leagueId);
    void refillColumnCombo();
    void placeCombos();
    // roster_screen_actions.cpp
    int idOf(const QTreeWidgetItem* item) const;
    void toggleMark(const QString& value, int mark);

    CTeam* m_team = nullptr;
    int m_view = -1;
    int m_shortlistIndex = -1;
    uint16_t m_columnSet = 0;
    uint16_t m_gameType = 1;
    int m_row = 0;
    uint16_t m_page = 0;
    int m_idColumn = 19;
    bool m_listSaved = false;
    QList<CPlayer*> m_savedList;
    int m_savedPosition = -1;
    int m_savedRestores = 0;  // browseListRestores() when the list was saved
    int m_reserved1 = -1;
    uint16_t m_reserved2 = 0;
    int m_reserved3 = 0;

    BackgroundLabel* m_background = nullptr;
    PlayerContextMenu* m_contextMenu = nullptr;
    HeaderPlayerTable* m_header = nullptr;
    PlayerTable* m_table = nullptr;
    QLabel* m_numberLabel = nullptr;
    ComboBox* m_columnCombo = nullptr;
    ComboBox* m_gameTypeCombo = nullptr;
    QPushButton* m_filterButton = nullptr;
    PagerLabel* m_pager = nullptr;
    ComboBox* m_shortlistCombo = nullptr;
    QPushButton* m_createButton = nullptr;
    QPushButton* m_clearButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_teamInfoButton = nullptr;
};
