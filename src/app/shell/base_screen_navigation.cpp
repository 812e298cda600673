// BaseScreen as the window's screen navigator: a request's subject made the selection, the strip of its family
// built when the request asks for it, and the screen opened by its family's entry (the shell's own two below).
#include "app/shell/base_screen.h"

#include "app/navigation/screen_request.h"
#include "app/navigation/screen_row.h"
#include "app/shell/screen_entries.h"
#include "ui/navigation/upper_area.h"

namespace {

using namespace screen_rows;

// The screens the shell opens by roads of its own: the home screen and the simulation.
const ScreenEntries kShellEntries{
    {[](ScreenHost* shell, const ScreenRequest& r) { static_cast<BaseScreen*>(shell)->openHomeScreen(r.history); },
     Row(ScreenId::Home, "HomeScreen", S::Keep, T::Special).special().rebuiltAsIs().r},
    {[](ScreenHost* shell, const ScreenRequest&) { static_cast<BaseScreen*>(shell)->openSimScreen(); },
     own(ScreenId::Sim, "SimScreen").r},
};

// Whether building a strip with this step leaves the request as it was asked.
bool keepsRequest(StripStep step)
{
    switch (step) {
    case StripStep::None:
    case StripStep::ReloadTeamMenu:
    case StripStep::FeedYear:
    case StripStep::StripYear:
    case StripStep::RetiredPlayer: return true;
    default: return false;
    }
}

}  // namespace

void BaseScreen::navigate(const ScreenRequest& request)
{
    const ScreenEntry* entry = screenEntry(request.screen);
    if (!entry)
        return;
    // The subject becomes the selection the opener and the top bar read.
    selectScreenSubject(request);
    if (request.strip && m_upperArea) {
        // The top bar builds the family's strip and hands the request back without the strip.
        m_upperArea->openWithStrip(request);
        return;
    }
    if (m_upperArea && !m_upperArea->stripFits(request.screen)) {
        // A screen opened without asking for its strip (a club's name on a player's page, a standings row of the
        // team's home page, the pop-up menu's pages) would show the strip of the screen left, whose tabs do not
        // lead to it: it gets its own family's strip instead, or none. A strip whose building turns the request to another view (the
        // standings' tabs, the first award group, the salary view, the news family's strips) is left to its own
        // roads, so that the page shows what was asked for.
        const ScreenTableRow* row = screenTableRow(request.screen);
        if (row && row->strip.type >= 0 && keepsRequest(row->strip.step)) {
            m_upperArea->openWithStrip(request);
            return;
        }
        m_upperArea->closeSubMenuStrip();
    }
    // The opener's screen takes the request as the one it is on view for (noteOpeningRequest).
    const ScreenRequest outer = m_navigating;
    m_navigating = request;
    entry->open(this, request);
    m_navigating = outer;
}

bool BaseScreen::canOpen(ScreenId screen) const
{
    return screenEntry(screen) != nullptr;
}
