// The live game's ten panels on a fixture game played at the fastest speed through the stepping slots: their places,
// the player statistics and goalies equal to the game record after the final whistle, a pulled goalie, the event
// card, the in-game statistics screen whose rink markers and highlight rows describe the same events, and pictures
// of both screens on the X server.
#include "ui/screens/matchday/game_screen.h"

#include "app/match/live_game_panels.h"
#include "app/match/on_ice_panels.h"
#include "app/navigation/app_globals.h"
#include "foundation/settings.h"
#include "services/skin_style.h"
#include "sim/live_game_pacing.h"
#include "engine/sim.h"
#include "support/sim_game_world.h"
#include "support/test_environment.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/layout_check.h"
#include "ui/screens/match/panels/box_score_box.h"
#include "ui/screens/match/panels/event_box.h"
#include "ui/screens/match/panels/game_field_box.h"
#include "ui/screens/match/panels/game_menu_box.h"
#include "ui/screens/match/panels/goalies_box.h"
#include "ui/screens/match/panels/highlights_box.h"
#include "ui/screens/match/panels/lines_box.h"
#include "ui/screens/match/panels/penalty_box.h"
#include "ui/screens/match/panels/play_by_play_box.h"
#include "ui/screens/match/panels/stats_box.h"
#include "ui/widgets/penalty_box_label.h"
#include "ui/screens/match/panels/player_stats_box.h"
#include "ui/screens/match/panels/scale_box.h"
#include "ui/screens/match/panels/select_lines_box.h"
#include "ui/screens/matchday/game_stats_screen.h"
#include "ui/dialogs/game_options_dialog.h"
#include <QtWidgets/QComboBox>
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "database/database.h"
#include "world/injury_type.h"
#include "world/name_table.h"
#include "world/leagues/game.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>

namespace {

class LiveGamePanels : public ::testing::Test, protected rkv_test::SimGameWorld
{
protected:
    LiveGamePanels()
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
    ~LiveGamePanels() override
    {
        stats.reset();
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

    template <class Panel>
    Panel* panel() const
    {
        auto* p = screen->findChild<Panel*>(QString(), Qt::FindDirectChildrenOnly);
        EXPECT_NE(p, nullptr) << Panel::staticMetaObject.className();
        return p;
    }

    // Every started stage, one slot call per start, until none is started; the check runs after every call.
    template <class Check>
    void runStages(Check check)
    {
        static const char* const kSlots[] = {"updateClock", "updateGoalText", "simStep", "simStepStart",
                                             "updatePbpSlot"};
        const QList<QTimer*> timers = screen->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
        for (int calls = 0; calls < 3000000; ++calls) {
            int started = -1;
            for (int i = 0; i < timers.size() && started < 0; ++i)
                if (timers.at(i)->isActive())
                    started = i;
            if (started < 0)
                return;
            QMetaObject::invokeMethod(screen.get(), kSlots[started], Qt::DirectConnection);
            check();
        }
    }
    void runStages()
    {
        runStages([] {});
    }
    // PLAY at every pause until the game is over; on each pause the check runs.
    template <class Check>
    void playToTheEnd(Check check)
    {
        for (int pauses = 0; sim.clockSeconds != -1 && pauses < 20000; ++pauses) {
            screen->menuBox()->playButton()->click();
            runStages();
            check();
        }
    }
    void playToTheEnd()
    {
        playToTheEnd([] {});
    }

    // Engine steps as the live game runs them until a goal is scored (or the game ends).
    void stepUntilGoal()
    {
        const int goals = sim.game->m_nHomeGoals + sim.game->m_nAwayGoals;
        for (int steps = 0; steps < CSim::kMaxGameSteps && sim.clockSeconds != -1 &&
                            sim.game->m_nHomeGoals + sim.game->m_nAwayGoals == goals;
             ++steps) {
            sim.penaltySituation();
            sim.manageBenchAway(false);
            sim.manageBenchHome(false);
            sim.putUnitsOnIce();
            sim.gameStep();
            if (sim.clockSeconds != -1)
                sim.afterStep(false);
        }
    }

    // PLAY at every pause until a pause shows the card of a goal (or the game ends).
    void playUntilGoalCard()
    {
        EventBox* card = panel<EventBox>();
        for (int pauses = 0; sim.clockSeconds != -1 && pauses < 20000; ++pauses) {
            screen->menuBox()->playButton()->click();
            runStages();
            if (!card->isHidden() && labelText(card, QStringLiteral("EventTyp")) == QLatin1String("GOAL"))
                return;
        }
    }
    // Clicks a label's link as the user does: a press and release over its first characters.
    static void clickLink(QLabel* label)
    {
        ASSERT_NE(label, nullptr);
        QCoreApplication::processEvents();
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(4, label->height() / 2));
    }

    static QString labelText(QWidget* parent, const QString& name)
    {
        auto* label = parent->findChild<QLabel*>(name);
        return label ? label->text() : QStringLiteral("<missing %1>").arg(name);
    }

