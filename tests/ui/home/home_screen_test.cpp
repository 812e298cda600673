// The home page offscreen: box contents from the settings with their defaults, a content choice that lasts, the
// boxes filled from a small world, and their clicks and links relayed to the framework.
#include "app/navigation/app_globals.h"
#include "app/home/home_boxes.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "support/fixture_world.h"
#include "support/screen_requests.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/shell_fixture.h"
#include "ui/screens/home/home_screen.h"
#include "ui/widgets/home_box.h"
#include "ui/widgets/table.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/personal.h"
#include "foundation/settings.h"
#include "world/shortlist.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/tournaments/tournaments_by_league.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Base fixture for the home page without a shell around it. It swaps in its own settings object, a
// temporary folder and a plain host widget, and puts the globals back afterwards. The world starts
// empty: a test that needs filled boxes calls addManagerWithTeam() before it builds its
// HomeScreen, because the page reads the manager and the settings while it is being built.
class HomePage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rkv_test::resetShellState();
        ASSERT_TRUE(m_prefs.isValid());
        // All six folder entries name the same temporary directory, so whichever entry the
        // settings are saved under, the file lands where a test can look for it and goes away with
        // m_prefs.
        g_FolderList = QStringList{m_prefs.path(), m_prefs.path(), m_prefs.path(),
                                   m_prefs.path(), m_prefs.path(), m_prefs.path()};
        // From here on g_CSettings points at a member of this fixture, so the old pointer must be
        // kept and put back in TearDown, before that member is destroyed.
        m_previousSettings = g_CSettings;
        g_CSettings = &m_settings;
        // Zero stands for a box without a stored choice. The page replaces it with the box's
        // default and writes that back: box 2 goes from 0 to 3, for instance.
        std::fill(std::begin(m_settings.home_content), std::end(m_settings.home_content), uint16_t(0));
        host = std::make_unique<QWidget>();
        host->setGeometry(0, 0, 1280, 720);
        g_ContentX = 0;
        g_ContentY = 0;
        g_UpperAreaHeight = 0;
    }
    void TearDown() override
    {
        // The widgets go first, while the settings, the manager and the club they show still
        // exist.
        host.reset();
        g_CSettings = m_previousSettings;
        // qDeleteAll() deletes the objects but leaves their pointers in the list, so each list has
        // to be cleared right after it.
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        qDeleteAll(g_TeamList);
        g_TeamList.clear();
        g_CurrentManagerIndex = -1;
        rkv_test::resetShellState();
    }
    // Puts one club and one manager into the global lists. The club's id 0 is also its position in
    // the empty g_TeamList, the manager's teamId refers to it, and g_CurrentManagerIndex is the
    // manager's position in g_PersonalList. Called twice it would add a second club with the same
    // id. TearDown deletes both objects.
    void addManagerWithTeam()
    {
        auto* team = new CTeam;
        team->id = 0;
        g_TeamList.append(team);
        auto* manager = new CPersonal;
        manager->teamId = 0;
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = 0;
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    rkv_test::ConnectionGuard guard;
    QTemporaryDir m_prefs;
    CSettings m_settings;
    CSettings* m_previousSettings = nullptr;
    std::unique_ptr<QWidget> host;
};

}  // namespace

