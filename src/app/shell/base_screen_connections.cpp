// BaseScreen: the connection rows of the screens. The rows every screen has are made here; each screen's own rows
// arrive with the screen, as the `connect` part of its opener.
#include "app/shell/base_screen.h"

#include "app/shell/screen_base.h"

void BaseScreen::connectScreenCommon(ScreenBase* screen)
{
    // The screen's back and next commands go the way of the mouse's back and forward buttons: BaseScreen's
    // signals of the same names, which the start-up hands to the top bar.
    connect(screen, SIGNAL(BackSlotClicked()), this, SIGNAL(BackSlotClicked()));
    connect(screen, SIGNAL(NextSlotClicked()), this, SIGNAL(NextSlotClicked()));
}
