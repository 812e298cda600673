// The world pages' entries: the nations of the world and the national teams' ranking.
#include "app/shell/screen_host.h"
#include "app/navigation/screen_row.h"
#include "app/shell/screen_entries.h"

#include "app/navigation/screen_history.h"
#include "ui/dialogs/human_manager_dialogs.h"
#include "ui/dialogs/subscription_dialogs.h"
#include "ui/navigation/popup/complex_menu_dialog.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/office/apply_for_job_screen.h"
#include "ui/screens/office/board_confidence_screen.h"
#include "ui/screens/office/finance_screen.h"
#include "ui/screens/office/job_offers_screen.h"
#include "ui/screens/office/manager_options_screen.h"
#include "ui/screens/world/world_ranking_screen.h"
#include "ui/screens/world/world_screen.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

namespace {

using namespace screen_rows;

// The world ranking of the national-team nations.
void openWorldRanking(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::WorldRanking;
    opening.hist = hist;
    // Captures only the shell pointer, by value, so the closure does not depend on the request
    // once this function has returned. The shell must outlive the closure, and its widget is asked
    // for only when the screen is built.
    opening.build = [shell]() { return new WorldRankingScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new WorldRankingScreen(entry, shell->widget()); };
    shell->openScreen(opening);
}

// Every nation of the world with its counts, counted when the screen is built.
void openWorld(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    // The WorldScreen constructor passes this same id to its base and saveHistoryState() pushes
    // it, so the id has to change in all of these places together.
    opening.id = ScreenId::World;
    opening.hist = hist;
    opening.build = [shell]() { return new WorldScreen(shell->widget()); };
    // Gives the same result as build, since the constructor that takes an entry ignores it.
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new WorldScreen(entry, shell->widget()); };
    shell->openScreen(opening);
}

// Pairs each open function with the row of the same screen id. Both rows are marked rebuilt(), but
// only the ranking is also stateless().
const ScreenEntries kEntries{
    {&openWorldRanking, Row(ScreenId::WorldRanking, "WorldRankingScreen", S::Refresh, T::Team).stateless()
            .rebuilt().r},
    {&openWorld, Row(ScreenId::World, "WorldScreen", S::Refresh, T::Team)
            .rebuilt().r},
};

}  // namespace
