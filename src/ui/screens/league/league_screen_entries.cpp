// The league pages' entries: front page, events, information, player lists, statistics, fact sheet, commissioner.
#include "app/shell/base_screen.h"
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

// The rules editor's expansion of its league: not while another dialog or the progress bar is open. The expansion
// refused (the season has begun) still shows the rows, with the reason; OK then says it again.
void openExpandLeagueDialog(BaseScreen* shell, int league)
{
    const CLeague* record = CLeague::get(league);
    if (!record || shell->currentDialog() || shell->progressDialog())
        return;
    auto* dialog = new ExpandLeagueDialog(shell, league,
                                          BaseScreen::tr("Do you want to Expand the %1?").arg(record->GetAbbreviation()),
                                          QString(), BaseScreen::tr("Yes"), BaseScreen::tr("No"), QString());
    QObject::connect(dialog, &ExpandLeagueDialog::OpenProgressBar, shell, &BaseScreen::openProgressDialog);
    QObject::connect(dialog, &ExpandLeagueDialog::UpdateProgressBar, shell, &BaseScreen::updateProgressDialog);
    QObject::connect(dialog, &ExpandLeagueDialog::CloseProgressBar, shell, &BaseScreen::closeProgressDialog);
    QObject::connect(dialog, &ExpandLeagueDialog::updateLeagueEditScreen, shell->dialogAnswers(), &DialogAnswers::updateLeagueEditScreen);
    if (UpperArea* bar = shell->upperArea())
        QObject::connect(dialog, &ExpandLeagueDialog::ReloadUpperArea, bar, &UpperArea::updateTeamLeagueMenu);
    shell->showDialog(dialog);
}

// The rules editor's new player, under the same rule.
void openCreatePlayerDialog(BaseScreen* shell)
{
    if (shell->currentDialog() || shell->progressDialog())
        return;
    shell->showDialog(new CreatePlayerDialog(shell, BaseScreen::tr("Create Player"), QString(), BaseScreen::tr("OK"),
                                             BaseScreen::tr("Cancel"), QString()));
}

// The league on view's front page, coming events, information sheet, one of its six player
// lists by kind (-5, -13, -8, -4, -12, -3; another value keeps the list on view) and its statistics in a
// view (0 to 4; -1 keeps the view on view). Fresh or from the history slot under the cursor.
void openLeagueHome(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    BaseScreen::ScreenOpening opening;
    opening.id = ScreenId::LeagueHome;
    opening.hist = hist;
    opening.build = [shell]() { return new LeagueHomeScreen(shell); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new LeagueHomeScreen(entry, shell); };
    opening.connect = [shell](ScreenBase* screen) { shell->connectStandardRows(static_cast<LeagueHomeScreen*>(screen), BaseScreen::kRowL | BaseScreen::kRowK); };
    shell->openScreen(opening);
}

void openLeagueEvents(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    BaseScreen::ScreenOpening opening;
    opening.id = ScreenId::LeagueEvents;
    opening.hist = hist;
    opening.build = [shell]() { return new LeagueEventsScreen(shell); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new LeagueEventsScreen(entry, shell); };
    shell->openScreen(opening);
}

void openLeagueInfo(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    BaseScreen::ScreenOpening opening;
    opening.id = ScreenId::LeagueInfo;
    opening.hist = hist;
    opening.build = [shell]() { return new LeagueInfoScreen(shell); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new LeagueInfoScreen(entry, shell); };
    shell->openScreen(opening);
}

void openLeagueRoster(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int roster = r.page;
    BaseScreen::ScreenOpening opening;
    opening.id = ScreenId::LeagueRoster;
    opening.hist = hist;
    opening.build = [shell, roster]() { return new LeagueRosterScreen(shell, roster); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new LeagueRosterScreen(entry, shell); };
    opening.store = [roster](ScreenBase* screen, BaseScreen::ScreenRoad road) {
        if (road == BaseScreen::ScreenRoad::Same)
            static_cast<LeagueRosterScreen*>(screen)->setListKind(roster);
    };
    opening.tab = [](ScreenBase* screen) { return static_cast<LeagueRosterScreen*>(screen)->listKind(); };
    opening.connect = [shell](ScreenBase* screen) { shell->connectStandardRows(static_cast<LeagueRosterScreen*>(screen), BaseScreen::kPlayerListRows); };
    // The strip's tabs are the negative list kinds, which the common road reads as "no tab": the kind on view
    // is marked here.
    auto* shown = qobject_cast<LeagueRosterScreen*>(shell->openScreen(opening));
    if (shown && shell->upperArea() && shell->upperArea()->subMenuStrip)
        shell->upperArea()->subMenuStrip->updateDialog(shown->listKind(), false);
}

