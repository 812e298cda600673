// The club's two signing lists: its upcoming free agents (PossibleFreeAgentsScreen, 43) and its unsigned draftees
// (UnsignedDrafteesScreen, 46), one player table with column sets in a titled box.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

#include <QtCore/QList>
#include <QtCore/QVariant>

class BackgroundLabel;
class CPlayer;
class CTeam;
class ComboBox;
class PlayerContextMenu;
class PlayerListToolBar;
class PlayerTable;
class QLabel;
class QPushButton;
class QTreeWidgetItem;
struct ScreenHistoryEntry;

class SigningListScreen : public ScreenBase
{
    Q_OBJECT

public:
    ~SigningListScreen() override;
    void saveHistoryState() override;
    PlayerTable* table() const { return m_table; }
    int columnSet() const { return m_columnSet; }

signals:
    void OpenPlayerPopup(int player, bool retired);
    void ClosePlayerPopup();
    void UpdateUpperAreaInfo(int nation, int league, CTeam* t, int player, int personal);

public slots:
    void updateScreen() override;
    void TableContentSlot(int number);
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);
    void TableSplitSlot(int number);
    void OpenPlayerPopup(QTreeWidgetItem* item, int column);

protected:
    SigningListScreen(QWidget* parent, ScreenId screenId);
    SigningListScreen(const ScreenHistoryEntry& entry, QWidget* parent, ScreenId screenId);
    void resizeEvent(QResizeEvent* event) override;
    // The list of the screen's kind for the club, through the player-list filter.
    QList<CPlayer*> players(const CTeam& club) const;

private:
    void buildUi();
    // The unsigned draftees offer the draft rights view ("Draft Info") as the last column set.
    bool hasDraftInfo() const;

    int m_teamId = -1;
    int m_columnSet = 0;
    int m_split = 1;
    int m_currentRow = 0;
    int m_idColumn = 19;
    BackgroundLabel* m_box = nullptr;
    PlayerTable* m_table = nullptr;
    QLabel* m_countLabel = nullptr;
    ComboBox* m_contentBox = nullptr;
    ComboBox* m_splitBox = nullptr;
    QPushButton* m_filterButton = nullptr;
    PlayerListToolBar* m_toolBar = nullptr;
    PlayerContextMenu* m_contextMenu = nullptr;
};

class PossibleFreeAgentsScreen : public SigningListScreen
{
    Q_OBJECT

public:
    explicit PossibleFreeAgentsScreen(QWidget* parent);
    PossibleFreeAgentsScreen(const ScreenHistoryEntry& entry, QWidget* parent);
};

class UnsignedDrafteesScreen : public SigningListScreen
{
    Q_OBJECT

public:
    explicit UnsignedDrafteesScreen(QWidget* parent);
    UnsignedDrafteesScreen(const ScreenHistoryEntry& entry, QWidget* parent);
};
