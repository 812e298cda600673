// The one table of player actions that the right-click player menu and the top bar's action menu both read: each
// action's kind, its labels and icon, where it is offered, the command it runs and how a refusal is shown.
#pragma once

#include "app/navigation/action_menu_plan.h"

#include <QtCore/QString>
#include <QtCore/QVector>

class CPersonal;
class CPlayer;
class CTeam;
struct PlayerMenuFacts;

// The kinds of player action, with the right-click menu's layout rows (header, separators) among them.
enum class PlayerMenuItem {
    Header,
    AssignScout,
    ChangePosition,
    ChangeJerseyNumber,
    ChangeMajorRole,
    ChangeSupplementaryRole,
    AddToShortlist,
    RemoveFromShortlist,
    Separator,
    ReplaceWith,
    RemoveFromLines,
    MakeTradeEligible,
    AppointCaptain,
    AppointAssistantOne,
    AppointAssistantTwo,
    ScratchPlayer,
    DressPlayer,
    RemoveFromTradeBlock,
    PlaceOnTradeBlock,
    BuyoutRights,
    ComplianceBuyout,
    LapsePlayerRights,
    ShopPlayer,
    RenewContract,
    OfferContract,
    TradeOffer,
    TransferOffer,
    RemoveOffer,
    ToActiveRoster,
    ToInjuryList,
    ToMajorTeam,      // "To %1 (%2)" with the organisation
    ToFarmTeam,       // "To %1 (%2)" with a farm team; the entry's farm number says which (1 to 8)
    AssignToLoanTeam, // "Assign to %1 (%2)"
    ToReserveList,
    ClaimPlayer,
    WithdrawClaim,
    // National-team menu
    AddToNationalTeam,
    RemoveFromNationalTeam,
};

// The two menus that offer player actions.
enum class PlayerMenu {
    RightClick,  // the player context menu of the lists and boxes
    ActionMenu,  // the top bar's action menu on the player's profile
};

// Who an action works on: the player, his club and organisation, and the human manager with his club; null where
// missing. The national team is the one the right-click menu's national mode works for.
struct PlayerActionTarget
{
    CPlayer* player = nullptr;
    CTeam* team = nullptr;
    CTeam* franchise = nullptr;
    CTeam* userTeam = nullptr;
    CPersonal* manager = nullptr;
    CTeam* nationalTeam = nullptr;
    PlayerMenu menu = PlayerMenu::RightClick;
    int farm = 0;  // ToFarmTeam: the organisation's farm team 1 to 8
};

// How an entry of the action is offered for a player: left out, shown disabled (the right-click menu keeps its
// place), or live.
enum class PlayerActionOffer { Absent, Disabled, Enabled };

// Where a menu shows a move between the organisation's clubs: among the moves to the other clubs, or below them as
// the way back from the reserve list (to the major team, or to the farm team whose reserve list he is on).
enum class PlayerMovePlace { AmongMoves, BackFromReserve };

struct PlayerAction
{
    PlayerMenuItem kind;
    const char* label;        // the right-click menu's label
    const char* actionLabel;  // the action menu's label where it has one of its own; null for the same
    const char* icon;         // a file of the skin's "icons" folder; null for none
    const char* actionIcon;   // the action menu's own icon where it differs; null for the same
    bool submenu;             // the choice is an entry of the action's submenu (a position, a number, a scout)
    // The action menu's identity of the entry: its handler slot, or its code (negative) carried to the dispatch.
    ActionSlot slot;
    int code;
    // The command the action runs for the target and a submenu's chosen value (-1 for none), answering the
    // requests each menu carries out: a refresh, a screen, or the refusal as a message or the roster question.
    ActionRequests (*run)(const PlayerActionTarget& target, int value);
    // Whether it is offered in the menu asking, from the player's situation (each menu keeps its own rule of
    // when; a menu that never shows it answers absent).
    PlayerActionOffer (*offered)(const PlayerMenuFacts& facts, PlayerMenu menu);
    // Where it stands: its own kind for an action whose place each menu's layout keeps; another kind for a row the
    // table places itself in both menus (a new action needs no menu code of its own), after the entry of `after`
    // (at the end when that entry is not there).
    PlayerMenuItem after;
    // A move a menu may show more than once (to the major team, to the farm teams): the entries at the place, as
    // the farm team each goes to (1 to 8; 0 for the major team), in order. Its `offered` says whether it is shown
    // at all. Null for an action that stands once.
    QVector<int> (*moves)(const PlayerMenuFacts& facts, PlayerMenu menu, PlayerMovePlace place) = nullptr;
};

// Whether the row places itself after its anchor (rather than standing where the menus' layouts put it).
bool placesItself(const PlayerAction& row);
// How the menu offers the kind for the player: its row's rule; absent for a kind without one.
PlayerActionOffer playerActionOffer(PlayerMenuItem kind, const PlayerMenuFacts& facts, PlayerMenu menu);
// The entries of a move the menu may show more than once, at the place (see `PlayerAction::moves`); none for
// another kind.
QVector<int> playerActionMoves(PlayerMenuItem kind, const PlayerMenuFacts& facts, PlayerMenu menu,
                               PlayerMovePlace place);

// The table's row of the kind; null for the layout rows (separators) and kinds without one.
const PlayerAction* playerAction(PlayerMenuItem kind);
// The row the action menu's handler slot or entry code stands for; null when the slot or code is no player action.
const PlayerAction* playerActionForSlot(ActionSlot slot);
const PlayerAction* playerActionForCode(int code);
// The action menu's entry code of the kind: the row's own, or one of the kind's for a row the table places.
int playerActionCode(PlayerMenuItem kind);
// Every row, in the right-click menu's order.
const QVector<PlayerAction>& playerActions();

// The label and icon file of the kind in that menu (the label untranslated placeholders "%1" kept).
QString playerActionLabel(PlayerMenuItem kind, PlayerMenu menu);
QString playerActionIcon(PlayerMenuItem kind, PlayerMenu menu);

// The target of the action menu: g_SelectedPlayerId and the human manager's club.
PlayerActionTarget actionMenuTarget();
// Runs the kind's command for the target; nothing for a kind without a command or a missing player.
ActionRequests runPlayerAction(PlayerMenuItem kind, const PlayerActionTarget& target, int value = -1);
