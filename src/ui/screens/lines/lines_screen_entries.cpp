// The lines editor's entry: the current club's lines on a page.
#include "app/shell/base_screen.h"
#include "app/shell/screen_entries.h"
#include "app/shell/standard_rows.h"

#include "ui/navigation/upper_area.h"
#include "ui/screens/lines/lineup_screen.h"

namespace {

// The lines editor of the current team on a page (0 even strength, 1 power play, 2 penalty kill,
// 3 4 on 4 and 3 on 3, any other value the goalie starts), fresh or from the history slot under the cursor. On
// view already: the page is stored in it and it refreshes.
void openLineup(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const USHORT type = USHORT(r.page);
    BaseScreen::ScreenOpening opening;
    opening.id = ScreenId::Lineup;
    opening.hist = hist;
    opening.build = [shell, type]() { return new LineupScreen(shell, type); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new LineupScreen(entry, shell); };
    // On view already: the screen takes the page of the tab and refreshes (the table's refresh action).
    opening.store = [type](ScreenBase* screen, BaseScreen::ScreenRoad road) {
        if (road == BaseScreen::ScreenRoad::Same)
            static_cast<LineupScreen*>(screen)->setPage(type);
    };
    opening.tab = [](ScreenBase* screen) { return static_cast<LineupScreen*>(screen)->page(); };
    opening.connect = [shell](ScreenBase* screen) {
        shell->connectStandardRows(static_cast<LineupScreen*>(screen), BaseScreen::kRowK | BaseScreen::kRowA | BaseScreen::kRowU5);
        auto* lines = static_cast<LineupScreen*>(screen);
        QObject::connect(lines, &LineupScreen::rolePickerAsked, shell, [shell](USHORT unit, USHORT slot, bool offensive) {
            shell->openDialog(DialogRequest::rolePicker(unit, slot, offensive));
        });
        QObject::connect(lines, &LineupScreen::tacticPickerAsked, shell,
                         [shell](USHORT type) { shell->openDialog(DialogRequest::tacticPicker(type)); });
        // The top bar's lineup commands.
        QObject::connect(shell->topBarRequests(), &TopBarRequests::clearLines, lines, &LineupScreen::ClearLinesSlot);
        QObject::connect(shell->topBarRequests(), &TopBarRequests::askAssistant, lines, &LineupScreen::AskAssistantSlot);
        QObject::connect(shell->topBarRequests(), &TopBarRequests::setupOrg, lines, &LineupScreen::SetupOrgSlot);
    };
    shell->openScreen(opening);
}

const ScreenEntries kEntries{
    {ScreenId::Lineup, &openLineup},
};

}  // namespace
