// The team schedule in the running program: opened from the top bar's team menu and the F4 key on a small league
// with played and unplayed games, its rows in date order with the result letters, a team name that asks for the
// roster, a played score that asks for the box score, and the screen rebuilt from the history.
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/screen_requests.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/menus/team_league_menu.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/news/manager_news_screen.h"
#include "ui/screens/schedule/team_schedule_screen.h"
#include "ui/widgets/table.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <QtTest/QTest>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

using rkv_test::FixtureWorld;

// Positions in the schedule table, used both for the item texts and for the link labels fetched by
// cell(). The table has eight columns; 2 and 4 have no name because no test reads them.
enum Column
{
    kDate = 0,
    kType = 1,
    kAwayColumn = 3,
    kHomeColumn = 5,
    kResult = 6,
    kScore = 7
};

// The fixture league's clubs 0 to 3 with club 0 on view. Club 0's games, added out of date order:
//   today + 2  club 3 at club 0, not played
//   today - 3  club 1 at club 0, 4-3 in overtime
//   today - 5  club 0 at club 3, 5-1
//   today - 1  club 0 at club 2, 2-2
// and one game without club 0 (club 2 at club 1, today).
class TeamSchedule : public ::testing::Test
{
protected:
    // The order matters: the dialog is closed and its pending deletions are flushed first, then
    // the games are added, then the globals choose club 0 and its league, and only then is the top
    // bar refreshed. The tests open the schedule themselves.
    void SetUp() override
    {
        game = std::make_unique<rkv_test::OpenGame>(fx);
        base = game->base;
        ASSERT_NE(base, nullptr);
        base->closeDialog();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (CTeam* team : game->world->teams) {
            // A new QImage has undefined pixels, so each logo is filled before anything can draw
            // it.
            team->logo = std::make_unique<QImage>(30, 30, QImage::Format_ARGB32);
            team->logo->fill(Qt::darkCyan);
        }
        const QDate today = FixtureWorld::kToday;
        // The first club number is the home side and the second the visitor, so 0, 3 is club 3 at
        // club 0. The goals given to play() follow the same order: 1, 5 on the game 3, 0 is a 5-1
        // away win for club 0.
        unplayed = game->addLeagueGame(today.addDays(2), 0, 3);
        overtime = play(game->addLeagueGame(today.addDays(-3), 0, 1), 4, 3, 4);
        play(game->addLeagueGame(today.addDays(-5), 3, 0), 1, 5);
        play(game->addLeagueGame(today.addDays(-1), 2, 0), 2, 2);
        // This game must stay out of club 0's schedule, which is why the tests expect four rows
        // although the league gets five games here.
        play(game->addLeagueGame(today, 1, 2), 3, 0);
        g_CurrentTeam = club(0)->id;
        g_CurrentLeagueId = uint16_t(game->world->league->m_iId);
        // The history is global and outlives a single test, so entries of an earlier test would
        // otherwise be there for BackSlot() to return to.
        resetScreenHistory();
        base->upperArea()->SetUpperArea();
        base->upperArea()->UpdateUpperArea();
    }
    // The screen is closed and really deleted while the game's teams and league still exist; only
    // then does the world go, and the shell last. Resetting the game first could leave a live
    // screen with pointers to deleted clubs.
    void TearDown() override
    {
        base->closeCurrentScreen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        game.reset();
        fx.stop();
    }

