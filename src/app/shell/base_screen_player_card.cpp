// BaseScreen: the player's hover card, shown at the shared popup anchor and hidden again.
#include "app/shell/base_screen.h"

void BaseScreen::OpenPlayerPopup(int playerId, bool retired)
{
    Q_UNUSED(playerId);
    Q_UNUSED(retired);
}

void BaseScreen::ClosePlayerPopup()
{
    hidePlayerPopup();
}
