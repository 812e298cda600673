// The seeded signature of the shipped world's first 30 days: work on the day's speed must leave every draw and
// every recorded number of the whole world as it was, so the hash of its games and records stays at its value.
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
#include <cinttypes>
#include <cstdio>
#include <gtest/gtest.h>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif

namespace {

constexpr int kShippedWorldSignatureDays = 30;

TEST(ShippedWorldSignatureTest, TheFirstMonthRecordsWhatItAlwaysRecorded)
{
    rkv_test::NewGameWorkplace workplace;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    ASSERT_TRUE(QFile::link(QStringLiteral(RKV_OPENING_DAY_DIR), rkv_test::NewGameWorkplace::quickStartFolder()));
    // The shipped storylines and texts in the user-data folder, as the first start installs them, so that the
    // manager's own games from the match day write their play-by-play from the shipped templates.
    const QString notInstalled = rkv_test::NewGameWorkplace::installShippedStorylinesAndTexts(
        rkv_test::ProgramEnvironment::checkoutDataFolder());
    ASSERT_TRUE(notInstalled.isEmpty()) << qPrintable(notInstalled);
    g_Random.seed(20170815);
    const rkv_test::OpeningGame game = rkv_test::startOpeningGame(progress, messages);
    ASSERT_NE(game.club, nullptr) << qPrintable(game.error);
    workplace.gameSettings.day_by_day = true;
    workplace.gameSettings.autosave_frequency = 4;  // never

    QString error;
    ASSERT_TRUE(rkv_test::continueOpeningGame(workplace, game.club, workplace.state.current_date.addDays(kShippedWorldSignatureDays),
                                              error))
        << qPrintable(error);
    const int played = rkv_test::playedGameCount();
    const uint64_t signature = rkv_test::worldSignature();
    std::printf("%d games played: world signature %016" PRIx64 "\n", played, signature);

    EXPECT_GT(played, 100) << "the month plays too few games to say anything about them";
    // A new value here means the shipped world's days now play differently: a change of behaviour, to be made and
    // described as one (the commit that moves the value says what changed and the value before), never a change
    // of speed. The value is the same for any number of game threads.
    EXPECT_EQ(signature, 0x5302e3229e7e62c1ull);
}

}  // namespace
