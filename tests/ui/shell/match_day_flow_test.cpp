// The match day's roads through the shell offscreen: PLAY GAME to the lines editor, the preview, the live game kept
// while the other match-day screens are on view, the final score and the way back with the top bar; leaving before
// and during the game, the start menu from a game, a roster the check refuses, and VIEW on another game of today.
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_table.h"
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "app/shell/screen_base.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "engine/sim.h"
#include "foundation/screen_id.h"
#include "support/fixture_world.h"
#include "support/screen_requests.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/close_game_dialog.h"
#include "ui/dialogs/game_options_dialog.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/navigation/menus/sim_menu.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/lines/game_lineup_screen.h"
#include "ui/screens/match/panels/game_menu_box.h"
#include "ui/screens/match/panels/play_by_play_box.h"
#include "ui/screens/matchday/boxscore_screen.h"
#include "ui/screens/matchday/game_final_screen.h"
#include "ui/screens/matchday/game_preview_screen.h"
#include "ui/screens/matchday/game_report_playerstats_screen.h"
#include "ui/screens/matchday/game_report_screen.h"
#include "app/matchday/box_score_sections.h"
#include "commands/lines_commands.h"
#include "commands/line_slots.h"
#include "commands/tactics_commands.h"
#include "engine/tactic.h"
#include "ui/screens/player/player_info_screen.h"
#include "support/widgets/connection_guard.h"
#include "world/players/player.h"
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "ui/screens/matchday/game_screen.h"
#include "ui/screens/matchday/game_stats_screen.h"
#include "sim/live_game_pacing.h"
#include "ui/screens/match/panels/highlights_box.h"
#include "ui/widgets/table.h"
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include "ui/screens/matchday/scroll_box_label.h"
#include "ui/screens/schedule/schedule_screen.h"
#include "ui/screens/start/start_screen.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/schedule_game_box.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// An open game whose four clubs can play: the human manager coaches club 0, which meets club 1 today, while clubs
// 2 and 3 play another game of the day. The home screen is on view with the top bar.
class MatchDayFlow : public ::testing::Test
{
protected:
    // The window's size; an invalid size keeps the fixture's own.
    virtual QSize windowSize() const { return QSize(); }

    // Runs in a fixed order: the window and world come first, then the settings and the random
    // seed, then rosters, phase and the manager's job, then the home screen, and last the two
    // games. A fatal assertion here ends SetUp and skips the test body, but TearDown still runs.
    void SetUp() override
    {
        // windowSize() is virtual and is asked here, not in a constructor, so a derived fixture's
        // override decides the size. The 4 is the number of clubs, which the tests reach as
        // teams.at(0) to teams.at(3).
        game = std::make_unique<rkv_test::OpenGame>(fx, 4, windowSize());
        base = game->base;
        bar = game->bar;
        ASSERT_TRUE(base && bar);
        ASSERT_NE(g_CSim, nullptr) << "the program's own simulation, which raises the roster check's message";
        // The global settings pointer is kept before it is turned to this fixture's own member.
        // That member dies with the fixture, so TearDown has to put the old pointer back.
        previousSettings = g_GameSettings;
        g_GameSettings = &settings;
        settings.autosave_frequency = 4;  // never
        // Seeded before the rosters are generated, so whatever draws from g_Random meets the same
        // sequence in each run, whichever test ran before.
        g_Random.seed(41);
        g_Random.reload();
        game->world->generateRosters();
        game->world->readyForGames();
        game->world->league->m_nSeasonPhase = SEASON_REGULAR;
        game->manager->job = JOB_GM_HEAD_COACH;
        game->manager->aiLineups = true;
        // The history is emptied and an open dialog closed before the home screen opens, so that
        // the roads which lead back have only this test's screens to return to.
        resetScreenHistory();
        base->closeDialog();
        settle();
        // topBarOnView() compares the band's height with exactly this number, and the content
        // height is expected to be the window's height less 235. A change here must be made in
        // those places as well.
        g_UpperAreaHeight = 235;
        base->openHomeScreen(false);
        settle();
        today = g_WorldState->current_date;
        // The home club comes first and the visitor second: (1, 0) means club 0, the user's, plays
        // away at club 1. The tests confirm it by finding club 1 as homeTeam and club 0 as
        // awayTeam, and in the other game club 2 at home to club 3.
        own = game->addLeagueGame(today, 1, 0);
        other = game->addLeagueGame(today, 2, 3);
        // No game is selected at the start, so a later match with a game's id shows that the road
        // taken has set the selection.
        g_CurrentGameIndex = -1;
        // The tests measure a return by coming back to this state, so it is a precondition: if the
        // shell does not start on the home screen with its bar, no test body runs.
        ASSERT_EQ(screenId(), screenNumber(ScreenId::Home));
        ASSERT_TRUE(topBarOnView());
    }
    // Takes things down from the top: dialog, screen, deferred deletions, history, the two
    // globals, and the open game last. base and bar are plain pointers taken from game, so nothing
    // may use them once it is reset.
    void TearDown() override
    {
        // base is still null when SetUp stopped before it was assigned, hence the check here and
        // on the screen below.
        if (base && base->currentDialog())
            base->closeDialog();
        if (base)
            base->closeCurrentScreen();
        settle();
        clearScreenHistory();
        g_UpperAreaHeight = 235;
        g_GameSettings = previousSettings;
        game.reset();
    }

    // Qt carries out deleteLater() only when deferred-delete events are delivered, and a test body
    // has no event loop running to do it. This delivers those events alone: timers and other
    // posted events stay where they are. Call it after each step that replaces a screen or closes
    // a dialog, and do not use a pointer to the replaced one afterwards.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Gives -1 when there is no current screen, which is also the state while the live game is on
    // view, since that one is held beside the current screen and not as it.
    int screenId() const { return base->currentScreen() ? screenNumber(base->currentScreen()->screenId()) : -1; }
    template <class Screen>
    Screen* current() const
    {
        // Null both when no screen is current and when the current one is of another type, so a
        // single null check covers a step that led nowhere and a step that led elsewhere.
        return qobject_cast<Screen*>(base->currentScreen());
    }
    // The top bar and its band together: both gone on the match-day screens, both back after.
    bool topBarOnView() const { return !bar->isHidden() && g_UpperAreaHeight == 235; }
    // Stricter than the opposite of topBarOnView(): the content must also start at the window's
    // top edge. A bar that is hidden while its band is still reserved satisfies neither of the
    // two.
    bool topBarGone() const { return bar->isHidden() && g_UpperAreaHeight == 0 && g_ContentY == 0; }
    // The live game screens under BaseScreen, once the closed ones are deleted (settle).
    QList<GameScreen*> liveScreens() const
    {
        return base->findChildren<GameScreen*>(QString(), Qt::FindDirectChildrenOnly);
    }
    // Yields an empty string when no dialog is open, when the dialog is of another type or when it
    // lacks the text label. A test that expects a message then fails on the comparison and does
    // not crash.
    QString messageText() const
    {
        auto* message = qobject_cast<MessageDialog*>(base->currentDialog());
        auto* text = message ? message->findChild<QLabel*>(QStringLiteral("dialog_text")) : nullptr;
        return text ? text->text() : QString();
    }

    // The roads of PLAY GAME: the top bar's finish-today button, the game entry of its PLAY menu, the schedule
    // cell's PLAY button.
    void pressFinishToday() { bar->FinishTodaySlot(); }
    // Opens the menu anew and picks its entry by tooltip. The assertions return from this helper
    // only, not from the test that called it, so the caller has to check for itself where the
    // press has led.
    void pressPlayMenuGame()
    {
        bar->OpenSimMenu();
        settle();
        auto* menu = bar->findChild<SimMenu*>(QStringLiteral("UpperAreaMenu"));
        ASSERT_NE(menu, nullptr);
        QPushButton* entry = nullptr;
        // isVisibleTo(menu) asks whether the entry would show if the menu did, so the answer does
        // not depend on the menu's own ancestors being on screen. Entries hidden for the day are
        // passed over.
        for (QPushButton* button : menu->findChildren<QPushButton*>())
            if (button->isVisibleTo(menu) && button->toolTip().startsWith(QLatin1String("Play Game")))
                entry = button;
        ASSERT_NE(entry, nullptr);
        entry->click();
    }
    // Unlike the two roads above, this one first leaves the home screen for the schedule. A press
    // that is refused therefore leaves the schedule on view, not the home screen.
    void pressScheduleCellPlay()
    {
        base->openScreen(ScreenRequest::schedule());
        settle();
        auto* schedule = current<ScheduleScreen>();
        ASSERT_NE(schedule, nullptr);
        QPushButton* play = cellButton(schedule, own, "PLAY");
        ASSERT_NE(play, nullptr);
        play->click();
    }
    // Finds the cell by the game's id and then the button by its caption. Null means that no cell
    // shows the game or that its cell does not offer this action now, and callers assert on it
    // before they click.
    static QPushButton* cellButton(ScheduleScreen* schedule, const Game* wanted, const char* caption)
    {
        for (GameLabel* cell : schedule->findChildren<GameLabel*>()) {
            // The id alone is not enough: a cell that carries a tournament index is passed over
            // even if its number is the same, because both games of the fixture are plain league
            // games.
            if (cell->m_iGameIndex != wanted->GetId() || cell->m_iTournament != -1)
                continue;
            // A cell can hold several buttons of this object name. isHidden() looks at the
            // button's own flag, so a button the cell has put away is skipped, while one in a cell
            // scrolled out of view still counts.
            for (QPushButton* button : cell->findChildren<QPushButton*>(QStringLiteral("action_button")))
                if (!button->isHidden() && button->text() == QLatin1String(caption))
                    return button;
        }
        return nullptr;
    }

