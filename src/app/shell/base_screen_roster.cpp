// BaseScreen: the roster screen's opening road, its same-screen road and its connections.
#include "app/shell/base_screen.h"
#include "app/shell/standard_rows.h"

#include "app/roster/roster_view.h"
#include "app/navigation/screen_history.h"
#include "ui/navigation/button_label.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/roster/roster_screen.h"

void BaseScreen::openRosterScreen(bool hist, int roster, int shortlist)
{
    ScreenOpening opening;
    opening.id = ScreenId::Roster;
    opening.hist = hist;
    opening.build = [this, roster]() { return new RosterScreen(this, roster); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new RosterScreen(entry, this); };
    opening.store = [shortlist](ScreenBase* screen, ScreenRoad) {
        static_cast<RosterScreen*>(screen)->setShortlistIndex(shortlist);
    };
    // On view already: the screen takes the view and its column set and refreshes on the reload signal.
    opening.same = [this, roster, shortlist](ScreenBase* screen) {
        auto* rosterScreen = static_cast<RosterScreen*>(screen);
        rosterScreen->setView(roster);
        rosterScreen->setColumnSet(rosterColumnSetForView(roster));
        rosterScreen->setShortlistIndex(shortlist);
        emit ReloadRosterScreen();
    };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(static_cast<RosterScreen*>(screen), kRowK | kRowA | kRowU5 | kRowH);
        auto* rosterScreen = static_cast<RosterScreen*>(screen);
        connect(rosterScreen, &RosterScreen::createShortlistAsked, this, &BaseScreen::openCreateShortlistDialog);
        connect(rosterScreen, &RosterScreen::clearShortlistAsked, this, &BaseScreen::openClearShortlistDialog);
        connect(rosterScreen, &RosterScreen::deleteShortlistAsked, this, &BaseScreen::openDeleteShortlistDialog);
        connect(rosterScreen, &RosterScreen::teamInfoAsked, this, &BaseScreen::openTeamInfoScreen);
        connect(this, &BaseScreen::ReloadRosterScreen, rosterScreen, &RosterScreen::updateScreen);
    };
    // The strip's roster tabs are the negative view codes, which the common road reads as "no tab": the tab of the
    // view on show is marked here, which also gives the strip its sheets.
    auto* shown = qobject_cast<RosterScreen*>(openScreen(opening));
    if (shown && m_upperArea && m_upperArea->subMenuStrip)
        m_upperArea->subMenuStrip->updateDialog(shown->view(), false);
}
