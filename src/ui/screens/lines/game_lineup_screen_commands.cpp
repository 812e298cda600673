// GameLineupScreen: the game commands: continue to the preview, return to the game, leave it, and the computer's or
// no lines for the user's side.
#include "ui/screens/lines/game_lineup_screen.h"

#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "commands/game_lineup_rules.h"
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
    if (faults.isEmpty())
        openScreen(ScreenRequest::gamePreview());
    else
        showLongMessageDialog(QStringLiteral("Attention!"), faults, tr("OK"));
}

void GameLineupScreen::ReturnToGameSlot()
{
    if (!g_CSim || !rateGameLines(*g_CSim, m_userGameTeam))
        return;
    openScreen(ScreenRequest::game());
}

void GameLineupScreen::LeaveGameSlot()
{
    emit return_from_game();
}

void GameLineupScreen::AiLinesSlot()
{
    if (g_CSim && buildGameLines(*g_CSim, m_userGameTeam) == GameLinesBuild::NotEnoughPlayers)
        sendAttention(tr("Not enough players to create lineup!"));
    updateScreen();
}

void GameLineupScreen::ClearLinesSlot()
{
    if (!g_CSim || !clearGameLines(*g_CSim, m_userGameTeam))
        return;
    updateScreen();
}
