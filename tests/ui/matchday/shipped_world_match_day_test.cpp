// The shipped opening world's match day in the running program: a new game from the shipped quick start entered
// through the load dialog, the top bar's CONTINUE to the user's first game day, then PLAY GAME, the lines, the preview, the live game, the final
// score and a box score whose scoring summary names every scorer; a trade proposed from a player's profile by the
// top bar's action menu, answered by the computer club after the simulated days and carried out from the inbox. On
// the X server, the same match-day road at 1440 x 900 and at 1920 x 1080 leaves pictures of the preview, the live
// game, the coach's lines editor at a break (its views, its tactics panes, the "Replace With..." menu and the
// opponent's lines), a pulled goalie when the game has one, the game over, the final score and the box score.
#include "ai/trade_history.h"
#include "ai/trade_offer.h"
#include "app/trades/trade_browse_list.h"
#include "commands/trade_offer_rules.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/finish_today.h"
#include "app/start/modern_game_start.h"
#include "foundation/settings_file.h"
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "app/shell/screen_base.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/user_messages.h"
#include "newgame/game_initialiser.h"
#include "newgame/manager_model.h"
#include "newgame/playable_leagues.h"
#include "foundation/random_generator.h"
#include "world/texts/text_engine.h"
#include "engine/sim.h"
#include "support/shipped_save.h"
#include "support/test_environment.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/layout_check.h"
#include "support/opening_season.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/load_game_dialog.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/navigation/menus/game_menu.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/home/home_screen.h"
#include "ui/screens/lines/game_lineup_screen.h"
#include "ui/screens/match/panels/game_menu_box.h"
#include "ui/screens/match/panels/play_by_play_box.h"
#include "ui/screens/matchday/boxscore_screen.h"
#include "ui/screens/matchday/game_final_screen.h"
#include "ui/screens/matchday/game_preview_screen.h"
#include "ui/screens/matchday/game_screen.h"
#include "ui/screens/matchday/scroll_box_label.h"
#include "ui/screens/news/manager_news_screen.h"
#include "ui/screens/player/player_info_screen.h"
#include "ui/screens/trades/trade_offer_screen.h"
#include "ui/screens/start/start_screen.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "news/message.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "foundation/settings.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

constexpr uint16_t kGoalEvent = 2;
constexpr uint16_t kShootoutPeriod = 5;
// The seed of the user's game: the seeded game has goals, so the box score has scorers to name.
constexpr uint32_t kGameSeed = 20170921;

void settleShippedWorldMatchDay()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The first active club of the top league: the club the user takes.
int32_t firstTopLeagueClub()
{
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team && team->active && team->leagueId == 0)
            return team->id;
    return -1;
}

