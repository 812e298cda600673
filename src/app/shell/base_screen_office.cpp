// BaseScreen: the dialogs of the human managers (add, remove, the one in control) and the large popup menus.
#include "app/shell/base_screen.h"
#include "app/shell/standard_rows.h"

#include "app/navigation/screen_history.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "ui/dialogs/human_manager_dialogs.h"
#include "ui/navigation/popup/complex_menu_dialog.h"
#include "ui/navigation/upper_area.h"

// The dialog's three progress signals drive the shell's own progress dialog, the one game loading
// also uses, so long work started there shows its steps in the same place.
void BaseScreen::openAddRemoveGmDialog()
{
    auto* dialog = new AddRemoveGmDialog(this, tr("Manage Human GMs"), QString(), QString(), QString(), QString());
    connect(dialog, &AddRemoveGmDialog::OpenProgressBar, this, &BaseScreen::openProgressDialog);
    connect(dialog, &AddRemoveGmDialog::CloseProgressBar, this, &BaseScreen::closeProgressDialog);
    connect(dialog, &AddRemoveGmDialog::UpdateProgressBar, this, &BaseScreen::updateProgressDialog);
    showDialog(dialog);
}

// The start flag changes only the cancel label, an empty text when true and CANCEL when false; the
// connections are the same either way.
void BaseScreen::openSelectGmDialog(bool start)
{
    auto* dialog = new SelectGmDialog(this, tr("Select General Manager"), QString(), tr("OK"),
                                      start ? QString() : tr("CANCEL"), QString());
    // This picks the overload without arguments, which retargets the screen on view to the current
    // selection before redrawing it.
    connect(dialog, &SelectGmDialog::updateMainScreen, this, qOverload<>(&BaseScreen::updateMainScreen));
    if (m_upperArea) {
        // The lambda makes an ordinary five-argument call, although openHomeScreen passes ten
        // values to the same method. With the bar as context object, Qt drops the connection when
        // the bar is destroyed, so the captured pointer is not used after that.
        connect(dialog, &SelectGmDialog::UpdateUpperAreaInfo, m_upperArea,
                [receiver = m_upperArea](int nation, int league, CTeam* team, int player, int personal) {
                    receiver->UpdateUpperAreaInfo(nation, league, team, player, personal);
                });
        connect(dialog, &SelectGmDialog::updateUpperAreaButtons, m_upperArea, &UpperArea::UpdateUpperArea);
        connect(dialog, &SelectGmDialog::OpenLeagueMenu, m_upperArea, &UpperArea::OpenLeagueMenu);
    }
    showDialog(dialog);
}

// The popup bypasses showDialog, so this method itself keeps to one menu at a time by deleting
// earlier ones first.
void BaseScreen::openComplexMenuDialog(int menu)
{
    // findChildren returns its own list, so deleting children does not disturb the loop. A menu
    // still waiting for deleteLater is found too, and Qt discards its pending deletion with it.
    for (ComplexMenuDialog* old : findChildren<ComplexMenuDialog*>(QString(), Qt::FindDirectChildrenOnly))
        delete old;
    auto* popup = new ComplexMenuDialog(this, menu);
    // The popup is the sender here, so its deletion waits for the event loop instead of happening
    // inside its own signal.
    connect(popup, &ComplexMenuDialog::closeComplexMenu, popup, &QObject::deleteLater);
    connect(popup, &ComplexMenuDialog::updateMainScreen, this, qOverload<>(&BaseScreen::updateMainScreen));
    if (m_upperArea) {
        connect(popup, &ComplexMenuDialog::ReloadTeamLeaueMenu, m_upperArea, &UpperArea::ReloadTeamLeaueMenu);
        connect(popup, &ComplexMenuDialog::ReloadUpperArea, m_upperArea, &UpperArea::UpdateUpperArea);
        connect(popup, &ComplexMenuDialog::updateUpperArea, m_upperArea,
                [receiver = m_upperArea](int nation, int league, CTeam* team, int player, int personal) {
                    receiver->UpdateUpperAreaInfo(nation, league, team, player, personal);
                });
        // The play panel's runs go where the PLAY menu's go.
        connect(popup, &ComplexMenuDialog::progressWorld, m_upperArea, qOverload<int>(&UpperArea::ProgressWorld));
    }
    // The panels' screens and dialogs go to the navigator and the dialog host.
    popup->show();
    popup->raise();
}
