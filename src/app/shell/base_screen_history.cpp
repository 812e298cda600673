// BaseScreen: opening the league history screens, the Hall of Fame and the award winners.
#include "app/shell/base_screen.h"

#include "app/shell/page_opening.h"
#include "app/navigation/screen_history.h"
#include "ui/screens/history/hof_screen.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/history/league_history_awards_screen.h"
#include "ui/screens/history/league_history_screens.h"
#include "ui/screens/league/league_data_screen.h"

// Opens the league history pages, each through a ScreenOpening passed to openScreen(). Some get
// theirs from pageOpening(), the others fill in build and restore themselves. Where the caller
// also chooses a mode, group or kind, a store step looks at the ScreenRoad to decide whether that
// choice applies. The tab and year callbacks ask the screen itself, since a page restored from
// history need not show what the caller's arguments say.
void BaseScreen::openLeagueHistoryCareerScreen(bool hist)
{
    ScreenOpening opening = pageOpening<LeagueHistoryCareerScreen>(
        this, ScreenId::LeagueHistoryCareer, hist, kLeagueHistoryPageRows);
    openScreen(opening);
}

void BaseScreen::openLeagueHistorySeasonScreen(bool hist, int year)
{
    ScreenOpening opening = pageOpening<LeagueHistorySeasonScreen>(
        this, ScreenId::LeagueHistorySeason, hist, kLeagueHistoryPageRows, year);
    opening.year = year;
    // The static_cast is unchecked, so the class named here must stay the one given to
    // pageOpening() above.
    opening.screenYear = [](ScreenBase* screen) { return static_cast<LeagueHistorySeasonScreen*>(screen)->year(); };
    openScreen(opening);
}

void BaseScreen::openHofScreen(bool hist, int mode)
{
    ScreenOpening opening;
    opening.id = ScreenId::Hof;
    opening.hist = hist;
    opening.build = [this]() { return new HofScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new HofScreen(entry, this); };
    // The constructor is not given the mode, so a fresh screen ignores it. The mask keeps the low
    // 16 bits: 1 stays 1, while -1 would become 65535.
    opening.store = [mode](ScreenBase* screen, ScreenRoad road) {
        // A fresh screen starts with the skaters; the mode switches the list on view.
        if (road == ScreenRoad::Same)
            static_cast<HofScreen*>(screen)->setMode(mode & 0xFFFF);
    };
    opening.tab = [](ScreenBase* screen) { return static_cast<HofScreen*>(screen)->mode(); };
    openScreen(opening);
}

void BaseScreen::openLeagueHistoryAwardsScreen(bool hist, int screen_state)
{
    ScreenOpening opening;
    opening.id = ScreenId::LeagueHistoryAwards;
    opening.hist = hist;
    opening.build = [this]() { return new LeagueHistoryAwardsScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new LeagueHistoryAwardsScreen(entry, this); };
    // The requested screen_state counts on the Fresh road only. For example, a request for group 2
    // while the screen is on view changes nothing, and going back to the screen builds it with its
    // restored group.
    opening.store = [screen_state](ScreenBase* screen, ScreenRoad road) {
        auto* awards = static_cast<LeagueHistoryAwardsScreen*>(screen);
        if (road == ScreenRoad::Same)
            return;  // the group on view stays
        // Back and next bring the group that was on view; only a fresh request chooses one.
        if (road == ScreenRoad::Fresh)
            awards->setAwardGroup(screen_state);
        // Comes after setAwardGroup(), so that the page is built for the group just chosen.
        awards->buildUi();
    };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(static_cast<LeagueHistoryAwardsScreen*>(screen), kRowL | kRowU10);
    };
    openScreen(opening);
}

void BaseScreen::openLeagueHistorySeasonStandingsScreen(bool hist, int year)
{
    ScreenOpening opening = pageOpening<LeagueHistorySeasonStandingsScreen>(
        this, ScreenId::LeagueHistorySeasonStandings, hist, kLeagueHistoryPageRows, year);
    opening.year = year;
    opening.screenYear = [](ScreenBase* screen) {
        return static_cast<LeagueHistorySeasonStandingsScreen*>(screen)->year();
    };
    openScreen(opening);
}

void BaseScreen::openLeagueDataScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::LeagueData;
    opening.hist = hist;
    opening.build = [this]() { return new LeagueDataScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new LeagueDataScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(static_cast<LeagueDataScreen*>(screen), kRowL | kRowU10);
    };
    openScreen(opening);
}

void BaseScreen::openLeagueHistorySeasonPlayoffsScreen(bool hist, int year, int kind)
{
    ScreenOpening opening = pageOpening<LeagueHistorySeasonPlayoffsScreen>(
        this, ScreenId::LeagueHistorySeasonPlayoffs, hist, kLeagueHistoryPageRows, year, kind);
    opening.year = year;
    // Only the kind is handed over in this step; the year of a page on view is not touched by it.
    opening.store = [kind](ScreenBase* screen, ScreenRoad road) {
        // On view already: another competition of the same season.
        if (road == ScreenRoad::Same)
            static_cast<LeagueHistorySeasonPlayoffsScreen*>(screen)->setKind(kind);
    };
    opening.tab = [](ScreenBase* screen) {
        // The season strip's tab of each kind (playoffs, pre-playoffs, interleague, relegation); 1 is the
        // standings' tab and 2 the draft's.
        static const int kTabOfKind[] = {3, 4, 5, 6};
        // The kind indexes the table, so its range is checked first: 0 gives tab 3, 3 gives tab 6,
        // and -1 or 4 falls back to 3, the playoffs tab.
        const int kind = static_cast<LeagueHistorySeasonPlayoffsScreen*>(screen)->kind();
        return kind >= 0 && kind < 4 ? kTabOfKind[kind] : 3;
    };
    opening.screenYear = [](ScreenBase* screen) {
        return static_cast<LeagueHistorySeasonPlayoffsScreen*>(screen)->year();
    };
    openScreen(opening);
}