    // Plays a game: the goals, and the deciding goal in `lastPeriod` (4 overtime).
    static Game* play(Game* g, int homeGoals, int awayGoals, int lastPeriod = 3)
    {
        g->m_bPlayed = true;
        g->m_nHomeGoals = uint16_t(homeGoals);
        g->m_nAwayGoals = uint16_t(awayGoals);
        // One goal event is added whatever the score, so the events do not add up to the goals; a
        // 2-2 game gets one too. Its period is what sets an overtime game apart from one decided
        // in regular time.
        GameEvent goal;
        goal.m_nKind = 2;
        goal.m_nPeriod = uint16_t(lastPeriod);
        g->AppendEvent(goal);
        return g;
    }
    // Takes a position in the world's team list, not a team id. Comparisons with g_CurrentTeam
    // therefore go through club(i)->id.
    CTeam* club(int i) const { return game->world->teams.at(i); }
    // Null when no screen is open or when another kind of screen is on view, so a null check on it
    // also proves which screen is current.
    TeamScheduleScreen* screen() const { return qobject_cast<TeamScheduleScreen*>(base->currentScreen()); }
    // Needs an open schedule, as screen() is dereferenced unchecked. The result is null when the
    // cell holds no widget or one that is not a QLabel.
    QLabel* cell(int row, int column) const
    {
        Table* table = screen()->table();
        return qobject_cast<QLabel*>(table->itemWidget(table->topLevelItem(row), column));
    }
    // Clicks the link of a cell label as the user does: a press and release over its first characters.
    static void clickLink(QLabel* label)
    {
        // A centred text is hit at half the width, any other 4 pixels from the left edge, where a
        // short text in a wide column still lies. A label 100 by 20 is clicked at (50, 10) or at
        // (4, 10).
        const QPoint at(label->alignment() & Qt::AlignHCenter ? label->width() / 2 : 4, label->height() / 2);
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, at);
    }
    // A failed ASSERT in here leaves only this helper, not the test that called it. The tests
    // therefore check screen() again before they use it.
    void openFromTeamMenu()
    {
        base->upperArea()->OpenLeagueMenu();
        // A widget waiting for deferred deletion is still a child of its parent, and findChild
        // could return it in place of the new menu.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* menu = base->upperArea()->findChild<TeamLeagueMenu*>(QStringLiteral("UpperAreaMenu"));
        ASSERT_NE(menu, nullptr);
        // The team's schedule icon ("schedule_button", "_black" on light team colours); the league's schedule
        // entry has the same caption.
        QPushButton* schedule = nullptr;
        for (QPushButton* button : menu->findChildren<QPushButton*>())
            if (button->objectName().startsWith(QLatin1String("schedule_button")))
                schedule = button;
        ASSERT_NE(schedule, nullptr);
        schedule->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_NE(screen(), nullptr);
        QCoreApplication::processEvents();  // lays out the table's rows and their link labels
    }

    // Declared before game, which is built from it, so it is also destroyed after game if TearDown
    // has not already released both.
    rkv_test::ShellFixture fx;
    std::unique_ptr<rkv_test::OpenGame> game;
    BaseScreen* base = nullptr;
    Game* unplayed = nullptr;
    Game* overtime = nullptr;
};

}  // namespace

TEST_F(TeamSchedule, TheTeamMenuOpensTheClubsGamesInDateOrderWithTheirResults)
{
    openFromTeamMenu();
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->screenId(), ScreenId::TeamSchedule);
    EXPECT_EQ(screen()->objectName(), QStringLiteral("HomeScreen"));
    EXPECT_EQ(screen()->team(), club(0));
    // Looks the table up by object name and then compares it with table(), so both the name and
    // the accessor are pinned to the same widget.
    Table* table = screen()->findChild<Table*>(QStringLiteral("NoHover"));
    ASSERT_EQ(table, screen()->table());
    EXPECT_TRUE(table->isVisibleTo(screen()));
    ASSERT_EQ(table->topLevelItemCount(), 4);
    EXPECT_EQ(table->columnCount(), 8);
    EXPECT_EQ(table->headerItem()->text(kAwayColumn), QStringLiteral("AWAY TEAM"));
    EXPECT_EQ(table->headerItem()->text(kScore), QStringLiteral("SCORE"));

    const QDate today = FixtureWorld::kToday;
    // The expected rows run from the oldest game to the latest, while SetUp adds them as +2, -3,
    // -5, -1; a table in list order would fail here.
    const QDate dates[] = {today.addDays(-5), today.addDays(-3), today.addDays(-1), today.addDays(2)};
    // Results are seen from club 0: the 5-1 win on the road is W, the 4-3 home win in period 4 is
    // OTW, and the unplayed game has a dash.
    const char* results[] = {"W", "OTW", "T", "-"};
    // The visitor's goals come first, like the team columns, so the 4-3 home win reads 3 - 4.
    const char* scores[] = {"5 - 1", "3 - 4", "2 - 2", "-"};
    for (int r = 0; r < 4; ++r) {
        QTreeWidgetItem* item = table->topLevelItem(r);
        EXPECT_EQ(item->text(kDate), shortDateText(dates[r])) << r;
        EXPECT_EQ(item->text(kType), QStringLiteral("Regular Season")) << r;
        EXPECT_EQ(item->text(kResult), QLatin1String(results[r])) << r;
        ASSERT_NE(cell(r, kScore), nullptr) << r;
        // The score must stand directly before the closing anchor tag. For the last row this
        // separates a lone dash from the dash inside a score such as 5 - 1. The unplayed game thus
        // has a link as well, but clicking it asks for nothing.
        EXPECT_TRUE(cell(r, kScore)->text().contains(QLatin1String(scores[r]) + QStringLiteral("</a>"))) << r;
        EXPECT_EQ(cell(r, kAwayColumn)->objectName(), QStringLiteral("table_click")) << r;
    }
    // The overtime winner at home is marked, the visitor is not.
    EXPECT_TRUE(cell(1, kHomeColumn)->text().contains(QStringLiteral("#4E6EFC")));
    EXPECT_TRUE(cell(1, kAwayColumn)->text().contains(QStringLiteral("#3EC6EF")));
    EXPECT_TRUE(cell(1, kHomeColumn)->text().contains(club(0)->GetFullName()));
}