    rkv_test::ConnectionGuard guard;
    rkv_test::ScopedProgramFolders folders;
    CSettings programSettings;
    CPersonal* manager = nullptr;
    std::unique_ptr<QWidget> host;
    std::unique_ptr<GameScreen> screen;
    std::unique_ptr<GameStatsScreen> stats;

private:
    CSettings* m_previousSettings;
    int32_t m_previousManager;
    int m_previousContent[3];
};

TEST_F(LiveGamePanels, TheTenPanelsTakeTheirPlacesAtBothLayouts)
{
    start(0, 1, 7, true);
    for (const QSize size : {QSize(1280, 768), QSize(1440, 900), QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        build(size.width(), size.height());
        const int W = size.width();
        const int H = size.height();
        const int x0 = (W - 1280) / 2;
        EXPECT_EQ(panel<ScaleBox>()->geometry(), QRect(x0 + 790, 40, 485, 150));
        EXPECT_EQ(panel<GoaliesBox>()->geometry(), QRect(W / 2 + 10, H - 45 - 165, W - W / 2 - 15, 155));
        EXPECT_EQ(panel<PlayerStatsBox>()->geometry(), QRect(W / 2 + 10, 195, W - W / 2 - 15, H - 155 - 45 - 210));
        EXPECT_EQ(panel<SelectLinesBox>()->geometry(), panel<PlayerStatsBox>()->geometry());
        // The event card spans the highlights column; the rink lies centred over the right-hand panels (at 1280 it
        // keeps inside the screen's right edge).
        EXPECT_EQ(panel<EventBox>()->geometry(), QRect(5, 195, W / 2, 150));
        const int rinkX = std::min(W / 2 + 10 + (W - W / 2 - 15 - 640) / 2, W - 645);
        EXPECT_EQ(panel<GameFieldBox>()->geometry(), QRect(rinkX, H - 50 - 330, 640, 320));
        EXPECT_LE(panel<GameFieldBox>()->geometry().right(), W - 5);
        if (W > 1280) {
            EXPECT_GT(panel<GameFieldBox>()->x(), screen->playByPlayBox()->geometry().right());
        }
        EXPECT_FALSE(panel<ScaleBox>()->isHidden());
        EXPECT_FALSE(panel<GoaliesBox>()->isHidden());
        EXPECT_FALSE(panel<PlayerStatsBox>()->isHidden());
        EXPECT_TRUE(panel<EventBox>()->isHidden());
        EXPECT_TRUE(panel<GameFieldBox>()->isHidden());
        // The club the user runs is shown first: the away club here.
        EXPECT_FALSE(panel<PlayerStatsBox>()->homeShown());
        EXPECT_EQ(panel<PlayerStatsBox>()->table()->topLevelItemCount(),
                  playerStatsPlayers(sim.game, false, STATS_SET_SKATERS).size());
    }
}

TEST_F(LiveGamePanels, AfterTheFinalWhistleThePlayerStatisticsAndGoaliesEqualTheGameRecord)
{
    Game* game = start(0, 1, 17, true);
    build();
    PlayerStatsBox* players = panel<PlayerStatsBox>();
    GoaliesBox* goalies = panel<GoaliesBox>();
    bool eventShown = false;
    bool lineChoiceShown = false;
    playToTheEnd([&] {
        eventShown = eventShown || !panel<EventBox>()->isHidden();
        lineChoiceShown = lineChoiceShown || (!panel<SelectLinesBox>()->isHidden() && players->isHidden());
    });
    ASSERT_EQ(sim.clockSeconds, -1);
    EXPECT_TRUE(eventShown) << "a goal or penalty paused the game with its card";
    EXPECT_TRUE(lineChoiceShown) << "the coach's line choice takes the statistics' place at a break";
    EXPECT_EQ(players->builds(), 1) << "the rows were built once and refreshed in place";

    // The rows of both clubs: goals, assists, shots, hits and ice time as the game lines hold them.
    for (int side = 0; side < 2; ++side) {
        const bool home = players->homeShown();
        Table* table = players->table();
        ASSERT_EQ(table->topLevelItemCount(), playerStatsPlayers(game, home, STATS_SET_SKATERS).size());
        for (int row = 0; row < table->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = table->topLevelItem(row);
            const CPlayer* p = CPlayer::get(item->data(kPlayerStatsIdColumn, Qt::DisplayRole).toInt());
            ASSERT_NE(p, nullptr);
            ASSERT_EQ(bool(p->GameIsHome), home);
            // The game is recorded at the final whistle: its lines are the players' stored lines of this game.
            const SkaterGameLine* recorded = p->FindSkaterStatLine(game->m_iLeagueId, -1, game->m_iId, -1);
            ASSERT_NE(recorded, nullptr) << p->GetFullName().toStdString();
            const SkaterGameLine& line = *recorded;
            EXPECT_EQ(item->data(5, Qt::DisplayRole).toInt(), line.goals);
            EXPECT_EQ(item->data(6, Qt::DisplayRole).toInt(), line.assists);
            EXPECT_EQ(item->data(7, Qt::DisplayRole).toInt(), line.plusMinus);
            EXPECT_EQ(item->data(8, Qt::DisplayRole).toInt(), line.shotsOnGoal);
            EXPECT_EQ(item->data(11, Qt::DisplayRole).toInt(), line.hits);
            EXPECT_EQ(item->text(1), p->GetShortName());
        }
        QPushButton* change = players->findChild<QPushButton*>(QStringLiteral("GameControlButton"));
        ASSERT_NE(change, nullptr);
        change->click();
    }
    EXPECT_EQ(players->builds(), 3);

    // The goalies in net and their game lines.
    for (const auto& [goalie, suffix] : {std::pair<CPlayer*, QString>{sim.homeGoalie, "H"}, {sim.awayGoalie, "A"}}) {
        ASSERT_NE(goalie, nullptr);
        const GoalieGameLine* line = goalie->FindGoalieStatLine(game->m_iLeagueId, -1, game->m_iId, -1);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(labelText(goalies, "_GA_" + suffix), QString::number(line->goalsAgainst));
        EXPECT_EQ(labelText(goalies, "_SA_" + suffix), QString::number(line->shotsAgainst));
        EXPECT_TRUE(labelText(goalies, "_Name" + suffix).contains(goalie->GetFullName()));
    }
    // Each goalie stands on his club's side of the scoreboard: the visitors left, the home club right.
    for (const char* side : {"home", "away"}) {
        const QString suffix = QLatin1String(side) == QLatin1String("home") ? "H" : "A";
        QWidget* logo = panel<BoxScoreBox>()->findChild<QWidget*>(QStringLiteral("logo_") + side);
        QWidget* otherLogo =
            panel<BoxScoreBox>()->findChild<QWidget*>(QStringLiteral("logo_") + (suffix == "H" ? "away" : "home"));
        QWidget* name = goalies->findChild<QWidget*>("_Name" + suffix);
        QWidget* otherName = goalies->findChild<QWidget*>("_Name" + QString(suffix == "H" ? "A" : "H"));
        ASSERT_TRUE(logo && otherLogo && name && otherName) << side;
        EXPECT_EQ(logo->mapToGlobal(QPoint()).x() < otherLogo->mapToGlobal(QPoint()).x(),
                  name->mapToGlobal(QPoint()).x() < otherName->mapToGlobal(QPoint()).x())
            << side;
    }
    // The momentum label's class follows the engine's value.
    EXPECT_EQ(panel<ScaleBox>()->momentumLabel()->objectName(),
              momentumObjectName(momentumLevel(engineMomentum(sim))));
}

TEST_F(LiveGamePanels, APulledGoalieShowsEmptyNetAndComesBack)
{
    start(0, 1, 23, true);
    CPlayer* goalie = sim.homeGoalie;
    ASSERT_NE(goalie, nullptr);
    // An empty net already at the first refresh.
    sim.homeGoalie = nullptr;
    build();
    GoaliesBox* goalies = panel<GoaliesBox>();
    EXPECT_EQ(labelText(goalies, "_NameH"), "Empty Net");
    EXPECT_FALSE(labelText(goalies, "bold").isEmpty()) << "the team line stands";
    EXPECT_TRUE(labelText(goalies, "_GA_H").isEmpty());
    EXPECT_TRUE(goalies->findChild<QLabel*>("goalie_home_status1")->isHidden());
    sim.homeGoalie = goalie;
    goalies->updateBox();
    const QString link = labelText(goalies, "_NameH");
    EXPECT_TRUE(link.contains(QStringLiteral("player_game#%1").arg(goalie->GetId())));
    EXPECT_EQ(labelText(goalies, "_GA_H"), "0");
    // Pulled and back.
    sim.homeGoalie = nullptr;
    goalies->updateBox();
    EXPECT_EQ(labelText(goalies, "_NameH"), "Empty Net");
    EXPECT_TRUE(goalies->findChild<QLabel*>("_PicH")->pixmap(Qt::ReturnByValue).isNull());
    sim.homeGoalie = goalie;
    goalies->updateBox();
    EXPECT_EQ(labelText(goalies, "_NameH"), link);
    // Pulled for the last minute, and then the final whistle: the card shows him again, with his figures.
    sim.homeGoalie = nullptr;
    goalies->updateBox();
    EXPECT_EQ(labelText(goalies, "_NameH"), "Empty Net");
    const int32_t clock = sim.clockSeconds;
    sim.clockSeconds = -1;
    goalies->updateBox();
    EXPECT_EQ(labelText(goalies, "_NameH"), link) << "after the game no card reads Empty Net";
    EXPECT_EQ(labelText(goalies, "_GA_H"), "0");
    sim.clockSeconds = clock;
    sim.homeGoalie = goalie;
    goalies->updateBox();
    // A goalie's link leaves the screen as a "player_game#" request.
    QSignalSpy links(screen.get(), SIGNAL(openLabelLink(QString)));
    emit goalies->findChild<QLabel*>("_NameH")->linkActivated(QStringLiteral("player_game#%1").arg(goalie->GetId()));
    ASSERT_EQ(links.count(), 1);
    EXPECT_EQ(links.at(0).at(0).toString(), QStringLiteral("player_game#%1").arg(goalie->GetId()));
}

TEST_F(LiveGamePanels, TheEventCardOfAStepWithAGoalAPenaltyAndAnInjuryIsTheInjuryCard)
{
    start(0, 1, 31, true);
    build();
    EventBox* card = panel<EventBox>();
    InjuryType type;
    type.name = QStringLiteral("Sprained Wrist");
    g_InjuryTypeList.append(&type);
    CPlayer* scorer = sim.game->m_lPlayers.at(3);
    CPlayer* hurt = sim.game->m_lPlayers.at(5);
    const int32_t oldInjury = hurt->InjuryId;
    hurt->InjuryId = g_InjuryTypeList.size() - 1;
    EventStep step;
    step.carrier = scorer;
    step.injured = hurt;
    step.penalized = sim.game->m_lPlayers.at(6);
    step.outcome = 5;
    step.game = sim.game;
    card->show();
    card->showEvent(step, true);
    EXPECT_EQ(labelText(card, "EventTyp"), "INJURY");
    EXPECT_EQ(labelText(card, "EventRowOneVal"), hurt->GetGameLink(true));
    EXPECT_EQ(labelText(card, "EventRowOneCat1Val"), "Sprained Wrist");
    EXPECT_TRUE(card->findChild<QLabel*>("EventRowTwo")->isHidden());
    // Play starts: the card is emptied and hidden.
    card->updateEvent(false, true);
    EXPECT_TRUE(labelText(card, "EventTyp").isEmpty());
    EXPECT_TRUE(card->findChild<QLabel*>("EventTyp")->isHidden());
    // The same step without the injury flag: the scorer's goal card, the injury told on the information line.
    card->showEvent(step, false);
    EXPECT_EQ(labelText(card, "EventTyp"), "GOAL");
    EXPECT_EQ(labelText(card, "EventRowOneVal"), scorer->GetGameLink(true));
    EXPECT_TRUE(labelText(card, "info_label").startsWith(hurt->GetFullName()));
    hurt->InjuryId = oldInjury;
    g_InjuryTypeList.removeAll(&type);
}

TEST_F(LiveGamePanels, AClickOnANameOfTheGoalCardAsksTheScreenForThatPlayer)
{
    Game* game = start(0, 1, 61, true);
    build();
    host->show();
    EventBox* card = panel<EventBox>();
    playUntilGoalCard();
    ASSERT_FALSE(card->isHidden()) << "a goal paused the game with its card";
    ASSERT_EQ(labelText(card, "EventTyp"), "GOAL");
    const GameEvent* goal = nullptr;
    for (const GameEvent* e : game->m_lEvents)
        if (e->m_nKind == 2)
            goal = e;
    ASSERT_NE(goal, nullptr);
    ASSERT_GE(goal->m_iPlayer1, 0);

    // The scorer's name, clicked as the user does, leaves the screen as his "player_game#" request.
    QSignalSpy links(screen.get(), SIGNAL(openLabelLink(QString)));
    clickLink(card->findChild<QLabel*>(QStringLiteral("EventRowOneVal")));
    ASSERT_EQ(links.count(), 1);
    EXPECT_EQ(links.at(0).at(0).toString(), QStringLiteral("player_game#%1").arg(goal->m_iPlayer1));
    // The first assistant's name as well; without one the dash is no link.
    clickLink(card->findChild<QLabel*>(QStringLiteral("EventRowTwoVal")));
    if (sim.lastPasser) {
        ASSERT_EQ(links.count(), 2);
        EXPECT_EQ(links.at(1).at(0).toString(), QStringLiteral("player_game#%1").arg(sim.lastPasser->GetId()));
    } else {
        EXPECT_EQ(labelText(card, "EventRowTwoVal"), "-");
        EXPECT_EQ(links.count(), 1);
    }
    // The captions carry no link.
    clickLink(card->findChild<QLabel*>(QStringLiteral("EventRowOne")));
    EXPECT_EQ(links.count(), sim.lastPasser ? 2 : 1);
}

TEST_F(LiveGamePanels, TheStatisticsScreensRinkMarkersAndHighlightRowsDescribeTheSameEvents)
{
    Game* game = start(0, 1, 41, true);
    build();
    playToTheEnd();
    ASSERT_EQ(sim.clockSeconds, -1);
    stats = std::make_unique<GameStatsScreen>(host.get());
    HighlightsBox* highlights = stats->highlights();
    GameFieldBox* rink = stats->rink();
    // Every shot and goal of the game, marker n with row n.
    int shotsAndGoals = 0;
    for (const GameEvent* e : game->m_lEvents)
        shotsAndGoals += e->m_nKind == 1 || e->m_nKind == 2;
    ASSERT_GT(shotsAndGoals, 10);
    const QList<QLabel*> rows = highlights->rowTexts();
    ASSERT_EQ(rows.size(), shotsAndGoals);
    ASSERT_EQ(rink->markers().size(), shotsAndGoals);
    for (int i = 0; i < rows.size(); ++i) {
        GameFlagLabel* marker = rink->markers().at(i);
        const QString number = marker->findChild<QLabel*>()->text();
        EXPECT_TRUE(rows.at(i)->text().startsWith("(" + number + ")")) << i;
        const GameEvent* e = game->m_lShownHighlights.at(marker->property("playIndex").toInt());
        EXPECT_EQ(marker->pos(), QPoint(e->m_nDetail1, e->m_nDetail2));
    }
    // The comparison table: thirteen rows, goals and shots as the record holds them.
    Table* table = stats->table();
    ASSERT_EQ(table->topLevelItemCount(), 13);
    EXPECT_EQ(table->topLevelItem(0)->data(2, Qt::DisplayRole).toInt(), game->m_nHomeGoals);
    EXPECT_EQ(table->topLevelItem(4)->data(2, Qt::DisplayRole).toInt(), game->CountShots(true, true, 0));
    // A refresh keeps one set of markers.
    stats->updateScreen();
    EXPECT_EQ(rink->markers().size(), shotsAndGoals);

    // The first period's box off: its rows and markers go; the shoot-out flag keeps its value.
    programSettings.highlight_filter[4] = true;
    highlights->filterBox(0)->setChecked(false);
    EXPECT_FALSE(programSettings.highlight_filter[0]);
    EXPECT_TRUE(programSettings.highlight_filter[4]) << "the hidden shoot-out box does not clear its flag";
    int firstPeriod = 0;
    for (const GameEvent* e : game->m_lEvents)
        firstPeriod += (e->m_nKind == 1 || e->m_nKind == 2) && e->m_nPeriod == 1;
    EXPECT_EQ(highlights->rowTexts().size(), shotsAndGoals - firstPeriod);
    int shown = 0;
    for (GameFlagLabel* marker : rink->markers())
        shown += !marker->isHidden();
    EXPECT_EQ(shown, shotsAndGoals - firstPeriod);
}

TEST_F(LiveGamePanels, ALinesPanelInTheScreensPlaceMovesWithThePlay)
{
    start(0, 1, 19, true);
    build();
    EXPECT_EQ(screen->linesBox(), nullptr) << "the screen's own layouts place no lines panel";
    auto* lines = new LinesBox(screen.get());
    lines->setGeometry(5, 195, 640, 160);
    lines->createBox();
    screen->setLinesBox(lines);
    const auto rows = [&](int side) {
        QStringList shown;
        for (const char* row : {"LeftWing", "Center", "RightWing", "LeftDefender", "RightDefender", "Goalie"})
            shown << labelText(lines, (side == SIDE_HOME ? QStringLiteral("LineupHome") : QStringLiteral("LineupAway")) +
                                          QLatin1String(row));
        return shown;
    };
    const auto expected = [&](int side) {
        QStringList texts;
        for (const QString& text : onIceLineTexts(sim, side, OnIceLineForm::Compact))
            texts << (text.isEmpty() ? QStringLiteral("-") : text);
        return texts;
    };
    QStringList before = rows(SIDE_HOME);
    bool moved = false;
    for (int pauses = 0; pauses < 8 && sim.clockSeconds != -1; ++pauses) {
        screen->menuBox()->playButton()->click();
        runStages();
        // The user's side keeps its lines through the pause (he chooses the next ones), so it equals the engine's
        // now; the other side may already have changed for the next faceoff, whose refresh comes with the clock.
        EXPECT_EQ(rows(SIDE_HOME), expected(SIDE_HOME)) << pauses;
        for (const QString& row : rows(SIDE_AWAY)) {
            const int at = row.indexOf(QStringLiteral("player_game#"));
            ASSERT_GE(at, 0) << row.toStdString();
            const CPlayer* p = CPlayer::get(row.mid(at + 12).section(QLatin1Char(' '), 0, 0).toInt());
            ASSERT_NE(p, nullptr) << row.toStdString();
            EXPECT_EQ(p->GetTeamId(), sim.awayTeam->id) << row.toStdString();
        }
        moved = moved || rows(SIDE_HOME) != before;
    }
    EXPECT_TRUE(moved) << "the home lines changed during the play";
    // A panel taken away leaves an empty place, and the game goes on.
    delete lines;
    EXPECT_EQ(screen->linesBox(), nullptr);
    screen->menuBox()->playButton()->click();
    runStages();
}

TEST_F(LiveGamePanels, ASideWithoutPlayersIsAnEmptyTableBuiltOnce)
{
    start(0, 1, 43, true);
    const QList<CPlayer*> players = sim.game->m_lPlayers;
    sim.game->m_lPlayers.clear();
    build();
    PlayerStatsBox* box = panel<PlayerStatsBox>();
    for (int i = 0; i < 5; ++i)
        box->updateBox();
    EXPECT_EQ(box->table()->topLevelItemCount(), 0);
    EXPECT_EQ(box->builds(), 1);
    sim.game->m_lPlayers = players;
}

TEST_F(LiveGamePanels, ThePenaltyBoxWithFiveCoincidentPenaltiesAndTheTeamStatisticsPanel)
{
    start(0, 1, 47, true);
    QWidget parent;
    PenaltyBox box(&parent);
    QList<CPlayer*> served;
    const int seconds[] = {120, 300, 120, 600, 120};
    for (int i = 0; i < 5; ++i) {
        CPlayer* p = sim.game->m_lPlayers.at(2 + i);
        p->GameStateValueA = seconds[i];
        served.append(p);
    }
    box.updateBox();
    const QList<PenaltyBoxLabel*>& rows = box.rows();
    ASSERT_EQ(rows.size(), 4);
    // Most time left first among those arriving together; the fifth waits for a free row.
    EXPECT_EQ(rows.at(0)->playerId(), served.at(3)->GetId());
    EXPECT_EQ(rows.at(1)->playerId(), served.at(1)->GetId());
    for (PenaltyBoxLabel* row : rows)
        EXPECT_FALSE(row->isHidden());
    // Adding a player who has a row refreshes it and gives him no second one.
    box.addPenalty(served.at(1));
    int held = 0;
    for (PenaltyBoxLabel* row : rows)
        held += row->playerId() == served.at(1)->GetId();
    EXPECT_EQ(held, 1);
    // An ended penalty clears its row, which the waiting player takes.
    int32_t waiting = -1;
    for (CPlayer* p : served) {
        bool seated = false;
        for (PenaltyBoxLabel* row : rows)
            seated = seated || row->playerId() == p->GetId();
        if (!seated)
            waiting = p->GetId();
    }
    ASSERT_NE(waiting, -1);
    const int32_t ended = rows.at(2)->playerId();
    CPlayer::get(ended)->GameStateValueA = -1;
    box.updateBox();
    for (PenaltyBoxLabel* row : rows)
        EXPECT_NE(row->playerId(), ended);
    EXPECT_EQ(rows.at(2)->playerId(), waiting);
    for (CPlayer* p : served)
        p->GameStateValueA = -1;
    box.updateBox();
    for (PenaltyBoxLabel* row : rows) {
        EXPECT_EQ(row->playerId(), -1);
        EXPECT_TRUE(row->isHidden());
    }

    stepUntilGoal();
    StatsBox stats(&parent);
    stats.setGeometry(0, 0, 232, 337);
    stats.createBox();
    ASSERT_EQ(stats.table()->topLevelItemCount(), 12);
    const QVector<TeamStatRow> expected = teamStatRows(*sim.game);
    EXPECT_EQ(stats.table()->topLevelItem(0)->data(2, Qt::DisplayRole).toInt(), expected.at(0).home);
    EXPECT_EQ(stats.table()->topLevelItem(4)->data(0, Qt::DisplayRole).toInt(), expected.at(4).away);
    EXPECT_EQ(stats.table()->topLevelItem(8)->text(1), "Giveaways");
}

TEST_F(LiveGamePanels, TheGameOptionsSendNothingWhileBuiltThenEachChangeAtOnce)
{
    start(0, 1, 53, true);
    QWidget parent;
    parent.resize(1280, 768);
    GameOptionsDialog dialog(&parent, "GAME OPTIONS", QString(), "OK", QString());
    dialog.breakGoals = true;
    dialog.breakPenalties = false;
    const char* const kSignals[] = {SIGNAL(setPbPSpeed(qint32)), SIGNAL(setClockSpeed(qint32)),
                                    SIGNAL(setWatchMode(qint32)), SIGNAL(changeBreakGoals(qint32)),
                                    SIGNAL(changeBreakPenalties(qint32)), SIGNAL(changeBreakInjuries(qint32)),
                                    SIGNAL(changeBreakGoalieChanges(qint32)), SIGNAL(changeShowPuckLocation(qint32))};
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const char* signal : kSignals)
        spies.push_back(std::make_unique<QSignalSpy>(&dialog, signal));
    const bool stoppages = sim.stopAtStoppages;
    dialog.createScreen();
    for (const auto& spy : spies)
        EXPECT_EQ(spy->count(), 0) << "nothing is sent while the dialog is built";
    EXPECT_EQ(sim.stopAtStoppages, stoppages);

    auto* goals = dialog.findChild<QCheckBox*>("break_goals");
    ASSERT_NE(goals, nullptr);
    EXPECT_TRUE(goals->isChecked());
    goals->setChecked(false);
    goals->setChecked(true);
    QSignalSpy& breakGoals = *spies.at(3);
    ASSERT_EQ(breakGoals.count(), 2);
    EXPECT_EQ(breakGoals.at(0).at(0).toInt(), 0);
    EXPECT_EQ(breakGoals.at(1).at(0).toInt(), 2);

    auto* watch = dialog.findChild<QComboBox*>("watch_mode");
    ASSERT_NE(watch, nullptr);
    EXPECT_EQ(watch->itemText(4), "Average Highlights");
    // Every list shows its longest entry whole.
    for (const char* name : {"pbp_speed", "clock_speed", "watch_mode"}) {
        auto* box = dialog.findChild<QComboBox*>(name);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_GE(box->width(), box->sizeHint().width()) << name;
    }
    QMetaObject::invokeMethod(watch, "activated", Qt::DirectConnection, Q_ARG(int, 4));
    ASSERT_EQ(spies.at(2)->count(), 1);
    EXPECT_EQ(spies.at(2)->at(0).at(0).toInt(), 4);

    auto* stop = dialog.findChild<QCheckBox*>("game_stoppages");
    ASSERT_NE(stop, nullptr);
    stop->setChecked(!stop->isChecked());
    EXPECT_EQ(sim.stopAtStoppages, stop->isChecked()) << "the engine's switch is written at once";
}

// The highlights column as the user reads it, top to bottom: each card's place and what its time column says.
struct ColumnCard {
    QLabel* card = nullptr;
    bool event = false;  // an event card; else a stoppage card
    QString time, period, type, text;
};

QList<ColumnCard> columnCards(const PlayByPlayBox* column)
{
    QList<ColumnCard> cards;
    for (QLabel* row : column->content()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        ColumnCard card;
        card.card = row;
        card.event = qobject_cast<GamePbPLabel*>(row) != nullptr;
        const auto text = [row](const char* name) {
            const QLabel* label = row->findChild<QLabel*>(QLatin1String(name));
            return label && label->isVisibleTo(row) ? label->text() : QString();
        };
        card.time = text("pbp_time");
        card.period = text("pbp_period");
        card.type = text("pbp_type");
        card.text = text("pbp_info_txt");
        cards.append(card);
    }
    std::sort(cards.begin(), cards.end(),
              [](const ColumnCard& a, const ColumnCard& b) { return a.card->y() < b.card->y(); });
    return cards;
}

// Where a card's time column puts it in the game: the period's rank, then the seconds into it.
std::pair<int, int> gameTimeOf(const ColumnCard& card)
{
    int rank = -1;
    if (card.period == QLatin1String("1st"))
        rank = 1;
    else if (card.period == QLatin1String("2nd"))
        rank = 2;
    else if (card.period == QLatin1String("3rd"))
        rank = 3;
    else if (card.period == QLatin1String("OT"))
        rank = 4;
    else if (card.period.startsWith(QLatin1String("OT ")))
        rank = 3 + card.period.mid(3).toInt();
    else if (card.period == QLatin1String("Shootout"))
        rank = 100;
    const QStringList clock = card.time.split(QLatin1Char(':'));
    const int seconds = clock.size() == 2 ? clock.at(0).toInt() * 60 + clock.at(1).toInt() : 0;
    return {rank, seconds};
}

// Long names of the kind the shipped world's clubs carry, given to the fixture's players.
void giveLongLastNames()
{
    static const char* const kNames[] = {"Dosmukhambetov", "Fitzgerald-Cervantes", "Prajapat", "Mukhamediyarov",
                                         "Thorsteinsson", "Vasiliauskas"};
    int n = 0;
    for (NameEntry* entry : qAsConst(g_NameTable))
        if (entry && !entry->isFirstName && !entry->excluded)
            entry->name = QString::fromLatin1(kNames[n++ % 6]);
}

// A whole game at 1440 x 900 through PLAY, with the skin's style and long names, into overtime and the shoot-out:
// while play runs the rink lies beside the column, not over its newest cards; the event card spans the column; after
// the final whistle every card shows its whole text below the one before it, the cards run in the game's order with
// each time named with its period, the scoreboard reads sensibly, and so does the statistics screen's list.
TEST_F(LiveGamePanels, TheHighlightsColumnShowsEveryCardWholeAndInTheGamesOrder)
{
    const QString skin = rkv_test::ProgramEnvironment::builtProgramFolder() + QStringLiteral("/data/skins/default");
    const QString sheet = loadStyleSheet(skin);
    ASSERT_FALSE(sheet.isEmpty()) << skin.toStdString();
    giveLongLastNames();
    // A seed whose game goes to overtime and on to the shoot-out.
    Game* game = start(0, 1, 49, true);
    // And a double name on each side, too long for half the column.
    for (const bool home : {true, false})
        for (CPlayer* player : qAsConst(game->m_lPlayers))
            if (player && bool(player->GameIsHome) == home && player->lastName) {
                player->lastName->name = QStringLiteral("Mukhamediyarov-Fitzgerald");
                break;
            }
    build(1440, 900);
    qApp->setStyleSheet(sheet);
    host->show();
    PlayByPlayBox* column = screen->playByPlayBox();
    EXPECT_EQ(panel<EventBox>()->geometry(), QRect(column->x(), column->y(), column->width(), 150));
    GameFieldBox* rink = panel<GameFieldBox>();
    int rinkShown = 0;
    int rinkOverColumn = 0;
    bool eventCardSeen = false;
    for (int pauses = 0; sim.clockSeconds != -1 && pauses < 20000; ++pauses) {
        screen->menuBox()->playButton()->click();
        runStages([&] {
            if (rink->isHidden())
                return;
            ++rinkShown;
            rinkOverColumn += rink->geometry().intersects(column->geometry()) ? 1 : 0;
        });
        eventCardSeen = eventCardSeen || !panel<EventBox>()->isHidden();
    }
    ASSERT_EQ(sim.clockSeconds, -1);
    EXPECT_GT(rinkShown, 0) << "the rink shows the puck while play runs";
    EXPECT_EQ(rinkOverColumn, 0) << "and lies beside the column, not over its newest cards";
    EXPECT_TRUE(eventCardSeen);

    int periods[6] = {};
    for (const GameEvent* event : qAsConst(game->m_lEvents))
        ++periods[std::min<int>(event->m_nPeriod, 5)];
    ASSERT_GT(periods[4], 0) << "the seeded game goes to overtime";
    ASSERT_GT(periods[5], 0) << "and to the shoot-out";

    const QList<ColumnCard> cards = columnCards(column);
    QList<const ColumnCard*> eventCards;
    int bottom = 0;
    for (const ColumnCard& card : cards) {
        EXPECT_EQ(card.card->y(), bottom) << "each card right below the one before: " << card.text.toStdString();
        EXPECT_EQ(card.card->width(), cards.first().card->width());
        bottom = card.card->geometry().bottom() + 1;
        if (card.event)
            eventCards.append(&card);
    }
    EXPECT_EQ(column->content()->height(), bottom);
    const QStringList cut = rkv_test::cutTexts(column);
    EXPECT_TRUE(cut.isEmpty()) << cut.mid(0, 10).join('\n').toStdString();
    const QStringList problems = rkv_test::layoutProblems(column);
    EXPECT_TRUE(problems.isEmpty()) << problems.mid(0, 10).join('\n').toStdString();
    bool stacked = false;
    for (const ColumnCard& card : cards)
        stacked = stacked || card.card->height() > 140;
    EXPECT_TRUE(stacked) << "a card with a name too long for half the column grew to hold it";

    // One event card per event of the game, in the game's order, and their times never go back.
    ASSERT_EQ(eventCards.size(), game->m_lEvents.size());
    std::pair<int, int> last{0, 0};
    int shootoutSaves = 0;
    for (int i = 0; i < eventCards.size(); ++i) {
        const ColumnCard& card = *eventCards.at(i);
        const GameEvent& event = *game->m_lEvents.at(i);
        SCOPED_TRACE(QStringLiteral("card %1: %2 %3 %4").arg(i).arg(card.time, card.period, card.text).toStdString());
        EXPECT_FALSE(card.period.isEmpty());
        EXPECT_EQ(card.time.isEmpty(), event.m_nPeriod == 5) << "the shoot-out has no clock";
        const std::pair<int, int> now = gameTimeOf(card);
        EXPECT_GE(now, last);
        last = now;
        if (event.m_nPeriod == 5 && event.m_nKind == 1) {
            ++shootoutSaves;
            EXPECT_TRUE(card.text.contains(QLatin1String(" shot saved by "))) << "the goalie who stopped it is named";
        }
    }
    EXPECT_EQ(last.first, 100) << "the shoot-out comes last";
    EXPECT_GT(shootoutSaves, 0);
    // After the final whistle the column shows its newest card at the bottom, the scoreboard names the shoot-out
    // that decided the game and no penalty clock runs on.
    QScrollBar* scroll = column->scrollArea()->verticalScrollBar();
    EXPECT_EQ(scroll->value(), scroll->maximum());
    EXPECT_EQ(cards.last().card->geometry().bottom() + 1, column->content()->height());
    EXPECT_EQ(labelText(panel<BoxScoreBox>(), QStringLiteral("Sccoreboard_period")), QLatin1String("SO"));
    for (const char* clock : {"Sccoreboard_penalty_one_away", "Sccoreboard_penalty_two_away",
                              "Sccoreboard_penalty_one_home", "Sccoreboard_penalty_two_home"})
        EXPECT_TRUE(panel<BoxScoreBox>()->findChild<QLabel*>(QLatin1String(clock))->isHidden()) << clock;

    // The statistics screen's highlights list names the same long names whole, each row below the one before.
    stats = std::make_unique<GameStatsScreen>(host.get());
    stats->show();
    const QStringList statsCut = rkv_test::cutTexts(stats->highlights());
    EXPECT_TRUE(statsCut.isEmpty()) << statsCut.mid(0, 10).join('\n').toStdString();
    int rowTop = 0;
    bool rowGrew = false;
    for (const QLabel* row : stats->highlights()->rowTexts()) {
        EXPECT_EQ(row->y(), rowTop);
        rowTop = row->geometry().bottom() + 1;
        rowGrew = rowGrew || row->height() > 55;
    }
    EXPECT_TRUE(rowGrew) << "a goal whose names wrap onto a fourth line grew";
    EXPECT_EQ(stats->highlights()->content()->height(), rowTop);
    qApp->setStyleSheet(QString());
}

class LiveGamePanelsOnX : public LiveGamePanels
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
};

