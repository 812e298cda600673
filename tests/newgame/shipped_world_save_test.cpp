// The run's shared save of the shipped world, made by its entry before the tests that load it; and what a test
// that loads it gets: the world of the new game with its manager on his club.
#include "database/database.h"
#include "foundation/progress_sink.h"
#include "foundation/user_messages.h"
#include "support/new_game_workplace.h"
#include "support/shipped_save.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/record_book.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// The entry "shipped_world_save" runs this alone (it is left out of the suites): it writes the save the other
// entries read.
TEST(ShippedWorldSave, MadeForTheRun)
{
    const char* out = std::getenv("RKV_SHIPPED_SAVE_OUT");
    if (!out || !*out)
        GTEST_SKIP() << "run by the test command's entry \"shipped_world_save\"";
    const QString error = rkv_test::makeShippedSave(QString::fromLocal8Bit(out));
    ASSERT_TRUE(error.isEmpty()) << qPrintable(error);
    EXPECT_TRUE(QDir(QString::fromLocal8Bit(out)).exists());
}

TEST(ShippedWorldSaveOpened, GivesTheNewGameWithItsManagerOnTheFirstClubOfTheTopLeague)
{
    rkv_test::NewGameWorkplace workplace;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    const rkv_test::OpeningGame game = rkv_test::openShippedSave(progress, messages);
    ASSERT_NE(game.club, nullptr) << qPrintable(game.error);
    EXPECT_EQ(game.club->id, rkv_test::firstTopLeagueClub());
    EXPECT_EQ(game.club->leagueId, 0);
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetFirstName(), QStringLiteral("Ada"));
    EXPECT_EQ(manager->GetLastName(), QStringLiteral("Lindqvist"));
    // A whole world: the top league's clubs with their players, and the game on its first day.
    int clubs = 0;
    for (const CTeam* team : qAsConst(g_TeamList))
        clubs += team && team->active && team->leagueId == 0;
    EXPECT_GT(clubs, 20);
    EXPECT_GT(g_PlayerList.size(), 5000);
    EXPECT_TRUE(g_WorldState->current_date.isValid());
    // Every league in use weighs its players against rating levels, the leagues abroad too (the world's table
    // gives them none of their own).
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || !league->m_bActive)
            continue;
        SCOPED_TRACE(qPrintable(league->GetAbbreviation()));
        for (int group = RATING_MENTAL; group <= RATING_GOALIE; ++group) {
            EXPECT_GT(league->GetRatingLevel(group, RATING_MIN), 0) << "group " << group;
            EXPECT_GE(league->GetRatingLevel(group, RATING_MAX), league->GetRatingLevel(group, RATING_MIN));
        }
    }
    // The new game keeps record books for its playable leagues and clubs: the history pages' boards fill from them
    // as the seasons are played.
    const CLeague* top = CLeague::get(0);
    ASSERT_NE(top, nullptr);
    int seasonBoards = 0;
    for (const RecordBoardEntry2* entry : g_RecordLists.boards2[0])
        seasonBoards += entry && entry->league == top;
    EXPECT_GT(seasonBoards, 0);
    int clubBoards = 0;
    for (const RecordBoardEntry2* entry : g_RecordLists.boards2[2])
        clubBoards += entry && entry->team == game.club;
    EXPECT_GT(clubBoards, 0);
}

}  // namespace
