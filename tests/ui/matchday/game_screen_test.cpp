// The live game screen on a real fixture game: its buttons and panels in their places at both window widths, PLAY and
// STOP, a whole game stepped through its timers' slots, SIM END and END GAME recording the game once, the timers
// stopped once the game is over and the screen leaves view, the coach's and
// the watcher's screens, the in-game pages' buttons, the stored speeds, the line choice at a break, and pictures of
// it on the X server (a break on special teams with its notice among them); the notice that a line chosen on special
// teams waits for five on five; and the panels of a watched game whose ticks hold its steps.
#include "ui/screens/matchday/game_screen.h"

#include "app/navigation/app_globals.h"
#include "app/match/line_selection_units.h"
#include "app/match/live_game_panels.h"
#include "app/matchday/live_game_setup.h"
#include "ui/dialogs/game_options_dialog.h"
#include "foundation/settings_file.h"
#include "services/skin_style.h"
#include "sim/live_game_pacing.h"
#include "engine/sim.h"
#include "support/sim_game_world.h"
#include "support/dialog_requests.h"
#include "support/screen_requests.h"
#include "support/test_environment.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/layout_check.h"
#include "ui/screens/match/panels/box_score_box.h"
#include "ui/screens/match/panels/game_menu_box.h"
#include "ui/screens/match/panels/game_text_box_small.h"
#include "ui/screens/match/panels/goalies_box.h"
#include "ui/screens/match/panels/player_stats_box.h"
#include "ui/screens/match/panels/play_by_play_box.h"
#include "ui/screens/match/panels/select_lines_box.h"
#include "ui/sound_effect.h"
#include "database/database.h"
#include "world/person.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "foundation/settings.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The line choice a coach makes on the line selection panel, set from outside for the test.
// Ticks the panel's boxes of one forward line and one defence pair, as the coach does (rows counted from one).
void tickLineChoice(SelectLinesBox* box, int forwardRow, int defenceRow)
{
    auto* forward = box->findChild<QCheckBox*>(forwardLineBox(forwardRow).objectName);
    auto* defence = box->findChild<QCheckBox*>(defencePairBox(defenceRow).objectName);
    ASSERT_NE(forward, nullptr);
    ASSERT_NE(defence, nullptr);
    ASSERT_TRUE(forward->isEnabled());
    forward->click();
    defence->click();
    ASSERT_TRUE(forward->isChecked());
    ASSERT_TRUE(defence->isChecked());
}

class GameScreenTest : public ::testing::Test, protected rkv_test::SimGameWorld
{
protected:
    GameScreenTest()
        : m_previousSettings(g_CSettings), m_previousManager(g_CurrentManagerIndex),
          m_previousContent{g_ContentWidth, g_ContentHeight, g_WindowWidth}
    {
        settings.autosave_frequency = 4;  // never
        g_CSettings = &programSettings;
        programSettings.clock_speed = programSettings.pbp_speed = 4;
        programSettings.watch_mode = 0;
        manager = new CPersonal;
        manager->id = g_PersonalList.size();
        manager->job = JOB_GM_HEAD_COACH;
        manager->teamId = world.teams.at(0)->id;
        manager->humanManager = true;
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = manager->id;
    }
    ~GameScreenTest() override
    {
        screen.reset();
        host.reset();
        g_PersonalList.removeAll(manager);
        delete manager;
        g_CurrentManagerIndex = m_previousManager;
        g_CSettings = m_previousSettings;
        g_ContentWidth = m_previousContent[0];
        g_ContentHeight = m_previousContent[1];
        g_WindowWidth = uint16_t(m_previousContent[2]);
    }

    // The screen as the shell builds it, on a parent of the window's size with the top bar hidden.
    GameScreen* build(int width = 1280, int height = 768)
    {
        screen.reset();
        host = std::make_unique<QWidget>();
        host->resize(width, height);
        g_ContentWidth = width;
        g_ContentHeight = height;
        g_WindowWidth = uint16_t(width);
        screen.reset(new GameScreen(host.get()));
        return screen.get();
    }

    QPushButton* button(const QString& text) const
    {
        for (QPushButton* b : screen->findChildren<QPushButton*>(QStringLiteral("GameControlButton")))
            if (b->text() == text)
                return b;
        return nullptr;
    }

    // Runs every started stage of the game, one slot call per start, until none is started; the number of calls.
    int runStages()
    {
        static const char* const kSlots[] = {"updateClock", "updateGoalText", "simStep", "simStepStart",
                                             "updatePbpSlot"};
        const QList<QTimer*> timers = screen->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
        EXPECT_EQ(timers.size(), 5);
        int calls = 0;
        for (;;) {
            int started = -1;
            for (int i = 0; i < timers.size() && started < 0; ++i)
                if (timers.at(i)->isActive())
                    started = i;
            if (started < 0 || calls > 3000000)
                return calls;
            QMetaObject::invokeMethod(screen.get(), kSlots[started], Qt::DirectConnection);
            ++calls;
        }
    }

    // PLAY at every pause until the game is over; the number of pauses.
    int playToTheEnd()
    {
        int pauses = 0;
        while (sim.clockSeconds != -1 && pauses < 20000) {
            screen->menuBox()->playButton()->click();
            EXPECT_TRUE(screen->pacing()->running);
            runStages();
            ++pauses;
        }
        return pauses;
    }