    // PLAY GAME on the top bar: the lines editor before the game.
    GameLineupScreen* playGame()
    {
        pressFinishToday();
        settle();
        // Null when the press opened something else, for instance the roster check's message over
        // the screen that was there before.
        return current<GameLineupScreen>();
    }
    // On through the lines editor's CONTINUE and the preview's PLAY to the live game screen.
    GameScreen* toLiveGame()
    {
        GameLineupScreen* lineup = playGame();
        if (!lineup) {
            // The ASSERT macros return without a value and so cannot stand in a function that
            // returns a pointer. The failure is added by hand and null handed back, which the
            // calling test then asserts on.
            ADD_FAILURE() << "no lines editor";
            return nullptr;
        }
        // The request is sent directly and no button is clicked, which keeps this helper
        // independent of the editor's layout. playTheDayToTheBoxScore() is the one that presses
        // the real buttons on the same road.
        openScreen(ScreenRequest::gamePreview());  // the lines editor's CONTINUE
        settle();
        GamePreviewScreen* preview = current<GamePreviewScreen>();
        if (!preview) {
            ADD_FAILURE() << "no preview";
            return nullptr;
        }
        preview->openGameSlot();
        settle();
        const QList<GameScreen*> live = liveScreens();
        // Exactly one live screen is accepted. None and two both give null, so a duplicate fails
        // here already and not later in some less obvious check.
        return live.size() == 1 ? live.first() : nullptr;
    }
    // CONTINUE on the final score: the box score of the game just played.
    void expectBackFromTheGame()
    {
        // Only non-fatal checks, so one run reports everything that differs after the return.
        // Several callers wreck the selection globals before CONTINUE, which makes the three
        // checks on them at the end prove that the shell set them again from the game just played.
        EXPECT_TRUE(topBarOnView());
        EXPECT_TRUE(liveScreens().isEmpty());
        // While a live game is on view the base screen has let go of the keyboard. Finding it as
        // the grabber again shows that the shortcuts of the shell are back.
        EXPECT_EQ(QWidget::keyboardGrabber(), base);
        EXPECT_EQ(current<GameFinalScreen>(), nullptr) << "the final score is replaced";
        EXPECT_EQ(screenId(), screenNumber(ScreenId::Boxscore)) << "the box score of the game just played";
        EXPECT_EQ(g_CurrentGameIndex, own->GetId()) << "the game just played is the one selected";
        EXPECT_EQ(g_CurrentTournamentIndex, -1);
        EXPECT_EQ(g_CurrentLeagueId, game->world->league->m_iId);
    }

    // The one shown push button of a screen with this caption.
    static QPushButton* shownButton(QWidget* screen, const char* caption)
    {
        // Returns the first match in child order and judges visibility relative to the screen, so
        // it also works when the screen itself is not shown. A disabled button is returned too,
        // and a click on it would do nothing: tests that depend on it check isEnabled() first.
        for (QPushButton* button : screen->findChildren<QPushButton*>())
            if (button->isVisibleTo(screen) && button->text() == QLatin1String(caption))
                return button;
        return nullptr;
    }
    // Reads the club's own season line, which is where a recorded game leaves its trace. A game
    // recorded twice shows here as a count that is too high by one.
    int gamesPlayed(int team) const { return game->world->teams.at(team)->currentStatLine.GetGamesPlayed(); }

    // The user's whole game day by the buttons a player presses: PLAY GAME, the lines' CONTINUE, the preview's PLAY
    // GAME (then SIM END and END GAME on the live game) or SIM GAME, the final score's CONTINUE. The game is
    // recorded once whatever the road, and the final score and the box score show the recorded score.
    void playTheDayToTheBoxScore(bool watchLive)
    {
        // Both counts are taken before the day starts and compared three times later: on the final
        // score, after it is filled again, and on the box score. Club 1 is the home side and club
        // 0 the visitor, as in SetUp.
        const int homeGames = gamesPlayed(1);
        const int awayGames = gamesPlayed(0);
        GameLineupScreen* lineup = playGame();
        ASSERT_NE(lineup, nullptr);
        QPushButton* lines = shownButton(lineup, "CONTINUE");
        ASSERT_NE(lines, nullptr);
        lines->click();
        settle();
        GamePreviewScreen* preview = current<GamePreviewScreen>();
        // If the preview did not open, the text of the message that stopped it is printed with the
        // failure.
        ASSERT_NE(preview, nullptr) << messageText().toStdString();

        if (watchLive) {
            QPushButton* play = shownButton(preview, "PLAY GAME");
            ASSERT_NE(play, nullptr) << "the user coaches this game";
            play->click();
            settle();
            ASSERT_EQ(liveScreens().size(), 1);
            GameScreen* live = liveScreens().first();
            ASSERT_NE(live->menuBox(), nullptr);
            // PLAY is pressed and the rest of the game is then simulated in one call, which skips
            // the question the user would answer. With no event loop in between, the timer that
            // PLAY started has not fired yet.
            live->menuBox()->playButton()->click();
            live->simToEnd();  // "Finish Game?" answered yes
            // Checked before END GAME is pressed, because recording belongs to the end of the game
            // and not to the button that leaves it.
            EXPECT_TRUE(own->m_bPlayed) << "the game's end records it";
            QPushButton* end = live->menuBox()->endGameButton();
            ASSERT_TRUE(end->isVisibleTo(live->menuBox()));
            end->click();
            settle();
        } else {
            QPushButton* sim = shownButton(preview, "SIM GAME");
            ASSERT_NE(sim, nullptr);
            sim->click();
            settle();
            // The preview simulates the game itself, so no live screen may have been built on this
            // branch. From here on both branches go through the same checks.
            EXPECT_TRUE(liveScreens().isEmpty());
        }

        GameFinalScreen* final = current<GameFinalScreen>();
        ASSERT_NE(final, nullptr);
        ASSERT_TRUE(own->m_bPlayed);
        EXPECT_EQ(gamesPlayed(1), homeGames + 1);
        EXPECT_EQ(gamesPlayed(0), awayGames + 1);
        // The visitors' goals come first: with 3 for the away side and 2 for the home side the
        // text looked for is "3 - 2".
        const QString score = QStringLiteral("%1 - %2").arg(own->m_nAwayGoals).arg(own->m_nHomeGoals);
        bool scoreShown = false;
        // The screen holds more than one table, so each row of each of them is tried, and one
        // match in the third column is enough.
        for (QTreeWidget* table : final->findChildren<QTreeWidget*>())
            for (int row = 0; row < table->topLevelItemCount(); ++row)
                scoreShown = scoreShown || table->topLevelItem(row)->text(2) == score;
        EXPECT_TRUE(scoreShown) << "the final score's last games hold " << score.toStdString();
        // Filling the screen a second time must only read the recorded game. Were the recording
        // tied to updateScreen(), club 1 would now stand at two games more than before the day.
        final->updateScreen();
        EXPECT_EQ(gamesPlayed(1), homeGames + 1) << "filled again, the final score records nothing more";

        QPushButton* onward = shownButton(final, "CONTINUE");
        ASSERT_NE(onward, nullptr);
        onward->click();
        settle();
        auto* boxscore = current<BoxscoreScreen>();
        ASSERT_NE(boxscore, nullptr);
        EXPECT_TRUE(topBarOnView());
        EXPECT_TRUE(liveScreens().isEmpty());
        ASSERT_NE(boxscore->label(), nullptr);
        BackgroundLabel* finalBox = boxscore->label()->box(ScrollBoxLabel::kFinal);
        ASSERT_NE(finalBox, nullptr);
        // The two bold labels are told apart by order alone: the first is the away score, the
        // second the home score. The size check above all guards the at(0) and at(1) that follow.
        const QList<QLabel*> goals = finalBox->findChildren<QLabel*>(QStringLiteral("subject_label_bold"));
        ASSERT_EQ(goals.size(), 2);
        EXPECT_EQ(goals.at(0)->text().toInt(), own->m_nAwayGoals);
        EXPECT_EQ(goals.at(1)->text().toInt(), own->m_nHomeGoals);
        EXPECT_EQ(gamesPlayed(1), homeGames + 1);
        EXPECT_EQ(gamesPlayed(0), awayGames + 1);
    }

    // Declared before game, which is built on it: members are destroyed in reverse order, so the
    // open game goes before the fixture that carries it, even if TearDown did not reset it.
    rkv_test::ShellFixture fx;
    std::unique_ptr<rkv_test::OpenGame> game;
    BaseScreen* base = nullptr;
    UpperArea* bar = nullptr;
    // Fresh for each test. A test that needs another setting, such as blind_mode, writes it here
    // before the screens that read it are opened.
    GameSettings settings;
    QDate today;
    // The user's game of the day, club 0 away at club 1. As the user's club is the visitor,
    // commands on his own side pass false for the home flag.
    Game* own = nullptr;
    Game* other = nullptr;

private:
    GameSettings* previousSettings = nullptr;
};

}  // namespace

TEST_F(MatchDayFlow, AGameWatchedLiveIsPlayedFromPlayGameToItsBoxScoreAndRecordedOnce)
{
    playTheDayToTheBoxScore(true);
}

// The same road and the same checks as the watched game, except that the preview's own button
// plays the game.
TEST_F(MatchDayFlow, AGameSimulatedFromThePreviewIsPlayedToItsBoxScoreAndRecordedOnce)
{
    playTheDayToTheBoxScore(false);
}

