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
