// PlayerContextMenu: what its items do, on the player and teams of the opening that offered them: each runs its
// action's command from the player actions' table and carries out what it answers on this menu's roads.
#include "ui/widgets/player_context_menu.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "app/widgets/player_actions.h"
#include "database/database.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtWidgets/QAction>

namespace {

// Gives -1 for a null action, the same value act() gets for items without a choice.
int actionValue(const QAction* action)
{
    return action ? action->data().toInt() : -1;
}

// The moves for which act() keeps m_iTargetTeamId. For other kinds the field is neither reset nor
// set, so a later scratch or role change leaves the last move's target readable.
bool movesBetweenClubs(PlayerMenuItem kind)
{
    return kind == PlayerMenuItem::ToActiveRoster || kind == PlayerMenuItem::ToMajorTeam ||
           kind == PlayerMenuItem::ToFarmTeam || kind == PlayerMenuItem::AssignToLoanTeam;
}

}  // namespace

// Follows the screen's setting for ordinary messages only; a command that answers with MessageLong
// gets the long dialog whatever m_longMessages says.
void PlayerContextMenu::say(const QString& title, const QString& text, const QString& ok, const QString& cancel,
                            const QString& help)
{
    if (m_longMessages)
        showLongMessageDialog(title, text, ok, cancel, help);
    else
        showMessageDialog(title, text, ok, cancel, help);
}

DialogSubject PlayerContextMenu::rosterSubject() const
{
    // The menu's own player; the page's club and league of the moment of the click, for the top bar after the move.
    return DialogSubject::selection().withPlayer(m_playerId);
}

// The common road of the menu's entries and the slots below. It looks up the records from the
// stored ids, runs the command and carries out its answers in the order they come, so one command
// may refresh the screen and then open a dialog. The commands themselves show nothing through this
// menu; they only return requests.
void PlayerContextMenu::act(PlayerMenuItem kind, int value, int farm)
{
    PlayerActionTarget target;
    // Looked up at the click, not at the opening. A lookup may give null, and the target is passed
    // on as it is.
    target.player = player();
    target.team = team();
    target.franchise = franchise();
    target.userTeam = userTeam();
    target.manager = manager();
    // The index is set only by an opening in national mode and outlives it, so a later club
    // opening still passes the earlier national team; before the first one it is -1.
    target.nationalTeam = CTeam::getNational(m_nationalTeamIndex);
    target.farm = farm;
    // Cleared before the command runs, so that targetTeamId() never reports an earlier move. If a
    // farm move meets a roster limit with r.b = 12, it gives 12; if the next move just refreshes,
    // it gives -1.
    if (movesBetweenClubs(kind))
        m_iTargetTeamId = -1;
    for (const ActionRequest& r : runPlayerAction(kind, target, value)) {
        switch (r.kind) {
        case ActionRequest::Refresh: emit updateActiveSceen(); break;
        case ActionRequest::RosterLimit:
            // Set before the question is asked, so the target is already known while it is being
            // answered.
            if (movesBetweenClubs(kind))
                m_iTargetTeamId = r.b;
            askRosterLimit(r.a, r.b, rosterSubject());
            break;
        case ActionRequest::Message: say(r.texts[0], r.texts[1], r.texts[2], r.texts[3], r.texts[4]); break;
        case ActionRequest::MessageLong:
            showLongMessageDialog(r.texts[0], r.texts[1], r.texts[2], r.texts[3], r.texts[4]);
            break;
        case ActionRequest::OpenScreen: {
            // The contract offer builds its strip where the screen's own requests do.
            ScreenRequest request = r.screen;
            // Changed on a copy, because the loop holds the answers as const. Other screens are
            // opened just as the command asked.
            if (request.screen == ScreenId::ContractOffer)
                request.withStrip(m_contractOfferWithStrip);
            openScreen(request);
            break;
        }
        // The top bar's own steps: this menu has no strip to close and no player on the top bar to describe.
        default: break;
        }
    }
}

