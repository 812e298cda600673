// LineupScreen: the lines editor of a team's stored lines, global tactics and goalie starts between games.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"
#include "ui/screens/lines/slot_board_widgets.h"

#include <QtCore/QString>
#include <QtCore/QVector>

typedef unsigned short USHORT;

class BackgroundLabel;
class CLeague;
class CTeam;
class ComboBox;
class LeagueRules;
class PlayerContextMenu;
class PlayerTable;
class QScrollArea;
class QTreeWidgetItem;
struct ScreenHistoryEntry;

class LineupScreen : public ScreenBase
{
    Q_OBJECT

public:

    // A fresh screen on a page (0 even strength, 1 power play, 2 penalty kill, 3 4 on 4 and 3 on 3, any other
    // value the goalie starts).
    LineupScreen(QWidget* parent, USHORT page);
    // The screen as its back/next entry left it.
    LineupScreen(const ScreenHistoryEntry& entry, QWidget* parent);

    void saveHistoryState() override;

    // The page the screen shows (0 to 4, every larger value the goalie starts); the opener stores a new one when
    // the screen is on view already.
    int page() const { return m_page; }
    void setPage(USHORT page);

    CTeam* shownTeam() const { return m_team; }
    bool editable() const { return m_editable; }
    bool tacticsView() const { return m_tacticsView; }
    int highlightedPlayer() const { return m_highlightedPlayer; }
    int tableKind() const { return m_tableKind; }
    int rememberedRow() const { return m_rememberedRow; }
    int tableSplit() const { return m_tableSplit; }
    const SlotBoard& board() const { return m_board; }
    PlayerTable* rosterTable() const { return m_table; }
    // What the screen last told of a drag it could not make (a player not dressed), empty before any.
    QString dragHint() const { return m_dragHint; }
    PlayerContextMenu* contextMenu() const { return m_contextMenu; }
    // The place the tactic pages stand in inside the "TACTICS" box.
    QWidget* tacticPanes() const { return m_tacticPanes; }

signals:
    void UpdateUpperAreaInfo(int nation, int league, CTeam* t, int player, int personal);
    void OpenPlayerPopup(int player, bool retired = false);
    void ClosePlayerPopup();
    void updateActionMenu(ScreenId screenId, qint32 current_message = -1);
    // A role box's slot was clicked: the window shows the role picker (unit kind, slot, offensive roles).
    void rolePickerAsked(USHORT line, USHORT spot, bool offensive);
    // A tactic's button was clicked: the window shows the picker of that type (0 offense, 1 defense, 2 power
    // play, 3 penalty kill).
    void tacticPickerAsked(USHORT type);

public slots:
    // The refresh (lineup_screen_refresh.cpp).
    void updateScreen() override;

    // The left box's three views (lineup_screen.cpp).
    void ShowDressedList();
    void ShowGlobalTactics();
    void ShowTactics();
    void HighlightPlayerSlot(int player);
    // The tactics box (lineup_screen_settings.cpp): the team's four tactics on the page's tactic page; a click on
    // a tactic name asks for the picker of the page's type.
    void ShowTacticInfo();
    void OpenTacticDialog();

    // The board (lineup_screen_board.cpp): drops, right clicks and clicks of the thirteen families go through
    // dropOnSlot/clearSlot/highlightSlot; the role boxes and the ice-time boxes.
    void SetLineupLabel();
    void ShowPlayer();
    void ShowRoles();
    // What the club's lines leave open for a game (an empty place, a role, the ice time), under the board.
    void ShowLineupFaults();
    void RemoveRoleSlot();
    void OpenRoleDialog();
    void SelectIcetime();
    void ShowIcetime();

    // The roster table and the player menu (lineup_screen_roster.cpp).
    void ShowLineupTable();
    void TableContentSlot(int number);
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);
    void OpenPlayerPopup(QTreeWidgetItem* item, int column);
    void SelectPlayer(int state);
    // The top bar's lineup commands.
    void ClearLinesSlot();
    void AskAssistantSlot();
    void SetupOrgSlot();

    // The global tactics box and the goalie starts box (lineup_screen_settings.cpp). Each reads its widget again.
    void SetGlobalTactic(int position);
    void ChangeGoalieStart();
    void LockGoalieStartSettings();
    void UseGoalieStartSettings();

private:
    void buildWidgets();
    void buildPages(int width, int height);
    void buildRosterTable();
    void buildGlobalTactics();
    void buildGoalieStarts();
    void connectBoard();
    // The board's editing.
    void dropOnSlot(int family, USHORT label);
    void clearSlot(int family, USHORT label);
    void highlightSlot(int family, USHORT label);
    bool placeOnSlot(int family, USHORT label, int32_t playerId);
    int tickedPlayer() const;
    void sendAttention(const QString& text);
    // Parts of the refresh.
    void enableInputs();
    void showPage();
    void showGlobalTactics();
    void showGoalieStarts();

    // State, in the order of the back/next entry where it is part of it.
    USHORT m_page = 0;
    CTeam* m_team = nullptr;
    int m_tableKind = 32;
    int m_highlightedPlayer = -2;
    int m_reserved = 0;
    int m_tableSplit = 1;
    int m_rememberedRow = 0;
    // The player tables' shared order as this screen's table last had it (the next screen is built, and sorts
    // its own table, before this one is closed and writes its entry).
    int m_sortColumn = 2;
    bool m_sortAscending = true;
    bool m_tacticsView = false;
    bool m_editable = false;
    CLeague* m_league = nullptr;
    const LeagueRules* m_rules = nullptr;
    int m_gameMinutes = 60;

    // The board: slots, role boxes, line numbers and ice-time boxes.
    SlotBoard m_board;

    // The frame.
    BackgroundLabel* m_dressedBox = nullptr;
    BackgroundLabel* m_tacticsBox = nullptr;
    BackgroundLabel* m_globalTacticsBox = nullptr;
    QWidget* m_tacticPanes = nullptr;
    TacticInfoPages m_tacticInfo;
    QScrollArea* m_globalTacticsArea = nullptr;
    QWidget* m_pages[5] = {};
    BackgroundLabel* m_unitPanels[SLOT_BOARD_PANEL_COUNT] = {};
    BackgroundLabel* m_goalieStartsBox = nullptr;
    QLabel* m_faults = nullptr;
    PlayerTable* m_table = nullptr;
    QString m_dragHint;
    ComboBox* m_contentCombo = nullptr;
    PlayerContextMenu* m_contextMenu = nullptr;
};
