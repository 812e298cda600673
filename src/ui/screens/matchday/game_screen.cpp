// GameScreen: construction, panels and the pacing of the live game.
#include "ui/screens/matchday/game_screen.h"

GameScreen::GameScreen(QWidget* parent)
    : ScreenBase(parent, kScreenId)
{
    setObjectName(QStringLiteral("GameScreen1280"));
}

GameScreen::~GameScreen() = default;

void GameScreen::startStopSim() {}
void GameScreen::simStepStart() {}
void GameScreen::simStep() {}
void GameScreen::updateClock() {}
void GameScreen::updatePbpSlot() {}
void GameScreen::updateGoalText() {}
void GameScreen::simToPeriodEnd() {}
void GameScreen::simToEnd() {}
void GameScreen::FinishGame() { emit closeMatch(); }
void GameScreen::SetPbPSpeedSlot(qint32) {}
void GameScreen::SetClockSpeedSlot(qint32) {}
void GameScreen::setWatchMode(qint32) {}
void GameScreen::changeBreakGoals(qint32) {}
void GameScreen::changeBreakPenalties(qint32) {}
void GameScreen::changeBreakInjuries(qint32) {}
void GameScreen::changeBreakGoalieChanges(qint32) {}
void GameScreen::changeShowPuckLocation(qint32) {}
void GameScreen::openGameLineupScreenSlot() { emit openGameLineupScreen(false); }
void GameScreen::openGameStatsSlot() { emit openGameStatsScreen(); }
void GameScreen::openGameReportSlot() { emit openGameReportScreen(); }
void GameScreen::openOptionsDialogSlot() {}
void GameScreen::openGameLineupSlot() { emit openGameLineupScreen(true); }
void GameScreen::closePopup()
{
    emit prepareForClose();
    close();
}
void GameScreen::changeView() {}
