// PlayerInfoScreen: the history page, its boxes and its refresh.
#include "ui/screens/player/player_info_screen.h"

void PlayerInfoScreen::buildHistoryPage() {}

void PlayerInfoScreen::fillHistoryPage() {}
