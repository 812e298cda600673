// A new user's first game on the shipped opening world, on the X server: with faces on, the new game (the run's
// shared save of the new-game road, opened by the load dialog) shows a home screen and a roster with rendered
// portraits in the club's uniform, and the picture menu edits one (the face description changes, the top bar shows
// the new picture); with OpenGL forced off the same game plays a day with faces off and fallback pictures. The road
// itself is walked offscreen by the new-game tests; the screenshots are kept as artefacts.
#include "app/shell/base_screen.h"
#include "app/shell/face_life_cycle.h"
#include "app/shell/main_window.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "sim/continue_driver.h"
#include "support/shipped_save.h"
#include "support/test_environment.h"
#include "support/test_pictures.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/load_game_dialog.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/faces/face_system.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/home/home_screen.h"
#include "ui/screens/player/player_info_screen.h"
#include "ui/screens/roster/roster_screen.h"
#include "ui/tables/player_table.h"
#include "world/face_data.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/person_services.h"
#include "world/game_settings.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidgetItem>
#include <gtest/gtest.h>

namespace {

void settleNewUserFacesOnX()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(20);
    }
}

bool isPortrait(const QPixmap& pixmap)
{
    return !pixmap.isNull() && pixmap.size() == QSize(170, 154) && !rkv_test::isDefaultPortrait(pixmap.toImage());
}

// The portraits on view under a widget: labels showing a rendered 170 × 154 picture.
int portraitsShown(QWidget* under)
{
    int shown = 0;
    for (QLabel* label : under->findChildren<QLabel*>())
        if (label->isVisible() && isPortrait(label->pixmap(Qt::ReturnByValue)))
            ++shown;
    return shown;
}

QString messageText(BaseScreen* base)
{
    auto* message = qobject_cast<MessageDialog*>(base->currentDialog());
    auto* text = message ? message->findChild<QLabel*>(QStringLiteral("dialog_text")) : nullptr;
    return text ? text->text() : QString();
}

// The check that stands in for the driver's OpenGL test while one run lasts.
class NewUserFacesOnXForcedOpenGl
{
public:
    explicit NewUserFacesOnXForcedOpenGl(bool available)
    {
        s_available = available;
        g_FaceOpenGlCheck = [] { return s_available; };
    }
    ~NewUserFacesOnXForcedOpenGl() { g_FaceOpenGlCheck = nullptr; }
    NewUserFacesOnXForcedOpenGl(const NewUserFacesOnXForcedOpenGl&) = delete;
    NewUserFacesOnXForcedOpenGl& operator=(const NewUserFacesOnXForcedOpenGl&) = delete;

private:
    static inline bool s_available = false;
};

class NewUserFacesOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
        // The plain software rasteriser: the JIT one deadlocks against the sanitizers' slow unwinding.
        if (qEnvironmentVariableIsEmpty("GALLIUM_DRIVER"))
            qputenv("GALLIUM_DRIVER", "softpipe");
    }

    void TearDown() override
    {
        if (base && base->currentDialog())
            base->closeDialog();
        settleNewUserFacesOnX();
        if (started)
            fx.stop();
    }

    void start(const QSize& size)
    {
        fx.chooseWindow(size);
        window = fx.start({QStringLiteral("rinkvale")});
        started = true;
        base = fx.baseScreen();
        ASSERT_TRUE(base);
        base->closeDialog();  // the first update's notes
        settleNewUserFacesOnX();
    }

    // The new game of the shipped quick start (the manager on the first club of the top league), from the run's
    // shared save of it, opened by LOAD GAME: the home screen.
    void newGame()
    {
        QString error;
        const QString folder = rkv_test::placeShippedSave(&error);
        ASSERT_FALSE(folder.isEmpty()) << qPrintable(error);
        base->openDialog(DialogRequest::loadGame());
        auto* dialog = qobject_cast<LoadGameDialog*>(base->currentDialog());
        ASSERT_TRUE(dialog);
        emit dialog->closeLoadGameDialog(folder);
        settleNewUserFacesOnX();
        EXPECT_EQ(messageText(base), QString());
        ASSERT_TRUE(qobject_cast<HomeScreen*>(base->currentScreen()));
        ASSERT_TRUE(g_DATABASE && g_DATABASE->m_bGameLoaded);
    }

    // Through the top bar's road to a date, the day after the club's first game, its manager leaving the games,
    // lines and roster moves to the computer as the manager set-up offers.
    void playUntil(const QDate& last)
    {
        CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
        ASSERT_TRUE(manager);
        manager->coachGames = false;
        manager->aiLineups = true;
        manager->aiRosterMoves = true;
        g_WorldState->sim_date = last;
        // A run stops for what the manager is told once a day (his lineup, his roster), and the next goes on.
        for (int run = 0; run < 60 && g_WorldState->current_date < last; ++run) {
            manager->stopSimulation = 0;
            emit base->upperArea()->progressWorld(PROGRESS_TO_DATE);
            settleNewUserFacesOnX();
            if (base->currentDialog())
                base->closeDialog();
            settleNewUserFacesOnX();
        }
        EXPECT_EQ(g_WorldState->current_date, last) << "the days are played";
    }
    void playUntilAfterTheClubsFirstGame()
    {
        QDate first;
        for (const CLeague* league : qAsConst(g_LeagueList))
            for (const Game* game : qAsConst(league->m_lGames))
                if (game && (game->m_nHomeTeamId == g_CurrentTeam || game->m_nAwayTeamId == g_CurrentTeam) &&
                    game->GetDate() >= g_WorldState->current_date && (!first.isValid() || game->GetDate() < first))
                    first = game->GetDate();
        ASSERT_TRUE(first.isValid()) << "the club has a schedule";
        playUntil(first.addDays(1));
    }

    QList<CPlayer*> rosterOf(int32_t teamId) const
    {
        QList<CPlayer*> players;
        for (CPlayer* player : qAsConst(g_PlayerList))
            if (player && player->teamId == teamId)
                players.append(player);
        return players;
    }

    QString shot(const QString& name) const
    {
        return rkv_test::ProgramEnvironment::artefactFolder() +
               QStringLiteral("/new_user_%1_%2x%3.png").arg(name).arg(window->width()).arg(window->height());
    }

    rkv_test::ShellFixture fx;
    Main* window = nullptr;
    BaseScreen* base = nullptr;
    bool started = false;
};

}  // namespace

