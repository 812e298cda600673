// The contract pages' entries: talks, signing lists, the free-agent centre, protection and release lists.
#include "app/shell/screen_host.h"
#include "app/shell/dialog_answers.h"
#include "app/shell/page_opening.h"
#include "app/navigation/screen_row.h"
#include "app/shell/screen_entries.h"

#include "app/navigation/screen_history.h"
#include "commands/contract_offer.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/contracts/contract_offer_screen.h"
#include "ui/screens/contracts/protect_players_screen.h"
#include "ui/screens/contracts/remove_players_screen.h"
#include "ui/screens/contracts/signing_list_screens.h"
#include "ui/screens/contracts/transfer_center_screen.h"

namespace {

using namespace screen_rows;

// The talks with the screen's player, unless they are on view; fresh or from the
// history slot under the cursor. The top bar's five negotiation commands reach the screen's slots.
void openContractOffer(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::ContractOffer;
    opening.hist = hist;
    // The builders capture the shell pointer by value and nothing from the request, so they don't
    // depend on how long r lives.
    opening.build = [shell]() { return new ContractOfferScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new ContractOfferScreen(entry, shell->widget()); };
    // The wiring gets a finished screen, so whatever the constructor emitted has reached none of
    // the receivers connected here; a state the bar must know has to be emitted again afterwards.
    // The static_cast is unchecked and holds because build and restore both create a
    // ContractOfferScreen.
    opening.connect = [shell](ScreenBase* screen) {
        connectStandardRows(shell, static_cast<ContractOfferScreen*>(screen), ScreenHost::kRowL | ScreenHost::kRowA);
        // Everything below has the bar at one end, so without one the wiring stops here. The
        // standard rows are connected before this test and therefore work with or without a bar.
        if (!shell->upperArea())
            return;
        auto* offer = static_cast<ContractOfferScreen*>(screen);
        UpperArea* bar = shell->upperArea();
        // Qt drops a connection when either end is destroyed, so these need no matching disconnect
        // when the screen closes while the bar lives on.
        QObject::connect(offer, &ContractOfferScreen::openBackSlot, bar, &UpperArea::BackSlot);
        // The negotiation commands of the action menu, each with the screen's signal that enables its entry.
        QObject::connect(bar, &UpperArea::meetContractDemand, offer, &ContractOfferScreen::MeetDemand);
        QObject::connect(bar, &UpperArea::askForRespond, offer, &ContractOfferScreen::AskForRespond);
        // The names differ across this connection: the bar's submit command lands in ContinueSlot,
        // while enableSubmitOffer below governs the same command's entry.
        QObject::connect(bar, &UpperArea::submitContractOffer, offer, &ContractOfferScreen::ContinueSlot);
        QObject::connect(bar, &UpperArea::matchOfferSheet, offer, &ContractOfferScreen::MatchOfferSheetSlot);
        QObject::connect(bar, &UpperArea::submitContractOfferSheet, offer, &ContractOfferScreen::SubmitOfferSheetSlot);
        // From here the direction turns: the screen is the sender and the bar the receiver, with
        // the bool telling whether the entry can be used.
        QObject::connect(offer, &ContractOfferScreen::enableMeedDemand, bar, &UpperArea::enableMeedDemand);
        QObject::connect(offer, &ContractOfferScreen::enableAskForResponse, bar, &UpperArea::enableAskForResponse);
        QObject::connect(offer, &ContractOfferScreen::enableSubmitOffer, bar, &UpperArea::enableSubmitOffer);
        QObject::connect(offer, &ContractOfferScreen::enableMatchOffer, bar, &UpperArea::enableMatchOffer);
        QObject::connect(offer, &ContractOfferScreen::enableSubmitOfferSheet, bar, &UpperArea::enableSubmitOfferSheet);
        QObject::connect(offer, &ContractOfferScreen::enableResetChanges, bar, &UpperArea::enableResetChanges);
        // Reset is wired like the five negotiation commands, with enableResetChanges as its
        // counterpart in the other direction.
        QObject::connect(bar, &UpperArea::resetContractOfferChanges, offer, &ContractOfferScreen::ResetChanges);
    };
    shell->openScreen(opening);
}

// The club on view's upcoming free agents and unsigned draftees; fresh or from the history.
void openPossibleFreeAgents(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::PossibleFreeAgents;
    opening.hist = hist;
    opening.build = [shell]() { return new PossibleFreeAgentsScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new PossibleFreeAgentsScreen(entry, shell->widget()); };
    opening.connect = [shell](ScreenBase* screen) {
        // The rows are connected in two calls that add up, the player list's set first and kRowU5
        // after it; dropping either call loses its rows.
        connectStandardRows(shell, static_cast<PossibleFreeAgentsScreen*>(screen), ScreenHost::kPlayerListRows);
        connectStandardRows(shell, static_cast<PossibleFreeAgentsScreen*>(screen), ScreenHost::kRowU5);
    };
    shell->openScreen(opening);
}

// Same route as openPossibleFreeAgents, but with its own id and class. When copying such an
// opener, change the id, both constructors and the casts together, since the compiler accepts a
// cast to the wrong screen class.
void openUnsignedDraftees(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::UnsignedDraftees;
    opening.hist = hist;
    opening.build = [shell]() { return new UnsignedDrafteesScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new UnsignedDrafteesScreen(entry, shell->widget()); };
    opening.connect = [shell](ScreenBase* screen) {
        connectStandardRows(shell, static_cast<UnsignedDrafteesScreen*>(screen), ScreenHost::kPlayerListRows);
        connectStandardRows(shell, static_cast<UnsignedDrafteesScreen*>(screen), ScreenHost::kRowU5);
    };
    shell->openScreen(opening);
}

// The free-agent centre of the club on view, fresh (with start_sim its first list is the short one and it
// takes the simulation look at the first step) or from the history; on view already it refreshes. Its summary
// of the league's last 90 days.
void openTransferCenter(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    // The flag reaches the fresh constructor alone. A request with both history and flag set still
    // restores from the entry without it, because restore has no place for start_sim.
    const bool start_sim = r.flag;
    ScreenOpening opening;
    opening.id = ScreenId::TransferCenter;
    opening.hist = hist;
    // start_sim is captured by value, so the builder keeps its own copy however late it is called.
    opening.build = [shell, start_sim]() { return new TransferCenterScreen(shell->widget(), start_sim); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new TransferCenterScreen(entry, shell->widget()); };
    // Unlike the two free-agent lists above, this page connects the player list's rows without
    // kRowU5.
    opening.connect = [shell](ScreenBase* screen) { connectStandardRows(shell, static_cast<TransferCenterScreen*>(screen), ScreenHost::kPlayerListRows); };
    shell->openScreen(opening);
}

// Opens the second page of the strip that the centre and the summary share. It ignores the
// request's flag and connects kRowL, not the full set of player list rows.
void openTransferSummary(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::TransferSummary;
    opening.hist = hist;
    opening.build = [shell]() { return new TransferSummaryScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new TransferSummaryScreen(entry, shell->widget()); };
    opening.connect = [shell](ScreenBase* screen) {
        connectStandardRows(shell, static_cast<TransferSummaryScreen*>(screen), ScreenHost::kRowL);
    };
    shell->openScreen(opening);
}

// The club on view's expansion-draft protection list and the human club's release of players to meet its
// league's limits; fresh or from the history; on view already, each refreshes.
void openProtectPlayers(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::ProtectPlayers;
    opening.hist = hist;
    opening.build = [shell]() { return new ProtectPlayersScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new ProtectPlayersScreen(entry, shell->widget()); };
    opening.connect = [shell](ScreenBase* screen) {
        connectStandardRows(shell, static_cast<ProtectPlayersScreen*>(screen), ScreenHost::kRowK | ScreenHost::kRowA);
        // This is the second half of a protection that needs confirming: ProtectPlayerSlot puts
        // the question and returns without protecting, and the shell's dialog answers then call
        // FinalizeProtection. Without this connection a confirmed player would stay unprotected.
        QObject::connect(shell->dialogAnswers(), &DialogAnswers::finalizeDraftProtection, static_cast<ProtectPlayersScreen*>(screen),
                &ProtectPlayersScreen::FinalizeProtection);
        // The test covers just the assistant's command, which comes from the bar; the confirmation
        // above is wired even when there is no bar.
        if (shell->upperArea())
            QObject::connect(shell->upperArea(), &UpperArea::kiProtectPlayers, static_cast<ProtectPlayersScreen*>(screen),
                    &ProtectPlayersScreen::AskAssistant);
    };
    shell->openScreen(opening);
}

// Takes kRowK alone, where the protection page adds kRowA, and needs no connections to the bar or
// to the dialog answers.
void openRemovePlayers(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::RemovePlayers;
    opening.hist = hist;
    opening.build = [shell]() { return new RemovePlayersScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new RemovePlayersScreen(entry, shell->widget()); };
    opening.connect = [shell](ScreenBase* screen) { connectStandardRows(shell, static_cast<RemovePlayersScreen*>(screen), ScreenHost::kRowK); };
    shell->openScreen(opening);
}

// Each row ties an opener to the screen it opens, so the ScreenId in the row must be the one the
// opener puts in opening.id. The table is built during static initialisation, so nothing in it may
// need the loaded world; the lambdas just get stored then. The centre and the summary list the
// same two ids in their strips, and their tab numbers are positions in that list: 0 for the
// centre, 1 for the summary. A rebuilt centre is requested with false, whatever bool the lambda
// receives.
const ScreenEntries kEntries{
    {&openContractOffer, Row(ScreenId::ContractOffer, "ContractOfferScreen", S::Nothing, T::Player).refresh(B::AfterTopBar).calls(kAm)
            .rebuiltAsIs([](bool) { return ScreenRequest::contractOffer(); }).r},
    {&openPossibleFreeAgents, Row(ScreenId::PossibleFreeAgents, "PossibleFreeAgentsScreen", S::Refresh, T::Team)
            .rebuilt().r},
    {&openUnsignedDraftees, Row(ScreenId::UnsignedDraftees, "UnsignedDrafteesScreen", S::Refresh, T::Team)
            .rebuilt().r},
    {&openTransferCenter, Row(ScreenId::TransferCenter, "TransferCenterScreen", S::Refresh, T::Team).special().tab(0)
            .rebuilt([](bool) { return ScreenRequest::transferCenter(false); })
            .strip(4, {ScreenId::TransferCenter, ScreenId::TransferSummary}).r},
    {&openTransferSummary, Row(ScreenId::TransferSummary, "TransferSummaryScreen", S::Refresh, T::Team).tab(1)
            .rebuilt()
            .strip(5, {ScreenId::TransferCenter, ScreenId::TransferSummary}).r},
    {&openProtectPlayers, Row(ScreenId::ProtectPlayers, "ProtectPlayersScreen", S::Refresh, T::League).raise().calls(kAm)
            .rebuilt().r},
    {&openRemovePlayers, Row(ScreenId::RemovePlayers, "RemovePlayersScreen", S::Refresh, T::League).raise()
            .rebuiltAsIs().r},
};

}  // namespace
