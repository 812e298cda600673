// The action menu's dispatch: what a chosen entry and the player and staff commands do, as world changes and the
// requests the top bar emits. Every choice is checked against a fresh fill, so an entry of a menu that the world
// has overtaken (a claim already made, a player who left, an answered message) does nothing.
#include "app/navigation/action_menu_support.h"

#include "ai/trade_offer.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "app/roster/roster_view.h"
#include "app/trades/bought_transfer.h"
#include "app/widgets/player_actions.h"
#include "commands/trade_commands.h"
#include "foundation/globals.h"
#include "world/nation.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

using namespace actionmenu;

using C = TopBarCommand;

namespace {

ActionRequest command(TopBarCommand command)
{
    ActionRequest r = actionRequest(ActionRequest::Command);
    r.command = command;
    return r;
}

ActionRequest screen(const ScreenRequest& screen)
{
    ActionRequest r = actionRequest(ActionRequest::OpenScreen);
    r.screen = screen;
    return r;
}

// Whether the fill of the moment offers the code (an entry of its own), or the slot with that value.
bool offersCode(const ActionMenuPlan& plan, int code)
{
    for (const ActionMenuEntry& e : plan.entries)
        if (e.slot == ActionSlot::None && !e.submenu && e.code == code)
            return plan.menuEnabled;
    return false;
}

bool offersSlot(const QVector<ActionMenuEntry>& entries, ActionSlot slot, int value)
{
    for (const ActionMenuEntry& e : entries) {
        if (e.slot != slot || !e.enabled)
            continue;
        if (!e.submenu)
            return true;
        // The value may stand in a group of the submenu (the jersey numbers ten at a time).
        for (const ActionMenuEntry& child : e.children) {
            if (!child.submenu && child.code == value)
                return true;
            for (const ActionMenuEntry& grouped : child.children)
                if (grouped.code == value)
                    return true;
        }
    }
    return false;
}

ActionRequests dispatchRoster(int code)
{
    CTeam* team = rosterCurrentTeam();
    if (!team)
        return {};
    switch (code) {
    case 0:
        team->KiPlaceReturningPlayers(false);
        team->KiChooseGoalieRotation();
        team->KiPrepareLineup();
        return {refreshRequest()};
    case 3: team->KiDressPlayers(nullptr); return {refreshRequest()};
    case 2: {
        const CTournament* tournament = team->GetRunningTournament();
        if (!tournament)
            return {};
        QList<Nation*> nations;
        for (const CTeam* participant : tournament->m_lParticipants)
            if (participant && participant->nationId < CTeam::kNoNation && participant->nationId < g_NationList.size())
                nations.append(g_NationList.at(participant->nationId));
        QList<CPlayer*> candidates;
        team->GetNationalTeamCandidates(candidates, nations, tournament);
        team->KiSelectNationalTeamRoster(candidates);
        return {refreshRequest()};
    }
    default: return {};
    }
}

// A player entry's code: the command of its player action, from the player actions' table.
ActionRequests dispatchPlayer(int code)
{
    const PlayerAction* row = playerActionForCode(code);
    PlayerActionTarget target = actionMenuTarget();
    if (!row || !target.player || !target.userTeam || !target.manager)
        return {};
    target.farm = code == -7 ? 2 : 1;
    return runPlayerAction(row->kind, target, -1);
}

// "Finalize Trade" and "Force Trade": the offer is carried out once, by the trade command that checks again that
// every item still belongs to its side; a refusal is told and moves nothing.
ActionRequests dispatchTrade(int code)
{
    if (code == 0)
        return {command(C::OfferTrade)};
    const TradeOffer* offer = TradeOffer::get(g_CurrentTradeOfferId);
    // "Force Trade", a commissioner's command, carries out any offer still at hand, a refused one too.
    if (!offer || offer->status == TRADE_STATUS_CLOSED || (code != 2 && !offer->IsOpen()))
        return {screen(ScreenRequest::home())};
    const CommandResult finalized = commands::finalizeTrade(g_CurrentTradeOfferId);
    if (!finalized) {
        ActionRequest refusal = actionRequest(ActionRequest::Message);
        refusal.texts[0] = QStringLiteral("Trade Offer");
        refusal.texts[1] = finalized.reason;
        refusal.texts[2] = QStringLiteral("OK");
        return {refusal, screen(ScreenRequest::home())};
    }
    if (const std::optional<ScreenRequest> contract = contractAfterBoughtTransfer(g_CurrentTradeOfferId))
        return {screen(*contract)};
    return {screen(ScreenRequest::home())};
}

ActionRequests dispatchInbox(int code, int32_t messageId)
{
    switch (code) {
    case 0: return {command(C::ReadAllMessages)};
    case 1: return {actionRequest(ActionRequest::Question, 13)};
    case 2: return {command(C::DeleteMessage)};
    default: break;
    }
    const std::optional<InboxAnswerCode> answer = inboxAnswerForMenuCode(code, messageId);
    if (!answer)
        return {refreshRequest()};
    return {actionRequest(ActionRequest::InboxAnswer, messageId, answerNumber(*answer))};
}

}  // namespace

