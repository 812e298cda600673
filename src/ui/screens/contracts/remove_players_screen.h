// RemovePlayersScreen (38): the players the club may release, how many must go to meet the league's foreigner cap
// and contract maximum, the payroll line, "Release Player" by a row's menu and the assistant's release.
#pragma once

#include "foundation/screen_id.h"
#include "ui/screens/contracts/squad_list_screen.h"

class CTeam;
class PlayerTable;
class QLabel;
class QPushButton;
class QTreeWidgetItem;
struct ScreenHistoryEntry;

class RemovePlayersScreen : public SquadListScreen
{
    Q_OBJECT

public:
    explicit RemovePlayersScreen(QWidget* parent);
    RemovePlayersScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~RemovePlayersScreen() override;
    void saveHistoryState() override;
    void buildContextMenu() override;

    PlayerTable* table() const { return m_table; }
    int teamId() const { return m_teamId; }

public slots:
    void updateScreen() override;
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);
    void ReleasePlayerSlot();
    void AskAssistant();

private:
    void buildUi();
    void chooseClub();

    int m_teamId = -1;
    PlayerTable* m_table = nullptr;
    QLabel* m_releaseLine = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_assistant = nullptr;
};
