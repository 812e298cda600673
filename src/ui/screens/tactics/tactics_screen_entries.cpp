// The tactics pages' entries: tactics, game plan and tactic templates, with the top bar's template commands.
#include "app/shell/screen_host.h"
#include "app/shell/top_bar_requests.h"
#include "app/navigation/screen_row.h"
#include "app/shell/screen_entries.h"
#include "app/shell/standard_rows.h"

#include "ui/dialogs/role_picker_dialogs.h"
#include "ui/dialogs/tactic_picker_dialogs.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/tactics/tactic_depth_charts_screen.h"
#include "ui/screens/tactics/tactic_templates_screen.h"
#include "ui/screens/tactics/tactics_screen.h"

namespace {

using namespace screen_rows;

// The tactics screen and the game plan screen of the team on view.
void openTactics(ScreenHost* shell, const ScreenRequest& r)
{
    // The three openers of this file follow one pattern: they fill a ScreenOpening with the id,
    // the history flag and three callbacks, then hand it to openScreen. The callbacks capture the
    // shell pointer alone, so nothing in the opening refers to the request once the opener has
    // returned.
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::Tactics;
    opening.hist = hist;
    // Two ways to make the same screen: build starts it fresh, restore uses the constructor that
    // takes a history entry. Both must return a TacticsScreen, because connect casts to that type
    // without a check.
    opening.build = [shell]() { return new TacticsScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new TacticsScreen(entry, shell->widget()); };
    opening.connect = [shell](ScreenBase* screen) {
        connectStandardRows(shell, static_cast<TacticsScreen*>(screen), ScreenHost::kRowL | ScreenHost::kRowK);
        auto* tactics = static_cast<TacticsScreen*>(screen);
        // The top bar's save and template choice, relayed by shell shell.
        QObject::connect(shell->topBarRequests(), &TopBarRequests::saveTacticsChosen, tactics, &TacticsScreen::SaveSettingsSlot);
        // The screen is the receiver of these connections, so Qt drops them when it is destroyed,
        // and a later request from the top bar does not call into a deleted screen.
        QObject::connect(shell->topBarRequests(), &TopBarRequests::SelectTacticTemplate, tactics, &TacticsScreen::SelectTemplateSlot);
        // The shell may have no upper area; the screen then opens without the link that lets it
        // switch the template menu on and off.
        if (shell->upperArea()) {
            QObject::connect(tactics, &TacticsScreen::enableTacticTemplateMenu, shell->upperArea(),
                    &UpperArea::enableTacticTemplateMenuSlot);
            QObject::connect(tactics, &TacticsScreen::disableTacticTemplateMenu, shell->upperArea(),
                    &UpperArea::disableTacticTemplateMenuSlot);
        }
    };
    shell->openScreen(opening);
}

void openTacticDepthCharts(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::TacticDepthCharts;
    opening.hist = hist;
    opening.build = [shell]() { return new TacticDepthChartsScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new TacticDepthChartsScreen(entry, shell->widget()); };
    // This page takes the standard rows only. It is not connected to the save and template
    // requests, so those reach no slot of it through this opener.
    opening.connect = [shell](ScreenBase* screen) { connectStandardRows(shell, static_cast<TacticDepthChartsScreen*>(screen), ScreenHost::kRowK); };
    shell->openScreen(opening);
}

// The tactic template editor.
void openTacticTemplates(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::TacticTemplates;
    opening.hist = hist;
    opening.build = [shell]() { return new TacticTemplatesScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new TacticTemplatesScreen(entry, shell->widget()); };
    opening.connect = [shell](ScreenBase* screen) {
        connectStandardRows(shell, static_cast<TacticTemplatesScreen*>(screen), ScreenHost::kRowK);
        auto* templates = static_cast<TacticTemplatesScreen*>(screen);
        // The lambda calls the slot without arguments. Naming templates as the context object ends
        // the connection with the screen, so the captured pointer is not used after deletion.
        QObject::connect(shell->topBarRequests(), &TopBarRequests::saveTacticsChosen, templates, [templates] { templates->SaveSettingsSlot(); });
        QObject::connect(shell->topBarRequests(), &TopBarRequests::removeTacticsChosen, templates, &TacticTemplatesScreen::RemoveTemplateSlot);
        QObject::connect(shell->topBarRequests(), &TopBarRequests::exportTacticsChosen, templates, &TacticTemplatesScreen::ExportSettingsSlot);
        QObject::connect(shell->topBarRequests(), &TopBarRequests::SelectTacticTemplate, templates, &TacticTemplatesScreen::SelectTemplateSlot);
        // Signals run both ways here: save-as, new, copy and import go from the upper area to the
        // editor, while the editor tells the upper area to enable, disable or update its template
        // menu.
        if (shell->upperArea()) {
            QObject::connect(shell->upperArea(), &UpperArea::saveTacticsAsChosen, templates, &TacticTemplatesScreen::SaveAsSlot);
            QObject::connect(shell->upperArea(), &UpperArea::openNewTacticTemplate, templates,
                    &TacticTemplatesScreen::NewTacticTemplateSlot);
            QObject::connect(shell->upperArea(), &UpperArea::openCopyTacticTemplate, templates,
                    &TacticTemplatesScreen::CopyTacticTemplate);
            QObject::connect(shell->upperArea(), &UpperArea::importTacticTemplate, templates,
                    &TacticTemplatesScreen::importTacticTemplateSlot);
            QObject::connect(templates, &TacticTemplatesScreen::enableTacticTemplateMenu, shell->upperArea(),
                    &UpperArea::enableTacticTemplateMenuSlot);
            QObject::connect(templates, &TacticTemplatesScreen::disableTacticTemplateMenu, shell->upperArea(),
                    &UpperArea::disableTacticTemplateMenuSlot);
            QObject::connect(templates, &TacticTemplatesScreen::updateTacticTemplateMenu, shell->upperArea(),
                    &UpperArea::updateTacticTemplateMenu);
        }
    };
    shell->openScreen(opening);
}

// Each row ties an opener to the description of its screen. The tab numbers 0, 1 and 2 match the
// positions in the strip list, which is written out three times, so a page added or moved needs
// the same change in each row. kTemplateMenuRule stands on the two pages whose connect callback
// wires the menu's enable and disable signals; the depth charts page has kCallsAlsoBeforeFill in
// its place.
const ScreenEntries kEntries{
    {&openTactics, Row(ScreenId::Tactics, "TacticsScreen", S::Keep, T::Team).tab(0, TabRoads::Every).calls(kAm | kTm | kTemplateMenuRule)
            .rebuilt()
            .strip(35, {ScreenId::Tactics, ScreenId::TacticDepthCharts, ScreenId::TacticTemplates}).r},
    {&openTacticDepthCharts, Row(ScreenId::TacticDepthCharts, "TacticDepthChartsScreen", S::Keep, T::Team).tab(1, TabRoads::Every).calls(kAm | kTm | kCallsAlsoBeforeFill)
            .rebuilt()
            .strip(35, {ScreenId::Tactics, ScreenId::TacticDepthCharts, ScreenId::TacticTemplates}).r},
    {&openTacticTemplates, Row(ScreenId::TacticTemplates, "TacticTemplatesScreen", S::Keep, T::Team).tab(2, TabRoads::Every).calls(kAm | kTm | kTemplateMenuRule)
            .rebuilt()
            .strip(35, {ScreenId::Tactics, ScreenId::TacticDepthCharts, ScreenId::TacticTemplates}).r},
};

}  // namespace
