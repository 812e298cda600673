// PlayerInfoScreen: the career page, its boxes and its refresh.
#include "ui/screens/player/player_info_screen.h"

void PlayerInfoScreen::buildCareerPage() {}

void PlayerInfoScreen::fillCareerPage() {}
