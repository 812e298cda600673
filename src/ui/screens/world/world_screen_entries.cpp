// The world pages' entries: the nations of the world and the national teams' ranking.
#include "app/shell/base_screen.h"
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

// The world ranking of the national-team nations.
void openWorldRanking(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    BaseScreen::ScreenOpening opening;
    opening.id = ScreenId::WorldRanking;
    opening.hist = hist;
    opening.build = [shell]() { return new WorldRankingScreen(shell); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new WorldRankingScreen(entry, shell); };
    shell->openScreen(opening);
}

// Every nation of the world with its counts, counted when the screen is built.
void openWorld(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    BaseScreen::ScreenOpening opening;
    opening.id = ScreenId::World;
    opening.hist = hist;
    opening.build = [shell]() { return new WorldScreen(shell); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new WorldScreen(entry, shell); };
    shell->openScreen(opening);
}

const ScreenEntries kEntries{
    {ScreenId::WorldRanking, &openWorldRanking},
    {ScreenId::World, &openWorld},
};

}  // namespace
