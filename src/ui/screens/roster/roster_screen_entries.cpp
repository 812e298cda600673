// The roster pages' entries: the club's roster, the search and the salary obligations.
#include "app/shell/screen_host.h"
#include "app/shell/dialog_answers.h"
#include "app/navigation/screen_row.h"
#include "app/shell/screen_entries.h"
#include "app/shell/standard_rows.h"

#include "app/navigation/screen_history.h"
#include "app/roster/roster_view.h"
#include "foundation/globals.h"
#include "ui/navigation/button_label.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/roster/roster_screen.h"
#include "ui/screens/roster/salary_obligations_screen.h"
#include "ui/screens/roster/search_screen.h"
#include "ui/screens/trades/trade_offer_screen.h"

namespace {

using namespace screen_rows;

// The roster of the team on view in a view (a roster list code, or a farm team's id) and, for the
// shortlist view, the manager's shortlist at the index. On view already: the view, its column set and the
// shortlist are stored in it and ReloadRosterScreen() refreshes it.
void openRoster(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int roster = r.page;
    const int shortlist = r.item;
    ScreenOpening opening;
    opening.id = ScreenId::Roster;
    opening.hist = hist;
    opening.build = [shell, roster]() { return new RosterScreen(shell->widget(), roster); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new RosterScreen(entry, shell->widget()); };
    // A fresh roster shows the shortlist asked for; one rebuilt from the history shows the shortlist it was left
    // on, which its slot keeps (the replayed request names none).
    opening.store = [shortlist](ScreenBase* screen, ScreenRoad road) {
        if (road == ScreenRoad::Fresh)
            static_cast<RosterScreen*>(screen)->setShortlistIndex(shortlist);
    };
    // On view already: the screen takes the view and its column set and refreshes on the reload signal.
    opening.same = [shell, roster, shortlist](ScreenBase* screen) {
        auto* rosterScreen = static_cast<RosterScreen*>(screen);
        rosterScreen->setView(roster);
        rosterScreen->setColumnSet(rosterColumnSetForView(roster));
        rosterScreen->setShortlistIndex(shortlist);
        emit shell->dialogAnswers()->ReloadRosterScreen();
    };
    opening.connect = [shell](ScreenBase* screen) {
        connectStandardRows(shell, static_cast<RosterScreen*>(screen),
                                   ScreenHost::kRowK | ScreenHost::kRowA | ScreenHost::kRowU5 | ScreenHost::kRowH);
        auto* rosterScreen = static_cast<RosterScreen*>(screen);
        QObject::connect(rosterScreen, &RosterScreen::createShortlistAsked, shell->widget(),
                         [shell] { shell->openDialog(DialogRequest::createShortlist()); });
        QObject::connect(rosterScreen, &RosterScreen::clearShortlistAsked, shell->widget(),
                         [shell](int list) { shell->openDialog(DialogRequest::clearShortlist(list)); });
        QObject::connect(rosterScreen, &RosterScreen::deleteShortlistAsked, shell->widget(),
                         [shell](int list) { shell->openDialog(DialogRequest::deleteShortlist(list)); });
        // The card of the club the roster shows, which is the selected club.
        QObject::connect(rosterScreen, &RosterScreen::teamInfoAsked, shell->widget(), [shell, rosterScreen] {
            shell->openDialog(DialogRequest::teamCard(rosterScreen->subjectClub()));
        });
        QObject::connect(shell->dialogAnswers(), &DialogAnswers::ReloadRosterScreen, rosterScreen, &RosterScreen::updateScreen);
    };
    // The strip's roster tabs are the negative view codes, which the common road reads as "no tab": the tab of the
    // view on show is marked here, which also gives the strip its sheets.
    auto* shown = qobject_cast<RosterScreen*>(shell->openScreen(opening));
    if (shown && shell->upperArea() && shell->upperArea()->subMenuStrip)
        shell->upperArea()->subMenuStrip->updateDialog(shown->view(), false);
}

// The search in a tab (0 players, 1 staff). On view already: the tab is taken, and the search runs again
// when no staff member has been found yet, else the screen refreshes.
void openSearch(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const USHORT tab = USHORT(r.page);
    ScreenOpening opening;
    opening.id = ScreenId::Search;
    opening.hist = hist;
    opening.build = [shell]() { return new SearchScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new SearchScreen(entry, shell->widget()); };
    opening.same = [tab](ScreenBase* screen) {
        auto* search = static_cast<SearchScreen*>(screen);
        search->setTab(tab);
        if (g_StaffSearchList.isEmpty())
            search->SearchPlayerSlot();
        else
            search->updateScreen();
    };
    opening.tab = [](ScreenBase* screen) { return static_cast<SearchScreen*>(screen)->tab(); };
    // The search is of the whole world: the bar names it, not the page left or the last player found.
    opening.topBar = [shell](ScreenBase*) {
        if (UpperArea* bar = shell->upperArea())
            bar->showPageTitle(SearchScreen::tr("SEARCH"));
    };
    opening.connect = [shell](ScreenBase* screen) {
        connectStandardRows(shell, static_cast<SearchScreen*>(screen), ScreenHost::kRowK);
    };
    shell->openScreen(opening);
}

// The salary obligations of the club on view. A new screen chooses its mode (cap hits when the league has
// a cap); on view already salaries with `salaries`, else cap hits.
void openSalaryObligations(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const bool salaries = r.flag;
    ScreenOpening opening;
    opening.id = ScreenId::SalaryObligations;
    opening.hist = hist;
    opening.build = [shell]() { return new SalaryObligationsScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new SalaryObligationsScreen(entry, shell->widget()); };
    // Only the screen on view takes the mode asked for; a new one keeps the mode its constructor chose.
    opening.store = [salaries](ScreenBase* screen, ScreenRoad road) {
        if (road == ScreenRoad::Same)
            static_cast<SalaryObligationsScreen*>(screen)->setMode(salaries ? 0 : 1);
    };
    opening.tab = [](ScreenBase* screen) { return static_cast<SalaryObligationsScreen*>(screen)->mode(); };
    opening.connect = [shell](ScreenBase* screen) { connectStandardRows(shell, static_cast<SalaryObligationsScreen*>(screen), ScreenHost::kRowK | ScreenHost::kRowU5); };
    shell->openScreen(opening);
}

const ScreenEntries kEntries{
    {&openRoster, Row(ScreenId::Roster, "RosterScreen", S::Custom, T::Team).valueTab().refresh(B::BeforeShow).raise().calls(kAm)
            .rebuilt([](bool) { return ScreenRequest::roster(); })
            .strip(0, {ScreenId::Roster}, {}, StripStep::ReloadTeamMenu).r},
    {&openSearch, Row(ScreenId::Search, "SearchScreen", S::Custom, T::Special).special().valueTab()
            .rebuilt([](bool) { return ScreenRequest::search(0); })
            .strip(7, {ScreenId::Search}).r},
    {&openSalaryObligations, Row(ScreenId::SalaryObligations, "SalaryObligationsScreen", S::Refresh, T::Team).valueTab()
            .rebuilt([](bool) { return ScreenRequest::salaryObligations(false); })
            .strip(6, {ScreenId::SalaryObligations}, {}, StripStep::SalaryView).r},
};

}  // namespace
