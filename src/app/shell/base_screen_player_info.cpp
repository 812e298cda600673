// BaseScreen: the player profile's opening road, its same-screen road and its connections.
#include "app/shell/base_screen.h"
