// BaseScreen: opening the contract offer screen with the top bar's negotiation commands, the club's upcoming
// free agents and unsigned draftees, the free-agent centre with its summary, the expansion-draft protection list
// and the release of players.
#include "app/shell/base_screen.h"
#include "app/shell/standard_rows.h"

#include "commands/contract_offer.h"
#include "app/navigation/screen_history.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/contracts/contract_offer_screen.h"
#include "ui/screens/contracts/protect_players_screen.h"
#include "ui/screens/contracts/remove_players_screen.h"
#include "ui/screens/contracts/signing_list_screens.h"
#include "ui/screens/contracts/transfer_center_screen.h"

// Opens the contract offer screen by filling a ScreenOpening and passing it to openScreen, the
// pattern every opener below follows. The negotiation commands live in the top bar's menu while
// their work is done by the screen, so the connect part wires the two in both directions.
void BaseScreen::openContractOfferScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::ContractOffer;
    opening.hist = hist;
    // Two ways to make the same screen: build starts a new one, restore makes one from a history
    // entry. Both must return a ContractOfferScreen, because connect casts to that type without a
    // check.
    opening.build = [this]() { return new ContractOfferScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new ContractOfferScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) {
        // The rows are connected before the top bar is tested, so they answer even in a window
        // without one.
        connectStandardRows(static_cast<ContractOfferScreen*>(screen), kRowL | kRowA);
        if (!m_upperArea)
            return;
        auto* offer = static_cast<ContractOfferScreen*>(screen);
        UpperArea* bar = m_upperArea;
        // These connections belong to this one screen. Qt drops them when the screen is destroyed,
        // so a later screen starts with its own set and a menu command isn't handled twice.
        connect(offer, &ContractOfferScreen::openBackSlot, bar, &UpperArea::BackSlot);
        // The negotiation commands of the action menu, each with the screen's signal that enables its entry.
        connect(bar, &UpperArea::meetContractDemand, offer, &ContractOfferScreen::MeetDemand);
        connect(bar, &UpperArea::askForRespond, offer, &ContractOfferScreen::AskForRespond);
        // The submit command runs the screen's ContinueSlot; the offer sheet has a command and a
        // slot of its own two lines down.
        connect(bar, &UpperArea::submitContractOffer, offer, &ContractOfferScreen::ContinueSlot);
        connect(bar, &UpperArea::matchOfferSheet, offer, &ContractOfferScreen::MatchOfferSheetSlot);
        connect(bar, &UpperArea::submitContractOfferSheet, offer, &ContractOfferScreen::SubmitOfferSheetSlot);
        // From here the direction turns: the screen tells the bar about each entry. A new
        // negotiation command needs both halves, the bar's command to the screen and the screen's
        // enable signal to the bar.
        connect(offer, &ContractOfferScreen::enableMeedDemand, bar, &UpperArea::enableMeedDemand);
        connect(offer, &ContractOfferScreen::enableAskForResponse, bar, &UpperArea::enableAskForResponse);
        connect(offer, &ContractOfferScreen::enableSubmitOffer, bar, &UpperArea::enableSubmitOffer);
        connect(offer, &ContractOfferScreen::enableMatchOffer, bar, &UpperArea::enableMatchOffer);
        connect(offer, &ContractOfferScreen::enableSubmitOfferSheet, bar, &UpperArea::enableSubmitOfferSheet);
        connect(offer, &ContractOfferScreen::enableResetChanges, bar, &UpperArea::enableResetChanges);
        connect(bar, &UpperArea::resetContractOfferChanges, offer, &ContractOfferScreen::ResetChanges);
    };
    openScreen(opening);
}

// Opens the list of possible free agents. Its connect part makes two calls on the same screen, one
// for the player list's rows and one for kRowU5, and needs no top bar.
void BaseScreen::openPossibleFreeAgentsScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::PossibleFreeAgents;
    opening.hist = hist;
    opening.build = [this]() { return new PossibleFreeAgentsScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new PossibleFreeAgentsScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(static_cast<PossibleFreeAgentsScreen*>(screen), kPlayerListRows);
        connectStandardRows(static_cast<PossibleFreeAgentsScreen*>(screen), kRowU5);
    };
    openScreen(opening);
}

// Opens the unsigned draftees with the same row connections as the possible free agents, so a
// change to the row handling of one list usually concerns the other.
void BaseScreen::openUnsignedDrafteesScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::UnsignedDraftees;
    opening.hist = hist;
    opening.build = [this]() { return new UnsignedDrafteesScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new UnsignedDrafteesScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(static_cast<UnsignedDrafteesScreen*>(screen), kPlayerListRows);
        connectStandardRows(static_cast<UnsignedDrafteesScreen*>(screen), kRowU5);
    };
    openScreen(opening);
}

// Opens the free-agent centre. The start_sim flag reaches a newly built screen alone: with
// start_sim true, build passes true to the constructor, while restore passes just the history
// entry and the flag has no effect.
void BaseScreen::openTransferCenterScreen(bool hist, bool start_sim)
{
    ScreenOpening opening;
    opening.id = ScreenId::TransferCenter;
    opening.hist = hist;
    // start_sim is captured by value, so the lambda doesn't depend on this function's parameter
    // still existing when it runs.
    opening.build = [this, start_sim]() { return new TransferCenterScreen(this, start_sim); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new TransferCenterScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) { connectStandardRows(static_cast<TransferCenterScreen*>(screen), kPlayerListRows); };
    openScreen(opening);
}

// Opens the summary of the free-agent centre as a screen with its own id and history entry; it
// connects kRowL instead of the centre's full player list rows.
void BaseScreen::openTransferSummaryScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::TransferSummary;
    opening.hist = hist;
    opening.build = [this]() { return new TransferSummaryScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new TransferSummaryScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(static_cast<TransferSummaryScreen*>(screen), kRowL);
    };
    openScreen(opening);
}
// Opens the expansion-draft protection list. Besides its rows, the screen listens to two senders:
// the shell for finalizing the protection and the top bar for the assistant's help.
void BaseScreen::openProtectPlayersScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::ProtectPlayers;
    opening.hist = hist;
    opening.build = [this]() { return new ProtectPlayersScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new ProtectPlayersScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(static_cast<ProtectPlayersScreen*>(screen), kRowK | kRowA);
        // This signal comes from the shell itself, so it is connected outside the top bar test and
        // finalizing works without a bar.
        connect(this, &BaseScreen::finalizeDraftProtection, static_cast<ProtectPlayersScreen*>(screen),
                &ProtectPlayersScreen::FinalizeProtection);
        // The assistant is asked through the top bar's command, which exists just while there is a
        // bar.
        if (m_upperArea)
            connect(m_upperArea, &UpperArea::kiProtectPlayers, static_cast<ProtectPlayersScreen*>(screen),
                    &ProtectPlayersScreen::AskAssistant);
    };
    openScreen(opening);
}

// Opens the release of players. It connects kRowK alone, without the kRowA of the protection list,
// and takes no commands from the shell or the top bar here.
void BaseScreen::openRemovePlayersScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::RemovePlayers;
    opening.hist = hist;
    opening.build = [this]() { return new RemovePlayersScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new RemovePlayersScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) { connectStandardRows(static_cast<RemovePlayersScreen*>(screen), kRowK); };
    openScreen(opening);
}
