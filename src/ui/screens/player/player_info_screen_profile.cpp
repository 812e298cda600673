// PlayerInfoScreen: the profile page, its boxes and its refresh.
#include "ui/screens/player/player_info_screen.h"

void PlayerInfoScreen::buildProfilePage() {}

void PlayerInfoScreen::fillProfilePage() {}
