// BaseScreen: opening the commissioner's pages (rules editor, league settings, next season) and their connections.
#include "app/shell/base_screen.h"
#include "app/shell/standard_rows.h"

#include "app/navigation/screen_opening.h"
#include "database/database.h"
#include "app/navigation/screen_history.h"
#include "ui/dialogs/create_player_dialog.h"
#include "ui/dialogs/expand_league_dialog.h"
#include "ui/navigation/button_label.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/league/league_edit_screen.h"
#include "ui/screens/league/league_settings_screen.h"
#include "ui/screens/league/next_season_screen.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/teams/team.h"

void BaseScreen::openLeagueEditScreen(bool hist)
{
    openLeagueEditScreen(hist, 0);
}

void BaseScreen::openLeagueEditScreen(bool hist, int page)
{
    ScreenOpening opening;
    opening.id = ScreenId::LeagueEdit;
    opening.hist = hist;
    opening.build = [this]() { return new LeagueEditScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new LeagueEditScreen(entry, this); };
    // A new editor starts on its own page; the editor on view turns to the page asked for.
    opening.store = [page](ScreenBase* screen, ScreenRoad road) {
        if (road == ScreenRoad::Same) {
            static_cast<LeagueEditScreen*>(screen)->setPage(page);
            screen->updateScreen();
        }
    };
    opening.tab = [](ScreenBase* screen) { return static_cast<LeagueEditScreen*>(screen)->page(); };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(static_cast<LeagueEditScreen*>(screen), kRowG);
        auto* editor = static_cast<LeagueEditScreen*>(screen);
        connect(editor, &LeagueEditScreen::expansionAsked, this, &BaseScreen::openExpandLeagueDialog);
        connect(editor, &LeagueEditScreen::newPlayerAsked, this, &BaseScreen::openCreatePlayerDialog);
        connect(this, &BaseScreen::updateLeagueEditScreen, editor, &LeagueEditScreen::updateLeagueEditScreen);
    };
    openScreen(opening);
}

void BaseScreen::openLeagueSettingsScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::LeagueSettings;
    opening.hist = hist;
    opening.build = [this]() { return new LeagueSettingsScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new LeagueSettingsScreen(entry, this); };
    openScreen(opening);
}

void BaseScreen::openNextSeasonScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::NextSeason;
    opening.hist = hist;
    opening.build = [this]() { return new NextSeasonScreen(this); };
    opening.topBar = [this](ScreenBase*) {
        if (!m_upperArea)
            return;
        const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
        TopBarInfo info;
        if (topBarInfoFor(TopBarKind::Team, -1, false, info))
            m_upperArea->UpdateUpperAreaInfo(info.nation, info.league,
                                             CTeam::get(manager ? manager->teamId : info.team), info.player,
                                             info.personal, info.gameMenu, info.retired, info.hnn, info.year,
                                             info.tournament);
    };
    openScreen(opening);
}

void BaseScreen::openExpandLeagueDialog(int league)
{
    const CLeague* record = CLeague::get(league);
    if (!record || m_currentDialog || m_progressDialog)
        return;
    auto* dialog = new ExpandLeagueDialog(this, league, tr("Do you want to Expand the %1?").arg(record->GetAbbreviation()),
                                          QString(), tr("Yes"), tr("No"), QString());
    connect(dialog, &ExpandLeagueDialog::OpenProgressBar, this, &BaseScreen::openProgressDialog);
    connect(dialog, &ExpandLeagueDialog::UpdateProgressBar, this, &BaseScreen::updateProgressDialog);
    connect(dialog, &ExpandLeagueDialog::CloseProgressBar, this, &BaseScreen::closeProgressDialog);
    connect(dialog, &ExpandLeagueDialog::updateLeagueEditScreen, this, &BaseScreen::updateLeagueEditScreen);
    if (m_upperArea)
        connect(dialog, &ExpandLeagueDialog::ReloadUpperArea, m_upperArea, &UpperArea::updateTeamLeagueMenu);
    // The expansion refused (the season has begun) still shows the rows, with the reason; OK then says it again.
    showDialog(dialog);
}

void BaseScreen::openCreatePlayerDialog()
{
    if (m_currentDialog || m_progressDialog)
        return;
    auto* dialog = new CreatePlayerDialog(this, tr("Create Player"), QString(), tr("OK"), tr("Cancel"), QString());
    showDialog(dialog);
}
