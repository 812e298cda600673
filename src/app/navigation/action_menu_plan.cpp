// The action menu's fill: the screen table, the sections of the roster, tactic, lineup, trade, scouting, draft,
// staff, contract, protection and job screens, and the inbox's answers.
#include "app/navigation/action_menu_plan.h"
#include "app/navigation/action_menu_support.h"

#include "ai/trade_offer.h"
#include "app/trades/trade_offer_view.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/dialog_request.h"
#include "app/roster/roster_view.h"
#include "news/inbox_answers.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"
#include "world/person_services.h"

#include <QtCore/QCoreApplication>

namespace actionmenu {

// Looks the text up under the "UpperArea" translation context; Qt hands back the source text when
// there is no translation, so a string filed under another context would show untranslated.
QString tr(const char* text)
{
    return QCoreApplication::translate("UpperArea", text);
}

CPersonal* humanManager()
{
    return CPersonal::get(g_CurrentManagerIndex);
}

// Null when there is no human manager or his team id is negative, as for a manager without a club;
// callers must test the result before using it.
CTeam* humanTeam()
{
    const CPersonal* manager = humanManager();
    return manager && manager->GetTeamId() >= 0 ? CTeam::get(manager->GetTeamId()) : nullptr;
}

// Null passes through here and in rulesOf, so the lookups can be chained from a team that may be
// missing, with one test at the end.
CLeague* leagueOf(const CTeam* team)
{
    return team ? CLeague::get(team->GetLeagueId()) : nullptr;
}

LeagueRules* rulesOf(const CLeague* league)
{
    return league ? LeagueRules::get(league->GetRulesIndex()) : nullptr;
}

ActionMenuEntry entry(int code, const QString& text, const QString& icon)
{
    ActionMenuEntry e;
    e.code = code;
    e.text = text;
    e.icon = icon;
    return e;
}

// The code is -1 because such an entry is told apart by its slot; the codes a section gives its
// plain entries start at 0.
ActionMenuEntry slotEntry(ActionSlot slot, const QString& text, const QString& icon)
{
    ActionMenuEntry e = entry(-1, text, icon);
    e.slot = slot;
    return e;
}

}  // namespace actionmenu

using namespace actionmenu;