TEST_F(HomePage, DefaultsGoIntoTheSettingsAndBoxOneKeepsTheNextGame)
{
    // Two stored choices with different fates: the 9 for box 1 is overwritten, since that box
    // keeps the next game, while the 18 for box 3 is respected. The other five entries are still 0
    // and take their defaults.
    m_settings.home_content[0] = 9;
    m_settings.home_content[2] = 18;
    addManagerWithTeam();
    HomeScreen screen(host.get());
    const uint16_t expected[kHomeBoxCount] = {1, 3, 18, 6, 4, 2, 7};
    // The expected places are computed from the screen's own size, so the test holds for whatever
    // size the page takes and fixes no pixel numbers.
    const QVector<QRect> places = homeBoxGeometry(screen.width(), screen.height());
    for (int box = 1; box <= kHomeBoxCount; ++box) {
        EXPECT_EQ(m_settings.home_content[box - 1], expected[box - 1]) << box;
        ASSERT_NE(screen.box(box), nullptr);
        EXPECT_EQ(screen.box(box)->content(), expected[box - 1]) << box;
        EXPECT_EQ(screen.box(box)->geometry(), places.at(box - 1)) << box;
        // The fixture never shows the host, so isVisible() would be false for the boxes whatever
        // the page did. isHidden() tells the state the box itself was given.
        EXPECT_FALSE(screen.box(box)->isHidden()) << box;
        auto* dropDown = screen.box(box)->findChild<QPushButton*>(QStringLiteral("drop_down_home"));
        ASSERT_NE(dropDown, nullptr);
        // Box 1 has the button too, but hidden, because its content cannot be chosen. The other
        // six show it.
        EXPECT_EQ(dropDown->isHidden(), box == 1) << box;
    }
    EXPECT_EQ(screen.objectName(), QStringLiteral("HomeScreen"));
    EXPECT_EQ(g_CurrentTeam, 0);
}

// No manager is added, so there is no club to fill the boxes for. They must still exist, as box()
// is dereferenced for each number, but stay hidden.
TEST_F(HomePage, WithoutAManagerTheBoxesWaitHidden)
{
    HomeScreen screen(host.get());
    for (int box = 1; box <= kHomeBoxCount; ++box)
        EXPECT_TRUE(screen.box(box)->isHidden()) << box;
}

TEST_F(HomePage, AContentChoiceIsStoredAndSurvivesARebuild)
{
    addManagerWithTeam();
    {
        // The inner scope destroys this screen before the second one is built. The second can then
        // learn the choice only from the settings, not from a widget that is still alive.
        HomeScreen screen(host.get());
        HomescreenLabel* box = screen.box(5);
        QMenu* menu = box->findChild<QPushButton*>(QStringLiteral("drop_down_home"))->menu();
        ASSERT_NE(menu, nullptr);
        QAction* finances = nullptr;
        // The entry is looked for by the content code in its data, not by its caption. This loop
        // sees only the top level of the menu; menuAction() of the other fixture also looks into
        // submenus.
        for (QAction* action : menu->actions())
            if (action->data().toInt() == HOME_FINANCES)
                finances = action;
        ASSERT_NE(finances, nullptr);
        // trigger() runs the connected slots before it returns, so the box, the settings and the
        // new widgets can be checked at once. Box 5 is stored at index 4.
        finances->trigger();
        EXPECT_EQ(box->content(), HOME_FINANCES);
        EXPECT_EQ(m_settings.home_content[4], HOME_FINANCES);
        // This label belongs to the finances content alone, so finding it proves that the widgets
        // were built and not just the code changed.
        EXPECT_NE(box->findChild<QLabel*>(QStringLiteral("SalaryCapSpare")), nullptr);
    }
    // Both screens share m_settings in memory, so the rebuild alone would not show that anything
    // was saved. The file in the temporary folder does.
    EXPECT_TRUE(QFile::exists(m_prefs.filePath(QStringLiteral("settings.dat"))));
    HomeScreen again(host.get());
    EXPECT_EQ(again.box(5)->content(), HOME_FINANCES);
    // Without a cap the cap rows read "-".
    EXPECT_EQ(again.box(5)->findChild<QLabel*>(QStringLiteral("SalaryCapSpare"))->text(), QStringLiteral("-"));
}

TEST_F(HomePage, TaskLinksReachTheFramework)
{
    addManagerWithTeam();
    HomeScreen screen(host.get());
    HomescreenLabel* tasks = screen.box(7);
    ASSERT_EQ(tasks->content(), HOME_TASKS);
    auto* text = tasks->findChild<QLabel*>(QStringLiteral("transparent"));
    ASSERT_NE(text, nullptr);
    // The space at the end closes the unquoted href value. Without it a longer target such as
    // page#0;-10 would match as well.
    EXPECT_TRUE(text->text().contains(QStringLiteral("href=page#0;-1 ")));
    QSignalSpy links(&screen, SIGNAL(openLabelLink(QString)));
    // Stands for a click on the link. The label's signal has to travel through the box to the
    // screen with its text unchanged, and exactly once: a second connection on the way would make
    // two entries.
    emit text->linkActivated(QStringLiteral("page#0;-1"));
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links.at(0).at(0).toString(), QStringLiteral("page#0;-1"));
}