// Walks the road by requests and signals and never plays the game, so it tests which screen is
// shown, which is kept and which is deleted, and leaves the result of the game aside.
TEST_F(MatchDayFlow, WatchingTheGameKeepsOneLiveScreenFromTheLinesToTheFinalScore)
{
    GameLineupScreen* lineup = playGame();
    ASSERT_NE(lineup, nullptr);
    EXPECT_TRUE(lineup->pregame());
    EXPECT_TRUE(topBarGone());
    EXPECT_EQ(g_ContentHeight, int(g_WindowHeight));
    EXPECT_EQ(g_CSim->game, own) << "the game is prepared before its lines are edited";
    EXPECT_EQ(g_CSim->homeTeam, game->world->teams.at(1));
    EXPECT_EQ(g_CSim->awayTeam, game->world->teams.at(0));

    openScreen(ScreenRequest::gamePreview());  // the lines editor's CONTINUE
    settle();
    GamePreviewScreen* preview = current<GamePreviewScreen>();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(topBarGone());
    // Fatal, because the check further down that the live game has taken the keyboard from the
    // base screen proves something only if the base screen held it here.
    ASSERT_EQ(QWidget::keyboardGrabber(), base);

    preview->openGameSlot();
    settle();
    ASSERT_EQ(liveScreens().size(), 1);
    // As the live game is never the current screen, current<GameScreen>() would give null. The
    // tests reach it through the children of the base screen and keep this pointer, which stays
    // valid for as long as the shell keeps the game.
    GameScreen* live = liveScreens().first();
    EXPECT_EQ(base->currentScreen(), nullptr) << "the live game is never the current screen";
    EXPECT_TRUE(live->isVisible());
    EXPECT_TRUE(topBarGone());
    EXPECT_NE(QWidget::keyboardGrabber(), base) << "BaseScreen lets go of the keyboard while the game is live";

    // The in-game lines editor opens above the live game, which goes on under it, and closes back to it: the
    // request of its STRATEGY button.
    openScreen(ScreenRequest::gameLineup(false));
    settle();
    GameLineupScreen* inGame = current<GameLineupScreen>();
    ASSERT_NE(inGame, nullptr);
    // The same screen class serves both occasions. The false in the request is what makes it the
    // in-game editor, which returns to the game and does not lead to the preview.
    EXPECT_FALSE(inGame->pregame());
    EXPECT_TRUE(live->isVisible());
    openScreen(ScreenRequest::game());  // the lines editor's RETURN TO GAME
    settle();
    EXPECT_EQ(base->currentScreen(), nullptr);
    // The pointers are compared and not only the count: a live screen that was closed and built
    // anew would also give a list of one.
    ASSERT_EQ(liveScreens(), QList<GameScreen*>{live}) << "the same game, not a new one";

    // Asking for the live game again shows the kept one and builds none.
    base->openScreen(ScreenRequest::game());
    base->openScreen(ScreenRequest::game());
    settle();
    EXPECT_EQ(liveScreens(), QList<GameScreen*>{live});
    EXPECT_TRUE(live->isVisible());

    // The end of the game: the final score, with the live game hidden behind it and the top bar still away.
    emit live->closeMatch();
    settle();
    GameFinalScreen* final = current<GameFinalScreen>();
    ASSERT_NE(final, nullptr);
    // Hidden, not deleted: the pointer may still be used here. The live screen goes only when the
    // final score is left, which expectBackFromTheGame() checks by finding none.
    EXPECT_TRUE(live->isHidden());
    EXPECT_TRUE(topBarGone());

    // The spy must exist before the signal is emitted, since it counts only what comes after. One
    // reload is expected: the day's game is over and the menu's entries have to follow.
    QSignalSpy reload(bar, SIGNAL(ReloadSimMenu()));
    // Both selections are set to values that name no game and no league of this world. If the
    // return relied on what happened to be selected, the checks after it would find -1 and 0xFFFF
    // in place of the game just played.
    g_CurrentGameIndex = -1;
    g_CurrentLeagueId = 0xFFFF;
    emit final->closeMatch();
    settle();
    EXPECT_EQ(reload.size(), 1);
    expectBackFromTheGame();
}

TEST_F(MatchDayFlow, StatsOpensTheComparisonAndReturnToGameContinuesTheSameGameAndClock)
{
    GameScreen* live = toLiveGame();
    ASSERT_NE(live, nullptr);
    // Some play, then STATS while the game runs.
    live->menuBox()->playButton()->click();
    // Steps the simulation by hand, without waiting for its timers. The clock counts down, so the
    // loop ends at 1000 seconds left or below, or after 400 steps if it does not get that far.
    // Invoking the slot by name with a direct connection runs it at once, in this call.
    for (int i = 0; i < 400 && g_CSim->clockSeconds > 1000; ++i)
        QMetaObject::invokeMethod(live, "simStep", Qt::DirectConnection);
    QPushButton* stats = shownButton(live, "STATS");
    ASSERT_NE(stats, nullptr);
    ASSERT_TRUE(stats->isEnabled()) << "STATS has its page";
    // What the game must still show after the visit: the seconds on the clock and, in the next
    // variable, the number of events so far, or -1 if no game is loaded.
    const int clock = g_CSim->clockSeconds;
    const int period = g_CSim->game ? g_CSim->game->m_lEvents.size() : -1;
    stats->click();
    settle();
    EXPECT_FALSE(live->pacing()->running) << "leaving the game pauses it";
    auto* page = current<GameStatsScreen>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->screenId(), ScreenId::GameStats);
    EXPECT_TRUE(live->isHidden());
    ASSERT_EQ(page->table()->topLevelItemCount(), 13);
    EXPECT_EQ(page->table()->topLevelItem(0)->text(1), "GOALS");
    // Each row reads away, caption, home: column 0 holds the visitors' value, column 1 the name
    // and column 2 the home club's. With the visitors leading 2 to 1 the first row is 2, GOALS, 1.
    EXPECT_EQ(page->table()->topLevelItem(0)->data(2, Qt::DisplayRole).toInt(), own->m_nHomeGoals);
    EXPECT_EQ(page->table()->topLevelItem(0)->data(0, Qt::DisplayRole).toInt(), own->m_nAwayGoals);
    EXPECT_EQ(own->m_lShownHighlights.size(), own->m_lEvents.size()) << "every event of the game is collected";

    QPushButton* back = shownButton(page, "RETURN TO GAME");
    ASSERT_NE(back, nullptr);
    back->click();
    settle();
    EXPECT_EQ(base->currentScreen(), nullptr);
    ASSERT_EQ(liveScreens(), QList<GameScreen*>{live}) << "the same live game, no second one";
    EXPECT_TRUE(live->isVisible());
    // Equality holds only if no step ran while the page was on view. A timer left going behind the
    // hidden game would have moved the clock.
    EXPECT_EQ(g_CSim->clockSeconds, clock) << "the clock waited";
    EXPECT_EQ(own->m_lEvents.size(), period);
    EXPECT_FALSE(live->menuBox()->playButton()->isHidden()) << "back on the paused game: PLAY";
    live->menuBox()->playButton()->click();
    EXPECT_TRUE(live->pacing()->running);
    // One step need not move the clock, so up to 50 are allowed and the loop stops at the first
    // change. The check below then tells a game that goes on from one that is stuck.
    for (int i = 0; i < 50 && g_CSim->clockSeconds == clock; ++i)
        QMetaObject::invokeMethod(live, "simStep", Qt::DirectConnection);
    EXPECT_LT(g_CSim->clockSeconds, clock) << "the game goes on";
    EXPECT_FALSE(own->m_bPlayed);
}