namespace {

// Kept as a plain literal and passed through tr() at each use, so the translation is looked up
// when a menu is filled and not at program start. The roster and lineup menus share it.
const char* const kRosterTooltip =
    "If AI Setup Organization is used while the Transactions team control setting in the Manager Options screen is "
    "set to your assistant, he will release players to fit any league roster restrictions like the limitation on "
    "the number of foreigners or overage players. <br>";

// Builds an entry whose enabled state the screen on view can change later through the given
// signal; `enabled` is only the starting state.
void followed(QVector<ActionMenuEntry>& entries, int code, const char* text, TopBarEnable enable, bool enabled,
              const char* disabledReason = nullptr)
{
    ActionMenuEntry e = entry(code, tr(text));
    e.enable = enable;
    e.enabled = enabled;
    // The reason is stored even for an entry that starts enabled, since a later signal may disable
    // it and the tooltip is needed then.
    if (disabledReason)
        e.disabledReason = tr(disabledReason);
    entries.append(e);
}

bool commissioner(const CPersonal* manager)
{
    return manager && manager->commissionerMode;
}

void planRoster(ActionMenuPlan& plan)
{
    // Width and tooltip are set before the early return, so a plan without entries still carries
    // them.
    plan.width = 280;
    plan.tooltip = tr(kRosterTooltip);
    // The national-team entries need the team in the list the view names, not the club of its index.
    const CTeam* team = rosterCurrentTeam();
    if (!team)
        return;
    const CPersonal* manager = humanManager();
    const CTeam* human = humanTeam();
    // True for the human's own club, for a team whose parent is that club, and for any team when
    // the manager is in commissioner mode, even if he has no club himself.
    const bool setup = (human && (team == human || team->IsParentTeam(human->id))) || commissioner(manager);
    if (setup) {
        plan.entries.append(entry(0, tr("AI Setup Organization")));
        // Narrower than the setup entry: the team must be the human's own club, not an affiliate,
        // and the manager must hold the combined job or be commissioner.
        if (team == human && manager && (manager->job == JOB_GM_HEAD_COACH || commissioner(manager)))
            plan.entries.append(entry(3, tr("Assistant: Dress Players (will clear Lines)")));
    }
    if (manager && team->teamType == TEAM_TYPE_NATIONAL) {
        const CTeam* national = CTeam::getNational(manager->nationalTeamId);
        const CTournament* running = team->GetRunningTournament();
        // The dates must be equal, so the entry is there only on the tournament's first day: with
        // a start on the 10th it is missing on the 9th and again on the 11th.
        if (national == team && running && running->GetStartDate() == worldCurrentDate())
            plan.entries.append(entry(2, tr("AI Assign Players")));
    }
}

void planTemplates(ActionMenuPlan& plan)
{
    plan.width = 220;
    plan.tooltip = tr("Saving your edited tactical templates will make them available on the Tactics screen.  You "
                      "can also export individual tactics to share with others, and import tactics created by other "
                      "players.");
    // The position in this array is the action code, so "Import Template" is code 4. Reordering
    // the texts changes what each code means, and a new text also needs the loop's bound raised.
    const char* const texts[] = {"Create New Template", "Save Template",           "Save as new Template",
                                 "Export Template",     "Import Template",         "Copy from Tactic Screen",
                                 "Remove Template"};
    for (int code = 0; code < 7; ++code)
        plan.entries.append(entry(code, tr(texts[code])));
}

void planLineup(ActionMenuPlan& plan)
{
    plan.width = 215;
    plan.tooltip = tr(kRosterTooltip);
    const CTeam* team = rosterCurrentTeam();
    const CPersonal* manager = humanManager();
    const CTeam* human = humanTeam();
    if (!team || !manager)
        return;
    // Unlike in the roster menu, commissioner mode opens nothing here: a commissioner looking at
    // an unrelated club's lineup gets an empty menu, while its roster still offers him the setup
    // entry.
    const bool club = team->teamType == TEAM_TYPE_CLUB && human && (team == human || team->IsParentTeam(human->id));
    // Needs no club of the human's: a manager who only runs the national team on view still gets
    // the menu.
    const bool national =
        team->teamType == TEAM_TYPE_NATIONAL && CTeam::getNational(manager->nationalTeamId) == team;
    if (!club && !national)
        return;
    plan.entries.append(entry(0, tr("Clear Lines")));
    if (manager->job == JOB_GM_HEAD_COACH || commissioner(manager))
        plan.entries.append(entry(1, tr("Assistant: Create Lines")));
    // The organization entry is for clubs, so a national team's menu ends after the line entries.
    if (team->teamType == TEAM_TYPE_CLUB)
        plan.entries.append(entry(2, tr("Assistant: Setup Organization")));
}

void planTradeOffer(ActionMenuPlan& plan)
{
    plan.width = 135;
    followed(plan.entries, 0, "Offer Trade", TopBarEnable::OfferTrade, false,
             "Put a player, a pick or money of your side into the offer first.");
    followed(plan.entries, 1, "Finalize Trade", TopBarEnable::FinalizeTrade, false,
             "The trade can be finalized once the other club has accepted it: send it with Offer Trade first.");
    followed(plan.entries, 2, "Force Trade", TopBarEnable::ForceTrade, false, "Only a commissioner can force a trade.");
    // The entries start as the offer in hand stands: the screen's own signals may have been sent before the menu
    // was built (an offer agreed and opened again from its letter is finalized at once).
    const TradeOfferEntryStates states = tradeOfferEntryStates(TradeOffer::get(g_CurrentTradeOfferId),
                                                               commissioner(CPersonal::get(g_CurrentManagerIndex)));
    // Addresses the entries by position, 1 for Finalize and 2 for Force, so the three calls above
    // must keep their order.
    plan.entries[1].enabled = states.finalize;
    plan.entries[2].enabled = states.force;
    // The Offer entry is not switched on here like the other two; its state travels in a flag of
    // its own, and the entry itself stays disabled in the plan.
    plan.offerTradeAtOnce = states.offer;
}

void planScouting(ActionMenuPlan& plan)
{
    plan.width = 150;
    plan.entries.append(entry(0, tr("AI Assign Scouts")));
    plan.entries.append(entry(1, QStringLiteral("Clear Assignments")));
}

void planDraft(ActionMenuPlan& plan)
{
    plan.width = 215;
    followed(plan.entries, 0, "Stop Picking", TopBarEnable::FinishDraft, false);
    followed(plan.entries, 1, "CPU Finish Draft", TopBarEnable::CpuFinishDraft, false);
    followed(plan.entries, 2, "Pick Until Human", TopBarEnable::PickUntilHuman, false);
    followed(plan.entries, 3, "Forfeit Pick", TopBarEnable::ForfeitPick, false);
    followed(plan.entries, 4, "Next Pick", TopBarEnable::NextPick, false);
    // Codes are independent of the order on view: code 8 stands between 4 and 5, so an entry can
    // be moved without changing its code.
    followed(plan.entries, 8, "Use Draft List to Finish Round", TopBarEnable::FinishRoundWithDraftList, false);
    followed(plan.entries, 5, "Use Draft List", TopBarEnable::UseDraftList, false);
    followed(plan.entries, 6, "Clear Draft List", TopBarEnable::ClearDraftList, false);
    followed(plan.entries, 7, "Protect Player", TopBarEnable::ProtectPlayer, false);
}

// The staff contracts go through the staff signing dialog; without it the entries show disabled.
ActionMenuEntry signing(ActionSlot slot, const QString& text)
{
    ActionMenuEntry e = slotEntry(slot, text);
    // The request is built with -1 for both arguments merely to ask whether the dialog exists;
    // nothing is opened.
    e.enabled = DialogRequest::signStaff(-1, -1).built();
    // Taken from the dialog test alone. Callers may clear `enabled` afterwards for reasons of
    // their own, and such an entry must not count as waiting for a dialog.
    e.awaitsScreen = !e.enabled;
    return e;
}

// Splits on whose employee the selected person is: the human's own staff can be released, assigned
// or renewed, anyone else can at most be hired. No width is set, so the menu keeps that of the
// previous fill.
void planStaff(ActionMenuPlan& plan)
{
    const CTeam* human = humanTeam();
    const CPersonal* staff = CPersonal::get(g_SelectedStaffId);
    if (!human || !staff)
        return;
    const CPersonal* manager = humanManager();
    // A person without a club leaves both team and league null, which the test for hiring below
    // reads as free to hire.
    const CTeam* team = staff->GetTeamId() >= 0 ? CTeam::get(staff->GetTeamId()) : nullptr;
    const CLeague* league = leagueOf(team);
    // Cannot match a person without a club by accident: `human` is set only if the manager's team
    // id is 0 or more, so a staff id of -1 never equals it.
    if (manager && staff->GetTeamId() == manager->GetTeamId()) {
        if (staff->job == JOB_SCOUT) {
            plan.entries.append(slotEntry(ActionSlot::ReleaseScout, tr("Release Scout")));
            plan.entries.append(slotEntry(ActionSlot::AssignJob, tr("Assign Job")));
        } else if (staff->job == JOB_ASSISTANT_COACH) {
            plan.entries.append(slotEntry(ActionSlot::ReleaseAssistantCoach, tr("Release Assistant Coach")));
        }
        const bool renewable = staff->job == JOB_HEAD_COACH || staff->job == JOB_SCOUT ||
                               staff->job == JOB_ASSISTANT_COACH;
        // Renewal is offered when contractYears is exactly 1; with 2 or 0 the entry is absent
        // rather than disabled.
        if (renewable && staff->contractYears == 1)
            plan.entries.append(signing(ActionSlot::RenewContract, tr("Renew Contract")));
        // Leaves before the hiring part, so nobody already employed by the human's club is offered
        // for hire.
        return;
    }
    const CLeague* humanLeague = leagueOf(human);
    // Someone under contract in a league can be hired only if the human's league has a strictly
    // higher level and the other league is in its off-season. With levels 80 and 70 he is open in
    // that phase; with 70 and 70 he never is.
    const bool open = !league || (humanLeague && humanLeague->m_dLevel > league->m_dLevel &&
                                  league->m_nSeasonPhase == SEASON_OFFSEASON);
    if (!open)
        return;
    switch (staff->job) {
    case JOB_SCOUT: plan.entries.append(signing(ActionSlot::HireScout, tr("Hire Scout"))); break;
    case JOB_HEAD_COACH:
        // Stricter than for the other jobs: a head coach must be without a club, even where the
        // league test above would let an employed one through.
        if (staff->GetTeamId() == -1) {
            ActionMenuEntry e = signing(ActionSlot::HireCoach, tr("Hire Head Coach"));
            const int32_t coach = human->GetHeadCoachId();
            // Disabled while somebody other than the manager is head coach. With manager 12, coach
            // 57 blocks the entry, while coach -1 (none) or 12 (the manager himself) leaves it as
            // the dialog test decided.
            e.enabled = e.enabled && !(coach >= 0 && manager && coach != manager->id);
            plan.entries.append(e);
        }
        break;
    case JOB_ASSISTANT_COACH:
        plan.entries.append(signing(ActionSlot::HireAssistantCoach, tr("Hire Assistant Coach")));
        break;
    case JOB_TRAINER: {
        // Uses the assistant coach's slot, so both hirings reach the same handler and only the
        // label differs.
        ActionMenuEntry e = signing(ActionSlot::HireAssistantCoach, tr("Hire Trainer"));
        // A negative value marks the trainer's place as vacant; once it is filled the entry stays
        // on view but disabled.
        e.enabled = e.enabled && human->coachingStaffSlots[COACH_SLOT_TRAINER] < 0;
        plan.entries.append(e);
        break;
    }
    default: break;
    }
}

void planContractOffer(ActionMenuPlan& plan)
{
    plan.width = 175;
    // This entry and the next start enabled, the three submitting ones disabled; the screen's
    // signals move them as the talks go on.
    followed(plan.entries, 0, "Meet Demand", TopBarEnable::MeetDemand, true,
             "The talks are closed: the message box says why.");
    followed(plan.entries, 1, "Ask For Response", TopBarEnable::AskForResponse, true,
             "He has answered this offer: submit it, or change it to ask again.");
    followed(plan.entries, 2, "Submit Offer", TopBarEnable::SubmitOffer, false,
             "Ask For Response first: the offer can be submitted once he accepts it.");
    followed(plan.entries, 3, "Match Offer", TopBarEnable::MatchOffer, false,
             "Only for another club's offer sheet to a player whose rights you hold.");
    followed(plan.entries, 4, "Submit Offer Sheet", TopBarEnable::SubmitOfferSheet, false,
             "Only for a restricted free agent of another club, once he accepts the offer.");
}

void planProtection(ActionMenuPlan& plan)
{
    plan.width = 150;
    plan.entries.append(entry(0, tr("Ask Assistant")));
    const CPersonal* manager = humanManager();
    // The entry is added in any case and only the menu around it is disabled. The sign of
    // g_CurrentTeam is tested before it serves as an index in CTeam::get.
    plan.menuEnabled = manager && g_CurrentTeam >= 0 && manager->GetTeamId() == g_CurrentTeam &&
                       CTeam::get(g_CurrentTeam);
}

// The inbox's menu codes by the message answers of the same meaning; the two kinds of job offer share their menu
// codes, as "Complete Trade" and "Finalize Offer" do.
struct InboxCode
{
    int menu;
    InboxAnswerCode answer;
};
// Each answer stands here once, so going from answer to code is unambiguous, while codes 3, 9 and
// 10 stand for two answers each. Codes 0 to 2 belong to the fixed entries of planInbox and must
// not be used for a new row.
const InboxCode kInboxCodes[] = {
    {3, InboxAnswerCode::CompleteTrade},       {3, InboxAnswerCode::FinalizeOffer},
    {4, InboxAnswerCode::RejectTrade},         {5, InboxAnswerCode::DiscussTrade},
    {7, InboxAnswerCode::MatchOfferSheet},     {8, InboxAnswerCode::DontMatchOfferSheet},
    {9, InboxAnswerCode::NegotiateJobOffer},   {10, InboxAnswerCode::RejectJobOffer},
    {9, InboxAnswerCode::NegotiateExtension},  {10, InboxAnswerCode::RejectExtension},
    {11, InboxAnswerCode::NegotiateAgain},     {12, InboxAnswerCode::AssignScoutingJob},
    {13, InboxAnswerCode::PayCompensation},    {14, InboxAnswerCode::WithdrawOfferSheet},
    {15, InboxAnswerCode::NegotiateStaffContract}, {16, InboxAnswerCode::RejectStaffContract},
};

void planInbox(ActionMenuPlan& plan, int32_t message)
{
    plan.width = 145;
    plan.messageId = -1;
    // Without a message the menu is empty: even the entries for all messages are left out.
    if (message < 0)
        return;
    followed(plan.entries, 0, "Read All Messages", TopBarEnable::ReadAllMessages, true);
    followed(plan.entries, 1, "Delete All Messages", TopBarEnable::DeleteAllMessages, true);
    followed(plan.entries, 2, "Delete Message", TopBarEnable::DeleteMessages, true);
    plan.messageId = message;
    // The menu's answers are the message's own links, under the menu's codes; their labels are shown as written.
    for (const InboxAnswer& answer : inboxAnswers(message)) {
        // An answer without a row in the table is skipped, so it can be given only through the
        // message itself and not from this menu.
        const int code = inboxMenuCodeForAnswer(answer.code);
        if (code < 0)
            continue;
        QString label = QString::fromLatin1(answer.label);
        // These answers get the menu's own wording instead of the link's label; the code is not
        // affected.
        if (answer.code == InboxAnswerCode::RejectJobOffer || answer.code == InboxAnswerCode::RejectExtension)
            label = QStringLiteral("Reject Offer");
        else if (answer.code == InboxAnswerCode::AssignScoutingJob)
            label = QStringLiteral("New Assignment");
        plan.entries.append(entry(code, label));
    }
}

}  // namespace