    void expectRecordedOnce(const Game& game) const
    {
        EXPECT_TRUE(game.m_bPlayed);
        for (int i : {0, 1})
            EXPECT_EQ(world.teams.at(i)->currentStatLine.GetGamesPlayed(), 1) << "club " << i;
        int goals = 0;
        for (const CPlayer* player : game.m_lPlayers)
            for (const SkaterSeasonLine* line : player->SkaterSeasonLines) {
                EXPECT_LE(line->gamesPlayed, 1);
                goals += line->goals;
            }
        EXPECT_EQ(goals, game.m_nHomeGoals + game.m_nAwayGoals - (game.HasShootout() ? 1 : 0));
    }

    rkv_test::ConnectionGuard guard;
    rkv_test::ScopedProgramFolders folders;
    CSettings programSettings;
    CPersonal* manager = nullptr;
    std::unique_ptr<QWidget> host;
    std::unique_ptr<GameScreen> screen;

private:
    CSettings* m_previousSettings;
    int32_t m_previousManager;
    int m_previousContent[3];
};

TEST_F(GameScreenTest, ButtonsPanelsAndBackgroundTakeTheirPlacesAtBothWidths)
{
    start(0, 1, 7, true);
    struct Case {
        int width, height;
        const char* background;
    };
    for (const Case& c : {Case{1280, 768, "GameScreen1280"}, Case{1920, 1080, "GameScreen1920"}}) {
        SCOPED_TRACE(c.width);
        GameScreen* s = build(c.width, c.height);
        const int W = c.width;
        const int H = c.height;
        const int x0 = (W - 1280) / 2;
        EXPECT_EQ(s->objectName(), QLatin1String(c.background));
        EXPECT_EQ(s->geometry(), QRect(0, 0, W, H));
        EXPECT_EQ(s->screenId(), ScreenId::Game);
        EXPECT_EQ(button("GAME")->geometry(), QRect(x0 + 10, 10, 65, 20));
        EXPECT_EQ(button("STRATEGY")->geometry(), QRect(x0 + 80, 10, 100, 20));
        EXPECT_EQ(button("STATS")->geometry(), QRect(x0 + 185, 10, 75, 20));
        EXPECT_EQ(button("BOX SCORE")->geometry(), QRect(x0 + 265, 10, 90, 20));
        EXPECT_EQ(button("OPTIONS")->geometry(), QRect(x0 + 360, 10, 90, 20));
        EXPECT_FALSE(button("STRATEGY")->isHidden());

        EXPECT_EQ(s->menuBox()->geometry(), QRect(x0 + 450, 5, 817, 30));
        EXPECT_EQ(s->boxScoreBox()->geometry(), QRect(x0 + 5, 40, 780, 150));
        EXPECT_EQ(s->textBox()->geometry(), QRect(5, H - 50, W - 10, 45));
        EXPECT_EQ(s->playByPlayBox()->geometry(), QRect(5, 195, W / 2, H - 45 - 205));
        EXPECT_EQ(s->selectLinesBox()->geometry(), QRect(W / 2 + 10, 195, W - W / 2 - 15, H - 155 - 45 - 210));
        EXPECT_TRUE(s->selectLinesBox()->isHidden());
        for (QWidget* panel : {static_cast<QWidget*>(s->menuBox()), static_cast<QWidget*>(s->boxScoreBox()),
                               static_cast<QWidget*>(s->textBox()), static_cast<QWidget*>(s->playByPlayBox())})
            EXPECT_FALSE(panel->isHidden()) << panel->metaObject()->className();

        // The control bar as built: PLAY, SIM END and SIM PERIOD END; STOP and END GAME hidden.
        GameMenuBox* bar = s->menuBox();
        EXPECT_EQ(bar->objectName(), QLatin1String("GameBox"));
        EXPECT_EQ(bar->playButton()->geometry(), QRect(5, 5, 108, 20));
        EXPECT_EQ(bar->stopButton()->geometry(), QRect(5, 5, 108, 20));
        EXPECT_EQ(bar->simToEndButton()->geometry(), QRect(118, 5, 108, 20));
        EXPECT_EQ(bar->simToPeriodEndButton()->geometry(), QRect(231, 5, 111, 20));
        EXPECT_EQ(bar->endGameButton()->geometry(), QRect(344, 5, 108, 20));
        EXPECT_FALSE(bar->playButton()->isHidden());
        EXPECT_TRUE(bar->stopButton()->isHidden());
        EXPECT_FALSE(bar->simToEndButton()->isHidden());
        EXPECT_FALSE(bar->simToPeriodEndButton()->isHidden());
        EXPECT_TRUE(bar->endGameButton()->isHidden());
        for (QPushButton* b : bar->findChildren<QPushButton*>())
            EXPECT_EQ(b->objectName(), QLatin1String("GameControlButton"));

        // Five single-shot timers, none started: the game waits for PLAY.
        const QList<QTimer*> timers = s->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_EQ(timers.size(), 5);
        for (const QTimer* timer : timers) {
            EXPECT_TRUE(timer->isSingleShot());
            EXPECT_FALSE(timer->isActive());
        }
        EXPECT_TRUE(sim.stopAtStoppages);
        EXPECT_TRUE(sim.liveGameShown);
        EXPECT_FALSE(s->watchOnly());
        EXPECT_FALSE(settings.hide_strategy_button);
        // No game folder: every sound is silent.
        EXPECT_FALSE(s->crowdSound()->isLoaded());
        EXPECT_FALSE(s->goalHornSound()->isLoaded());
        EXPECT_FALSE(s->booSound()->isLoaded());
    }
}

