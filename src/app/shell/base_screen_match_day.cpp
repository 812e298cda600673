// BaseScreen: the roads between the match-day screens, from the pre-game lines to the final score.
#include "app/shell/base_screen.h"

void BaseScreen::openGameLineupScreen(bool) {}

void BaseScreen::openGameLineupScreen()
{
    openGameLineupScreen(true);
}

void BaseScreen::openGamePreviewScreen() {}
void BaseScreen::openGameScreen() {}
void BaseScreen::openGameFinalScreen() {}
void BaseScreen::ReturnFromGameSlot() {}
