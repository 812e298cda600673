// The team pages' entries: the club's home page, data sheet, transaction log and depth chart, opened from their requests.
#include "app/shell/screen_host.h"
#include "app/shell/dialog_answers.h"
#include "app/navigation/screen_row.h"
#include "app/shell/screen_entries.h"
#include "app/shell/standard_rows.h"

#include "app/navigation/screen_history.h"
#include "ui/screens/team/team_edit_screen.h"
#include "ui/screens/player/player_edit_screen.h"
#include "ui/screens/player/personal_edit_screen.h"
#include "app/navigation/app_globals.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/team/depth_charts_screen.h"
#include "ui/screens/team/team_data_screen.h"
#include "ui/screens/team/team_home_screen.h"
#include "ui/screens/team/team_info_screen.h"
#include "ui/screens/team/team_transactions_screen.h"

namespace {

using namespace screen_rows;

// The home page, the data sheet, the transaction log and the depth chart of the
// club on view; fresh or from the history slot under the cursor.
void openTeamHome(ScreenHost* shell, const ScreenRequest& r)
{
    // Read out of the request now; the callbacks below capture only the shell, so none of them
    // refers to the request after this function returns.
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::TeamHome;
    opening.hist = hist;
    // The shell pointer is captured by value, so the callback may run after this function has
    // ended, as long as the shell itself lives. The new screen gets the shell's widget as its Qt
    // parent.
    opening.build = [shell]() { return new TeamHomeScreen(shell->widget()); };
    // The counterpart of build: it uses the constructor that reads the stored values from the
    // entry instead of starting fresh.
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new TeamHomeScreen(entry, shell->widget()); };
    // The cast is unchecked. It holds because build and restore above both create a
    // TeamHomeScreen, so a change of class must be made in all three callbacks.
    opening.connect = [shell](ScreenBase* screen) {
        connectStandardRows(shell, static_cast<TeamHomeScreen*>(screen), ScreenHost::kRowL | ScreenHost::kRowU5);
    };
    shell->openScreen(opening);
}

// Same pattern as the home page. The id, the class in build and restore, and the cast in connect
// belong together and change together.
void openTeamData(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::TeamData;
    opening.hist = hist;
    opening.build = [shell]() { return new TeamDataScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new TeamDataScreen(entry, shell->widget()); };
    opening.connect = [shell](ScreenBase* screen) {
        connectStandardRows(shell, static_cast<TeamDataScreen*>(screen), ScreenHost::kRowL | ScreenHost::kRowU5);
    };
    shell->openScreen(opening);
}

// Differs from the home page and data sheet in its connections: it asks for kRowG besides kRowL
// and kRowU5.
void openTeamTransactions(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::TeamTransactions;
    opening.hist = hist;
    opening.build = [shell]() { return new TeamTransactionsScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new TeamTransactionsScreen(entry, shell->widget()); };
    opening.connect = [shell](ScreenBase* screen) {
        connectStandardRows(shell, static_cast<TeamTransactionsScreen*>(screen), ScreenHost::kRowL | ScreenHost::kRowG | ScreenHost::kRowU5);
    };
    shell->openScreen(opening);
}

// The depth chart asks for kRowK alone, without the kRowU5 that the other pages here take.
void openDepthCharts(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::DepthCharts;
    opening.hist = hist;
    opening.build = [shell]() { return new DepthChartsScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new DepthChartsScreen(entry, shell->widget()); };
    opening.connect = [shell](ScreenBase* screen) { connectStandardRows(shell, static_cast<DepthChartsScreen*>(screen), ScreenHost::kRowK); };
    shell->openScreen(opening);
}

// Besides the standard rows the editor needs two connections of its own, which carry a colour to
// the dialog and back.
void openTeamEdit(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::TeamEdit;
    opening.hist = hist;
    opening.build = [shell]() { return new TeamEditScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new TeamEditScreen(entry, shell->widget()); };
    opening.connect = [shell](ScreenBase* screen) {
        connectStandardRows(shell, static_cast<TeamEditScreen*>(screen), ScreenHost::kRowU5);
        // The colour dialog is the shell's; its choice comes back to the editor.
        auto* editor = static_cast<TeamEditScreen*>(screen);
        // The colour travels in the request as one packed 32-bit value with its alpha; opaque red,
        // for example, becomes 0xffff0000. With the shell's widget as context, the connection ends
        // when either that widget or the editor is destroyed.
        QObject::connect(editor, &TeamEditScreen::openColorPicker, shell->widget(),
                         [shell](QColor colour) { shell->openDialog(DialogRequest::colourPicker(colour.rgba())); });
        // The way back: the chosen colour reaches the editor's slot. The editor is the receiver,
        // so Qt drops the connection when it is destroyed and a later choice cannot call a deleted
        // screen.
        QObject::connect(shell->dialogAnswers(), &DialogAnswers::colorSelected, editor, &TeamEditScreen::colorSelected);
    };
    shell->openScreen(opening);
}

// Pairs each opener with the row that describes its screen; the openers are reached through this
// table and not called by name elsewhere here. The ScreenId in a row must be the one its opener
// puts into the ScreenOpening. The home page and the data sheet also take a tab, 0 and 2, and a
// strip, while the transaction log alone sets a refresh mode.
const ScreenEntries kEntries{
    {&openTeamEdit, Row(ScreenId::TeamEdit, "TeamEditScreen", S::Refresh, T::Team)
            .rebuilt().r},
    {&openTeamHome, Row(ScreenId::TeamHome, "TeamHomeScreen", S::Main, T::Team).tab(0, TabRoads::BuiltOnly)
            .rebuiltAsIs()
            .strip(43, {}).r},
    {&openTeamData, Row(ScreenId::TeamData, "TeamDataScreen", S::Main, T::Team).tab(2, TabRoads::BuiltOnly)
            .rebuilt()
            .strip(48, {}).r},
    {&openTeamTransactions, Row(ScreenId::TeamTransactions, "TeamTransactionsScreen", S::Refresh, T::Team).refresh(B::AfterShow)
            .rebuilt().r},
    {&openDepthCharts, Row(ScreenId::DepthCharts, "DepthChartsScreen", S::Refresh, T::Team)
            .rebuilt().r},
};

}  // namespace
