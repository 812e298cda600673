// PlayerInfoScreen: the contract page, its boxes and its refresh.
#include "ui/screens/player/player_info_screen.h"

void PlayerInfoScreen::buildContractPage() {}

void PlayerInfoScreen::fillContractPage() {}
