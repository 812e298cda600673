// The in-game lines editor's rules without widgets: what each slot holds in the running game, whose team the user
// runs and may change, the command buttons, the lineup check and the board's geometry; the slot families and the
// lines commands' changes are the commands' (commands/line_slots.h).
#pragma once

#include "commands/line_slots.h"

#include <QtCore/QString>
#include <QtCore/QVector>

class CPersonal;
class CPlayer;
class CSim;
class CTeam;

// The player in slot n of a family on one side of the running game: the unit lists, the two goalie places, the
// extra attackers and the shooters. Null for an empty slot, a slot past the end of the game's list and a family or
// slot outside the board.
CPlayer* gameSlotPlayer(const CSim& sim, int family, bool home, int slot);

// The abbreviation an empty slot shows, by its position in the unit (source text, translated by the screen).
QString emptySlotText(int family, int slot);

// The human manager: the staff member at g_CurrentManagerIndex, null when the index lies outside the staff list.
CPersonal* gameLineupManager();

// The human manager's team in the running game: the home team if he runs it, else the away team if he runs that.
// The home team's kind decides which of his ids is compared for both: his club for a club, his national team for
// a national team; any other kind, a missing team or no manager gives none.
CTeam* userGameTeam(const CSim& sim, const CPersonal* manager);

// The team is the manager's club (a club team) or his national team (a national team).
bool isOwnTeam(const CTeam* team, const CPersonal* manager);
// The user may change the team's lines in this game: his club while he coaches the game (the game's coaching
// flag), his national team whatever the flag says.
bool isCoachedOwnTeam(const CTeam* team, const CPersonal* manager, bool coachingFlag);

// Which of the header's buttons and scores the editor shows: before the game CONTINUE and LEAVE GAME, from the
// running game RETURN TO GAME and both scores.
struct GameLineupButtons {
    bool continueShown = false;
    bool returnToGameShown = false;
    bool leaveGameShown = false;
    bool scoresShown = false;
};
GameLineupButtons gameLineupButtons(bool pregame);

// CONTINUE: the lineup check's text for the user's side, empty when the lineup may be played; without a side of
// the user's the check is not asked and the answer is empty too, so callers ask `gameSideOf` first.
QString gameLineupFaults(const CSim& sim, const CTeam* userTeam);

// The editor's frame for a screen W pixels wide: the left panes' width, the view pages' width, half the match
// header's width and the width of the special page's three small panels.
struct GameLineupGeometry {
    int paneWidth = 0;    // W / 3.2
    int pageWidth = 0;    // W - pane - 10
    int halfHeader = 0;   // (W - 320) / 2
    int smallPanel = 0;   // page / 3 - 5
};
GameLineupGeometry gameLineupGeometry(int screenWidth);

// The unit panels of the board and the columns of one of them at a width.
enum SlotBoardPanel : int {
    PANEL_EVEN_STRENGTH = 0,  // forward lines and defence pairs
    PANEL_POWER_PLAY_5_ON_4,
    PANEL_POWER_PLAY_5_ON_3,
    PANEL_POWER_PLAY_4_ON_3,
    PANEL_PENALTY_KILL_4_ON_5,
    PANEL_PENALTY_KILL_3_ON_5,
    PANEL_PENALTY_KILL_3_ON_4,
    PANEL_4_ON_4,
    PANEL_3_ON_3,
    PANEL_SHOOTOUT,
    PANEL_GOALIES,
    PANEL_EXTRA_ATTACKERS,
    SLOT_BOARD_PANEL_COUNT
};

struct SlotPanelLayout {
    int columnWidth = 0;    // K; the small panels: the slot width
    QVector<int> slotX;     // x of each slot column, forwards first
    int forwardColumns = 0; // the first columns that are forward columns
    int forwardIceX = -1;   // the ice-time columns; -1 none
    int defenceIceX = -1;
    int firstY = 0;         // row of unit 0
    int rowStep = 0;
    int roleRows = 0;       // role boxes under each slot
};
SlotPanelLayout slotPanelLayout(int panel, int panelWidth);

// The panel a family's slots stand in, and the column and row of slot n within it. The goalies, extra attackers
// and shooters stand one under the other in one column.
int slotBoardPanelOf(int family);
int slotBoardColumnOf(int family, int slot);
int slotBoardRowOf(int family, int slot);

// The 42 ice-time boxes: which family's unit and which half (forwards or defence) box `index` belongs to, as laid
// out on the board (forward lines 0-3, defence pairs 4-7, 4 on 4 8-11, 3 on 3 12-15, penalty kill 4 on 5 16-21,
// 3 on 5 22-25, power play 4 on 3 26-29, penalty kill 3 on 4 30-33, power play 5 on 4 34-37, 5 on 3 38-41).
struct IceTimeBoxPlace {
    int family = -1;
    int unit = -1;
    bool defence = false;
    int maximum = 0;
};
IceTimeBoxPlace iceTimeBoxPlace(int index);
constexpr int kIceTimeBoxCount = 42;
