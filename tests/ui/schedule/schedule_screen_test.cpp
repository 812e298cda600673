// The league schedule in the running program: opened from the top bar's league menu on a small game, the day's
// cells in their order with their buttons, the date stepped by the buttons, the national-team tournament mode,
// the back/next history, the cells' requests, names that name nothing, and pictures of it on the X server.
#include "app/navigation/app_globals.h"
#include "app/schedule/schedule_day.h"
#include "foundation/settings_file.h"
#include "app/navigation/screen_history.h"
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "app/shell/screen_base.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/schedule_day_world.h"
#include "support/screen_requests.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/menus/team_league_menu.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/schedule/schedule_screen.h"
#include "ui/screens/schedule/schedule_scroll_label.h"
#include "ui/widgets/schedule_game_box.h"
#include "ui/widgets/styled_labels.h"
#include "world/game_settings.h"
#include "foundation/settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <gtest/gtest.h>
#include <memory>

namespace {

using rkv_test::FixtureWorld;
using rkv_test::ScheduleDayWorld;

// The schedule's small world as an open game: six clubs with rosters ready for games.
class ScheduleGame
{
public:
    ScheduleGame() : world(ScheduleDayWorld::kClubs)
    {
        world.generateRosters(5);
        world.readyForGames();
        world.league->m_bPlayable = true;
        schedule = std::make_unique<ScheduleDayWorld>(world);
        database.CreateGameFolders();
        database.m_bGameLoaded = true;
        g_DATABASE = &database;
        g_GameSettings->autosave_frequency = 4;  // never
    }
    ~ScheduleGame()
    {
        // The window's close deletes the game it finds open: this one is the test's.
        g_DATABASE = nullptr;
        schedule.reset();
    }

    FixtureWorld world;
    DATABASE database{QStringLiteral("Schedule Game.lg")};
    std::unique_ptr<ScheduleDayWorld> schedule;
};

class ScheduleScreenBase : public ::testing::Test
{
protected:
    void startWindow(QSize screen)
    {
        fx.screen = screen;
        fx.available = screen;
        window = fx.start();
        ASSERT_TRUE(window);
        base = fx.baseScreen();
        base->closeDialog();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        game = std::make_unique<ScheduleGame>();
        // As the loading road does: the open game's ten history slots.
        resetScreenHistory();
        base->createGame();
        base->closeDialog();
        bar = base->upperArea();
        ASSERT_TRUE(bar);
    }
    void TearDown() override
    {
        if (!window)
            return;
        base->closeDialog();
        base->closeCurrentScreen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        game.reset();
        fx.stop();
    }

