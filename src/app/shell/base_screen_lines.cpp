// BaseScreen: the lines editor's opening road, its same-screen road and its connections.
#include "app/shell/base_screen.h"

#include "app/navigation/object_slots.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/lines/lineup_screen.h"

void BaseScreen::openLineupScreen(bool hist, USHORT type)
{
    ScreenOpening opening;
    opening.id = LineupScreen::kScreenId;
    opening.hist = hist;
    opening.build = [this, type]() { return new LineupScreen(this, type); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new LineupScreen(entry, this); };
    // On view already: the screen takes the page of the tab and refreshes (the table's refresh action).
    opening.store = [type](ScreenBase* screen, ScreenRoad road) {
        if (road == ScreenRoad::Same)
            static_cast<LineupScreen*>(screen)->setPage(type);
    };
    opening.tab = [](ScreenBase* screen) { return static_cast<LineupScreen*>(screen)->page(); };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(screen, kRowP | kRowK | kRowM | kRowR | kRowA | kRowU5);
        // The squad strip's other screens and the player menu's trade offer; the staff request opens the club's
        // staff. A screen that is not built yet stays unconnected until it is.
        connectRequests(screen, presentRequests(this, {"openRosterScreen(bool,int,int)", "openScoutingScreen(bool)",
                                                       "openFinanceScreen(bool)", "openTacticScreen(bool)",
                                                       "openTradeOfferScreen(bool)"}));
        if (hasSlot(this, "openTeamStaffScreen(bool)"))
            connectRequests(screen, {"openStaffScreen(bool)"});
        // The player menu's contract offer is the top bar's, as on the roster.
        if (m_upperArea && hasSlot(m_upperArea, "openContractOfferScreenSlot(bool)"))
            connectTopBarRequests(screen, {"openOfferContractScreen(bool)"});
        connect(screen, SIGNAL(openRoleDialog(USHORT, USHORT, bool)), this, SLOT(openRoleDialog(USHORT, USHORT, bool)));
        connect(screen, SIGNAL(openTacticDialog(USHORT)), this, SLOT(openTacticDialog(USHORT)));
        // The top bar's lineup commands.
        connectCommand(false, "clearLines()", screen, "ClearLinesSlot()");
        connectCommand(false, "askAssistant()", screen, "AskAssistantSlot()");
        connectCommand(false, "setupOrg()", screen, "SetupOrgSlot()");
    };
    openScreen(opening);
}