void openLeagueStats(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int view = r.page;
    BaseScreen::ScreenOpening opening;
    opening.id = ScreenId::LeagueStats;
    opening.hist = hist;
    opening.build = [shell, view]() { return new LeagueStatsScreen(shell, view); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new LeagueStatsScreen(entry, shell); };
    opening.store = [view](ScreenBase* screen, BaseScreen::ScreenRoad road) {
        if (road == BaseScreen::ScreenRoad::Same)
            static_cast<LeagueStatsScreen*>(screen)->setView(view);
    };
    opening.tab = [](ScreenBase* screen) { return static_cast<LeagueStatsScreen*>(screen)->view(); };
    opening.connect = [shell](ScreenBase* screen) { shell->connectStandardRows(static_cast<LeagueStatsScreen*>(screen), BaseScreen::kPlayerListRows); };
    shell->openScreen(opening);
}

// The selected league's fact sheet with its links.
void openLeagueData(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    BaseScreen::ScreenOpening opening;
    opening.id = ScreenId::LeagueData;
    opening.hist = hist;
    opening.build = [shell]() { return new LeagueDataScreen(shell); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new LeagueDataScreen(entry, shell); };
    opening.connect = [shell](ScreenBase* screen) {
        shell->connectStandardRows(static_cast<LeagueDataScreen*>(screen), BaseScreen::kRowL | BaseScreen::kRowU10);
    };
    shell->openScreen(opening);
}

// The rules editor of the league on view on a page (0 Info, 1 Rules; a new editor starts on its own
// page), the league settings and the next-season page, which leads into the rules editor.
void openLeagueEdit(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int page = r.page;
    BaseScreen::ScreenOpening opening;
    opening.id = ScreenId::LeagueEdit;
    opening.hist = hist;
    opening.build = [shell]() { return new LeagueEditScreen(shell); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new LeagueEditScreen(entry, shell); };
    // A new editor starts on its own page; the editor on view turns to the page asked for.
    opening.store = [page](ScreenBase* screen, BaseScreen::ScreenRoad road) {
        if (road == BaseScreen::ScreenRoad::Same) {
            static_cast<LeagueEditScreen*>(screen)->setPage(page);
            screen->updateScreen();
        }
    };
    opening.tab = [](ScreenBase* screen) { return static_cast<LeagueEditScreen*>(screen)->page(); };
    opening.connect = [shell](ScreenBase* screen) {
        shell->connectStandardRows(static_cast<LeagueEditScreen*>(screen), BaseScreen::kRowG);
        auto* editor = static_cast<LeagueEditScreen*>(screen);
        QObject::connect(editor, &LeagueEditScreen::expansionAsked, shell,
                         [shell](int league) { openExpandLeagueDialog(shell, league); });
        QObject::connect(editor, &LeagueEditScreen::newPlayerAsked, shell, [shell] { openCreatePlayerDialog(shell); });
        QObject::connect(shell->dialogAnswers(), &DialogAnswers::updateLeagueEditScreen, editor, &LeagueEditScreen::updateLeagueEditScreen);
    };
    shell->openScreen(opening);
}

void openLeagueSettings(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    BaseScreen::ScreenOpening opening;
    opening.id = ScreenId::LeagueSettings;
    opening.hist = hist;
    opening.build = [shell]() { return new LeagueSettingsScreen(shell); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new LeagueSettingsScreen(entry, shell); };
    shell->openScreen(opening);
}

void openNextSeason(BaseScreen* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    BaseScreen::ScreenOpening opening;
    opening.id = ScreenId::NextSeason;
    opening.hist = hist;
    opening.build = [shell]() { return new NextSeasonScreen(shell); };
    opening.topBar = [shell](ScreenBase*) {
        if (!shell->upperArea())
            return;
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

const ScreenEntries kEntries{
    {ScreenId::LeagueHome, &openLeagueHome},
    {ScreenId::LeagueEvents, &openLeagueEvents},
    {ScreenId::LeagueInfo, &openLeagueInfo},
    {ScreenId::LeagueRoster, &openLeagueRoster},
    {ScreenId::LeagueStats, &openLeagueStats},
    {ScreenId::LeagueData, &openLeagueData},
    {ScreenId::LeagueEdit, &openLeagueEdit},
    {ScreenId::LeagueSettings, &openLeagueSettings},
    {ScreenId::NextSeason, &openNextSeason},
};

}  // namespace
