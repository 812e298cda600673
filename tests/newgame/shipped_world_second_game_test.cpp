// The shipped world started twice in one process, as a user starts a second game after closing the first: the
// second game, seeded alike, plays its first days as the first one did, whatever the first left behind.
#include "app/start/game_loading.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "support/new_game_workplace.h"
#include "support/opening_season.h"
#include "support/shipped_signature.h"
#include "support/test_environment.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <gtest/gtest.h>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif

namespace {

// From the opening day to the second day of games: the road, the first games of every league and their day after.
constexpr int kShippedWorldSecondGameDays = 6;

struct Played {
    int games = 0;
    uint64_t signature = 0;
    QDate started;
    QString folderName;
};

// One new game on the program's world objects of the workplace, seeded as a replay seeds it, played for kShippedWorldSecondGameDays.
Played playOpeningDays(rkv_test::NewGameWorkplace& workplace, uint32_t seed)
{
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    g_Random.seed(seed);
    const rkv_test::OpeningGame game = rkv_test::startOpeningGame(progress, messages);
    EXPECT_NE(game.club, nullptr) << qPrintable(game.error);
    if (!game.club)
        return {};
    workplace.gameSettings.day_by_day = true;
    workplace.gameSettings.autosave_frequency = 4;  // never
    Played played;
    played.folderName = game.folderName;
    played.started = workplace.state.current_date;
    QString error;
    EXPECT_TRUE(rkv_test::continueOpeningGame(workplace, game.club, played.started.addDays(kShippedWorldSecondGameDays), error))
        << qPrintable(error);
    played.games = rkv_test::playedGameCount();
    played.signature = rkv_test::worldSignature();
    return played;
}

TEST(ShippedWorldSecondGame, AGameStartedAfterClosingOnePlaysAsTheFirstDid)
{
    // One set of program objects (world state, settings, simulation) for both games, as the program keeps them.
    rkv_test::NewGameWorkplace workplace;
    ASSERT_TRUE(QFile::link(QStringLiteral(RKV_OPENING_DAY_DIR), rkv_test::NewGameWorkplace::quickStartFolder()));
    const QString notInstalled = rkv_test::NewGameWorkplace::installShippedStorylinesAndTexts(
        rkv_test::ProgramEnvironment::checkoutDataFolder());
    ASSERT_TRUE(notInstalled.isEmpty()) << qPrintable(notInstalled);

    const Played first = playOpeningDays(workplace, 20170815);
    ASSERT_GT(first.games, 100) << "the days play too few games to say anything about them";

    // The user closes the game the way the start screen does (saved, then closed), and the program draws on
    // (faces, texts) before he starts the next one.
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    ASSERT_TRUE(saveAndCloseOpenGame(progress, messages, 15)) << qPrintable(messages.lastText());
    // The next game takes the same name: the first one's folder goes, as the user deletes it.
    ASSERT_TRUE(QDir(QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(first.folderName)).removeRecursively());
    for (int i = 0; i < 301; ++i)
        g_Random.randInt();

    const Played second = playOpeningDays(workplace, 20170815);
    EXPECT_EQ(second.started, first.started);
    EXPECT_EQ(second.games, first.games);
    EXPECT_EQ(second.signature, first.signature) << "the second game plays differently from the first";
}

}  // namespace
