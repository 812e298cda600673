// Tests of the day advance's choice of the days on which a club's owner reviews his general manager.
#include "database/database.h"
#include "foundation/globals.h"
#include "sim/owner_review_day.h"
#include "world/leagues/game.h"
#include "world/leagues/league_test_helpers.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A playable league in its regular season that started on 17 October 2019, one club and its owner.
struct ReviewDayWorld
{
    ReviewDayWorld() : previousManager(g_CurrentManagerIndex)
    {
        // The owner built below has id 0, so the index must not be 0 here, or he would count as
        // the human manager and no review would be due.
        g_CurrentManagerIndex = -1;
        league = world.addLeague();
        league->m_bPlayable = true;
        league->m_nSeasonPhase = SEASON_REGULAR;
        club = world.addTeam(league->m_iId);
        opening.m_Date = QDate(2019, 10, 17);
        opening.m_nType = GAME_REGULAR_SEASON;
        // The league's list holds the address of this member, so a test that changes
        // opening.m_Date moves the season's start without touching the list.
        league->m_lGames.append(&opening);
        owner.id = 0;
        owner.job = JOB_TEAM_OWNER;
        owner.teamId = club->id;
    }
    ~ReviewDayWorld()
    {
        // Members are destroyed in reverse order, opening before world, so the list is emptied
        // first; otherwise the league would outlive the game it points to.
        league->m_lGames.clear();
        g_CurrentManagerIndex = previousManager;
    }

    int32_t previousManager;
    rkv_test::LeagueWorld world;
    CLeague* league = nullptr;
    CTeam* club = nullptr;
    Game opening;
    CPersonal owner;
};

TEST(OwnerReviewDay, OnTheFirstOfAMonthFromTheSeasonsFifteenthDay)
{
    struct Row {
        const char* name;
        QDate today;
        bool due;
    };
    // From 17 October to 1 November is 14 + 1 = 15 days, exactly the limit. 2 November is 16 days
    // in, so only the day of the month rules it out.
    const std::vector<Row> rows = {
        {"the first, 15 days in", QDate(2019, 11, 1), true},
        {"the first of a later month", QDate(2020, 2, 1), true},
        {"the second of a month", QDate(2019, 11, 2), false},
        {"the first before the season", QDate(2019, 10, 1), false},
    };
    ReviewDayWorld w;
    for (const Row& row : rows)
        EXPECT_EQ(ownerReviewDue(w.owner, row.today), row.due) << row.name;

    w.opening.m_Date = QDate(2019, 10, 18);  // 14 days before 1 November
    EXPECT_FALSE(ownerReviewDue(w.owner, QDate(2019, 11, 1)));
}

TEST(OwnerReviewDay, OnlyForComputerOwnersOfPlayableLeaguesInTheirRegularSeason)
{
    const QDate first(2019, 12, 1);
    ReviewDayWorld w;
    // Each check below expects false, so this proves that the untouched world gives true and that
    // the one value changed makes the difference.
    ASSERT_TRUE(ownerReviewDue(w.owner, first));

    for (uint16_t phase : {SEASON_PLAYOFFS, SEASON_OFFSEASON, SEASON_PRESEASON}) {
        w.league->m_nSeasonPhase = phase;
        EXPECT_FALSE(ownerReviewDue(w.owner, first)) << phase;
    }
    w.league->m_nSeasonPhase = SEASON_REGULAR;

    w.league->m_bPlayable = false;
    EXPECT_FALSE(ownerReviewDue(w.owner, first));
    w.league->m_bPlayable = true;

    g_CurrentManagerIndex = w.owner.id;
    EXPECT_FALSE(ownerReviewDue(w.owner, first));
    g_CurrentManagerIndex = -1;

    w.owner.job = JOB_GENERAL_MANAGER;
    EXPECT_FALSE(ownerReviewDue(w.owner, first));
    w.owner.job = JOB_TEAM_OWNER;

    w.owner.teamId = 12;  // no such club
    EXPECT_FALSE(ownerReviewDue(w.owner, first));
    // The club is put back first, so that the last check fails on the league lookup alone.
    w.owner.teamId = w.club->id;
    w.club->leagueId = 4;  // no such league
    EXPECT_FALSE(ownerReviewDue(w.owner, first));
}

}  // namespace
