// ProtectPlayersScreen (37): the club's expansion-draft protection list, the protected players above, the players
// it may still protect below, the quota line, and protect / unprotect by a row's menu.
#pragma once

#include "app/shell/screen_base.h"

#include <QtCore/QList>

class BackgroundLabel;
class CPlayer;
class CTeam;
class ComboBox;
class Draft;
class PlayerListToolBar;
class PlayerTable;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidgetItem;
struct ScreenHistoryEntry;

typedef unsigned short USHORT;

constexpr int kProtectPlayersScreenId = 37;

class ProtectPlayersScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit ProtectPlayersScreen(QWidget* parent);
    ProtectPlayersScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~ProtectPlayersScreen() override;
    void saveHistoryState() override;

    PlayerTable* protectedTable() const { return m_protectedTable; }
    PlayerTable* eligibleTable() const { return m_eligibleTable; }
    QMenu* contextMenu() const { return m_contextMenu; }
    bool draftUnderWay() const { return m_draftUnderWay; }
    // Fills the row menu for g_SelectedPlayerId (what openContextMenu shows).
    void buildContextMenu();

signals:
    void updateActionMenu(USHORT screenId, qint32 current_message);
    void OpenPlayerPopup(int player, bool retired);
    void ClosePlayerPopup();

public slots:
    void updateScreen() override;
    void TableContentSlot(int number);
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);
    void OpenPlayerSlotTwo(QTreeWidgetItem* item, int column);
    void openContextMenu();
    void TableSplitSlot(int number);
    void ProtectPlayerSlot();
    void UnprotectPlayerSlot();
    void AskAssistant();
    void FinalizeProtection();
    void OpenPlayerPopup(QTreeWidgetItem* item, int column);
    void OpenPlayerPopupTwo(QTreeWidgetItem* item, int column);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildUi();
    void applyColumnSet(PlayerTable& table, bool defaultSort);
    void clickRow(PlayerTable& table, QTreeWidgetItem* item, int column);
    bool managerWorksForClub() const;
    CPlayer* selectedPlayer() const;

    int m_leagueId = 0;
    int m_teamId = -1;
    CTeam* m_team = nullptr;
    Draft* m_draft = nullptr;
    int m_columnSet = 0;
    int m_gameType = 1;
    int m_idColumn = 19;
    bool m_draftUnderWay = false;
    bool m_keepSort = false;
    BackgroundLabel* m_upper = nullptr;
    BackgroundLabel* m_lower = nullptr;
    PlayerTable* m_protectedTable = nullptr;
    PlayerTable* m_eligibleTable = nullptr;
    QLabel* m_summary = nullptr;
    ComboBox* m_contentBox = nullptr;
    ComboBox* m_splitBox = nullptr;
    QPushButton* m_filterButton = nullptr;
    PlayerListToolBar* m_toolBar = nullptr;
    QMenu* m_contextMenu = nullptr;
};
