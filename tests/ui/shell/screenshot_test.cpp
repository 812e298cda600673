// The real window on the X server: pictures of the start-up's progress dialog with a tip, of a message and of the
// home page of a small game, each checked for widgets outside their parents, overlapping boxes and empty labels,
// and kept for people to look at.
#include "app/shell/base_screen.h"
#include "app/shell/gl_offscreen_context.h"
#include "app/shell/main_window.h"
#include "foundation/globals.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/shell_fixture.h"
#include "app/navigation/screen_table.h"
#include "database/database.h"
#include "news/message.h"
#include "support/fixture_world.h"
#include "ui/dialogs/progress_dialog.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/home/home_screen.h"
#include "ui/widgets/home_box.h"
#include "ui/widgets/table.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "foundation/settings.h"
#include "world/shortlist.h"
#include "world/stat_lines.h"
#include "world/world_state.h"
#include "world/injury_type.h"
#include "app/home/home_boxes.h"
#include "world/teams/team.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <algorithm>
#include <iterator>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

namespace {

// A skip raised in SetUp keeps the test body from running, so the bodies built on this fixture can
// count on a real X server with real window sizes.
class ScreenshotOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }

    // Lets the window paint, grabs it, keeps the picture and checks its layout.
    void grabAndCheck(QWidget* window, const QString& name)
    {
        // Five rounds of handling events and waiting 20 ms, about 100 ms in all. Painting and
        // layout can post further events, so one pass could leave the picture half laid out.
        // QTest::qWait also delivers deferred deletes, which lets a dialog closed just before
        // disappear from the picture.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
        // QWidget::grab renders the widget and its children rather than copying the screen, so
        // another window on top does not show in the picture. A failed ASSERT in this helper
        // returns from the helper alone; the calling test goes on.
        const QPixmap picture = window->grab();
        ASSERT_FALSE(picture.isNull());
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() + QLatin1Char('/') + name;
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
        // The layout is checked after the picture is saved, so a run that reports layout problems
        // also leaves the image to look at.
        const QStringList problems = rkv_test::layoutProblems(window);
        EXPECT_TRUE(problems.isEmpty()) << name.toStdString() << ":\n" << problems.join('\n').toStdString();
    }
};

}  // namespace

TEST_F(ScreenshotOnX, StartUpProgressWithATipAndAMessage)
{
    rkv_test::ShellFixture fx;
    // The X server of the test command is 1920 x 1080; the preferred window size is 1440 x 900.
    fx.screen = QSize(1920, 1080);
    // Both sizes are set before start(), because the window's size is checked as soon as it
    // returns.
    fx.available = QSize(1920, 1080);
    Main* window = fx.start();
    ASSERT_EQ(window->size(), QSize(1440, 900));

    BaseScreen* screen = fx.baseScreen();
    screen->openProgressDialog(12);
    screen->updateProgressDialog(4, QStringLiteral("Startup..."));
    ProgressDialog* progress = screen->progressDialog();
    ASSERT_TRUE(progress);
    // The label exists in the dialog by its object name; the check is that a tip has been put into
    // it, not which one.
    EXPECT_FALSE(progress->findChild<QLabel*>(QStringLiteral("hint_text"))->text().isEmpty());
    grabAndCheck(window, QStringLiteral("startup_progress.png"));
    screen->closeProgressDialog();

    // The second dialog is opened with 0 where the first had 12, and its picture has a file name
    // of its own so that neither overwrites the other.
    screen->openProgressDialog(0);
    screen->updateProgressDialog(1, QStringLiteral("Loading the world..."));
    grabAndCheck(window, QStringLiteral("progress_animation.png"));
    screen->closeProgressDialog();

    screen->openMessageDialog(QStringLiteral("Attention!"),
                              QStringLiteral("Your goalie is injured and cannot play tonight. Dress your backup."),
                              QStringLiteral("OK"), QString(), QString());
    grabAndCheck(window, QStringLiteral("message_dialog.png"));
    screen->closeDialog();

    // The close request is made for the dialog that answers it. The window has to outlive the
    // call, since it is grabbed straight afterwards.
    window->close();
    grabAndCheck(window, QStringLiteral("quit_dialog.png"));
}

