// BaseScreen: the lines editor's opening road, its same-screen road and its connections.
#include "app/shell/base_screen.h"
#include "app/shell/standard_rows.h"

#include "ui/navigation/upper_area.h"
#include "ui/screens/lines/lineup_screen.h"

void BaseScreen::openLineupScreen(bool hist, USHORT type)
{
    ScreenOpening opening;
    opening.id = ScreenId::Lineup;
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
        connectStandardRows(static_cast<LineupScreen*>(screen), kRowK | kRowA | kRowU5);
        auto* lines = static_cast<LineupScreen*>(screen);
        connect(lines, &LineupScreen::rolePickerAsked, this, &BaseScreen::openRoleDialog);
        connect(lines, &LineupScreen::tacticPickerAsked, this, &BaseScreen::openTacticDialog);
        // The top bar's lineup commands.
        connect(this, &BaseScreen::clearLines, lines, &LineupScreen::ClearLinesSlot);
        connect(this, &BaseScreen::askAssistant, lines, &LineupScreen::AskAssistantSlot);
        connect(this, &BaseScreen::setupOrg, lines, &LineupScreen::SetupOrgSlot);
    };
    openScreen(opening);
}