TEST_F(GameScreenTest, PlayAndStopToggleAndAWholeGameSteppedThroughItsTimersIsRecordedOnce)
{
    Game* game = start(0, 1, 17, true);
    GameScreen* s = build();
    GameMenuBox* bar = s->menuBox();
    QSignalSpy closed(s, SIGNAL(closeMatch()));

    bar->playButton()->click();
    EXPECT_TRUE(s->pacing()->running);
    EXPECT_TRUE(bar->playButton()->isHidden());
    EXPECT_FALSE(bar->stopButton()->isHidden());
    const QList<QTimer*> timers = s->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    EXPECT_TRUE(timers.at(3)->isActive()) << "the first step starts with the step start";
    bar->stopButton()->click();
    EXPECT_FALSE(s->pacing()->running);
    EXPECT_FALSE(bar->playButton()->isHidden());
    EXPECT_TRUE(bar->stopButton()->isHidden());
    runStages();  // the started stage runs out and starts nothing

    const int pauses = playToTheEnd();
    EXPECT_EQ(sim.clockSeconds, -1);
    EXPECT_GT(pauses, 3) << "the period starts and the stoppages pause";
    EXPECT_FALSE(bar->playButton()->isEnabled());
    EXPECT_FALSE(bar->stopButton()->isEnabled());
    EXPECT_TRUE(bar->simToEndButton()->isHidden());
    EXPECT_TRUE(bar->simToPeriodEndButton()->isHidden());
    EXPECT_FALSE(bar->endGameButton()->isHidden());
    EXPECT_NE(game->FirstStar(), -1);
    // The end of the game recorded it; END GAME leaves without recording again.
    expectRecordedOnce(*game);
    EXPECT_EQ(closed.count(), 0);
    bar->endGameButton()->click();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(sim.liveGameShown);
    expectRecordedOnce(*game);
    // PLAY after the end changes nothing.
    s->startStopSim();
    EXPECT_FALSE(s->pacing()->running);
}

