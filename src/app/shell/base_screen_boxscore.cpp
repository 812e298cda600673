// BaseScreen: opening the box score of a played game.
#include "app/shell/base_screen.h"

void BaseScreen::openBoxscoreScreen(bool, bool) {}