namespace {

// A small world with a manager in control of its first club, games played yesterday and coming, and a shortlist.
class HomePageInAWorld : public HomePage
{
protected:
    void SetUp() override
    {
        // The base set-up goes first because it resets the shell's state and installs the test
        // settings; the world and its manager are then put on top of that.
        HomePage::SetUp();
        world = std::make_unique<rkv_test::FixtureWorld>(4);
        world->generateRosters();
        auto* manager = new CPersonal;
        manager->teamId = world->teams.at(0)->id;
        manager->shortlists.append(new Shortlist(QStringLiteral("Targets")));
        // One player each from the second and third club, so the shortlist box has two rows to
        // show.
        manager->shortlists.at(0)->players = {world->rosterOf(world->teams.at(1)).at(0)->id,
                                              world->rosterOf(world->teams.at(2)).at(0)->id};
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = 0;
        const QDate today = rkv_test::FixtureWorld::kToday;
        // Yesterday's game is added first and so gets id 0. The second club is at home and wins 4
        // to 2 against the manager's club.
        addGame(today.addDays(-1), 1, 0, true);
        // Twelve coming games, one a day, each with the manager's club: on odd days it is at home
        // to club 3, on even days away at club 2. Tomorrow's game gets id 1. There are more games
        // than the ten rows box 1 lists, so its limit shows.
        for (int day = 1; day <= 12; ++day)
            addGame(today.addDays(day), day % 2 ? 0 : 2, day % 2 ? 3 : 0, false);
    }
    // Replaces HomePage::TearDown() and does not call it: the base deletes what is in g_TeamList,
    // while here the clubs are left to the world. Whatever the base puts back must therefore be
    // repeated here.
    void TearDown() override
    {
        host.reset();
        // The games were created by addGame(), so they are deleted here while the league that
        // lists them still exists. Clearing the list leaves the world no dangling pointers to meet
        // when it goes.
        qDeleteAll(world->league->m_lGames);
        world->league->m_lGames.clear();
        // The shortlists are reached through the manager, so they have to go before he does.
        qDeleteAll(g_PersonalList.first()->shortlists);
        g_PersonalList.first()->shortlists.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        g_CurrentManagerIndex = -1;
        world.reset();
        g_CSettings = m_previousSettings;
        rkv_test::resetShellState();
    }
    // Appends a game to the league. home and away are positions in world->teams, not club ids. The
    // game's id is the length of the list before the append, so id and position agree, and the
    // score links used further down rely on that. A played game always ends 4 to 2 for the home
    // side.
    void addGame(const QDate& date, int home, int away, bool played)
    {
        auto* game = new Game;
        game->m_Date = date;
        game->m_iId = world->league->m_lGames.size();
        game->m_iLeagueId = world->league->m_iId;
        game->m_nHomeTeamId = uint16_t(world->teams.at(home)->id);
        game->m_nAwayTeamId = uint16_t(world->teams.at(away)->id);
        game->m_bPlayed = played;
        game->m_nHomeGoals = played ? 4 : 0;
        game->m_nAwayGoals = played ? 2 : 0;
        world->league->m_lGames.append(game);
    }
    static Table* tableOf(HomescreenLabel* box) { return box->findChild<Table*>(); }
    // Finds the drop-down entry with the given data, or returns nullptr. Submenus are searched one
    // level deep, and an entry that only opens a submenu is never returned itself, even if its own
    // data matches. With equal data the first entry in menu order wins. The box must have its
    // drop-down button with a menu attached.
    static QAction* menuAction(HomescreenLabel* box, int data)
    {
        QMenu* menu = box->findChild<QPushButton*>(QStringLiteral("drop_down_home"))->menu();
        for (QAction* action : menu->actions()) {
            if (action->menu())
                for (QAction* inner : action->menu()->actions())
                    if (inner->data().toInt() == data)
                        return inner;
            if (action->data().toInt() == data && !action->menu())
                return action;
        }
        return nullptr;
    }

