// SimMenu: building the panel and acting on its entries.
#include "ui/navigation/menus/sim_menu.h"

SimMenu::SimMenu(QWidget* upperArea)
    : DropDownMenu(upperArea)
{
    createDialog();
}

void SimMenu::createDialog()
{
    applyPanelStyle();
}

void SimMenu::updateDialog() {}
void SimMenu::disableSimMenu() {}
void SimMenu::enableSimMenu() {}
