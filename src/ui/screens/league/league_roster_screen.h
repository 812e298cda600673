// LeagueRosterScreen: one league-wide list of players of the league on view, in pages of 100 rows.
#pragma once

#include "app/league/league_roster_lists.h"
#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

// Declares the league page that shows one player list at a time, picked by the kind in its
// LeagueRosterState. A screen is built either with a kind or from a history entry. The opener in
// league_screen_entries.cpp passes the request's page as that kind, hands it to setListKind when
// the screen on view is reused, and reads listKind back to mark the tab in the strip.
class BackgroundLabel;
class CLeague;
class ComboBox;
class PagerLabel;
class PlayerListToolBar;
class PlayerContextMenu;
class PlayerTable;
class QLabel;
class QPushButton;
class QTreeWidgetItem;
struct ScreenHistoryEntry;

class LeagueRosterScreen : public ScreenBase
{
    Q_OBJECT

public:
    LeagueRosterScreen(QWidget* parent, int kind);
    LeagueRosterScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~LeagueRosterScreen() override;

    void saveHistoryState() override;

    int listKind() const { return m_state.kind; }
    // The kind an opener asks for; one that names no list keeps the one shown.
    void setListKind(int kind);
    const LeagueRosterState& state() const { return m_state; }
    PlayerTable* table() const { return m_table; }
    PagerLabel* pager() const { return m_pager; }

signals:
    // The slot that takes a tree item shares this signal's name. The argument types tell the two
    // apart in a call, but a member pointer given to connect has to name the overload with
    // qOverload.
    void OpenPlayerPopup(int player, bool retired);
    void ClosePlayerPopup();

public slots:
    void updateScreen() override;
    void TableContentSlot(int number);
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);
    void TableSplitSlot(int number);
    void OpenPlayerPopup(QTreeWidgetItem* item, int column);
    void nextTab();
    void prevTab();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildUi();

    LeagueRosterState m_state;
    bool m_keepState = false;
    int m_idColumn = 19;
    CLeague* m_league = nullptr;
    BackgroundLabel* m_box = nullptr;
    PlayerTable* m_table = nullptr;
    QLabel* m_countLabel = nullptr;
    ComboBox* m_contentBox = nullptr;
    ComboBox* m_gameTypeBox = nullptr;
    QPushButton* m_filterButton = nullptr;
    PagerLabel* m_pager = nullptr;
    PlayerListToolBar* m_toolBar = nullptr;
    PlayerContextMenu* m_contextMenu = nullptr;
};