    // The league column's "Schedule" entry of the TEAM + LEAGUE CONTROLS panel, clicked as the player does.
    void openFromLeagueMenu()
    {
        bar->OpenLeagueMenu();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* menu = bar->findChild<TeamLeagueMenu*>(QStringLiteral("UpperAreaMenu"));
        ASSERT_NE(menu, nullptr);
        QPushButton* entry = nullptr;
        for (QPushButton* button : menu->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (button->text() == QLatin1String("Schedule") && button->objectName() != QLatin1String("schedule_button"))
                entry = button;
        ASSERT_NE(entry, nullptr);
        entry->click();
        settle();
    }
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ScheduleScreen* screen() const { return qobject_cast<ScheduleScreen*>(base->currentScreen()); }
    const ScheduleDayWorld& day() const { return *game->schedule; }
    QDate today() const { return g_WorldState->current_date; }

    QPushButton* stepButton(const char* caption) const
    {
        for (QPushButton* button : screen()->findChildren<QPushButton*>(QStringLiteral("action_button"),
                                                                        Qt::FindDirectChildrenOnly))
            if (button->text() == QLatin1String(caption))
                return button;
        ADD_FAILURE() << "no button " << caption;
        return nullptr;
    }
    // The cells on view as (kind, tournament, game) and their buttons ("" for none).
    QList<QList<int>> cellKeys() const
    {
        QList<QList<int>> out;
        for (const GameLabel* cell : screen()->grid()->cells())
            out.append({cell->m_iGameType, cell->m_iTournament, cell->m_iGameIndex});
        return out;
    }
    static QPushButton* shownButton(const GameLabel* cell)
    {
        for (QPushButton* button : cell->findChildren<QPushButton*>(QStringLiteral("action_button")))
            if (!button->isHidden())
                return button;
        return nullptr;
    }
    QStringList cellButtons() const
    {
        QStringList out;
        for (const GameLabel* cell : screen()->grid()->cells()) {
            const QPushButton* button = shownButton(cell);
            out.append(button ? button->text() : QString());
        }
        return out;
    }
    // Every cell under the screen, also a discarded one that was not deleted.
    int cellsUnderScreen() const { return screen()->findChildren<GameLabel*>().size(); }

    rkv_test::ShellFixture fx;
    Main* window = nullptr;
    BaseScreen* base = nullptr;
    UpperArea* bar = nullptr;
    std::unique_ptr<ScheduleGame> game;
};

class ScheduleScreenTest : public ScheduleScreenBase
{
protected:
    void SetUp() override { startWindow(QSize(1280, 768)); }
};

const QList<QList<int>> kTodaysCells = {{-1, -1, 1}, {-1, -1, 2}, {-1, -1, 4},
                                        {-1, 0, 1},  {-1, 2, 0},  {GAME_ALL_STAR, -1, 0}};

}  // namespace

TEST_F(ScheduleScreenTest, TheLeagueMenuOpensTodayWithTheCellsInTheirOrderAndGrid)
{
    g_ScheduleDate = QDate(2019, 1, 1);  // where an earlier screen left it
    openFromLeagueMenu();
    ScheduleScreen* schedule = screen();
    ASSERT_NE(schedule, nullptr);
    EXPECT_EQ(schedule->screenId(), ScreenId::Schedule);
    EXPECT_EQ(schedule->objectName(), QStringLiteral("HomeScreen"));
    EXPECT_FALSE(schedule->tournamentMode());
    EXPECT_EQ(g_ScheduleDate, today()) << "a fresh screen shows the world's date";
    EXPECT_EQ(schedule->dateLabel()->text(), QStringLiteral("8 / 15 / 2020"));
    EXPECT_EQ(g_TopBarInfoKind, 1) << "the top bar describes the league";

    // League games, the playoff game, the cup game, the All-Star game.
    EXPECT_EQ(cellKeys(), kTodaysCells);
    EXPECT_EQ(schedule->gameCount(), 6);
    EXPECT_EQ(cellButtons(), (QStringList{"PLAY", "VIEW", "VIEW", "VIEW", "VIEW", ""}));
    const auto& cells = schedule->grid()->cells();
    // Three a row in a 1280-pixel window.
    EXPECT_EQ(cells.at(0)->geometry(), QRect(0, 5, 408, 100));
    EXPECT_EQ(cells.at(1)->geometry(), QRect(415, 5, 408, 100));
    EXPECT_EQ(cells.at(2)->geometry(), QRect(830, 5, 408, 100));
    EXPECT_EQ(cells.at(3)->geometry(), QRect(0, 115, 408, 100));
    for (const GameLabel* cell : cells) {
        EXPECT_EQ(cell->objectName(), QStringLiteral("boxScore"));
        EXPECT_TRUE(cell->isVisible());
    }
    EXPECT_EQ(schedule->scrollArea()->widget(), schedule->grid());
    EXPECT_EQ(schedule->scrollArea()->objectName(), QStringLiteral("scheduleArea"));
    EXPECT_EQ(cells.at(0)->findChildren<QLabel*>(QStringLiteral("scheduleHeader")).first()->text(),
              QStringLiteral(" Regular Season"));

    // Asked again while on view, the screen stays as it is.
    ScrollLabel* grid = schedule->grid();
    openScreen(ScreenRequest::schedule(false).withStrip());
    settle();
    EXPECT_EQ(screen(), schedule);
    EXPECT_EQ(schedule->grid(), grid);
}

TEST_F(ScheduleScreenTest, TheStepButtonsMoveTheDateAndRebuildTheCells)
{
    openFromLeagueMenu();
    ASSERT_NE(screen(), nullptr);
    struct Step
    {
        const char* button;
        QDate date;
        QList<QList<int>> cells;
        QStringList buttons;
    };
    const QDate d = today();
    const Step steps[] = {
        {"NEXT DAY", d.addDays(1), {{-1, -1, 3}, {-1, 0, 0}}, {"", ""}},
        {"PREV DAY", d, kTodaysCells, {"PLAY", "VIEW", "VIEW", "VIEW", "VIEW", ""}},
        {"PREV DAY", d.addDays(-1), {{-1, -1, 0}, {-1, -1, 5}, {-1, -1, 6}}, {"REPORT", "REPORT", "REPORT"}},
        {"NEXT WEEK", d.addDays(6), {}, {}},
        {"PREV WEEK", d.addDays(-1), {{-1, -1, 0}, {-1, -1, 5}, {-1, -1, 6}}, {"REPORT", "REPORT", "REPORT"}},
        {"NEXT MONTH", QDate(2020, 9, 14), {}, {}},
        {"PREV MONTH", d.addDays(-1), {{-1, -1, 0}, {-1, -1, 5}, {-1, -1, 6}}, {"REPORT", "REPORT", "REPORT"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button);
        QPushButton* button = stepButton(s.button);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
        EXPECT_EQ(g_ScheduleDate, s.date);
        EXPECT_EQ(screen()->dateLabel()->text(), scheduleDateText(s.date));
        EXPECT_EQ(cellKeys(), s.cells);
        EXPECT_EQ(cellButtons(), s.buttons);
        EXPECT_EQ(screen()->gameCount(), s.cells.size());
        EXPECT_EQ(cellsUnderScreen(), s.cells.size()) << "the previous day's cells are gone";
        // A day without games says so; a day with games does not.
        const QLabel* none = screen()->grid()->noGamesLabel();
        EXPECT_EQ(none != nullptr, s.cells.isEmpty());
        if (none) {
            EXPECT_EQ(none->text(), QStringLiteral("No games scheduled"));
            EXPECT_FALSE(none->isHidden());
        }
        EXPECT_LE(screen()->findChildren<QLabel*>(QStringLiteral("schedule_no_games")).size(), 1)
            << "the previous day's line is gone";
    }

    // The score of a played game and its overtime column.
    const GameLabel* overtime = screen()->grid()->cells().at(2);
    QStringList values;
    for (const QLabel* label : overtime->findChildren<QLabel*>())
        if (!label->isHidden() && label->objectName().isEmpty() && !label->text().isEmpty())
            values.append(label->text());
    EXPECT_TRUE(values.contains(QStringLiteral("2")) && values.contains(QStringLiteral("3"))) << values.join(',').toStdString();

    // A month from the last day of January ends on the last day of February.
    g_ScheduleDate = QDate(2021, 1, 31);
    QTest::mouseClick(stepButton("NEXT MONTH"), Qt::LeftButton);
    EXPECT_EQ(screen()->dateLabel()->text(), QStringLiteral("2 / 28 / 2021"));
    QTest::mouseClick(stepButton("PREV MONTH"), Qt::LeftButton);
    EXPECT_EQ(g_ScheduleDate, QDate(2021, 1, 28));
}

TEST_F(ScheduleScreenTest, TheNationalTeamTournamentModeShowsOnlyTheTournamentsGames)
{
    g_CurrentTournamentIndex = day().national->m_iId;
    // The national teams menu asks for the schedule this way.
    openScreen(ScreenRequest::schedule(true).withStrip());
    settle();
    ASSERT_NE(screen(), nullptr);
    EXPECT_TRUE(screen()->tournamentMode());
    EXPECT_EQ(cellKeys(), (QList<QList<int>>{{-1, 3, 0}, {-1, 3, 1}}));
    EXPECT_EQ(cellButtons(), (QStringList{"PLAY", "VIEW"})) << "the manager's national team plays the first";
    for (const GameLabel* cell : screen()->grid()->cells())
        EXPECT_TRUE(cell->m_bNationalTeams);
    const QList<BoxRowLabel*> rows = screen()->grid()->cells().at(0)->findChildren<BoxRowLabel*>();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.at(0)->text(), QStringLiteral("Sweden")) << "the away team of the national list";

    // The mode and the date come back with the history entry.
    QTest::mouseClick(stepButton("PREV DAY"), Qt::LeftButton);
    openScreen(ScreenRequest::home().withStrip());
    settle();
    bar->BackSlot();
    settle();
    ASSERT_NE(screen(), nullptr);
    EXPECT_TRUE(screen()->tournamentMode());
    EXPECT_EQ(g_ScheduleDate, today().addDays(-1));
    EXPECT_EQ(cellKeys(), (QList<QList<int>>{{-1, 3, 2}}));
    EXPECT_EQ(cellButtons(), (QStringList{"REPORT"}));

    // Without a selected tournament the page is empty.
    g_CurrentTournamentIndex = -1;
    screen()->updateScreen();
    settle();
    EXPECT_TRUE(screen()->grid()->cells().empty());
    EXPECT_EQ(screen()->gameCount(), 0);
}

TEST_F(ScheduleScreenTest, TheHistoryBringsBackTheDateModeAndLeagueItShowed)
{
    CLeague* other = game->world.addLeague(2);
    const int otherIndex = g_LeagueList.indexOf(other);
    auto* otherGame = new Game;
    otherGame->m_Date = today().addDays(-1);
    otherGame->m_nAwayTeamId = uint16_t(game->world.teams.at(6)->id);
    otherGame->m_nHomeTeamId = uint16_t(game->world.teams.at(7)->id);
    other->m_lGames.append(otherGame);

    openFromLeagueMenu();
    QTest::mouseClick(stepButton("PREV DAY"), Qt::LeftButton);
    openScreen(ScreenRequest::home().withStrip());
    settle();
    ASSERT_EQ(screen(), nullptr) << "the home screen is on view";

    // The same date of the same league from the history, in a new screen.
    bar->BackSlot();
    settle();

    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(g_ScheduleDate, today().addDays(-1));
    EXPECT_EQ(screen()->dateLabel()->text(), QStringLiteral("8 / 14 / 2020"));
    EXPECT_EQ(cellKeys(), (QList<QList<int>>{{-1, -1, 0}, {-1, -1, 5}, {-1, -1, 6}}));

    // Another league chosen meanwhile: Back still shows the games of the league the page showed, and selects it.
    const uint16_t shownLeague = g_CurrentLeagueId;
    openScreen(ScreenRequest::home().withStrip());
    settle();
    g_CurrentLeagueId = uint16_t(otherIndex);
    bar->BackSlot();
    settle();
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(g_ScheduleDate, today().addDays(-1));
    EXPECT_EQ(g_CurrentLeagueId, shownLeague);
    EXPECT_EQ(cellKeys(), (QList<QList<int>>{{-1, -1, 0}, {-1, -1, 5}, {-1, -1, 6}}))
        << "the other league's one game is not shown";

    base->closeCurrentScreen();
    settle();
    qDeleteAll(other->m_lGames);
    other->m_lGames.clear();
}

TEST_F(ScheduleScreenTest, TheCellsButtonsSelectTheirGameAndAskForItsScreen)
{
    openFromLeagueMenu();
    ScheduleScreen* schedule = screen();
    ASSERT_NE(schedule, nullptr);

    // PLAY on the manager's own game: the lineup before the game, on the whole window; back to the schedule.
    {
        PassingScreenNavigator lineup;
        QTest::mouseClick(shownButton(schedule->grid()->cells().at(0)), Qt::LeftButton);
        EXPECT_EQ(lineup.requests, (QList<ScreenRequest>{ScreenRequest::gameLineup(true)}));
    }
    EXPECT_EQ(g_CurrentGameIndex, 1);
    EXPECT_EQ(g_CurrentTournamentIndex, -1);
    settle();
    ASSERT_NE(base->currentScreen(), nullptr);
    EXPECT_EQ(base->currentScreen()->screenId(), ScreenId::GameLineup);
    EXPECT_TRUE(bar->isHidden());
    base->ReturnFromGameSlot();
    openFromLeagueMenu();
    schedule = screen();
    ASSERT_NE(schedule, nullptr);

    // VIEW on the playoff game: its preview, with its tournament selected.
    {
        PassingScreenNavigator preview;
        QTest::mouseClick(shownButton(schedule->grid()->cells().at(3)), Qt::LeftButton);
        EXPECT_EQ(preview.requests, (QList<ScreenRequest>{ScreenRequest::gamePreview()}));
    }
    EXPECT_EQ(g_CurrentGameIndex, 1);
    EXPECT_EQ(g_CurrentTournamentIndex, day().playoffs->m_iId);
    settle();
    ASSERT_NE(base->currentScreen(), nullptr);
    EXPECT_EQ(base->currentScreen()->screenId(), ScreenId::GamePreview);
    base->ReturnFromGameSlot();
    openFromLeagueMenu();
    schedule = screen();
    ASSERT_NE(schedule, nullptr);
    auto report = std::make_unique<PassingScreenNavigator>();

    // REPORT on a played game of yesterday, and on the played All-Star game.
    QTest::mouseClick(stepButton("PREV DAY"), Qt::LeftButton);
    QTest::mouseClick(shownButton(schedule->grid()->cells().at(1)), Qt::LeftButton);
    EXPECT_EQ(report->requests, (QList<ScreenRequest>{ScreenRequest::boxscore(false)}));
    EXPECT_EQ(g_CurrentGameIndex, 5);
    EXPECT_EQ(g_CurrentTournamentIndex, -1);
    settle();
    ASSERT_NE(base->currentScreen(), nullptr);
    EXPECT_EQ(base->currentScreen()->screenId(), ScreenId::Boxscore) << "the box score of the game";

    // Today's schedule again: the played All-Star game's report.
    day().league->m_lAllStarGames.at(0)->m_bPlayed = true;
    openFromLeagueMenu();
    schedule = screen();
    ASSERT_NE(schedule, nullptr);
    report->clear();
    const GameLabel* allStar = schedule->grid()->cells().back();
    ASSERT_EQ(allStar->m_iGameType, GAME_ALL_STAR);
    ASSERT_NE(shownButton(allStar), nullptr);
    EXPECT_EQ(shownButton(allStar)->text(), QStringLiteral("REPORT"));
    QTest::mouseClick(shownButton(allStar), Qt::LeftButton);
    EXPECT_EQ(report->requests, (QList<ScreenRequest>{ScreenRequest::boxscore(true)})) << "the All-Star game's report";
    settle();
    ASSERT_NE(base->currentScreen(), nullptr);
    EXPECT_EQ(base->currentScreen()->screenId(), ScreenId::Boxscore);
    report.reset();
    openFromLeagueMenu();
    schedule = screen();
    ASSERT_NE(schedule, nullptr);

    // The league family's pages go by the top bar: the draft screen, the rules sheet and the league's rosters
    // replace it.
    PassingScreenNavigator navigator;
    schedule->openLeagueDraftSlot();
    settle();
    EXPECT_EQ(navigator.count(ScreenRequest::draft().screen), 1);
    ASSERT_NE(base->currentScreen(), nullptr);
    EXPECT_EQ(base->currentScreen()->screenId(), ScreenId::Draft) << "the draft screen";
    openFromLeagueMenu();
    schedule = screen();
    ASSERT_NE(schedule, nullptr);
    schedule->openLeagueInfoSlot();
    settle();
    EXPECT_EQ(navigator.count(ScreenRequest::leagueInfo().screen), 1);
    ASSERT_NE(base->currentScreen(), nullptr);
    EXPECT_EQ(base->currentScreen()->screenId(), ScreenId::LeagueInfo);
    openFromLeagueMenu();
    schedule = screen();
    ASSERT_NE(schedule, nullptr);
    schedule->openLeagueRosterSlot();
    settle();
    ASSERT_EQ(navigator.count(ScreenRequest::leagueRoster().screen), 1);
    EXPECT_EQ(navigator.last(), ScreenRequest::leagueRoster(-5).withStrip());
    ASSERT_NE(base->currentScreen(), nullptr);
    EXPECT_EQ(base->currentScreen()->screenId(), ScreenId::LeagueRoster);
    openFromLeagueMenu();
    schedule = screen();
    ASSERT_NE(schedule, nullptr);
    // The standings exist: their request replaces the schedule.
    schedule->openLeagueStandingsSlot();
    settle();
    EXPECT_EQ(navigator.count(ScreenRequest::standings().screen), 1);
    ASSERT_NE(base->currentScreen(), nullptr);
    EXPECT_EQ(base->currentScreen()->screenId(), ScreenId::Standings);
}

TEST_F(ScheduleScreenTest, NamesThatNameNothingGiveAnEmptyPage)
{
    // A league index past the list.
    g_CurrentLeagueId = 99;
    openScreen(ScreenRequest::schedule(false).withStrip());
    settle();
    ASSERT_NE(screen(), nullptr);
    EXPECT_TRUE(screen()->grid()->cells().empty());
    EXPECT_EQ(screen()->gameCount(), 0);
    EXPECT_EQ(screen()->grid()->height(), screen()->scrollArea()->height()) << "the empty area is filled";
    ASSERT_NE(screen()->grid()->noGamesLabel(), nullptr);
    EXPECT_EQ(screen()->grid()->noGamesLabel()->text(), QStringLiteral("No games scheduled"));

    // A date that is no date: every step keeps it so, and the page stays empty.
    g_CurrentLeagueId = uint16_t(day().leagueIndex);
    screen()->retarget(ScreenSubject::selection());  // as the shell does for a new selection
    g_ScheduleDate = QDate();
    for (const char* button : {"NEXT DAY", "PREV WEEK", "NEXT MONTH"}) {
        QTest::mouseClick(stepButton(button), Qt::LeftButton);
        EXPECT_FALSE(g_ScheduleDate.isValid());
        EXPECT_EQ(screen()->dateLabel()->text(), QStringLiteral("- / - / -"));
        EXPECT_TRUE(screen()->grid()->cells().empty());
    }

    // A league without games and a tournament without rounds or games.
    g_ScheduleDate = today();
    qDeleteAll(day().league->m_lGames);
    day().league->m_lGames.clear();
    qDeleteAll(day().league->m_lAllStarGames);
    day().league->m_lAllStarGames.clear();
    screen()->updateScreen();
    EXPECT_EQ(cellKeys(), (QList<QList<int>>{{-1, 0, 1}, {-1, 2, 0}}));
    qDeleteAll(day().national->m_lGames);
    day().national->m_lGames.clear();
    g_CurrentTournamentIndex = day().national->m_iId;
    screen()->setTournamentMode(true);
    screen()->updateScreen();
    EXPECT_TRUE(screen()->grid()->cells().empty());
}

namespace {

class ScheduleScreenOnX : public ScheduleScreenBase, public ::testing::WithParamInterface<QSize>
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
};

}  // namespace

