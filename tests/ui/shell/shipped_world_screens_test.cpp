// The first screens of a new game from the shipped opening world, as the user meets them: the home screen's
// standings box numbers every row, the roster shows every player's flag and no goalie carries a heat tag he has not
// earned, and the standings screen's top bar shows the user's league; on the X server, pictures at both sizes.
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "app/navigation/upper_area_texts.h"
#include "app/shell/screen_base.h"
#include "database/database.h"
#include "engine/sim.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_request.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/settings.h"
#include "foundation/settings_file.h"
#include "foundation/user_messages.h"
#include "support/shipped_save.h"
#include "support/test_environment.h"
#include "support/widgets/dialog_controls.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/load_game_dialog.h"
#include "ui/navigation/button_label.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/home/home_screen.h"
#include "ui/screens/roster/roster_screen.h"
#include "ui/screens/standings/standings_screen.h"
#include "ui/screens/world/world_ranking_screen.h"
#include "ui/screens/world/world_screen.h"
#include "world/nation.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/home_box.h"
#include "ui/widgets/table.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

// Delivers pending deferred deletes for all objects at once, as no event loop is running to do it.
// Without this, a lookup after a change of screen could still find widgets of the closed one. It
// does not handle paint or other events.
void settleShippedWorldScreens()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Takes the first active club of league 0 in list order, skipping empty slots, and gives -1 if
// there is none. It is meaningful only once a game is loaded.
int32_t firstTopLeagueClubShippedWorldScreens()
{
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team && team->active && team->leagueId == 0)
            return team->id;
    return -1;
}