    std::unique_ptr<rkv_test::FixtureWorld> world;
};

}  // namespace

TEST_F(HomePageInAWorld, EveryBoxIsFilledFromTheWorld)
{
    HomeScreen screen(host.get());
    // Box 1: the next game tomorrow, both sides and the coming schedule.
    HomescreenLabel* next = screen.box(1);
    EXPECT_TRUE(next->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"))->text().endsWith(
        QStringLiteral("(TOMORROW)")));
    // The middle label of the two sides and the "none" text stand in for each other: with a coming
    // game the first shows and the second is hidden, and without one it is the reverse.
    EXPECT_FALSE(next->findChild<QLabel*>(QStringLiteral("_homescreen_bold"))->isHidden());
    EXPECT_TRUE(next->findChild<QLabel*>(QStringLiteral("NextGameNone"))->isHidden());
    EXPECT_TRUE(next->findChild<QLabel*>(QStringLiteral("_link_home"))->text().contains(QStringLiteral("href=team#")));
    EXPECT_NE(next->findChild<QLabel*>(QStringLiteral("ArenaValue"))->text(), QString());
    ASSERT_NE(tableOf(next), nullptr);
    // Ten rows although twelve games are coming: the schedule in the box is cut off.
    EXPECT_EQ(tableOf(next)->topLevelItemCount(), 10);
    EXPECT_TRUE(tableOf(next)->isHeaderHidden());

    // Box 2: yesterday's scores with its team and score links.
    Table* scores = tableOf(screen.box(2));
    ASSERT_NE(scores, nullptr);
    EXPECT_EQ(scores->objectName(), QStringLiteral("NoHover"));
    ASSERT_EQ(scores->topLevelItemCount(), 1);
    // The score is a label set into column 4, not the item's text, because it carries a link. It
    // has to be fetched with itemWidget().
    auto* score = qobject_cast<QLabel*>(scores->itemWidget(scores->topLevelItem(0), 4));
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->objectName(), QStringLiteral("table_click"));
    // The away side's goals come first: the fixture's game ended 4 to 2 for the home side and
    // reads "2 - 4".
    EXPECT_TRUE(score->text().contains(QStringLiteral(">2 - 4</a>")));

    // Box 6: the standings of the four clubs; box 4 the news (no inbox in this world); box 5 the waivers.
    Table* standings = tableOf(screen.box(6));
    ASSERT_NE(standings, nullptr);
    EXPECT_EQ(standings->topLevelItemCount(), 4);
    EXPECT_FALSE(standings->isHidden());
    // The third column's caption depends on the league's rules: with a SalaryCap of 1 or more it
    // shows the cap hit, below that the plain salary.
    EXPECT_EQ(tableOf(screen.box(5))->headerItem()->text(2),
              world->rules->SalaryCap >= 1 ? QStringLiteral("CAP HIT") : QStringLiteral("SALARY"));
    EXPECT_FALSE(tableOf(screen.box(3))->isHidden());  // open offers of a club: an empty list
}

