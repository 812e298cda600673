// The box score's entry: the sheet of a played game, or of the All-Star game.
#include "app/shell/base_screen.h"
#include "app/shell/screen_entries.h"
#include "app/shell/standard_rows.h"

#include "ui/screens/matchday/boxscore_screen.h"

namespace {

// The box score of the selected game (g_SelectedLeague, g_SelectedGame, g_SelectedTournament).
void openBoxscore(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const bool asg = r.flag;
    BaseScreen::ScreenOpening opening;
    opening.id = ScreenId::Boxscore;
    opening.hist = hist;
    // The flag is set before the first build, which reads the selection; a screen from the history keeps its own.
    opening.build = [shell, asg]() {
        auto* screen = new BoxscoreScreen(shell);
        screen->setAllStar(asg);
        screen->buildWidgets();
        return screen;
    };
    opening.restore = [shell](const ScreenHistoryEntry& entry) {
        auto* screen = new BoxscoreScreen(entry, shell);
        screen->buildWidgets();
        return screen;
    };
    // The player rows ask the navigator for the profile.
    opening.connect = [shell](ScreenBase* screen) {
        shell->connectStandardRows(static_cast<BoxscoreScreen*>(screen), BaseScreen::kRowL);
        shell->connectStandardRows(static_cast<BoxscoreScreen*>(screen), BaseScreen::kRowH);
    };
    shell->openScreen(opening);
}

const ScreenEntries kEntries{
    {ScreenId::Boxscore, &openBoxscore},
};

}  // namespace