// The helpers build on one another: startProgram, then newGame, then loadGame, then the checks. An
// ASSERT inside a helper leaves that helper only, so callers wrap the calls in
// ASSERT_NO_FATAL_FAILURE to stop the test as well.
class ShippedWorldScreens : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // TearDown also runs after a skipped SetUp or a failed start, when base is still null. The
        // dialog is closed and really deleted before the program is stopped.
        if (base && base->currentDialog())
            base->closeDialog();
        settleShippedWorldScreens();
        fx.stop();
    }

    void startProgram(const QSize& size = QSize())
    {
        // A default QSize is invalid and selects the plain start; a valid one asks for a window of
        // that size.
        window = size.isValid() ? fx.startForWindow(size) : fx.start();
        ASSERT_NE(window, nullptr);
        base = fx.baseScreen();
        ASSERT_NE(base, nullptr);
        // Clears away the dialog that may be up after the start, so the checks begin from a window
        // without one.
        base->closeDialog();
        settleShippedWorldScreens();
        bar = base->upperArea();
        ASSERT_NE(bar, nullptr);
    }

    template <class Screen>
    Screen* current() const
    {
        // Gives null both when no screen is on view and when the one on view is of another class,
        // so a non-null result proves which screen is open.
        return qobject_cast<Screen*>(base->currentScreen());
    }

    // The new game of the shipped quick start, from the run's shared save of it, in the saved games.
    void newGame()
    {
        QString error;
        // Puts the save in place without loading it. The folder is kept in the fixture, so a later
        // start in the same test can load it again.
        gameFolder = rkv_test::placeShippedSave(&error);
        ASSERT_FALSE(gameFolder.isEmpty()) << qPrintable(error);
    }

    void loadGame()
    {
        base->openDialog(DialogRequest::loadGame());
        auto* dialog = qobject_cast<LoadGameDialog*>(base->currentDialog());
        ASSERT_NE(dialog, nullptr);
        // Emits the dialog's own signal with the chosen folder, as if the user had picked the
        // game, so loading takes the program's normal road. The home screen is expected as soon as
        // the emit has returned.
        emit dialog->closeLoadGameDialog(gameFolder);
        settleShippedWorldScreens();
        ASSERT_NE(current<HomeScreen>(), nullptr);
        // The club is looked up after loading, because the team list belongs to the loaded game.
        club = firstTopLeagueClubShippedWorldScreens();
        ASSERT_EQ(g_CurrentTeam, club);
    }

    // The home box's table that lists the standings.
    Table* standingsBox() const
    {
        // Recognises the table by its headings in columns 0 and 3, so it does not matter which box
        // lists the standings. The home screen must be on view; null means no table matched.
        for (HomescreenLabel* box : current<HomeScreen>()->findChildren<HomescreenLabel*>())
            for (Table* table : box->findChildren<Table*>())
                if (table->headerItem()->text(0) == QLatin1String("POS") &&
                    table->headerItem()->text(3) == QLatin1String("GP"))
                    return table;
        return nullptr;
    }

    void checkHomeStandings()
    {
        Table* table = standingsBox();
        ASSERT_NE(table, nullptr);
        // Makes sure the loop below has rows to check. A blank position reads as 0 and fails in
        // any row, since the first row must show 1.
        ASSERT_GT(table->topLevelItemCount(), 2);
        for (int row = 0; row < table->topLevelItemCount(); ++row)
            EXPECT_EQ(table->topLevelItem(row)->data(0, Qt::DisplayRole).toInt(), row + 1) << "row " << row;
    }

    void checkRoster()
    {
        base->openScreen(ScreenRequest::roster());
        settleShippedWorldScreens();
        auto* roster = current<RosterScreen>();
        ASSERT_NE(roster, nullptr);
        PlayerTable* table = roster->table();
        ASSERT_NE(table, nullptr);
        ASSERT_GT(table->topLevelItemCount(), 10);
        int goalies = 0;
        for (int row = 0; row < table->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = table->topLevelItem(row);
            // The flag is a label set into column 4, not item text, so it has to be fetched as the
            // cell's widget.
            auto* flag = qobject_cast<QLabel*>(table->itemWidget(item, 4));
            ASSERT_NE(flag, nullptr) << "row " << row;
            EXPECT_TRUE(!flag->pixmap(Qt::ReturnByValue).isNull()) << qPrintable(item->text(2));
            EXPECT_FALSE(flag->toolTip().isEmpty()) << qPrintable(item->text(2));
            // Column 19 carries the player's id as text and leads from the row back to the player.
            const CPlayer* player = CPlayer::get(item->text(19).toInt());
            ASSERT_NE(player, nullptr) << "row " << row;
            if (player->Position == POSITION_GOALIE) {
                ++goalies;
                // Only a goalie whose streak counter is 0 must be without the tag; with another
                // value it may appear, so nothing is checked then.
                if (player->StreakCounter == 0) {
                    EXPECT_FALSE(item->text(2).contains(QLatin1String("(H"))) << qPrintable(item->text(2));
                }
            }
        }
        // Without a goalie in the table the tag check would pass by never running.
        EXPECT_GT(goalies, 0);
    }

    void checkStandings()
    {
        base->openScreen(ScreenRequest::standings(-1));
        settleShippedWorldScreens();
        ASSERT_NE(current<StandingsScreen>(), nullptr);
        const CTeam* team = CTeam::get(club);
        ASSERT_NE(team, nullptr);
        CLeague* league = CLeague::get(team->GetLeagueId());
        ASSERT_NE(league, nullptr);
        QLabel* logo = bar->bigLogoLabel();
        ASSERT_NE(logo, nullptr);
        ASSERT_TRUE(!logo->pixmap(Qt::ReturnByValue).isNull());
        // QImage treats pictures of different formats as unequal, and a pixmap may keep its pixels
        // in another format than its source. Both sides are brought to one format so that size and
        // pixels decide.
        EXPECT_EQ(logo->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32),
                  league->GetLogo().convertToFormat(QImage::Format_ARGB32));
    }

    // Only the sized runs on the X server keep pictures (`name` ends with the size).
    void picture(const QString& name)
    {
        // Both conditions must hold. visitAll appends its suffix to the names, so a suffix such as
        // 1440x900.png leads to a file while a name without the ending is passed over.
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !name.endsWith(QLatin1String(".png")))
            return;
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
        const QPixmap shot = window->grab();
        ASSERT_FALSE(shot.isNull());
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() + QLatin1Char('/') + name;
        EXPECT_TRUE(shot.save(path)) << path.toStdString();
        // The picture shows the whole window, but the layout check covers the screen on view, not
        // the top bar.
        const QStringList problems = rkv_test::layoutProblems(base->currentScreen());
        EXPECT_TRUE(problems.isEmpty()) << qPrintable(name) << ":\n" << problems.join('\n').toStdString();
    }

    void visitAll(const QString& suffix)
    {
        // The home check comes first because loading leaves the home screen on view; the later
        // steps open their own screens.
        ASSERT_NO_FATAL_FAILURE(checkHomeStandings());
        picture(QStringLiteral("shipped_home_") + suffix);
        ASSERT_NO_FATAL_FAILURE(checkRoster());
        picture(QStringLiteral("shipped_roster_") + suffix);
        ASSERT_NO_FATAL_FAILURE(checkStandings());
        picture(QStringLiteral("shipped_standings_") + suffix);
        // The world's two pages: a row for every nation, and one for every ranked nation of the current year.
        openScreen(ScreenRequest::world());
        settleShippedWorldScreens();
        ASSERT_NE(current<WorldScreen>(), nullptr);
        EXPECT_EQ(current<WorldScreen>()->table()->topLevelItemCount(), g_NationList.size());
        picture(QStringLiteral("shipped_world_") + suffix);
        openScreen(ScreenRequest::worldRanking());
        settleShippedWorldScreens();
        ASSERT_NE(current<WorldRankingScreen>(), nullptr);
        // The ranking may list fewer nations than the world page, so the test asks just for some
        // rows, not for one per nation.
        EXPECT_GT(current<WorldRankingScreen>()->table()->topLevelItemCount(), 0);
        picture(QStringLiteral("shipped_world_ranking_") + suffix);
    }

    rkv_test::ShellFixture fx;
    Main* window = nullptr;
    BaseScreen* base = nullptr;
    UpperArea* bar = nullptr;
    QString gameFolder;
    int32_t club = -1;
};

