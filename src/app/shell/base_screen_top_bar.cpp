// BaseScreen: creating the top bar and wiring its requests to the shell's parts, progress and refresh slots.
#include "app/shell/base_screen.h"

#include "app/navigation/app_globals.h"
#include "app/shell/screen_base.h"
#include "app/shell/shell_parts.h"
#include "foundation/screen_id.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/player/player_info_screen.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

void BaseScreen::createUpperArea()
{
    if (g_UpperAreaHeight == 0)
        return;
    m_upperArea = new UpperArea(this);
    m_upperArea->setAttribute(Qt::WA_DeleteOnClose);
    UpperArea* bar = m_upperArea;
    // The bar's screen and dialog requests go to the navigator and the dialog host (app/navigation/screen_request.h,
    // dialog_request.h); these are its other requests of the shell, and the shell's of the bar.
    connect(bar, &UpperArea::openLabelLink, &m_links, &LinkDispatcher::open);
    connect(bar, &UpperArea::updateMainScreen, this, &BaseScreen::updateMainScreen);
    connect(bar, &UpperArea::stepBrowsedPlayer, this, [this](bool next) {
        if (auto* profile = qobject_cast<PlayerInfoScreen*>(m_currentScreen)) {
            if (next)
                profile->load_next_player();
            else
                profile->load_prev_player();
            retargetScreenOnView();  // its history slot keeps the player it stepped to
        }
    });
    connect(bar, &UpperArea::updateBackground, this, &BaseScreen::updateBackground);
    // Another league chosen in the league menu: the standings on view follow it. A club chosen in the team menu
    // needs nothing of its own: the menu's refresh of the screen on view has the roster, lines and staff screens
    // read the current team again.
    connect(bar, &UpperArea::newLeagueSelected, this, [this] {
        if (m_currentScreen && m_currentScreen->screenId() == ScreenId::Standings) {
            retargetScreenOnView();
            m_currentScreen->updateScreen();
        }
    });
    connect(this, &BaseScreen::ReloadUpperArea, bar, &UpperArea::UpdateUpperArea);
    connect(&m_topBarRequests, &TopBarRequests::BackSlotClicked, bar, &UpperArea::BackSlot);
    connect(&m_topBarRequests, &TopBarRequests::NextSlotClicked, bar, &UpperArea::NextSlot);
    // Progress.
    connect(bar, &UpperArea::OpenProgressBar, this, &BaseScreen::openProgressDialog);
    connect(bar, &UpperArea::UpdateProgressBar, this, &BaseScreen::updateProgressDialog);
    connect(bar, &UpperArea::CloseProgressBar, this, &BaseScreen::closeProgressDialog);
    connect(bar, &UpperArea::progressWorld, bar, qOverload<int>(&UpperArea::ProgressWorld));
    // Requests re-emitted for the screen on view.
    TopBarRequests* requests = &m_topBarRequests;
    connect(bar, &UpperArea::updateOfficeScreen, requests, &TopBarRequests::updateOfficeScreen);
    connect(bar, &UpperArea::updateSimMenu, requests, &TopBarRequests::updateSimMenu);
    connect(bar, &UpperArea::saveTacticsChosen, requests, &TopBarRequests::saveTacticsChosen);
    connect(bar, &UpperArea::removeTacticsChosen, requests, &TopBarRequests::removeTacticsChosen);
    connect(bar, &UpperArea::exportTacticsChosen, requests, &TopBarRequests::exportTacticsChosen);
    connect(bar, &UpperArea::SelectTacticTemplate, requests, &TopBarRequests::SelectTacticTemplate);
    connect(bar, &UpperArea::setTeamControlToHuman, requests, &TopBarRequests::setTeamControlToHuman);
    connect(bar, &UpperArea::clearLines, requests, &TopBarRequests::clearLines);
    connect(bar, &UpperArea::askAssistant, requests, &TopBarRequests::askAssistant);
    connect(bar, &UpperArea::setupOrg, requests, &TopBarRequests::setupOrg);
    connect(bar, &UpperArea::deleteNews, requests, &TopBarRequests::deleteNews);
    connect(bar, &UpperArea::nextNews, requests, &TopBarRequests::nextNews);
    connect(bar, &UpperArea::prevNews, requests, &TopBarRequests::prevNews);
    if (!m_continueHooks)
        m_continueHooks = makeShellContinueHooks(this);
    bar->continueHooks = m_continueHooks.get();
}
