// PlayerInfoScreen: the scouting page, its boxes and its refresh.
#include "ui/screens/player/player_info_screen.h"

void PlayerInfoScreen::buildScoutingPage() {}

void PlayerInfoScreen::fillScoutingPage() {}