TEST_F(LiveGamePanelsOnX, TheGoalCardWithItsNameLinks)
{
    const QString skin = rkv_test::ProgramEnvironment::builtProgramFolder() + QStringLiteral("/data/skins/default");
    const QString sheet = loadStyleSheet(skin);
    ASSERT_FALSE(sheet.isEmpty()) << skin.toStdString();
    ASSERT_TRUE(readSubButtonFile(skin));
    for (const QSize size : {QSize(1440, 900), QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        start(0, 1, 61, true);
        build(size.width(), size.height());
        qApp->setStyleSheet(sheet);
        host->show();
        playUntilGoalCard();
        EventBox* card = panel<EventBox>();
        ASSERT_FALSE(card->isHidden());
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
        const QString base = rkv_test::ProgramEnvironment::artefactFolder() +
                             QStringLiteral("/live_game_goal_card_%1x%2").arg(size.width()).arg(size.height());
        EXPECT_TRUE(host->grab().save(base + ".png"));
        EXPECT_TRUE(card->grab().save(base + "_card.png"));
        const QStringList problems = rkv_test::layoutProblems(card);
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
        screen.reset();
        host.reset();
    }
    qApp->setStyleSheet(QString());
}

TEST_F(LiveGamePanelsOnX, TheLiveGameAndItsStatisticsMidGameAndAfterTheFinalWhistle)
{
    const QString skin = rkv_test::ProgramEnvironment::builtProgramFolder() + QStringLiteral("/data/skins/default");
    const QString sheet = loadStyleSheet(skin);
    ASSERT_FALSE(sheet.isEmpty()) << skin.toStdString();
    ASSERT_TRUE(readSubButtonFile(skin));
    for (const QSize size : {QSize(1440, 900), QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        start(0, 1, 77, true);
        build(size.width(), size.height());
        qApp->setStyleSheet(sheet);
        host->show();
        for (const char* moment : {"mid", "final"}) {
            if (QLatin1String(moment) == QLatin1String("mid")) {
                for (int i = 0; i < 12 && sim.clockSeconds != -1; ++i) {
                    screen->menuBox()->playButton()->click();
                    runStages();
                }
            } else {
                playToTheEnd();
            }
            for (int i = 0; i < 5; ++i) {
                QCoreApplication::processEvents();
                QTest::qWait(20);
            }
            const QString base = rkv_test::ProgramEnvironment::artefactFolder() +
                                 QStringLiteral("/live_game_%1_%2x%3").arg(moment).arg(size.width()).arg(size.height());
            EXPECT_TRUE(host->grab().save(base + ".png"));
            const QStringList problems = rkv_test::layoutProblems(screen.get());
            EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
            // The highlight cards, the event card over them and the rink show every text whole.
            for (QWidget* box : {static_cast<QWidget*>(screen->playByPlayBox()), static_cast<QWidget*>(panel<EventBox>())}) {
                const QStringList cut = rkv_test::cutTexts(box);
                EXPECT_TRUE(cut.isEmpty()) << cut.mid(0, 10).join('\n').toStdString();
            }

            if (QLatin1String(moment) == QLatin1String("mid")) {
                // Play runs again: the rink shows the puck over the right-hand panels while the newest cards stay
                // in sight beside it.
                GameFieldBox* rink = panel<GameFieldBox>();
                bool pictured = false;
                screen->menuBox()->playButton()->click();
                runStages([&] {
                    if (pictured || rink->isHidden() || screen->playByPlayBox()->eventsShown() < 3)
                        return;
                    pictured = true;
                    QCoreApplication::processEvents();
                    EXPECT_TRUE(host->grab().save(base + "_playing.png"));
                    EXPECT_FALSE(rink->geometry().intersects(screen->playByPlayBox()->geometry()));
                    const QStringList playing = rkv_test::layoutProblems(screen.get());
                    EXPECT_TRUE(playing.isEmpty()) << playing.join('\n').toStdString();
                    screen->menuBox()->stopButton()->click();
                });
                EXPECT_TRUE(pictured) << "the rink shows while play runs";

                // The OPTIONS dialog over the paused game, as the live game shows it.
                GameOptionsDialog options(host.get(), "GAME OPTIONS", QString(), "OK", QString());
                options.createScreen();
                options.show();
                options.raise();
                QCoreApplication::processEvents();
                EXPECT_TRUE(host->grab().save(base + "_options.png"));
                const QStringList optionProblems = rkv_test::layoutProblems(&options);
                EXPECT_TRUE(optionProblems.isEmpty()) << optionProblems.join('\n').toStdString();
            }

            screen->hide();
            stats = std::make_unique<GameStatsScreen>(host.get());
            stats->show();
            for (int i = 0; i < 5; ++i) {
                QCoreApplication::processEvents();
                QTest::qWait(20);
            }
            EXPECT_TRUE(host->grab().save(base + "_stats.png"));
            const QStringList statsProblems = rkv_test::layoutProblems(stats.get());
            EXPECT_TRUE(statsProblems.isEmpty()) << statsProblems.join('\n').toStdString();
            stats.reset();
            screen->show();
        }
        screen.reset();
        host.reset();
    }
    qApp->setStyleSheet(QString());
}

}  // namespace

