// PlayerInfoScreen: the game log page, its boxes and its refresh.
#include "ui/screens/player/player_info_screen.h"

void PlayerInfoScreen::buildGameLogPage() {}

void PlayerInfoScreen::fillGameLogPage() {}
