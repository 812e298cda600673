// The league pages' entries: front page, events, information, player lists, statistics, fact sheet, commissioner.
#include "app/shell/screen_host.h"
#include "app/shell/dialog_answers.h"
#include "app/navigation/screen_row.h"
#include "app/shell/screen_entries.h"

#include "app/navigation/screen_history.h"
#include "app/navigation/screen_opening.h"
#include "app/shell/page_opening.h"
#include "database/database.h"
#include "ui/dialogs/create_player_dialog.h"
#include "ui/dialogs/expand_league_dialog.h"
#include "ui/navigation/button_label.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/history/hof_screen.h"
#include "ui/screens/history/league_history_awards_screen.h"
#include "ui/screens/history/league_history_screens.h"
#include "ui/screens/league/league_data_screen.h"
#include "ui/screens/league/league_edit_screen.h"
#include "ui/screens/league/league_events_screen.h"
#include "ui/screens/league/league_home_screen.h"
#include "ui/screens/league/league_info_screen.h"
#include "ui/screens/league/league_roster_screen.h"
#include "ui/screens/league/league_settings_screen.h"
#include "ui/screens/league/league_stats_screen.h"
#include "ui/screens/league/next_season_screen.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/teams/team.h"

namespace {

using namespace screen_rows;

// The rules editor's expansion of its league: not while another dialog or the progress bar is open. The expansion
// refused (the season has begun) still shows the rows, with the reason; OK then says it again.
void openExpandLeagueDialog(ScreenHost* shell, int league)
{
    // The record is needed before the dialog is made, because the question quotes the league's
    // abbreviation. An id without a record opens nothing.
    const CLeague* record = CLeague::get(league);
    if (!record || shell->currentDialog() || shell->progressDialog())
        return;
    auto* dialog = new ExpandLeagueDialog(shell->widget(), league,
                                          QObject::tr("Do you want to Expand the %1?").arg(record->GetAbbreviation()),
                                          QString(), QObject::tr("Yes"), QObject::tr("No"), QString());
    // The dialog reports its progress through signals and the shell owns the bar. The shell's
    // widget is the context object of these connections, so Qt drops them when that widget is
    // destroyed and the captured shell pointer is no longer used through them.
    QObject::connect(dialog, &ExpandLeagueDialog::OpenProgressBar, shell->widget(), [shell](int max) { shell->openProgressDialog(max); });
    QObject::connect(dialog, &ExpandLeagueDialog::UpdateProgressBar, shell->widget(), [shell](int step, QString desc) { shell->updateProgressDialog(step, desc); });
    QObject::connect(dialog, &ExpandLeagueDialog::CloseProgressBar, shell->widget(), [shell] { shell->closeProgressDialog(); });
    // One signal is chained to another here: the dialog and the editor hold no pointer to each
    // other. openLeagueEdit connects the far end, from DialogAnswers to the editor, so both
    // connections are needed for the editor to refresh after an expansion.
    QObject::connect(dialog, &ExpandLeagueDialog::updateLeagueEditScreen, shell->dialogAnswers(), &DialogAnswers::updateLeagueEditScreen);
    // The shell may have no top bar. The dialog still opens then, just without a menu to reload.
    if (UpperArea* bar = shell->upperArea())
        QObject::connect(dialog, &ExpandLeagueDialog::ReloadUpperArea, bar, &UpperArea::updateTeamLeagueMenu);
    shell->showDialog(dialog);
}

// The rules editor's new player, under the same rule.
void openCreatePlayerDialog(ScreenHost* shell)
{
    if (shell->currentDialog() || shell->progressDialog())
        return;
    shell->showDialog(new CreatePlayerDialog(shell->widget(), QObject::tr("Create Player"), QString(), QObject::tr("OK"),
                                             QObject::tr("Cancel"), QString()));
}

// The league on view's front page, coming events, information sheet, one of its six player
// lists by kind (-5, -13, -8, -4, -12, -3; another value keeps the list on view) and its statistics in a
// view (0 to 4; -1 keeps the view on view). Fresh or from the history slot under the cursor.
void openLeagueHome(ScreenHost* shell, const ScreenRequest& r)
{
    // The pattern of the openers below: fill a ScreenOpening with callbacks and hand it to
    // openScreen, which picks the one that fits. The callbacks capture the shell pointer by value,
    // not the local variables by reference. The static_cast in connect relies on build and restore
    // both making a LeagueHomeScreen under this id, so a change of class has to be made in all
    // three.
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::LeagueHome;
    opening.hist = hist;
    opening.build = [shell]() { return new LeagueHomeScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new LeagueHomeScreen(entry, shell->widget()); };
    opening.connect = [shell](ScreenBase* screen) { connectStandardRows(shell, static_cast<LeagueHomeScreen*>(screen), ScreenHost::kRowL | ScreenHost::kRowK); };
    shell->openScreen(opening);
}

// The request's history flag is all that is read here. With no store, tab or connect callback, a
// page number in the request has no effect and no standard rows are connected.
void openLeagueEvents(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::LeagueEvents;
    opening.hist = hist;
    opening.build = [shell]() { return new LeagueEventsScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new LeagueEventsScreen(entry, shell->widget()); };
    shell->openScreen(opening);
}

// Built like the events page: the league comes from the selection or from the history entry, not
// from the request, so there is nothing to store on a reused screen.
void openLeagueInfo(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::LeagueInfo;
    opening.hist = hist;
    opening.build = [shell]() { return new LeagueInfoScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new LeagueInfoScreen(entry, shell->widget()); };
    shell->openScreen(opening);
}

void openLeagueRoster(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    // The page field carries the list kind. It is copied to a local so that the callbacks hold
    // their own value and don't depend on the request object.
    const int roster = r.page;
    ScreenOpening opening;
    opening.id = ScreenId::LeagueRoster;
    opening.hist = hist;
    opening.build = [shell, roster]() { return new LeagueRosterScreen(shell->widget(), roster); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new LeagueRosterScreen(entry, shell->widget()); };
    // A new screen got the kind through its constructor and a restored one through its history
    // entry, so only a screen that is reused has to be told. Storing on the other roads would
    // overwrite the kind that the history brought back.
    opening.store = [roster](ScreenBase* screen, ScreenRoad road) {
        if (road == ScreenRoad::Same)
            static_cast<LeagueRosterScreen*>(screen)->setListKind(roster);
    };
    // The kind is read back from the screen, not taken from the request: a request for 0 names no
    // list, and the screen then keeps the kind it had.
    opening.tab = [](ScreenBase* screen) { return static_cast<LeagueRosterScreen*>(screen)->listKind(); };
    opening.connect = [shell](ScreenBase* screen) { connectStandardRows(shell, static_cast<LeagueRosterScreen*>(screen), ScreenHost::kPlayerListRows); };
    // The strip's tabs are the negative list kinds, which the common road reads as "no tab": the kind on view
    // is marked here.
    auto* shown = qobject_cast<LeagueRosterScreen*>(shell->openScreen(opening));
    // qobject_cast turns a null or a screen of another class into null, so nothing is marked if
    // the opening did not end on this list. The bar and its strip can each be missing too. Reading
    // listKind after the opening matters: for a request of 0 while -13 is on view, the tab marked
    // is -13.
    if (shown && shell->upperArea() && shell->upperArea()->subMenuStrip)
        shell->upperArea()->subMenuStrip->updateDialog(shown->listKind(), false);
}

void openLeagueStats(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    // The page field carries the view number here. LeagueStatsScreen passes it through
    // leagueStatsViewFor both when it is built and in setView, so the opener does no range check
    // of its own.
    const int view = r.page;
    ScreenOpening opening;
    opening.id = ScreenId::LeagueStats;
    opening.hist = hist;
    opening.build = [shell, view]() { return new LeagueStatsScreen(shell->widget(), view); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new LeagueStatsScreen(entry, shell->widget()); };
    // As with the player lists, only a reused screen takes the view from the request. setView just
    // stores it and draws nothing.
    opening.store = [view](ScreenBase* screen, ScreenRoad road) {
        if (road == ScreenRoad::Same)
            static_cast<LeagueStatsScreen*>(screen)->setView(view);
    };
    // The views run from 0 to 4, so the common road can mark the tab from this value. The negative
    // kinds of the player lists are what make openLeagueRoster mark its tab by hand.
    opening.tab = [](ScreenBase* screen) { return static_cast<LeagueStatsScreen*>(screen)->view(); };
    opening.connect = [shell](ScreenBase* screen) { connectStandardRows(shell, static_cast<LeagueStatsScreen*>(screen), ScreenHost::kPlayerListRows); };
    shell->openScreen(opening);
}

// The selected league's fact sheet with its links.
void openLeagueData(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::LeagueData;
    opening.hist = hist;
    opening.build = [shell]() { return new LeagueDataScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new LeagueDataScreen(entry, shell->widget()); };
    // The row masks are joined with a bitwise OR, so one call connects both groups. The screen has
    // to be cast to its own class for this call.
    opening.connect = [shell](ScreenBase* screen) {
        connectStandardRows(shell, static_cast<LeagueDataScreen*>(screen), ScreenHost::kRowL | ScreenHost::kRowU10);
    };
    shell->openScreen(opening);
}

// The rules editor of the league on view on a page (0 Info, 1 Rules; a new editor starts on its own
// page), the league settings and the next-season page, which leads into the rules editor.
void openLeagueEdit(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int page = r.page;
    ScreenOpening opening;
    opening.id = ScreenId::LeagueEdit;
    opening.hist = hist;
    opening.build = [shell]() { return new LeagueEditScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new LeagueEditScreen(entry, shell->widget()); };
    // A new editor starts on its own page; the editor on view turns to the page asked for.
    opening.store = [page](ScreenBase* screen, ScreenRoad road) {
        if (road == ScreenRoad::Same) {
            // The page is set before the refresh so that updateScreen works on the page asked for.
            // The player lists and the statistics store their value without this extra refresh.
            static_cast<LeagueEditScreen*>(screen)->setPage(page);
            screen->updateScreen();
        }
    };
    opening.tab = [](ScreenBase* screen) { return static_cast<LeagueEditScreen*>(screen)->page(); };
    opening.connect = [shell](ScreenBase* screen) {
        connectStandardRows(shell, static_cast<LeagueEditScreen*>(screen), ScreenHost::kRowG);
        auto* editor = static_cast<LeagueEditScreen*>(screen);
        // The editor asks for this dialog by signal and passes the league id along. The checks for
        // another open dialog are made in openExpandLeagueDialog at the moment of the click, not
        // when the screen is connected.
        QObject::connect(editor, &LeagueEditScreen::expansionAsked, shell->widget(),
                         [shell](int league) { openExpandLeagueDialog(shell, league); });
        QObject::connect(editor, &LeagueEditScreen::newPlayerAsked, shell->widget(), [shell] { openCreatePlayerDialog(shell); });
        // The near end of this chain is in openExpandLeagueDialog. With the editor as receiver, Qt
        // removes the connection when the editor is destroyed, so an answer that comes later does
        // not reach a deleted screen.
        QObject::connect(shell->dialogAnswers(), &DialogAnswers::updateLeagueEditScreen, editor, &LeagueEditScreen::updateLeagueEditScreen);
    };
    shell->openScreen(opening);
}

void openLeagueSettings(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::LeagueSettings;
    opening.hist = hist;
    opening.build = [shell]() { return new LeagueSettingsScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new LeagueSettingsScreen(entry, shell->widget()); };
    shell->openScreen(opening);
}

void openNextSeason(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::NextSeason;
    opening.hist = hist;
    opening.build = [shell]() { return new NextSeasonScreen(shell->widget()); };
    // This page fills the top bar itself with the details of the Team kind. Without a bar, or when
    // topBarInfoFor finds nothing, the bar is left as it was.
    opening.topBar = [shell](ScreenBase*) {
        if (!shell->upperArea())
            return;
        // The current manager's club takes precedence over the one in info. With a manager whose
        // teamId is 12, the bar shows club 12 whatever info.team holds; info.team counts only when
        // there is no manager record.
        const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
        TopBarInfo info;
        if (topBarInfoFor(TopBarKind::Team, -1, false, info))
            shell->upperArea()->UpdateUpperAreaInfo(info.nation, info.league,
                                             CTeam::get(manager ? manager->teamId : info.team), info.player,
                                             info.personal, info.gameMenu, info.retired, info.hnn, info.year,
                                             info.tournament);
    };
    shell->openScreen(opening);
}

// Each entry pairs an opener with the row that describes its screen, and the row's ScreenId is the
// one the opener puts in opening.id; keep the two the same when adding a page. The rebuilt
// callbacks that return a request ask for page 0. For the player lists 0 is none of the six kinds
// and so keeps the list on view, while for the statistics and the editor it is their first view or
// page.
const ScreenEntries kEntries{
    {&openLeagueHome, Row(ScreenId::LeagueHome, "LeagueHomeScreen", S::Keep, T::League).tab(0, TabRoads::BuiltOnly)
            .rebuiltAsIs()
            .strip(44, {}).r},
    {&openLeagueEvents, Row(ScreenId::LeagueEvents, "LeagueEventsScreen", S::Refresh, T::League).r},
    {&openLeagueInfo, Row(ScreenId::LeagueInfo, "LeagueInfoScreen", S::Refresh, T::League)
            .rebuilt().r},
    {&openLeagueRoster, Row(ScreenId::LeagueRoster, "LeagueRosterScreen", S::Refresh, T::League).valueTab()
            .rebuilt([](bool) { return ScreenRequest::leagueRoster(0); })
            .strip(8, {ScreenId::LeagueRoster}).r},
    {&openLeagueStats, Row(ScreenId::LeagueStats, "LeagueStatsScreen", S::Refresh, T::Own).leaguePage().valueTab().refresh(B::BeforeShow)
            .rebuilt([](bool) { return ScreenRequest::leagueStats(0); })
            .strip(3, {ScreenId::LeagueStats}).r},
    {&openLeagueData, Row(ScreenId::LeagueData, "LeagueDataScreen", S::Main, T::League).tab(2, TabRoads::BuiltOnly)
            .rebuilt()
            .strip(47, {}).r},
    {&openLeagueEdit, Row(ScreenId::LeagueEdit, "LeagueEditScreen", S::Refresh, T::League).valueTab()
            .rebuilt([](bool) { return ScreenRequest::leagueEdit(0); })
            .strip(10, {ScreenId::LeagueEdit}).r},
    {&openLeagueSettings, Row(ScreenId::LeagueSettings, "LeagueSettingsScreen", S::Refresh, T::League)
            .rebuilt().r},
    {&openNextSeason, Row(ScreenId::NextSeason, "NextSeasonScreen", S::Keep, T::Special).special().stateless().r},
};

}  // namespace