// The live highlights column over a whole game watched on the real road, with the statistics page looked at in
// every period: the cards follow the game's time, period after period, each below the one before, and no card
// of an earlier period comes back among a later one's.
TEST_F(MatchDayFlow, TheLiveHighlightsFollowTheGamePeriodAfterPeriodWithoutOverlapping)
{
    GameScreen* live = toLiveGame();
    ASSERT_NE(live, nullptr);
    const QList<QTimer*> timers = live->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    // kSlots below pairs with these timers by position, in the order in which the live screen
    // holds its children. The count is fatal because with a timer more or less the wrong slot
    // could be called for a stage. Whoever adds or reorders timers there has to change the table
    // too.
    ASSERT_EQ(timers.size(), 5);
    static const char* const kSlots[] = {"updateClock", "updateGoalText", "simStep", "simStepStart", "updatePbpSlot"};
    // Plays on without real time: it looks for the first active timer, calls that timer's slot
    // directly and starts again. It returns as soon as no timer is active, that is when the game
    // has paused or ended. The limit on calls only keeps a stage that never stops from hanging the
    // test.
    const auto runStages = [&] {
        for (int calls = 0; calls < 3000000; ++calls) {
            int started = -1;
            for (int i = 0; i < timers.size() && started < 0; ++i)
                if (timers.at(i)->isActive())
                    started = i;
            if (started < 0)
                return;
            QMetaObject::invokeMethod(live, kSlots[started], Qt::DirectConnection);
        }
    };
    // Holds the number of the last period in which the page was opened, counted from 1, so 0 means
    // none yet. In the first period periodIndex is 0 and 1 > 0 opens the page. At the next pause
    // of that period 1 > 1 is false, and in the second period 2 > 1 opens it again.
    int statsVisitedInPeriod = 0;
    // Each pass is one stretch of play, from PLAY to the next pause. A clock of -1 marks the end
    // of the game. The cap on pauses can end the loop too, so the assertion after it makes sure
    // that it was the game that ended.
    for (int pauses = 0; g_CSim->clockSeconds != -1 && pauses < 20000; ++pauses) {
        if (g_CSim->periodIndex + 1 > statsVisitedInPeriod && !live->pacing()->running) {
            statsVisitedInPeriod = g_CSim->periodIndex + 1;
            QPushButton* stats = shownButton(live, "STATS");
            ASSERT_NE(stats, nullptr);
            stats->click();
            settle();
            auto* page = current<GameStatsScreen>();
            ASSERT_NE(page, nullptr);
            QPushButton* back = shownButton(page, "RETURN TO GAME");
            ASSERT_NE(back, nullptr);
            back->click();
            settle();
            // Checked after each visit, because the loop goes on using live: if a return had built
            // a new screen, the pointer and the timers collected above would belong to a deleted
            // one.
            ASSERT_EQ(liveScreens(), QList<GameScreen*>{live});
        }
        live->menuBox()->playButton()->click();
        runStages();
    }
    ASSERT_EQ(g_CSim->clockSeconds, -1) << "the game ran to its end";
    PlayByPlayBox* column = live->playByPlayBox();
    QLabel* content = column->content();
    ASSERT_NE(content, nullptr);
    QList<QLabel*> rows = content->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    // findChildren() gives the labels in child order, which need not be the order on the page. The
    // checks below compare each card with the one above it, so they need them sorted from top to
    // bottom.
    std::sort(rows.begin(), rows.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
    int cards = 0;
    int bottom = 0;
    int lastPeriod = 0;
    int lastSeconds = -1;
    const QStringList periods = {QStringLiteral("1st"), QStringLiteral("2nd"), QStringLiteral("3rd"),
                                 QStringLiteral("OT"), QStringLiteral("Shootout")};
    for (QLabel* row : rows) {
        EXPECT_GE(row->y(), bottom) << "a card overlaps the one above it";
        // QRect::bottom() is the last row of pixels inside, so 1 is added to get the first free
        // one. A card at y 0 with a height of 40 has its bottom at 39, and the next may start at
        // 40.
        bottom = row->geometry().bottom() + 1;
        // Labels of other kinds take up room in the column and so count for the overlap check
        // above, but they carry no period or time to put in order.
        if (!qobject_cast<GamePbPLabel*>(row))
            continue;
        ++cards;
        auto* period = row->findChild<QLabel*>(QStringLiteral("pbp_period"));
        auto* time = row->findChild<QLabel*>(QStringLiteral("pbp_time"));
        ASSERT_NE(period, nullptr);
        // The position in the list plus one: "2nd" gives 2 and "Shootout" 5. An unknown text gives
        // -1 + 1 = 0, which the next line refuses.
        const int p = periods.indexOf(period->text()) + 1;
        ASSERT_GT(p, 0) << period->text().toStdString();
        EXPECT_GE(p, lastPeriod) << "a card of period " << p << " after one of period " << lastPeriod;
        const QStringList mmss = time ? time->text().split(QLatin1Char(':')) : QStringList();
        // "12:34" becomes 12 * 60 + 34 = 754. A card with no time label, or with a text that is
        // not two parts, gives -1 and is left out of the time order, though its period is still
        // checked.
        const int seconds = mmss.size() == 2 ? mmss.at(0).toInt() * 60 + mmss.at(1).toInt() : -1;
        // The time starts over with each period, so a card of 00:15 in the second may follow one
        // of 19:50 in the first.
        if (p != lastPeriod)
            lastSeconds = -1;
        if (seconds >= 0) {
            // The card's time is the time played in its period.
            EXPECT_GE(seconds, lastSeconds) << "period " << p << ": " << time->text().toStdString();
            lastSeconds = seconds;
        }
        lastPeriod = p;
    }
    // Order and spacing alone would not notice a missing card. With the count equal to the game's
    // events, none was dropped or shown twice when the page was opened and closed along the way.
    EXPECT_EQ(cards, own->m_lEvents.size()) << "every event of the game once";
    EXPECT_EQ(column->eventsShown(), own->m_lEvents.size());
}

TEST_F(MatchDayFlow, OptionsOpensTheGameOptionsWhoseChangesReachTheLiveGame)
{
    GameScreen* live = toLiveGame();
    ASSERT_NE(live, nullptr);
    QPushButton* options = shownButton(live, "OPTIONS");
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(options->isEnabled());
    options->click();
    settle();
    auto* dialog = qobject_cast<GameOptionsDialog*>(base->currentDialog());
    ASSERT_NE(dialog, nullptr);
    auto* goals = dialog->findChild<QCheckBox*>(QStringLiteral("break_goals"));
    ASSERT_NE(goals, nullptr);
    EXPECT_EQ(goals->isChecked(), live->pacing()->breakGoals);
    // Turned to the opposite of what it was, so the test does not depend on the default and the
    // switch is sure to send its change.
    goals->setChecked(!goals->isChecked());
    EXPECT_EQ(live->pacing()->breakGoals, goals->isChecked()) << "the change reaches the game at once";
    auto* watch = dialog->findChild<QComboBox*>(QStringLiteral("watch_mode"));
    ASSERT_NE(watch, nullptr);
    // A combo box sends activated only when the user picks an entry, not when code sets the index.
    // The signal is therefore raised by hand with entry 0, as a pick from the list would do.
    QMetaObject::invokeMethod(watch, "activated", Qt::DirectConnection, Q_ARG(int, 0));
    EXPECT_EQ(live->pacing()->watchMode, 0);
    auto* stoppages = dialog->findChild<QCheckBox*>(QStringLiteral("game_stoppages"));
    ASSERT_NE(stoppages, nullptr);
    stoppages->setChecked(false);
    // This switch ends in the simulation itself, while the two above end in the pacing of the live
    // screen. Both are read before the dialog is closed with OK.
    EXPECT_FALSE(g_CSim->stopAtStoppages);
    dialog->okReactionSlot();
    settle();
    EXPECT_EQ(base->currentDialog(), nullptr);
}

// disconnect() returns true only if it found a connection to break, so each true proves that a
// wire was there. The check takes the wire apart as it goes, which is why the test moves from
// screen to screen by requests to the base screen and not by the signals it has just cut.
TEST_F(MatchDayFlow, EachMatchDayScreenIsWiredToTheShellsRoads)
{
    GameLineupScreen* lineup = playGame();
    ASSERT_NE(lineup, nullptr);
    // The lines editor asks the navigator for the preview and the live game, and the dialog host for its
    // messages; leaving the game is its own signal.
    EXPECT_TRUE(QObject::disconnect(lineup, &GameLineupScreen::return_from_game, base, nullptr));
    EXPECT_FALSE(QObject::disconnect(lineup, &GameLineupScreen::return_from_game, base, nullptr));

    base->openScreen(ScreenRequest::gamePreview());
    settle();
    GamePreviewScreen* preview = current<GamePreviewScreen>();
    ASSERT_NE(preview, nullptr);
    // PLAY asks the navigator for the live game; SIM GAME's end reaches the shell, once.
    EXPECT_TRUE(QObject::disconnect(preview, &GamePreviewScreen::closeMatch, base, nullptr));
    EXPECT_FALSE(QObject::disconnect(preview, &GamePreviewScreen::closeMatch, base, nullptr));

    base->openScreen(ScreenRequest::game());
    settle();
    ASSERT_EQ(liveScreens().size(), 1);
    GameScreen* live = liveScreens().first();
    // What it tells the shell, LEAVE GAME among them (its pages and the "Finish Game?" question it asks of the
    // navigator and the dialog host), and the game options' switches and the question's answer: typed
    // connections, each found once.
    EXPECT_TRUE(QObject::disconnect(live, &GameScreen::gameLeft, base, nullptr));
    EXPECT_FALSE(QObject::disconnect(live, &GameScreen::gameLeft, base, nullptr));
    // The options, a player's card and the final score are asked of the shell's dialog and screen roads (checked
    // for what they open by the tests of each), each once.
    EXPECT_TRUE(QObject::disconnect(live, &GameScreen::optionsAsked, base, nullptr));
    EXPECT_FALSE(QObject::disconnect(live, &GameScreen::optionsAsked, base, nullptr));
    EXPECT_TRUE(QObject::disconnect(live, &GameScreen::playerStatsAsked, base, nullptr));
    EXPECT_FALSE(QObject::disconnect(live, &GameScreen::playerStatsAsked, base, nullptr));
    // Links go to the dispatcher and not to the base screen, so this check names the receiver's
    // method. It would find nothing if the signal were wired to the base screen.
    EXPECT_TRUE(QObject::disconnect(live, &GameScreen::openLabelLink, base->links(), &LinkDispatcher::open));
    EXPECT_TRUE(QObject::disconnect(live, &GameScreen::prepareForClose, base, nullptr));
    EXPECT_FALSE(QObject::disconnect(live, &GameScreen::prepareForClose, base, nullptr));
    EXPECT_TRUE(QObject::disconnect(live, &GameScreen::closeMatch, base, nullptr));
    EXPECT_FALSE(QObject::disconnect(live, &GameScreen::closeMatch, base, nullptr));
    // From here the direction turns round: the relay sends and the live screen receives. Each
    // signal is checked against the one method that must take it, so two switches wired crosswise
    // would be noticed.
    EXPECT_TRUE(QObject::disconnect(base->liveGameRelay(), &LiveGameRelay::simToEnd, live, &GameScreen::simToEnd));
    EXPECT_TRUE(QObject::disconnect(base->liveGameRelay(), &LiveGameRelay::setPbPSpeed, live, &GameScreen::SetPbPSpeedSlot));
    EXPECT_TRUE(QObject::disconnect(base->liveGameRelay(), &LiveGameRelay::setClockSpeed, live, &GameScreen::SetClockSpeedSlot));
    EXPECT_TRUE(QObject::disconnect(base->liveGameRelay(), &LiveGameRelay::changeBreakGoals, live, &GameScreen::changeBreakGoals));
    EXPECT_TRUE(QObject::disconnect(base->liveGameRelay(), &LiveGameRelay::changeBreakPenalties, live, &GameScreen::changeBreakPenalties));
    EXPECT_TRUE(QObject::disconnect(base->liveGameRelay(), &LiveGameRelay::changeBreakInjuries, live, &GameScreen::changeBreakInjuries));
    EXPECT_TRUE(
        QObject::disconnect(base->liveGameRelay(), &LiveGameRelay::changeBreakGoalieChanges, live, &GameScreen::changeBreakGoalieChanges));
    EXPECT_TRUE(QObject::disconnect(base->liveGameRelay(), &LiveGameRelay::changeShowPuckLocation, live, &GameScreen::changeShowPuckLocation));
    EXPECT_TRUE(QObject::disconnect(base->liveGameRelay(), &LiveGameRelay::setWatchMode, live, &GameScreen::setWatchMode));

    base->openScreen(ScreenRequest::gameFinal());
    settle();
    GameFinalScreen* final = current<GameFinalScreen>();
    ASSERT_NE(final, nullptr);
    EXPECT_TRUE(QObject::disconnect(final, &GameFinalScreen::closeMatch, base, nullptr));
    EXPECT_FALSE(QObject::disconnect(final, &GameFinalScreen::closeMatch, base, nullptr));
}

TEST_F(MatchDayFlow, SimulatingFromThePreviewGoesToTheFinalScoreWithoutALiveScreen)
{
    GameLineupScreen* lineup = playGame();
    ASSERT_NE(lineup, nullptr);
    openScreen(ScreenRequest::gamePreview());  // the lines editor's CONTINUE
    settle();
    GamePreviewScreen* preview = current<GamePreviewScreen>();
    ASSERT_NE(preview, nullptr);

    // Emits what the preview tells the shell when its simulation is over, without simulating
    // anything. Only the change of screens is under test here; the played and recorded game on
    // this road is covered by playTheDayToTheBoxScore().
    emit preview->closeMatch();
    settle();
    GameFinalScreen* final = current<GameFinalScreen>();
    ASSERT_NE(final, nullptr);
    EXPECT_TRUE(liveScreens().isEmpty());
    EXPECT_TRUE(topBarGone());
    EXPECT_EQ(QWidget::keyboardGrabber(), base);

    g_CurrentGameIndex = -1;
    emit final->closeMatch();
    settle();
    expectBackFromTheGame();
}

TEST_F(MatchDayFlow, LeavingBeforeOrDuringTheGameBringsBackTheHomeScreenAndTheTopBar)
{
    // Before the game: RETURN on the pre-game lines.
    GameLineupScreen* lineup = playGame();
    ASSERT_NE(lineup, nullptr);
    emit lineup->return_from_game();
    settle();
    EXPECT_EQ(screenId(), screenNumber(ScreenId::Home));
    EXPECT_TRUE(topBarOnView());
    // The height of the content is computed from the band, so it has to shrink again by 235 when
    // the bar returns. A screen laid out for the whole window would otherwise reach under it.
    EXPECT_EQ(g_ContentHeight, g_WindowHeight - 235);

    // From the live game itself, and from the in-game lines above it.
    for (const bool fromLines : {false, true}) {
        SCOPED_TRACE(fromLines ? "from the in-game lines" : "from the live game");
        GameScreen* live = toLiveGame();
        ASSERT_NE(live, nullptr);
        if (fromLines) {
            openScreen(ScreenRequest::gameLineup(false));
            settle();
            GameLineupScreen* inGame = current<GameLineupScreen>();
            ASSERT_NE(inGame, nullptr);
            // The signal the pre-game editor sent above, now sent with a live game underneath. The
            // shell has to close both the editor and the hidden owner of the game, not only the
            // screen on top.
            emit inGame->return_from_game();
        } else {
            emit live->gameLeft();
        }
        settle();
        EXPECT_EQ(screenId(), screenNumber(ScreenId::Home));
        EXPECT_TRUE(liveScreens().isEmpty()) << "the live game is closed";
        EXPECT_EQ(QWidget::keyboardGrabber(), base);
        EXPECT_TRUE(topBarOnView());
        EXPECT_FALSE(own->m_bPlayed) << "a game left is not recorded";
    }

    // A new game after leaving builds a new live screen.
    ASSERT_NE(toLiveGame(), nullptr);
}

TEST_F(MatchDayFlow, TheLiveGameClosingItselfLeavesNoEmptyWindow)
{
    GameScreen* live = toLiveGame();
    ASSERT_NE(live, nullptr);
    // The signal by which the live screen asks to be closed, sent with nothing else open. As it is
    // not the current screen, there is none behind it to fall back on, and the shell has to open
    // one.
    emit live->prepareForClose();
    settle();
    EXPECT_TRUE(liveScreens().isEmpty());
    EXPECT_TRUE(topBarOnView());
    EXPECT_EQ(QWidget::keyboardGrabber(), base);
    EXPECT_NE(base->currentScreen(), nullptr) << "a screen is on view";
}

// Closing the window asks nothing while the watched game is played (a quit would lose it), paused or running; once
// its final whistle has recorded it, on the live game and on the final score, the close asks its usual question,
// whose CANCEL leaves the final score working.
TEST_F(MatchDayFlow, TheWindowClosesWithItsQuestionOnceTheWatchedGameIsRecordedAndNotWhileItIsPlayed)
{
    Main* window = fx.window();
    ASSERT_NE(window, nullptr);
    // Tries to close the window and tells whether the quit question came up. If it did, the
    // question is answered with CANCEL, so that the test can go on with the same window. No
    // question gives false, and in both cases the window must still be there.
    const auto closeAsks = [this, window] {
        window->close();
        settle();
        EXPECT_TRUE(window->isVisible()) << "nothing closes before the question is answered";
        auto* question = qobject_cast<CloseGameDialog*>(base->currentDialog());
        // The cast gives null for a dialog of another type as well, so false means that the quit
        // question was not asked, not that nothing is open.
        if (!question)
            return false;
        EXPECT_EQ(question->findChild<QLabel*>(QStringLiteral("dialog_text"))->text(),
                  QStringLiteral("Are you sure you want to quit the program?"));
        QPushButton* cancel = question->findChild<QPushButton*>(QStringLiteral("dialog_button"));
        EXPECT_NE(cancel, nullptr);
        if (cancel)
            cancel->click();
        settle();
        EXPECT_EQ(base->currentDialog(), nullptr);
        return true;
    };

    GameScreen* live = toLiveGame();
    ASSERT_NE(live, nullptr);
    EXPECT_FALSE(closeAsks()) << "before the first faceoff";
    live->menuBox()->playButton()->click();
    // Without this the next check might be made on a game that never started, and would then only
    // repeat the one before the first faceoff.
    ASSERT_TRUE(live->pacing()->running);
    EXPECT_FALSE(closeAsks()) << "while play runs";
    live->menuBox()->stopButton()->click();
    EXPECT_FALSE(closeAsks()) << "while play is stopped";
    EXPECT_FALSE(own->m_bPlayed);

    live->simToEnd();  // "Finish Game?" answered yes: the final whistle records the game
    // The turning point of the test: the same attempt to close that was ignored three times above
    // is answered with the question from here on.
    ASSERT_TRUE(own->m_bPlayed);
    EXPECT_TRUE(closeAsks()) << "the game over and recorded, END GAME still on view";

    live->menuBox()->endGameButton()->click();
    settle();
    GameFinalScreen* final = current<GameFinalScreen>();
    ASSERT_NE(final, nullptr);
    ASSERT_EQ(liveScreens(), QList<GameScreen*>{live}) << "the live game stays behind the final score";
    EXPECT_TRUE(closeAsks()) << "on the final score";
    // The same final score screen, not a new one of its kind: CANCEL removed the question and left
    // what was under it alone.
    EXPECT_EQ(current<GameFinalScreen>(), final);

    QPushButton* onward = shownButton(final, "CONTINUE");
    ASSERT_NE(onward, nullptr);
    onward->click();
    settle();
    expectBackFromTheGame();
}

// The final whistle records the game: STRATEGY no longer opens the game's lines, and a change of its lines or
// tactics is refused, so that the recorded game's goalies and ratings stay as it ended.
TEST_F(MatchDayFlow, AfterTheFinalWhistleTheGamesLinesAndTacticsTakeNoMoreChanges)
{
    GameScreen* live = toLiveGame();
    ASSERT_NE(live, nullptr);
    QPushButton* strategy = shownButton(live, "STRATEGY");
    ASSERT_NE(strategy, nullptr) << "the user coaches this game";
    EXPECT_TRUE(strategy->isEnabled());
    live->menuBox()->playButton()->click();
    live->simToEnd();  // "Finish Game?" answered yes
    ASSERT_TRUE(own->m_bPlayed);

    EXPECT_FALSE(strategy->isEnabled()) << "the game is over";
    // A disabled button swallows clicks, so the slot behind it is called directly. It has to
    // refuse by itself, since something other than the button might call it.
    QMetaObject::invokeMethod(live, "openGameLineupScreenSlot", Qt::DirectConnection);
    settle();
    EXPECT_EQ(current<GameLineupScreen>(), nullptr);
    EXPECT_TRUE(live->isVisible());

    // The user's side is the away side; his backup goalie sat the game out.
    CPlayer* backup = g_CSim->awayBackupGoalie;
    CPlayer* starter = g_CSim->awayGoalie;
    ASSERT_NE(backup, nullptr);
    // A precondition: only a goalie who starts from 0.0 can show that the refused change gave him
    // no rating.
    ASSERT_EQ(backup->GameRating, 0.0);
    const CommandResult placed =
        commands::placeInGameSlot(*g_CSim, FAMILY_GOALIE, false, 0, backup->id, false);
    // The result converts to false when the command is refused, and its code and reason tell why.
    // The checks after it look at the simulation itself, because a command could report a refusal
    // and still have changed the goalie.
    EXPECT_FALSE(placed);
    EXPECT_EQ(placed.code, commands::kGameOver);
    EXPECT_EQ(placed.reason, QStringLiteral("The game is over."));
    EXPECT_EQ(g_CSim->awayGoalie, starter);
    EXPECT_EQ(backup->GameRating, 0.0) << "no rating of a game he never played";
    // The tactic is kept before the command and compared after it. Passing null would have cleared
    // it, so an unchanged pointer shows that the refusal came before the assignment.
    const CTactic* offence = g_CSim->gameTactics[SIDE_AWAY][TACTIC_OFFENCE];
    EXPECT_FALSE(commands::setGameTactic(*g_CSim, false, TACTIC_OFFENCE, nullptr));
    EXPECT_EQ(g_CSim->gameTactics[SIDE_AWAY][TACTIC_OFFENCE], offence);
    // Slot 1 of the goalie family is the backup and slot 0 the starter, as the pointers checked
    // after each command show. Clearing is refused just as placing is.
    EXPECT_FALSE(commands::clearGameSlot(*g_CSim, FAMILY_GOALIE, false, 1, false));
    EXPECT_EQ(g_CSim->awayBackupGoalie, backup);

    live->menuBox()->endGameButton()->click();
    settle();
    ASSERT_NE(current<GameFinalScreen>(), nullptr);
}

// Behind the final score the live game waits hidden until CONTINUE: the stage PLAY started before SIM END does not
// run on there, and the recorded game is the one the final score shows.
TEST_F(MatchDayFlow, BehindTheFinalScoreTheHiddenLiveGameRunsNoTimer)
{
    GameScreen* live = toLiveGame();
    ASSERT_NE(live, nullptr);
    live->menuBox()->playButton()->click();
    live->simToEnd();  // "Finish Game?" answered yes
    ASSERT_TRUE(own->m_bPlayed);
    const QList<QTimer*> timers = live->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(timers.size(), 5);
    // Counts the active ones among the timers of the live screen itself. The list is captured by
    // reference and holds plain pointers, so the lambda may be called only while that screen
    // exists.
    const auto running = [&timers] {
        int n = 0;
        for (const QTimer* timer : timers)
            n += timer->isActive() ? 1 : 0;
        return n;
    };
    // simToEnd() does not stop the stage that PLAY started. That one timer is what makes the zero
    // further down mean something: it has to be stopped when the final score takes over.
    ASSERT_EQ(running(), 1) << "PLAY's first stage is still to come";
    const int home = own->m_nHomeGoals;
    const int away = own->m_nAwayGoals;
    const int events = own->m_lEvents.size();

    live->menuBox()->endGameButton()->click();
    settle();
    ASSERT_NE(current<GameFinalScreen>(), nullptr);
    ASSERT_EQ(liveScreens(), QList<GameScreen*>{live});
    EXPECT_TRUE(live->isHidden());
    EXPECT_EQ(running(), 0);
    EXPECT_EQ(own->m_nHomeGoals, home);
    EXPECT_EQ(own->m_nAwayGoals, away);
    EXPECT_EQ(own->m_lEvents.size(), events);
    // The season begins with this game, so a count of one for both clubs means that it was
    // recorded and that nothing behind the final score recorded it again.
    EXPECT_EQ(gamesPlayed(0), 1);
    EXPECT_EQ(gamesPlayed(1), 1);
}

TEST_F(MatchDayFlow, TheLiveGamesPagesAskedForWithoutALiveGameLeaveTheScreenOnViewAndTheRoadOpen)
{
    ASSERT_TRUE(liveScreens().isEmpty());
    // Both pages show a running game and lead back to it, so without one there is nothing for them
    // to stand on. The loop goes through the standings each time to have a known screen on view.
    for (const ScreenId page : {ScreenId::GameReport, ScreenId::GameStats}) {
        SCOPED_TRACE(screenNumber(page));
        base->openScreen(ScreenRequest::byId(ScreenId::Standings));
        settle();
        ScreenBase* before = base->currentScreen();
        ASSERT_NE(before, nullptr);
        ASSERT_EQ(screenId(), screenNumber(ScreenId::Standings));

        base->openScreen(ScreenRequest::byId(page));
        settle();
        // The pointer is compared, since a standings screen that was closed and opened again would
        // carry the same number. The request has to be refused before the current screen is given
        // up.
        EXPECT_EQ(base->currentScreen(), before) << "nothing opens, and the screen on view stays";
        EXPECT_FALSE(before->isHidden());
        EXPECT_TRUE(topBarOnView());

        // The next opening replaces it as any other.
        base->openScreen(ScreenRequest::byId(ScreenId::Schedule));
        settle();
        // Shows that the refused request left no half-finished opening behind that would block the
        // next one.
        EXPECT_EQ(screenId(), screenNumber(ScreenId::Schedule));
    }
}

TEST_F(MatchDayFlow, TheStartMenuFromAGameTakesTheWholeWindowAndLeavesToTheHomeScreen)
{
    // Asked for as a dialog, yet it arrives as the current screen and takes the whole window,
    // which is why the checks look for a screen and not for an open dialog.
    base->openDialog(DialogRequest::startScreenFromGame());
    settle();
    ASSERT_NE(current<StartScreen>(), nullptr);
    EXPECT_TRUE(topBarGone());
    EXPECT_EQ(g_ContentHeight, int(g_WindowHeight));

    base->closeStartScreenFromGame();
    settle();
    EXPECT_EQ(screenId(), screenNumber(ScreenId::Home));
    EXPECT_TRUE(topBarOnView());
    EXPECT_EQ(g_ContentHeight, g_WindowHeight - 235);
}

TEST_F(MatchDayFlow, PlayGameOnEveryRoadOpensTheLinesOnlyWhenTheRosterCheckAgrees)
{
    // Each entry pairs the name printed in a failure with the press itself. The lambdas hold this,
    // so the table lives no longer than the test that uses it.
    const struct
    {
        const char* name;
        std::function<void()> take;
    } roads[] = {{"finish-today", [this] { pressFinishToday(); }},
                 {"the PLAY menu's game", [this] { pressPlayMenuGame(); }},
                 {"the schedule cell's PLAY", [this] { pressScheduleCellPlay(); }}};
    LeagueRules* rules = game->world->rules;
    // The rules belong to the world the whole test shares, so the real limit is kept and put back
    // right after the refused press. The second press of the same road then runs within the rules.
    const uint16_t limit = rules->ActiveRoster;
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        // The league allows fewer players on the active roster than the club has: the check's message, nothing else.
        rules->ActiveRoster = 1;
        road.take();
        settle();
        rules->ActiveRoster = limit;
        ScreenBase* before = base->currentScreen();
        ASSERT_NE(before, nullptr);
        // Which screen stays depends on the road: the home screen for the first two, the schedule
        // for the third. So the check asks only that it is not the lines editor.
        EXPECT_NE(before->screenId(), ScreenId::GameLineup);
        EXPECT_TRUE(topBarOnView());
        EXPECT_TRUE(liveScreens().isEmpty());
        EXPECT_EQ(messageText(), QStringLiteral("Too many players on the Active Roster"));
        base->closeDialog();
        settle();

        // Within the rules: the pre-game lines of the game, prepared.
        g_CSim->game = nullptr;
        road.take();
        settle();
        GameLineupScreen* lineup = current<GameLineupScreen>();
        ASSERT_NE(lineup, nullptr);
        EXPECT_TRUE(lineup->pregame());
        EXPECT_TRUE(topBarGone());
        EXPECT_EQ(g_CSim->game, own);
        EXPECT_EQ(g_CurrentGameIndex, own->GetId());
        // Goes back to the home screen, so that the next road starts from the same place with the
        // bar in view. The two bar roads need it there.
        emit lineup->return_from_game();
        settle();
        ASSERT_EQ(screenId(), screenNumber(ScreenId::Home));
    }
}