TEST_F(TeamSchedule, TheF4KeyOpensItAndATeamWithoutLeagueShowsNoTable)
{
    // Only a release is sent, without a press, so the shortcut has to act on the key's release.
    QTest::keyRelease(base, Qt::Key_F4);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->table()->topLevelItemCount(), 4);

    // An id that is not the fixture league's. updateScreen() then has to empty the table as well
    // as hide it, so that no rows of the earlier league remain.
    club(0)->leagueId = 77;
    screen()->updateScreen();
    EXPECT_FALSE(screen()->table()->isVisibleTo(screen()));
    EXPECT_EQ(screen()->table()->topLevelItemCount(), 0);
    // The club's league is put back before TearDown closes the screen and takes the world apart.
    club(0)->leagueId = game->world->league->m_iId;
}

TEST_F(TeamSchedule, ATeamNameAsksForItsRosterAndAPlayedScoreForItsBoxScore)
{
    openFromTeamMenu();
    ASSERT_NE(screen(), nullptr);
    // Created after the schedule is open, so the list holds only what the clicks ask for. The
    // requests are also carried out, as the box score on view further down shows.
    auto report = std::make_unique<PassingScreenNavigator>();
    clickLink(cell(3, kScore));  // not played yet
    EXPECT_TRUE(report->requests.isEmpty());
    clickLink(cell(1, kScore));
    // The game's league is the request's subject.
    EXPECT_EQ(report->requests, (QList<ScreenRequest>{
                                    ScreenRequest::boxscore(false).ofLeague(game->world->league->m_iId)}));
    // Ends the recording before the schedule is opened again and before the second navigator is
    // created, so that opening ends up in neither list.
    report.reset();
    // The index counts in the league's own game list, not in the table, whose rows are sorted by
    // date and leave out other clubs' games.
    EXPECT_EQ(g_CurrentGameIndex, game->world->league->m_lGames.indexOf(overtime));
    EXPECT_EQ(g_CurrentTournamentIndex, -1);
    EXPECT_EQ(g_CurrentLeagueId, uint16_t(game->world->league->m_iId));
    EXPECT_EQ(Game::get(g_CurrentLeagueId, g_CurrentTournamentIndex, g_CurrentGameIndex, -1), overtime);
    // The box score of that game is on view; the schedule again for the team link.
    ASSERT_NE(base->currentScreen(), nullptr);
    EXPECT_EQ(base->currentScreen()->screenId(), ScreenId::Boxscore);
    openFromTeamMenu();
    ASSERT_NE(screen(), nullptr);

    // Kept because screen() returns null once the roster is on view. The pointer is valid only
    // until deferred deletions are delivered, so no flush may come between the click and the read
    // of rememberedRow().
    TeamScheduleScreen* schedule = screen();
    PassingScreenNavigator roster;
    // Row 1: club 1 visited club 0.
    QLabel* visitor = cell(1, kAwayColumn);
    ASSERT_TRUE(visitor->text().contains(QStringLiteral("Team#%1").arg(club(1)->id)));
    clickLink(visitor);
    // The club's roster, on the road of BaseScreen's opener (without the strip), with the club as its subject.
    EXPECT_EQ(roster.requests,
              (QList<ScreenRequest>{ScreenRequest::roster(-1, -1).ofClub(club(1)->id).inNationalView(false)}));
    EXPECT_EQ(g_CurrentTeam, club(1)->id);
    // The closed schedule is deleted when control returns to the event loop; the roster of club 1 is on view.
    EXPECT_EQ(schedule->rememberedRow(), 1);
    ASSERT_NE(base->currentScreen(), nullptr);
    EXPECT_EQ(base->currentScreen()->screenId(), ScreenId::Roster);
}

