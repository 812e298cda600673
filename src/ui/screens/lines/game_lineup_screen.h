// GameLineupScreen: the lines editor of the game being played, before the game and during its breaks.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"
#include "ui/screens/lines/slot_board_widgets.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>

typedef unsigned short USHORT;

class BackgroundLabel;
class BoxRowLabel;
class ComboBox;
class CLeague;
class CPersonal;
class CTeam;
class Game;
class HeaderLabel;
class IcetimeSpinBox;
class LeagueRules;
class LineupLabel;
class PlayerTable;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidgetItem;
class RoleLabel;

class GameLineupScreen : public ScreenBase
{
    Q_OBJECT

public:

    explicit GameLineupScreen(QWidget* parent);

    // Pushes the editor's entry into the back/next history; nothing rebuilds the editor from it.
    void saveHistoryState() override;

    // Opened before the game (true) or from the running game (false); decides the command buttons.
    void setPregame(bool pregame) { m_pregame = pregame; }
    bool pregame() const { return m_pregame; }

    // What the editor shows and whether the user may change it (set by every refresh).
    CTeam* shownTeam() const { return m_shownTeam; }
    CTeam* userGameTeam() const { return m_userGameTeam; }
    bool ownTeam() const { return m_ownTeam; }
    bool homeShown() const { return m_home; }
    int view() const { return m_view; }
    int highlightedPlayer() const { return m_highlightedPlayer; }
    // The slots of one family (LineUnitFamily) in number order.
    const QVector<LineupLabel*>& slotsOf(int family) const;
    // The roster table of the "DRESSED LIST" pane, its column set and the line menu of its rows.
    PlayerTable* rosterTable() const { return m_rosterTable; }
    int rosterColumnSet() const { return m_rosterColumnSet; }
    QMenu* contextMenu() const { return m_contextMenu; }

signals:
    void openRoleDialogGame(USHORT line, USHORT slot, bool offensive, bool home);
    void openTacticDialogGame(USHORT type, bool home);
    void return_from_game();
    // The player card while the pointer is on a row's first column.
    void OpenPlayerPopup(int player, bool retired);
    void ClosePlayerPopup();

public slots:
    void updateScreen() override;

    // The four views of the right side and the team shown (game_lineup_screen.cpp).
    void Show5on5();
    void ShowPowerPlay();
    void ShowPenaltyKilling();
    void ShowSpecialLines();
    void ChangeTeam();
    // The three left panes.
    void ShowTactics();
    void ShowGlobalTactics();
    void ShowDressedList();
    // A global tactics list of the user's side: the running game's copy takes it, never the team
    // (game_lineup_screen_tactics.cpp).
    void SetGlobalTactic(int position);
    // The tactics pane: the shown side's four tactics of the running game, the page of the view shown.
    void ShowTacticInfo();
    // A click on a tactic name of the user's side asks for the tactic picker of the view's type.
    void OpenTacticDialog();

    // The slot board (game_lineup_screen_board.cpp).
    void SetLineupLabel();

    // Slot refresh, highlight and the pages of the view (game_lineup_screen_refresh.cpp).
    void ShowPlayer();
    void ShowRoles();
    // The role boxes of the user's side (game_lineup_screen_roles.cpp): a click asks for the role picker of the
    // box's slot, a right click takes the role off the running game's copy (never the team's).
    void OpenRoleDialog();
    void RemoveRoleSlot();
    void updateHeader();
    void HighlightPlayerOffenseLineLabel(USHORT label);
    void HighlightPlayerDefenseLineLabel(USHORT label);
    void HighlightPlayerPPOneLabel(USHORT label);
    void HighlightPlayerPPTwoLabel(USHORT label);
    void HighlightPlayerFourOnThreeLabel(USHORT label);
    void HighlightPlayerPKOneLabel(USHORT label);
    void HighlightPlayerPKTwoLabel(USHORT label);
    void HighlightPlayerThreeOnFourLabel(USHORT label);
    void HighlightPlayerEvenStrengthLabel(USHORT label);
    void HighlightPlayerThreeOnThreeLabel(USHORT label);
    void HighlightPlayerGoalieLabel(USHORT label);
    void HighlightPlayerExtraAttackerLabel(USHORT label);
    void HighlightPlayerShootoutLabel(USHORT label);

