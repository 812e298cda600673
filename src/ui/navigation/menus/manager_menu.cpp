// ManagerMenu: building the panel and acting on its entries.
#include "ui/navigation/menus/manager_menu.h"

ManagerMenu::ManagerMenu(QWidget* upperArea)
    : DropDownMenu(upperArea)
{
    createDialog();
}

void ManagerMenu::createDialog()
{
    applyPanelStyle();
}

void ManagerMenu::updateDialog() {}
