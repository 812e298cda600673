// BaseScreen: the roster-move dialog that the player menu and the roster ask for, and the answer of a waiver offer.
#include "app/shell/base_screen.h"

#include "database/database.h"
#include "ui/dialogs/roster_limit_dialog.h"
#include "ui/navigation/upper_area.h"
#include "world/players/player.h"
#include "world/teams/team.h"

// Wires each signal of a yes/no roster question before the dialog is shown, so no answer is lost.
// Refreshes go to this shell, the roster reload to the shared DialogAnswers object. A trade answer
// comes back to openTradeEligibleAnswer, which replaces the question with a message.
void BaseScreen::openRosterLimitDialog(int answer, int teamId)
{
    auto* dialog = new RosterLimitDialog(this, answer, teamId, tr("Attention!"), QString(), tr("Yes"), tr("No"));
    connect(dialog, &RosterLimitDialog::UpdateMainScreen, this, qOverload<>(&BaseScreen::updateMainScreen));
    connect(dialog, &RosterLimitDialog::ReloadRosterScreen, dialogAnswers(), &DialogAnswers::ReloadRosterScreen);
    // The bar is also the connection's context object, so Qt drops the link when the bar is
    // destroyed.
    if (m_upperArea)
        connect(dialog, &RosterLimitDialog::UpdateUpperAreaInfo, m_upperArea,
                [receiver = m_upperArea](int nation, int league, CTeam* team, int player, int personal) {
                    receiver->UpdateUpperAreaInfo(nation, league, team, player, personal);
                });
    connect(dialog, &RosterLimitDialog::UpdateWaiverWidget, this, &BaseScreen::ReloadUpperArea);
    connect(dialog, &RosterLimitDialog::openTradeEligibleAnswer, this, &BaseScreen::openTradeEligibleAnswer);
    showDialog(dialog);
}

void BaseScreen::openTradeEligibleAnswer(int team, int player)
{
    // Closed before the lookup, so an unknown player still ends the question, just without a
    // message.
    closeDialog();
    const CPlayer* picked = CPlayer::get(player);
    if (!picked)
        return;
    const CTeam* club = CTeam::get(team);
    // Team -1 and an id with no team record both give the "no other team" text, so club is read
    // only when it was found.
    const QString text = team == -1 || !club
                             ? QObject::tr("No other team is interested in %1").arg(picked->GetShortName())
                             : QObject::tr("%1 picked from %2").arg(picked->GetShortName(), club->GetName(false));
    openMessageDialog(QObject::tr("Attention!"), text, QObject::tr("Ok"), QString(), QString());
}
