// GameMenuBox: the control bar's buttons and their states.
#include "ui/screens/match/panels/game_menu_box.h"

GameMenuBox::GameMenuBox(QWidget* parent)
    : Module(parent)
{
    createBox();
}

void GameMenuBox::createBox() {}
void GameMenuBox::updateMenu() {}
void GameMenuBox::setMenu() {}
void GameMenuBox::closeGame() {}
void GameMenuBox::changePlayButton(bool) {}
void GameMenuBox::finishGameSlot() {}
void GameMenuBox::SimToEndSlot() {}
void GameMenuBox::changeBreaks(int) {}
