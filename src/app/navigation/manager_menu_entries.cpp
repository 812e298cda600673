// The MANAGER panel's entries as values over the human manager and the world.
#include "app/navigation/manager_menu_entries.h"

#include "app/office/human_managers.h"
#include "sim/day_advance.h"
#include "world/personal.h"

ManagerMenuEntries managerMenuEntries()
{
    ManagerMenuEntries entries;
    // Every game has its Hall of Fame: a standard game's too, which otherwise was reached only under INTERNATIONAL.
    entries.hallOfFame = true;
    entries.achievementsY = entries.hallOfFame ? 60 : 45;
    entries.retireY = entries.achievementsY + 15;
    const HumanSide human = findHumanSide();
    entries.ownerConfidence = human.team != nullptr;
    entries.resignFromTeam = human.team != nullptr;
    entries.resignFromNationalTeam = human.manager && human.manager->nationalTeamId != -1;
    entries.manageHumanGmsEnabled = human.manager && human.manager->commissionerMode;
    entries.selectActiveGm = humanManagers().size() > 1;
    entries.manageHumanGms = entries.manageHumanGmsEnabled;
    entries.manageHumanGmsY = entries.selectActiveGm ? 60 : 45;
    return entries;
}
