// BaseScreen: opening the standings, their page rule and their connections to the top bar and its strip.
#include "app/shell/base_screen.h"
#include "app/shell/standard_rows.h"

#include "app/navigation/screen_history.h"
#include "app/navigation/screen_opening.h"
#include "app/standings/standings_rows.h"
#include "database/database.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/standings/standings_screen.h"
#include "world/teams/team.h"

#include <QtCore/QByteArray>
#include <QtCore/QMetaObject>

// Hands openScreen the callbacks that build, restore, check and connect the standings. The page is
// settled in the store step, and the strip's tab and the top bar are then read from the screen
// itself, so they follow the page on show and not the mode asked for.
void BaseScreen::openStandingsScreen(bool hist, int mode)
{
    ScreenOpening opening;
    opening.id = ScreenId::Standings;
    opening.hist = hist;
    opening.build = [this]() { return new StandingsScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new StandingsScreen(entry, this); };
    // openScreen asks this before it closes anything, so an entry that holds no standings page
    // brings an error message and leaves the screen on view in place.
    opening.fits = [](const ScreenHistoryEntry& entry) { return isStandingsPage(historyInt(entry, 1, -1)); };
    opening.store = [mode](ScreenBase* screen, ScreenRoad road) {
        const int page = standingsModeToSet(mode, road == ScreenRoad::Same);
        // A negative result means the screen keeps the page it has.
        if (page >= 0)
            static_cast<StandingsScreen*>(screen)->setMode(page);
    };
    opening.tab = [](ScreenBase* screen) { return static_cast<StandingsScreen*>(screen)->mode(); };
    opening.topBar = [this](ScreenBase* screen) {
        if (!m_upperArea)
            return;
        // openScreen passes null when no screen is on view; the cast keeps it null and the bar
        // then gets the league kind.
        const auto* standings = static_cast<StandingsScreen*>(screen);
        const TopBarKind kind =
            standings && standings->mode() == kStandingsSelectedTournament ? TopBarKind::Tournament : TopBarKind::League;
        TopBarInfo info;
        if (topBarInfoFor(kind, -1, false, info))
            m_upperArea->UpdateUpperAreaInfo(info.nation, info.league, CTeam::get(info.team), info.player,
                                             info.personal, info.gameMenu, info.retired, info.hnn, info.year,
                                             info.tournament);
    };
    // On a newly built screen this runs before the store step, so a tab signal sent while the page
    // is being set already reaches the bar.
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(static_cast<StandingsScreen*>(screen), kRowL);
        connectStandardRows(static_cast<StandingsScreen*>(screen), kRowH);
        // The page the screen shows in the end marks its tab of the strip.
        if (m_upperArea)
            connect(static_cast<StandingsScreen*>(screen), &StandingsScreen::updateSubButtons, m_upperArea,
                    &UpperArea::updateSubButtons);
    };
    openScreen(opening);
}