// These slots start the same commands as the menu's entries, for callers that connect to them by
// name. The entries call act() directly, so a check added to a slot would not reach the menu.
// Those without an argument leave the value at -1 and the farm at 0.
void PlayerContextMenu::RenewContractSlot() { act(PlayerMenuItem::RenewContract); }
void PlayerContextMenu::PlaceOnTradeList() { act(PlayerMenuItem::PlaceOnTradeBlock); }
void PlayerContextMenu::RemoveFromTradeList() { act(PlayerMenuItem::RemoveFromTradeBlock); }
void PlayerContextMenu::MoveToInjuryReserveList() { act(PlayerMenuItem::ToInjuryList); }
void PlayerContextMenu::MakeTradeEligible() { act(PlayerMenuItem::MakeTradeEligible); }
void PlayerContextMenu::LapsePlayerRightsSlot() { act(PlayerMenuItem::LapsePlayerRights); }
// The slot's name differs from its item: it runs the BuyoutRights command, while the compliance
// buyout has its own.
void PlayerContextMenu::ReleasePlayerSlot() { act(PlayerMenuItem::BuyoutRights); }
void PlayerContextMenu::ComplianceBuyoutSlot() { act(PlayerMenuItem::ComplianceBuyout); }
void PlayerContextMenu::ShopPlayerSlot() { act(PlayerMenuItem::ShopPlayer); }
void PlayerContextMenu::MoveToActiveRoster() { act(PlayerMenuItem::ToActiveRoster); }
void PlayerContextMenu::MoveToReserveList() { act(PlayerMenuItem::ToReserveList); }
void PlayerContextMenu::MoveToMajor() { act(PlayerMenuItem::ToMajorTeam); }
// The farm number travels in the third argument; the -1 before it only fills the place of the
// choice. Callers must have opened the menu first, as the player comes from its stored id.
void PlayerContextMenu::MoveToMinor(int farm) { act(PlayerMenuItem::ToFarmTeam, -1, farm); }
void PlayerContextMenu::LentPlayer() { act(PlayerMenuItem::AssignToLoanTeam); }
void PlayerContextMenu::DressPlayerSlot() { act(PlayerMenuItem::DressPlayer); }
void PlayerContextMenu::ScratchPlayerSlot() { act(PlayerMenuItem::ScratchPlayer); }
void PlayerContextMenu::RemoveFromLinesSlot() { act(PlayerMenuItem::RemoveFromLines); }
// The action's data must be the id of the replacing player, as fillSubmenu stores it, not his
// place in the list.
void PlayerContextMenu::ReplaceWithSlot(QAction* action) { act(PlayerMenuItem::ReplaceWith, actionValue(action)); }
void PlayerContextMenu::ChangePos(QAction* action) { act(PlayerMenuItem::ChangePosition, actionValue(action)); }
void PlayerContextMenu::ChangeNumber(QAction* action) { act(PlayerMenuItem::ChangeJerseyNumber, actionValue(action)); }
// Expects a role value from kMajorRoles, where for example 5 is "Offensive Defenceman", although
// that is the eleventh row.
void PlayerContextMenu::AssignRole(QAction* action) { act(PlayerMenuItem::ChangeMajorRole, actionValue(action)); }
void PlayerContextMenu::AssignSupRole(QAction* action)
{
    act(PlayerMenuItem::ChangeSupplementaryRole, actionValue(action));
}
void PlayerContextMenu::AppointCaptainSlot() { act(PlayerMenuItem::AppointCaptain); }
void PlayerContextMenu::AppointAssistantOneSlot() { act(PlayerMenuItem::AppointAssistantOne); }
void PlayerContextMenu::AppointAssistantTwoSlot() { act(PlayerMenuItem::AppointAssistantTwo); }
// The data is the index among the manager's shortlists, here and for the removal.
void PlayerContextMenu::AddToShortlist(QAction* action) { act(PlayerMenuItem::AddToShortlist, actionValue(action)); }
void PlayerContextMenu::RemoveFromShortlist(QAction* action)
{
    act(PlayerMenuItem::RemoveFromShortlist, actionValue(action));
}
// The data is an index into g_PersonalList, with -1 for the line that says there is no scout.
void PlayerContextMenu::AssignScout(QAction* action) { act(PlayerMenuItem::AssignScout, actionValue(action)); }
void PlayerContextMenu::OpenWaiverPickSlot() { act(PlayerMenuItem::ClaimPlayer); }
void PlayerContextMenu::RemoveWaiverPickSlot() { act(PlayerMenuItem::WithdrawClaim); }
void PlayerContextMenu::RemoveOfferSlot() { act(PlayerMenuItem::RemoveOffer); }
void PlayerContextMenu::offerContractSlot() { act(PlayerMenuItem::OfferContract); }
void PlayerContextMenu::openTradeOfferSlot() { act(PlayerMenuItem::TradeOffer); }
void PlayerContextMenu::openTransferSlot() { act(PlayerMenuItem::TransferOffer); }
void PlayerContextMenu::AddToNationalTeamSlot() { act(PlayerMenuItem::AddToNationalTeam); }
void PlayerContextMenu::RemoveFromNationalTeamSlot() { act(PlayerMenuItem::RemoveFromNationalTeam); }
