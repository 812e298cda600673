// A season of the shipped historical database played as a new user plays it: NEW HISTORICAL GAME for 1925 through
// the real dialogs to the home screen, the continue driver over the season and the change into 1926 (the folded
// league's players at their new clubs, the top league's new season under way), and a challenge to its home screen.
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "database/base_world_import.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "sim/continue_driver.h"
#include "support/new_user_play.h"
#include "support/test_environment.h"
#include "support/test_files.h"
#include "support/widgets/dialog_controls.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/create_manager_dialog.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/dialogs/start_historical_dialogs.h"
#include "ui/navigation/upper_area.h"
#include "ui/widgets/achievement_cards.h"
#include "ui/screens/home/home_screen.h"
#include "ui/screens/start/start_screen.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/text_inputs.h"
#include "world/hist_challenges.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/texts/text_engine.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <functional>
#include <gtest/gtest.h>

#ifndef RKV_HISTORICAL_DIR
#error "RKV_HISTORICAL_DIR names the historical database the world-data tool writes"
#endif

namespace {

void settleStartHistoricalSeasonPlay()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

CTeam* clubWithKey(const QString& key)
{
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->GetAbbreviationKey() == key)
            return team;
    return nullptr;
}

// The shipped database in the program's custom data, the start screen up; the user starts his game from there.
class HistoricalSeasonPlay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // On the X server the screens are kept as pictures at the window size RKV_TEST_WINDOW names
        // ("1440x900"; 1920 by 1080 without it).
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            const QStringList size = qEnvironmentVariable("RKV_TEST_WINDOW", QStringLiteral("1920x1080")).split('x');
            fx.chooseWindow(QSize(size.value(0).toInt(), size.value(1).toInt()));
        }
        ASSERT_TRUE(fx.start());
        base = fx.baseScreen();
        ASSERT_TRUE(base);
        base->closeDialog();  // the first update's notes
        settleStartHistoricalSeasonPlay();
        QDir(historicalQuickStartFolder()).removeRecursively();
        ASSERT_TRUE(rkv_test::copyTestTree(QStringLiteral(RKV_HISTORICAL_DIR), historicalQuickStartFolder()));
    }
    void TearDown() override
    {
        if (base && base->currentDialog())
            base->closeDialog();
        settleStartHistoricalSeasonPlay();
        fx.stop();
        delete g_TextEngine;
        g_TextEngine = nullptr;
    }

    void clickEntry(const char* name)
    {
        auto* start = qobject_cast<StartScreen*>(base->currentScreen());
        ASSERT_TRUE(start);
        auto* entry = start->findChild<StartScreenSmallButton*>(QLatin1String(name));
        ASSERT_TRUE(entry && entry->isEnabled()) << name;
        QTest::mouseClick(entry, Qt::LeftButton);
        settleStartHistoricalSeasonPlay();
    }
    static void clickOk(QWidget* dialog)
    {
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("dialog_button_ok"));
        ASSERT_TRUE(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        settleStartHistoricalSeasonPlay();
    }
    QString messageText() const
    {
        auto* message = qobject_cast<MessageDialog*>(base->currentDialog());
        auto* text = message ? message->findChild<QLabel*>(QStringLiteral("dialog_text")) : nullptr;
        return text ? text->text() : QString();
    }
    // The manager on `clubId` (when the set-up lets him choose), the set-up's pages, and the home screen.
    void finishManagerSetUp(int32_t clubId)
    {
        auto* manager = qobject_cast<CreateManagerDialog*>(base->currentDialog());
        ASSERT_TRUE(manager) << qPrintable(messageText());
        if (QPushButton* no = rkv_test::buttonWithText(manager, QStringLiteral("No")))
            QTest::mouseClick(no, Qt::LeftButton);
        auto* clubs = manager->findChild<QPushButton*>(QStringLiteral("LeagueComboYellow"));
        ASSERT_TRUE(clubs && clubs->menu());
        if (clubs->isEnabled() && clubId >= 0) {
            QAction* club = rkv_test::teamAction(clubs->menu(), clubId);
            ASSERT_TRUE(club);
            club->trigger();
        }
        QPointer<CreateManagerDialog> open(manager);
        for (int page = 0; page < 4 && open; ++page)
            if (QPushButton* ok = rkv_test::buttonWithText(manager, QStringLiteral("OK")))
                QTest::mouseClick(ok, Qt::LeftButton);
        settleStartHistoricalSeasonPlay();
        EXPECT_EQ(messageText(), QString());
        EXPECT_TRUE(qobject_cast<HomeScreen*>(base->currentScreen()));
        EXPECT_EQ(base->currentDialog(), nullptr);
    }
    // The screens a player looks at first, each kept as a picture when the X server draws them.
    void lookAtScreens(const QString& when)
    {
        ASSERT_TRUE(base->upperArea());
        const struct
        {
            const char* name;
            ScreenRequest request;  // as the menus ask, with the strip of its family
        } screens[] = {
            {"standings", ScreenRequest::standings(-1).withStrip()},
            {"roster", ScreenRequest::roster(-1, -1).withStrip()},
            {"schedule", ScreenRequest::teamSchedule().withStrip()},
            {"league_schedule", ScreenRequest::schedule(false).withStrip()},
            {"club", ScreenRequest::teamHome().withStrip()},
            // Last: a home screen already on view is only told to update, and the days this driver plays never tell it.
            {"home", ScreenRequest::home().withStrip()},
        };
        for (const auto& screen : screens) {
            openScreen(screen.request);
            settleStartHistoricalSeasonPlay();
            ASSERT_NE(base->currentScreen(), nullptr) << screen.name;
            if (QGuiApplication::platformName() != QLatin1String("xcb"))
                continue;
            for (int i = 0; i < 5; ++i) {
                QCoreApplication::processEvents();
                QTest::qWait(20);
            }
            const QPixmap picture = fx.window()->grab();
            const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                                 QStringLiteral("/historical_%1_%2_%3x%4.png")
                                     .arg(when, QLatin1String(screen.name))
                                     .arg(fx.window()->width())
                                     .arg(fx.window()->height());
            EXPECT_TRUE(picture.save(path)) << path.toStdString();
            const QStringList cut = rkv_test::cutTexts(base->currentScreen());
            EXPECT_TRUE(cut.isEmpty()) << screen.name << ":\n" << cut.join('\n').toStdString();
        }
    }

    rkv_test::ShellFixture fx;
    BaseScreen* base = nullptr;
};

