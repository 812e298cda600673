// TeamLeagueMenu: building the panel and acting on its entries.
#include "ui/navigation/menus/team_league_menu.h"

TeamLeagueMenu::TeamLeagueMenu(QWidget* upperArea)
    : DropDownMenu(upperArea)
{
    createDialog();
}

void TeamLeagueMenu::createDialog()
{
    applyPanelStyle();
}

void TeamLeagueMenu::updateDialog() {}
void TeamLeagueMenu::updateTeam() {}
