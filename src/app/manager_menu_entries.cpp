// The MANAGER panel's entries as values over the human manager and the world.
#include "app/manager_menu_entries.h"

#include "app/team_league_menu_entries.h"
#include "world/leagues/league_calendar_support.h"
#include "world/personal.h"

// Every entry is decided afresh from the game mode and the current manager context on each call.
ManagerMenuEntries managerMenuEntries()
{
    ManagerMenuEntries entries;
    entries.hallOfFame = league_calendar::gameMode() != 0;
    // Follows from the line above, so hallOfFame has to be set first.
    entries.retireY = entries.hallOfFame ? 60 : 45;
    const MenuManagerContext context = menuManagerContext();
    entries.ownerConfidence = context.club != nullptr;
    entries.resignFromTeam = context.club != nullptr;
    // The manager pointer is tested before his fields are read; a national team id of -1 gives him
    // nothing to resign from.
    entries.resignFromNationalTeam = context.manager && context.manager->nationalTeamId != -1;
    entries.manageHumanGmsEnabled = context.manager && context.manager->commissionerMode;
    return entries;
}
