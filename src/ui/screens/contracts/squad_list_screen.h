// SquadListScreen: what the protection and release screens share: the league on view, the column set and season
// part with their choices, the id column, the row menu, the row clicks and the player card requests.
#pragma once

#include "app/shell/screen_base.h"

class ComboBox;
class PlayerListToolBar;
class PlayerTable;
class QMenu;
class QTreeWidgetItem;
struct ScreenHistoryEntry;

class SquadListScreen : public ScreenBase
{
    Q_OBJECT

public:
    QMenu* contextMenu() const { return m_contextMenu; }
    // Fills the row menu for the screen's player, the row chosen last (what openContextMenu shows).
    virtual void buildContextMenu() = 0;

signals:
    void OpenPlayerPopup(int player, bool retired);
    void ClosePlayerPopup();

public slots:
    void TableContentSlot(int number);
    void TableSplitSlot(int number);
    void openContextMenu();
    void OpenPlayerPopup(QTreeWidgetItem* item, int column);

protected:
    // A fresh screen shows the current league, sorted by its first column. A restored one takes the league (slot
    // 0), the column set (slot 3, as the fog of war allows) and, from gameTypeSlot on, the season part, the sort
    // column and its direction.
    SquadListScreen(QWidget* parent, ScreenId screenId);
    SquadListScreen(const ScreenHistoryEntry& entry, QWidget* parent, ScreenId screenId, int gameTypeSlot);

    // The column set and season part on the table, its statistics league for the statistics sets, the id column
    // and the sort: with defaultSort the info set by its second column and the summary by its sixth, ascending.
    void applyColumnSet(PlayerTable& table, bool defaultSort);
    // A click on a row of the table: the row menu over its position, the player's page (browsing the table's
    // players) over its status column.
    void clickRow(PlayerTable& table, QTreeWidgetItem* item, int column);

    int m_leagueId = 0;
    int m_columnSet = 0;
    int m_gameType = 1;
    int m_idColumn = 19;
    ComboBox* m_contentBox = nullptr;
    ComboBox* m_splitBox = nullptr;
    PlayerListToolBar* m_toolBar = nullptr;
    QMenu* m_contextMenu = nullptr;
};