TEST_F(MatchDayFlow, TheScheduleCellsViewWatchesAnotherGameOfToday)
{
    // VIEW on the other game: its preview and then its live game, for watching.
    base->openScreen(ScreenRequest::schedule());
    settle();
    auto* schedule = current<ScheduleScreen>();
    ASSERT_NE(schedule, nullptr);
    QPushButton* view = cellButton(schedule, other, "VIEW");
    ASSERT_NE(view, nullptr);
    view->click();
    settle();
    // The preview comes up at once: the user coaches neither club of this game, so there are no
    // lines for him to edit first.
    GamePreviewScreen* preview = current<GamePreviewScreen>();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(topBarGone());
    EXPECT_EQ(g_CSim->game, other) << "the watched game is the one prepared";
    EXPECT_EQ(g_CSim->homeTeam, game->world->teams.at(2));
    EXPECT_EQ(g_CSim->awayTeam, game->world->teams.at(3));
    EXPECT_EQ(g_CurrentGameIndex, other->GetId());

    preview->openGameSlot();
    settle();
    ASSERT_EQ(liveScreens().size(), 1);
    EXPECT_EQ(base->currentScreen(), nullptr);
    // Leaving a watched game takes the same signal and leads to the same place as leaving one's
    // own.
    emit liveScreens().first()->gameLeft();
    settle();
    EXPECT_EQ(screenId(), screenNumber(ScreenId::Home));
    EXPECT_TRUE(topBarOnView());
}