int inboxMenuCodeForAnswer(InboxAnswerCode answer)
{
    for (const InboxCode& c : kInboxCodes)
        if (c.answer == answer)
            return c.menu;
    return -1;
}

// Needs the message because the code alone may be ambiguous: 9 gives NegotiateJobOffer or
// NegotiateExtension, whichever the message offers. The answers are read again on each call, so
// one that is no longer offered gives nullopt.
std::optional<InboxAnswerCode> inboxAnswerForMenuCode(int menuCode, int32_t messageId)
{
    // The first answer the message offers now whose menu code it is: "Complete Trade" and "Finalize Offer", or
    // the two kinds of job offer, share a menu code.
    for (const InboxAnswer& answer : inboxAnswers(messageId))
        if (inboxMenuCodeForAnswer(answer.code) == menuCode)
            return answer.code;
    return std::nullopt;
}

// Starts from a fresh plan each time, so nothing carries over from the previous screen; a section
// that returns early leaves the defaults in place. `currentMessage` matters only to the inbox and
// `retired` only to the player profile.
ActionMenuPlan planActionMenu(ScreenId screenId, int32_t currentMessage, bool retired)
{
    ActionMenuPlan plan;
    plan.screenId = screenId;
    switch (screenId) {
    case ScreenId::Roster: planRoster(plan); break;
    case ScreenId::TacticDepthCharts: plan.menuHidden = true; break;
    case ScreenId::TacticTemplates: planTemplates(plan); break;
    case ScreenId::Lineup: planLineup(plan); break;
    case ScreenId::ManagerNews: planInbox(plan, currentMessage); break;
    case ScreenId::PlayerInfo: planPlayerSection(plan, retired); break;
    case ScreenId::TradeOffer: planTradeOffer(plan); break;
    case ScreenId::Scouting: planScouting(plan); break;
    case ScreenId::Draft: planDraft(plan); break;
    case ScreenId::StaffInfo: planStaff(plan); break;
    case ScreenId::ContractOffer: planContractOffer(plan); break;
    case ScreenId::ProtectPlayers: planProtection(plan); break;
    case ScreenId::ApplyForJob:
        plan.width = 120;
        plan.entries.append(entry(0, tr("Accept Offer")));
        break;
    default: break;  // the tactics screen and the screens without commands
    }
    return plan;
}

// Command, texts and screen keep their defaults; a caller that needs them fills them in on the
// returned request.
ActionRequest actionRequest(ActionRequest::Kind kind, int a, int b)
{
    ActionRequest r;
    r.kind = kind;
    r.a = a;
    r.b = b;
    return r;
}

ActionRequest refreshRequest()
{
    return actionRequest(ActionRequest::Refresh);
}

// Compares all fields whatever the kind, including those the kind does not use, so a stray number
// or text makes two otherwise equal requests differ.
bool ActionRequest::operator==(const ActionRequest& other) const
{
    // The bound must match the size of `texts` in the header.
    for (int i = 0; i < 5; ++i)
        if (texts[i] != other.texts[i])
            return false;
    return kind == other.kind && command == other.command && a == other.a && b == other.b && screen == other.screen;
}