TEST(OpenGlOnX, ProbeAnswersByTheLevelItFound)
{
    // This is a plain TEST without the fixture above, so it repeats the platform check itself,
    // before the probe is created.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X server of the test command";
    GLOffscreenContext probe;
    const int level = probe.capabilityLevel();
    // The level depends on the machine, so the test accepts 0, 1 or 2 and checks that the two
    // answers agree: level 0 must go with false, levels 1 and 2 with true.
    EXPECT_GE(level, 0);
    EXPECT_LE(level, 2);
    EXPECT_EQ(probe.is_opengl_available(), level > 0);
}

namespace {

// A small game as the home page reads it: eight clubs in their colours with logos and rosters, a manager in
// control of the first, last night's results, the coming schedule, offers, waivers and a few letters.
class SmallGame
{
public:
    // The constructor fills the world and then points the program's globals at this object's data;
    // the destructor takes them back. Two of these must not be alive at once. The colour table has
    // eight rows and is indexed by club, so a larger world needs more rows.
    SmallGame() : world(8)
    {
        world.generateRosters();
        const QColor colours[][2] = {{QColor(0, 45, 98), QColor(200, 16, 46)},   {QColor(0, 104, 71), QColor(255, 255, 255)},
                                     {QColor(120, 0, 30), QColor(240, 180, 0)},  {QColor(20, 20, 20), QColor(250, 70, 22)},
                                     {QColor(0, 83, 155), QColor(255, 184, 28)}, {QColor(111, 38, 61), QColor(162, 170, 173)},
                                     {QColor(4, 30, 66), QColor(162, 170, 173)}, {QColor(206, 17, 38), QColor(0, 0, 0)}};
        for (int i = 0; i < world.teams.size(); ++i) {
            CTeam* team = world.teams.at(i);
            team->primaryColour = colours[i][0];
            team->secondaryColour = colours[i][1];
            team->textColour = QColor(Qt::white);
            team->logo = std::make_unique<QImage>(logoOf(*team));
            // The records fall with the club's index and no two clubs tie. Points are two for a
            // win and one for an overtime loss: club 0 gets 8-1-0 and 16 points, club 1 gets 7-2-1
            // and 15, club 4 gets 4-5-1 and 9.
            team->currentStatLine.regulationWins = uint16_t(8 - i);
            team->currentStatLine.regulationLosses = uint16_t(i + 1);
            team->currentStatLine.overtimeLosses = uint16_t(i % 3);
            team->currentStatLine.points = uint16_t(2 * (8 - i) + i % 3);
        }
        CTeam* own = world.teams.at(0);
        manager = new CPersonal;
        manager->teamId = own->id;
        manager->shortlists.append(new Shortlist(QStringLiteral("Scouting Targets")));
        // Index 0 means this manager only if the list was empty before, which the destructor
        // restores by clearing it.
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = 0;
        g_DATABASE = &database;

        const QDate today = rkv_test::FixtureWorld::kToday;
        // Yesterday's four games use each of the eight clubs once. The manager's club, index 0,
        // lost 2:3 away to club 1, and the third game ended level at 2:2.
        addGame(today.addDays(-1), 1, 0, 3, 2);
        addGame(today.addDays(-1), 3, 2, 1, 4);
        addGame(today.addDays(-1), 5, 4, 2, 2);
        addGame(today.addDays(-1), 7, 6, 5, 0);
        for (int day = 1; day <= 14; ++day)
            addGame(today.addDays(day), day % 2 ? 0 : day % 8, day % 2 ? (day % 7) + 1 : 0, -1, -1);

        // Offers of the club to players of two others, one set aside; two players on waivers.
        const QList<CPlayer*> targets = world.rosterOf(world.teams.at(3));
        // The offers go to the first three players of the club at index 3, for 850000, 1000000 and
        // 1150000. The last has WillSign false, so both values occur in the list.
        for (int i = 0; i < 3; ++i) {
            Contract offer;
            offer.Status = CONTRACT_STATUS_OFFER;
            offer.TeamId = own->id;
            offer.SetSalary(0, 0, 850000 + 150000 * i);
            offer.WillSign = i != 2;
            targets.at(i)->Contracts.append(offer);
        }
        const QList<CPlayer*> waived = world.rosterOf(world.teams.at(5));
        for (int i = 0; i < 2; ++i) {
            Contract contract;
            contract.Status = CONTRACT_STATUS_CURRENT;
            contract.TeamId = world.teams.at(5)->id;
            contract.SetSalary(0, 0, 700000 + 100000 * i);
            waived.at(i)->Contracts.append(contract);
            // The waiver list is flat: a player's id is followed directly by a number, here 2. The
            // two players therefore add four entries, and id and number must stay together in this
            // order.
            world.league->m_vWaivers << waived.at(i)->id << 2;
        }
        // A season under way: points for the skaters, two injuries (one ending a career), a shortlist.
        injuries = {new InjuryType, new InjuryType};
        injuries[0]->flag = false;
        injuries[1]->flag = true;
        // The assignment copies the pointers, not the objects, so both lists name the same two
        // entries and just one of the lists may be used to delete them.
        g_InjuryTypeList = injuries;
        int skaters = 0;
        // Goalies fail the first test and do not raise the counter. The counter is already raised
        // inside the body, so the first skater has 1 goal and 1 assist, and the ninth has 0 goals
        // and 2 assists. After sixty skaters no more lines are added, so the clubs early in the
        // list use them up.
        for (CTeam* team : world.teams)
            for (CPlayer* player : world.rosterOf(team))
                if (player->IsSkater() && skaters++ < 60) {
                    auto* line = new SkaterSeasonLine;
                    line->year = uint16_t(g_WorldState->current_year);
                    line->leagueId = uint16_t(world.league->m_iId);
                    line->teamId = uint16_t(team->id);
                    line->gameKind = GAME_REGULAR_SEASON;
                    line->competitionId = -1;
                    line->gamesPlayed = 10;
                    line->goals = uint16_t(skaters % 9);
                    line->assists = uint16_t(skaters % 7);
                    player->SkaterSeasonLines.append(line);
                }
        const QList<CPlayer*> ownRoster = world.rosterOf(own);
        // The ids 0 and 1 follow the order of the two injury entries above. The roster needs at
        // least six players for these positions.
        ownRoster.at(3)->InjuryId = 0;
        ownRoster.at(3)->InjuryDaysLeft = 18;
        ownRoster.at(5)->InjuryId = 1;
        // Picks one player from each of the clubs at index 2 to 5, at roster positions 1 to 4, so
        // the shortlist spans several clubs. It holds player ids, not pointers.
        for (int i = 0; i < 4; ++i)
            manager->shortlists.first()->players.append(world.rosterOf(world.teams.at(i + 2)).at(i + 1)->id);
        const char* letters[] = {"Welcome to your new club", "Scouting report: three prospects to watch",
                                 "Board expects a playoff spot", "Trade rumours around the league"};
        for (int i = 0; i < 4; ++i) {
            auto* message = new Message;
            message->date = today.addDays(-i);
            message->SetTitle(QLatin1String(letters[i]));
            database.AddMessage(message);
            // The id is set after AddMessage and before the link copies it, so letter and link
            // carry the same number, 1 to 4. The first two letters stay unread, the two older ones
            // are read.
            message->id = i + 1;
            auto* link = new MessageLink;
            link->messageId = message->id;
            link->personId = manager->GetId();
            link->read = i >= 2;
            database.AddMessageLink(link);
        }
    }
    ~SmallGame()
    {
        // The globals must let go before the members are destroyed, because the database is a
        // member of this object and dies right after this body.
        g_DATABASE = nullptr;
        g_InjuryTypeList.clear();
        qDeleteAll(injuries);
        // The games were allocated by addGame. The list is emptied after the deletion so that the
        // league holds no dangling pointers when the world is destroyed.
        qDeleteAll(world.league->m_lGames);
        world.league->m_lGames.clear();
        // The shortlists have to go while the manager still exists; he is deleted with the
        // personal list two steps later.
        qDeleteAll(manager->shortlists);
        manager->shortlists.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        g_CurrentManagerIndex = -1;
    }