namespace {

// The first row of the away skaters' table on the report's sheet, and that table.
QTreeWidgetItem* firstSkaterRow(GameReportScreen* report, Table** table)
{
    // Each missing piece, be it the sheet, its box, the table or a row, gives null and leaves the
    // caller's table pointer as it was. Callers assert on the row before they touch the table.
    // Only direct children are searched, and the first table among them is the away skaters'.
    BackgroundLabel* players = report->sheet() ? report->sheet()->box(ScrollBoxLabel::kPlayerSummary) : nullptr;
    if (!players)
        return nullptr;
    const QList<Table*> tables = players->findChildren<Table*>(QString(), Qt::FindDirectChildrenOnly);
    if (tables.isEmpty() || tables.first()->topLevelItemCount() == 0)
        return nullptr;
    *table = tables.first();
    return tables.first()->topLevelItem(0);
}

}  // namespace

TEST_F(MatchDayFlow, BoxScoreDuringTheGameShowsTheSheetAndReturnToGameResumesTheSameGameAndClock)
{
    rkv_test::ConnectionGuard guard;
    GameScreen* live = toLiveGame();
    ASSERT_NE(live, nullptr);
    live->menuBox()->playButton()->click();
    // Plays down to 600 seconds left or fewer, with at most 2000 steps, so that the sheet has
    // something to show while the game is still going on.
    for (int i = 0; i < 2000 && g_CSim->clockSeconds > 600; ++i)
        QMetaObject::invokeMethod(live, "simStep", Qt::DirectConnection);
    QPushButton* boxScore = shownButton(live, "BOX SCORE");
    ASSERT_NE(boxScore, nullptr);
    ASSERT_TRUE(boxScore->isEnabled()) << "BOX SCORE has its page";
    const int clock = g_CSim->clockSeconds;
    const int events = own->m_lEvents.size();
    boxScore->click();
    settle();
    EXPECT_FALSE(live->pacing()->running) << "leaving the game pauses it";
    auto* report = current<GameReportScreen>();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->screenId(), ScreenId::GameReport);
    EXPECT_TRUE(live->isHidden());
    ASSERT_NE(report->button(), nullptr);
    EXPECT_EQ(report->button()->text(), "RETURN TO GAME");
    EXPECT_EQ(report->button()->width(), 150);
    EXPECT_EQ(report->teamId(), int(own->GetAwayTeamId())) << "the manager's club plays away";

    // The sheet's score and line score are the record's.
    BackgroundLabel* finalBox = report->sheet()->box(ScrollBoxLabel::kFinal);
    ASSERT_NE(finalBox, nullptr);
    const QList<QLabel*> goals = finalBox->findChildren<QLabel*>(QStringLiteral("subject_label_bold"));
    ASSERT_EQ(goals.size(), 2);
    EXPECT_EQ(goals.at(0)->text().toInt(), own->m_nAwayGoals);
    EXPECT_EQ(goals.at(1)->text().toInt(), own->m_nHomeGoals);
    // Built again from the running game for comparison with the record. The goals are counted in
    // two independent ways: by the period summaries of the sheet and by the events of the game.
    const BoxScore expected = runningGameBoxScore(report->leagueIndex());
    int sheetGoalRows = 0;
    int recordGoals = 0;
    for (const BoxScorePeriodSummary& period : expected.periods)
        sheetGoalRows += period.goals.size();
    // Takes the events of kind 2 up to period 4 and passes over null entries. With a score of 2 to
    // 1 both this count and the rows of the sheet must come to 3.
    for (const GameEvent* event : own->m_lEvents)
        recordGoals += event && event->m_nKind == 2 && event->m_nPeriod <= 4 ? 1 : 0;
    EXPECT_EQ(sheetGoalRows, recordGoals);
    EXPECT_EQ(sheetGoalRows, own->m_nAwayGoals + own->m_nHomeGoals);
    EXPECT_FALSE(expected.skaters[kBoxScoreAway].rows.isEmpty()) << "the running lines of the dressed players";

    // Refreshing twice leaves one sheet and one scroll area.
    report->updateScreen();
    report->updateScreen();
    // The sheets that were replaced are deleted later, so they have to be gone before the count.
    // Otherwise a leftover of the refresh could not be told from one that is only waiting.
    settle();
    EXPECT_EQ(report->findChildren<ScrollBoxGameLabel*>().size(), 1);
    EXPECT_EQ(report->findChildren<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);

    report->button()->click();
    settle();
    EXPECT_EQ(base->currentScreen(), nullptr);
    ASSERT_EQ(liveScreens(), QList<GameScreen*>{live});
    EXPECT_TRUE(live->isVisible());
    EXPECT_EQ(g_CSim->clockSeconds, clock) << "the clock waited";
    EXPECT_EQ(own->m_lEvents.size(), events);
    live->menuBox()->playButton()->click();
    for (int i = 0; i < 50 && g_CSim->clockSeconds == clock; ++i)
        QMetaObject::invokeMethod(live, "simStep", Qt::DirectConnection);
    EXPECT_LT(g_CSim->clockSeconds, clock) << "the game goes on";
}

