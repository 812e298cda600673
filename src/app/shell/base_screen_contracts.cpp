// BaseScreen: opening the contract offer screen and joining it to the top bar's negotiation commands.
#include "app/shell/base_screen.h"

#include "app/contracts/contract_offer.h"
#include "app/navigation/object_slots.h"
#include "foundation/screen_history.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/contracts/contract_offer_screen.h"

void BaseScreen::openContractOfferScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = kContractOfferScreenId;
    opening.hist = hist;
    opening.build = [this]() { return new ContractOfferScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new ContractOfferScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(screen, kRowL | kRowP | kRowM | kRowA);
        std::vector<const char*> requests;
        for (const char* signal : {"openHomeScreen(bool)", "openRosterScreen(bool,int,int)",
                                   "openQuestionDialog(int,QString)"})
            if (hasSlot(this, signal))
                requests.push_back(signal);
        connectRequests(screen, requests);
        if (!m_upperArea)
            return;
        connect(screen, SIGNAL(openBackSlot()), m_upperArea, SLOT(BackSlot()));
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
