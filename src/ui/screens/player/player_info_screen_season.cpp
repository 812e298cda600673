// PlayerInfoScreen: the season page, its boxes and its refresh.
#include "ui/screens/player/player_info_screen.h"

void PlayerInfoScreen::buildSeasonPage() {}

void PlayerInfoScreen::fillSeasonPage() {}
