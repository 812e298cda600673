// BaseScreen: the roads between the match-day screens, from the pre-game lines to the final score.
#include "app/shell/base_screen.h"

#include "app/navigation/app_globals.h"
#include "app/shell/screen_base.h"
#include "database/database.h"
#include "engine/sim.h"
#include "world/leagues/game.h"
#include "ui/navigation/upper_area.h"
#include "ui/dialogs/game_options_dialog.h"
#include "ui/screens/lines/game_lineup_screen.h"
#include "ui/screens/matchday/game_final_screen.h"
#include "ui/screens/matchday/game_preview_screen.h"
#include "ui/screens/matchday/game_report_playerstats_screen.h"
#include "ui/screens/matchday/game_report_screen.h"
#include "ui/screens/matchday/game_screen.h"
#include "ui/screens/matchday/game_stats_screen.h"
#include "world/players/player.h"

#include <QtCore/QByteArray>
#include <QtCore/QMetaObject>

namespace {

constexpr uint16_t kTopBarHeight = 235;

// The top bar goes while the match day is on view and comes back after; without a top bar there is nothing to do.
void hideTopBar(BaseScreen& base)
{
    if (!base.upperArea())
        return;
    g_UpperAreaHeight = 0;
    base.showUpperArea(false);
}

void showTopBar(BaseScreen& base)
{
    if (!base.upperArea())
        return;
    g_UpperAreaHeight = kTopBarHeight;
    base.showUpperArea(true);
}

}  // namespace

void BaseScreen::openGameLineupScreen(bool pregame)
{
    closeCurrentScreen();
    hideTopBar(*this);
    computeContentArea();
    auto* screen = new GameLineupScreen(this);
    connect(screen, &GameLineupScreen::openRoleDialogGame, this, [this](USHORT unit, USHORT slot, bool offensive, bool home) {
        openDialog(DialogRequest::gameRolePicker(unit, slot, offensive, home));
    });
    connect(screen, &GameLineupScreen::openTacticDialogGame, this,
            [this](USHORT type, bool home) { openDialog(DialogRequest::gameTacticPicker(type, home)); });
    connect(screen, &GameLineupScreen::return_from_game, this, &BaseScreen::ReturnFromGameSlot);
    connect(screen, qOverload<int, bool>(&GameLineupScreen::OpenPlayerPopup), this, qOverload<int, bool>(&BaseScreen::OpenPlayerPopup));
    connect(screen, &GameLineupScreen::ClosePlayerPopup, this, &BaseScreen::ClosePlayerPopup);
    m_currentScreen = screen;
    screen->setPregame(pregame);
    screen->updateScreen();
    // Built above the live game screen, which stays as it is during a break's line changes.
    screen->show();
    screen->raise();
}

void BaseScreen::openGameLineupScreen()
{
    openGameLineupScreen(true);
}

void BaseScreen::openGamePreviewScreen()
{
    closeCurrentScreen();
    hideTopBar(*this);
    computeContentArea();
    // The preview fills itself when it is built, from the game the match day's entry prepared.
    auto* screen = new GamePreviewScreen(this);
    // PLAY asks the navigator for the live game; SIM GAME ends on the final score.
    connect(screen, &GamePreviewScreen::closeMatch, this, &BaseScreen::openGameFinalScreen);
    m_currentScreen = screen;
    screen->show();
    screen->raise();
}

void BaseScreen::openGameScreen()
{
    closeCurrentScreen();
    if (m_gameScreen) {
        // Back from a page or the in-game lines: the same game goes on where it was.
        m_gameScreen->show();
        m_gameScreen->raise();
        return;
    }
    hideTopBar(*this);
    computeContentArea();
    releaseKeyboard();
    auto* screen = new GameScreen(this);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    // The pages and the "Finish Game?" question it asks of the navigator and the dialog host; the rest here.
    // Leaving the live game for the home screen brings the top bar back, as leaving the pre-game lines does.
    connect(screen, &GameScreen::gameLeft, this, &BaseScreen::ReturnFromGameSlot);
    connect(screen, &GameScreen::optionsAsked, this, &BaseScreen::openGameOptionsDialog);
    connect(screen, &GameScreen::openLabelLink, this, qOverload<QString>(&BaseScreen::openLabelLink));
    connect(screen, &GameScreen::playerStatsAsked, this, &BaseScreen::openGameReportPlayerstatsScreen);
    connect(screen, &GameScreen::prepareForClose, this, &BaseScreen::closeGameScreen);
    connect(screen, &GameScreen::closeMatch, this, &BaseScreen::openGameFinalScreen);
    // The answer to the question and the game options' switches.
    connect(this, &BaseScreen::simToEnd, screen, &GameScreen::simToEnd);
    connect(this, &BaseScreen::setPbPSpeed, screen, &GameScreen::SetPbPSpeedSlot);
    connect(this, &BaseScreen::setClockSpeed, screen, &GameScreen::SetClockSpeedSlot);
    connect(this, &BaseScreen::changeBreakGoals, screen, &GameScreen::changeBreakGoals);
    connect(this, &BaseScreen::changeBreakPenalties, screen, &GameScreen::changeBreakPenalties);
    connect(this, &BaseScreen::changeBreakInjuries, screen, &GameScreen::changeBreakInjuries);
    connect(this, &BaseScreen::changeBreakGoalieChanges, screen, &GameScreen::changeBreakGoalieChanges);
    connect(this, &BaseScreen::changeShowPuckLocation, screen, &GameScreen::changeShowPuckLocation);
    connect(this, &BaseScreen::setWatchMode, screen, &GameScreen::setWatchMode);
    m_gameScreen = screen;
    screen->show();
    screen->raise();
}

