// The game settings' entry: the open game's settings and its faces and pictures page.
#include "app/shell/base_screen.h"
#include "app/shell/screen_entries.h"

#include "app/navigation/screen_history.h"
#include "ui/screens/start/settings_screen.h"

namespace {

// The open game's settings on its page 0 (game settings) or 1 (faces and pictures); on view already, the
// page changes. The one-argument form opens page 0.
void openSettings(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int page = r.page;
    BaseScreen::ScreenOpening opening;
    opening.id = ScreenId::Settings;
    opening.hist = hist;
    opening.build = [shell, page]() { return new SettingsScreen(shell, page); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new SettingsScreen(entry, shell); };
    opening.store = [page](ScreenBase* screen, BaseScreen::ScreenRoad road) {
        if (road == BaseScreen::ScreenRoad::Same)
            static_cast<SettingsScreen*>(screen)->setPage(page);
    };
    opening.tab = [](ScreenBase* screen) { return static_cast<SettingsScreen*>(screen)->page(); };
    shell->openScreen(opening);
}

const ScreenEntries kEntries{
    {ScreenId::Settings, &openSettings},
};

}  // namespace
