// The roster family's dialogs: the roster-move question of an answer code, and the club's information card.
#include "app/shell/screen_entries.h"
#include "app/shell/screen_host.h"

#include "app/shell/dialog_answers.h"
#include "ui/dialogs/roster_limit_dialog.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/team/team_info_screen.h"
#include "world/players/player.h"
#include "world/teams/team.h"

namespace {

// The roster-move dialog offered a player to the other waiver teams: it closes, and a message tells who took him
// (team -1: nobody).
void tellWaiverAnswer(ScreenHost& host, int team, int player)
{
    host.closeDialog();
    const CPlayer* picked = CPlayer::get(player);
    if (!picked)
        return;
    const CTeam* club = CTeam::get(team);
    const QString text = team == -1 || !club
                             ? QObject::tr("No other team is interested in %1").arg(picked->GetShortName())
                             : QObject::tr("%1 picked from %2").arg(picked->GetShortName(), club->GetName(false));
    host.openDialog(DialogRequest::message(
        MessageRequest{QObject::tr("Attention!"), text, QObject::tr("Ok"), QString(), QString(), false}));
}

// The roster-move question of a code for a team (-1 none) and the request's player.
void openRosterLimit(ScreenHost& host, const DialogRequest& r)
{
    QWidget* shell = host.widget();
    auto* dialog = new RosterLimitDialog(shell, r.value, r.second, r.subject, QObject::tr("Attention!"), QString(),
                                         QObject::tr("Yes"), QObject::tr("No"));
    wireRefresh(host, dialog, &RosterLimitDialog::UpdateMainScreen);
    ScreenHost* h = &host;
    QObject::connect(dialog, &RosterLimitDialog::ReloadRosterScreen, host.dialogAnswers(),
                     &DialogAnswers::ReloadRosterScreen);
    if (UpperArea* bar = host.upperArea()) {
        QObject::connect(dialog, &RosterLimitDialog::UpdateUpperAreaInfo, bar,
                         [bar](int nation, int league, CTeam* team, int player, int personal) {
                             bar->UpdateUpperAreaInfo(nation, league, team, player, personal);
                         });
        // The waiver counter of the top bar.
        QObject::connect(dialog, &RosterLimitDialog::UpdateWaiverWidget, bar, &UpperArea::UpdateUpperArea);
    }
    QObject::connect(dialog, &RosterLimitDialog::openTradeEligibleAnswer, shell,
                     [h](int team, int player) { tellWaiverAnswer(*h, team, player); });
    host.showDialog(dialog);
}

// A club's information card over the screen on view, which stays open beneath it; its "Roster" opens the club's
// roster, and the card closes with the next screen or dialog, a click beside its panel or Escape.
void openTeamCard(ScreenHost& host, const DialogRequest& r)
{
    if (!host.upperArea())
        return;  // no game open
    auto* card = new TeamInfoScreen(host.widget(), r.value);
    card->setAttribute(Qt::WA_DeleteOnClose);
    host.showCard(card);
}

const DialogEntries kDialogs{
    {DialogRequest::RosterLimit, &openRosterLimit},
    {DialogRequest::TeamCard, &openTeamCard},
};

}  // namespace
