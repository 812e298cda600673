// RemovePlayersScreen (38): the players the club may release, how many must go to meet the league's foreigner cap
// and contract maximum, the payroll line, "Release Player" by a row's menu and the assistant's release.
#pragma once

#include "app/shell/screen_base.h"

class CTeam;
class ComboBox;
class PlayerListToolBar;
class PlayerTable;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidgetItem;
struct ScreenHistoryEntry;

constexpr int kRemovePlayersScreenId = 38;

class RemovePlayersScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit RemovePlayersScreen(QWidget* parent);
    RemovePlayersScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~RemovePlayersScreen() override;
    void saveHistoryState() override;

    PlayerTable* table() const { return m_table; }
    QMenu* contextMenu() const { return m_contextMenu; }
    int teamId() const { return m_teamId; }
    // Fills the row menu for g_SelectedPlayerId (what openContextMenu shows).
    void buildContextMenu();

signals:
    void OpenPlayerPopup(int player, bool retired);
    void ClosePlayerPopup();

public slots:
    void updateScreen() override;
    void TableContentSlot(int number);
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);
    void openContextMenu();
    void TableSplitSlot(int number);
    void ReleasePlayerSlot();
    void AskAssistant();
    void OpenPlayerPopup(QTreeWidgetItem* item, int column);

private:
    void buildUi();
    void chooseClub();

    int m_leagueId = 0;
    int m_teamId = -1;
    int m_columnSet = 0;
    int m_gameType = 1;
    int m_idColumn = 19;
    PlayerTable* m_table = nullptr;
    QLabel* m_releaseLine = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_assistant = nullptr;
    ComboBox* m_contentBox = nullptr;
    ComboBox* m_splitBox = nullptr;
    PlayerListToolBar* m_toolBar = nullptr;
    QMenu* m_contextMenu = nullptr;
};