// The game over, END GAME or a page over the screen takes it out of view until CONTINUE: the lines of the last step
// (and a goal flash, a replay) stop there instead of ticking on behind the final score, and the recorded game stays
// as it is.
TEST_F(GameScreenTest, OnceTheGameIsOverLeavingTheScreenStopsItsTimers)
{
    struct Road {
        const char* name;
        std::function<void(GameScreen*)> leave;
    };
    const Road roads[] = {
        {"END GAME", [](GameScreen* s) { s->menuBox()->endGameButton()->click(); }},
        {"a page over it", [](GameScreen* s) { s->hide(); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        Game* game = start(0, 1, 57, true);
        GameScreen* s = build();
        host->show();
        const QList<QTimer*> timers = s->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_EQ(timers.size(), 5);
        const auto active = [&timers] {
            int n = 0;
            for (const QTimer* timer : timers)
                n += timer->isActive() ? 1 : 0;
            return n;
        };
        // PLAY at every pause and each started stage run until the step that ends the game.
        static const char* const kSlots[] = {"updateClock", "updateGoalText", "simStep", "simStepStart",
                                             "updatePbpSlot"};
        for (int calls = 0; sim.clockSeconds != -1 && calls < 3000000; ++calls) {
            int started = -1;
            for (int i = 0; i < timers.size() && started < 0; ++i)
                if (timers.at(i)->isActive())
                    started = i;
            if (started < 0)
                s->menuBox()->playButton()->click();
            else
                QMetaObject::invokeMethod(s, kSlots[started], Qt::DirectConnection);
        }
        ASSERT_EQ(sim.clockSeconds, -1);
        ASSERT_TRUE(game->m_bPlayed);
        ASSERT_EQ(active(), 1) << "the last lines are still to run";
        const int events = game->m_lEvents.size();
        const std::pair<int, int> score{game->m_nHomeGoals, game->m_nAwayGoals};
        const int32_t star = game->FirstStar();

        road.leave(s);
        EXPECT_EQ(active(), 0);
        EXPECT_FALSE(s->textBox()->isHidden());
        EXPECT_EQ(game->m_lEvents.size(), events);
        EXPECT_EQ((std::pair<int, int>{game->m_nHomeGoals, game->m_nAwayGoals}), score);
        EXPECT_EQ(game->FirstStar(), star);
        EXPECT_TRUE(s->menuBox()->playButton()->isHidden() || !s->menuBox()->playButton()->isEnabled());
        screen.reset();
        host.reset();
    }
}

// The program sets the skin's sheet at start-up, before any live game is built: the player statistics' header then
// still wears the skin's header colours, not white sections with light text.
TEST_F(GameScreenTest, ThePlayerStatsHeaderWearsTheSkinsHeaderUnderTheProgramsOwnSheet)
{
    const QString skin = rkv_test::ProgramEnvironment::builtProgramFolder() + QStringLiteral("/data/skins/default");
    const QString sheet = loadStyleSheet(skin);
    ASSERT_FALSE(sheet.isEmpty()) << skin.toStdString();
    ASSERT_TRUE(readSubButtonFile(skin));
    const QRegularExpression background(QStringLiteral("background-color:\\s*(#[0-9a-fA-F]{6})"));
    const QColor wanted(background.match(programSettings.style_table_header_normal).captured(1));
    ASSERT_TRUE(wanted.isValid()) << programSettings.style_table_header_normal.toStdString();
    struct SheetOff {
        ~SheetOff() { qApp->setStyleSheet(QString()); }
    } off;
    qApp->setStyleSheet(sheet);
    start(0, 1, 77, true);
    GameScreen* s = build(1440, 900);
    host->show();
    QCoreApplication::processEvents();
    auto* table = s->playerStatsBox()->findChild<QTreeWidget*>(QStringLiteral("GamePlayerStats"));
    ASSERT_NE(table, nullptr);
    const QImage header = table->header()->grab().toImage();
    ASSERT_FALSE(header.isNull());
    // The top left corner of the second section, above its title.
    EXPECT_EQ(header.pixelColor(table->header()->sectionViewportPosition(1) + 4, 2).name().toStdString(),
              wanted.name().toStdString());
}

TEST_F(GameScreenTest, SimEndAsksFirstAndSimToEndThenEndGameRecordTheGameOnce)
{
    Game* game = start(0, 1, 27, true);
    GameScreen* s = build();
    GameMenuBox* bar = s->menuBox();
    RecordingDialogHost question;
    QSignalSpy closed(s, SIGNAL(closeMatch()));

    // Some play first, then SIM END: only the question goes out.
    bar->playButton()->click();
    runStages();
    const int clock = sim.clockSeconds;
    bar->simToEndButton()->click();
    ASSERT_EQ(question.questions.size(), 1);
    EXPECT_EQ(question.questions.at(0).first, 14);
    EXPECT_EQ(sim.clockSeconds, clock);
    EXPECT_FALSE(game->m_bPlayed);

    // The shell's yes to "Finish Game?".
    s->simToEnd();
    EXPECT_EQ(sim.clockSeconds, -1);
    EXPECT_FALSE(s->pacing()->running);
    EXPECT_FALSE(bar->endGameButton()->isHidden());
    EXPECT_TRUE(bar->simToEndButton()->isHidden());
    EXPECT_FALSE(bar->playButton()->isEnabled());
    expectRecordedOnce(*game);
    ASSERT_NE(game->FirstStar(), -1);

    // Nothing after the end records or picks the stars again: the shell's question a second time, END GAME twice.
    const int32_t marked = game->m_lPlayers.first()->id;
    game->FirstStar() = marked;
    s->simToEnd();
    bar->endGameButton()->click();
    EXPECT_EQ(closed.count(), 1);
    s->FinishGame();
    expectRecordedOnce(*game);
    EXPECT_EQ(game->FirstStar(), marked);
    EXPECT_EQ(question.questions.size(), 1);
}

// SIM END from the first break plays the rest of the game at once: the panels then show the game as it ended, not
// as it stood at the break (the highlights of every event, the goalies' and the skaters' figures of the whole game),
// and the scoreboard keeps its final look.
TEST_F(GameScreenTest, AfterSimEndThePanelsShowTheGameAsItEnded)
{
    Game* game = start(0, 1, 87, true);
    GameScreen* s = build();
    s->menuBox()->playButton()->click();
    runStages();
    ASSERT_NE(sim.clockSeconds, -1);
    const int eventsAtTheBreak = s->playByPlayBox()->eventsShown();
    s->simToEnd();
    ASSERT_EQ(sim.clockSeconds, -1);
    ASSERT_GT(game->m_lEvents.size(), eventsAtTheBreak);
    EXPECT_EQ(s->playByPlayBox()->eventsShown(), game->m_lEvents.size());

    for (const bool home : {true, false}) {
        SCOPED_TRACE(home ? "home" : "away");
        const CPlayer* goalie = home ? sim.homeGoalie : sim.awayGoalie;
        ASSERT_NE(goalie, nullptr);
        auto* against = s->goaliesBox()->findChild<QLabel*>(home ? QStringLiteral("_GA_H") : QStringLiteral("_GA_A"));
        ASSERT_NE(against, nullptr);
        EXPECT_EQ(against->text().toStdString(), goalieCardValues(goalie, game).goalsAgainst.toStdString());
    }
    // Each skater's row shows his goals of the whole game.
    auto* table = s->playerStatsBox()->findChild<QTreeWidget*>(QStringLiteral("GamePlayerStats"));
    ASSERT_NE(table, nullptr);
    int goalsColumn = -1;
    for (int c = 0; c < table->columnCount(); ++c)
        if (table->headerItem()->text(c) == QLatin1String("G"))
            goalsColumn = c;
    ASSERT_GE(goalsColumn, 0);
    ASSERT_GT(table->topLevelItemCount(), 0);
    int shown = 0;
    int scored = 0;
    for (int row = 0; row < table->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = table->topLevelItem(row);
        const CPlayer* player = CPlayer::get(item->data(kPlayerStatsIdColumn, Qt::DisplayRole).toInt());
        ASSERT_NE(player, nullptr);
        const SkaterGameLine* line = skaterLineOfGame(*player, game);
        ASSERT_NE(line, nullptr);
        shown += item->text(goalsColumn).toInt();
        scored += line->goals;
    }
    EXPECT_EQ(shown, scored);
    // The scoreboard's final look: two-digit scores.
    auto* homeScore = s->boxScoreBox()->findChild<QLabel*>(QStringLiteral("Sccoreboard_score_home"));
    ASSERT_NE(homeScore, nullptr);
    EXPECT_EQ(homeScore->text().size(), 2) << homeScore->text().toStdString();
}

TEST_F(GameScreenTest, AGameLeftBeforeItsEndIsNotRecorded)
{
    Game* game = start(0, 1, 29, true);
    GameScreen* s = build();
    s->menuBox()->playButton()->click();
    runStages();
    s->FinishGame();
    EXPECT_FALSE(game->m_bPlayed);
    EXPECT_EQ(world.teams.at(0)->currentStatLine.GetGamesPlayed(), 0);
    s->menuBox()->finishGameSlot();
    EXPECT_FALSE(game->m_bPlayed);
}

TEST_F(GameScreenTest, WithoutAGameTheScreenShowsItsButtonsAndItsSlotsDoNothing)
{
    ASSERT_EQ(sim.game, nullptr);
    GameScreen* s = build();
    EXPECT_EQ(s->pacing(), nullptr);
    EXPECT_TRUE(s->watchOnly());
    EXPECT_TRUE(button("STRATEGY")->isHidden());
    QSignalSpy closed(s, SIGNAL(closeMatch()));
    s->menuBox()->playButton()->click();
    for (const char* slot : {"simStepStart", "simStep", "updateClock", "updatePbpSlot", "updateGoalText",
                             "simToPeriodEnd", "simToEnd"})
        QMetaObject::invokeMethod(s, slot, Qt::DirectConnection);
    EXPECT_FALSE(s->menuBox()->playButton()->isHidden());
    s->FinishGame();
    EXPECT_EQ(closed.count(), 1) << "END GAME still leaves";
    EXPECT_FALSE(sim.liveGameShown);
}

TEST_F(GameScreenTest, AGameLeftByTheRoadHomeTakesTheEngineOutOfItsLiveMode)
{
    start(0, 1, 31, true);
    GameScreen* s = build();
    s->menuBox()->playButton()->click();
    runStages();
    EXPECT_TRUE(sim.liveGameShown);
    screen.reset();
    EXPECT_FALSE(sim.liveGameShown);
}

TEST_F(GameScreenTest, AWatchingUserHasNoStrategyButtonAndNoLineChoiceWhileTheCoachHasBoth)
{
    struct Case {
        const char* what;
        int32_t job;
        bool watchOnly;
    };
    for (const Case& c : {Case{"general manager only", JOB_GENERAL_MANAGER, true},
                          Case{"GM and head coach", JOB_GM_HEAD_COACH, false}}) {
        SCOPED_TRACE(c.what);
        manager->job = c.job;
        start(0, 1, 37, true);
        GameScreen* s = build();
        EXPECT_EQ(s->watchOnly(), c.watchOnly);
        EXPECT_EQ(settings.hide_strategy_button, c.watchOnly);
        EXPECT_EQ(button("STRATEGY")->isHidden(), c.watchOnly);
        EXPECT_EQ(button("STATS")->x(), c.watchOnly ? 80 : 185);
        EXPECT_EQ(s->pacing()->userCoaches, !c.watchOnly);
        EXPECT_EQ(s->pacing()->homeUserControlled, !c.watchOnly);
        EXPECT_FALSE(s->pacing()->awayUserControlled);
        // Play until a stoppage pauses the game (the period start pauses first).
        int pauses = 0;
        bool choiceShown = false;
        while (sim.clockSeconds != -1 && pauses++ < 40 && !choiceShown) {
            s->menuBox()->playButton()->click();
            EXPECT_TRUE(s->selectLinesBox()->isHidden()) << "PLAY puts the choice away";
            runStages();
            choiceShown = !s->selectLinesBox()->isHidden();
        }
        EXPECT_EQ(choiceShown, !c.watchOnly);
    }
}

TEST_F(GameScreenTest, ThePageButtonsPauseTheGameAndAskForTheirPages)
{
    start(0, 1, 47, true);
    GameScreen* s = build();
    host->show();
    RecordingScreenNavigator pages;
    QSignalSpy options(s, SIGNAL(optionsAsked(bool, bool, bool, bool, bool)));
    QSignalSpy close(s, SIGNAL(prepareForClose()));

    s->menuBox()->playButton()->click();
    button("STATS")->click();
    EXPECT_EQ(pages.requests, (QList<ScreenRequest>{ScreenRequest::gameStats()}));
    EXPECT_FALSE(s->pacing()->running);
    EXPECT_FALSE(s->menuBox()->playButton()->isHidden()) << "back on the page it shows PLAY";

    s->menuBox()->playButton()->click();
    button("BOX SCORE")->click();
    EXPECT_EQ(pages.requests, (QList<ScreenRequest>{ScreenRequest::gameStats(), ScreenRequest::gameReport()}));
    EXPECT_FALSE(s->pacing()->running);

    s->changeBreakGoals(0);
    s->changeBreakInjuries(2);
    s->changeShowPuckLocation(0);
    s->menuBox()->playButton()->click();
    button("OPTIONS")->click();
    ASSERT_EQ(options.count(), 1);
    EXPECT_FALSE(s->pacing()->running);
    const QList<QVariant> flags = options.at(0);
    EXPECT_EQ(flags.at(0).toBool(), false);
    EXPECT_EQ(flags.at(1).toBool(), false);
    EXPECT_EQ(flags.at(2).toBool(), true);
    EXPECT_EQ(flags.at(3).toBool(), false);
    EXPECT_EQ(flags.at(4).toBool(), false);

    EXPECT_TRUE(s->isVisible());
    s->menuBox()->playButton()->click();
    button("STRATEGY")->click();
    ASSERT_EQ(pages.requests.size(), 3);
    EXPECT_EQ(pages.last(), ScreenRequest::gameLineup(false)) << "the lines of the break, not the pre-game ones";
    EXPECT_FALSE(s->pacing()->running);
    EXPECT_FALSE(s->isVisible());
    s->openGameLineupSlot();
    ASSERT_EQ(pages.requests.size(), 4);
    EXPECT_EQ(pages.last(), ScreenRequest::gameLineup(true));
    button("GAME")->click();  // this page: nothing
    EXPECT_EQ(pages.requests.size() + options.count(), 5);
    EXPECT_EQ(close.count(), 0);
}

TEST_F(GameScreenTest, SpeedsAndWatchModeAreStoredAndTheNextScreenReadsThemBack)
{
    start(0, 1, 57, true);
    GameScreen* s = build();
    EXPECT_EQ(s->pacing()->clockInterval, 10);
    EXPECT_EQ(s->pacing()->playByPlayInterval, 100);
    EXPECT_EQ(s->pacing()->watchMode, 0);
    s->SetPbPSpeedSlot(0);
    emit s->menuBox()->SetClockSpeed(1);  // the control bar's request reaches the same slot
    s->setWatchMode(3);
    EXPECT_EQ(s->pacing()->playByPlayInterval, 1500);
    EXPECT_EQ(s->pacing()->clockInterval, 200);
    EXPECT_EQ(programSettings.pbp_speed, 0);
    EXPECT_EQ(programSettings.clock_speed, 1);
    EXPECT_EQ(programSettings.watch_mode, 3);
    // In the settings file too.
    CSettings reread;
    g_CSettings = &reread;
    ASSERT_TRUE(readSettingsFile());
    EXPECT_EQ(reread.pbp_speed, 0);
    EXPECT_EQ(reread.clock_speed, 1);
    EXPECT_EQ(reread.watch_mode, 3);
    GameScreen* next = build();
    EXPECT_EQ(next->pacing()->playByPlayInterval, 1500);
    EXPECT_EQ(next->pacing()->clockInterval, 200);
    EXPECT_EQ(next->pacing()->watchMode, 3);
    screen.reset();
    g_CSettings = &programSettings;
    // Levels the options never offer: the screen starts at "Normal" and the watch mode "Average Highlights".
    programSettings.pbp_speed = 7;
    programSettings.clock_speed = 9;
    programSettings.watch_mode = 6;
    GameScreen* odd = build();
    EXPECT_EQ(odd->pacing()->playByPlayInterval, 800);
    EXPECT_EQ(odd->pacing()->clockInterval, 100);
    EXPECT_EQ(odd->pacing()->watchMode, 4);
}

// The first PLAY of a game starts its clock: the game does not stop again at the opening faceoff, before a second of
// it has run, so that only the second PLAY would start it.
TEST_F(GameScreenTest, TheFirstPlayStartsTheClock)
{
    // Every watch mode, at the program's own speeds.
    programSettings.clock_speed = programSettings.pbp_speed = 2;
    for (int mode = 0; mode <= 5; ++mode) {
        const uint32_t seed = 17u + uint32_t(mode);
        SCOPED_TRACE(mode);
        programSettings.watch_mode = uint8_t(mode);
        start(0, 1, seed, true);
        GameScreen* s = build();
        ASSERT_TRUE(sim.stopAtStoppages);
        const int periodStart = sim.clockSeconds;
        s->menuBox()->playButton()->click();
        runStages();  // to the first pause
        EXPECT_LT(sim.clockSeconds, periodStart) << "the clock ran before the first pause";
        screen.reset();
    }
}

// "Game Stoppages" switched off in the options stays off in the next game, rather than on again in every new one.
TEST_F(GameScreenTest, GameStoppagesSwitchedOffStayOffInTheNextGame)
{
    start(0, 1, 57, true);
    build();
    EXPECT_TRUE(sim.stopAtStoppages) << "on at first";
    {
        GameOptionsDialog options(nullptr, QStringLiteral("Options"), QString(), QStringLiteral("OK"), QString());
        options.createScreen();
        auto* box = options.findChild<QCheckBox*>(QStringLiteral("game_stoppages"));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isChecked());
        box->setChecked(false);
    }
    EXPECT_FALSE(sim.stopAtStoppages);
    screen.reset();
    build();
    EXPECT_FALSE(sim.stopAtStoppages) << "the next game keeps the user's choice";
    storeLiveGameStoppages(true);
    screen.reset();
    build();
    EXPECT_TRUE(sim.stopAtStoppages);
}

TEST_F(GameScreenTest, TheCoachsLineChoiceAtABreakGoesOnTheIce)
{
    start(0, 1, 67, true);
    GameScreen* s = build();
    SelectLinesBox* choice = s->selectLinesBox();
    // Play to a break at even strength, where the coach may pick the next line and pair.
    int pauses = 0;
    for (;;) {
        ASSERT_LT(++pauses, 400) << "no break at even strength";
        ASSERT_NE(sim.clockSeconds, -1);
        s->menuBox()->playButton()->click();
        runStages();
        if (!choice->isHidden() && sim.strengthSituation == STRENGTH_5_ON_5 && sim.clockSeconds > 60 &&
            sim.clockSeconds != 1200)
            break;
    }
    // The third line and the second pair (counted from one).
    tickLineChoice(choice, 3, 2);
    if (HasFatalFailure())
        return;
    const QVector<CPlayer*>& forwards = sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS];
    const QVector<CPlayer*>& defence = sim.unitPlayers[SIDE_HOME][PLAYERS_DEFENCE];
    ASSERT_GE(forwards.size(), 9);
    ASSERT_GE(defence.size(), 4);
    s->menuBox()->playButton()->click();
    EXPECT_TRUE(choice->isHidden());
    // Run the stages up to the first step, which changes the lines before it plays.
    const QList<QTimer*> timers = s->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    for (int i = 0; i < 10 && !timers.at(2)->isActive(); ++i) {
        if (timers.at(3)->isActive())
            s->simStepStart();
        else if (timers.at(0)->isActive())
            s->updateClock();
        else if (timers.at(4)->isActive())
            s->updatePbpSlot();
    }
    ASSERT_TRUE(timers.at(2)->isActive());
    bool onIce[3] = {};
    s->simStep();
    for (int slot = 0; slot < 3; ++slot)
        for (int i = 6; i < 9; ++i)
            onIce[i - 6] = onIce[i - 6] || sim.playersOnIce[SIDE_HOME][slot] == forwards.at(i);
    int chosenOnIce = 0;
    for (bool b : onIce)
        chosenOnIce += b ? 1 : 0;
    EXPECT_GE(chosenOnIce, 2) << "the third line's forwards take the ice";
    int pairOnIce = 0;
    for (int slot = 3; slot < 5; ++slot)
        pairOnIce += sim.playersOnIce[SIDE_HOME][slot] == defence.at(2) || sim.playersOnIce[SIDE_HOME][slot] == defence.at(3);
    EXPECT_GE(pairOnIce, 1) << "the second pair takes the ice";
}