class ShippedWorldMatchDay : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (base && base->currentDialog())
            base->closeDialog();
        settleShippedWorldMatchDay();
        fx.stop();
        delete g_TextEngine;
        g_TextEngine = nullptr;
    }

    // Starts the program; `size` is the window, none for the start-up's own choice.
    void startProgram(const QSize& size = QSize())
    {
        window = size.isValid() ? fx.startForWindow(size) : fx.start();
        ASSERT_NE(window, nullptr);
        base = fx.baseScreen();
        ASSERT_NE(base, nullptr);
        if (size.isValid()) {
            ASSERT_EQ(window->size(), size);
        }
        base->closeDialog();  // the first update's notes
        settleShippedWorldMatchDay();
        bar = base->upperArea();
        ASSERT_NE(bar, nullptr);
    }

    int screenId() const { return base->currentScreen() ? screenNumber(base->currentScreen()->screenId()) : -1; }
    template <class Screen>
    Screen* current() const
    {
        return qobject_cast<Screen*>(base->currentScreen());
    }
    QList<GameScreen*> liveScreens() const
    {
        return base->findChildren<GameScreen*>(QString(), Qt::FindDirectChildrenOnly);
    }
    QString messageText() const
    {
        auto* message = qobject_cast<MessageDialog*>(base->currentDialog());
        auto* text = message ? message->findChild<QLabel*>(QStringLiteral("dialog_text")) : nullptr;
        return text ? text->text() : QString();
    }
    static QPushButton* shownButton(QWidget* screen, const char* caption)
    {
        for (QPushButton* button : screen->findChildren<QPushButton*>())
            if (button->isVisibleTo(screen) && button->text() == QLatin1String(caption))
                return button;
        return nullptr;
    }

    // The new game of the shipped quick start (the manager on the first club of the top league), from the run's
    // shared save of it, in the saved games; entered through the load dialog.
    void newGameFromTheQuickStart()
    {
        ASSERT_NE(current<StartScreen>(), nullptr);
        QString error;
        gameFolder = rkv_test::placeShippedSave(&error);
        ASSERT_FALSE(gameFolder.isEmpty()) << qPrintable(error);
    }

    // The saved game through the load dialog's OK, into its home screen.
    void loadGame(const QString& folder)
    {
        base->openDialog(DialogRequest::loadGame());
        auto* dialog = qobject_cast<LoadGameDialog*>(base->currentDialog());
        ASSERT_NE(dialog, nullptr);
        emit dialog->closeLoadGameDialog(folder);
        settleShippedWorldMatchDay();
        ASSERT_NE(current<HomeScreen>(), nullptr) << qPrintable(messageText());
        ASSERT_NE(g_DATABASE, nullptr);
        club = firstTopLeagueClub();
        ASSERT_EQ(g_CurrentTeam, club);
    }

    // GAME -> "Save Current Game".
    void saveGame()
    {
        bar->OpenGameMenu();
        settleShippedWorldMatchDay();
        auto* menu = bar->findChild<GameMenu*>(QStringLiteral("UpperAreaMenu"));
        ASSERT_NE(menu, nullptr);
        QToolButton* save = nullptr;
        for (QToolButton* button : menu->findChildren<QToolButton*>())
            if (button->text() == QStringLiteral("Save Current \n Game"))
                save = button;
        ASSERT_NE(save, nullptr);
        save->click();
        settleShippedWorldMatchDay();
        // The save says it is done; its OK closes the message as a user does.
        ASSERT_EQ(messageText(), QStringLiteral("The game \"%1\" has been saved.").arg(g_DATABASE->m_sGameName));
        base->closeDialog();
        settleShippedWorldMatchDay();
        ASSERT_EQ(messageText(), QString());
    }

    // The top bar's CONTINUE until it reads PLAY GAME: the driver has stopped on the user's own game day. Mail that
    // puts the inbox first is read with the inbox's "Read All Messages", as a user clears it.
    void continueToTheGameDay()
    {
        QPushButton* finishToday = bar->finishTodayButton();
        ASSERT_NE(finishToday, nullptr);
        const QDate first = g_WorldState->current_date;
        for (int press = 0; press < 400; ++press) {
            if (base->currentDialog()) {
                base->closeDialog();  // a note the run stopped for
                settleShippedWorldMatchDay();
            }
            const bool gameDay = finishToday->text().trimmed() == QLatin1String("PLAY GAME");
            if (gameDay && unreadMessageCount() == 0)
                break;
            if (unreadMessageCount() > 0 && current<ManagerNewsScreen>()) {
                QPushButton* readAll = bar->inboxButton(0);
                ASSERT_TRUE(readAll && readAll->isVisible() && readAll->isEnabled());
                readAll->click();
                settleShippedWorldMatchDay();
                ASSERT_EQ(unreadMessageCount(), 0) << "Read All Messages reads the inbox";
                continue;
            }
            ASSERT_TRUE(finishToday->isEnabled());
            finishToday->click();
            settleShippedWorldMatchDay();
        }
        ASSERT_EQ(finishToday->text().trimmed(), QStringLiteral("PLAY GAME"))
            << "no game of the user's club from " << qPrintable(first.toString(Qt::ISODate)) << " to "
            << qPrintable(g_WorldState->current_date.toString(Qt::ISODate));
        const CTeam* team = CTeam::get(club);
        ASSERT_NE(team, nullptr);
        ASSERT_TRUE(team->HasGameToday());
        const TodaysGame today = clubGameToday(*team);
        own = today.game;
        ASSERT_NE(own, nullptr);
        ASSERT_FALSE(own->m_bPlayed);
        std::printf("[ game day ] %s: %s\n", qPrintable(g_WorldState->current_date.toString(Qt::ISODate)),
                    qPrintable(own->GetTypeName()));
    }

    // The live game's timers run by hand, each fired as its time comes, until the game pauses: no waiting.
    static void runToThePause(GameScreen* live)
    {
        static const char* const kSlots[] = {"updateClock", "updateGoalText", "simStep", "simStepStart",
                                             "updatePbpSlot"};
        const QList<QTimer*> timers = live->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_EQ(timers.size(), 5);
        for (int calls = 0; calls < 3000000; ++calls) {
            int started = -1;
            for (int i = 0; i < timers.size() && started < 0; ++i)
                if (timers.at(i)->isActive())
                    started = i;
            if (started < 0)
                return;
            QMetaObject::invokeMethod(live, kSlots[started], Qt::DirectConnection);
        }
    }

    // The picture of the window as it stands, with the screen's structural check; nothing without a name. The
    // problems that name one of `expected` are the state shown, not a fault.
    void picture(QWidget* screen, const char* name, const QStringList& expected = QStringList())
    {
        if (pictureSuffix.isEmpty())
            return;
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
        const QPixmap shot = window->grab();
        ASSERT_FALSE(shot.isNull());
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() + QLatin1Char('/') +
                             QLatin1String(name) + pictureSuffix;
        EXPECT_TRUE(shot.save(path)) << path.toStdString();
        QStringList problems = rkv_test::layoutProblems(screen);
        for (const QString& shown : expected)
            problems.erase(std::remove_if(problems.begin(), problems.end(),
                                          [&shown](const QString& problem) { return problem.contains(shown); }),
                           problems.end());
        EXPECT_TRUE(problems.isEmpty()) << name << ":\n" << problems.join('\n').toStdString();
    }

    // The text of every goal row of the box score's period summaries, in the order shown.
    static QStringList scorerCells(ScrollBoxLabel* label)
    {
        QStringList cells;
        BackgroundLabel* area = label->box(ScrollBoxLabel::kPeriodArea);
        if (!area)
            return cells;
        for (BackgroundLabel* period : area->findChildren<BackgroundLabel*>(QStringLiteral("period_summary"))) {
            if (!period->isVisibleTo(label))
                continue;
            for (Table* table : period->findChildren<Table*>()) {
                if (table->headerItem()->text(2) != QLatin1String("SCORER"))
                    continue;
                for (int row = 0; row < table->topLevelItemCount(); ++row)
                    cells << table->topLevelItem(row)->text(2);
            }
        }
        return cells;
    }

    // The scorers of the game's goals outside the shoot-out, period by period as the box score lists them.
    QStringList scorersOfTheGame() const
    {
        QStringList names;
        for (uint16_t period = 1; period < kShootoutPeriod; ++period)
            for (const GameEvent* event : own->m_lEvents)
                if (event && event->m_nKind == kGoalEvent && event->m_nPeriod == period) {
                    const CPlayer* scorer = CPlayer::get(event->m_iPlayer1);
                    names << (scorer ? scorer->GetFullName() : QStringLiteral("<no player %1>").arg(event->m_iPlayer1));
                }
        return names;
    }

    // The coach at a break of his game, as a player goes about it, with a picture of each page: STRATEGY, the lines
    // editor's four views and its tactics panes, a forward replaced by the roster row's "Replace With..." menu, the
    // opponent's lines, RETURN TO GAME; then the game played on through the third period to a break where a side
    // has pulled its goalie for an extra attacker (when the game comes to one), and to the final whistle.
    void coachTheGame(GameScreen* live)
    {
        QPushButton* strategy = shownButton(live, "STRATEGY");
        ASSERT_NE(strategy, nullptr) << "the user coaches this game";
        strategy->click();
        settleShippedWorldMatchDay();
        GameLineupScreen* lines = current<GameLineupScreen>();
        ASSERT_NE(lines, nullptr) << "STRATEGY opens the game's lines";
        EXPECT_FALSE(lines->pregame());
        ASSERT_NO_FATAL_FAILURE(picture(lines, "shipped_game_lines_5on5_"));
        const struct {
            const char* button;
            const char* name;
        } pages[] = {{"POWER PLAY", "shipped_game_lines_power_play_"},
                     {"PENALTY KILLING", "shipped_game_lines_penalty_killing_"},
                     {"SPECIAL", "shipped_game_lines_special_"},
                     {"Tactics", "shipped_game_lines_tactics_"},
                     {"Global Tactics", "shipped_game_lines_global_tactics_"},
                     {"5 ON 5", nullptr},
                     {"Dressed", nullptr}};
        for (const auto& page : pages) {
            QPushButton* button = shownButton(lines, page.button);
            ASSERT_NE(button, nullptr) << page.button;
            button->click();
            settleShippedWorldMatchDay();
            if (page.name)
                ASSERT_NO_FATAL_FAILURE(picture(lines, page.name));
        }
        const QStringList cut = rkv_test::cutTexts(lines);
        EXPECT_TRUE(cut.isEmpty()) << cut.mid(0, 10).join('\n').toStdString();

        // The first line's left wing swaps places with the fourth line's, from the menu of his roster row.
        const bool home = lines->homeShown();
        QVector<CPlayer*>& forwards = g_CSim->unitPlayers[home ? SIDE_HOME : SIDE_AWAY][PLAYERS_FORWARDS];
        CPlayer* first = forwards.value(0);
        CPlayer* fourth = forwards.value(9);
        ASSERT_TRUE(first && fourth);
        lines->selectPlayer(first->id);
        lines->openContextMenu(false);
        QMenu* replace = lines->contextMenu()->actions().value(0) ? lines->contextMenu()->actions().first()->menu()
                                                                   : nullptr;
        ASSERT_NE(replace, nullptr);
        QAction* choice = nullptr;
        for (QAction* action : replace->actions())
            if (action->data().toInt() == fourth->id)
                choice = action;
        ASSERT_NE(choice, nullptr) << "the fourth line's wing is offered";
        if (!pictureSuffix.isEmpty()) {
            replace->popup(window->mapToGlobal(QPoint(window->width() / 4, window->height() / 3)));
            QCoreApplication::processEvents();
            EXPECT_TRUE(replace->grab().save(rkv_test::ProgramEnvironment::artefactFolder() +
                                             QStringLiteral("/shipped_game_lines_replace_with_") + pictureSuffix));
            replace->hide();
        }
        emit replace->triggered(choice);
        settleShippedWorldMatchDay();
        EXPECT_EQ(forwards.value(0), fourth);
        EXPECT_EQ(forwards.value(9), first);

        QPushButton* change = shownButton(lines, "CHANGE TEAM");
        ASSERT_NE(change, nullptr);
        change->click();
        settleShippedWorldMatchDay();
        ASSERT_NO_FATAL_FAILURE(picture(lines, "shipped_game_lines_opponent_"));
        QPushButton* back = shownButton(lines, "RETURN TO GAME");
        ASSERT_NE(back, nullptr);
        back->click();
        settleShippedWorldMatchDay();
        ASSERT_EQ(liveScreens(), QList<GameScreen*>{live});
        ASSERT_TRUE(live->isVisible()) << "the same game is back on view";

        // On to the third period, then break by break to its end: a side behind late pulls its goalie.
        for (int i = 0; i < 40 && g_CSim->clockSeconds != -1 && g_CSim->periodIndex < 2; ++i) {
            live->simToPeriodEnd();
            runToThePause(live);
        }
        bool pulledShown = false;
        for (int i = 0; i < 2000 && g_CSim->clockSeconds != -1 && !pulledShown; ++i) {
            live->menuBox()->playButton()->click();
            runToThePause(live);
            if (g_CSim->clockSeconds != -1 && (g_CSim->goaliePulled[SIDE_HOME] || g_CSim->goaliePulled[SIDE_AWAY])) {
                pulledShown = true;
                // The empty net's card: "Empty Net", no picture and no figures.
                QStringList card;
                for (const bool home : {true, false})
                    if (g_CSim->goaliePulled[home ? SIDE_HOME : SIDE_AWAY])
                        for (const char* label : {"_Pic", "_GA_", "_SA_", "_GR_"})
                            card << QStringLiteral("\"%1%2\"").arg(QLatin1String(label), home ? "H" : "A");
                ASSERT_NO_FATAL_FAILURE(picture(live, "shipped_game_goalie_pulled_", card));
            }
        }
        std::printf("[ the game ] %s\n", pulledShown ? "a goalie pulled at a break" : "no goalie pulled at a break");
    }

    // The user's game by the buttons he presses: PLAY GAME, the lines' CONTINUE (after AI LINES when the roster
    // check refuses), the preview's PLAY GAME, the live game's PLAY, SIM END and END GAME, the final score's
    // CONTINUE. The game is recorded once with shots for both sides, and its box score names every scorer.
    void playTheDayToTheBoxScore()
    {
        g_Random.seed(kGameSeed);
        g_Random.reload();
        bar->finishTodayButton()->click();
        settleShippedWorldMatchDay();
        if (!current<GameLineupScreen>() && base->currentDialog()) {
            // The roster check refused his dressed players (one is hurt): he goes over the roster and clicks the
            // first column of each hurt player to scratch him and of healthy ones to dress them, then PLAY GAME.
            std::printf("[ refused  ] %s\n", qPrintable(messageText()));
            base->closeDialog();
            settleShippedWorldMatchDay();
            CTeam* ownClub = CTeam::get(club);
            ASSERT_NE(ownClub, nullptr);
            for (CPlayer* player : qAsConst(g_PlayerList))
                if (player && player->teamId == club && player->Dressed && player->GetInjuryDaysLeft() > 0)
                    player->Scratch();
            for (CPlayer* player : qAsConst(g_PlayerList))
                if (player && player->teamId == club && !player->Dressed && player->GetInjuryDaysLeft() == 0 &&
                    !ownClub->HasEnoughPlayers(true))
                    player->Dress();
            bar->finishTodayButton()->click();
            settleShippedWorldMatchDay();
        }
        GameLineupScreen* lineup = current<GameLineupScreen>();
        ASSERT_NE(lineup, nullptr) << "PLAY GAME opens the lines: " << qPrintable(messageText());
        EXPECT_TRUE(lineup->pregame());
        QPushButton* lines = shownButton(lineup, "CONTINUE");
        ASSERT_NE(lines, nullptr);
        lines->click();
        settleShippedWorldMatchDay();
        if (!current<GamePreviewScreen>() && base->currentDialog()) {
            // The roster check refused the lines: the assistant's lines, as a user asks for them.
            std::printf("[ refused  ] %s\n", qPrintable(messageText()));
            base->closeDialog();
            settleShippedWorldMatchDay();
            ASSERT_EQ(current<GameLineupScreen>(), lineup);
            QPushButton* aiLines = shownButton(lineup, "AI LINES");
            ASSERT_NE(aiLines, nullptr);
            aiLines->click();
            settleShippedWorldMatchDay();
            lines->click();
            settleShippedWorldMatchDay();
        }
        GamePreviewScreen* preview = current<GamePreviewScreen>();
        ASSERT_NE(preview, nullptr) << "the lines' CONTINUE opens the preview: " << qPrintable(messageText());
        ASSERT_NO_FATAL_FAILURE(picture(preview, "shipped_game_preview_"));

        QPushButton* play = shownButton(preview, "PLAY GAME");
        ASSERT_NE(play, nullptr) << "the user coaches this game";
        play->click();
        settleShippedWorldMatchDay();
        ASSERT_EQ(liveScreens().size(), 1) << "the live game";
        GameScreen* live = liveScreens().first();
        ASSERT_NE(live->menuBox(), nullptr);
        live->menuBox()->playButton()->click();
        if (!pictureSuffix.isEmpty()) {
            // A few stretches of play for the picture of the game under way.
            for (int i = 0; i < 3 && g_CSim->clockSeconds != -1; ++i) {
                if (i > 0)
                    live->menuBox()->playButton()->click();
                runToThePause(live);
            }
            EXPECT_NE(g_CSim->clockSeconds, -1) << "the picture shows the game under way";
            ASSERT_NO_FATAL_FAILURE(picture(live, "shipped_game_live_"));
            // The highlight cards show the shipped clubs' names whole.
            const QStringList cut = rkv_test::cutTexts(live->playByPlayBox());
            EXPECT_TRUE(cut.isEmpty()) << cut.mid(0, 10).join('\n').toStdString();
            ASSERT_NO_FATAL_FAILURE(coachTheGame(live));
        }
        live->simToEnd();  // "Finish Game?" answered yes
        EXPECT_TRUE(own->m_bPlayed) << "the game's end records it";
        QPushButton* end = live->menuBox()->endGameButton();
        ASSERT_TRUE(end->isVisibleTo(live->menuBox()));
        ASSERT_NO_FATAL_FAILURE(picture(live, "shipped_game_over_"));
        end->click();
        settleShippedWorldMatchDay();

        GameFinalScreen* final = current<GameFinalScreen>();
        ASSERT_NE(final, nullptr) << "END GAME opens the final score";
        ASSERT_TRUE(own->m_bPlayed);
        const int events = own->m_lEvents.size();
        const int awayShots = own->CountShots(false, true, 0);
        const int homeShots = own->CountShots(true, true, 0);
        EXPECT_GT(awayShots, 0);
        EXPECT_GT(homeShots, 0);
        const int goals = own->m_nAwayGoals + own->m_nHomeGoals;
        std::printf("[ the game ] %d - %d, shots %d - %d\n", own->m_nAwayGoals, own->m_nHomeGoals, awayShots,
                    homeShots);
        ASSERT_GT(goals, 0) << "the seeded game has goals, so that the box score has scorers to name";
        const QString score = QStringLiteral("%1 - %2").arg(own->m_nAwayGoals).arg(own->m_nHomeGoals);
        bool scoreShown = false;
        for (QTreeWidget* table : final->findChildren<QTreeWidget*>())
            for (int row = 0; row < table->topLevelItemCount(); ++row)
                scoreShown = scoreShown || table->topLevelItem(row)->text(2) == score;
        EXPECT_TRUE(scoreShown) << "the final score's last games hold " << score.toStdString();
        ASSERT_NO_FATAL_FAILURE(picture(final, "shipped_game_final_"));
        final->updateScreen();
        EXPECT_EQ(own->m_lEvents.size(), events) << "filled again, the final score records nothing more";

        QPushButton* onward = shownButton(final, "CONTINUE");
        ASSERT_NE(onward, nullptr);
        onward->click();
        settleShippedWorldMatchDay();
        auto* boxscore = current<BoxscoreScreen>();
        ASSERT_NE(boxscore, nullptr) << "the final score's CONTINUE opens the box score";
        EXPECT_TRUE(liveScreens().isEmpty());
        EXPECT_EQ(boxscore->gameIndex(), own->GetId());
        ScrollBoxLabel* label = boxscore->label();
        ASSERT_NE(label, nullptr);
        BackgroundLabel* finalBox = label->box(ScrollBoxLabel::kFinal);
        ASSERT_NE(finalBox, nullptr);
        const QList<QLabel*> totals = finalBox->findChildren<QLabel*>(QStringLiteral("subject_label_bold"));
        ASSERT_EQ(totals.size(), 2);
        EXPECT_EQ(totals.at(0)->text().toInt(), own->m_nAwayGoals);
        EXPECT_EQ(totals.at(1)->text().toInt(), own->m_nHomeGoals);

        // Every goal's row names its scorer, with his goal count.
        const QStringList scorers = scorersOfTheGame();
        ASSERT_FALSE(scorers.isEmpty());
        const QStringList cells = scorerCells(label);
        ASSERT_EQ(cells.size(), scorers.size()) << qPrintable(cells.join(QLatin1Char('\n')));
        for (int i = 0; i < scorers.size(); ++i)
            EXPECT_TRUE(cells.at(i).startsWith(scorers.at(i) + QStringLiteral(" ("))) << "goal " << i + 1 << ": "
                << qPrintable(cells.at(i)) << " for " << qPrintable(scorers.at(i));
        // The three stars are players of the game, each with his name.
        BackgroundLabel* stars = label->box(ScrollBoxLabel::kStars);
        ASSERT_NE(stars, nullptr);
        for (int k = 1; k <= 3; ++k) {
            auto* star = stars->findChild<QLabel*>(QStringLiteral("star_%1").arg(k));
            ASSERT_NE(star, nullptr) << "star " << k;
            EXPECT_TRUE(star->isVisibleTo(stars)) << "star " << k;
            EXPECT_FALSE(star->text().isEmpty() || star->text() == QLatin1String("0") ||
                         star->text() == QLatin1String("-"))
                << "star " << k << ": " << qPrintable(star->text());
        }
        ASSERT_NO_FATAL_FAILURE(picture(boxscore, "shipped_game_boxscore_"));
        if (!pictureSuffix.isEmpty()) {
            // The summaries further down: the shoot-out, the players and goalies, shots and power play.
            QScrollBar* scroll = boxscore->scrollArea()->verticalScrollBar();
            scroll->setValue(scroll->maximum() / 2);
            ASSERT_NO_FATAL_FAILURE(picture(boxscore, "shipped_game_boxscore_middle_"));
            scroll->setValue(scroll->maximum());
            ASSERT_NO_FATAL_FAILURE(picture(boxscore, "shipped_game_boxscore_end_"));
        }
        EXPECT_EQ(own->m_lEvents.size(), events) << "the box score records nothing";
    }

    // The top bar's action menu entry of that text, carried out; false when the menu does not offer it.
    bool triggerAction(const QString& text)
    {
        QMenu* menu = bar->actionMenu();
        if (!menu)
            return false;
        for (QAction* action : menu->actions())
            if (action->text() == text && action->isEnabled()) {
                action->trigger();
                settleShippedWorldMatchDay();
                return true;
            }
        return false;
    }
    QStringList actionTexts() const
    {
        QStringList texts;
        if (QMenu* menu = bar->actionMenu())
            for (QAction* action : menu->actions())
                texts << action->text();
        return texts;
    }

    static int32_t salaryOf(const CPlayer* player)
    {
        const Contract* contract = player ? player->GetContract(false, false) : nullptr;
        return contract ? contract->GetSalary(contract->CurrentSeason, 0) : 0;
    }
    // A skater who plays for the club under a current contract: with no match, the weakest by overall rating;
    // else the one whose salary is nearest to the match's among those rated at least as high (any, when none is).
    static CPlayer* skaterOf(int32_t teamId, const CPlayer* match = nullptr)
    {
        CPlayer* found = nullptr;
        const auto gap = [match](const CPlayer* p) { return std::abs(int64_t(salaryOf(p)) - salaryOf(match)); };
        const auto better = [&](const CPlayer* p, const CPlayer* than) {
            if (!match)
                return p->Overall < than->Overall;
            const bool pRated = p->Overall >= match->Overall;
            const bool thanRated = than->Overall >= match->Overall;
            if (pRated != thanRated)
                return pRated;
            return gap(p) < gap(than);
        };
        for (CPlayer* player : qAsConst(g_PlayerList)) {
            if (!player || player->IsSlotFree() || player->retired || player->FranchiseId != teamId ||
                player->teamId != teamId || player->Position == POSITION_GOALIE || !player->GetContract(false, false))
                continue;
            if (!found || better(player, found))
                found = player;
        }
        return found;
    }

    // On the home screen of the opening day: another top-league club's weakest skater opened in his profile, the
    // action menu's "Make Trade Offer" opens the trade screen with him on the partner's side; the user adds his
    // own skater as good who earns about as much and sends the offer with the menu's "Offer Trade". CONTINUE runs the days until the
    // computer club answers in the inbox; "Discuss Trade Again" there brings the same offer back on the trade
    // screen, and the letter's "Complete Trade" carries out an accepted offer once: both players change clubs.
    // A refused offer is told in the letter and nothing moves.
    void tradeFromTheProfile()
    {
        rkv_test::ConnectionGuard guard;
        CTeam* own = CTeam::get(club);
        ASSERT_NE(own, nullptr);
        CTeam* partner = nullptr;
        for (CTeam* team : qAsConst(g_TeamList))
            if (team && team->active && team->leagueId == own->leagueId && team != own && !partner)
                partner = team;
        ASSERT_NE(partner, nullptr);
        CPlayer* theirs = skaterOf(partner->id);
        CPlayer* mine = skaterOf(own->id, theirs);  // as good, for about the same money
        ASSERT_NE(theirs, nullptr);
        ASSERT_NE(mine, nullptr);

        g_SelectedPlayerId = theirs->id;
        base->openScreen(ScreenRequest::playerInfo(-1, false, PlayerInfoScreen::ProfilePage));
        settleShippedWorldMatchDay();
        ASSERT_NE(current<PlayerInfoScreen>(), nullptr);
        ASSERT_TRUE(triggerAction(QStringLiteral("Make Trade Offer"))) << qPrintable(actionTexts().join(", "));
        TradeOfferScreen* screen = current<TradeOfferScreen>();
        ASSERT_NE(screen, nullptr) << "the menu opens the trade offer screen: " << qPrintable(messageText());
        TradeOffer* offer = screen->offer();
        ASSERT_NE(offer, nullptr);
        const int32_t offerId = offer->id;
        EXPECT_EQ(offer->proposerTeamId, own->id);
        EXPECT_EQ(offer->partnerTeamId, partner->id);
        EXPECT_TRUE(offer->partnerPlayers.contains(theirs->id)) << "the profile's player is asked for";
        screen->TableContentSlot(tradeContentIndexOf(tradeContentEntries(own, partner), own->id, TRADE_BROWSE_PLAYERS));
        screen->storeBrowseRow(mine->id, -1, -1);
        screen->AddPlayerSlot();
        ASSERT_TRUE(offer->proposerPlayers.contains(mine->id));
        ASSERT_TRUE(triggerAction(QStringLiteral("Offer Trade"))) << qPrintable(actionTexts().join(", "));
        if (base->currentDialog()) {
            std::printf("[ trade    ] %s\n", qPrintable(messageText()));
            base->closeDialog();
            settleShippedWorldMatchDay();
        }
        offer = TradeOffer::get(offerId);
        ASSERT_NE(offer, nullptr);
        ASSERT_EQ(offer->status, TRADE_STATUS_BY_HUMAN) << "sent, the answer comes after some days";
        const QDate sent = g_WorldState->current_date;

        QPushButton* finishToday = bar->finishTodayButton();
        for (int press = 0; press < 20 && offer->status == TRADE_STATUS_BY_HUMAN; ++press) {
            if (base->currentDialog()) {
                base->closeDialog();
                settleShippedWorldMatchDay();
            }
            ASSERT_NE(finishToday->text().trimmed(), QStringLiteral("PLAY GAME"))
                << "a game day before the answer, " << qPrintable(g_WorldState->current_date.toString(Qt::ISODate));
            finishToday->click();
            settleShippedWorldMatchDay();
        }
        ASSERT_TRUE(offer->status == TRADE_STATUS_AGREED || offer->status == TRADE_STATUS_REFUSED)
            << "answered by " << qPrintable(g_WorldState->current_date.toString(Qt::ISODate)) << ", status "
            << offer->status;
        std::printf("[ trade    ] sent %s, answered %s: %s\n", qPrintable(sent.toString(Qt::ISODate)),
                    qPrintable(g_WorldState->current_date.toString(Qt::ISODate)),
                    offer->status == TRADE_STATUS_AGREED ? "accepted" : "refused");
        const Message* letter = nullptr;
        for (const Message* message : qAsConst(g_DATABASE->m_lMessages))
            if (message && message->action == offerId && message->date >= sent)
                letter = message;
        ASSERT_NE(letter, nullptr) << "the answer reaches the inbox";
        base->closeDialog();
        base->openScreen(ScreenRequest::news(letter->id, -1, -1));
        settleShippedWorldMatchDay();
        ASSERT_NE(current<ManagerNewsScreen>(), nullptr);

        // "Discuss Trade Again": the trade screen on the offer the letter is about.
        ASSERT_TRUE(triggerAction(QStringLiteral("Discuss Trade Again"))) << qPrintable(actionTexts().join(", "));
        ASSERT_NE(current<TradeOfferScreen>(), nullptr) << qPrintable(messageText());
        EXPECT_EQ(current<TradeOfferScreen>()->offer(), offer);
        base->openScreen(ScreenRequest::news(letter->id, -1, -1));
        settleShippedWorldMatchDay();

        const int trades = g_TradeHistoryList.size();
        std::printf("[ trade    ] %s\n", qPrintable(letter->GetBody().left(160)));
        if (offer->status == TRADE_STATUS_REFUSED) {
            EXPECT_FALSE(actionTexts().contains(QStringLiteral("Complete Trade")));
            EXPECT_FALSE(letter->GetBody().isEmpty()) << "the letter tells the refusal";
            EXPECT_EQ(mine->FranchiseId, own->id);
            EXPECT_EQ(theirs->FranchiseId, partner->id);
            return;
        }
        ASSERT_TRUE(triggerAction(QStringLiteral("Complete Trade"))) << qPrintable(actionTexts().join(", "));
        if (base->currentDialog()) {
            std::printf("[ trade    ] %s\n", qPrintable(messageText()));
            base->closeDialog();
            settleShippedWorldMatchDay();
        }
        EXPECT_EQ(mine->FranchiseId, partner->id);
        EXPECT_EQ(theirs->FranchiseId, own->id);
        EXPECT_EQ(g_TradeHistoryList.size(), trades + 1);
        EXPECT_TRUE(own->franchiseRoster.contains(theirs));
        EXPECT_FALSE(own->franchiseRoster.contains(mine));
        EXPECT_TRUE(partner->franchiseRoster.contains(mine));
        // Carried out once: the letter offers it no more.
        base->openScreen(ScreenRequest::news(letter->id, -1, -1));
        settleShippedWorldMatchDay();
        EXPECT_FALSE(actionTexts().contains(QStringLiteral("Complete Trade")));
        EXPECT_EQ(g_TradeHistoryList.size(), trades + 1);
    }

    rkv_test::ShellFixture fx;
    Main* window = nullptr;
    BaseScreen* base = nullptr;
    UpperArea* bar = nullptr;
    int32_t club = -1;
    Game* own = nullptr;
    QString gameFolder;  // "<name>.lg" of the new game
    QString pictureSuffix;  // empty: no pictures
};

