// ButtonLabel: what a tab does when clicked: the strip restyled where the tab says so, then the tab's screen request,
// kept under this strip or with a strip built again.
#include "ui/navigation/button_label.h"

#include "app/navigation/screen_request.h"
#include "ui/widgets/request_entries.h"

#include <QtWidgets/QPushButton>

void ButtonLabel::clickTab(const SubMenuTab& tab)
{
    const ScreenRequest asked = subMenuTabRequest(tab, SubMenuTabState{year, retiredPlayer});
    switch (tab.click) {
    case TabClick::Ask: break;
    case TabClick::Highlight: highlightTabs(tab.objectName); break;
    case TabClick::Standings: {
        // The sheets follow the mode asked for, which a league without divisions or conferences changes.
        const char* own = tab.objectName;
        for (const SubMenuTab& t : m_tabs)
            if (t.click == TabClick::Standings && t.request.page == asked.page)
                own = t.objectName;
        styleStandingsTabs(own);
        break;
    }
    }
    if (asked.screen == ScreenId::None)
        return;  // the tab asks for nothing in this state of the world
    // A request with its strip has the navigator build the strip again; this one is closed and deleted later, so
    // nothing of it is touched after the request.
    if (asked.strip)
        openScreen(asked);
    else
        request(asked);
}

bool ButtonLabel::askTab(const QString& objectName)
{
    for (const SubMenuTab& t : m_tabs) {
        if (!t.separator && objectName == QLatin1String(t.objectName)) {
            clickTab(t);
            return true;
        }
    }
    return false;
}

void ButtonLabel::highlightTabs(const char* own)
{
    for (const SubMenuTab& t : m_tabs) {
        if (t.click != TabClick::Highlight)
            continue;
        if (QPushButton* button = tab(t.objectName)) {
            const bool mine = qstrcmp(t.objectName, own) == 0;
            button->setStyleSheet(entryAwaitsReceiver(button) ? styleDisabled : mine ? styleActive : styleNormal);
        }
    }
}

// Gives the standings tabs their sheets for a mode: the league tab active or normal, the division and conference
// tabs by the league's make-up, and the six tournament tabs by their state, `own` active when enabled.
void ButtonLabel::styleStandingsTabs(const char* own)
{
    const CLeague* league = currentSubMenuLeague();
    if (QPushButton* button = tab("_league"))
        button->setStyleSheet(qstrcmp(own, "_league") == 0 ? styleActive : styleNormal);
    const struct {
        const char* name;
        bool on;
    } rules[] = {{"_div", leagueHasDivisions(league)}, {"_conf", leagueHasConferences(league)}};
    for (const auto& rule : rules) {
        if (qstrcmp(own, rule.name) == 0)
            continue;  // the mode's own division or conference tab is styled below
        if (QPushButton* button = tab(rule.name)) {
            setEntryEnabled(button, rule.on);
            button->setStyleSheet(button->isEnabled() ? styleNormal : styleDisabled);
        }
    }
    for (const char* name : {"_prePlayoffs", "_playoffs", "_preRelegation", "_relegation", "_relegationUp",
                             "_tournament"}) {
        QPushButton* button = tab(name);
        if (!button)
            continue;
        const bool mine = qstrcmp(own, name) == 0;
        button->setStyleSheet(!button->isEnabled() ? styleDisabled : mine ? styleActive : styleNormal);
    }
    if (qstrcmp(own, "_div") == 0 || qstrcmp(own, "_conf") == 0)
        if (QPushButton* button = tab(own))
            button->setStyleSheet(styleActive);
}

void ButtonLabel::request(const ScreenRequest& request)
{
    // Under the top bar a tab reaches only the screens its strip was built for: those kept under it, and those
    // that rebuild it. A strip on its own passes every request on.
    if (!m_routed) {
        openScreen(request);
        return;
    }
    if (m_keep.contains(request.screen))
        openScreen(request);
    else if (m_rebuild.contains(request.screen))
        openScreen(ScreenRequest(request).withStrip());
}

void ButtonLabel::setRoutes(const QList<ScreenId>& keep, const QList<ScreenId>& rebuild)
{
    m_routed = true;
    m_keep = keep;
    m_rebuild = rebuild;
}
