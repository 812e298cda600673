// ProtectPlayersScreen (37): the club's expansion-draft protection list, the protected players above, the players
// it may still protect below, the quota line, and protect / unprotect by a row's menu.
#pragma once

#include "foundation/screen_id.h"
#include "ui/screens/contracts/squad_list_screen.h"

#include <QtCore/QList>

// Declares a SquadListScreen that holds two player tables instead of one, which is why its row
// click and its player card request each have a second slot. The league, the column set, the
// season part and the row menu live in the base class, whose column-set and split slots end in the
// virtual updateScreen and so refresh this screen. The base keeps a single id column, so clickRow
// reads the right player id from either table as long as both show the same column set.
class BackgroundLabel;
class CPlayer;
class CTeam;
class Draft;
class PlayerTable;
class QLabel;
class QPushButton;
class QTreeWidgetItem;
struct ScreenHistoryEntry;

typedef unsigned short USHORT;

class ProtectPlayersScreen : public SquadListScreen
{
    Q_OBJECT

public:
    explicit ProtectPlayersScreen(QWidget* parent);
    ProtectPlayersScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~ProtectPlayersScreen() override;
    void saveHistoryState() override;
    void buildContextMenu() override;

    // Null until the table has been created.
    PlayerTable* protectedTable() const { return m_protectedTable; }
    PlayerTable* eligibleTable() const { return m_eligibleTable; }
    bool draftUnderWay() const { return m_draftUnderWay; }

signals:
    void updateActionMenu(ScreenId screenId, qint32 current_message);

public slots:
    void updateScreen() override;
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);
    void OpenPlayerSlotTwo(QTreeWidgetItem* item, int column);
    void ProtectPlayerSlot();
    void UnprotectPlayerSlot();
    void AskAssistant();
    void FinalizeProtection();
    void OpenPlayerPopupTwo(QTreeWidgetItem* item, int column);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildUi();
    bool managerWorksForClub() const;
    CPlayer* selectedPlayer() const;

    // Starts at -1, which stands for no club.
    int m_teamId = -1;
    CTeam* m_team = nullptr;
    Draft* m_draft = nullptr;
    bool m_draftUnderWay = false;
    bool m_keepSort = false;
    BackgroundLabel* m_upper = nullptr;
    BackgroundLabel* m_lower = nullptr;
    PlayerTable* m_protectedTable = nullptr;
    PlayerTable* m_eligibleTable = nullptr;
    QLabel* m_summary = nullptr;
    QPushButton* m_filterButton = nullptr;
};
