// The match day's entries: the user's game day (pre-game lines, preview, the live game kept while the other
// match-day pages are on view, its statistics and box score, the final score) and the box score of a played game.
#include "app/shell/screen_host.h"
#include "app/shell/link_dispatcher.h"
#include "app/shell/player_card_host.h"
#include "app/shell/live_game_relay.h"
#include "app/navigation/screen_row.h"
#include "app/shell/screen_entries.h"
#include "app/shell/standard_rows.h"

#include "app/navigation/app_globals.h"
#include "ui/screens/lines/game_lineup_screen.h"
#include "ui/screens/matchday/boxscore_screen.h"
#include "ui/screens/matchday/game_final_screen.h"
#include "ui/screens/matchday/game_preview_screen.h"
#include "ui/screens/matchday/game_report_screen.h"
#include "ui/screens/matchday/game_screen.h"
#include "ui/screens/matchday/game_stats_screen.h"

namespace {

using namespace screen_rows;

// The top bar goes while the match day is on view; without a top bar there is nothing to hide.
void hideTopBar(ScreenHost* shell)
{
    if (!shell->upperArea())
        return;
    g_UpperAreaHeight = 0;
    shell->showUpperArea(false);
}

// A match-day page replaces the one on view by a road of its own: none of them has a history slot or the screens'
// common rows.
void showPage(ScreenHost* shell, ScreenBase* page)
{
    shell->showOwnScreen(page);
    page->show();
    page->raise();
}

// The pre-game lines (the request's flag), or the in-game lines of a break.
void openGameLineup(ScreenHost* shell, const ScreenRequest& r)
{
    shell->closeCurrentScreen();
    hideTopBar(shell);
    shell->computeContentArea();
    auto* screen = new GameLineupScreen(shell->widget());
    QObject::connect(screen, &GameLineupScreen::openRoleDialogGame, shell->widget(),
                     [shell](USHORT unit, USHORT slot, bool offensive, bool home) {
                         shell->openDialog(DialogRequest::gameRolePicker(unit, slot, offensive, home));
                     });
    QObject::connect(screen, &GameLineupScreen::openTacticDialogGame, shell->widget(),
                     [shell](USHORT type, bool home) { shell->openDialog(DialogRequest::gameTacticPicker(type, home)); });
    QObject::connect(screen, &GameLineupScreen::return_from_game, shell->widget(), [shell] { shell->ReturnFromGameSlot(); });
    QObject::connect(screen, qOverload<int, bool>(&GameLineupScreen::OpenPlayerPopup), shell->playerCard(),
                     &PlayerCardHost::show);
    QObject::connect(screen, &GameLineupScreen::ClosePlayerPopup, shell->playerCard(), &PlayerCardHost::hide);
    shell->showOwnScreen(screen);
    screen->setPregame(r.flag);
    screen->updateScreen();
    // Built above the live game screen, which stays as it is during a break's line changes.
    screen->show();
    screen->raise();
}

void openGamePreview(ScreenHost* shell, const ScreenRequest&)
{
    shell->closeCurrentScreen();
    hideTopBar(shell);
    shell->computeContentArea();
    // The preview fills itself when it is built, from the game the match day's entry prepared.
    auto* screen = new GamePreviewScreen(shell->widget());
    // PLAY asks the navigator for the live game; SIM GAME ends on the final score.
    QObject::connect(screen, &GamePreviewScreen::closeMatch, shell->widget(),
                     [shell] { shell->openScreen(ScreenRequest::gameFinal()); });
    showPage(shell, screen);
}

// The live game; back from a page or the in-game lines, the same game goes on where it was.
void openGame(ScreenHost* shell, const ScreenRequest&)
{
    shell->closeCurrentScreen();
    if (QWidget* live = shell->liveGame()) {
        live->show();
        live->raise();
        return;
    }
    hideTopBar(shell);
    shell->computeContentArea();
    shell->widget()->releaseKeyboard();
    auto* screen = new GameScreen(shell->widget());
    screen->setAttribute(Qt::WA_DeleteOnClose);
    // The pages and the "Finish Game?" question it asks of the navigator and the dialog host; the rest here.
    // Leaving the live game for the home screen brings the top bar back, as leaving the pre-game lines does.
    QObject::connect(screen, &GameScreen::gameLeft, shell->widget(), [shell] { shell->ReturnFromGameSlot(); });
    QObject::connect(screen, &GameScreen::optionsAsked, shell->widget(),
                     [shell](bool goals, bool penalties, bool injuries, bool goalieChanges, bool puckLocation) {
                         using D = DialogRequest;
                         shell->openDialog(D::gameOptions((goals ? D::BreakGoals : 0u)
                                                          | (penalties ? D::BreakPenalties : 0u)
                                                          | (injuries ? D::BreakInjuries : 0u)
                                                          | (goalieChanges ? D::BreakGoalieChanges : 0u)
                                                          | (puckLocation ? D::ShowPuckLocation : 0u)));
                     });
    QObject::connect(screen, &GameScreen::openLabelLink, shell->links(), &LinkDispatcher::open);
    QObject::connect(screen, &GameScreen::playerStatsAsked, shell->widget(),
                     [shell](int player) { shell->openDialog(DialogRequest::gamePlayerCard(player)); });
    QObject::connect(screen, &GameScreen::prepareForClose, shell->widget(), [shell] { shell->closeGameScreen(); });
    QObject::connect(screen, &GameScreen::closeMatch, shell->widget(), [shell] { shell->openScreen(ScreenRequest::gameFinal()); });
    // The answer to the question and the game options' switches.
    LiveGameRelay* relay = shell->liveGameRelay();
    QObject::connect(relay, &LiveGameRelay::simToEnd, screen, &GameScreen::simToEnd);
    QObject::connect(relay, &LiveGameRelay::setPbPSpeed, screen, &GameScreen::SetPbPSpeedSlot);
    QObject::connect(relay, &LiveGameRelay::setClockSpeed, screen, &GameScreen::SetClockSpeedSlot);
    QObject::connect(relay, &LiveGameRelay::changeBreakGoals, screen, &GameScreen::changeBreakGoals);
    QObject::connect(relay, &LiveGameRelay::changeBreakPenalties, screen, &GameScreen::changeBreakPenalties);
    QObject::connect(relay, &LiveGameRelay::changeBreakInjuries, screen, &GameScreen::changeBreakInjuries);
    QObject::connect(relay, &LiveGameRelay::changeBreakGoalieChanges, screen, &GameScreen::changeBreakGoalieChanges);
    QObject::connect(relay, &LiveGameRelay::changeShowPuckLocation, screen, &GameScreen::changeShowPuckLocation);
    QObject::connect(relay, &LiveGameRelay::setWatchMode, screen, &GameScreen::setWatchMode);
    shell->keepLiveGame(screen);
    screen->show();
    screen->raise();
}

void openGameFinal(ScreenHost* shell, const ScreenRequest&)
{
    shell->closeCurrentScreen();
    // The final score fills itself when it is built; the top bar stays hidden until CONTINUE.
    auto* screen = new GameFinalScreen(shell->widget());
    // CONTINUE closes the game; the report is asked of the navigator.
    QObject::connect(screen, &GameFinalScreen::closeMatch, shell->widget(), [shell] { shell->closeGameScreen(); });
    // The report of a game simulated at once would have no live game to lie over.
    QWidget* live = shell->liveGame();
    screen->showReportButton(live != nullptr);
    if (live)
        live->hide();
    showPage(shell, screen);
}

// STATS of the live game: the in-game statistics in place of the paused game; RETURN TO GAME shows the same live
// game again. Without a live game nothing opens.
void openGameStats(ScreenHost* shell, const ScreenRequest&)
{
    QWidget* live = shell->liveGame();
    if (!live)
        return;
    shell->closeCurrentScreen();
    // Its way back to the game goes by the navigator.
    auto* screen = new GameStatsScreen(shell->widget());
    live->hide();
    showPage(shell, screen);
}

// BOX SCORE of the live game and BOXSCORE of the final score: the game's box score sheet in place of the game; its
// button leads back to the game or on to the final score. Without a live game nothing opens.
void openGameReport(ScreenHost* shell, const ScreenRequest&)
{
    // Asked first, as the statistics page asks: closed with nothing in its place, the screen on view would leave
    // the window empty, and every later opening, which replaces the screen on view, would open nothing.
    QWidget* live = shell->liveGame();
    if (!live)
        return;
    shell->closeCurrentScreen();
    // Its button goes by the navigator; a player row asks for his card of this game.
    auto* screen = new GameReportScreen(shell->widget());
    QObject::connect(screen, &GameReportScreen::playerStatsAsked, shell->widget(),
                     [shell](int player) { shell->openDialog(DialogRequest::gamePlayerCard(player)); });
    live->hide();
    showPage(shell, screen);
}

// The box score of the selected game (g_SelectedLeague, g_SelectedGame, g_SelectedTournament).
void openBoxscore(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const bool asg = r.flag;
    ScreenOpening opening;
    opening.id = ScreenId::Boxscore;
    opening.hist = hist;
    // The flag is set before the first build, which reads the selection; a screen from the history keeps its own.
    opening.build = [shell, asg]() {
        auto* screen = new BoxscoreScreen(shell->widget());
        screen->setAllStar(asg);
        screen->buildWidgets();
        return screen;
    };
    opening.restore = [shell](const ScreenHistoryEntry& entry) {
        auto* screen = new BoxscoreScreen(entry, shell->widget());
        screen->buildWidgets();
        return screen;
    };
    // The player rows ask the navigator for the profile.
    opening.connect = [shell](ScreenBase* screen) {
        connectStandardRows(shell, static_cast<BoxscoreScreen*>(screen), ScreenHost::kRowL);
        connectStandardRows(shell, static_cast<BoxscoreScreen*>(screen), ScreenHost::kRowH);
    };
    shell->openScreen(opening);
}

const ScreenEntries kEntries{
    {&openBoxscore, Row(ScreenId::Boxscore, "BoxscoreScreen", S::Keep, T::League)
            .rebuiltAsIs([](bool) { return ScreenRequest::boxscore(false); })
            .stripStep(StripStep::SeasonBoxscore).r},
    {&openGameLineup, own(ScreenId::GameLineup, "GameLineupScreen").r},
    {&openGamePreview, own(ScreenId::GamePreview, "GamePreviewScreen").r},
    {&openGame, own(ScreenId::Game, "GameScreen").r},
    {&openGameFinal, own(ScreenId::GameFinal, "GameFinalScreen").r},
    {&openGameStats, own(ScreenId::GameStats, "GameStatsScreen")
            .rebuiltAsIs().r},
    {&openGameReport, own(ScreenId::GameReport, "GameReportScreen").r},
    // A number the history keeps: the live game's tactics are a panel of the game screen, which no request opens.
    {nullptr, own(ScreenId::GameTactics, "GameTacticsScreen").rebuiltAsIs().r},
};

}  // namespace
