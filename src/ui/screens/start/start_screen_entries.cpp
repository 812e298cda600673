// The start family's screens: the open game's settings and its faces and pictures page, the credits and the
// achievements' cards.
#include "app/shell/screen_host.h"
#include "app/navigation/screen_row.h"
#include "app/shell/screen_entries.h"

#include "app/navigation/screen_history.h"
#include "ui/screens/start/achievements_screen.h"
#include "ui/screens/start/credits_screen.h"
#include "ui/screens/start/settings_screen.h"
#include "ui/navigation/upper_area.h"

namespace {

using namespace screen_rows;

// The open game's settings on its page 0 (game settings) or 1 (faces and pictures); on view already, the
// page changes. The one-argument form opens page 0.
void openSettings(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int page = r.page;
    ScreenOpening opening;
    opening.id = ScreenId::Settings;
    opening.hist = hist;
    opening.build = [shell, page]() { return new SettingsScreen(shell->widget(), page); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new SettingsScreen(entry, shell->widget()); };
    opening.store = [page](ScreenBase* screen, ScreenRoad road) {
        if (road == ScreenRoad::Same)
            static_cast<SettingsScreen*>(screen)->setPage(page);
    };
    opening.tab = [](ScreenBase* screen) { return static_cast<SettingsScreen*>(screen)->page(); };
    shell->openScreen(opening);
}

// The credits over the whole window, without the top bar; their BACK opens the start screen again.
void openCredits(ScreenHost* shell, const ScreenRequest&)
{
    shell->closeCurrentScreen();
    shell->showUpperArea(false);
    auto* screen = new CreditsScreen(shell->widget());
    screen->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(screen, &CreditsScreen::backAsked, shell->widget(), [shell] { shell->openStartScreen(false); });
    shell->installScreen(screen);
}

// Every achievement as a card, without the top bar. From an open game (the MANAGER menu) its BACK brings the top
// bar and the page it was opened over back; otherwise it leads to the start screen.
void openAchievements(ScreenHost* shell, const ScreenRequest&)
{
    const UpperArea* bar = shell->upperArea();
    const bool fromGame = bar && !bar->isHidden();
    const ScreenBase* before = shell->currentScreen();
    ScreenRequest back = ScreenRequest::home();
    if (before && before->screenId() != ScreenId::Achievements && before->openingRequest().screen != ScreenId::None) {
        back = before->openingRequest();
        back.history = false;  // built afresh, whatever the history's cursor says by then
    }
    shell->closeCurrentScreen();
    shell->showUpperArea(false);
    auto* screen = new AchievementsScreen(shell->widget());
    QObject::connect(screen, &AchievementsScreen::backAsked, shell->widget(), [shell, fromGame, back] {
        if (!fromGame || !shell->upperArea()) {
            shell->openStartScreen(false);
            return;
        }
        shell->showUpperArea(true);
        shell->computeContentArea();
        shell->openScreen(back);
    });
    shell->installScreen(screen);
    screen->updateScreen();
}

const ScreenEntries kEntries{
    {&openSettings, Row(ScreenId::Settings, "SettingsScreen", S::Refresh, T::Settings).valueTab()
            .rebuilt([](bool) { return ScreenRequest::gameSettings(0); })
            .strip(32, {ScreenId::Settings}).r},
    {&openCredits, own(ScreenId::Credits, "CreditsScreen").r},
    {&openAchievements, own(ScreenId::Achievements, "AchievementsScreen").r},
    // The start menu is opened by the program's start and by closing a game, never from a request.
    {nullptr, own(ScreenId::Start, "StartScreen").r},
};

}  // namespace
