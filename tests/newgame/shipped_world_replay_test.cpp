// The shipped world started as a new user starts it, then played by the continue driver: once straight on, once
// saved, closed and loaded through the load road after every day. Both saves at the end hold the same bytes.
#include "app/start/game_loading.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "news/storyline.h"
#include "support/new_game_workplace.h"
#include "support/opening_season.h"
#include "support/save_replay.h"
#include "support/test_environment.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QFile>
#include <gtest/gtest.h>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif

namespace {

// A week: the first games of the lower leagues, their news texts and a storyline or two started; about half a
// minute in a sanitized build.
constexpr int kDays = 7;
// Past the day the national-team pools of a game played on have thinned out (a reload once topped them up again).
constexpr int kLongDays = 50;

// The manager lets the computer run his club and is not stopped for his mail, so the driver runs a day a continue.
void delegateEverything(CPersonal& manager)
{
    manager.coachGames = false;
    manager.aiLineups = manager.aiRosterMoves = manager.aiTransactions = manager.aiTrades = true;
    manager.aiTactics = manager.aiDraft = manager.aiScouting = manager.aiTraining = true;
    manager.doNotDisturb = true;
}

// The shipped world started as a new user starts it, played `days` days straight and, from the same world on its
// day `reloadsFrom` (its start, or the straight run's save of that day), saved, closed and loaded after every day;
// the two saves at the end must hold the same bytes.
void replayShippedWorld(int days, bool baseLeaguesOnly, int reloadsFrom = 0)
{
    rkv_test::NewGameWorkplace workplace;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    ASSERT_TRUE(QFile::link(QStringLiteral(RKV_OPENING_DAY_DIR), rkv_test::NewGameWorkplace::quickStartFolder()));
    // The shipped storylines and texts in the user-data folder, as the first start installs them.
    const QString notInstalled = rkv_test::NewGameWorkplace::installShippedStorylinesAndTexts(
        rkv_test::ProgramEnvironment::checkoutDataFolder());
    ASSERT_TRUE(notInstalled.isEmpty()) << qPrintable(notInstalled);
    g_Random.seed(20170815);
    const rkv_test::OpeningGame game = rkv_test::startOpeningGame(progress, messages, baseLeaguesOnly);
    ASSERT_NE(game.club, nullptr) << qPrintable(game.error);
    workplace.gameSettings.day_by_day = true;
    workplace.gameSettings.autosave_frequency = 4;  // never: the runs save by themselves
    CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    ASSERT_NE(manager, nullptr);
    delegateEverything(*manager);
    ASSERT_TRUE(g_DATABASE->SaveGame()) << qPrintable(g_DATABASE->LastError());
    const QDir folder(*g_DATABASE->m_pGameDir);
    const rkv_test::FolderFiles start = rkv_test::savedGameFiles(folder);
    const int32_t clubId = game.club->id;
    const QDate last = workplace.state.current_date.addDays(days);
    const QDate first = workplace.state.current_date.addDays(reloadsFrom);

    // Straight on, with a save on the day the reloads start from (the same as the save above without one).
    QString error;
    rkv_test::FolderFiles branch = start;
    if (reloadsFrom > 0) {
        ASSERT_TRUE(rkv_test::continueOpeningGame(workplace, game.club, first, error)) << qPrintable(error);
        ASSERT_TRUE(g_DATABASE->SaveGame()) << qPrintable(g_DATABASE->LastError());
        branch = rkv_test::savedGameFiles(folder);
    }
    ASSERT_TRUE(rkv_test::continueOpeningGame(workplace, CTeam::get(clubId), last, error)) << qPrintable(error);
    ASSERT_TRUE(g_DATABASE->SaveGame()) << qPrintable(g_DATABASE->LastError());
    const rkv_test::FolderFiles played = rkv_test::savedGameFiles(folder);
    int startedStorylines = 0;
    for (const STORYLINE* storyline : g_DATABASE->m_pStorylineEngine->storylines)
        startedStorylines += storyline && storyline->total_usage_counter > 0;
    EXPECT_GT(startedStorylines, 0) << "no storyline started: the run says nothing about their counters";

    // The same game from that day, through the load road after every day (it saves, closes and loads).
    g_DATABASE->CloseGame(false);
    delete g_DATABASE;
    g_DATABASE = nullptr;
    rkv_test::restoreFolderFiles(folder, branch);
    ASSERT_EQ(loadSavedGame(game.folderName, progress, messages), GameLoadOutcome::Loaded)
        << qPrintable(messages.lastText());
    for (QDate day = first; day < last; day = day.addDays(1)) {
        SCOPED_TRACE(qPrintable(day.toString(Qt::ISODate)));
        CTeam* club = CTeam::get(clubId);
        ASSERT_NE(club, nullptr);
        ASSERT_TRUE(rkv_test::continueOpeningGame(workplace, club, day.addDays(1), error)) << qPrintable(error);
        const int players = g_PlayerList.size();
        ASSERT_EQ(loadSavedGame(game.folderName, progress, messages), GameLoadOutcome::Loaded)
            << qPrintable(messages.lastText());
        // The load gives the world that was saved: it adds nobody (once national-team pools were topped up here).
        ASSERT_EQ(g_PlayerList.size(), players);
    }
    ASSERT_TRUE(g_DATABASE->SaveGame()) << qPrintable(g_DATABASE->LastError());
    const rkv_test::FolderFiles reloaded = rkv_test::savedGameFiles(folder);

    EXPECT_TRUE(played.contains(QStringLiteral("storylines.dat")));
    EXPECT_EQ(rkv_test::folderDifferences(played, reloaded).toStdString(), "");
}

TEST(ShippedWorldReplayTest, AGameReloadedEveryDayPlaysAsThePlayedOnOne)
{
    replayShippedWorld(kDays, false);
}

// Past the 47th day, when the national-team pools of the world played on have thinned out (a load once topped them
// up again, and the two worlds parted): the base leagues only, reloaded every day of the last ten, so that the run
// stays short in a sanitized build. The report shipped_replay_report reloads every day from the start.
TEST(ShippedWorldReplayTest, AGameOfTheBaseLeaguesReloadedEveryDayPlaysAsThePlayedOnOnePastItsFortySeventhDay)
{
    replayShippedWorld(kLongDays, true, kLongDays - 10);
}

}  // namespace