    static QImage logoOf(const CTeam& team)
    {
        QImage image(90, 90, QImage::Format_ARGB32);
        // A new QImage has undefined pixels, so the corners around the disc must be cleared
        // explicitly.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(team.GetPrimaryColor());
        painter.setPen(QPen(team.GetSecondaryColor(), 6));
        // The 6 pixel pen reaches 3 pixels beyond the outline, which runs from 4 to 86. The ring
        // thus spans 1 to 89 and is not cut off by the 90 pixel image.
        painter.drawEllipse(4, 4, 82, 82);
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(24);
        painter.setFont(font);
        painter.drawText(image.rect(), Qt::AlignCenter, team.GetAbbreviation().left(3));
        return image;
    }

    void addGame(const QDate& date, int home, int away, int homeGoals, int awayGoals)
    {
        auto* game = new Game;
        game->m_Date = date;
        // The id is the list's size before the append, so it equals the game's position in the
        // list.
        game->m_iId = world.league->m_lGames.size();
        game->m_iLeagueId = world.league->m_iId;
        game->m_nHomeTeamId = uint16_t(world.teams.at(home)->id);
        game->m_nAwayTeamId = uint16_t(world.teams.at(away)->id);
        // A negative home score marks a game still to be played, while 0 counts as a result. The
        // goals are raised to at least 0 first, because -1 cast to uint16_t would become 65535.
        game->m_bPlayed = homeGoals >= 0;
        game->m_nHomeGoals = uint16_t(qMax(0, homeGoals));
        game->m_nAwayGoals = uint16_t(qMax(0, awayGoals));
        world.league->m_lGames.append(game);
    }