TEST_F(MatchDayFlow, APlayerOfTheGameOpensHisCardFromEachRoadAndItsReturnResumesTheGame)
{
    rkv_test::ConnectionGuard guard;
    // Set before the live game is opened. It is the setting that later disables the card's ratings
    // tab; the test after this one leaves it off and finds the tab open.
    settings.blind_mode = true;
    GameScreen* live = toLiveGame();
    ASSERT_NE(live, nullptr);
    live->menuBox()->playButton()->click();
    for (int i = 0; i < 400 && g_CSim->clockSeconds > 1000; ++i)
        QMetaObject::invokeMethod(live, "simStep", Qt::DirectConnection);
    const int clock = g_CSim->clockSeconds;

    // The sheet's first column opens the row's player; another column opens nothing.
    shownButton(live, "BOX SCORE")->click();
    settle();
    auto* report = current<GameReportScreen>();
    ASSERT_NE(report, nullptr);
    Table* table = nullptr;
    QTreeWidgetItem* row = firstSkaterRow(report, &table);
    ASSERT_NE(row, nullptr);
    // The row carries its player's id as hidden data in column 23 under UserRole. The same place
    // is filled by hand further down to make a row that names nobody.
    const int rowPlayer = row->data(23, Qt::UserRole).toInt();
    ASSERT_NE(CPlayer::get(rowPlayer), nullptr);
    // No player is selected, so the card that opens can only have taken its player from the row
    // that was clicked.
    g_SelectedPlayerId = -1;
    emit table->itemClicked(row, 3);
    settle();
    EXPECT_EQ(current<GameReportScreen>(), report) << "not the first column";
    // An item built with the table as its parent joins it as a new row, here without an id. A
    // missing value turned into a number reads as 0, so the handler has to notice that there is
    // none and not take it for player 0.
    auto* nobody = new QTreeWidgetItem(table);
    emit table->itemClicked(nobody, 0);
    settle();
    EXPECT_EQ(current<GameReportScreen>(), report) << "a row without a player opens nothing";
    nobody->setData(23, Qt::UserRole, 999999);
    emit table->itemClicked(nobody, 0);
    settle();
    EXPECT_EQ(current<GameReportScreen>(), report) << "a row whose player is gone opens nothing";
    emit table->itemClicked(row, 0);
    settle();
    auto* card = current<GameReportPlayerstatsScreen>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->playerId(), rowPlayer);
    EXPECT_EQ(card->page(), GameReportPlayerstatsScreen::ProfilePage);
    EXPECT_EQ(card->pages()->page(), PlayerInfoScreen::ProfilePage);
    EXPECT_FALSE(card->tab(GameReportPlayerstatsScreen::RatingsPage)->isEnabled()) << "fog of war";

    // Every other tab shows its page of the same player, whatever is selected elsewhere meanwhile.
    g_SelectedPlayerId = rowPlayer == 0 ? 1 : 0;
    // Ratings are left out because their tab is disabled here. The profile comes last, since it is
    // the page the card opened on, and so its tab is also tested as a real change.
    const int order[] = {GameReportPlayerstatsScreen::ScoutingPage, GameReportPlayerstatsScreen::ContractPage,
                         GameReportPlayerstatsScreen::SeasonStatsPage, GameReportPlayerstatsScreen::GameByGamePage,
                         GameReportPlayerstatsScreen::CareerStatsPage, GameReportPlayerstatsScreen::HistoryPage,
                         GameReportPlayerstatsScreen::ProfilePage};
    for (int page : order) {
        SCOPED_TRACE(page);
        card->tab(page)->click();
        EXPECT_EQ(card->page(), page);
        EXPECT_EQ(card->pages()->page(), page);
        EXPECT_EQ(card->pages()->playerId(), rowPlayer) << "the card keeps its player";
        ASSERT_NE(card->pages()->player(), nullptr);
        EXPECT_EQ(card->pages()->player()->GetId(), rowPlayer);
    }

    QPushButton* back = card->returnButton();
    EXPECT_EQ(back->text(), "RETURN TO GAME");
    back->click();
    settle();
    EXPECT_EQ(base->currentScreen(), nullptr);
    ASSERT_EQ(liveScreens(), QList<GameScreen*>{live});
    EXPECT_TRUE(live->isVisible());
    EXPECT_EQ(g_CSim->clockSeconds, clock);

    // A "player_game#" link of the live game's panels, and a link that names nobody.
    base->links()->open(QStringLiteral("player_game#%1").arg(rowPlayer));
    settle();
    card = current<GameReportPlayerstatsScreen>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->playerId(), rowPlayer);
    card->returnButton()->click();
    settle();
    base->links()->open(QStringLiteral("player_game#999999"));
    settle();
    // The live game is still there and no screen covers it: the id is looked up before the game is
    // hidden, so an unknown one disturbs nothing.
    EXPECT_EQ(base->currentScreen(), nullptr) << "an id of nobody opens nothing";
    EXPECT_TRUE(live->isVisible());

    // The live game's own request (a row of its player statistics): the card of the player it names, whoever the
    // selection names meanwhile.
    g_SelectedPlayerId = -1;
    emit live->playerStatsAsked(rowPlayer);
    settle();
    ASSERT_NE(current<GameReportPlayerstatsScreen>(), nullptr);
    EXPECT_EQ(current<GameReportPlayerstatsScreen>()->playerId(), rowPlayer);
    EXPECT_TRUE(live->isHidden());
    current<GameReportPlayerstatsScreen>()->returnButton()->click();
    settle();
    EXPECT_TRUE(live->isVisible());
    EXPECT_EQ(g_CSim->clockSeconds, clock) << "the same game and clock";
    EXPECT_FALSE(own->m_bPlayed);
}

TEST_F(MatchDayFlow, AfterTheFinalWhistleBoxscoreShowsTheSheetWhoseContinueAndCardLeadToTheFinalScore)
{
    rkv_test::ConnectionGuard guard;
    // A league game as the schedule makes it: its lines are recorded under its league.
    own->m_iLeagueId = game->world->league->m_iId;
    // The league and the type are set before the game is played, because the recording at its end
    // files the players' lines by them.
    own->m_nType = GAME_REGULAR_SEASON;
    GameScreen* live = toLiveGame();
    ASSERT_NE(live, nullptr);
    live->menuBox()->playButton()->click();
    live->simToEnd();
    ASSERT_TRUE(own->m_bPlayed);
    live->menuBox()->endGameButton()->click();
    settle();
    GameFinalScreen* final = current<GameFinalScreen>();
    ASSERT_NE(final, nullptr);
    QPushButton* boxScore = shownButton(final, "BOXSCORE");
    ASSERT_NE(boxScore, nullptr);
    boxScore->click();
    settle();
    auto* report = current<GameReportScreen>();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->button()->text(), "CONTINUE");
    EXPECT_EQ(report->button()->pos(), QPoint(10, 10));
    // Two lower bounds: a least width of 78 and the width of the caption in the button's own font,
    // so the text is not cut if the font is wider than usual.
    EXPECT_GE(report->button()->width(), 78);
    EXPECT_GE(report->button()->width(), report->button()->fontMetrics().horizontalAdvance("CONTINUE"))
        << "the caption fits";
    // The recorded lines of the game fill the tables once the engine has let go of the running ones.
    const BoxScore expected = runningGameBoxScore(report->leagueIndex());
    // After the whistle the same function must find its rows in the recorded lines. Empty tables
    // here would mean that it still looked for the running ones.
    EXPECT_FALSE(expected.skaters[kBoxScoreHome].rows.isEmpty());
    EXPECT_FALSE(expected.goalies[kBoxScoreHome].rows.isEmpty());
    BackgroundLabel* finalBox = report->sheet()->box(ScrollBoxLabel::kFinal);
    const QList<QLabel*> goals = finalBox->findChildren<QLabel*>(QStringLiteral("subject_label_bold"));
    ASSERT_EQ(goals.size(), 2);
    EXPECT_EQ(goals.at(0)->text().toInt(), own->m_nAwayGoals);
    EXPECT_EQ(goals.at(1)->text().toInt(), own->m_nHomeGoals);

    Table* table = nullptr;
    QTreeWidgetItem* row = firstSkaterRow(report, &table);
    ASSERT_NE(row, nullptr);
    emit table->itemClicked(row, 0);
    settle();
    auto* card = current<GameReportPlayerstatsScreen>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->tab(GameReportPlayerstatsScreen::RatingsPage)->isEnabled()) << "no fog of war";
    card->tab(GameReportPlayerstatsScreen::RatingsPage)->click();
    EXPECT_EQ(card->pages()->page(), PlayerInfoScreen::RatingsPage);
    card->returnButton()->click();
    settle();
    // The way back depends on the state of the game: during play the card returns to the live
    // game, after the whistle to the final score, although it was opened from the report.
    ASSERT_NE(current<GameFinalScreen>(), nullptr) << "the played game's card leads on to the final score";

    shownButton(current<GameFinalScreen>(), "BOXSCORE")->click();
    settle();
    ASSERT_NE(current<GameReportScreen>(), nullptr);
    current<GameReportScreen>()->button()->click();
    settle();
    ASSERT_NE(current<GameFinalScreen>(), nullptr);
    QPushButton* onward = shownButton(current<GameFinalScreen>(), "CONTINUE");
    ASSERT_NE(onward, nullptr);
    onward->click();
    settle();
    expectBackFromTheGame();
}