// Without a coming game the next-game box says so in words where the two sides would stand, with the reason its
// league gives: the playoffs going on without the club, the season over, the off-season.
TEST_F(HomePageInAWorld, WithoutAComingGameTheBoxSaysWhy)
{
    // The dates stay in the future, so it is the played flag alone that takes these games out of
    // the coming ones.
    for (Game* game : qAsConst(world->league->m_lGames))
        game->m_bPlayed = true;
    const QString club = world->teams.at(0)->GetFullName();
    const QString league = world->league->GetAbbreviation();
    const struct
    {
        const char* name;
        uint16_t phase;
        bool playoffsUnderWay;  // the league's playoffs, which the club is not in, between their start and end
        QString reason;         // empty: none beside the headline
    } cases[] = {
        {"regular season", SEASON_REGULAR, false, QString()},
        {"out of the playoffs", SEASON_PLAYOFFS, true,
         QStringLiteral("The %1 playoffs go on without the %2.").arg(league, club)},
        {"playoffs over", SEASON_PLAYOFFS, false, QStringLiteral("The %1 season is over.").arg(league)},
        {"off-season", SEASON_OFFSEASON, false,
         QStringLiteral("The %1 is in its off-season: the club's games of the new season are not scheduled yet.")
             .arg(league)},
        {"pre-season", SEASON_PRESEASON, false,
         QStringLiteral("The club's games of the new season are not scheduled yet.")},
    };
    auto* playoffs = new CTournament;
    // The id is taken before the append and so equals the tournament's position in the list.
    playoffs->m_iId = g_TournamentList.size();
    playoffs->m_iType = 0;
    playoffs->m_iLeagueId = world->league->m_iId;
    playoffs->m_bNotHeld = false;
    playoffs->m_bArchived = false;
    g_TournamentList.append(playoffs);
    // g_TournamentList was changed by hand, so the lookup by league has to be told. The same call
    // follows the removal at the end, before the tournament is deleted, so that the lookup keeps
    // no pointer to it.
    tournaments_by_league::noteChanged();
    const uint16_t phaseBefore = world->league->m_nSeasonPhase;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world->league->m_nSeasonPhase = c.phase;
        playoffs->m_bActive = c.playoffsUnderWay;
        // Each case changes the league first and then builds a new page, because the box works out
        // its reason while it is built.
        HomeScreen screen(host.get());
        HomescreenLabel* next = screen.box(1);
        const auto* none = next->findChild<QLabel*>(QStringLiteral("NextGameNone"));
        ASSERT_NE(none, nullptr);
        EXPECT_FALSE(none->isHidden());
        EXPECT_TRUE(none->text().startsWith(QStringLiteral("<b>No game scheduled</b>")));
        // Without a reason the text must be the bare headline. With one, the checks of the start
        // and the end together fix the form: headline first, the reason last after a blank line.
        if (c.reason.isEmpty())
            EXPECT_EQ(none->text(), QStringLiteral("<b>No game scheduled</b>"));
        else
            EXPECT_TRUE(none->text().endsWith(QStringLiteral("<br><br>") + c.reason)) << none->text().toStdString();
        // It stands over the empty place of the two sides, above the divider, inside the box's left part.
        EXPECT_GT(none->width(), next->width() / 3);
        EXPECT_LT(none->geometry().bottom(), next->findChild<QLabel*>(QStringLiteral("line_v"))->y());
        for (const char* side : {"_logo_away", "_logo_home", "_link_away", "_link_home", "_homescreen_bold"})
            EXPECT_TRUE(next->findChild<QLabel*>(QLatin1String(side))->isHidden()) << side;
        // The "(TOMORROW)" part of the header must be gone too, since there is no game it could
        // refer to.
        EXPECT_EQ(next->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"))->text(), QStringLiteral("NEXT GAME"));
    }

    // Under way, with the club in its round's series: beaten, it is out; through, it waits for the next round.
    world->league->m_nSeasonPhase = SEASON_PLAYOFFS;
    playoffs->m_bActive = true;
    // First and current round are the same, so the series put into m_lRound2 below is the one the
    // club is judged by.
    playoffs->m_iFirstRound = playoffs->m_iCurrentRound = ROUND_QUARTER_FINALS;
    TournamentSeries series;
    series.m_pTeam1 = world->teams.at(0);
    series.m_pTeam2 = world->teams.at(1);
    const struct
    {
        uint8_t clubWins, otherWins;
        QString reason;
    } series_cases[] = {
        {1, 4, QStringLiteral("The %1 playoffs go on without the %2.").arg(league, club)},
        {4, 2, QStringLiteral("The club's next playoff game is not scheduled yet.")},
    };
    for (const auto& c : series_cases) {
        // The list takes a copy of the series, so the wins must be set before each assignment.
        // With 1 to 4 the club is beaten and out; with 4 to 2 it has won and only lacks its next
        // game.
        series.m_iWins1 = c.clubWins;
        series.m_iWins2 = c.otherWins;
        playoffs->m_lRound2 = {series};
        HomeScreen screen(host.get());
        const auto* none = screen.box(1)->findChild<QLabel*>(QStringLiteral("NextGameNone"));
        ASSERT_NE(none, nullptr);
        EXPECT_TRUE(none->text().endsWith(QStringLiteral("<br><br>") + c.reason)) << none->text().toStdString();
    }
    world->league->m_nSeasonPhase = phaseBefore;
    // Order matters: out of the global list, then the lookup told, and only then deleted.
    g_TournamentList.removeAll(playoffs);
    tournaments_by_league::noteChanged();
    delete playoffs;
}

