// SearchScreen (screen 20): players (active and retired, accents ignored) or staff members found by name, in the
// player table or the staff table, with column sets, the filter, pages of 100 and the row actions.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

#include <QtCore/QString>
#include <cstdint>

class BackgroundLabel;
class CTeam;
class ComboBox;
class HeaderPlayerTable;
class LineEdit;
class PagerLabel;
class PersonnelTable;
class PlayerContextMenu;
class PlayerTable;
class QLabel;
class QPushButton;
class QTreeWidgetItem;
struct ScreenHistoryEntry;
typedef unsigned short USHORT;

class SearchScreen : public ScreenBase
{
    Q_OBJECT

public:
    // A fresh search: the player-list filter is reset and every player is listed.
    explicit SearchScreen(QWidget* parent);
    // From a history entry: its tab, column sets, sort, page and text; the search runs again with the text.
    SearchScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~SearchScreen() override;

    void saveHistoryState() override;
    int tab() const { return m_tab; }
    void setTab(int tab) { m_tab = uint16_t(tab); }
    int page() const { return m_page; }
    QString searchText() const { return m_searchText; }
    PlayerTable* playerTable() const { return m_playerTable; }
    PersonnelTable* staffTable() const { return m_staffTable; }

signals:
    void OpenPlayerPopup(int playerId, bool retired);
    void ClosePlayerPopup();

public slots:
    void updateScreen() override;
    void SearchPlayerSlot();
    void TableContentSlot(int index);
    void StaffTableContentSlot(int index);
    void TableSplitSlot(int index);
    void OpenPlayerSlot(QTreeWidgetItem* item, int button);
    void OpenStaffSlot(QTreeWidgetItem* item, int button);
    void OpenPlayerPopup(QTreeWidgetItem* item, int column);
    void prevTab();
    void nextTab();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildScreen();
    void placeScreen();
    void showPlayers();
    void showStaff();
    int rowId(const QTreeWidgetItem* item) const;

    uint16_t m_tab = 0;
    uint16_t m_columnSet = 0;
    uint16_t m_staffColumnSet = 0;
    uint16_t m_idColumn = 19;
    uint16_t m_gameType = 1;
    uint16_t m_page = 0;
    bool m_pageChanged = false;
    QString m_searchText;
    int m_reserved = 0;

    BackgroundLabel* m_background = nullptr;
    PlayerContextMenu* m_contextMenu = nullptr;
    HeaderPlayerTable* m_playerHeader = nullptr;
    PlayerTable* m_playerTable = nullptr;
    PersonnelTable* m_staffTable = nullptr;
    QLabel* m_numberLabel = nullptr;
    ComboBox* m_columnCombo = nullptr;
    ComboBox* m_staffCombo = nullptr;
    ComboBox* m_gameTypeCombo = nullptr;
    QPushButton* m_filterButton = nullptr;
    QLabel* m_nameLabel = nullptr;
    LineEdit* m_searchEdit = nullptr;
    PagerLabel* m_pager = nullptr;
};
