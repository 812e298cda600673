// UpperArea: the action menu built from the screen's plan, its dispatch and the player and staff commands.
#include "ui/navigation/upper_area.h"

#include "app/navigation/action_menu_plan.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "app/tactics/tactic_templates.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/request_receivers.h"
#include "foundation/skin_paths.h"
#include "world/nation.h"
#include "ui/widgets/menu_placement.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMetaMethod>
#include <QtCore/QMetaObject>
#include <QtWidgets/QAction>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

#include <algorithm>

namespace {

// The handler slot of each command with a handler of its own: a submenu's slot takes the chosen entry, an entry's
// slot nothing.
using SubmenuHandler = void (UpperArea::*)(QAction*);
using EntryHandler = void (UpperArea::*)();

// Gives the slot that takes a submenu's chosen entry, or null for an action with no such slot.
// updateActionMenu connects just the non-null results, so a submenu action needs its case here
// before a choice in it does anything.
SubmenuHandler submenuHandler(ActionSlot slot)
{
    switch (slot) {
    case ActionSlot::SetRole: return &UpperArea::setRole;
    case ActionSlot::SetSupRole: return &UpperArea::setSupRole;
    case ActionSlot::SetPosition: return &UpperArea::setPosition;
    case ActionSlot::ChangeNumber: return &UpperArea::ChangeNumber;
    case ActionSlot::SetScout: return &UpperArea::setScout;
    default: break;
    }
    return nullptr;
}

// The counterpart for plain entries. These slots take no argument, so the checked flag of
// QAction::triggered is dropped on connecting. An action missing here gives null, and its entry
// then has neither a code nor a handler, so a click on it does nothing.
EntryHandler entryHandler(ActionSlot slot)
{
    switch (slot) {
    case ActionSlot::ScratchPlayer: return &UpperArea::ScratchPlayerSlot;
    case ActionSlot::DressPlayer: return &UpperArea::DressPlayerSlot;
    case ActionSlot::AppointCaptain: return &UpperArea::AppointCaptainSlot;
    case ActionSlot::AppointAssistantOne: return &UpperArea::AppointAssistantOneSlot;
    case ActionSlot::AppointAssistantTwo: return &UpperArea::AppointAssistantTwoSlot;
    case ActionSlot::ReleasePlayer: return &UpperArea::ReleasePlayerSlot;
    case ActionSlot::PlaceOnTradeList: return &UpperArea::PlaceOnTradeList;
    case ActionSlot::RemoveFromTradeList: return &UpperArea::RemoveFromTradeList;
    case ActionSlot::MakeTradeEligible: return &UpperArea::MakeTradeEligible;
    case ActionSlot::HireCoach: return &UpperArea::HireCoach;
    case ActionSlot::HireScout: return &UpperArea::HireScout;
    case ActionSlot::HireAssistantCoach: return &UpperArea::HireAssistantCoach;
    case ActionSlot::RenewContract: return &UpperArea::RenewContractSlot;
    case ActionSlot::ReleaseScout: return &UpperArea::ReleaseScout;
    case ActionSlot::ReleaseAssistantCoach: return &UpperArea::ReleaseAssistantCoach;
    case ActionSlot::AssignJob: return &UpperArea::AddNewJobSlot;
    default: break;
    }
    return nullptr;
}

// A nation's flag wins over a named icon. An index outside g_NationList, such as -1, or a null
// nation there falls through to the icon name, and an entry with neither gets an empty icon.
QIcon entryIcon(const ActionMenuEntry& e)
{
    if (e.flagNation >= 0 && e.flagNation < g_NationList.size() && g_NationList.at(e.flagNation))
        return QIcon(g_NationList.at(e.flagNation)->GetFlag());
    if (e.icon.isEmpty())
        return QIcon();
    // The entry names just the file; the folder is the skin's, so the icon changes with the skin.
    // A picture that cannot be loaded leaves the entry without an icon.
    const QPixmap picture(skinPath() + QStringLiteral("icons/") + e.icon);
    return picture.isNull() ? QIcon() : QIcon(picture);
}

// Reads the code that updateActionMenu stored with setData. No action gives -1, but an action
// without data would give 0, which could pass for a real code; that is why setAction turns such
// actions away before it calls this.
int actionValue(const QAction* action)
{
    return action ? action->data().toInt() : -1;
}

}  // namespace