TEST_F(TeamSchedule, BackFromAnotherScreenRebuildsTheScheduleOfItsTeamAtTheRememberedRow)
{
    openFromTeamMenu();
    ASSERT_NE(screen(), nullptr);
    // Club 2, row 2: the link opens club 2's roster, so the schedule's team is no longer on view.
    clickLink(cell(2, kHomeColumn));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(g_CurrentTeam, club(2)->id);
    base->openScreen(ScreenRequest::news(-1, -1, -1));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(qobject_cast<ManagerNewsScreen*>(base->currentScreen()), nullptr);
    // The two newest entries are read below, at count - 1 and count - 2. Opening the news stored
    // the roster, and the roster had stored the schedule before it.
    ASSERT_GE(g_HistoryCount, 2);
    EXPECT_EQ(g_ScreenHistory.at(g_HistoryCount - 1).screenId, ScreenId::Roster);
    // The entry keeps the team's id in value 0 and the clicked row in value 1, which is what the
    // schedule needs to come back for club 0 while club 2 is current. It is a reference into the
    // history, so it is read before BackSlot() is called.
    const ScreenHistoryEntry& stored = g_ScreenHistory.at(g_HistoryCount - 2);
    EXPECT_EQ(stored.screenId, ScreenId::TeamSchedule);
    EXPECT_EQ(historyInt(stored, 0), club(0)->id);
    EXPECT_EQ(historyInt(stored, 1), 2);
    EXPECT_EQ(historyInt(stored, 2), 0);

    // Back past the roster to the schedule.
    base->upperArea()->BackSlot();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(base->currentScreen(), nullptr);
    EXPECT_EQ(base->currentScreen()->screenId(), ScreenId::Roster);
    base->upperArea()->BackSlot();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->team(), club(0));
    // Going back also has to move the current team from club 2 to club 0; otherwise the screen and
    // the rest of the program would be on different clubs.
    EXPECT_EQ(g_CurrentTeam, club(0)->id);
    EXPECT_EQ(screen()->rememberedRow(), 2);
    EXPECT_EQ(screen()->table()->topLevelItemCount(), 4);
}

namespace {

// Skipping in SetUp keeps the test body from running on any platform but xcb. The fixture holds
// nothing; the test builds its own shell and world for each window size.
class TeamScheduleOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
};

QImage ringLogo(const QColor& fill, const QColor& ring)
{
    QImage image(90, 90, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(fill);
    painter.setPen(QPen(ring, 6));
    // The 6 pixel pen reaches 3 pixels beyond the ellipse, so the ring spans 1 to 89 and is not
    // cut off by the 90 pixel image.
    painter.drawEllipse(4, 4, 82, 82);
    return image;
}

}  // namespace