TEST_F(HistoricalSeasonPlay, TheSeasonOf1925IsPlayedIntoTheNextWithTheFoldedLeaguesPlayersAtTheirNewClubs)
{
    clickEntry("historical_game_button");
    auto* dialog = qobject_cast<StartHistoricalDialog*>(base->currentDialog());
    ASSERT_TRUE(dialog);
    auto* seasons = dialog->findChild<ComboBoxYellow*>(QStringLiteral("_SeasonCombo"));
    ASSERT_TRUE(seasons);
    seasons->setCurrentIndex(seasons->findData(1925));
    QTest::keyClicks(dialog->findChild<LineEdit*>(QStringLiteral("game_name_edit")), QStringLiteral("Nineteen"));
    clickOk(dialog);
    ASSERT_TRUE(qobject_cast<CreateManagerDialog*>(base->currentDialog())) << qPrintable(messageText());
    ASSERT_EQ(g_WorldState->game_mode, 2);
    ASSERT_EQ(g_WorldState->current_year, 1925);
    ASSERT_EQ(g_LeagueList.size(), 4);
    CLeague* top = g_LeagueList.at(0);
    CLeague* western = g_LeagueList.at(2);
    ASSERT_TRUE(top->m_bActive);
    ASSERT_TRUE(western->m_bActive) << "the western league plays its last season";
    EXPECT_FALSE(g_LeagueList.at(1)->m_bActive);

    // The user takes a top-league club that plays on after the season.
    CTeam* club = clubWithKey(QStringLiteral("TOR"));
    ASSERT_TRUE(club && club->active && club->leagueId == 0);
    ASSERT_NO_FATAL_FAILURE(finishManagerSetUp(club->id));
    ASSERT_EQ(g_CurrentTeam, club->id);
    CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    ASSERT_TRUE(manager);
    // He leaves his games, lines and roster moves to the computer, as the set-up offers.
    manager->coachGames = false;
    manager->aiLineups = true;
    manager->aiRosterMoves = true;
    ASSERT_NO_FATAL_FAILURE(lookAtScreens(QStringLiteral("1925")));
    // Every club starts with goalies of its own (they keep only goalie lines in the history).
    for (const CTeam* team : qAsConst(g_TeamList)) {
        int goalies = 0;
        for (const CPlayer* player : qAsConst(g_PlayerList))
            goalies += !player->retired && player->teamId == team->id && player->Position == POSITION_GOALIE;
        if (team->active) {
            EXPECT_GE(goalies, 2) << qPrintable(team->name);
        }
    }

    QList<CTeam*> westernClubs;
    for (CTeam* team : qAsConst(g_TeamList))
        if (team->active && team->leagueId == 2)
            westernClubs.append(team);
    ASSERT_FALSE(westernClubs.isEmpty());
    QList<CPlayer*> westerners;
    for (CPlayer* player : qAsConst(g_PlayerList))
        for (const CTeam* team : qAsConst(westernClubs))
            if (!player->retired && player->FranchiseId == team->id)
                westerners.append(player);
    ASSERT_FALSE(westerners.isEmpty());
    EXPECT_GT(top->GetGameCount(), 0);
    EXPECT_GT(western->GetGameCount(), 0);
    // Only clubs in play are scheduled (a club that left the league keeps its league id).
    for (const CLeague* league : {top, western})
        for (const Game* game : qAsConst(league->m_lGames)) {
            const CTeam* home = CTeam::get(game->GetHomeTeamId());
            const CTeam* away = CTeam::get(game->GetAwayTeamId());
            ASSERT_TRUE(home && away);
            EXPECT_TRUE(home->active && away->active) << qPrintable(home->name) << " v " << qPrintable(away->name);
        }

    // The season through the continue driver, up to the top league's day of free agency, where the season changes;
    // its games are looked at before the change makes the next season's.
    const QDate change = top->m_FreeAgencyDate;
    ASSERT_TRUE(change.isValid());
    ASSERT_EQ(change.year(), 1926);
    rkv_test::NewUserPlay user(club);
    rkv_test::UserScreens screens;
    screens.from = g_WorldState->current_date;
    QString error;
    ASSERT_TRUE(user.continueUntil(change, screens, error)) << qPrintable(error);
    EXPECT_EQ(g_WorldState->current_year, 1925);
    // Both leagues played their whole last season.
    for (const CLeague* league : {top, western}) {
        int played = 0;
        for (const Game* game : qAsConst(league->m_lGames))
            played += game && game->m_bPlayed;
        EXPECT_EQ(played, league->GetGameCount()) << qPrintable(league->m_sName);
    }
    ASSERT_TRUE(user.continueUntil(change.addDays(1), screens, error)) << qPrintable(error);
    EXPECT_TRUE(screens.played.faults.isEmpty()) << qPrintable(screens.played.faults.join(QLatin1Char('\n')));
    EXPECT_EQ(g_WorldState->current_year, 1926);
    // The western league folded; its players are with the clubs that took them or free, none bound to it.
    EXPECT_FALSE(western->m_bActive);
    for (const CTeam* team : qAsConst(westernClubs))
        EXPECT_FALSE(team->active) << qPrintable(team->name);
    CTeam* detroit = clubWithKey(QStringLiteral("DET"));
    CTeam* chicago = clubWithKey(QStringLiteral("CHI"));
    ASSERT_TRUE(detroit && chicago);
    int received = 0;
    for (const CPlayer* player : qAsConst(westerners)) {
        if (player->retired)
            continue;
        for (const CTeam* team : qAsConst(westernClubs))
            EXPECT_NE(player->FranchiseId, team->id) << qPrintable(player->HistoricalId);
        received += player->FranchiseId == detroit->id || player->FranchiseId == chicago->id;
    }
    EXPECT_GT(received, 0);
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        const CTeam* organisation = CTeam::get(player->FranchiseId);
        if (!player->retired && organisation) {
            EXPECT_TRUE(organisation->active) << qPrintable(player->HistoricalId);
        }
    }
    ASSERT_NO_FATAL_FAILURE(lookAtScreens(QStringLiteral("1926")));

    // The top league's new season: a schedule of active clubs, Detroit and Chicago in it, its first weeks played.
    QDate firstGame;
    bool entered = false;
    for (const Game* game : qAsConst(top->m_lGames)) {
        ASSERT_TRUE(game);
        const CTeam* home = CTeam::get(game->GetHomeTeamId());
        const CTeam* away = CTeam::get(game->GetAwayTeamId());
        ASSERT_TRUE(home && away);
        EXPECT_TRUE(home->active && away->active && home->leagueId == 0 && away->leagueId == 0)
            << qPrintable(home->name) << " " << home->active << " " << home->leagueId << " v "
            << qPrintable(away->name) << " " << away->active << " " << away->leagueId;
        entered = entered || home == detroit || away == chicago || home == chicago || away == detroit;
        EXPECT_GE(game->GetDate(), change);
        if (!firstGame.isValid() || game->GetDate() < firstGame)
            firstGame = game->GetDate();
    }
    EXPECT_TRUE(entered);
    ASSERT_TRUE(firstGame.isValid());
    const QDate weeks = firstGame.addDays(14);
    screens.from = firstGame;
    ASSERT_TRUE(user.continueUntil(weeks, screens, error)) << qPrintable(error);
    int played = 0;
    for (const Game* game : qAsConst(top->m_lGames))
        if (game->GetDate() < weeks) {
            EXPECT_TRUE(game->m_bPlayed) << qPrintable(game->GetDate().toString(Qt::ISODate));
            ++played;
        }
    EXPECT_GT(played, 0);
    EXPECT_GT(screens.played.games, 0);
    EXPECT_TRUE(screens.played.faults.isEmpty()) << qPrintable(screens.played.faults.join(QLatin1Char('\n')));
}

