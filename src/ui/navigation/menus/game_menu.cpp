// GameMenu: building the panel and acting on its entries.
#include "ui/navigation/menus/game_menu.h"

GameMenu::GameMenu(QWidget* upperArea)
    : DropDownMenu(upperArea)
{
    createDialog();
}

void GameMenu::createDialog()
{
    applyPanelStyle();
}
