// The shipped world's first days of the season played with the day's games on one, two and four threads: the same
// world, game for game and record for record.
#include "foundation/game_threads.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "support/new_game_workplace.h"
#include "support/opening_season.h"
#include "support/shipped_save.h"
#include "support/shipped_signature.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

constexpr int kShippedWorldThreadsDays = 4;

struct Stretch {
    uint64_t signature = 0;
    int played = 0;
    QString error;
};

// The run's save, loaded afresh, played from the top league's first regular-season day for kShippedWorldThreadsDays days.
Stretch playStretch(int threads)
{
    setGameThreadCount(threads);
    Stretch stretch;
    {
        rkv_test::NewGameWorkplace workplace;
        RecordingProgressSink progress;
        RecordingUserMessages messages;
        const rkv_test::OpeningGame game = rkv_test::openShippedSave(progress, messages);
        if (!game.club) {
            stretch.error = game.error;
        } else {
            g_Random.seed(20170817);
            workplace.gameSettings.day_by_day = true;
            workplace.gameSettings.autosave_frequency = 4;  // never
            QDate first;
            for (const Game* g : g_LeagueList.first()->m_lGames)
                if (g && g->m_nType == GAME_REGULAR_SEASON && (!first.isValid() || g->m_Date < first))
                    first = g->m_Date;
            if (!rkv_test::continueOpeningGame(workplace, game.club, first.addDays(kShippedWorldThreadsDays), stretch.error) &&
                stretch.error.isEmpty())
                stretch.error = QStringLiteral("the days did not run");
            stretch.played = rkv_test::playedGameCount();
            stretch.signature = rkv_test::worldSignature();
        }
    }
    setGameThreadCount(0);
    return stretch;
}

TEST(ShippedWorldThreads, TheSeasonsFirstDaysAreTheSameForOneTwoAndFourThreads)
{
    const Stretch one = playStretch(1);
    ASSERT_TRUE(one.error.isEmpty()) << qPrintable(one.error);
    EXPECT_GT(one.played, 40) << "the days play too few games to say anything about them";
    for (int threads : {2, 4}) {
        const Stretch other = playStretch(threads);
        ASSERT_TRUE(other.error.isEmpty()) << qPrintable(other.error);
        EXPECT_EQ(other.played, one.played) << threads << " threads";
        EXPECT_EQ(other.signature, one.signature) << threads << " threads";
    }
}

}  // namespace