TEST_F(HomePageInAWorld, AShortlistChosenStaysAndClearingEmptiesIt)
{
    {
        HomeScreen screen(host.get());
        HomescreenLabel* box = screen.box(3);
        // ~0 is -1. The shortlist entries carry the complement of their index instead of a content
        // code, so this is the first shortlist, and choosing it stores HOME_SHORTLIST together
        // with index 0.
        QAction* targets = menuAction(box, ~0);
        ASSERT_NE(targets, nullptr);
        targets->trigger();
        EXPECT_EQ(box->content(), HOME_SHORTLIST);
        EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"))->text(), QStringLiteral("TARGETS"));
        EXPECT_EQ(tableOf(box)->topLevelItemCount(), 2);
        EXPECT_EQ(m_settings.home_content[2], HOME_SHORTLIST);
        EXPECT_EQ(m_settings.home_shortlist, 0);

        QPushButton* clear = nullptr;
        // Several buttons of the box share this object name, so the caption has to decide.
        for (QPushButton* button : box->findChildren<QPushButton*>(QStringLiteral("action_button")))
            if (button->text() == QStringLiteral("Clear Shortlist"))
                clear = button;
        ASSERT_NE(clear, nullptr);
        EXPECT_FALSE(clear->isHidden());
        clear->click();
        // Clearing takes the players out but keeps the shortlist itself, and the box stays on it
        // with no rows instead of falling back to another content.
        EXPECT_TRUE(g_PersonalList.first()->shortlists.at(0)->players.isEmpty());
        EXPECT_EQ(box->content(), HOME_SHORTLIST);
        EXPECT_EQ(tableOf(box)->topLevelItemCount(), 0);
    }
    HomeScreen again(host.get());
    EXPECT_EQ(again.box(3)->content(), HOME_SHORTLIST);
    // The list is empty by now, yet its name still heads the box: the stored choice does not
    // depend on there being players.
    EXPECT_EQ(again.box(3)->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"))->text(), QStringLiteral("TARGETS"));
}

TEST_F(HomePageInAWorld, RowClicksOpenTheProfileOrTheMenuAndLinksTheirTargets)
{
    HomeScreen screen(host.get());
    HomescreenLabel* box = screen.box(7);
    menuAction(box, 11)->trigger();  // the team's point leaders
    Table* leaders = tableOf(box);
    ASSERT_NE(leaders, nullptr);
    ASSERT_GT(leaders->topLevelItemCount(), 0);
    QTreeWidgetItem* row = leaders->topLevelItem(0);
    // Created only after the content has been chosen, so it records nothing but the requests of
    // the clicks below.
    RecordingScreenNavigator navigator;

    // The player menu itself runs its own event loop: here only its request is counted.
    QObject::disconnect(box, &HomescreenLabel::openPlayerContextMenu, &screen, &HomeScreen::openPlayerContextMenu);
    QSignalSpy menu(box, SIGNAL(openPlayerContextMenu()));
    emit leaders->itemClicked(row, 1);  // a right click
    EXPECT_EQ(menu.size(), 1);
    EXPECT_TRUE(navigator.requests.isEmpty());
    // Column 9 of a row holds the player's id. The menu signal has no argument, so
    // g_SelectedPlayerId is how the menu learns whose row was clicked, and the box must set it.
    const int player = row->data(9, Qt::DisplayRole).toInt();
    EXPECT_EQ(g_SelectedPlayerId, player);
    // The same signal with 0 in place of 1 is the ordinary click, which asks for the profile and
    // not for the menu.
    emit leaders->itemClicked(row, 0);
    // The profile of the row's player, by the top bar, which shows its strip.
    EXPECT_EQ(navigator.requests, (QList<ScreenRequest>{ScreenRequest::playerInfo(player, false, 0).withStrip()}));
    navigator.clear();

    // A team link opens that club's roster, in the clubs' list; a score link of a game not played opens nothing.
    box->openLabelLinkSlot(QStringLiteral("Team#2"));
    EXPECT_EQ(navigator.requests,
              (QList<ScreenRequest>{ScreenRequest::roster(-1, -1).withStrip().ofClub(2).inNationalView(false)}));
    navigator.clear();
    // The first number of a score link is the game's id as addGame() gave it, here 1.
    box->openLabelLinkSlot(QStringLiteral("Score#1_-1_0"));  // tomorrow's game
    EXPECT_TRUE(navigator.requests.isEmpty());
    box->openLabelLinkSlot(QStringLiteral("Score#0_-1_0"));  // yesterday's
    EXPECT_EQ(navigator.requests, (QList<ScreenRequest>{ScreenRequest::boxscore(false)}));
    EXPECT_EQ(g_CurrentGameIndex, 0);
    navigator.clear();
    // A link without a number asks for nothing. Converted carelessly, the empty text would become
    // 0 and could pass for a club's id.
    box->openLabelLinkSlot(QStringLiteral("Team#"));
    EXPECT_TRUE(navigator.requests.isEmpty());
}

TEST_F(HomePageInAWorld, ContentsFromTheMenuEachBuildTheirWidgets)
{
    HomeScreen screen(host.get());
    HomescreenLabel* box = screen.box(4);
    // Walks the content codes as a range, so a code added between these two is covered without a
    // change here, provided it has a title and a menu entry.
    for (int code = HOME_STANDINGS; code <= HOME_LEAGUE_LEADER_SAVE_PCT; ++code) {
        // The shortlists are in the menu under the complement of their index, not under this code,
        // so no entry would be found for it.
        if (code == HOME_SHORTLIST)
            continue;
        QAction* action = menuAction(box, code);
        ASSERT_NE(action, nullptr) << code;
        action->trigger();
        EXPECT_EQ(box->content(), code);
        EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"))->text(),
                  QLatin1String(homeBoxTitle(code)));
        // Tasks and finances are the two contents without a table. The same box is reused in every
        // round, so a table or cap label left over from the content before would also fail the two
        // checks below.
        const bool list = code != HOME_TASKS && code != HOME_FINANCES;
        EXPECT_EQ(tableOf(box) != nullptr, list) << code;
        EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("SalaryCapSpare")) != nullptr, code == HOME_FINANCES);
    }
}

