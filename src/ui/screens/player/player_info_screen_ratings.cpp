// PlayerInfoScreen: the ratings page, its boxes and its refresh.
#include "ui/screens/player/player_info_screen.h"

void PlayerInfoScreen::buildRatingsPage() {}

void PlayerInfoScreen::fillRatingsPage() {}
