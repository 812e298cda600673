// BaseScreen: opening the league history screens, the Hall of Fame and the award winners.
#include "app/shell/base_screen.h"

#include "app/navigation/object_slots.h"
#include "foundation/screen_history.h"
#include "ui/screens/history/hof_screen.h"
#include "ui/screens/history/league_history_awards_screen.h"

void BaseScreen::openHofScreen(bool hist, int mode)
{
    ScreenOpening opening;
    opening.id = kHofScreenId;
    opening.hist = hist;
    opening.build = [this]() { return new HofScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new HofScreen(entry, this); };
    opening.store = [mode](ScreenBase* screen, ScreenRoad road) {
        // A fresh screen starts with the skaters; the mode switches the list on view.
        if (road == ScreenRoad::Same)
            static_cast<HofScreen*>(screen)->setMode(mode & 0xFFFF);
    };
    opening.tab = [](ScreenBase* screen) { return static_cast<HofScreen*>(screen)->mode(); };
    opening.connect = [this](ScreenBase* screen) { connectStandardRows(screen, kRowP); };
    openScreen(opening);
}

void BaseScreen::openLeagueHistoryAwardsScreen(bool hist, int screen_state)
{
    ScreenOpening opening;
    opening.id = kLeagueHistoryAwardsScreenId;
    opening.hist = hist;
    opening.build = [this]() { return new LeagueHistoryAwardsScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new LeagueHistoryAwardsScreen(entry, this); };
    opening.store = [screen_state](ScreenBase* screen, ScreenRoad road) {
        auto* awards = static_cast<LeagueHistoryAwardsScreen*>(screen);
        if (road == ScreenRoad::Same)
            return;  // the group on view stays
        // Back and next bring the group that was on view; only a fresh request chooses one.
        if (road == ScreenRoad::Fresh)
            awards->setAwardGroup(screen_state);
        awards->buildUi();
    };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(screen, kRowL | kRowU10);
        if (hasSlot(this, "openStaffInfoScreen(bool)"))
            connect(screen, SIGNAL(openStaffInfoScreen(bool)), this, SLOT(openStaffInfoScreen(bool)));
    };
    openScreen(opening);
}
