// The top bar's action menu without widgets: the entries each screen offers, computed from the world, and what a
// chosen entry or one of the player and staff commands does, as requests the top bar emits.
#pragma once

#include "app/navigation/screen_request.h"
#include "news/inbox_answer_kinds.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>
#include <optional>

// The commands whose entries are connected to a handler of their own instead of carrying an action code.
enum class ActionSlot {
    None,
    SetRole,
    SetSupRole,
    SetPosition,
    ChangeNumber,
    SetScout,
    ScratchPlayer,
    DressPlayer,
    AppointCaptain,
    AppointAssistantOne,
    AppointAssistantTwo,
    ReleasePlayer,
    PlaceOnTradeList,
    RemoveFromTradeList,
    MakeTradeEligible,
    HireCoach,
    HireScout,
    HireAssistantCoach,
    RenewContract,
    ReleaseScout,
    ReleaseAssistantCoach,
    AssignJob,
};

// The top bar's commands an entry sends: the top bar's signals of the same names (the screen on view listens).
enum class TopBarCommand : uint8_t
{
    None,
    AcceptJobOffer,
    AskAssistant,
    AskForRespond,
    ClearDraftList,
    ClearLines,
    ClearScoutJobs,
    ContinueUntilHuman,
    DeleteMessage,
    ExportTacticsChosen,
    FinishDraftWarning,
    FinishRoundWithDraftList,
    ForfeitPick,
    KiAssignScouts,
    KiFinishDraft,
    KiProtectPlayers,
    MatchOfferSheet,
    MeetContractDemand,
    NextPick,
    OfferTrade,
    OpenCopyTacticTemplate,
    OpenNewTacticTemplate,
    ReadAllMessages,
    RemoveTacticsChosen,
    SaveTacticsAsChosen,
    SaveTacticsChosen,
    SetupOrg,
    SubmitContractOffer,
    SubmitContractOfferSheet,
    UseDraftList,
};

// The top bar's signals that enable or disable an entry as the screen on view decides: enableOfferTrade and the
// others, by the names after "enable".
enum class TopBarEnable : uint8_t
{
    None,
    AskForResponse,
    ClearDraftList,
    CpuFinishDraft,
    DeleteAllMessages,
    DeleteMessages,
    FinalizeTrade,
    FinishDraft,
    FinishRoundWithDraftList,
    ForceTrade,
    ForfeitPick,
    MatchOffer,
    MeetDemand,
    NextPick,
    OfferTrade,
    PickUntilHuman,
    ProtectPlayer,
    ReadAllMessages,
    SubmitOffer,
    SubmitOfferSheet,
    UseDraftList,
};

struct ActionMenuEntry
{
    int code = 0;        // the action code; an entry of a submenu carries its value (type, role, number, scout id)
    QString text;
    QString icon;        // a file of the skin's "icons" folder; empty for none
    bool enabled = true;
    ActionSlot slot = ActionSlot::None;   // a submenu's slot acts for each of its entries
    TopBarEnable enable = TopBarEnable::None;  // the top bar's enable signal the entry follows
    bool submenu = false;
    QVector<ActionMenuEntry> children;
    int32_t flagNation = -1;             // a scout's nation, whose flag is the entry's icon
    bool awaitsScreen = false;           // disabled because its screen or dialog is not part of the program yet
    QString disabledReason;              // what the entry waits for, shown as its tooltip while it is disabled
    int playerAction = -1;               // the kind of player action (PlayerMenuItem) the entry offers; -1 none
};

struct ActionMenuPlan
{
    ScreenId screenId = ScreenId::None;
    int width = -1;           // the menu's fixed width; -1 keeps the width of the previous fill
    QString tooltip;
    QVector<ActionMenuEntry> entries;
    bool menuEnabled = true;  // the protection list of another club shows its entry in a disabled menu
    bool menuHidden = false;  // the tactic depth charts hide the menu widget
    int32_t messageId = -1;   // the inbox message whose answers the menu shows
    bool offerTradeAtOnce = false;  // the trade screen's offer already lists something of the user's side

    bool empty() const { return entries.isEmpty(); }
};

// The menu of the screen, for the selection of the moment (player, staff member, message, trade offer, team) and
// the human manager. `retired` reads the player from the retired list.
ActionMenuPlan planActionMenu(ScreenId screenId, int32_t currentMessage, bool retired);

// The inbox's menu code of a message answer and back: the menu numbers its answers by its own table and carries
// them out through the message's answer of the same meaning. -1 (none) where the menu has no such answer.
int inboxMenuCodeForAnswer(InboxAnswerCode answer);
std::optional<InboxAnswerCode> inboxAnswerForMenuCode(int menuCode, int32_t messageId);

// What the top bar does after an entry: each request is one emitted signal or a step of its own.
struct ActionRequest
{
    enum Kind {
        Refresh,        // updateMainScreen(false, false)
        Command,        // the top bar's command `command`
        OpenScreen,     // the screen request `screen`
        RosterLimit,    // openRosterLimitDialog(a, b)
        Message,        // openMessageDialog(texts)
        MessageLong,    // openMessageDialogLong(texts)
        Question,       // openQuestionDialog(a)
        SignStaff,      // openSignStaffDialog(a)
        ScoutJob,       // openAddScoutJobDialog(a)
        ApplyForJob,    // openApplyForJobDialog(a)
        InboxAnswer,    // the answer b of message a, by the road of the message's own link
        TopBarPlayer,   // the top bar describes player a
        CloseStrip,     // the open sub-menu strip closes
        ImportTemplate, // the template import's file question
    };
    Kind kind = Refresh;
    TopBarCommand command = TopBarCommand::None;
    int a = -1;
    int b = -1;
    QString texts[5];  // title, text, OK, CANCEL, HELP
    ScreenRequest screen;

    bool operator==(const ActionRequest& other) const;
};
using ActionRequests = QVector<ActionRequest>;

// A request of the kind with its two numbers, and the refresh that most commands answer with.
ActionRequest actionRequest(ActionRequest::Kind kind, int a = -1, int b = -1);
ActionRequest refreshRequest();

// Carries out the entry of the code that the last fill for the screen offered (the player from the active list);
// a code the screen does not know, or a missing object, gives nothing or only the refresh.
ActionRequests dispatchActionMenu(ScreenId screenId, int code, int32_t messageId);
// The commands with handlers of their own, for g_SelectedPlayerId or g_SelectedStaffId; `value` is the chosen
// submenu entry's value (-1 for the plain commands).
ActionRequests runActionSlot(ActionSlot slot, int value);