// SIM END asked at a break, while the coach's line choice is on view: the game is over, so the choice goes and the
// player statistics of the whole game come back in its place.
TEST_F(GameScreenTest, SimEndAtABreakTakesTheLineChoiceAwayForTheGamesStatistics)
{
    start(0, 1, 68, true);
    GameScreen* s = build();
    SelectLinesBox* choice = s->selectLinesBox();
    ASSERT_NE(s->playerStatsBox(), nullptr);
    for (int pauses = 0; choice->isHidden(); ++pauses) {
        ASSERT_LT(pauses, 400) << "no break with the line choice";
        ASSERT_NE(sim.clockSeconds, -1);
        s->menuBox()->playButton()->click();
        runStages();
    }
    ASSERT_TRUE(s->playerStatsBox()->isHidden());
    s->simToEnd();  // "Finish Game?" answered yes
    ASSERT_EQ(sim.clockSeconds, -1);
    EXPECT_TRUE(choice->isHidden());
    EXPECT_FALSE(s->playerStatsBox()->isHidden());
    runStages();
    EXPECT_TRUE(choice->isHidden()) << "nothing brings it back";
}

// A break on a power play or a penalty kill: the line choice says that the line and pair ticked go on only at five
// on five, and keeps them for it; at a break at five on five it says nothing.
TEST_F(GameScreenTest, TheCoachIsToldThatALineChosenOnSpecialTeamsWaitsForFiveOnFive)
{
    start(0, 1, 67, true);
    GameScreen* s = build();
    SelectLinesBox* choice = s->selectLinesBox();
    auto* notice = choice->findChild<QLabel*>(QStringLiteral("LineChoiceNotice"));
    ASSERT_NE(notice, nullptr);
    bool evenBreakSeen = false;
    int pauses = 0;
    for (;;) {
        ASSERT_LT(++pauses, 2000) << "no break on special teams";
        ASSERT_NE(sim.clockSeconds, -1);
        s->menuBox()->playButton()->click();
        runStages();
        if (choice->isHidden())
            continue;
        if (sim.strengthSituation == STRENGTH_5_ON_5) {
            EXPECT_TRUE(notice->isHidden()) << "at five on five the choice goes on at once";
            evenBreakSeen = true;
        } else if (sim.strengthSituation >= STRENGTH_5_ON_4) {
            break;
        }
    }
    EXPECT_TRUE(evenBreakSeen);
    EXPECT_TRUE(notice->isVisibleTo(choice));
    EXPECT_EQ(notice->text(), lineSelectionNotice(sim.strengthSituation, choice->showsHomeSide()));
    EXPECT_TRUE(notice->text().startsWith(QLatin1String("Power play")) ||
                notice->text().startsWith(QLatin1String("Penalty kill")))
        << notice->text().toStdString();
    EXPECT_TRUE(choice->rect().contains(notice->geometry()));
    // The choice is kept as before: PLAY stores it for five on five.
    tickLineChoice(choice, 3, 2);
    if (HasFatalFailure())
        return;
    s->menuBox()->playButton()->click();
    EXPECT_TRUE(choice->isHidden());
    EXPECT_EQ(choice->forwardChoice(), 3);
    EXPECT_EQ(choice->defenceChoice(), 2);
}

