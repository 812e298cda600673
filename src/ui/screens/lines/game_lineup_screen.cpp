// GameLineupScreen: construction and the frame of the lines editor.
#include "ui/screens/lines/game_lineup_screen.h"

GameLineupScreen::GameLineupScreen(QWidget* parent)
    : ScreenBase(parent, kScreenId)
{
}

void GameLineupScreen::updateScreen() {}
