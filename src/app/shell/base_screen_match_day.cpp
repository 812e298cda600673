// BaseScreen: the way back from the match day (its pages open from the match day's entries).
#include "app/shell/base_screen.h"

#include "app/navigation/app_globals.h"
#include "app/shell/screen_base.h"
#include "database/database.h"
#include "engine/sim.h"
#include "world/leagues/game.h"
#include "ui/navigation/upper_area.h"
#include "ui/dialogs/game_options_dialog.h"
#include "ui/screens/lines/game_lineup_screen.h"
#include "ui/screens/matchday/game_final_screen.h"
#include "ui/screens/matchday/game_preview_screen.h"
#include "ui/screens/matchday/game_report_playerstats_screen.h"
#include "ui/screens/matchday/game_report_screen.h"
#include "ui/screens/matchday/game_screen.h"
#include "ui/screens/matchday/game_stats_screen.h"
#include "world/players/player.h"

#include <QtCore/QByteArray>
#include <QtCore/QMetaObject>

namespace {

constexpr uint16_t kTopBarHeight = 235;

// The top bar comes back after the match day; without a top bar there is nothing to do.
void showTopBar(BaseScreen& base)
{
    if (!base.upperArea())
        return;
    g_UpperAreaHeight = kTopBarHeight;
    base.showUpperArea(true);
}

}  // namespace

void BaseScreen::ReturnFromGameSlot()
{
    showTopBar(*this);
    computeContentArea();
    // The home opener closes the lines editor and a live game screen when there is one.
    openHomeScreen(false);
}