// One watched game on its own fixture world, its panels read as the user sees them after every slot call: the
// player statistics' rows and the line choice's labels and fatigue bars (shown or hidden). "Change Team" is
// pressed now and then while the game runs, between two refreshes.
class WatchedOnScreen : public GameScreenTest
{
public:
    void TestBody() override {}

    struct Shown {
        std::vector<std::pair<int, QString>> changes;  // the slot call after which the panels changed, and them
        int heldCalls = 0;                             // calls after which the engine still held steps
        int calls = 0;
    };

    Shown watch(bool hold)
    {
        start(0, 1, 83, true);
        GameScreen* s = build();
        s->pacing()->holdAfterStep = hold;
        auto* table = s->findChild<QTreeWidget*>(QStringLiteral("GamePlayerStats"));
        EXPECT_NE(table, nullptr);
        QPushButton* changeTeam = nullptr;
        for (QPushButton* b : s->findChildren<QPushButton*>(QStringLiteral("GameControlButton")))
            if (b->text() == QStringLiteral("Change Team"))
                changeTeam = b;
        EXPECT_NE(changeTeam, nullptr);
        const QList<QLabel*> lineLabels = s->selectLinesBox()->findChildren<QLabel*>();
        const auto panels = [&] {
            QStringList texts;
            for (int i = 0; table && i < table->topLevelItemCount(); ++i)
                for (int c = 0; c < 14; ++c)
                    texts << table->topLevelItem(i)->text(c);
            for (const QLabel* label : lineLabels)
                if (label->objectName().startsWith(QStringLiteral("Lineup")))
                    texts << label->text() << QString::number(label->width()) << QString::number(label->isHidden());
            return texts.join(QLatin1Char('|'));
        };
        static const char* const kSlots[] = {"updateClock", "updateGoalText", "simStep", "simStepStart",
                                             "updatePbpSlot"};
        const QList<QTimer*> timers = s->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
        Shown shown;
        QString last;
        while (shown.calls < 400000) {
            int started = -1;
            for (int i = 0; i < timers.size() && started < 0; ++i)
                if (timers.at(i)->isActive())
                    started = i;
            if (started < 0) {
                if (sim.clockSeconds == -1)
                    break;
                s->menuBox()->playButton()->click();  // PLAY at every pause
                continue;
            }
            QMetaObject::invokeMethod(s, kSlots[started], Qt::DirectConnection);
            ++shown.calls;
            if (shown.calls % 211 == 0 && s->pacing()->running && changeTeam)
                changeTeam->click();
            shown.heldCalls += sim.liveStepsHeld() ? 1 : 0;
            QString now = panels();
            if (now != last) {
                shown.changes.emplace_back(shown.calls, now);
                last = now;
            }
        }
        EXPECT_EQ(sim.clockSeconds, -1);
        EXPECT_FALSE(sim.liveStepsHeld()) << "the end of the game settles what the ticks held";
        screen.reset();
        host.reset();
        return shown;
    }
};

