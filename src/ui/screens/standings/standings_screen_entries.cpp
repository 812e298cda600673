// The standings' entry, with the strip's page tabs and the top bar of the league or tournament.
#include "app/shell/screen_host.h"
#include "app/navigation/screen_row.h"
#include "app/shell/screen_entries.h"
#include "app/shell/standard_rows.h"

#include "app/navigation/screen_history.h"
#include "app/navigation/screen_opening.h"
#include "app/standings/standings_rows.h"
#include "database/database.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/standings/standings_screen.h"
#include "world/teams/team.h"

namespace {

using namespace screen_rows;

// The standings of the selected league (page 9: of the selected tournament). A screen just built takes the
// pages the menus ask for (0, 1, 2, 3 and 9), the screen on view any page (0 to 9); other values keep its page.
void openStandings(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int mode = r.page;
    ScreenOpening opening;
    opening.id = ScreenId::Standings;
    opening.hist = hist;
    opening.build = [shell]() { return new StandingsScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new StandingsScreen(entry, shell->widget()); };
    opening.fits = [](const ScreenHistoryEntry& entry) { return isStandingsPage(historyInt(entry, 1, -1)); };
    opening.store = [mode](ScreenBase* screen, ScreenRoad road) {
        const int page = standingsModeToSet(mode, road == ScreenRoad::Same);
        if (page >= 0)
            static_cast<StandingsScreen*>(screen)->setMode(page);
    };
    opening.tab = [](ScreenBase* screen) { return static_cast<StandingsScreen*>(screen)->mode(); };
    opening.topBar = [shell](ScreenBase* screen) {
        if (!shell->upperArea())
            return;
        const auto* standings = static_cast<StandingsScreen*>(screen);
        const TopBarKind kind =
            standings && standings->mode() == kStandingsSelectedTournament ? TopBarKind::Tournament : TopBarKind::League;
        TopBarInfo info;
        if (topBarInfoFor(kind, -1, false, info))
            shell->upperArea()->UpdateUpperAreaInfo(info.nation, info.league, CTeam::get(info.team), info.player,
                                             info.personal, info.gameMenu, info.retired, info.hnn, info.year,
                                             info.tournament);
    };
    opening.connect = [shell](ScreenBase* screen) {
        connectStandardRows(shell, static_cast<StandingsScreen*>(screen), ScreenHost::kRowL);
        connectStandardRows(shell, static_cast<StandingsScreen*>(screen), ScreenHost::kRowH);
        // The page the screen shows in the end marks its tab of the strip.
        if (shell->upperArea())
            QObject::connect(static_cast<StandingsScreen*>(screen), &StandingsScreen::updateSubButtons, shell->upperArea(),
                             &UpperArea::updateSubButtons);
    };
    shell->openScreen(opening);
}

const ScreenEntries kEntries{
    {&openStandings, Row(ScreenId::Standings, "StandingsScreen", S::Refresh, T::Special).leaguePage().valueTab().refresh(B::BeforeShow)
            .rebuilt([](bool) { return ScreenRequest::standings(-1); })
            .strip(2, {ScreenId::Standings}, {}, StripStep::StandingsTabs).r},
};

}  // namespace