// Opens the menu 27 pixels below the button's top edge. The horizontal offset comes from the last
// updateActionMenu that set a width, and is negative when the menu is wider than the button, so
// that the menu grows to the left.
void UpperArea::openActionMenu()
{
    const QPoint at = m_actionButton->mapToGlobal(QPoint(m_pictureMenuOffset, 27));
    execMenuInWindow(m_actionMenu, at);
}

// Rebuilds the whole menu from the plan of the screen. The screen and message are remembered
// because the entries carry bare codes, and setAction can resolve a code only together with the
// screen it was planned for.
void UpperArea::updateActionMenu(ScreenId screen_id, int current_message, bool retired)
{
    m_menuScreenId = screen_id;
    const ActionMenuPlan plan = planActionMenu(screen_id, current_message, retired);
    // Other screens leave the remembered message as it was, so the id that setAction passes on is
    // that of the last inbox fill, or -1 before the first.
    if (screen_id == ScreenId::ManagerNews)
        m_menuMessageId = plan.messageId;

    // The entries of the last fill go later: the fill may run while one of them is still being triggered.
    for (QAction* action : m_actionMenu->actions()) {
        // actions() returned a list of its own, so removing entries does not disturb the loop.
        // Removal takes effect at once, which leaves the menu empty for the new entries although
        // the old objects still exist for a while.
        m_actionMenu->removeAction(action);
        // A submenu's own action belongs to that submenu and not to this menu. It is skipped here
        // and goes with its submenu in the next loop.
        if (action->parent() == m_actionMenu)
            action->deleteLater();
    }
    // Direct children are enough: the groups inside a submenu are its children and are deleted
    // along with it.
    for (QMenu* submenu : m_actionMenu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
        submenu->deleteLater();

    // On the inbox the message buttons hold the corner: the button stands left of them.
    const int x = m_subscriptionsButton->isVisible() ? m_subscriptionsButton->x() - m_actionButton->width() - 10
                                                      : width() - m_actionButton->width();
    // With a bar 1000 wide and a button 120 wide, x is 880. If the subscriptions button is showing
    // at 700, x is 700 - 120 - 10 = 570, which leaves a gap of 10 pixels between the two.
    m_actionButton->move(x, m_actionButton->y());
    m_actionButton->show();
    m_actionButton->raise();
    m_actionButton->setToolTip(plan.tooltip);
    m_actionMenu->setEnabled(plan.menuEnabled);
    // QMenu does not show its actions' tooltips by default. Without this the texts set below for
    // waiting or disabled entries would stay unseen.
    m_actionMenu->setToolTipsVisible(true);

    for (const ActionMenuEntry& e : plan.entries) {
        if (e.submenu) {
            // The action menu is the parent, which is how the next fill finds the submenu to
            // delete it. Of a submenu entry just the text, icon, children and slot are used; its
            // enabled state, enable signal and disabled reason are not read.
            auto* submenu = new QMenu(e.text, m_actionMenu);
            submenu->setIcon(entryIcon(e));
            for (const ActionMenuEntry& child : e.children) {
                if (child.submenu) {
                    // A group of the submenu's entries (the jersey numbers ten at a time): its choice reaches the
                    // submenu's triggered signal, and so the submenu's handler.
                    QMenu* group = submenu->addMenu(child.text);
                    // Groups go one level deep: the entries here are added as plain actions, even
                    // if they had children of their own.
                    for (const ActionMenuEntry& entry : child.children)
                        group->addAction(entryIcon(entry), entry.text)->setData(entry.code);
                    continue;
                }
                QAction* action = submenu->addAction(entryIcon(child), child.text);
                action->setData(child.code);
            }
            // Without a handler the choice has no effect, since setAction ignores actions whose
            // parent is not the action menu itself.
            if (const SubmenuHandler handler = submenuHandler(e.slot))
                connect(submenu, &QMenu::triggered, this, handler);
            m_actionMenu->addMenu(submenu);
            continue;
        }
        // addAction makes the menu the action's parent. Both the clean-up at the next fill and the
        // parent check in setAction rely on that.
        QAction* action = m_actionMenu->addAction(entryIcon(e), e.text);
        action->setEnabled(e.enabled);
        if (e.awaitsScreen)
            action->setToolTip(requestNotAvailableText());
        // An entry with a handler of its own carries no code: the dispatch then finds nothing to do.
        if (e.slot == ActionSlot::None)
            action->setData(e.code);
        else if (const EntryHandler handler = entryHandler(e.slot))
            connect(action, &QAction::triggered, this, handler);
        // A screen switches the entry by emitting the bar's signal, which then overrides the state
        // from the plan. The connection ends when the action is deleted, so repeated fills do not
        // pile up connections.
        if (const Enable enable = enableSignal(e.enable))
            connect(this, enable, action, &QAction::setEnabled);
        if (!e.disabledReason.isEmpty()) {
            // While it cannot act, the entry says what it waits for.
            const QString reason = e.disabledReason;
            // Setting the tooltip raises changed and so runs this again; the comparison ends that
            // second pass. An action without a tooltip reports its text instead, so a cleared one
            // is recognised by toolTip() matching iconText() and not by an empty string. For an
            // entry that also awaits its screen, this replaces the tooltip set above.
            const auto tell = [action, reason]() {
                const QString tip = action->isEnabled() ? QString() : reason;
                if (action->toolTip() != tip && !(tip.isEmpty() && action->toolTip() == action->iconText()))
                    action->setToolTip(tip);
            };
            // Run once by hand, because an entry that starts out disabled may see no change that
            // would set its reason.
            tell();
            // The action is both sender and context, so the lambda and the pointer it captured are
            // dropped when the action is destroyed.
            connect(action, &QAction::changed, action, tell);
        }
    }
    // A negative width keeps the menu's present width and offset.
    if (plan.width >= 0) {
        // The section's width, or more where the skin's font needs it for the longest entry; the menu's right
        // edge lines up with the button's.
        m_actionMenu->setMinimumWidth(0);
        // The last fill fixed both limits to its own width. They are released before measuring, so
        // that the menu can become narrower again as well as wider.
        m_actionMenu->setMaximumWidth(QWIDGETSIZE_MAX);
        // For example, a planned width of 180 and a size hint of 214 give 214. With a button 120
        // wide the offset becomes 120 - 214 = -94, and openActionMenu starts the menu 94 pixels
        // left of the button.
        const int width = std::max(plan.width, m_actionMenu->sizeHint().width());
        m_actionMenu->setFixedWidth(width);
        m_pictureMenuOffset = m_actionButton->width() - width;
    }
    // This has to follow the loop: the new entry hears the signal only once it is connected, and
    // an earlier emit would be lost on it.
    if (plan.offerTradeAtOnce)
        emit enableOfferTrade(true);
    m_actionButton->setEnabled(!plan.empty());
}

// Turns a clicked entry into requests and runs them. A null action passes both checks and is
// dispatched with the value -1.
void UpperArea::setAction(QAction* action)
{
    // Entries of the submenus and entries with a handler of their own reach here too; they carry no code of the
    // screen's table.
    if (action && !action->data().isValid())
        return;
    // Submenu choices do carry data, so the check above lets them through. Without this one a
    // chosen value, such as a jersey number's code, would be looked up as a code of the screen and
    // could start an unrelated command.
    if (action && qobject_cast<QMenu*>(action->parent()) != m_actionMenu)
        return;
    runActionRequests(dispatchActionMenu(m_menuScreenId, actionValue(action), m_menuMessageId));
}

// The top bar's signal of a command and of an entry's enabling, by the plan's names of them.
UpperArea::Command UpperArea::commandSignal(TopBarCommand command)
{
    // Has no default branch, so a compiler that checks switches over enums can point out a command
    // added without its signal. None gives null, and runActionRequests then emits nothing.
    switch (command) {
    case TopBarCommand::None: break;
    case TopBarCommand::AcceptJobOffer: return &UpperArea::acceptJobOffer;
    case TopBarCommand::AskAssistant: return &UpperArea::askAssistant;
    case TopBarCommand::AskForRespond: return &UpperArea::askForRespond;
    case TopBarCommand::ClearDraftList: return &UpperArea::clearDraftList;
    case TopBarCommand::ClearLines: return &UpperArea::clearLines;
    case TopBarCommand::ClearScoutJobs: return &UpperArea::clearScoutJobs;
    case TopBarCommand::ContinueUntilHuman: return &UpperArea::continueUntilHuman;
    case TopBarCommand::DeleteMessage: return &UpperArea::deleteMessage;
    case TopBarCommand::ExportTacticsChosen: return &UpperArea::exportTacticsChosen;
    case TopBarCommand::FinishDraftWarning: return &UpperArea::finishDraftWarning;
    case TopBarCommand::FinishRoundWithDraftList: return &UpperArea::finishRoundWithDraftList;
    case TopBarCommand::ForfeitPick: return &UpperArea::forfeitPick;
    case TopBarCommand::KiAssignScouts: return &UpperArea::kiAssignScouts;
    case TopBarCommand::KiFinishDraft: return &UpperArea::kiFinishDraft;
    case TopBarCommand::KiProtectPlayers: return &UpperArea::kiProtectPlayers;
    case TopBarCommand::MatchOfferSheet: return &UpperArea::matchOfferSheet;
    case TopBarCommand::MeetContractDemand: return &UpperArea::meetContractDemand;
    case TopBarCommand::NextPick: return &UpperArea::nextPick;
    case TopBarCommand::OfferTrade: return &UpperArea::offerTrade;
    case TopBarCommand::OpenCopyTacticTemplate: return &UpperArea::openCopyTacticTemplate;
    case TopBarCommand::OpenNewTacticTemplate: return &UpperArea::openNewTacticTemplate;
    case TopBarCommand::ReadAllMessages: return &UpperArea::readAllMessages;
    case TopBarCommand::RemoveTacticsChosen: return &UpperArea::removeTacticsChosen;
    case TopBarCommand::SaveTacticsAsChosen: return &UpperArea::saveTacticsAsChosen;
    case TopBarCommand::SaveTacticsChosen: return &UpperArea::saveTacticsChosen;
    case TopBarCommand::SetupOrg: return &UpperArea::setupOrg;
    case TopBarCommand::SubmitContractOffer: return &UpperArea::submitContractOffer;
    case TopBarCommand::SubmitContractOfferSheet: return &UpperArea::submitContractOfferSheet;
    case TopBarCommand::UseDraftList: return &UpperArea::useDraftList;
    }
    return nullptr;
}

// Null, as for None, means that no signal steers the entry, which then keeps the enabled state of
// its plan until the next fill.
UpperArea::Enable UpperArea::enableSignal(TopBarEnable enable)
{
    switch (enable) {
    case TopBarEnable::None: break;
    case TopBarEnable::AskForResponse: return &UpperArea::enableAskForResponse;
    case TopBarEnable::ClearDraftList: return &UpperArea::enableClearDraftList;
    case TopBarEnable::CpuFinishDraft: return &UpperArea::enableCpuFinishDraft;
    case TopBarEnable::DeleteAllMessages: return &UpperArea::enableDeleteAllMessages;
    case TopBarEnable::DeleteMessages: return &UpperArea::enableDeleteMessages;
    case TopBarEnable::FinalizeTrade: return &UpperArea::enableFinalizeTrade;
    case TopBarEnable::FinishDraft: return &UpperArea::enableFinishDraft;
    case TopBarEnable::FinishRoundWithDraftList: return &UpperArea::enableFinishRoundWithDraftList;
    case TopBarEnable::ForceTrade: return &UpperArea::enableForceTrade;
    case TopBarEnable::ForfeitPick: return &UpperArea::enableForfeitPick;
    case TopBarEnable::MatchOffer: return &UpperArea::enableMatchOffer;
    case TopBarEnable::MeetDemand: return &UpperArea::enableMeedDemand;
    case TopBarEnable::NextPick: return &UpperArea::enableNextPick;
    case TopBarEnable::OfferTrade: return &UpperArea::enableOfferTrade;
    case TopBarEnable::PickUntilHuman: return &UpperArea::enablePickUntilHuman;
    case TopBarEnable::ProtectPlayer: return &UpperArea::enableProtectPlayer;
    case TopBarEnable::ReadAllMessages: return &UpperArea::enableReadAllMessages;
    case TopBarEnable::SubmitOffer: return &UpperArea::enableSubmitOffer;
    case TopBarEnable::SubmitOfferSheet: return &UpperArea::enableSubmitOfferSheet;
    case TopBarEnable::UseDraftList: return &UpperArea::enableUseDraftList;
    }
    return nullptr;
}

// Carries out the requests one after the other. The selected staff member, the current team and
// the dialog subject are read when their request runs, not when the list was made, so an earlier
// request that changes the selection affects the later ones.
void UpperArea::runActionRequests(const QVector<ActionRequest>& requests)
{
    for (const ActionRequest& r : requests) {
        switch (r.kind) {
        case ActionRequest::Refresh: emit updateMainScreen(false, false); break;
        case ActionRequest::Command:
            // The command is a pointer to a signal's member function, and calling it on this bar
            // emits that signal.
            if (const Command command = commandSignal(r.command))
                emit(this->*command)();
            break;
        case ActionRequest::OpenScreen: openScreen(r.screen); break;
        // The action menu's entries act on the selection of the moment of the click, carried to the dialogs.
        case ActionRequest::RosterLimit: askRosterLimit(r.a, r.b, DialogSubject::selection()); break;
        case ActionRequest::Message:
            // Texts 0 to 4 are passed on whatever the message, so a message request has to hold
            // all five.
            showMessageDialog(r.texts[0], r.texts[1], r.texts[2], r.texts[3], r.texts[4]);
            break;
        case ActionRequest::MessageLong:
            showLongMessageDialog(r.texts[0], r.texts[1], r.texts[2], r.texts[3], r.texts[4]);
            break;
        case ActionRequest::Question: askQuestion(r.a, QString(), DialogSubject::selection()); break;
        case ActionRequest::SignStaff: requestDialog(DialogRequest::signStaff(r.a, g_SelectedStaffId)); break;
        case ActionRequest::ScoutJob: requestDialog(DialogRequest::addScoutJob(r.a)); break;
        case ActionRequest::ApplyForJob: requestDialog(DialogRequest::applyForJob(r.a, g_CurrentTeam)); break;
        // With a = 42 and b = 1 the link is "pmanswer#42/1".
        case ActionRequest::InboxAnswer:
            // The same road as the message's own answer link.
            emit openLabelLink(QStringLiteral("pmanswer#%1/%2").arg(r.a).arg(r.b));
            break;
        // Just the player is given; the -1 and null arguments stand for no nation, league, club or
        // staff person.
        case ActionRequest::TopBarPlayer: UpdateUpperAreaInfo(-1, -1, nullptr, r.a, -1); break;
        case ActionRequest::CloseStrip: closeSubMenuStrip(); break;
        case ActionRequest::ImportTemplate: importTemplateFile(); break;
        }
    }
}

// The type is a plain function pointer, so a replacement must be a function or a lambda without
// captures. It is static: a replacement applies to all bars until the old one is put back.
UpperArea::PictureFileChooser UpperArea::templateFileChooser = [](QWidget* parent, const QString& title,
                                                                   const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
};

// Chooses the file and announces it; reading the template is left to the receivers of
// importTacticTemplate.
void UpperArea::importTemplateFile()
{
    // The folder of the last import this run; the first import opens the saved game's "tactic_templates" folder,
    // where the exports go.
    static QString lastFolder;
    if (lastFolder.isEmpty())
        lastFolder = tacticTemplateFolder();
    const QString file = templateFileChooser(this, tr("Import Tactic Template"), lastFolder,
                                             tr("Templates (*.dat)") + QStringLiteral(";;") + tr("All Files (*.*)"));
    const QFileInfo info(file);
    // Covers a cancelled dialog as well as a name that does not exist. Returning before the folder
    // is stored keeps the last folder for the next import.
    if (file.isEmpty() || !info.exists())
        return;
    lastFolder = info.absolutePath();
    // The name filter just narrows what the dialog lists. With "All Files" chosen, a file with
    // another extension than .dat can arrive at the receivers.
    emit importTacticTemplate(info);
}

// The five submenu handlers pass the chosen entry's code to runActionSlot, which returns the
// requests to run. They do not use the remembered screen or message, unlike setAction.
void UpperArea::setScout(QAction* action) { runActionRequests(runActionSlot(ActionSlot::SetScout, actionValue(action))); }
void UpperArea::setRole(QAction* action) { runActionRequests(runActionSlot(ActionSlot::SetRole, actionValue(action))); }
void UpperArea::setSupRole(QAction* action)
{
    runActionRequests(runActionSlot(ActionSlot::SetSupRole, actionValue(action)));
}
void UpperArea::setPosition(QAction* action)
{
    runActionRequests(runActionSlot(ActionSlot::SetPosition, actionValue(action)));
}
// An entry inside a group arrives here too, with its own code, because a choice in a nested menu
// is also reported by the menu above it.
void UpperArea::ChangeNumber(QAction* action)
{
    runActionRequests(runActionSlot(ActionSlot::ChangeNumber, actionValue(action)));
}
// The commands from here on have no choice to pass on, hence the -1. A further one needs a slot
// like these and a case in entryHandler; the slot alone is not reached from the menu.
void UpperArea::MakeTradeEligible() { runActionRequests(runActionSlot(ActionSlot::MakeTradeEligible, -1)); }
void UpperArea::ScratchPlayerSlot() { runActionRequests(runActionSlot(ActionSlot::ScratchPlayer, -1)); }
void UpperArea::DressPlayerSlot() { runActionRequests(runActionSlot(ActionSlot::DressPlayer, -1)); }
void UpperArea::AppointCaptainSlot() { runActionRequests(runActionSlot(ActionSlot::AppointCaptain, -1)); }
void UpperArea::AppointAssistantOneSlot() { runActionRequests(runActionSlot(ActionSlot::AppointAssistantOne, -1)); }
void UpperArea::AppointAssistantTwoSlot() { runActionRequests(runActionSlot(ActionSlot::AppointAssistantTwo, -1)); }
void UpperArea::ReleasePlayerSlot() { runActionRequests(runActionSlot(ActionSlot::ReleasePlayer, -1)); }
void UpperArea::PlaceOnTradeList() { runActionRequests(runActionSlot(ActionSlot::PlaceOnTradeList, -1)); }
void UpperArea::RemoveFromTradeList() { runActionRequests(runActionSlot(ActionSlot::RemoveFromTradeList, -1)); }
void UpperArea::HireCoach() { runActionRequests(runActionSlot(ActionSlot::HireCoach, -1)); }
void UpperArea::HireScout() { runActionRequests(runActionSlot(ActionSlot::HireScout, -1)); }
void UpperArea::ReleaseScout() { runActionRequests(runActionSlot(ActionSlot::ReleaseScout, -1)); }
// The action behind this slot is AssignJob, the same pairing as in entryHandler; the two places
// have to agree.
void UpperArea::AddNewJobSlot() { runActionRequests(runActionSlot(ActionSlot::AssignJob, -1)); }
void UpperArea::HireAssistantCoach() { runActionRequests(runActionSlot(ActionSlot::HireAssistantCoach, -1)); }
void UpperArea::ReleaseAssistantCoach() { runActionRequests(runActionSlot(ActionSlot::ReleaseAssistantCoach, -1)); }
void UpperArea::RenewContractSlot() { runActionRequests(runActionSlot(ActionSlot::RenewContract, -1)); }