TEST_F(HomePageInAWorld, EachContentsButtonAsksForItsScreen)
{
    HomeScreen screen(host.get());
    HomescreenLabel* box = screen.box(4);
    const CTeam* club = world->teams.at(0);
    // The two "Leader" rows share a caption but lead to different pages of the league statistics:
    // content 14 to page 0, content 17 to page 2.
    const struct
    {
        int content;
        const char* text;
        ScreenRequest request;
    } cases[] = {
        {HOME_STANDINGS, "Standings", ScreenRequest::standings(0).withStrip()},
        {HOME_YESTERDAYS_SCORES, "Schedule", ScreenRequest::schedule(false)},
        {HOME_WAIVERS, "Waivers", ScreenRequest::leagueRoster(-4).withStrip()},
        {HOME_NEWS, "News", ScreenRequest::news(-1, -1, -1)},
        {HOME_OPEN_OFFERS, "FA Center", ScreenRequest::transferCenter(false).withStrip()},
        {HOME_FINANCES, "Finances", ScreenRequest::finance()},
        {10, "Roster", ScreenRequest::roster(-1, -1).withStrip()},
        {14, "Leader", ScreenRequest::leagueStats(0).withStrip()},
        {17, "Leader", ScreenRequest::leagueStats(2).withStrip()},
    };
    for (const auto& c : cases) {
        menuAction(box, c.content)->trigger();
        QPushButton* button = nullptr;
        // The box may also hold buttons that are hidden for the current content, so both the
        // caption and the button's own state have to fit.
        for (QPushButton* b : box->findChildren<QPushButton*>(QStringLiteral("action_button")))
            if (b->text() == QLatin1String(c.text) && !b->isHidden())
                button = b;
        ASSERT_NE(button, nullptr) << c.content;
        // Cleared before each click, so the club checked afterwards must have been selected by
        // this click and not by an earlier one.
        g_CurrentTeam = -1;
        RecordingScreenNavigator navigator;
        button->click();
        EXPECT_EQ(navigator.requests, (QList<ScreenRequest>{c.request})) << c.content;
        // The league pages are the manager's: his club is selected first.
        if (c.content == HOME_STANDINGS || c.content == HOME_YESTERDAYS_SCORES) {
            EXPECT_EQ(g_CurrentTeam, club->id) << c.content;
        }
    }
}