namespace {

// The report and the card in the whole window, at the two sizes a player's screen has.
class MatchDayFlowOnX : public MatchDayFlow, public ::testing::WithParamInterface<QSize>
{
protected:
    // Called by the base fixture's SetUp, so each of the sizes listed at the end of the file
    // reaches the window when it is built.
    QSize windowSize() const override { return GetParam(); }
    void SetUp() override
    {
        // Decided before the base SetUp, so on another platform no window or world is built.
        // GTEST_SKIP returns from SetUp, and the test body does not run.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
        MatchDayFlow::SetUp();
    }
    // Lets the screen come to rest, writes a picture of the whole window and checks the layout of
    // the given widget alone. The picture and the check can therefore cover different things: a
    // caller may hand over a part and still get the window in the file.
    void save(QWidget* checked, const QString& name)
    {
        // Five rounds of 20 milliseconds each. qWait runs the event loop, so that layout and
        // painting are carried out, and settle() deletes what was replaced in between.
        for (int i = 0; i < 5; ++i) {
            settle();
            QTest::qWait(20);
        }
        QWidget* window = base->window();
        // The size is part of the name, so the runs at different sizes do not overwrite each
        // other: game_report_mid at 1440 by 900 becomes game_report_mid_1440x900.png.
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                             QStringLiteral("/%1_%2x%3.png").arg(name).arg(window->width()).arg(window->height());
        EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
        const QStringList problems = rkv_test::layoutProblems(checked);
        EXPECT_TRUE(problems.isEmpty()) << name.toStdString() << "\n" << problems.join('\n').toStdString();
    }
    // The card's own frame: the return button and the eight tabs in one row inside the card, none over another.
    static void expectTabRow(GameReportPlayerstatsScreen* card)
    {
        QRect previous = card->returnButton()->geometry();
        EXPECT_TRUE(card->rect().contains(previous));
        // Page numbers in the order the tabs stand from left to right. Page 7 stands between 4 and
        // 5, so walking them by number would fail the check that each begins to the right of the
        // one before.
        const int order[] = {0, 1, 2, 3, 4, 7, 5, 6};
        for (int page : order) {
            const QRect tab = card->tab(page)->geometry();
            EXPECT_TRUE(card->rect().contains(tab)) << page;
            // QRect::right() is the last pixel inside. After a button at 10 with a width of 150 it
            // is 159, so the next tab may start at 160 and the two share no pixel.
            EXPECT_GT(tab.left(), previous.right()) << page;
            EXPECT_GE(tab.width(), card->tab(page)->fontMetrics().horizontalAdvance(card->tab(page)->text())) << page;
            previous = tab;
        }
    }
};

}  // namespace

TEST_P(MatchDayFlowOnX, TheReportMidGameAndAfterTheFinalWhistleAndTheCardsEightPages)
{
    own->m_iLeagueId = game->world->league->m_iId;
    own->m_nType = GAME_REGULAR_SEASON;
    GameScreen* live = toLiveGame();
    ASSERT_NE(live, nullptr);
    // Two periods played: the sheet has goals, penalties and running lines to show.
    for (int period = 0; period < 2; ++period) {
        // PLAY starts the game or resumes it after the break, and the call below then has the rest
        // of the period run. The loop after it hands control to the event loop until the pacing
        // stops, since here the real timers do the work.
        live->menuBox()->playButton()->click();
        live->simToPeriodEnd();
        // The live game's timers run the period out at once.
        for (int i = 0; i < 400000 && live->pacing()->running; ++i)
            QCoreApplication::processEvents();
        settle();
    }
    EXPECT_FALSE(own->m_lEvents.isEmpty()) << "the game has events to show";
    shownButton(live, "BOX SCORE")->click();
    auto* report = current<GameReportScreen>();
    ASSERT_NE(report, nullptr);
    save(report, "game_report_mid");
    // Scrolls the players' box to the top of the view, so the second picture shows the part of the
    // sheet that the first one cuts off.
    report->scrollArea()->verticalScrollBar()->setValue(report->sheet()->box(ScrollBoxLabel::kPlayerSummary)->y());
    save(report, "game_report_mid_players");

    // Indexed by page number and used only for the names of the pictures. A page added to the card
    // needs its name here at the same position, or the loop up to PageCount would read past the
    // end.
    const char* const pageNames[] = {"profile", "ratings", "scouting", "contract", "season", "career", "history",
                                     "games"};
    for (bool goalie : {false, true}) {
        // Becomes the first away player of the wanted kind. With goalie false the test IsSkater()
        // != goalie lets skaters through, with goalie true it lets goalies through, and once one
        // is found the rest are passed over.
        CPlayer* player = nullptr;
        for (CPlayer* p : own->m_lPlayers)
            if (p && p->IsSkater() != goalie && !p->GameIsHome && !player)
                player = p;
        ASSERT_NE(player, nullptr);
        base->links()->open(QStringLiteral("player_game#%1").arg(player->GetId()));
        settle();
        auto* card = current<GameReportPlayerstatsScreen>();
        ASSERT_NE(card, nullptr);
        expectTabRow(card);
        for (int page = 0; page < GameReportPlayerstatsScreen::PageCount; ++page) {
            card->tab(page)->click();
            // The layout check is given the return button alone, while the picture still shows the
            // whole window. The row of tabs has been measured by expectTabRow() before.
            save(card->returnButton(), QStringLiteral("game_card_%1_%2").arg(goalie ? "goalie" : "skater",
                                                                            pageNames[page]));
        }
        card->returnButton()->click();
        settle();
    }

    live->simToEnd();
    live->menuBox()->endGameButton()->click();
    settle();
    shownButton(current<GameFinalScreen>(), "BOXSCORE")->click();
    settle();
    // Fetched anew: the report from the middle of the game was deleted when it was left, so the
    // old pointer must not be used.
    report = current<GameReportScreen>();
    ASSERT_NE(report, nullptr);
    save(report, "game_report_final");
    report->scrollArea()->verticalScrollBar()->setValue(report->sheet()->box(ScrollBoxLabel::kGoalieSummary)->y());
    save(report, "game_report_final_bottom");
}

// The quit question asked from the final score of a watched game, over the final score in the whole window.
TEST_P(MatchDayFlowOnX, TheQuitQuestionOverTheFinalScoreOfAWatchedGame)
{
    own->m_iLeagueId = game->world->league->m_iId;
    own->m_nType = GAME_REGULAR_SEASON;
    GameScreen* live = toLiveGame();
    ASSERT_NE(live, nullptr);
    live->menuBox()->playButton()->click();
    live->simToEnd();
    live->menuBox()->endGameButton()->click();
    settle();
    ASSERT_NE(current<GameFinalScreen>(), nullptr);
    // Closing the window brings up the question and not the end of the program, as the game is
    // over and recorded. The dialog is there as soon as the call returns.
    fx.window()->close();
    auto* question = qobject_cast<CloseGameDialog*>(base->currentDialog());
    ASSERT_NE(question, nullptr);
    save(question, "quit_over_final_score");
    base->closeDialog();
}

// Clubs of the longest names the shipped world holds: the final score tells them whole, over the goalies and the
// star players and in the injury lines.
TEST_P(MatchDayFlowOnX, TheFinalScoreShowsLongClubNamesWhole)
{
    own->m_iLeagueId = game->world->league->m_iId;
    own->m_nType = GAME_REGULAR_SEASON;
    CTeam* away = game->world->teams.at(0);
    CTeam* home = game->world->teams.at(1);
    // The names are changed before any match-day screen is built, so their labels are made from
    // the long ones from the start.
    away->name = QStringLiteral("Salaberry-de-Valleyfield");
    away->nickname = QStringLiteral("Waves");
    home->name = QStringLiteral("Oklahoma City");
    home->nickname = QStringLiteral("Centurions");
    GameScreen* live = toLiveGame();
    ASSERT_NE(live, nullptr);
    live->menuBox()->playButton()->click();
    live->simToEnd();
    live->menuBox()->endGameButton()->click();
    settle();
    GameFinalScreen* final = current<GameFinalScreen>();
    ASSERT_NE(final, nullptr);
    save(final, "final_score_long_names");
    // Collects the texts that do not fit their widgets. Only those that hold one of the two
    // nicknames fail the test: the nickname ends the club's name and would be the first part to be
    // lost.
    const QStringList cut = rkv_test::cutTexts(final);
    for (const QString& line : cut)
        EXPECT_FALSE(line.contains(away->nickname) || line.contains(home->nickname)) << qPrintable(line);
    for (const char* name : {"goalie_away_header", "goalie_home_header", "captain_away_header", "captain_home_header"}) {
        QLabel* header = final->findChild<QLabel*>(QLatin1String(name));
        ASSERT_NE(header, nullptr) << name;
        // Either club is accepted for each header, so this checks that the name is whole and not
        // which side it stands on.
        EXPECT_TRUE(header->text() == away->GetFullName(-1) || header->text() == home->GetFullName(-1))
            << name << ": " << header->text().toStdString();
        EXPECT_TRUE(header->toolTip().isEmpty()) << name;
    }
}

// Runs each of the three parameterised tests once for each size, six runs in all. The size reaches
// the window through windowSize() and the names of the pictures through save().
INSTANTIATE_TEST_SUITE_P(TwoWindowSizes, MatchDayFlowOnX, ::testing::Values(QSize(1440, 900), QSize(1920, 1080)));
