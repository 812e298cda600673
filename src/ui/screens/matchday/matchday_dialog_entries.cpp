// The match day's dialogs: the live game's options and the in-game card of one of its players.
#include "app/shell/screen_entries.h"
#include "app/shell/screen_host.h"

#include "app/shell/screen_base.h"
#include "ui/dialogs/game_options_dialog.h"
#include "ui/screens/matchday/game_report_playerstats_screen.h"
#include "app/shell/live_game_relay.h"
#include "world/players/player.h"

namespace {

// OPTIONS of the live game: its speeds, watch mode, stoppages and breaks, preset to the request's switches and sent
// to the live game as they change.
void openGameOptions(ScreenHost& host, const DialogRequest& r)
{
    auto* dialog = new GameOptionsDialog(host.widget(), QObject::tr("GAME OPTIONS"), QString(), QObject::tr("OK"),
                                         QString());
    // The dialog's changes reach the live game through the host's live-game relay, by signals of the same names.
    using D = GameOptionsDialog;
    LiveGameRelay* relay = host.liveGameRelay();
    QObject::connect(dialog, &D::setPbPSpeed, relay, &LiveGameRelay::setPbPSpeed);
    QObject::connect(dialog, &D::setClockSpeed, relay, &LiveGameRelay::setClockSpeed);
    QObject::connect(dialog, &D::setWatchMode, relay, &LiveGameRelay::setWatchMode);
    QObject::connect(dialog, &D::changeBreakGoals, relay, &LiveGameRelay::changeBreakGoals);
    QObject::connect(dialog, &D::changeBreakPenalties, relay, &LiveGameRelay::changeBreakPenalties);
    QObject::connect(dialog, &D::changeBreakInjuries, relay, &LiveGameRelay::changeBreakInjuries);
    QObject::connect(dialog, &D::changeBreakGoalieChanges, relay, &LiveGameRelay::changeBreakGoalieChanges);
    QObject::connect(dialog, &D::changeShowPuckLocation, relay, &LiveGameRelay::changeShowPuckLocation);
    dialog->breakGoals = r.switches & DialogRequest::BreakGoals;
    dialog->breakPenalties = r.switches & DialogRequest::BreakPenalties;
    dialog->breakInjuries = r.switches & DialogRequest::BreakInjuries;
    dialog->breakGoalieChanges = r.switches & DialogRequest::BreakGoalieChanges;
    dialog->showPuckLocation = r.switches & DialogRequest::ShowPuckLocation;
    dialog->createScreen();
    host.showDialog(dialog);
}

// The in-game card of the request's player (a player of the game) over the paused game; its "RETURN TO GAME" shows
// the live game again, or the final score once the game has been played. Without a live game or for an id of
// nobody nothing opens.
void openGamePlayerCard(ScreenHost& host, const DialogRequest& r)
{
    // Checked before the screen on view goes: a request that opens nothing leaves it as it is.
    QWidget* live = host.liveGame();
    if (!live || !CPlayer::get(r.value))
        return;
    host.closeCurrentScreen();
    // Its return button asks the navigator for the game, or for the final score of a game played.
    auto* card = new GameReportPlayerstatsScreen(host.widget(), r.value);
    live->hide();
    host.showOwnScreen(card);
    card->show();
    card->raise();
}

const DialogEntries kDialogs{
    {DialogRequest::GameOptions, &openGameOptions},
    {DialogRequest::GamePlayerCard, &openGamePlayerCard},
};

}  // namespace