TEST_F(NewUserFacesOnX, ANewGameShowsPortraitsInTheClubsUniformAndThePictureMenuEditsOne)
{
    start(QSize(1440, 900));
    if (!g_MyFaceGen)
        GTEST_SKIP() << "no OpenGL context for the faces on this X server";
    newGame();
    ASSERT_TRUE(g_GameSettings && g_GameSettings->use_facegen) << "a new game draws faces";
    // The face system that started answers every question the person code asks it.
    EXPECT_TRUE(g_FaceSystemServices.isAvailable && g_FaceSystemServices.renderPersonPicture &&
                g_FaceSystemServices.loadPhotofitFile && g_FaceSystemServices.faceFolder);
    const CTeam* club = CTeam::get(g_CurrentTeam);
    ASSERT_TRUE(club);
    const QList<CPlayer*> roster = rosterOf(club->id);
    ASSERT_FALSE(roster.isEmpty());

    // The manager's home page: its boxes are tables and the next game's logos.
    settleNewUserFacesOnX();
    EXPECT_TRUE(window->grab().save(shot(QStringLiteral("home"))));
    // The club's first game played (the computer coaching it), the club page's leader boxes have players to show.
    playUntilAfterTheClubsFirstGame();
    // The home page's top bar shows the manager's portrait in the club's staff jacket and cap.
    base->openHomeScreen(false);
    settleNewUserFacesOnX();
    EXPECT_TRUE(isPortrait(base->upperArea()->personPictureLabel()->pixmap(Qt::ReturnByValue)))
        << "the manager's portrait";
    ASSERT_TRUE(g_DATABASE->m_pPersonnelPicsDir);
    EXPECT_FALSE(g_DATABASE->m_pPersonnelPicsDir->entryList({QStringLiteral("*.png")}, QDir::Files).isEmpty());
    EXPECT_TRUE(window->grab().save(shot(QStringLiteral("home_after_first_game"))));

    // The roster: the hover card of the first row shows its player's portrait, drawn in the club's uniform.
    base->openScreen(ScreenRequest::roster());
    settleNewUserFacesOnX();
    auto* rosterScreen = base->findChild<RosterScreen*>();
    ASSERT_TRUE(rosterScreen);
    auto* table = rosterScreen->findChild<PlayerTable*>(QStringLiteral("alternate_row_color"));
    ASSERT_TRUE(table && table->topLevelItemCount() > 0);
    QTreeWidgetItem* row = table->topLevelItem(0);
    const QRect rowRect = table->visualItemRect(row);
    QCursor::setPos(table->viewport()->mapToGlobal(QPoint(table->columnViewportPosition(2) + 40, rowRect.center().y())));
    settleNewUserFacesOnX();
    // The pointer's own crossing events, which a busy X server delivers late, may close the card again as they
    // reach the table (a leave of the row it had not yet entered): the hover is announced again, as the next move
    // of a real pointer on the row does, while the roster stays on view.
    QLabel* card = nullptr;
    for (int attempt = 0; attempt < 5 && !(card && card->isVisible()); ++attempt) {
        ASSERT_EQ(base->findChild<RosterScreen*>(), rosterScreen) << "the roster stays on view";
        emit table->itemEntered(row, 2);
        settleNewUserFacesOnX();
        card = base->findChild<QLabel*>(QStringLiteral("PlayerPopupLabel"));
    }
    ASSERT_TRUE(card && card->isVisible());
    auto* cardPicture = card->findChild<QLabel*>(QStringLiteral("player_pic"));
    ASSERT_TRUE(cardPicture);
    EXPECT_TRUE(isPortrait(cardPicture->pixmap(Qt::ReturnByValue)));
    EXPECT_TRUE(window->grab().save(shot(QStringLiteral("roster"))));
    base->playerCard()->hide();
    ASSERT_TRUE(g_DATABASE->m_pJerseyPicsDir && g_DATABASE->m_pHelmetPicsDir);
    EXPECT_TRUE(g_DATABASE->m_pJerseyPicsDir->exists(club->GetJerseyFileName(true))) << "the club's jersey is painted";
    EXPECT_TRUE(g_DATABASE->m_pHelmetPicsDir->exists(club->GetHelmetFileName(true, false, false, false)))
        << "the club's helmet is painted";
    int rendered = 0;
    for (const CPlayer* player : roster)
        rendered += g_DATABASE->m_pPlayerPicsDir->exists(player->GetPhotoFileName(true)) ? 1 : 0;
    EXPECT_GT(rendered, 0) << "the club's players have portraits in the game's picture folder";

    // The picture menu on a skater's profile: a new fictional picture changes his face and the top bar shows it.
    CPlayer* skater = nullptr;
    for (CPlayer* player : roster)
        if (player->IsSkater()) {
            skater = player;
            break;
        }
    ASSERT_TRUE(skater);
    g_SelectedPlayerId = skater->id;
    base->openScreen(ScreenRequest::playerInfo(-1, false, PlayerInfoScreen::ProfilePage));
    settleNewUserFacesOnX();
    UpperArea* bar = base->upperArea();
    ASSERT_TRUE(isPortrait(bar->personPictureLabel()->pixmap(Qt::ReturnByValue)));
    ASSERT_TRUE(skater->face);
    const QByteArray before = skater->face->faceCoordinates;
    const QImage shownBefore = bar->personPictureLabel()->pixmap(Qt::ReturnByValue).toImage();
    QMenu* menu = bar->pictureMenu();
    ASSERT_TRUE(menu && bar->pictureButton()->isVisible());
    menu->popup(bar->pictureButton()->mapToGlobal(QPoint(0, bar->pictureButton()->height())));
    settleNewUserFacesOnX();
    QImage withMenu = window->grab().toImage();
    {
        QPainter painter(&withMenu);
        painter.drawPixmap(window->mapFromGlobal(menu->pos()), menu->grab());
    }
    EXPECT_TRUE(withMenu.save(shot(QStringLiteral("picture_menu"))));
    menu->hide();
    QAction* fresh = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == QLatin1String("New fictional picture"))
            fresh = action;
    ASSERT_TRUE(fresh && fresh->isEnabled());
    fresh->trigger();
    settleNewUserFacesOnX();
    ASSERT_TRUE(skater->face);
    EXPECT_NE(skater->face->faceCoordinates, before) << "a new face description";
    ASSERT_TRUE(isPortrait(bar->personPictureLabel()->pixmap(Qt::ReturnByValue)));
    EXPECT_NE(bar->personPictureLabel()->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32),
              shownBefore.convertToFormat(QImage::Format_ARGB32))
        << "the top bar shows the new picture";
    EXPECT_TRUE(window->grab().save(shot(QStringLiteral("profile"))));
}