class ShippedWorldScreensOnX : public ShippedWorldScreens
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
};

}  // namespace

TEST_F(ShippedWorldScreens, HomeRosterAndStandingsOfANewGame)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(newGame());
    ASSERT_NO_FATAL_FAILURE(loadGame());
    ASSERT_NO_FATAL_FAILURE(visitAll(QString()));
}

TEST_F(ShippedWorldScreensOnX, HomeRosterAndStandingsAtBothSizes)
{
    ASSERT_NO_FATAL_FAILURE(startProgram(QSize(1440, 900)));
    ASSERT_NO_FATAL_FAILURE(newGame());
    ASSERT_NO_FATAL_FAILURE(loadGame());
    ASSERT_NO_FATAL_FAILURE(visitAll(QStringLiteral("1440x900.png")));
    // The setting is saved before the program stops so that the next start reads it from the file.
    // The saved game is still in place, so only loadGame is repeated. Window, base and bar are
    // stale after stop() until startProgram sets them again.
    g_CSettings->windowed = false;
    ASSERT_TRUE(writeSettingsFile());
    fx.stop();
    ASSERT_NO_FATAL_FAILURE(startProgram(QSize(1920, 1080)));
    ASSERT_NO_FATAL_FAILURE(loadGame());
    ASSERT_NO_FATAL_FAILURE(visitAll(QStringLiteral("1920x1080.png")));
}

TEST_F(ShippedWorldScreens, ExploreGameWorldCountsTheLeaguesAndClubsOfTheirNations)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(newGame());
    ASSERT_NO_FATAL_FAILURE(loadGame());
    // What the screen should show: each active league and club counted for the nation it lies in.
    int activeLeagues = 0;
    // The expected totals are counted from the world's own lists, independently of the table, and
    // empty slots are skipped.
    for (const CLeague* league : qAsConst(g_LeagueList))
        if (league && league->IsActive())
            ++activeLeagues;
    int activeClubs = 0;
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team && team->IsActive())
            ++activeClubs;
    ASSERT_GT(activeLeagues, 1);
    openScreen(ScreenRequest::world().withStrip());
    settleShippedWorldScreens();
    auto* screen = current<WorldScreen>();
    ASSERT_NE(screen, nullptr);
    Table* table = screen->table();
    ASSERT_EQ(table->topLevelItemCount(), g_NationList.size());
    int leagues = 0;
    int clubs = 0;
    bool canadaHasClubs = false;
    for (int row = 0; row < table->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = table->topLevelItem(row);
        // Thousands separators are removed first, because toInt rejects them: "1,204" would read
        // as 0, without the comma it gives 1204. text() returns a copy, so the table is not
        // changed.
        leagues += item->text(6).remove(QLatin1Char(',')).toInt();
        clubs += item->text(7).remove(QLatin1Char(',')).toInt();
        if (item->text(0) == QLatin1String("Canada"))
            canadaHasClubs = item->text(7).remove(QLatin1Char(',')).toInt() > 0;
    }
    // Equal totals show that nothing is left out or counted twice overall, but not that a club
    // stands in the right row. The check on Canada adds one known placement.
    EXPECT_EQ(leagues, activeLeagues);
    EXPECT_EQ(clubs, activeClubs);
    EXPECT_TRUE(canadaHasClubs);
}

