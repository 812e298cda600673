// GamePreviewScreen: construction, the match-up boxes and the two roads into the game.
#include "ui/screens/matchday/game_preview_screen.h"

GamePreviewScreen::GamePreviewScreen(QWidget* parent)
    : ScreenBase(parent, kScreenId)
{
}

GamePreviewScreen::~GamePreviewScreen() = default;

void GamePreviewScreen::saveHistoryState() {}
void GamePreviewScreen::updateScreen() {}
void GamePreviewScreen::openGameSlot() { emit openGameScreen(); }
void GamePreviewScreen::simGameSlot() { emit closeMatch(); }
