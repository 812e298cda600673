// The front office's dialogs: the human managers of a hot-seat game, the large popup menus, a club's job offer, the
// season's summary, the retirement and the achievements.
#include "app/shell/screen_entries.h"
#include "app/shell/screen_host.h"

#include "foundation/date_text.h"
#include "ui/dialogs/achievement_dialog.h"
#include "ui/dialogs/apply_for_job_dialog.h"
#include "ui/dialogs/end_of_career_dialog.h"
#include "ui/dialogs/end_of_season_dialog.h"
#include "ui/dialogs/human_manager_dialogs.h"
#include "ui/navigation/popup/complex_menu_dialog.h"
#include "ui/navigation/upper_area.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/world_state.h"

namespace {

QString tr(const char* text)
{
    return QObject::tr(text);
}

// "Manage Human GMs": the list to add, remove or move the human managers.
void openAddRemoveGms(ScreenHost& host, const DialogRequest&)
{
    auto* dialog =
        new AddRemoveGmDialog(host.widget(), tr("Manage Human GMs"), QString(), QString(), QString(), QString());
    wireProgress(host, dialog);
    host.showDialog(dialog);
}

// The choice of the manager in control; one the game cannot go on without is offered with no CANCEL.
void openSelectGm(ScreenHost& host, const DialogRequest& r)
{
    auto* dialog = new SelectGmDialog(host.widget(), tr("Select General Manager"), QString(), tr("OK"),
                                      r.flag ? QString() : tr("CANCEL"), QString());
    wireRefresh(host, dialog, &SelectGmDialog::updateMainScreen);
    if (UpperArea* bar = host.upperArea()) {
        QObject::connect(dialog, &SelectGmDialog::UpdateUpperAreaInfo, bar,
                         [bar](int nation, int league, CTeam* team, int player, int personal) {
                             bar->UpdateUpperAreaInfo(nation, league, team, player, personal);
                         });
        QObject::connect(dialog, &SelectGmDialog::updateUpperAreaButtons, bar, &UpperArea::UpdateUpperArea);
        QObject::connect(dialog, &SelectGmDialog::OpenLeagueMenu, bar, &UpperArea::OpenLeagueMenu);
    }
    host.showDialog(dialog);
}

// The large popup over the window: 2 the leagues of the world (the top bar's world button), 3 the manager's panel;
// other kinds show an empty popup that a click closes. One at a time: a new one replaces the last.
void openPopupMenu(ScreenHost& host, const DialogRequest& r)
{
    QWidget* shell = host.widget();
    for (ComplexMenuDialog* old : shell->findChildren<ComplexMenuDialog*>(QString(), Qt::FindDirectChildrenOnly))
        delete old;
    auto* popup = new ComplexMenuDialog(shell, r.value);
    QObject::connect(popup, &ComplexMenuDialog::closeComplexMenu, popup, &QObject::deleteLater);
    wireRefresh(host, popup, &ComplexMenuDialog::updateMainScreen);
    if (UpperArea* bar = host.upperArea()) {
        QObject::connect(popup, &ComplexMenuDialog::ReloadTeamLeaueMenu, bar, &UpperArea::ReloadTeamLeaueMenu);
        QObject::connect(popup, &ComplexMenuDialog::ReloadUpperArea, bar, &UpperArea::UpdateUpperArea);
        QObject::connect(popup, &ComplexMenuDialog::updateUpperArea, bar,
                         [bar](int nation, int league, CTeam* team, int player, int personal) {
                             bar->UpdateUpperAreaInfo(nation, league, team, player, personal);
                         });
        // The play panel's runs go where the PLAY menu's go.
        QObject::connect(popup, &ComplexMenuDialog::progressWorld, bar, qOverload<int>(&UpperArea::ProgressWorld));
    }
    // The panels' screens and dialogs go to the navigator and the dialog host.
    popup->show();
    popup->raise();
}

// The contracts the request's club offers the manager in control, answering the inbox letter of the request (-1
// none). Taking one rebuilds the top bar and the screen on view for his new club.
void openApplyForJob(ScreenHost& host, const DialogRequest& r)
{
    auto* dialog =
        new ApplyForJobDialog(host.widget(), r.subject.club, tr("Apply For Job"), QString(), tr("OK"), tr("CANCEL"));
    wireRefresh(host, dialog, &ApplyForJobDialog::updateMainScreen);
    wireProgress(host, dialog);
    if (UpperArea* bar = host.upperArea()) {
        QObject::connect(dialog, &ApplyForJobDialog::UpdateUpperArea, bar, &UpperArea::UpdateUpperArea);
        QObject::connect(dialog, &ApplyForJobDialog::ReloadTeamLeaueMenu, bar, &UpperArea::ReloadTeamLeaueMenu);
        QObject::connect(dialog, &ApplyForJobDialog::ReloadTeamLeaueMenu, bar, &UpperArea::OpenLeagueMenu);
    }
    host.showDialog(dialog);
    dialog->setCurrentMessage(r.value);
}

// The season summary of the manager in control for his league; an id naming no league gives no title.
void openEndOfSeason(ScreenHost& host, const DialogRequest& r)
{
    const CLeague* shown = CLeague::get(r.value);
    QString title;
    if (shown && g_WorldState) {
        const int year = g_WorldState->current_year;
        title = tr("%1/%2 %3 Season Summary")
                    .arg(year)
                    .arg(twoDigitYear(uint16_t(year + 1)))
                    .arg(shown->GetAbbreviation());
    }
    host.showDialog(new EndOfSeasonDialog(host.widget(), title, QString(), tr("OK"), QString()));
}

// The retirement's summary; its OK retires the manager.
void openEndOfCareer(ScreenHost& host, const DialogRequest&)
{
    auto* dialog = new EndOfCareerDialog(host.widget(), tr("RETIREMENT"), QString(), tr("OK"), QString());
    if (UpperArea* bar = host.upperArea())
        QObject::connect(dialog, &EndOfCareerDialog::updateManagerMenu, bar, &UpperArea::updateManagerMenu);
    host.showDialog(dialog);
}

// The queued achievements, or first the completed historical challenges.
void openAchievements(ScreenHost& host, const DialogRequest& r)
{
    auto* dialog = new AchievementDialog(host.widget(), tr("New Achievement"), QString(), tr("OK"), QString());
    dialog->challengeMode = r.flag;
    dialog->buildCards();
    host.showDialog(dialog);
}

const DialogEntries kDialogs{
    {DialogRequest::AddRemoveGms, &openAddRemoveGms},
    {DialogRequest::SelectGm, &openSelectGm},
    {DialogRequest::PopupMenu, &openPopupMenu},
    {DialogRequest::ApplyForJob, &openApplyForJob},
    {DialogRequest::EndOfSeason, &openEndOfSeason},
    {DialogRequest::EndOfCareer, &openEndOfCareer},
    {DialogRequest::Achievements, &openAchievements},
};

}  // namespace
