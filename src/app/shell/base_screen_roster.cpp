// BaseScreen: the roster screen's opening road.
#include "app/shell/base_screen.h"