    rkv_test::FixtureWorld world;
    DATABASE database{QStringLiteral("Small Game.lg")};
    CPersonal* manager = nullptr;
    QList<InjuryType*> injuries;
};

}  // namespace

TEST_F(ScreenshotOnX, HomeScreenOfASmallGameWithItsSevenBoxesInTeamColours)
{
    const QSize sizes[] = {QSize(1440, 900), QSize(1280, 768)};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        rkv_test::ShellFixture fx;
        Main* window = fx.startForWindow(size);
        ASSERT_EQ(window->size(), size);
        BaseScreen* screen = fx.baseScreen();
        {
            // The game is made after the program has started and lives in an inner block, so its
            // globals are withdrawn before fx.stop() runs.
            SmallGame game;
            // The smaller window shows the other kinds of box: finances, injuries, league leaders, a shortlist.
            if (size.width() == 1280) {
                // One content kind for each of the seven boxes, in box order. They are written
                // before the home screen is built so that it finds them.
                const uint16_t contents[] = {1, 9, 10, 14, 5, 2, 7};
                std::copy(std::begin(contents), std::end(contents), g_CSettings->home_content);
                g_CSettings->home_shortlist = 0;
            }
            // The road into a game ends here: the top bar shown and set up for the manager's club, the home page.
            screen->showUpperArea(true);
            screen->upperArea()->SetUpperArea();
            screen->upperArea()->UpdateUpperArea();
            BaseScreen::ScreenOpening opening;
            opening.id = ScreenId::Home;
            opening.build = [screen]() { return new HomeScreen(screen); };
            auto* home = qobject_cast<HomeScreen*>(screen->openScreen(opening));
            ASSERT_NE(home, nullptr);
            screen->upperArea()->UpdateUpperAreaInfo(-1, -1, game.world.teams.at(0), -1, -1);
            for (int box = 1; box <= 7; ++box) {
                // isHidden looks at the box's own state; isVisible would also depend on whether
                // its parents are shown.
                EXPECT_FALSE(home->box(box)->isHidden()) << box;
                EXPECT_FALSE(home->box(box)->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"))->text().isEmpty())
                    << box;
            }
            // Box 7 is left out of the row check and is tested for its header alone. A finances
            // box must contain no table at all, so it is told apart by its content and skipped.
            for (int box : {1, 2, 3, 4, 5, 6}) {
                Table* table = home->box(box)->findChild<Table*>();
                if (home->box(box)->content() == HOME_FINANCES) {
                    EXPECT_EQ(table, nullptr);
                    continue;
                }
                ASSERT_NE(table, nullptr) << box;
                EXPECT_GT(table->topLevelItemCount(), 0) << box;
            }
            grabAndCheck(window, QStringLiteral("home_screen_%1x%2.png").arg(size.width()).arg(size.height()));
            // The screen must be gone before the game it shows is destroyed at the end of this
            // block. Closing may leave the deletion pending, and processEvents does not deliver
            // deferred deletes outside a running event loop, so they are sent explicitly.
            screen->closeCurrentScreen();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        fx.stop();
    }
}