// The screen's ticks hold the steps from tick to tick and settle what the panels read at each refresh: every
// panel shows, after every slot call, what it shows when every step credits its skaters at once.
TEST(GameScreenHeldTicksTest, ThePanelsShowTheSameTimesAndFatigueAsWithoutHolding)
{
    WatchedOnScreen::Shown held;
    WatchedOnScreen::Shown plain;
    {
        WatchedOnScreen run;
        held = run.watch(true);
    }
    {
        WatchedOnScreen run;
        plain = run.watch(false);
    }
    EXPECT_EQ(held.calls, plain.calls);
    EXPECT_GT(held.heldCalls, held.calls / 4) << "the steps stay held between the ticks";
    EXPECT_EQ(plain.heldCalls, 0);
    EXPECT_GT(plain.changes.size(), 100u);
    ASSERT_EQ(held.changes.size(), plain.changes.size());
    for (size_t i = 0; i < held.changes.size(); ++i) {
        ASSERT_EQ(held.changes[i].first, plain.changes[i].first) << "change " << i;
        ASSERT_EQ(held.changes[i].second, plain.changes[i].second) << "after call " << held.changes[i].first;
    }
}

class GameScreenOnX : public GameScreenTest
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
};

TEST_F(GameScreenOnX, TheLiveGameAtBothWidths)
{
    const QString skin = rkv_test::ProgramEnvironment::builtProgramFolder() + QStringLiteral("/data/skins/default");
    const QString sheet = loadStyleSheet(skin);
    ASSERT_FALSE(sheet.isEmpty()) << skin.toStdString();
    ASSERT_TRUE(readSubButtonFile(skin)) << "the ticker's style comes from the skin's templates";
    const QSize sizes[] = {QSize(1280, 768), QSize(1440, 900), QSize(1920, 1080)};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(size.width());
        start(0, 1, 77, true);
        GameScreen* s = build(size.width(), size.height());
        // The program's own way: the skin's sheet on the application, where the layout check also reads which
        // labels the skin draws.
        qApp->setStyleSheet(sheet);
        host->show();
        // A few minutes of play, then a break.
        for (int i = 0; i < 4 && sim.clockSeconds != -1; ++i) {
            s->menuBox()->playButton()->click();
            runStages();
        }
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
        const QPixmap picture = host->grab();
        ASSERT_FALSE(picture.isNull());
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                             QStringLiteral("/game_screen_%1x%2.png").arg(size.width()).arg(size.height());
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
        const QStringList problems = rkv_test::layoutProblems(s);
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
        screen.reset();
        host.reset();
    }
    qApp->setStyleSheet(QString());
}