TEST_P(ScheduleScreenOnX, ADayWithSeveralGamesPassesTheLayoutCheck)
{
    const QSize size = GetParam();
    startWindow(size.width() == 1440 ? QSize(1920, 1080) : size);
    ASSERT_EQ(window->size(), size);
    openFromLeagueMenu();
    ASSERT_NE(screen(), nullptr);
    // Today's games with their buttons, yesterday's results, today's national-team games.
    const struct
    {
        const char* name;
        int daysBack;
        bool tournament;
    } pages[] = {{"schedule", 0, false}, {"schedule_results", 1, false}, {"schedule_tournament", 0, true}};
    for (const auto& page : pages) {
        g_ScheduleDate = today().addDays(-page.daysBack);
        g_CurrentTournamentIndex = page.tournament ? day().national->m_iId : -1;
        screen()->setTournamentMode(page.tournament);
        screen()->updateScreen();
        for (int i = 0; i < 5; ++i) {
            settle();
            QTest::qWait(20);
        }
        ASSERT_FALSE(screen()->grid()->cells().empty());
        const QPixmap picture = window->grab();
        ASSERT_FALSE(picture.isNull());
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                             QStringLiteral("/%1_%2x%3.png").arg(QLatin1String(page.name)).arg(size.width()).arg(size.height());
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
        // The screen under the top bar, whose league panel stays open as the game was entered.
        const QStringList problems = rkv_test::layoutProblems(screen());
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ScheduleScreenOnX, ::testing::Values(QSize(1440, 900), QSize(1280, 768)));

namespace {

class ScheduleEmptyDayOnX : public ScheduleScreenBase, public ::testing::WithParamInterface<QSize>
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
};

}  // namespace