class ShippedWorldMatchDayOnX : public ShippedWorldMatchDay
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
};

}  // namespace

TEST_F(ShippedWorldMatchDay, TheUsersFirstGameIsPlayedToABoxScoreThatNamesItsScorers)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(newGameFromTheQuickStart());
    ASSERT_NO_FATAL_FAILURE(loadGame(gameFolder));
    ASSERT_NO_FATAL_FAILURE(continueToTheGameDay());
    ASSERT_NO_FATAL_FAILURE(playTheDayToTheBoxScore());
}

TEST_F(ShippedWorldMatchDay, ATradeFromAProfilesActionMenuIsAnsweredAfterSomeDaysAndCarriedOutFromTheInbox)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(newGameFromTheQuickStart());
    ASSERT_NO_FATAL_FAILURE(loadGame(gameFolder));
    ASSERT_NO_FATAL_FAILURE(tradeFromTheProfile());
}

// One world for both pictures: the game day is saved at 1440 x 900 and loaded again in the program restarted on
// the whole 1920 x 1080 screen.
TEST_F(ShippedWorldMatchDayOnX, TheUsersFirstGameAtBothSizes)
{
    ASSERT_NO_FATAL_FAILURE(startProgram(QSize(1440, 900)));
    ASSERT_NO_FATAL_FAILURE(newGameFromTheQuickStart());
    ASSERT_NO_FATAL_FAILURE(loadGame(gameFolder));
    ASSERT_NO_FATAL_FAILURE(continueToTheGameDay());
    ASSERT_NO_FATAL_FAILURE(saveGame());
    pictureSuffix = QStringLiteral("1440x900.png");
    ASSERT_NO_FATAL_FAILURE(playTheDayToTheBoxScore());

    g_CSettings->windowed = false;
    ASSERT_TRUE(writeSettingsFile());
    fx.stop();
    ASSERT_NO_FATAL_FAILURE(startProgram(QSize(1920, 1080)));
    ASSERT_NO_FATAL_FAILURE(loadGame(gameFolder));
    ASSERT_NO_FATAL_FAILURE(continueToTheGameDay());
    pictureSuffix = QStringLiteral("1920x1080.png");
    ASSERT_NO_FATAL_FAILURE(playTheDayToTheBoxScore());
}
