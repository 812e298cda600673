// BaseScreen: opening the contract offer screen with the top bar's negotiation commands, the club's upcoming
// free agents and unsigned draftees, the free-agent centre with its summary, the expansion-draft protection list
// and the release of players.
#include "app/shell/base_screen.h"

#include "commands/contract_offer.h"
#include "app/navigation/screen_history.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/contracts/contract_offer_screen.h"
#include "ui/screens/contracts/protect_players_screen.h"
#include "ui/screens/contracts/remove_players_screen.h"
#include "ui/screens/contracts/signing_list_screens.h"
#include "ui/screens/contracts/transfer_center_screen.h"

void BaseScreen::openContractOfferScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::ContractOffer;
    opening.hist = hist;
    opening.build = [this]() { return new ContractOfferScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new ContractOfferScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(screen, kRowL | kRowA);
        if (!m_upperArea)
            return;
        connect(static_cast<ContractOfferScreen*>(screen), &ContractOfferScreen::openBackSlot, m_upperArea,
                &UpperArea::BackSlot);
        std::vector<const char*> enables;
        for (const ContractOfferCommand& command : kContractOfferCommands) {
            enables.push_back(command.enableSignal);
            connectCommand(true, command.topBarSignal, screen, command.screenSlot);
        }
        enables.push_back("enableResetChanges(bool)");
        connectTopBarRelays(screen, enables);
        connectCommand(true, "resetContractOfferChanges()", screen, "ResetChanges()");
    };
    openScreen(opening);
}

void BaseScreen::openPossibleFreeAgentsScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::PossibleFreeAgents;
    opening.hist = hist;
    opening.build = [this]() { return new PossibleFreeAgentsScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new PossibleFreeAgentsScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) {
        connectPlayerListRequests(screen);
        connectStandardRows(screen, kRowU5);
    };
    openScreen(opening);
}

void BaseScreen::openUnsignedDrafteesScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::UnsignedDraftees;
    opening.hist = hist;
    opening.build = [this]() { return new UnsignedDrafteesScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new UnsignedDrafteesScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) {
        connectPlayerListRequests(screen);
        connectStandardRows(screen, kRowU5);
    };
    openScreen(opening);
}

void BaseScreen::openTransferCenterScreen(bool hist, bool start_sim)
{
    ScreenOpening opening;
    opening.id = ScreenId::TransferCenter;
    opening.hist = hist;
    opening.build = [this, start_sim]() { return new TransferCenterScreen(this, start_sim); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new TransferCenterScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) { connectPlayerListRequests(screen); };
    openScreen(opening);
}

void BaseScreen::openTransferSummaryScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::TransferSummary;
    opening.hist = hist;
    opening.build = [this]() { return new TransferSummaryScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new TransferSummaryScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(screen, kRowL);
    };
    openScreen(opening);
}
void BaseScreen::openProtectPlayersScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::ProtectPlayers;
    opening.hist = hist;
    opening.build = [this]() { return new ProtectPlayersScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new ProtectPlayersScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(screen, kRowK | kRowA);
        connect(this, &BaseScreen::finalizeDraftProtection, static_cast<ProtectPlayersScreen*>(screen),
                &ProtectPlayersScreen::FinalizeProtection);
        if (m_upperArea)
            connect(m_upperArea, &UpperArea::kiProtectPlayers, static_cast<ProtectPlayersScreen*>(screen),
                    &ProtectPlayersScreen::AskAssistant);
    };
    openScreen(opening);
}

void BaseScreen::openRemovePlayersScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::RemovePlayers;
    opening.hist = hist;
    opening.build = [this]() { return new RemovePlayersScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new RemovePlayersScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) { connectStandardRows(screen, kRowK); };
    openScreen(opening);
}