// The INTERNATIONAL tab: its menu opens over the club's page, the tab stays the lit one and the top bar keeps one
// set of colours.
TEST_F(ShippedWorldScreensOnX, TheInternationalTabOpensItsMenuAtBothSizes)
{
    for (const QSize size : {QSize(1440, 900), QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        // The window is null on the first pass, so saving the setting and stopping the program
        // happen only between the two sizes.
        if (window) {
            g_CSettings->windowed = false;
            ASSERT_TRUE(writeSettingsFile());
            fx.stop();
        }
        ASSERT_NO_FATAL_FAILURE(startProgram(size));
        if (gameFolder.isEmpty()) {
            ASSERT_NO_FATAL_FAILURE(newGame());
        }
        ASSERT_NO_FATAL_FAILURE(loadGame());
        const QString suffix = QStringLiteral("%1x%2.png").arg(size.width()).arg(size.height());
        picture(QStringLiteral("shipped_international_before_") + suffix);
        bar->menuButton(4)->click();
        settleShippedWorldScreens();
        picture(QStringLiteral("shipped_international_") + suffix);
        // The tab of the open menu is the one lit, in the colours of the national team on view (once those of the
        // club whose id its index is); the other four share the plain style.
        ASSERT_TRUE(g_NationalTeamsView);
        // While the national teams are on view, g_CurrentTeam is an index into them and not a club
        // id, so it must be looked up with getNational.
        const CTeam* nationalTeam = CTeam::getNational(g_CurrentTeam);
        ASSERT_NE(nationalTeam, nullptr);
        // The style is kept for a second comparison after the roster has been opened, which shows
        // that changing the screen does not move the highlight.
        const QString lit = bar->menuButton(4)->styleSheet();
        EXPECT_EQ(lit, tabStylesFor(nationalTeam->GetPrimaryColor(), nationalTeam->GetSecondaryColor()).selected);
        for (int tab = 0; tab < 4; ++tab) {
            EXPECT_NE(bar->menuButton(tab)->styleSheet(), lit) << "tab " << tab;
            EXPECT_EQ(bar->menuButton(tab)->styleSheet(), bar->menuButton(0)->styleSheet()) << "tab " << tab;
        }
        EXPECT_NE(bar->findChild<QWidget*>(QStringLiteral("UpperAreaMenu")), nullptr);
        // The national team's roster from its menu.
        auto* menu = bar->findChild<QWidget*>(QStringLiteral("UpperAreaMenu"));
        ASSERT_NE(menu, nullptr);
        QPushButton* roster = rkv_test::buttonWithText(menu, QStringLiteral("Roster"));
        ASSERT_NE(roster, nullptr);
        roster->click();
        settleShippedWorldScreens();
        picture(QStringLiteral("shipped_international_roster_") + suffix);
        EXPECT_EQ(bar->menuButton(4)->styleSheet(), lit) << "the INTERNATIONAL tab stays the lit one";
        // A national team's roster strip offers its active roster only: no club's contracts, waivers or lists.
        ASSERT_NE(bar->subMenuStrip, nullptr);
        for (const char* clubList : {"_contractMax", "_protectedList", "_injuryList", "_waiver", "_tradeBlock",
                                     "_shortList", "_reserveList"}) {
            const QPushButton* tab = bar->subMenuStrip->findChild<QPushButton*>(QLatin1String(clubList));
            // A tab may be absent from the strip or present but hidden; either way the user cannot
            // reach it.
            EXPECT_TRUE(!tab || tab->isHidden()) << clubList;
        }
        const QPushButton* active = bar->subMenuStrip->findChild<QPushButton*>(QStringLiteral("_activeRoster"));
        // The counterpart to the loop above: a strip without any tabs would pass that one, so the
        // active roster must exist and be shown.
        ASSERT_NE(active, nullptr);
        EXPECT_FALSE(active->isHidden());
    }
}