ActionRequests dispatchActionMenu(ScreenId screenId, int code, int32_t messageId)
{
    const ActionMenuPlan plan = planActionMenu(screenId, messageId, false);
    if (!offersCode(plan, code))
        return {};
    switch (screenId) {
    case ScreenId::Roster: return dispatchRoster(code);
    case ScreenId::TacticTemplates: {
        static const C kCommands[] = {C::OpenNewTacticTemplate, C::SaveTacticsChosen, C::SaveTacticsAsChosen,
                                      C::ExportTacticsChosen, C::None, C::OpenCopyTacticTemplate,
                                      C::RemoveTacticsChosen};
        if (code == 4)
            return {actionRequest(ActionRequest::ImportTemplate)};
        return {command(kCommands[code])};
    }
    case ScreenId::Lineup: {
        static const C kCommands[] = {C::ClearLines, C::AskAssistant, C::SetupOrg};
        return {command(kCommands[code])};
    }
    case ScreenId::ManagerNews: return dispatchInbox(code, messageId);
    case ScreenId::PlayerInfo: return dispatchPlayer(code);
    case ScreenId::TradeOffer: return dispatchTrade(code);
    case ScreenId::Scouting: return {command(code == 0 ? C::KiAssignScouts : C::ClearScoutJobs)};
    case ScreenId::Draft: {
        static const C kCommands[] = {C::FinishDraftWarning, C::KiFinishDraft, C::ContinueUntilHuman, C::ForfeitPick,
                                      C::NextPick, C::UseDraftList, C::ClearDraftList, C::None,
                                      C::FinishRoundWithDraftList};
        if (code == 7)
            return {screen(ScreenRequest::protectPlayers())};
        return {command(kCommands[code])};
    }
    case ScreenId::ContractOffer: {
        static const C kCommands[] = {C::MeetContractDemand, C::AskForRespond, C::SubmitContractOffer,
                                      C::MatchOfferSheet, C::SubmitContractOfferSheet};
        return {command(kCommands[code])};
    }
    case ScreenId::ProtectPlayers: return {command(C::KiProtectPlayers)};
    case ScreenId::ApplyForJob: return {command(C::AcceptJobOffer)};
    default: return {};
    }
}

ActionRequests runActionSlot(ActionSlot slot, int value)
{
    const bool staffSlot = slot >= ActionSlot::HireCoach;
    const ActionMenuPlan plan = planActionMenu(staffSlot ? ScreenId::StaffInfo : ScreenId::PlayerInfo, -1, false);
    if (!offersSlot(plan.entries, slot, value))
        return {};
    if (staffSlot) {
        switch (slot) {
        case ActionSlot::ReleaseScout: return {actionRequest(ActionRequest::Question, 3)};
        case ActionSlot::ReleaseAssistantCoach: return {actionRequest(ActionRequest::Question, 6)};
        case ActionSlot::AssignJob: return {actionRequest(ActionRequest::ScoutJob, g_SelectedStaffId)};
        default: return {actionRequest(ActionRequest::SignStaff, -1)};
        }
    }
    const PlayerAction* row = playerActionForSlot(slot);
    if (!row)
        return {};
    return runPlayerAction(row->kind, actionMenuTarget(), value);
}
