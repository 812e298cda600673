// BaseScreen: opening the commissioner's pages (rules editor, league settings, next season) and their connections.
#include "app/shell/base_screen.h"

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





// Asks whether to expand the given league and hands the dialog to showDialog. Nothing opens, and
// the caller isn't told, when the id has no league record or when another dialog or the progress
// bar is up.
void BaseScreen::openExpandLeagueDialog(int league)
{
    const CLeague* record = CLeague::get(league);
    // The record is tested first because the dialog's question reads its abbreviation below. An
    // open dialog has to be refused here: showDialog would accept a second one and stack it on
    // top.
    if (!record || m_currentDialog || m_progressDialog)
        return;
    auto* dialog = new ExpandLeagueDialog(this, league, tr("Do you want to Expand the %1?").arg(record->GetAbbreviation()),
                                          QString(), tr("Yes"), tr("No"), QString());
    // The expansion reports its progress by signals, so the shell's single progress bar serves it
    // and a repeated open replaces the old bar.
    connect(dialog, &ExpandLeagueDialog::OpenProgressBar, this, &BaseScreen::openProgressDialog);
    connect(dialog, &ExpandLeagueDialog::UpdateProgressBar, this, &BaseScreen::updateProgressDialog);
    connect(dialog, &ExpandLeagueDialog::CloseProgressBar, this, &BaseScreen::closeProgressDialog);
    connect(dialog, &ExpandLeagueDialog::updateLeagueEditScreen, this, &BaseScreen::updateLeagueEditScreen);
    // Without a top bar there is no team and league menu to reload; the dialog still works.
    if (m_upperArea)
        connect(dialog, &ExpandLeagueDialog::ReloadUpperArea, m_upperArea, &UpperArea::updateTeamLeagueMenu);
    // The expansion refused (the season has begun) still shows the rows, with the reason; OK then says it again.
    showDialog(dialog);
}

void BaseScreen::openCreatePlayerDialog()
{
    if (m_currentDialog || m_progressDialog)
        return;
    // No delete is needed here: showDialog makes the dialog delete itself on close.
    auto* dialog = new CreatePlayerDialog(this, tr("Create Player"), QString(), tr("OK"), tr("Cancel"), QString());
    showDialog(dialog);
}
