// UpperArea: the continue entries, which run the continue driver, and freezing the bar while a run is in progress.
#include "ui/navigation/upper_area.h"

#include "app/navigation/dialog_request.h"
#include "app/sim/window_continue_hooks.h"
#include "database/database.h"
#include "sim/continue_driver.h"

void UpperArea::SimDay()
{
    ProgressWorld(PROGRESS_DAY);
}

void UpperArea::SimSeason()
{
    ProgressWorld(PROGRESS_SEASON);
}

void UpperArea::ProgressWorld()
{
    ProgressWorld(PROGRESS_CONTINUE);
}

void UpperArea::ProgressWorld(int type)
{
    // A run pumps the event loop: a key, a menu entry or a dialog reaching this slot during it must not start a
    // second run inside the first. Without an open game there is nothing to move.
    if (continueRunActive() || !g_DATABASE || !g_DATABASE->m_bGameLoaded)
        return;
    // A dialog on view (a stop's message, an achievement) waits for its answer: a click on PLAY behind it starts
    // nothing, so runs and their stops' dialogs cannot pile up under one the user has not answered.
    if (dialogWaitsForAnswer())
        return;
    WindowContinueHooks nothing;
    // The top bar's refreshes leave Back as it is while days are being simulated.
    g_SimulationRunning = true;
    ::progressWorld(type, continueHooks ? *continueHooks : nothing);
    g_SimulationRunning = false;
}

void UpperArea::DisableButtons()
{
    setEnabled(false);
}

void UpperArea::EnableButtons()
{
    setEnabled(true);
}

void UpperArea::closeDropDown()
{
    if (!m_openMenu)
        return;
    m_openMenu->close();
    m_openMenu = nullptr;
}