TEST_F(TeamScheduleOnX, AClubsSeasonWithResultsAndComingGames)
{
    const QSize sizes[] = {QSize(1440, 900), QSize(1280, 768)};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        rkv_test::ShellFixture fx;
        Main* window = fx.startForWindow(size);
        ASSERT_EQ(window->size(), size);
        BaseScreen* base = fx.baseScreen();
        base->closeDialog();
        {
            // The inner block makes the world and the database go out of scope before fx.stop(),
            // so every global that points into them is reset at its end.
            FixtureWorld world(6);
            // One fill and ring pair for each of the six clubs. The loop below indexes it by team
            // position, so a larger world needs more pairs.
            const QColor colours[][2] = {{QColor(0, 45, 98), QColor(200, 16, 46)},   {QColor(0, 104, 71), Qt::white},
                                         {QColor(120, 0, 30), QColor(240, 180, 0)},  {QColor(20, 20, 20), QColor(250, 70, 22)},
                                         {QColor(70, 40, 140), QColor(200, 200, 200)}, {QColor(0, 120, 180), Qt::black}};
            for (int i = 0; i < world.teams.size(); ++i)
                world.teams.at(i)->logo = std::make_unique<QImage>(ringLogo(colours[i][0], colours[i][1]));
            DATABASE database(QStringLiteral("Schedule Pictures.lg"));
            database.m_bGameLoaded = true;
            g_DATABASE = &database;
            auto* manager = new CPersonal;
            manager->teamId = world.teams.at(0)->id;
            manager->nationalTeamId = -1;
            manager->humanManager = true;
            g_PersonalList.append(manager);
            g_CurrentManagerIndex = g_PersonalList.size() - 1;
            g_CurrentTeam = world.teams.at(0)->id;
            g_CurrentLeagueId = uint16_t(world.league->m_iId);
            // Twenty games of club 0 every third day around today: the first half played.
            for (int i = 0; i < 20; ++i) {
                auto* g = new Game;
                g->m_iId = world.league->m_lGames.size();
                // Game 0 falls 30 days before today, game 10 on today and game 19 27 days after
                // it. Today's game is already among the unplayed ones.
                g->m_Date = FixtureWorld::kToday.addDays(3 * (i - 10));
                // Runs through clubs 1 to 5 and never gives 0, so club 0 cannot meet itself. Club
                // 0 is at home for even i and away for odd i. The numbers are stored directly as
                // team ids.
                const int opponent = 1 + i % 5;
                g->m_nHomeTeamId = uint16_t(i % 2 ? opponent : 0);
                g->m_nAwayTeamId = uint16_t(i % 2 ? 0 : opponent);
                if (i < 10) {
                    g->m_bPlayed = true;
                    // The home goals run 0 to 5 and start again, while the away goals are 2 each
                    // time, as i * 5 adds nothing modulo 5. That gives ties at i = 2 and 8. Games
                    // 3 and 7 end in period 4: a 3-2 overtime loss for club 0 and a 2-1 overtime
                    // win, both away.
                    g->m_nHomeGoals = uint16_t((i * 7) % 6);
                    g->m_nAwayGoals = uint16_t((i * 5 + 2) % 5);
                    GameEvent goal;
                    goal.m_nKind = 2;
                    goal.m_nPeriod = uint16_t(i % 4 == 3 ? 4 : 3);
                    g->AppendEvent(goal);
                }
                world.league->m_lGames.append(g);
            }
            base->showUpperArea(true);
            base->upperArea()->SetUpperArea();
            base->upperArea()->UpdateUpperArea();
            base->openScreen(ScreenRequest::teamSchedule());
            auto* schedule = qobject_cast<TeamScheduleScreen*>(base->currentScreen());
            ASSERT_NE(schedule, nullptr);
            EXPECT_EQ(schedule->table()->topLevelItemCount(), 20);
            // Gives pending layouts and repaints several rounds, at least 100 ms in all, to settle
            // before the window is grabbed and measured.
            for (int i = 0; i < 5; ++i) {
                QCoreApplication::processEvents();
                QTest::qWait(20);
            }
            const QPixmap picture = window->grab();
            ASSERT_FALSE(picture.isNull());
            const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                                 QStringLiteral("/team_schedule_%1x%2.png").arg(size.width()).arg(size.height());
            EXPECT_TRUE(picture.save(path)) << path.toStdString();
            const QStringList problems = rkv_test::layoutProblems(schedule);
            EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
            base->closeCurrentScreen();
            QCoreApplication::processEvents();
            // processEvents() does not deliver deferred deletions by itself, so they are sent
            // explicitly. The screen has to be gone before the games it lists are deleted.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            qDeleteAll(world.league->m_lGames);
            // qDeleteAll frees the games but leaves their pointers in the list, so the list is
            // emptied before the world is destroyed.
            world.league->m_lGames.clear();
            g_PersonalList.removeAll(manager);
            delete manager;
            // The database lives on this block's stack; the global must not point to it once the
            // block ends.
            g_DATABASE = nullptr;
            g_CurrentManagerIndex = 0;
            g_CurrentTeam = -1;
        }
        fx.stop();
    }
}
