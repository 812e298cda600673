// BaseScreen as the window's screen navigator: a request's subject made the selection, the strip of its family
// built when the request asks for it, and the screen opened by the opener of its row.
#include "app/shell/base_screen.h"

#include "app/navigation/screen_request.h"
#include "app/shell/screen_entries.h"
#include "ui/navigation/upper_area.h"

namespace {

using R = ScreenRequest;

// The opener of one screen table row.
struct RowOpener
{
    ScreenId id;
    void (*open)(BaseScreen& s, const R& r);
};

const RowOpener kOpeners[] = {
    {ScreenId::Home, [](BaseScreen& s, const R& r) { s.openHomeScreen(r.history); }},
    {ScreenId::Sim, [](BaseScreen& s, const R&) { s.openSimScreen(); }},
};

// The shell's own opener of a row, for the screens that open by a road of the shell's (the home screen, the
// simulation); null for a row whose family registered an entry, or for no row.
const RowOpener* openerOf(ScreenId id)
{
    if (!screenTableRow(id))
        return nullptr;
    for (const RowOpener& o : kOpeners) {
        if (o.id == id)
            return &o;
    }
    return nullptr;
}

// The family's registered entry of a row, or null.
const ScreenEntry* entryOf(ScreenId id)
{
    return screenTableRow(id) ? screenEntry(id) : nullptr;
}

}  // namespace

void BaseScreen::navigate(const ScreenRequest& request)
{
    const ScreenEntry* entry = entryOf(request.screen);
    const RowOpener* opener = entry ? nullptr : openerOf(request.screen);
    if (!entry && !opener)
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
    if (entry)
        entry->open(this, request);
    else
        opener->open(*this, request);
    m_navigating = outer;
}

bool BaseScreen::canOpen(ScreenId screen) const
{
    return entryOf(screen) != nullptr || openerOf(screen) != nullptr;
}
