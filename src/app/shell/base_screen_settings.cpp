// BaseScreen: opening the open game's settings screen on either of its pages.
#include "app/shell/base_screen.h"

#include "app/navigation/screen_history.h"
#include "ui/screens/start/settings_screen.h"

// Describes the settings screen to openScreen as a set of callbacks, which capture the page by
// value.
void BaseScreen::openGameSettingsScreen(bool hist, int page)
{
    ScreenOpening opening;
    opening.id = ScreenId::Settings;
    opening.hist = hist;
    opening.build = [this, page]() { return new SettingsScreen(this, page); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new SettingsScreen(entry, this); };
    opening.store = [page](ScreenBase* screen, ScreenRoad road) {
        // A new screen got its page in the constructor and a restored one is left as its entry
        // made it, so only a screen already on view is switched here.
        if (road == ScreenRoad::Same)
            static_cast<SettingsScreen*>(screen)->setPage(page);
    };
    opening.tab = [](ScreenBase* screen) { return static_cast<SettingsScreen*>(screen)->page(); };
    openScreen(opening);
}

// Callers that name no page get page 0.
void BaseScreen::openGameSettingsScreen(bool hist) { openGameSettingsScreen(hist, 0); }
