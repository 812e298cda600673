// GameLineupScreen: the game commands: continue to the preview, return to the game, leave it, and the computer's or
// no lines for the user's side.
#include "ui/screens/lines/game_lineup_screen.h"

#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "app/lines/game_lineup_rules.h"
#include "commands/lines_commands.h"
#include "engine/sim.h"

void GameLineupScreen::sendAttention(const QString& text)
{
    showMessageDialog(QStringLiteral("Attention!"), text, tr("OK"));
}

void GameLineupScreen::StartGameSlot()
{
    if (!g_CSim || gameSideOf(*g_CSim, m_userGameTeam) < 0)
        return;
    const QString faults = gameLineupFaults(*g_CSim, m_userGameTeam);
    if (faults.isEmpty()) {
        // The roles he set here stay with his club's lines, for the next game too (refused only without a side of
        // his, which the check above has ruled out).
        (void)commands::keepPregameRoles(*g_CSim, m_userGameTeam);
        openScreen(ScreenRequest::gamePreview());
    }
    else
        showLongMessageDialog(QStringLiteral("Attention!"), faults, tr("OK"));
}

void GameLineupScreen::ReturnToGameSlot()
{
    // Refused only when the user has no side in this game: the editor then stays as it is, as it always has.
    if (!g_CSim || !commands::rateGameLines(*g_CSim, m_userGameTeam))
        return;
    openScreen(ScreenRequest::game());
}

void GameLineupScreen::LeaveGameSlot()
{
    emit return_from_game();
}

void GameLineupScreen::AiLinesSlot()
{
    if (g_CSim) {
        const CommandResult built = commands::buildGameLines(*g_CSim, m_userGameTeam);
        // Without a side of the user's there are no lines of his to build, and nothing to tell him.
        if (!built && built.code == commands::kNotEnoughPlayers)
            sendAttention(built.reason);
    }
    updateScreen();
}

void GameLineupScreen::ClearLinesSlot()
{
    // Refused only when the user has no side in this game: there are no lines of his to clear.
    if (!g_CSim || !commands::clearGameLines(*g_CSim, m_userGameTeam))
        return;
    updateScreen();
}
