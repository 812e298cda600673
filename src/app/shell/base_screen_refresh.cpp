// BaseScreen: refreshing the screen on view after a change, and the returns from the start screen and the live game.
#include "app/shell/base_screen.h"
#include "foundation/screen_id.h"

#include "app/navigation/app_globals.h"
#include "app/matchday/match_day_game.h"
#include "app/shell/screen_base.h"
#include "app/shell/shell_parts.h"
#include "app/navigation/screen_table.h"
#include "engine/sim.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/matchday/game_final_screen.h"

void BaseScreen::updateMainScreen()
{
    // The top bar's refresh asks with the retired flags of its player menu; the screen on view reads them from
    // the selection itself, so they are not needed here.
    if (m_currentScreen) {
        // The refresh follows a change of the selection (the top bar's menus, a dialog's choice): the screen on
        // view is shown for the selection from now on.
        retargetScreenOnView();
        m_currentScreen->updateScreen();
    }
}

void BaseScreen::retargetScreenOnView()
{
    if (!m_currentScreen)
        return;
    m_currentScreen->retarget(ScreenSubject::selection());
    // Its history slot keeps the subject it now shows: Back to it shows the club the top bar's arrows turned it to,
    // not the one it was opened for.
    if (const ScreenTableRow* row = screenTableRow(m_currentScreen->screenId()))
        noteOpeningRequest(m_currentScreen, *row, nullptr, m_currentScreen->openingRequest());
}

void BaseScreen::closeStartScreenFromGame()
{
    if (m_upperArea) {
        g_UpperAreaHeight = 235;
        showUpperArea(true);
    }
    computeContentArea();
    openHomeScreen(false);
}

void BaseScreen::closeGameScreen()
{
    if (m_gameScreen && !m_currentScreen) {
        // The live game closed itself with no other page on view. The box score, like every opener, replaces the
        // screen on view and builds nothing without one; so the home screen takes the live game's place first
        // (its opener closes the live game and gives the keyboard back), with the top bar back.
        if (m_upperArea) {
            g_UpperAreaHeight = 235;
            showUpperArea(true);
        }
        computeContentArea();
        openHomeScreen(false);
    }
    if (m_gameScreen) {
        m_gameScreen->releaseKeyboard();
        grabKeyboard();
        m_gameScreen->close();
        m_gameScreen = nullptr;
    }
    if (m_upperArea) {
        g_UpperAreaHeight = 235;
        showUpperArea(true);
    }
    computeContentArea();
    if (m_upperArea)
        emit m_upperArea->ReloadSimMenu();
    if (g_CSim)
        selectSimGame(*g_CSim);
    ScreenBase* before = m_currentScreen;
    openScreen(ScreenRequest::boxscore(false));
    // A box score that could not open (its game cannot be found) leaves the final score on view, whose CONTINUE
    // would only lead here again: the home screen opens instead.
    if (before && m_currentScreen == before && before->screenId() == ScreenId::GameFinal)
        openHomeScreen(false);
}
