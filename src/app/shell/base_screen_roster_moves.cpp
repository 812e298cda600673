// BaseScreen: the roster-move dialog that the player menu and the roster ask for, and the jersey-number dialog.
#include "app/shell/base_screen.h"

void BaseScreen::openRosterLimitDialog(int answer, int teamId)
{
    Q_UNUSED(answer);
    Q_UNUSED(teamId);
}

void BaseScreen::openChangeNumberDialog(int playerId, int number)
{
    Q_UNUSED(playerId);
    Q_UNUSED(number);
}
