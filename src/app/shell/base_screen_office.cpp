// BaseScreen: opening the front office pages: finances, owner confidence, the available jobs, an owner's offer and
// the manager's options with its subscription dialogs; the world ranking and the world's nations.
#include "app/shell/base_screen.h"

#include "app/navigation/object_slots.h"
#include "app/navigation/screen_history.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "ui/dialogs/human_manager_dialogs.h"
#include "ui/dialogs/subscription_dialogs.h"
#include "ui/navigation/popup/complex_menu_dialog.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/office/apply_for_job_screen.h"
#include "ui/screens/office/board_confidence_screen.h"
#include "ui/screens/office/finance_screen.h"
#include "ui/screens/office/job_offers_screen.h"
#include "ui/screens/office/manager_options_screen.h"
#include "ui/screens/world/world_ranking_screen.h"
#include "ui/screens/world/world_screen.h"








void BaseScreen::openAddSubscriptonDialog(USHORT kind)
{
    auto* dialog = new AddSubscriptonDialog(this, kind);
    connect(dialog, &AddSubscriptonDialog::updateMainScreen, this, qOverload<>(&BaseScreen::updateMainScreen));
    showDialog(dialog);
}

void BaseScreen::openNewsSubscriptionDialog(CLeague* league, CTeam* team, CTournament* tournament)
{
    QString title;
    if (league)
        title = league->GetName().toUpper();
    else if (team)
        title = team->GetFullName(-1).toUpper();
    else if (tournament)
        title = tournament->GetNameWithoutYear().toUpper();
    showDialog(new NewsSubscriptionDialog(this, title, league ? league->m_iId : -1, team ? team->id : -1,
                                          tournament ? tournament->m_iId : -1));
}

void BaseScreen::openAddRemoveGmDialog()
{
    auto* dialog = new AddRemoveGmDialog(this, tr("Manage Human GMs"), QString(), QString(), QString(), QString());
    connect(dialog, &AddRemoveGmDialog::OpenProgressBar, this, &BaseScreen::openProgressDialog);
    connect(dialog, &AddRemoveGmDialog::CloseProgressBar, this, &BaseScreen::closeProgressDialog);
    connect(dialog, &AddRemoveGmDialog::UpdateProgressBar, this, &BaseScreen::updateProgressDialog);
    showDialog(dialog);
}

void BaseScreen::openSelectGmDialog(bool start)
{
    auto* dialog = new SelectGmDialog(this, tr("Select General Manager"), QString(), tr("OK"),
                                      start ? QString() : tr("CANCEL"), QString());
    connect(dialog, &SelectGmDialog::updateMainScreen, this, qOverload<>(&BaseScreen::updateMainScreen));
    if (m_upperArea) {
        connect(dialog, &SelectGmDialog::UpdateUpperAreaInfo, m_upperArea,
                [receiver = m_upperArea](int nation, int league, CTeam* team, int player, int personal) {
                    receiver->UpdateUpperAreaInfo(nation, league, team, player, personal);
                });
        connect(dialog, &SelectGmDialog::updateUpperAreaButtons, m_upperArea, &UpperArea::UpdateUpperArea);
        connect(dialog, &SelectGmDialog::OpenLeagueMenu, m_upperArea, &UpperArea::OpenLeagueMenu);
    }
    showDialog(dialog);
}

void BaseScreen::openComplexMenuDialog(int menu)
{
    for (ComplexMenuDialog* old : findChildren<ComplexMenuDialog*>(QString(), Qt::FindDirectChildrenOnly))
        delete old;
    auto* popup = new ComplexMenuDialog(this, menu);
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