    // The ice-time boxes (game_lineup_screen_ice_time.cpp): a changed box stores its target in the running game's
    // copy of the shown side and rebalances its group; ShowIcetime writes the stored targets into the boxes.
    void SelectIcetime();
    void ShowIcetime();

    // The roster table and the line menu of its rows (game_lineup_screen_roster.cpp): the dressed players still
    // in the game, in the chosen column set; a ticked row marks its player on the board.
    void ShowLineupTable();
    void TableContentSlot(int number);
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);
    void OpenPlayerPopup(QTreeWidgetItem* item, int column);
    void SelectPlayer(int state);
    // Fills the line menu for the screen's player; `show` false leaves it closed (tests read its entries).
    void openContextMenu(bool show = true);
    void ReplaceWithSlot(QAction* action);
    void RemoveFromLinesSlot();

    // The game commands (game_lineup_screen_commands.cpp).
    void StartGameSlot();
    void ReturnToGameSlot();
    void LeaveGameSlot();
    void AiLinesSlot();
    void ClearLinesSlot();

private:
    void buildHeader();
    void buildPanes();
    void buildPages();
    void buildRosterTable();
    void buildGlobalTactics();
    void buildTacticPages();
    void loadGlobalTactics();
    void highlightSlot(int family, USHORT label);
    // The board's editing (game_lineup_screen_editing.cpp): a player dropped on a slot, a right click that empties
    // it, and the player ticked in the roster table (-1 none).
    void dropOnSlot(int family, USHORT label);
    void clearSlot(int family, USHORT label);
    bool placeOnSlot(int family, USHORT label, int32_t playerId);
    int tickedPlayer() const;
    void enableSlotEditing();
    // The ice-time boxes take input for the user's side; the lines' and pairs' boxes go up to the game length.
    void enableIceTimeBoxes();
    void sendAttention(const QString& text);

    // State of the editor.
    USHORT m_view = 0;  // 0 5 on 5, 1 power play, 2 penalty killing, 3 special lines
    bool m_pregame = true;
    CTeam* m_shownTeam = nullptr;
    int m_shownTeamId = -1;
    bool m_home = false;
    Game* m_game = nullptr;
    CPersonal* m_manager = nullptr;
    bool m_ownTeam = true;
    USHORT m_rosterColumnSet = 32;
    CTeam* m_userGameTeam = nullptr;
    CLeague* m_league = nullptr;
    const LeagueRules* m_rules = nullptr;
    int m_highlightedPlayer = -2;
    USHORT m_splitIndex = 1;
    USHORT m_gameLength = 0;
    int m_rememberedRow = 0;
    bool m_tacticsPaneShown = false;

    // The board: slots, role boxes, line numbers and ice-time boxes.
    SlotBoard m_board;
    QVector<QLabel*> m_pointCircles;

    // The frame.
    BackgroundLabel* m_headerPanel = nullptr;
    QLabel* m_logos[2] = {};   // away, home
    QLabel* m_scores[2] = {};  // away, home
    HeaderLabel* m_matchHeader = nullptr;
    BoxRowLabel* m_subHeader = nullptr;
    QPushButton* m_continueButton = nullptr;
    QPushButton* m_returnButton = nullptr;
    QPushButton* m_leaveButton = nullptr;
    QPushButton* m_aiLinesButton = nullptr;
    QPushButton* m_clearLinesButton = nullptr;
    QPushButton* m_changeTeamButton = nullptr;
    BackgroundLabel* m_rosterPane = nullptr;
    PlayerTable* m_rosterTable = nullptr;
    QMenu* m_contextMenu = nullptr;
    BackgroundLabel* m_tacticsPane = nullptr;
    BackgroundLabel* m_globalTacticsPane = nullptr;
    QList<ComboBox*> m_globalTacticCombos;
    TacticInfoPages m_tacticInfo;
    QLabel* m_pages[4] = {};                     // 5 on 5, power play, penalty killing, special
    BackgroundLabel* m_unitPanels[12] = {};      // by SlotBoardPanel
    BackgroundLabel* m_legendBarsA[3] = {};      // 5 on 5, power play, penalty killing
    BackgroundLabel* m_legendBarsB[3] = {};
};
