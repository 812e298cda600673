// BaseScreen: opening the box score of a played game.
#include "app/shell/base_screen.h"
#include "app/shell/standard_rows.h"

#include "ui/screens/matchday/boxscore_screen.h"

void BaseScreen::openBoxscoreScreen(bool hist, bool asg)
{
    ScreenOpening opening;
    opening.id = ScreenId::Boxscore;
    opening.hist = hist;
    // The flag is set before the first build, which reads the selection; a screen from the history keeps its own.
    opening.build = [this, asg]() {
        auto* screen = new BoxscoreScreen(this);
        screen->setAllStar(asg);
        screen->buildWidgets();
        return screen;
    };
    opening.restore = [this](const ScreenHistoryEntry& entry) {
        auto* screen = new BoxscoreScreen(entry, this);
        screen->buildWidgets();
        return screen;
    };
    // The player rows ask the navigator for the profile.
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(static_cast<BoxscoreScreen*>(screen), kRowL);
        connectStandardRows(static_cast<BoxscoreScreen*>(screen), kRowH);
    };
    openScreen(opening);
}
