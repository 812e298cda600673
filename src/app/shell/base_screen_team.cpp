// BaseScreen: the club's information card over the screen on view.
#include "app/shell/base_screen.h"
#include "app/shell/standard_rows.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/team/depth_charts_screen.h"
#include "ui/screens/team/team_data_screen.h"
#include "ui/screens/team/team_home_screen.h"
#include "ui/screens/team/team_info_screen.h"
#include "ui/screens/team/team_transactions_screen.h"





void BaseScreen::openTeamInfoScreen()
{
    if (!m_upperArea)
        return;  // no game open
    // The card of the selected club, the one the roster asking for it shows.
    auto* card = new TeamInfoScreen(this, g_CurrentTeam);
    card->setAttribute(Qt::WA_DeleteOnClose);
    card->show();
    card->raise();
}