TEST_F(NewUserFacesOnX, WithOpenGlForcedOffTheNewGamePlaysADayWithFacesOff)
{
    NewUserFacesOnXForcedOpenGl noGl(false);
    start(QSize(1440, 900));
    EXPECT_EQ(g_MyFaceGen, nullptr);
    newGame();
    EXPECT_FALSE(is_facegen_available());
    // One day through the top bar's road to a date.
    playUntil(g_WorldState->current_date.addDays(1));

    // Every person keeps the stored or default picture: nothing was rendered.
    base->openHomeScreen(false);
    settleNewUserFacesOnX();
    EXPECT_EQ(portraitsShown(window), 0);
    ASSERT_TRUE(g_DATABASE->m_pPlayerPicsDir);
    EXPECT_TRUE(g_DATABASE->m_pPlayerPicsDir->entryList({QStringLiteral("*.png")}, QDir::Files).isEmpty());
    const QList<CPlayer*> roster = rosterOf(g_CurrentTeam);
    ASSERT_FALSE(roster.isEmpty());
    g_SelectedPlayerId = roster.first()->id;
    base->openScreen(ScreenRequest::playerInfo(-1, false, PlayerInfoScreen::ProfilePage));
    settleNewUserFacesOnX();
    // The shipped world brings no stored pictures: the bar shows what the program shows without faces, the
    // default portrait of his position.
    const QPixmap shown = base->upperArea()->personPictureLabel()->pixmap(Qt::ReturnByValue);
    EXPECT_FALSE(isPortrait(shown));
    ASSERT_TRUE(!shown.isNull()) << "the bar shows no picture";
    const QImage& fallback = roster.first()->Position == POSITION_GOALIE ? g_CHelper->defaultGoaliePicture
                                                                          : g_CHelper->defaultSkaterPicture;
    EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_ARGB32), fallback.convertToFormat(QImage::Format_ARGB32));
    EXPECT_TRUE(window->grab().save(shot(QStringLiteral("profile_faces_off"))));
}
