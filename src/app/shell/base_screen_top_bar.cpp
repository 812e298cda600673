// BaseScreen: creating the top bar and wiring its requests to the shell's dialogs, progress and refresh slots.
#include "app/shell/base_screen.h"

#include "app/navigation/app_globals.h"
#include "ui/navigation/upper_area.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

void BaseScreen::createUpperArea()
{
    if (g_UpperAreaHeight == 0)
        return;
    m_upperArea = new UpperArea(this);
    m_upperArea->setAttribute(Qt::WA_DeleteOnClose);
    connectUpperArea();
}

void BaseScreen::connectUpperArea()
{
    UpperArea* bar = m_upperArea;
    // The bar's screen and dialog requests go to the navigator and the dialog host (app/navigation/screen_request.h,
    // dialog_request.h); these are its other requests of BaseScreen, and BaseScreen's of the bar.
    connect(bar, &UpperArea::openLabelLink, this, qOverload<QString>(&BaseScreen::openLabelLink));
    connect(bar, &UpperArea::updateMainScreen, this, qOverload<bool, bool>(&BaseScreen::updateMainScreen));
    connect(bar, &UpperArea::updateBackground, this, &BaseScreen::updateBackground);
    connect(bar, &UpperArea::newLeagueSelected, this, &BaseScreen::updateAfterNewLeagueSelected);
    connect(this, &BaseScreen::ReloadUpperArea, bar, &UpperArea::UpdateUpperArea);
    connect(this, &BaseScreen::BackSlotClicked, bar, &UpperArea::BackSlot);
    connect(this, &BaseScreen::NextSlotClicked, bar, &UpperArea::NextSlot);
    // Progress.
    connect(bar, &UpperArea::OpenProgressBar, this, &BaseScreen::openProgressDialog);
    connect(bar, &UpperArea::UpdateProgressBar, this, &BaseScreen::updateProgressDialog);
    connect(bar, &UpperArea::CloseProgressBar, this, &BaseScreen::closeProgressDialog);
    connect(bar, &UpperArea::progressWorld, bar, qOverload<int>(&UpperArea::ProgressWorld));
    // Requests re-emitted for the screen on view.
    connect(bar, &UpperArea::updateOfficeScreen, this, &BaseScreen::updateOfficeScreen);
    connect(bar, &UpperArea::updateSimMenu, this, &BaseScreen::updateSimMenu);
    connect(bar, &UpperArea::saveTacticsChosen, this, &BaseScreen::saveTacticsChosen);
    connect(bar, &UpperArea::removeTacticsChosen, this, &BaseScreen::removeTacticsChosen);
    connect(bar, &UpperArea::exportTacticsChosen, this, &BaseScreen::exportTacticsChosen);
    connect(bar, &UpperArea::SelectTacticTemplate, this, &BaseScreen::SelectTacticTemplate);
    connect(bar, &UpperArea::setTeamControlToHuman, this, &BaseScreen::setTeamControlToHuman);
    connect(bar, &UpperArea::clearLines, this, &BaseScreen::clearLines);
    connect(bar, &UpperArea::askAssistant, this, &BaseScreen::askAssistant);
    connect(bar, &UpperArea::setupOrg, this, &BaseScreen::setupOrg);
    connect(bar, &UpperArea::deleteNews, this, &BaseScreen::deleteNews);
    connect(bar, &UpperArea::nextNews, this, &BaseScreen::nextNews);
    connect(bar, &UpperArea::prevNews, this, &BaseScreen::prevNews);
    attachContinueHooks();
}