// The line choice at a break on special teams, with its notice below the pairs, at the three window sizes.
TEST_F(GameScreenOnX, TheLineChoiceOnSpecialTeamsWithItsNotice)
{
    const QString skin = rkv_test::ProgramEnvironment::builtProgramFolder() + QStringLiteral("/data/skins/default");
    const QString sheet = loadStyleSheet(skin);
    ASSERT_FALSE(sheet.isEmpty()) << skin.toStdString();
    ASSERT_TRUE(readSubButtonFile(skin));
    const QSize sizes[] = {QSize(1280, 768), QSize(1440, 900), QSize(1920, 1080)};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(size.width());
        start(0, 1, 67, true);
        GameScreen* s = build(size.width(), size.height());
        qApp->setStyleSheet(sheet);
        host->show();
        SelectLinesBox* choice = s->selectLinesBox();
        for (int pauses = 0; pauses < 2000 && sim.clockSeconds != -1; ++pauses) {
            s->menuBox()->playButton()->click();
            runStages();
            if (!choice->isHidden() && sim.strengthSituation >= STRENGTH_5_ON_4)
                break;
        }
        ASSERT_FALSE(choice->isHidden());
        ASSERT_GE(sim.strengthSituation, int(STRENGTH_5_ON_4));
        auto* notice = choice->findChild<QLabel*>(QStringLiteral("LineChoiceNotice"));
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->isVisibleTo(choice));
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                             QStringLiteral("/game_screen_special_teams_%1x%2.png").arg(size.width()).arg(size.height());
        EXPECT_TRUE(host->grab().save(path)) << path.toStdString();
        const QStringList problems = rkv_test::layoutProblems(choice);
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
        const QStringList cut = rkv_test::cutTexts(choice);
        EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
        screen.reset();
        host.reset();
    }
    qApp->setStyleSheet(QString());
}

}  // namespace
