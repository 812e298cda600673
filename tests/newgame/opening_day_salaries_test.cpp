// A new game of the shipped opening world books its clubs' salaries once: the players' salaries reach the expenses
// day by day and the month's end only starts their figure afresh, the staff's salaries are booked at the month's end,
// and the next month starts from nothing.
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "sim/day_advance.h"
#include "support/new_game_workplace.h"
#include "support/opening_season.h"
#include "support/shipped_save.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <gtest/gtest.h>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif

namespace {

TEST(OpeningDaySalaries, TheFirstMonthBooksEachSalaryOnce)
{
    rkv_test::NewGameWorkplace workplace;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    const rkv_test::OpeningGame game = rkv_test::openShippedSave(progress, messages);
    ASSERT_NE(game.club, nullptr) << qPrintable(game.error);
    g_Random.seed(20170815);

    // The start booked what the days before it accrued.
    QHash<const CTeam*, int64_t> start;
    QHash<const CTeam*, double> accrued;
    QHash<const CTeam*, double> largestDay;
    int clubs = 0;
    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (!team || !team->active)
            continue;
        ++clubs;
        EXPECT_EQ(team->playerSalariesThisMonth, 0.0) << team->id;
        EXPECT_EQ(team->staffSalariesThisMonth, 0.0) << team->id;
        start.insert(team, team->playerExpensesToDate);
    }
    ASSERT_GT(clubs, 0);

    // Day by day to the month's end: every day's salaries reach the expenses that day.
    const QDate monthEnd(g_WorldState->current_date.year(), g_WorldState->current_date.month(),
                         g_WorldState->current_date.daysInMonth());
    while (g_WorldState->current_date < monthEnd) {
        QHash<const CTeam*, double> before;
        for (const CTeam* team : start.keys())
            before.insert(team, team->playerSalariesThisMonth);
        AdvanceWorldDate();
        for (const CTeam* team : start.keys()) {
            const double day = team->playerSalariesThisMonth - before.value(team);
            ASSERT_GE(day, 0.0);
            largestDay[team] = std::max(largestDay.value(team), day);
        }
    }
    // The month's last day books the staff's month and adds only its own day to the players' expenses: a salary
    // paid day by day is not booked again.
    QHash<const CTeam*, double> staffAccrued;
    QHash<const CTeam*, int64_t> staffBefore;
    for (const CTeam* team : start.keys()) {
        accrued.insert(team, team->playerSalariesThisMonth);
        staffAccrued.insert(team, team->staffSalariesThisMonth);
        staffBefore.insert(team, int64_t(team->staffExpensesToDate));
    }
    AdvanceWorldDate();
    int paying = 0;
    for (const CTeam* team : start.keys()) {
        EXPECT_EQ(team->playerSalariesThisMonth, 0.0) << team->id;
        EXPECT_EQ(team->staffSalariesThisMonth, 0.0) << team->id;
        const int64_t paid = int64_t(team->playerExpensesToDate) - start.value(team);
        // Each day's whole-number total drops its fractions, so a little less than the accrual may arrive.
        EXPECT_GE(paid, int64_t(accrued.value(team) * 0.7) - 1) << team->id;
        EXPECT_LE(paid, int64_t(accrued.value(team) + 1.5 * largestDay.value(team)) + 1)
            << team->id << ": the month's salaries are paid once";
        EXPECT_GE(int64_t(team->staffExpensesToDate) - staffBefore.value(team), int64_t(staffAccrued.value(team)) - 1)
            << team->id;
        paying += accrued.value(team) > 0.0;
    }
    EXPECT_GT(paying, clubs / 2) << "the clubs pay their players";
    // The new month starts from nothing: the next day accrues one day's salaries, not the month again.
    AdvanceWorldDate();
    for (const CTeam* team : start.keys())
        EXPECT_LE(team->playerSalariesThisMonth, largestDay.value(team) * 1.5 + 1.0) << team->id;
}

}  // namespace