// A week ahead the small league plays nothing: the page says "No games scheduled" where the boxes would be.
TEST_P(ScheduleEmptyDayOnX, ADayWithoutGamesSaysSo)
{
    const QSize size = GetParam();
    if (size.width() == 1920) {
        // The whole screen, as the display-mode preference "full screen" gives it from the next start on.
        fx.screen = fx.available = QSize(1920, 1080);
        ASSERT_TRUE(fx.start());
        g_CSettings->windowed = false;
        ASSERT_TRUE(writeSettingsFile());
        fx.stop();
    }
    startWindow(QSize(1920, 1080));
    settle();
    ASSERT_EQ(window->size(), size);
    openFromLeagueMenu();
    ASSERT_NE(screen(), nullptr);
    g_ScheduleDate = today().addDays(6);
    screen()->updateScreen();
    for (int i = 0; i < 5; ++i) {
        settle();
        QTest::qWait(20);
    }
    ASSERT_TRUE(screen()->grid()->cells().empty());
    const QLabel* none = screen()->grid()->noGamesLabel();
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->isVisible());
    EXPECT_GE(none->width(), none->sizeHint().width()) << "the whole line is shown";
    const QPixmap picture = window->grab();
    const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                         QStringLiteral("/schedule_no_games_%1x%2.png").arg(size.width()).arg(size.height());
    EXPECT_TRUE(picture.save(path)) << path.toStdString();
    const QStringList problems = rkv_test::layoutProblems(screen());
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ScheduleEmptyDayOnX, ::testing::Values(QSize(1920, 1080), QSize(1440, 900)));