TEST_F(HomePageInAWorld, NewsListsTheInboxNewestFirstAndOpensTheMessageClicked)
{
    // A database local to this test takes the place of the global one. The old pointer has to be
    // back before this function ends, and the page has to be gone by then, which is why it lives
    // in its own block.
    DATABASE database(QStringLiteral("News.lg"));
    DATABASE* previous = g_DATABASE;
    g_DATABASE = &database;
    const char* titles[] = {"Older letter", "Newest letter"};
    for (int i = 0; i < 2; ++i) {
        auto* message = new Message;
        // The first message is dated yesterday and the second today. They go in oldest first, so
        // the list has to be ordered by the page to show the newest on top.
        message->date = rkv_test::FixtureWorld::kToday.addDays(i - 1);
        message->SetTitle(QLatin1String(titles[i]));
        database.AddMessage(message);
        // The id is set after the message has been added but before the link is made, because the
        // link copies it. The ids 1 and 2 are what the selection is checked against.
        message->id = i + 1;
        auto* link = new MessageLink;
        link->messageId = message->id;
        // The link is what puts a message into a person's inbox; here both go to the manager.
        link->personId = g_PersonalList.first()->GetId();
        database.AddMessageLink(link);
    }
    world->teams.at(0)->unreadMessageFlag = true;
    {
        HomeScreen screen(host.get());
        HomescreenLabel* news = screen.box(4);
        ASSERT_EQ(news->content(), HOME_NEWS);
        Table* table = tableOf(news);
        ASSERT_EQ(table->topLevelItemCount(), 2);
        EXPECT_EQ(table->topLevelItem(0)->text(0), QStringLiteral("Newest letter"));
        EXPECT_EQ(news->selectedMessage(), 2);
        // Showing the news on the home page already counts as reading it: building the page takes
        // back the flag set above.
        EXPECT_FALSE(world->teams.at(0)->unreadMessageFlag);
        RecordingScreenNavigator opened;
        // Row 1 is the older letter with id 1, so both the request and the selection must move
        // away from message 2, which was selected at the start.
        emit table->itemClicked(table->topLevelItem(1), 0);
        // The inbox with that message, straight from BaseScreen's opener.
        EXPECT_EQ(opened.requests, (QList<ScreenRequest>{ScreenRequest::news(1, -1, -1)}));
        EXPECT_EQ(news->selectedMessage(), 1);
    }
    g_DATABASE = previous;
}
