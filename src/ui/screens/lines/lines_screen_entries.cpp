// The lines editor's entry: the current club's lines on a page.
#include "app/shell/screen_host.h"
#include "app/shell/top_bar_requests.h"
#include "app/navigation/screen_row.h"
#include "app/shell/screen_entries.h"
#include "app/shell/standard_rows.h"

#include "ui/navigation/upper_area.h"
#include "ui/screens/lines/lineup_screen.h"

namespace {

using namespace screen_rows;

// The lines editor of the current team on a page (0 even strength, 1 power play, 2 penalty kill,
// 3 4 on 4 and 3 on 3, any other value the goalie starts), fresh or from the history slot under the cursor. On
// view already: the page is stored in it and it refreshes.
void openLineup(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const USHORT type = USHORT(r.page);
    ScreenOpening opening;
    opening.id = ScreenId::Lineup;
    opening.hist = hist;
    opening.build = [shell, type]() { return new LineupScreen(shell->widget(), type); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new LineupScreen(entry, shell->widget()); };
    // On view already: the screen takes the page of the tab and refreshes (the table's refresh action).
    opening.store = [type](ScreenBase* screen, ScreenRoad road) {
        if (road == ScreenRoad::Same)
            static_cast<LineupScreen*>(screen)->setPage(type);
    };
    opening.tab = [](ScreenBase* screen) { return static_cast<LineupScreen*>(screen)->page(); };
    opening.connect = [shell](ScreenBase* screen) {
        connectStandardRows(shell, static_cast<LineupScreen*>(screen), ScreenHost::kRowK | ScreenHost::kRowA | ScreenHost::kRowU5);
        auto* lines = static_cast<LineupScreen*>(screen);
        QObject::connect(lines, &LineupScreen::rolePickerAsked, shell->widget(), [shell](USHORT unit, USHORT slot, bool offensive) {
            shell->openDialog(DialogRequest::rolePicker(unit, slot, offensive));
        });
        QObject::connect(lines, &LineupScreen::tacticPickerAsked, shell->widget(),
                         [shell](USHORT type) { shell->openDialog(DialogRequest::tacticPicker(type)); });
        // The top bar's lineup commands.
        QObject::connect(shell->topBarRequests(), &TopBarRequests::clearLines, lines, &LineupScreen::ClearLinesSlot);
        QObject::connect(shell->topBarRequests(), &TopBarRequests::askAssistant, lines, &LineupScreen::AskAssistantSlot);
        QObject::connect(shell->topBarRequests(), &TopBarRequests::setupOrg, lines, &LineupScreen::SetupOrgSlot);
    };
    shell->openScreen(opening);
}

const ScreenEntries kEntries{
    {&openLineup, Row(ScreenId::Lineup, "LineupScreen", S::Refresh, T::Team).valueTab().raise().calls(kAm)
            .rebuilt([](bool) { return ScreenRequest::lineup(0); })
            .strip(1, {ScreenId::Lineup}).r},
};

}  // namespace