TEST_F(HistoricalSeasonPlay, AChallengeOfTheShippedListReachesItsHomeScreen)
{
    clickEntry("historical_challenge_button");
    auto* dialog = qobject_cast<StartHistChallengeDialog*>(base->currentDialog());
    ASSERT_TRUE(dialog);
    ASSERT_FALSE(dialog->challengeCards.isEmpty());
    const int pick = int(dialog->challengeCards.size()) / 2;
    QTest::mouseClick(dialog->challengeCards.at(pick), Qt::LeftButton);
    settleStartHistoricalSeasonPlay();
    ASSERT_EQ(dialog->selectedChallenge, pick);
    const CHistChallenges* challenge = g_HistChallengeList.value(pick, nullptr);
    ASSERT_TRUE(challenge);
    QTest::keyClicks(dialog->nameEdit, QStringLiteral("Challenge Run"));
    clickOk(dialog);
    ASSERT_TRUE(qobject_cast<CreateManagerDialog*>(base->currentDialog())) << qPrintable(messageText());
    EXPECT_EQ(g_WorldState->current_year, int(challenge->first_season));
    ASSERT_NO_FATAL_FAILURE(finishManagerSetUp(-1));
    const CTeam* club = CTeam::get(g_CurrentTeam);
    ASSERT_TRUE(club);
    EXPECT_TRUE(club->active);
    ASSERT_NO_FATAL_FAILURE(lookAtScreens(QStringLiteral("challenge")));
}

}  // namespace