void BaseScreen::openGameFinalScreen()
{
    closeCurrentScreen();
    // The final score fills itself when it is built; the top bar stays hidden until CONTINUE.
    auto* screen = new GameFinalScreen(this);
    // CONTINUE closes the game; the report is asked of the navigator.
    connect(screen, &GameFinalScreen::closeMatch, this, &BaseScreen::closeGameScreen);
    // The report of a game simulated at once would have no live game to lie over.
    screen->showReportButton(m_gameScreen != nullptr);
    if (m_gameScreen)
        m_gameScreen->hide();
    m_currentScreen = screen;
    screen->show();
    screen->raise();
}

void BaseScreen::openGameStatsScreen()
{
    if (!m_gameScreen)
        return;
    closeCurrentScreen();
    // Its way back to the game goes by the navigator.
    auto* screen = new GameStatsScreen(this);
    m_gameScreen->hide();
    m_currentScreen = screen;
    screen->show();
    screen->raise();
}

void BaseScreen::openGameReportScreen()
{
    closeCurrentScreen();
    if (!m_gameScreen)
        return;
    // Its button goes by the navigator; a player row asks for his card of this game.
    auto* screen = new GameReportScreen(this);
    connect(screen, &GameReportScreen::playerStatsAsked, this, &BaseScreen::openGameReportPlayerstatsScreen);
    m_gameScreen->hide();
    m_currentScreen = screen;
    screen->show();
    screen->raise();
}

void BaseScreen::openGameReportPlayerstatsScreen()
{
    closeCurrentScreen();
    if (!m_gameScreen || !CPlayer::get(g_SelectedPlayerId))
        return;
    // Its return button asks the navigator for the game, or for the final score of a game played.
    auto* card = new GameReportPlayerstatsScreen(this);
    m_gameScreen->hide();
    m_currentScreen = card;
    card->show();
    card->raise();
}

void BaseScreen::openGameOptionsDialog(bool breakGoals, bool breakPenalties, bool breakInjuries,
                                       bool breakGoalieChanges, bool showPuckLocation)
{
    auto* dialog = new GameOptionsDialog(this, tr("GAME OPTIONS"), QString(), tr("OK"), QString());
    // The dialog's changes reach the live game through BaseScreen's signals of the same names.
    using D = GameOptionsDialog;
    connect(dialog, &D::setPbPSpeed, this, &BaseScreen::setPbPSpeed);
    connect(dialog, &D::setClockSpeed, this, &BaseScreen::setClockSpeed);
    connect(dialog, &D::setWatchMode, this, &BaseScreen::setWatchMode);
    connect(dialog, &D::changeBreakGoals, this, &BaseScreen::changeBreakGoals);
    connect(dialog, &D::changeBreakPenalties, this, &BaseScreen::changeBreakPenalties);
    connect(dialog, &D::changeBreakInjuries, this, &BaseScreen::changeBreakInjuries);
    connect(dialog, &D::changeBreakGoalieChanges, this, &BaseScreen::changeBreakGoalieChanges);
    connect(dialog, &D::changeShowPuckLocation, this, &BaseScreen::changeShowPuckLocation);
    dialog->breakGoals = breakGoals;
    dialog->breakPenalties = breakPenalties;
    dialog->breakInjuries = breakInjuries;
    dialog->breakGoalieChanges = breakGoalieChanges;
    dialog->showPuckLocation = showPuckLocation;
    dialog->createScreen();
    showDialog(dialog);
}

void BaseScreen::ReturnFromGameSlot()
{
    showTopBar(*this);
    computeContentArea();
    // The home opener closes the lines editor and a live game screen when there is one.
    openHomeScreen(false);
}
