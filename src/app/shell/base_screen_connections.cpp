// BaseScreen: the connections every screen has, made for each screen it shows; each screen's own connections
// arrive with the screen, as the `connect` part of its opener, with its standard rows (standard_rows.h).
#include "app/shell/base_screen.h"

#include "app/shell/screen_base.h"

void BaseScreen::connectScreenCommon(ScreenBase* screen)
{
    // The screen's back and next commands go the way of the mouse's back and forward buttons: BaseScreen's
    // signals of the same names, which the start-up hands to the top bar.
    connect(screen, &ScreenBase::BackSlotClicked, this, &BaseScreen::BackSlotClicked);
    connect(screen, &ScreenBase::NextSlotClicked, this, &BaseScreen::NextSlotClicked);
}
