// GameFinalScreen: construction and the filling of the final score.
#include "ui/screens/matchday/game_final_screen.h"

GameFinalScreen::GameFinalScreen(QWidget* parent)
    : ScreenBase(parent, kScreenId)
{
}

void GameFinalScreen::updateScreen() {}
void GameFinalScreen::FinishGame() { emit closeMatch(); }
