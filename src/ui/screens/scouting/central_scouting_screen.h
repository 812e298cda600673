// CentralScoutingScreen (93): a league's central scouting lists, the futures list, the watch list and the regional
// midterm and final rankings, in one player table (kinds 45 to 48).
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

#include <QtCore/QList>

// Declares the screen for a league's central scouting lists. The owner picks a list with setList
// and then calls updateScreen, which reads the list, league and region and refills the table. The
// two slots take the user's choice of a region and clicks on a player.
class BackgroundLabel;
class CPlayer;
class ComboBox;
class PlayerContextMenu;
class QTreeWidgetItem;
class PlayerTable;
struct ScreenHistoryEntry;

class CentralScoutingScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit CentralScoutingScreen(QWidget* parent);
    CentralScoutingScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~CentralScoutingScreen() override;
    void saveHistoryState() override;

    int list() const { return m_list; }
    // Only stores the number; the table changes with the next updateScreen, which accepts 0 to 3.
    void setList(int list) { m_list = list; }
    int region() const { return m_region; }
    PlayerTable* table() const { return m_table; }
    ComboBox* regionBox() const { return m_regionBox; }

signals:
    void OpenPlayerPopup(int player, bool retired);
    void ClosePlayerPopup();

public slots:
    void updateScreen() override;
    void TableContentSlot(int iNumber);
    void OpenPlayerTableSlot(QTreeWidgetItem* item, int column);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildUi();

    int m_list = 0;
    int m_leagueId = -1;
    int m_region = 0;
    // The list as fetched; the table sorts its own.
    QList<CPlayer*> m_players;
    BackgroundLabel* m_box = nullptr;
    ComboBox* m_regionBox = nullptr;
    PlayerTable* m_table = nullptr;
    PlayerContextMenu* m_menu = nullptr;
};
